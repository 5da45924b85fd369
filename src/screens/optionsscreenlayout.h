#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes of the Training/Prüfung page and its Optionen page, short forms
// in fixed logical pixels on every platform: a column of at most 640 px with
// a margin either side, and the reset question in a dialog of at most 420 px.
class OptionsSizes
{
    Q_GADGET
    QML_VALUE_TYPE(optionsSizes)
    Q_PROPERTY(qreal barHeight MEMBER barHeight CONSTANT FINAL)
    Q_PROPERTY(qreal headingFont MEMBER headingFont CONSTANT FINAL)
    Q_PROPERTY(qreal font MEMBER font CONSTANT FINAL)
    Q_PROPERTY(qreal noteFont MEMBER noteFont CONSTANT FINAL)
    Q_PROPERTY(qreal margin MEMBER margin CONSTANT FINAL)
    Q_PROPERTY(qreal columnWidth MEMBER columnWidth CONSTANT FINAL)
    Q_PROPERTY(qreal gap MEMBER gap CONSTANT FINAL)
    Q_PROPERTY(qreal sectionGap MEMBER sectionGap CONSTANT FINAL)
    Q_PROPERTY(qreal endGap MEMBER endGap CONSTANT FINAL)
    Q_PROPERTY(qreal dialogWidth MEMBER dialogWidth CONSTANT FINAL)
    Q_PROPERTY(qreal dialogPadding MEMBER dialogPadding CONSTANT FINAL)

public:
    // The tool bar with the back arrow and the page's title.
    qreal barHeight = 40;
    // The page's title and the section headings.
    qreal headingFont = 20;
    // Labels, buttons and the dialog's text.
    qreal font = 16;
    // The explanations and the lists of the "Über" section.
    qreal noteFont = 14;
    // Left and right of the column and of the dialog.
    qreal margin = 16;
    qreal columnWidth = 0;
    // Between the column's rows, between choices in a row, around the dialog's buttons.
    qreal gap = 8;
    // Above a section's heading.
    qreal sectionGap = 12;
    // Below the column's last line.
    qreal endGap = 24;
    qreal dialogWidth = 0;
    // Around the dialog's heading.
    qreal dialogPadding = 24;
};

class OptionsScreenLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qreal columnCap = 640;
    static constexpr qreal dialogCap = 420;

    static OptionsScreenLayout *create(QQmlEngine *, QJSEngine *) { return new OptionsScreenLayout; }

    Q_INVOKABLE static OptionsSizes sizes(qreal width);
};
