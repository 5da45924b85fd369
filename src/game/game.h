#pragma once

#include "cardsession.h"
#include "coursecatalogue.h"
#include "examunitmodel.h"
#include "gamemodel.h"
#include "kavrelindb.h"
#include "modeunits.h"
#include "quizplan.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Turns a quiz configuration into its ordered units (per answer column:
// octaves 1 to 3, two passes each, questions shuffled per pass) and counts
// the units answered right.
class Game
{
public:
    static constexpr int octaveCount = CourseCatalogue::octaveCount;
    static constexpr int passCount = CourseCatalogue::passCount;

    // Delivers a ready game; fails with the first error of the generation.
    static QCoro::Task<std::unique_ptr<Game>> create(GameModel gameModel);
    // A training by octaves or an exam over the plan's directions; a level
    // plan is the same as create(gameModel).
    static QCoro::Task<std::unique_ptr<Game>> create(GameModel gameModel, QuizPlan plan);
    // A card-box session over the plan's directions: the due cards, or with
    // `practice` the lowest boxes. No units when nothing is due.
    static QCoro::Task<std::unique_ptr<Game>> createCardSession(GameModel gameModel, QuizPlan plan, bool practice);
    // Today's plan ("Heute üben"): the due cards, then the weakest cells.
    static QCoro::Task<std::unique_ptr<Game>> createTodaySession(GameModel gameModel, QuizPlan plan);
    // The practice of one letter in one aspect, among its octave's letters.
    static QCoro::Task<std::unique_ptr<Game>> createCellPractice(GameModel gameModel, QuizPlan plan);
    // A game of units built elsewhere (the card box's session).
    static std::unique_ptr<Game> fromUnits(GameModel gameModel, const QList<ModeUnits::PlannedUnit> &units);

    QCoro::Task<> init(GameModel gameModel);
    // The whole list is built by one job on the database thread.
    QCoro::Task<> generateOctaveExamList();
    // The list's steps, run inside that job.
    static QList<ExamUnitPtr> generateOctaveExamList(ContentQueries &db, const GameModel &gameModel);
    static void addNewExam(ContentQueries &db, QList<ExamUnitPtr> &examList, const QString &task,
        const QStringList &answers, const QStringList &questionColumns, const QString &answerColumn, int octave,
        const QString &octaveProgress, const QString &passProgress);

    // Whether exactly one answer is selected and it is the first correct one;
    // counts the unit when it is.
    bool checkExam(const ExamUnitModel &unit);

    const GameModel &gameModel() const { return m_gameModel; }
    const QList<ExamUnitPtr> &examList() const { return m_examList; }
    int correctAnswersCount() const { return m_correctAnswersCount; }
    // Letter and direction of each unit, in unit order; empty for a level quiz.
    const QList<ModeUnits::UnitInfo> &unitInfos() const { return m_unitInfos; }
    // A session's mistake asked once more: a copy of unit `index` with no
    // answer chosen, put at `at`. Returns the copy.
    ExamUnitPtr insertRepeat(int index, int at);
    bool isRepeat(int index) const { return m_repeats.value(index, false); }
    // Units asked for the first time: the session's count.
    int firstTryCount() const { return int(m_repeats.count(false)); }
    // Whether the answer to unit `index` moves its card in the card box.
    bool movesCard(int index) const { return m_movesCard.value(index, false) && !isRepeat(index); }
    // Judges without counting: the repetition of a mistake scores nothing.
    static bool isRight(const ExamUnitModel &unit);
    // The card box's whole deck, for the outlook at the session's end.
    const QList<CardKey> &cardDeck() const { return m_cardDeck; }
    // Set when the session found nothing to ask: the next card's day.
    const std::optional<QDate> &nextCardDue() const { return m_nextCardDue; }

    // Answer columns whose values keep the database order on the chips.
    static bool keepsAnswerOrder(const QString &answerColumn);
    // Shown for an additional task whose value is missing in the content.
    static QString missingTaskText() { return QStringLiteral("?"); }

private:
    Game() = default;

    GameModel m_gameModel;
    QList<ExamUnitPtr> m_examList;
    QList<ModeUnits::UnitInfo> m_unitInfos;
    QList<bool> m_repeats;
    QList<bool> m_movesCard;
    QList<CardKey> m_cardDeck;
    std::optional<QDate> m_nextCardDue;
    int m_correctAnswersCount = 0;
};
