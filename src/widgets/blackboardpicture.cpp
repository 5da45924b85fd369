/*
 * Chooses at which size the blackboard picture is decoded, and decodes it. source() turns a page
 * size into an image address carrying a step: half, three quarters or the whole of the picture.
 * The image provider reads the step back with sizeOf() and calls image(). prefetch() can start the
 * same work earlier on a worker, and image() takes that result if the step matches. The size cache
 * and the prefetch slot are shared between threads, each under its own mutex.
 */
#include "blackboardpicture.h"

#include "blackboardimageprovider.h"
#include "largeimage.h"
#include "log.h"
#include "platformservice.h"

#include <QHash>
#include <QImageReader>
#include <QRegularExpression>

#include <array>
#include <future>
#include <mutex>

namespace {

// A picture decoded on the worker, at the step it chose for the page size.
struct Decoded
{
    QSize size;
    QImage image;
};

// One slot for a single decode under way or waiting to be collected; the mutex guards both `path`
// and `decoded`.
struct Prefetch
{
    std::mutex mutex;
    QString path;
    std::future<Decoded> decoded;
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

// Read once per file: every page asks while it is built.
QSize fullSize(const QString &path)
{
    static std::mutex mutex;
    static QHash<QString, QSize> sizes;
    const std::lock_guard lock(mutex);
    // An unreadable file's invalid size is remembered as well, so the file is not tried again
    // while the program runs.
    auto known = sizes.constFind(path);
    if (known == sizes.constEnd())
        known = sizes.insert(path, QImageReader(path).size());
    return *known;
}

QImage decode(const QString &path, const QSize &size)
{
    // A ready-made file of this step spares decoding the whole picture; if it turns out
    // unreadable, the scaling below still gives an image.
    const QString file = BlackboardPicture::fileFor(path, size);
    if (file != path) {
        QImageReader reader(file);
        QImage image = readLargeImage(reader);
        if (!image.isNull())
            return image;
    }
    // Scaled from the whole picture: every pixel of it is decoded first.
    QImageReader reader(path);
    if (size.isValid())
        reader.setScaledSize(size);
    return readLargeImage(reader);
}

} // namespace

QUrl BlackboardPicture::source(qreal width, qreal height, qreal devicePixelRatio)
{
    const QSize size = sourceSize(width, height, devicePixelRatio);
    if (!size.isValid())
        return {};
    return QUrl(QStringLiteral("image://%1/blackboard/%2x%3")
                    .arg(BlackboardImageProvider::name())
                    .arg(size.width())
                    .arg(size.height()));
}

QString BlackboardPicture::stepKey(const QSize &step)
{
    return QStringLiteral("assets/pics/background/blackboard1-%1x%2.jpg").arg(step.width()).arg(step.height());
}

QString BlackboardPicture::fileFor(const QString &path, const QSize &size)
{
    if (!size.isValid() || size == fullSize(path))
        return path;
    const QString step = PlatformService::instance().assetPath(stepKey(size));
    // The step file is used only if its own size is exactly the one asked for. A missing file
    // reports an invalid size, which never matches, so the whole picture is taken.
    return QImageReader(step).size() == size ? step : path;
}

QSize BlackboardPicture::sizeOf(const QString &id)
{
    // At most five digits each, so toInt() cannot overflow. "blackboard/1920x1080" gives 1920 by
    // 1080; a zero on either side gives an invalid size.
    static const QRegularExpression pattern(QStringLiteral("^blackboard/(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(id);
    if (!match.hasMatch())
        return {};
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.isEmpty() ? QSize() : size;
}

QSize BlackboardPicture::decodeSize(const QSize &full, const QSizeF &pixels)
{
    // Smallest first, and both sides must cover the page. For a 4000x2000 picture and 2500x1200
    // pixels, half is 2000x1000 and too small, three quarters is 3000x1500 and is returned. If
    // neither covers it, the full size is used.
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

bool BlackboardPicture::upscaled(qreal width, qreal height, qreal devicePixelRatio)
{
    const QSize full = fullSize(picturePath());
    return full.isValid() && (width * devicePixelRatio > full.width() || height * devicePixelRatio > full.height());
}

void BlackboardPicture::prefetch(const QSizeF &pixels)
{
    Prefetch &prefetch = prefetched();
    const std::lock_guard lock(prefetch.mutex);
    // The future stays valid until image() takes the result, so a second call before that changes
    // nothing, even with other pixels.
    if (prefetch.decoded.valid())
        return;
    prefetch.path = picturePath();
    // The worker gets its own copy of the path, as it runs without holding the slot's mutex.
    prefetch.decoded = std::async(std::launch::async, [path = prefetch.path, pixels] {
        const QSize full = fullSize(path);
        if (!full.isValid())
            return Decoded{};
        const QSize size = decodeSize(full, pixels);
        return Decoded{size, decode(path, size)};
    });
}

QImage BlackboardPicture::image(const QSize &size)
{
    const QString path = picturePath();
    QImage image;
    {
        Prefetch &prefetch = prefetched();
        const std::lock_guard lock(prefetch.mutex);
        if (prefetch.decoded.valid() && prefetch.path == path) {
            // Waits for the worker if it is still decoding, with the mutex held, so other callers
            // wait too. get() also empties the slot: the result serves one request, is dropped if
            // its step differs, and prefetch() can then start anew.
            Decoded decoded = prefetch.decoded.get();
            if (decoded.size == size)
                image = std::move(decoded.image);
        }
    }
    // Reached without a fitting prefetch, or when the prefetch itself failed; the decode then runs
    // on the calling thread, outside the lock.
    if (image.isNull())
        image = decode(path, size);
    if (image.isNull())
        logLine(lcAssets(), QStringLiteral("Bild fehlt: %1").arg(PlatformService::instance().assetUrl(assetKey()).toString()));
    return image;
}
