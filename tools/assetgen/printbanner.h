#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

// The strip of blackboard across the top of a printed page, so the
// documents look like they belong to the app.
namespace PrintBanner {

// A board texture for banners of the given size in points (drawn at 2×).
QImage texture(QSizeF points, std::uint32_t seed);

void draw(QPainter &painter, const QRectF &rect, const QImage &texture, const QString &title, const QString &subtitle,
    double titleSize);

} // namespace PrintBanner
