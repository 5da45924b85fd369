/*
 * Follows one run of the quiz page from its plan to its stored result. The plan is set first,
 * because the ending, the recorded name and the handling of an answer all depend on it; then the
 * game is built, the clocks start, each judged answer is recorded and the end stores what the plan
 * calls for. Store access goes through ProgressService to the store's thread, and what is read
 * comes back later and is announced by cardBoxChanged. Card counters and mistakes add up over the
 * run, and nothing here sets them back.
 */
#include "quizrun.h"

#include "coursecatalogue.h"
#include "cardboxschedule.h"
#include "log.h"
#include "progressservice.h"

#include <QCoroFuture>

QuizRun::QuizRun(QObject *parent)
    : QObject(parent)
    , m_mistakes(new MistakesModel(this))
{
}

void QuizRun::setPlan(const GameModel &gameModel, const QuizPlan &plan)
{
    m_gameModel = gameModel;
    m_plan = plan;
    emit planChanged();
}

QuizRun::Ending QuizRun::ending() const
{
    // All kinds are listed and there is no default, so a compiler can warn when a new kind is
    // added without an ending.
    switch (m_plan.kind()) {
    case QuizPlan::Kind::Exam:
        return Ending::Exam;
    case QuizPlan::Kind::CardBox:
    case QuizPlan::Kind::Today:
        return Ending::CardBox;
    case QuizPlan::Kind::Level:
    case QuizPlan::Kind::Octaves:
    case QuizPlan::Kind::Cell:
    case QuizPlan::Kind::Reading:
        break;
    }
    return Ending::Score;
}

QString QuizRun::backText() const
{
    // Today shares the card box's ending but not its way back: it is started from the levels
    // overview, so it falls through to that text.
    switch (m_plan.kind()) {
    case QuizPlan::Kind::Octaves:
    case QuizPlan::Kind::Exam:
    case QuizPlan::Kind::CardBox:
        return QStringLiteral("Zurück zu Training/Prüfung");
    case QuizPlan::Kind::Cell:
        return QStringLiteral("Zurück zum Lernstand");
    case QuizPlan::Kind::Level:
    case QuizPlan::Kind::Today:
    case QuizPlan::Kind::Reading:
        break;
    }
    return QStringLiteral("Zurück zur Übersicht");
}

QString QuizRun::route() const
{
    if (m_plan.kind() != QuizPlan::Kind::Level)
        return {}; // the modes page's runs are no level quiz, whatever they ask
    // A level quiz is known by its keys alone: the question keys must agree in number and order,
    // and the one answer key must be the only answer column. The first match wins; without a match
    // the name is empty and recordQuiz stores nothing.
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels())
        for (const CourseCatalogue::Quiz &quiz : level.quizzes)
            if (quiz.questionKeys == m_gameModel.questionColumns()
                && QStringList{quiz.answerKey} == m_gameModel.answerColumns())
                return quiz.route;
    return {};
}

// The parameters are taken by value because the coroutine can be suspended at a co_await, and a
// reference to the caller's objects might dangle when it resumes. Only the card box looks at
// `practice`.
QCoro::Task<std::unique_ptr<Game>> QuizRun::createGame(GameModel gameModel, QuizPlan plan, bool practice)
{
    // Two statements each: g++ 12 miscompiles co_await inside ?: .
    if (plan.kind() == QuizPlan::Kind::CardBox) {
        auto game = co_await Game::createCardBoxSession(std::move(gameModel), std::move(plan),
            ProgressService::instance().read<CardBoxSession::Stored>(&CardBoxSession::stored), practice);
        co_return game;
    }
    if (plan.kind() == QuizPlan::Kind::Today) {
        auto game = co_await Game::createTodaySession(std::move(gameModel), std::move(plan),
            ProgressService::instance().read<TodayPlan::Stored>(&TodayPlan::stored));
        co_return game;
    }
    if (plan.kind() == QuizPlan::Kind::Exam) {
        // The exams stored so far say which rotation this one asks.
        const int run = co_await ProgressService::instance().read<int>([](ProgressStore &store) { return store.examCount(); });
        // Runs count from 0, so three stored exams make this one run 3. withExamRun returns a
        // changed copy, which is why the plan is assigned again.
        plan = plan.withExamRun(run);
    }
    auto game = co_await Game::create(std::move(gameModel), std::move(plan));
    co_return game;
}

