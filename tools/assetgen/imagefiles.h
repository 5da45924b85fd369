#pragma once

#include <QImage>
#include <QString>

// Writes pictures below the assets directory with fixed encoder settings,
// creating folders as needed; throws std::runtime_error on failure.
namespace ImageFiles {

void saveJpeg(const QImage &image, const QString &path, int quality);
void savePng(const QImage &image, const QString &path);
void ensureFolderFor(const QString &path);

// Straight alpha. Qt's own conversion picks a SIMD variant by CPU, and the
// variants round differently: done by hand, PNGs and the PDFs' pictures
// come out the same on every machine.
QImage unpremultiplied(const QImage &image);

} // namespace ImageFiles
