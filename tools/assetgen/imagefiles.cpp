#include "imagefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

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

void savePng(const QImage &image, const QString &path)
{
    // Quality 0 is zlib's strongest compression for Qt's PNG writer.
    write(image.convertToFormat(QImage::Format_ARGB32), path, "png", 0);
}

} // namespace ImageFiles
