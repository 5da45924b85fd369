#pragma once

#include "contentsource.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>

// What the manual draws itself: the map of the app and the row of result
// pictures. The screens themselves are the screenshot tool's pictures.
namespace ManualIllustrations {

struct Pictures
{
    QImage board; // blackboard behind every drawn screen
    QImage octaves; // the octave picture
    QList<QImage> feedback; // 48, 45–47, 40–44, below 40
    QHash<QString, QImage> screens; // the app's screens by scenario name
};

void appMap(QPainter &p, const QRectF &area);
void feedbackRow(QPainter &p, const QRectF &area, const Pictures &pictures);

} // namespace ManualIllustrations
