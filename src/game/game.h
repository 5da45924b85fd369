#pragma once

#include "cardboxsession.h"
#include "course.h"
#include "coursecatalogue.h"
#include "examunitmodel.h"
#include "gamemodel.h"
#include "modeunits.h"
#include "progressstore.h"
#include "quizplan.h"
#include "todayplan.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Turns a quiz configuration into its ordered units and counts the units
// answered right. Every kind of quiz is built here from one read of the
// course: a level quiz (per answer column octaves 1 to 3, two passes each,
// questions shuffled per pass), the training by octaves through the same
// loop, the exam and the card box from what src/modes says to ask.
class Game
{
public:
    static constexpr int octaveCount = CourseCatalogue::octaveCount;
    static constexpr int passCount = CourseCatalogue::passCount;

    // Delivers a ready game; fails with the first error of the generation.
    static QCoro::Task<std::unique_ptr<Game>> create(GameModel gameModel);
    // A training by octaves or an exam over the plan's directions; a level
    // plan is the same as create(gameModel). A card-box plan needs the
    // store: createCardBoxSession.
    static QCoro::Task<std::unique_ptr<Game>> create(GameModel gameModel, QuizPlan plan);
    // A card-box session over the plan's directions: the due cards, or with
    // `practice` the lowest boxes. No units when nothing is due. The store's
    // read runs on its own thread beside the course's.
    static QCoro::Task<std::unique_ptr<Game>> createCardBoxSession(
        GameModel gameModel, QuizPlan plan, QFuture<CardBoxSession::Stored> stored, bool practice);
    // Today's plan ("Heute üben"): the due cards, then the weakest cells;
    // the store's read handed in likewise.
    static QCoro::Task<std::unique_ptr<Game>> createTodaySession(
        GameModel gameModel, QuizPlan plan, QFuture<TodayPlan::Stored> stored);
    // The practice of one letter in one aspect: the letter both ways, the
    // letters of its chips between, the letter again at the end.
    static QList<ModeUnits::PlannedUnit> cellPractice(const ModeUnits::CourseRows &rows, const QuizPlan &plan,
        const ModeUnits::Shuffle &shuffle, const std::function<int(int)> &pick);

    QCoro::Task<> init(GameModel gameModel);
    // Reads the course in one job, then builds the list in memory.
    QCoro::Task<> generateOctaveExamList();
    static QList<ExamUnitPtr> generateOctaveExamList(const Course &course, const GameModel &gameModel,
        const ModeUnits::Shuffle &shuffle = ModeUnits::randomShuffle());
    static void addNewExam(const Course &course, QList<ExamUnitPtr> &examList, const QString &task,
        const QStringList &answers, const QStringList &questionColumns, const QString &answerColumn, int octave,
        const QString &octaveProgress, const QString &passProgress);

    // The units of a plan that is no level quiz, from the course; only the
    // `hearable` letters are asked by ear.
    static QList<ModeUnits::PlannedUnit> planUnits(const Course &course, const QuizPlan &plan,
        const ModeUnits::Shuffle &shuffle = ModeUnits::randomShuffle(),
        const std::function<int(int)> &pick = ModeUnits::randomPick(), const QString &hearable = {});
    // Every run by octaves: octaves 1 to 3, two passes each, what `ask`
    // gives for an octave shuffled anew per pass, one unit per entry.
    // With `passesFirst` (the modes), the octaves take turns: O1 O2 O3, then
    // each again; a level quiz asks each octave's two passes back to back.
    static QList<ModeUnits::PlannedUnit> byOctaves(const std::function<ModeUnits::OctaveAsk(int octave)> &ask,
        const ModeUnits::Shuffle &shuffle, bool passesFirst = false);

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
    // A new card's introduction: shown with its answer, never judged.
    bool isIntroduction(int index) const { return m_intros.value(index, false); }
    // Units asked for the first time: the session's count.
    int firstTryCount() const;
    // Whether the answer to unit `index` moves its card in the card box.
    bool movesCard(int index) const
    {
        return m_movesCard.value(index, false) && !isRepeat(index) && !isIntroduction(index);
    }
    // Judges without counting: the repetition of a mistake scores nothing.
    static bool isRight(const ExamUnitModel &unit);
    // The card box's whole deck, for the outlook at the session's end.
    const QList<CardKey> &cardDeck() const { return m_cardDeck; }
    // Set when the session found nothing to ask: the next card's day.
    const std::optional<QDate> &nextCardDue() const { return m_nextCardDue; }
    // A card-box session of the lowest boxes, whose answers move no card up.
    bool isCardPractice() const { return m_cardPractice; }

    // Shown for an additional task whose value is missing in the content.
    static QString missingTaskText() { return QStringLiteral("?"); }

private:
    Game() = default;
    // A game of units built from a plan.
    static std::unique_ptr<Game> fromUnits(GameModel gameModel, const QList<ModeUnits::PlannedUnit> &units);
    void logReady() const;

    GameModel m_gameModel;
    QList<ExamUnitPtr> m_examList;
    QList<ModeUnits::UnitInfo> m_unitInfos;
    QList<bool> m_repeats;
    QList<bool> m_intros;
    QList<bool> m_movesCard;
    QList<CardKey> m_cardDeck;
    std::optional<QDate> m_nextCardDue;
    bool m_cardPractice = false;
    int m_correctAnswersCount = 0;
};