// The game already knows its next due card, so unlike the end of a session this needs no read from
// the store.
void QuizRun::nothingDue(const Game &game)
{
    m_nextDueText = CardBoxSession::nextDueText({false, game.nextCardDue()});
    debugLine(lcGame(), QStringLiteral("No card is due: ") + m_nextDueText);
    emit cardBoxChanged();
}

void QuizRun::practise()
{
    debugLine(lcGame(), QStringLiteral("Nothing due: the learner practises the lowest boxes."));
    // Drops the day that nothingDue may have set; finishCardBoxSession fills in a new one.
    m_nextDueText.clear();
    emit cardBoxChanged();
}

void QuizRun::start()
{
    // The date goes into the quiz record, while the exam's length comes from a timer of its own,
    // which on platforms with a monotonic clock does not follow changes of the system time.
    m_startedAt = QDateTime::currentDateTime();
    m_examClock.start();
}

QString QuizRun::letterOf(const GameModel &gameModel, const QString &task, const QString &right)
{
    // The right answer is the letter only if the letter is asked for and is not itself the
    // question: task "Alef" with right answer "א" gives "א". Without a right answer the task is
    // all there is to return.
    if (gameModel.questionColumns().value(0) != CourseCatalogue::letterKey
        && gameModel.answerColumns().contains(CourseCatalogue::letterKey) && !right.isEmpty())
        return right;
    return task;
}

void QuizRun::answered(const Game &game, const Answer &given)
{
    // The record is first filled as for a level quiz, with one direction for the whole run. The
    // steps below overwrite what the unit or the plan knows better, so they must stay ahead of the
    // write, and the last route set wins.
    const int index = given.index;
    AnswerRecord answer{route(), letterOf(m_gameModel, given.task, given.right), m_gameModel.questionColumns().value(0),
        m_gameModel.answerColumns().value(0), given.chosen, given.isRight};
    // A mode's units each have their own letter and direction.
    const ModeUnits::UnitInfo *info
        = index >= 0 && index < game.unitInfos().size() ? &game.unitInfos().at(index) : nullptr;
    if (info) {
        answer.letter = info->letter;
        answer.askedAspect = info->askedAspect;
        answer.answerAspect = info->answerAspect;
    }
    // "Trotzdem üben" asks what is not due: its answers do not count as recall.
    if (game.isCardPractice())
        answer.route = ProgressStore::kPracticeRoute;
    // A syllable on neither side a letter: kept, but no cell of the Lernstand.
    if (m_plan.kind() == QuizPlan::Kind::Reading)
        answer.route = readingRoute();
    // A session lists each card once, however often it came back.
    const bool listed = game.isRepeat(index)
        && m_mistakes->countRepeat(given.task, answer.askedAspect, answer.answerAspect);
    // The aspects passed here are the ones countRepeat was asked for, after the unit's own have
    // replaced the run's, so a later repeat can find this entry.
    if (!given.isRight && !listed)
        m_mistakes->append({given.task, given.chosen, given.right, answer.askedAspect, answer.answerAspect});
    // Queued to the store's thread: the chips change colour without waiting.
    ProgressService::instance().write([answer](ProgressStore &store) { store.recordAnswer(answer); });
    if (game.movesCard(index))
        recordCard(game, index, given.isRight);
    // These wait for finishExam, which stores them in one record with the score. An exam that is
    // never finished leaves its single answers in the store, but no exam.
    if (isExam() && !given.isRight && info)
        m_examMistakes << ExamMistake{info->letter, info->askedAspect, info->answerAspect, given.chosen, given.right};
}

