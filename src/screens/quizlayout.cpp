#include "quizlayout.h"

#include "coursecatalogue.h"

#include <QFont>
#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

QuizPageSizes QuizLayout::pageSizes(bool desktop, qreal h)
{
    QuizPageSizes s;
    if (desktop) {
        s.titleFont = 0.05 * h;
        s.taskHebrewFont = 0.125 * h;
        s.taskFont = 0.075 * h;
        s.additionalFont = 0.05 * h;
        s.chipHebrewFont = 0.075 * h;
        s.chipFont = 0.045 * h;
        s.weiterFont = 0.045 * h;
        s.progressFont = 0.035 * h;
        s.radius = 0.15 * h;
        s.outline = 0.0025 * h;
        s.chipPadH = 0.03 * h;
        s.chipPadV = 0.008 * h;
        s.chipGap = 0.0125 * h;
        s.sectionGap = 0.03 * h;
        s.sideMargin = 0.02 * h;
        s.progressMargin = 0.015 * h;
    } else {
        s.titleFont = 20;
        s.taskHebrewFont = 50;
        s.taskFont = 30;
        s.additionalFont = 20;
        s.chipHebrewFont = 30;
        s.chipFont = 16;
        s.weiterFont = 16;
        s.progressFont = 14;
        s.radius = 30;
        s.outline = 1;
        s.chipPadH = 12;
        s.chipPadV = 4;
        s.chipGap = 8;
        s.sectionGap = 12;
        s.sideMargin = 8;
        s.progressMargin = 8;
    }
    return s;
}

QuizResultSizes QuizLayout::resultSizes(bool desktop, qreal windowHeight, bool landscape)
{
    QuizResultSizes s;
    if (desktop) {
        s.topGap = 0.1 * windowHeight;
        s.gap = 0.025 * windowHeight;
        s.textFont = 0.0625 * windowHeight;
        s.pictureWidth = 0.756 * windowHeight;
        s.pictureHeight = 0.426 * windowHeight;
        s.stretchPicture = true;
        s.buttonFont = 0.0375 * windowHeight;
        s.buttonRadius = 0.15 * windowHeight;
        s.mistakesFont = 0.03 * windowHeight;
    } else {
        s.topGap = landscape ? 40 : 90;
        s.gap = landscape ? 10 : 60;
        s.textFont = 25;
        s.pictureWidth = 378;
        s.pictureHeight = 213;
        s.stretchPicture = false;
        s.buttonFont = 16;
        s.buttonRadius = 30;
        s.mistakesFont = 16;
    }
    return s;
}

qreal QuizLayout::chipWidth(const QString &title, const QuizPageSizes &sizes)
{
    const bool hebrew = CourseCatalogue::isHebrew(title);
    QFont font(hebrew ? QStringLiteral("Ezra") : QStringLiteral("CoolCrayon"));
    font.setPixelSize(qMax(1, int(hebrew ? sizes.chipHebrewFont : sizes.chipFont)));
    return std::ceil(QFontMetricsF(font).horizontalAdvance(title)) + 2 * sizes.chipPadH + 2 * sizes.outline;
}

QVariantList QuizLayout::chipRows(const QStringList &titles, const QuizPageSizes &sizes, qreal availableWidth)
{
    // A little slack, since the page measures its labels on its own.
    constexpr qreal slack = 2;
    QVariantList rows;
    QVariantList row;
    qreal used = 0;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        // A label wider than the page wraps inside a chip of the page's width.
        const qreal width = std::min(chipWidth(titles.at(i), sizes) + slack, availableWidth);
        const qreal needed = row.isEmpty() ? width : used + sizes.chipGap + width;
        if (!row.isEmpty() && needed > availableWidth) {
            rows << QVariant(row);
            row.clear();
            used = width;
        } else {
            used = needed;
        }
        row << int(i);
    }
    if (!row.isEmpty())
        rows << QVariant(row);
    return rows;
}
