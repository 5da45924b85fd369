#pragma once

#include <QImage>
#include <QString>

// Writes pictures below the assets directory with fixed encoder settings,
// creating folders as needed; throws std::runtime_error on failure.
namespace ImageFiles {

void saveJpeg(const QImage &image, const QString &path, int quality);
void savePng(const QImage &image, const QString &path);
void ensureFolderFor(const QString &path);

} // namespace ImageFiles
