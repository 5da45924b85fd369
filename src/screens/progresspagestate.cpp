#include "progresspagestate.h"

#include "cardboxsession.h"
#include "coursecatalogue.h"
#include "log.h"
#include "progressservice.h"
#include "progresssummary.h"

#include <QCoroFuture>

#include <algorithm>

struct ProgressPageState::Snapshot
{
    QList<CellKnowledge> knowledge;
    QList<BestScore> scores;
    QList<DayCount> days;
    std::array<int, 5> boxes{};
    Today today;
    int waiting = 0;
};

ProgressPageState::ProgressPageState(QObject *parent)
    : QObject(parent)
    , m_grid(new KnowledgeGridModel(this))
    , m_exams(new ExamListModel(this))
{
    show({});
    m_loaded = false;
    connect(&ProgressService::instance(), &ProgressService::revisionChanged, this, [this] {
        reload(this);
        m_exams->reload();
    });
    reload(this);
    m_exams->reload();
}

QVariantList ProgressPageState::legend()
{
    QVariantList list;
    for (const KnowledgeLevel &level : KnowledgeLevel::all())
        list << QVariant::fromValue(level);
    return list;
}

QString ProgressPageState::legendText()
{
    QStringList entries;
    for (const KnowledgeLevel &level : KnowledgeLevel::all())
        entries << level.symbol + QLatin1Char(' ') + level.label;
    return QStringLiteral("Zeichen im Raster: ") + entries.join(QStringLiteral(", "));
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

QString ProgressPageState::cardsTodayText(const Today &today)
{
    const QString fresh = QStringLiteral("bis zu %1 neue").arg(today.newLeft);
    if (today.boxEmpty)
        return QStringLiteral("Heute im Zettelkasten: ") + (today.newLeft > 0 ? fresh : QStringLiteral("keine neuen"))
            + QStringLiteral(" Karten.");
    return QStringLiteral("Heute im Zettelkasten: ")
        + (today.due == 0   ? QStringLiteral("keine Karte fällig")
              : today.due == 1 ? QStringLiteral("1 Karte fällig")
                               : QStringLiteral("%1 Karten fällig").arg(today.due))
        + QStringLiteral(", ") + (today.newLeft > 0 ? fresh : QStringLiteral("keine neuen")) + QStringLiteral(".");
}

QString ProgressPageState::nextStepText(const Today &today, const QList<CellKnowledge> &cells)
{
    if (today.due > 0)
        return QStringLiteral("Nächster Schritt: den Zettelkasten üben (Training/Prüfung) – ")
            + (today.due == 1 ? QStringLiteral("1 Karte ist heute fällig.")
                              : QStringLiteral("%1 Karten sind heute fällig.").arg(today.due));
    // The weakest cell: most wrong answers among the weak ones.
    const CellKnowledge *weakest = nullptr;
    // Only the grid's aspects: the letter itself is no cell of its own.
    for (const CellKnowledge &cell : cells)
        if (cell.aspect != CourseCatalogue::letterKey
            && KnowledgeLevel::classify(cell) == KnowledgeLevel::Weak
            && (!weakest || cell.wrong() - cell.right() > weakest->wrong() - weakest->right()))
            weakest = &cell;
    if (weakest) {
        const CourseCatalogue::Letter *letter
            = weakest->letter.size() == 1 ? CourseCatalogue::letter(weakest->letter.at(0)) : nullptr;
        return QStringLiteral("Nächster Schritt: „%1 – %2“ üben; das sitzt noch nicht.")
            .arg(letter ? letter->germanName : weakest->letter, CourseCatalogue::keyCaption(weakest->aspect));
    }
    if (cells.isEmpty())
        return QStringLiteral("Nächster Schritt: mit Level 1 beginnen.");
    if (today.newLeft > 0)
        return QStringLiteral("Nächster Schritt: neue Karten im Zettelkasten lernen (Training/Prüfung).");
    return QStringLiteral("Für heute ist alles geübt. Morgen geht es weiter.");
}

QString ProgressPageState::waitingText(int answers)
{
    if (answers <= 0)
        return {};
    return (answers == 1 ? QStringLiteral("1 Antwort wartet")
                         : QStringLiteral("%1 Antworten warten").arg(answers))
        + QStringLiteral(" noch darauf, gespeichert zu werden: Ein anderes Programm hält die Datei gerade fest. "
                         "Unten sind sie noch nicht mitgezählt.");
}

void ProgressPageState::reset()
{
    debugLine(lcProgress(), QStringLiteral("The learner resets the progress."));
    ProgressService::instance().resetProgress();
    // Every card is new again, so today's new cards start again too.
    ProgressService::instance().write(
        [](ProgressStore &store) { store.setOption(CardBoxSession::kNewTodayOption, QString()); });
}

QCoro::Task<> ProgressPageState::reload(QPointer<ProgressPageState> self)
{
    Snapshot snapshot;
    try {
        // One job, so all parts come from the same state of the file.
        snapshot = co_await ProgressService::instance().read<Snapshot>([](ProgressStore &store) {
            const CardBoxSession::Stored cards = CardBoxSession::stored(store);
            Today today;
            today.boxEmpty = cards.box.stored.isEmpty();
            today.newLeft = std::max(0, cards.newPerDay - cards.newToday);
            for (const Card &card : cards.box.stored)
                if (card.due <= cards.box.today)
                    ++today.due;
            return Snapshot{store.cellKnowledge(&KnowledgeGridModel::askedAspects, CourseCatalogue::routesWithHints()), store.bestScores(),
                store.answersPerDay(chartDays), store.boxCounts(), today, store.waitingAnswers()};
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
    m_cardsToday = cardsTodayText(snapshot.today);
    m_nextStep = nextStepText(snapshot.today, snapshot.knowledge);
    m_waiting = waitingText(snapshot.waiting);
    m_loaded = true;
    emit changed();
}
