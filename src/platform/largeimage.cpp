#include "largeimage.h"

#include <QImageReader>

#ifdef Q_OS_LINUX
#include <sys/mman.h>

#include <cstdint>
#endif

namespace {

#ifdef Q_OS_LINUX
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Mapping
{
    void *start;
    std::size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// Anonymous memory starting on a large-page boundary, so that every whole
// 2 MB of it can be a large page; the rest stays in small pages.
uchar *mapAligned(std::size_t bytes, Mapping **mapping)
{
    const std::size_t length = (bytes + 4095) & ~std::size_t(4095);
    void *raw = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto rawAddress = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (rawAddress + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    // Give back what the alignment did not need.
    if (start > rawAddress)
        munmap(raw, start - rawAddress);
    const std::uintptr_t end = rawAddress + length + kLargePage;
    if (end > start + length)
        munmap(reinterpret_cast<void *>(start + length), end - (start + length));
    auto *data = reinterpret_cast<uchar *>(start);
    // Only a hint: without it, or where the kernel has no large pages to
    // give, the memory works the same in small pages.
    madvise(data, length / kLargePage * kLargePage, MADV_HUGEPAGE);
    *mapping = new Mapping{data, length};
    return data;
}
#endif

} // namespace

QImage allocateLargeImage(const QSize &size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
#ifdef Q_OS_LINUX
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes >= kLargePage) {
        Mapping *mapping = nullptr;
        if (uchar *data = mapAligned(bytes, &mapping))
            return QImage(data, size.width(), size.height(), bytesPerLine, format, unmap, mapping);
    }
#endif
    return QImage(size, format);
}

QImage readLargeImage(QImageReader &reader)
{
    const QSize size = reader.scaledSize().isValid() ? reader.scaledSize() : reader.size();
    // The image handlers decode into a given image when its size and format
    // are the ones they would choose; otherwise they replace it.
    QImage image = allocateLargeImage(size, reader.imageFormat());
    if (!reader.read(&image))
        return {};
    return image;
}
