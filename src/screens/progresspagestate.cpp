#include "progresspagestate.h"

#include "trainingunitchoicechipscreenstate.h"

#include "log.h"
#include "progressservice.h"
#include "progresssummary.h"

#include <QCoroFuture>

#include <algorithm>

struct ProgressPageState::Snapshot
{
    QList<AspectKnowledge> knowledge;
    QList<BestScore> scores;
    QList<DayCount> days;
    std::array<int, 5> boxes{};
    QList<ExamRecord> exams;
};

ProgressPageState::ProgressPageState(QObject *parent)
    : QObject(parent)
    , m_grid(new KnowledgeGridModel(this))
{
    show({});
    m_loaded = false;
    connect(&ProgressService::instance(), &ProgressService::revisionChanged, this, [this] { reload(this); });
    reload(this);
}

QVariantList ProgressPageState::legend()
{
    QVariantList list;
    for (const KnowledgeLevel &level : KnowledgeLevel::all())
        list << QVariant::fromValue(level);
    return list;
}

QList<DayBar> ProgressPageState::dayBars(const QList<DayCount> &days)
{
    int busiest = 0;
    for (const DayCount &day : days)
        busiest = std::max(busiest, day.answers);
    QList<DayBar> bars;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DayCount &day = days.at(i);
        DayBar bar;
        bar.label = day.day.toString(QStringLiteral("d.M."));
        bar.answers = day.answers;
        bar.fraction = busiest > 0 ? qreal(day.answers) / busiest : 0;
        // Counted back from today, so today always carries its date.
        bar.marked = (days.size() - 1 - i) % 7 == 0;
        bar.accessibleText = bar.label + QStringLiteral(": ")
            + (day.answers == 1 ? QStringLiteral("1 Antwort") : QStringLiteral("%1 Antworten").arg(day.answers));
        bars << bar;
    }
    return bars;
}

QString ProgressPageState::daysSummary(int answers)
{
    if (answers == 0)
        return QStringLiteral("In den letzten 30 Tagen noch keine Antworten.");
    return (answers == 1 ? QStringLiteral("1 Antwort") : QStringLiteral("%1 Antworten").arg(answers))
        + QStringLiteral(" in den letzten 30 Tagen");
}

QList<BoxBar> ProgressPageState::boxBars(const std::array<int, 5> &counts)
{
    const int fullest = *std::max_element(counts.cbegin(), counts.cend());
    QList<BoxBar> bars;
    for (size_t i = 0; i < counts.size(); ++i) {
        BoxBar bar;
        bar.label = QStringLiteral("Fach %1").arg(i + 1);
        bar.cards = counts.at(i);
        bar.fraction = fullest > 0 ? qreal(bar.cards) / fullest : 0;
        bar.accessibleText = bar.label + QStringLiteral(": ")
            + (bar.cards == 1 ? QStringLiteral("1 Karte") : QStringLiteral("%1 Karten").arg(bar.cards));
        bars << bar;
    }
    return bars;
}

QString ProgressPageState::boxesSummary(int cards)
{
    if (cards == 0)
        return QStringLiteral("Der Zettelkasten ist noch leer.");
    return (cards == 1 ? QStringLiteral("1 Karte") : QStringLiteral("%1 Karten").arg(cards))
        + QStringLiteral(" im Zettelkasten");
}

QString ProgressPageState::examLine(const ExamRecord &exam)
{
    return QStringLiteral("%1: %2 von %3 in %4 min")
        .arg(exam.at.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")))
        .arg(exam.score)
        .arg(exam.count)
        .arg(TrainingUnitChoicechipScreenState::durationText(exam.durationMs));
}

void ProgressPageState::reset()
{
    logLine(lcProgress(), QStringLiteral("The learner resets the progress."));
    ProgressService::instance().resetProgress();
}

QCoro::Task<> ProgressPageState::reload(QPointer<ProgressPageState> self)
{
    Snapshot snapshot;
    try {
        // One job, so all parts come from the same state of the file.
        snapshot = co_await ProgressService::instance().read<Snapshot>([](ProgressStore &store) {
            return Snapshot{store.knowledge(), store.bestScores(), store.answersPerDay(chartDays), store.boxCounts(),
                store.examHistory()};
        });
    } catch (const std::exception &e) {
        logLine(lcProgress(), QStringLiteral("The progress page could not read: %1").arg(QString::fromUtf8(e.what())));
    }
    if (self)
        self->show(snapshot);
}

void ProgressPageState::show(const Snapshot &snapshot)
{
    m_grid->setKnowledge(snapshot.knowledge);
    m_finishedQuizzes.clear();
    for (const QuizBest &quiz : ProgressSummary::quizzes(snapshot.scores))
        if (quiz.finished)
            m_finishedQuizzes << QVariant::fromValue(quiz);
    m_days.clear();
    int total = 0;
    QList<DayCount> days = snapshot.days;
    if (days.isEmpty()) {
        const QDate today = QDate::currentDate();
        for (int i = chartDays - 1; i >= 0; --i)
            days.append({today.addDays(-i), 0});
    }
    for (const DayBar &bar : dayBars(days)) {
        m_days << QVariant::fromValue(bar);
        total += bar.answers;
    }
    m_daysSummary = daysSummary(total);
    m_boxes.clear();
    int cards = 0;
    for (const BoxBar &bar : boxBars(snapshot.boxes)) {
        m_boxes << QVariant::fromValue(bar);
        cards += bar.cards;
    }
    m_boxesSummary = boxesSummary(cards);
    m_exams.clear();
    for (const ExamRecord &exam : snapshot.exams)
        m_exams << examLine(exam);
    m_loaded = true;
    emit changed();
}
