#include "blackboardpicture.h"

#include "blackboardimageprovider.h"
#include "log.h"
#include "platformservice.h"

#include <QImageReader>

#include <array>
#include <future>
#include <mutex>

namespace {

struct Prefetch
{
    std::mutex mutex;
    QString path;
    QSize size;
    std::future<QImage> image;
};

Prefetch &prefetched()
{
    static Prefetch prefetch;
    return prefetch;
}

QString picturePath()
{
    return PlatformService::instance().assetPath(BlackboardPicture::assetKey());
}

QSize fullSize(const QString &path)
{
    return QImageReader(path).size();
}

// The JPEG reader scales while it reads: no full-size buffer for a smaller step.
QImage decode(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

QUrl BlackboardPicture::source()
{
    return QUrl(QStringLiteral("image://%1/blackboard").arg(BlackboardImageProvider::name()));
}

QSize BlackboardPicture::decodeSize(const QSize &full, const QSizeF &pixels)
{
    constexpr std::array<std::pair<int, int>, 2> steps{{{1, 2}, {3, 4}}};
    for (const auto &[numerator, denominator] : steps) {
        const QSize step(full.width() * numerator / denominator, full.height() * numerator / denominator);
        if (step.width() >= pixels.width() && step.height() >= pixels.height())
            return step;
    }
    return full;
}

QSize BlackboardPicture::sourceSize(qreal width, qreal height, qreal devicePixelRatio)
{
    if (width <= 0 || height <= 0)
        return {};
    const QSizeF pixels = QSizeF(width, height) * devicePixelRatio;
    const QSize full = fullSize(picturePath());
    // Unreadable: asked for all the same, so the failure shows and is logged.
    if (!full.isValid())
        return pixels.toSize();
    return decodeSize(full, pixels);
}

void BlackboardPicture::prefetch(const QSizeF &pixels)
{
    const QString path = picturePath();
    const QSize size = decodeSize(fullSize(path), pixels);
    if (!size.isValid())
        return;
    Prefetch &prefetch = prefetched();
    const std::lock_guard lock(prefetch.mutex);
    if (prefetch.image.valid())
        return;
    prefetch.path = path;
    prefetch.size = size;
    prefetch.image = std::async(std::launch::async, decode, path, size);
}

QImage BlackboardPicture::image(const QSize &size)
{
    const QString path = picturePath();
    QImage image;
    {
        Prefetch &prefetch = prefetched();
        const std::lock_guard lock(prefetch.mutex);
        if (prefetch.image.valid() && prefetch.path == path && prefetch.size == size)
            image = prefetch.image.get();
    }
    if (image.isNull())
        image = decode(path, size);
    if (image.isNull())
        logLine(QStringLiteral("Bild fehlt: %1").arg(PlatformService::instance().assetUrl(assetKey()).toString()));
    return image;
}
