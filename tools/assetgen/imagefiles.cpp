#include "imagefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <stdexcept>

namespace ImageFiles {

void ensureFolderFor(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
}

static void write(const QImage &image, const QString &path, const QByteArray &format, int quality)
{
    ensureFolderFor(path);
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void saveJpeg(const QImage &image, const QString &path, int quality)
{
    write(image.convertToFormat(QImage::Format_RGB32), path, "jpeg", quality);
}

QImage unpremultiplied(const QImage &image)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const uint alpha = qAlpha(in[x]);
            const auto channel = [alpha](uint value) { return std::min(255u, (value * 255 + alpha / 2) / alpha); };
            out[x] = alpha == 0 ? 0u : qRgba(channel(qRed(in[x])), channel(qGreen(in[x])), channel(qBlue(in[x])), alpha);
        }
    }
    return result;
}

void savePng(const QImage &image, const QString &path)
{
    // Quality 0 is zlib's strongest compression for Qt's PNG writer.
    write(unpremultiplied(image), path, "png", 0);
}

} // namespace ImageFiles
