#pragma once

#include "examlistmodel.h"
#include "knowledgegridmodel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <QtQml/qqmlregistration.h>

struct CellKnowledge;
struct BestScore;
struct DayCount;
struct ExamRecord;

// One day of the answers chart.
class DayBar
{
    Q_GADGET
    QML_VALUE_TYPE(dayBar)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(int answers MEMBER answers CONSTANT FINAL)
    Q_PROPERTY(qreal fraction MEMBER fraction CONSTANT FINAL)
    Q_PROPERTY(bool marked MEMBER marked CONSTANT FINAL)
    Q_PROPERTY(QString accessibleText MEMBER accessibleText CONSTANT FINAL)

public:
    QString label;  // "10.3."
    int answers = 0;
    qreal fraction = 0; // of the busiest day
    bool marked = false; // labelled under the chart: every seventh day and today
    QString accessibleText;

    bool operator==(const DayBar &) const = default;
};

// One box of the card box chart.
class BoxBar
{
    Q_GADGET
    QML_VALUE_TYPE(boxBar)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(int cards MEMBER cards CONSTANT FINAL)
    Q_PROPERTY(qreal fraction MEMBER fraction CONSTANT FINAL)
    Q_PROPERTY(QString accessibleText MEMBER accessibleText CONSTANT FINAL)

public:
    QString label; // "Fach 1"
    int cards = 0;
    qreal fraction = 0; // of the fullest box
    QString accessibleText;

    bool operator==(const BoxBar &) const = default;
};

// The progress page ("Lernstand"): today's cards and the next step, what is
// known per letter and aspect, the best run of every finished quiz, the
// answers of the last 30 days, the card box and the exams with their
// mistakes. Reads after every recorded change, so a reset empties the page.
class ProgressPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KnowledgeGridModel *grid READ grid CONSTANT FINAL)
    Q_PROPERTY(QVariantList legend READ legend CONSTANT FINAL)
    // The legend as one sentence, for a screen reader.
    Q_PROPERTY(QString legendText READ legendText CONSTANT FINAL)
    // quizBest values of the quizzes finished at least once, in course order.
    Q_PROPERTY(QVariantList finishedQuizzes READ finishedQuizzes NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed FINAL)
    Q_PROPERTY(QString daysSummary READ daysSummary NOTIFY changed FINAL)
    // boxBar values of boxes 1 to 5.
    Q_PROPERTY(QVariantList boxes READ boxes NOTIFY changed FINAL)
    Q_PROPERTY(QString boxesSummary READ boxesSummary NOTIFY changed FINAL)
    // The exams taken, newest first, with their mistakes, a page at a time.
    Q_PROPERTY(ExamListModel *exams READ exams CONSTANT FINAL)
    // "Heute im Zettelkasten: 4 Karten fällig, bis zu 10 neue."
    Q_PROPERTY(QString cardsToday READ cardsToday NOTIFY changed FINAL)
    // Answers held back by another program's lock on the file, not yet
    // counted on the page; empty when none wait.
    Q_PROPERTY(QString waiting READ waiting NOTIFY changed FINAL)
    // "Nächster Schritt: …"
    Q_PROPERTY(QString nextStep READ nextStep NOTIFY changed FINAL)
    // When a cell counts as "sicher".
    Q_PROPERTY(QString knownRule READ knownRule CONSTANT FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)

public:
    static constexpr int chartDays = 30;

    explicit ProgressPageState(QObject *parent = nullptr);

    KnowledgeGridModel *grid() const { return m_grid; }
    static QVariantList legend();
    static QString legendText();
    QVariantList finishedQuizzes() const { return m_finishedQuizzes; }
    QVariantList days() const { return m_days; }
    QString daysSummary() const { return m_daysSummary; }
    QVariantList boxes() const { return m_boxes; }
    QString boxesSummary() const { return m_boxesSummary; }
    static QList<BoxBar> boxBars(const std::array<int, 5> &counts);
    static QString boxesSummary(int cards);
    ExamListModel *exams() const { return m_exams; }
    QString cardsToday() const { return m_cardsToday; }
    QString nextStep() const { return m_nextStep; }
    QString waiting() const { return m_waiting; }
    static QString waitingText(int answers);
    static QString knownRule() { return KnowledgeLevel::knownRule(); }

    // What the page says about today's cards and the next step.
    struct Today
    {
        int due = 0;      // stored cards due today or earlier
        int newLeft = 0;  // new cards still allowed today
        bool boxEmpty = true;
    };
    static QString cardsTodayText(const Today &today);
    static QString nextStepText(const Today &today, const QList<CellKnowledge> &cells);
    bool loaded() const { return m_loaded; }

    static QList<DayBar> dayBars(const QList<DayCount> &days);
    static QString daysSummary(int answers);

    // "Fortschritt zurücksetzen", once confirmed.
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    struct Snapshot;
    static QCoro::Task<> reload(QPointer<ProgressPageState> self);
    void show(const Snapshot &snapshot);

    KnowledgeGridModel *m_grid;
    QVariantList m_finishedQuizzes;
    QVariantList m_days;
    QString m_daysSummary;
    QVariantList m_boxes;
    QString m_boxesSummary;
    ExamListModel *m_exams;
    QString m_cardsToday;
    QString m_nextStep;
    QString m_waiting;
    bool m_loaded = false;
};
