#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes of the Lernstand page, a page to read: on the desktop its font
// follows the window height (capped at 900, never below 14 px), on a phone
// it is fixed; the text column stays at most 60 characters wide.
class ProgressSizes
{
    Q_GADGET
    QML_VALUE_TYPE(progressSizes)
    Q_PROPERTY(qreal font MEMBER font CONSTANT FINAL)
    Q_PROPERTY(qreal margin MEMBER margin CONSTANT FINAL)
    Q_PROPERTY(qreal columnWidth MEMBER columnWidth CONSTANT FINAL)
    Q_PROPERTY(qreal cellSize MEMBER cellSize CONSTANT FINAL)

public:
    // The body text; headings and charts are multiples of it.
    qreal font = 15;
    // Left and right of the column.
    qreal margin = 12;
    qreal columnWidth = 0;
    // One cell of the knowledge grid, so the grid and its row heads fit the column.
    qreal cellSize = 0;
};

class ProgressPageLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qreal heightCap = 900;

    static ProgressPageLayout *create(QQmlEngine *, QJSEngine *) { return new ProgressPageLayout; }

    Q_INVOKABLE static ProgressSizes sizes(bool desktop, qreal height, qreal width);
};
