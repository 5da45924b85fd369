#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Sizes of the letter grid page for one layout: desktop sizes are
// fractions of the body height h, mobile sizes fixed logical pixels.
class PuzzleOverviewSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleOverviewSizes)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal titleFont MEMBER titleFont CONSTANT FINAL)
    Q_PROPERTY(qreal titleGap MEMBER titleGap CONSTANT FINAL)
    Q_PROPERTY(qreal textFont MEMBER textFont CONSTANT FINAL)
    Q_PROPERTY(qreal textGap MEMBER textGap CONSTANT FINAL)
    Q_PROPERTY(int columns MEMBER columns CONSTANT FINAL)
    Q_PROPERTY(bool portraitOrder MEMBER portraitOrder CONSTANT FINAL)
    Q_PROPERTY(qreal gridWidth MEMBER gridWidth CONSTANT FINAL)
    Q_PROPERTY(qreal gridHeight MEMBER gridHeight CONSTANT FINAL)
    Q_PROPERTY(qreal cellSide MEMBER cellSide CONSTANT FINAL)
    Q_PROPERTY(qreal cellMargin MEMBER cellMargin CONSTANT FINAL)
    Q_PROPERTY(qreal boxSide MEMBER boxSide CONSTANT FINAL)
    Q_PROPERTY(qreal boxBorder MEMBER boxBorder CONSTANT FINAL)
    Q_PROPERTY(qreal boxRadius MEMBER boxRadius CONSTANT FINAL)
    Q_PROPERTY(qreal letterFont MEMBER letterFont CONSTANT FINAL)

public:
    qreal topGap = 0;
    qreal titleFont = 0;
    qreal titleGap = 0;
    qreal textFont = 0;
    qreal textGap = 0;
    int columns = 7;
    bool portraitOrder = false;
    qreal gridWidth = 0;
    qreal gridHeight = 0;
    qreal cellSide = 0;
    qreal cellMargin = 2.5;
    qreal boxSide = 0;
    qreal boxBorder = 0;
    qreal boxRadius = 0;
    qreal letterFont = 0;
};

// The letter grid's labels, their portrait order, and its sizes.
class PuzzleOverviewLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PuzzleOverviewLayout *create(QQmlEngine *, QJSEngine *) { return new PuzzleOverviewLayout; }

    // The label of the one cell that is no letter.
    static QString filler() { return QStringLiteral("\u00B7"); }

    // One label per letter, in order, then the filler: 28 labels.
    Q_INVOKABLE static QStringList fillGridViewLabelList(const QString &letters);
    // Rows of seven become columns: places i, i+7, i+14, i+21 for i = 0…6.
    Q_INVOKABLE static QStringList sortListForPortrait(const QStringList &labels);
    Q_INVOKABLE static bool checkDisableButton(const QString &label) { return label == filler(); }

    static PuzzleOverviewSizes sizesFor(bool desktop, bool landscape, qreal h);
    // For the running platform.
    Q_INVOKABLE static PuzzleOverviewSizes sizes(qreal h, qreal width, qreal height);
};