// Counts by the boxes the store reports, not by the answer alone: 2 to 3 is a move up, 4 to 1
// after a wrong answer fell back, and 1 to 1 counts as fallen back only if the answer was wrong.
// With `this` as context the continuation runs in this object's thread, so the counters need no
// lock, and it is dropped if the run is destroyed first.
void QuizRun::recordCard(const Game &game, int index, bool right)
{
    if (index < 0 || index >= game.unitInfos().size())
        return;
    const ModeUnits::UnitInfo &info = game.unitInfos().at(index);
    const CardKey key{info.letter, info.askedAspect, info.answerAspect};
    // Key and flag are copied out of the game, as the store's thread may use them after the game
    // is gone.
    const bool practice = game.isCardPractice();
    // The move comes back from the store's thread; the run counts it then.
    ProgressService::instance()
        .read<CardMove>([key, right, practice](ProgressStore &store) { return CardBoxSession::record(store, key, right, practice); })
        .then(this,
            [this, right](const CardMove &move) {
                // A wrong answer sends any card to box 1, one already there
                // included; a new card answered right stays there, learnt.
                if (move.toBox > move.fromBox)
                    ++m_cardsMovedUp;
                else if (!right && move.toBox == CardBoxSchedule::kFirstBox)
                    ++m_cardsFellBack;
                emit cardBoxChanged();
            })
        .onFailed(this, [] { logLine(lcProgress(), QStringLiteral("A card's move could not be stored.")); });
}

void QuizRun::finish(const Game &game)
{
    // Set before finished() is emitted, because examTimeText is empty without it and views read
    // that text again on the signal.
    m_finished = true;
    switch (ending()) {
    case Ending::Exam:
        finishExam(game);
        break;
    case Ending::CardBox:
        finishCardBoxSession(game);
        break;
    case Ending::Score:
        recordQuiz(game);
        break;
    }
    // Does not wait for the store: after a card-box session the text for the next day arrives
    // later, with cardBoxChanged.
    emit finished();
}

void QuizRun::finishCardBoxSession(const Game &game)
{
    // A copy for the store's thread, which must not reach into the game.
    const QList<CardKey> deck = game.cardDeck();
    // Queued behind the session's moves, so it sees them all.
    ProgressService::instance()
        .read<CardBoxSession::Outlook>([deck](ProgressStore &store) { return CardBoxSession::outlook(store, deck); })
        .then(this,
            [this](const CardBoxSession::Outlook &outlook) {
                m_nextDueText = CardBoxSession::nextDueText(outlook);
                debugLine(lcGame(), QStringLiteral("Card box session finished: %1 up, %2 back; %3")
                                      .arg(m_cardsMovedUp)
                                      .arg(m_cardsFellBack)
                                      .arg(m_nextDueText));
                emit cardBoxChanged();
            })
        .onFailed(this, [] { logLine(lcProgress(), QStringLiteral("The card box's next day could not be read.")); });
}

QString QuizRun::movedUpText() const
{
    return CardBoxSession::movedUpText(m_cardsMovedUp);
}

QString QuizRun::fellBackText() const
{
    return CardBoxSession::fellBackText(m_cardsFellBack);
}

void QuizRun::recordQuiz(const Game &game)
{
    // Octaves, Cell and Reading come here too, since they share the Score ending; their single
    // answers have been stored all the same.
    const QString name = route();
    if (name.isEmpty())
        return; // a training run of the modes page is no quiz of a level
    QuizRecord quiz{name, game.correctAnswersCount(), int(game.examList().size()), m_startedAt};
    ProgressService::instance().write([quiz](ProgressStore &store) { store.recordQuiz(quiz); });
}

void QuizRun::finishExam(const Game &game)
{
    // Read once and kept, so the stored record and the displayed time agree however late the view
    // asks.
    m_examDurationMs = m_examClock.elapsed();
    ExamRecord record;
    record.score = game.correctAnswersCount();
    record.count = int(game.examList().size());
    record.durationMs = m_examDurationMs;
    record.mistakes = m_examMistakes;
    debugLine(lcGame(), QStringLiteral("Exam finished: %1 / %2").arg(record.score).arg(record.count));
    ProgressService::instance().write([record](ProgressStore &store) { store.recordExam(record); });
}

QString QuizRun::durationText(qint64 ms)
{
    // Rounds to the nearest second before splitting: 59600 ms becomes 60 s and "1:00", 65400 ms
    // becomes 65 s and "1:05". Minutes are not carried into hours, so an hour reads "60:00".
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString QuizRun::examTimeText() const
{
    return isExam() && m_finished ? QStringLiteral("Zeit: ") + durationText(m_examDurationMs) + QStringLiteral(" min")
                                  : QString();
}
