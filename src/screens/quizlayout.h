#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes of the quiz page. Desktop sizes are fractions of the body
// height h, mobile sizes fixed logical pixels.
class QuizPageSizes
{
    Q_GADGET
    QML_VALUE_TYPE(quizPageSizes)
    Q_PROPERTY(qreal titleFont MEMBER titleFont CONSTANT FINAL)
    Q_PROPERTY(qreal taskHebrewFont MEMBER taskHebrewFont CONSTANT FINAL)
    Q_PROPERTY(qreal taskFont MEMBER taskFont CONSTANT FINAL)
    Q_PROPERTY(qreal taskGap MEMBER taskGap CONSTANT FINAL)
    Q_PROPERTY(qreal additionalFont MEMBER additionalFont CONSTANT FINAL)
    Q_PROPERTY(qreal chipHebrewFont MEMBER chipHebrewFont CONSTANT FINAL)
    Q_PROPERTY(qreal chipFont MEMBER chipFont CONSTANT FINAL)
    Q_PROPERTY(qreal weiterFont MEMBER weiterFont CONSTANT FINAL)
    Q_PROPERTY(qreal progressFont MEMBER progressFont CONSTANT FINAL)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT FINAL)
    Q_PROPERTY(qreal outline MEMBER outline CONSTANT FINAL)
    Q_PROPERTY(qreal chipPadH MEMBER chipPadH CONSTANT FINAL)
    Q_PROPERTY(qreal chipPadV MEMBER chipPadV CONSTANT FINAL)
    Q_PROPERTY(qreal rowGap MEMBER rowGap CONSTANT FINAL)
    Q_PROPERTY(qreal chipGap MEMBER chipGap CONSTANT FINAL)
    Q_PROPERTY(qreal sectionGap MEMBER sectionGap CONSTANT FINAL)
    Q_PROPERTY(qreal sideMargin MEMBER sideMargin CONSTANT FINAL)
    Q_PROPERTY(qreal progressMargin MEMBER progressMargin CONSTANT FINAL)

public:
    qreal titleFont = 0;
    qreal taskHebrewFont = 0;
    qreal taskFont = 0;
    // Above a task that is not Hebrew.
    qreal taskGap = 10;
    qreal additionalFont = 0;
    qreal chipHebrewFont = 0;
    qreal chipFont = 0;
    qreal weiterFont = 0;
    qreal progressFont = 0;
    // Chips and "Weiter": fully rounded outline.
    qreal radius = 0;
    qreal outline = 0;
    // Inside chips and "Weiter", around the label.
    qreal chipPadH = 0;
    qreal chipPadV = 0;
    // Between rows of chips.
    qreal rowGap = 5;
    // Between chips of a row.
    qreal chipGap = 0;
    // Around the chip block.
    qreal sectionGap = 0;
    qreal sideMargin = 0;
    qreal progressMargin = 0;
};

// The sizes of the result view. Desktop sizes are fractions of the window
// height H; mobile gaps depend on the orientation.
class QuizResultSizes
{
    Q_GADGET
    QML_VALUE_TYPE(quizResultSizes)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal gap MEMBER gap CONSTANT FINAL)
    Q_PROPERTY(qreal textFont MEMBER textFont CONSTANT FINAL)
    Q_PROPERTY(qreal pictureWidth MEMBER pictureWidth CONSTANT FINAL)
    Q_PROPERTY(qreal pictureHeight MEMBER pictureHeight CONSTANT FINAL)
    Q_PROPERTY(bool stretchPicture MEMBER stretchPicture CONSTANT FINAL)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT FINAL)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius CONSTANT FINAL)
    Q_PROPERTY(qreal outline MEMBER outline CONSTANT FINAL)
    Q_PROPERTY(qreal mistakesFont MEMBER mistakesFont CONSTANT FINAL)

public:
    qreal topGap = 0;
    qreal gap = 0;
    qreal textFont = 0;
    // The list of this run's mistakes below the button.
    qreal mistakesFont = 0;
    qreal pictureWidth = 0;
    qreal pictureHeight = 0;
    // Desktop: stretched to fill; mobile: never scaled up.
    bool stretchPicture = false;
    qreal buttonFont = 0;
    qreal buttonRadius = 0;
    qreal outline = 1;
};

class QuizLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static QuizLayout *create(QQmlEngine *, QJSEngine *) { return new QuizLayout; }

    // h: the height the page body offers.
    Q_INVOKABLE static QuizPageSizes pageSizes(bool desktop, qreal h);
    // The chips' labels wrapped into rows no wider than availableWidth: a list
    // of rows, each a list of chip positions.
    Q_INVOKABLE static QVariantList chipRows(
        const QStringList &titles, const QuizPageSizes &sizes, qreal availableWidth);
    // The width of a chip with this label.
    static qreal chipWidth(const QString &title, const QuizPageSizes &sizes);

    // windowHeight: H; landscape: wider than high.
    Q_INVOKABLE static QuizResultSizes resultSizes(bool desktop, qreal windowHeight, bool landscape);
};
