#pragma once

#include "contentsource.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>

// Drawings of the app's screens for the manual: simplified, on the same
// blackboard, with numbered marks that the text explains.
namespace ManualIllustrations {

struct Pictures
{
    QImage board; // blackboard behind every drawn screen
    QList<QImage> cards; // a few letter cards for the welcome page
    QImage octaves; // the octave picture
    QList<QImage> feedback; // 48, 45–47, 40–44, below 40
    QImage check;
    QImage smileyGreen;
    QImage trashcan;
    QImage arrowLeft;
    QImage arrowRight;
    QHash<QString, QImage> screens; // the app's screens by scenario name
};

void appMap(QPainter &p, const QRectF &area);
void welcomeScreen(QPainter &p, const QRectF &area, const Pictures &pictures);
void quizScreen(QPainter &p, const QRectF &area, const Content &content, const Pictures &pictures);
void resultScreen(QPainter &p, const QRectF &area, const Pictures &pictures);
void feedbackRow(QPainter &p, const QRectF &area, const Pictures &pictures);
void puzzleGrid(QPainter &p, const QRectF &area, const Content &content, const Pictures &pictures);
void puzzleScreen(QPainter &p, const QRectF &area, const Content &content, const Pictures &pictures);
void bravoDialog(QPainter &p, const QRectF &area, const Pictures &pictures);

} // namespace ManualIllustrations
