/*
 * Builds the list of questions for a quiz, keeps notes on each question and grades the answers.
 * The create functions wait for the course, the recordings or the stored learning state, have the
 * questions planned, and hand them to fromUnits(). The level quiz goes its own way through init()
 * and fills only the unit list. The notes sit in lists parallel to m_examList and are read by
 * position, so whatever inserts a unit has to shift them all. Shuffling and picking are passed in
 * as functions, which keeps the planning steps free of their own source of chance.
 */
#include "game.h"

#include "databaseerror.h"
#include "hearableletters.h"
#include "log.h"
#include "readingunits.h"
#include "recordedsyllables.h"
#include "soundplayer.h"
#include "todayplan.h"


#include <algorithm>

#include <QHash>
#include <QSet>

#include <QCoroFuture>

namespace {
// The chips' order for a level quiz's octave: shuffled once, so both passes
// show the same order, unless the column keeps the database's.
ModeUnits::OctaveAsk levelOctave(const Course &course, const GameModel &gameModel, const QString &answerColumn,
    int octave, const ModeUnits::Shuffle &shuffle, QList<ExamUnitPtr> &examList)
{
    const QStringList questionColumns = gameModel.questionColumns();
    QStringList questions = course.octaveValues(questionColumns.value(0), octave);
    logLine(lcGame(), QStringLiteral("A1"));
    // An empty or missing octave would leave the quiz without units or its
    // counter jumping; one letter alone is no choice.
    if (questions.size() < 2)
        throw DatabaseError(QStringLiteral("Oktave %1 hat %2 Buchstaben in %3; nötig sind mindestens zwei.")
                                .arg(octave)
                                .arg(questions.size())
                                .arg(questionColumns.value(0)));
    // octaveValues() drops duplicates, so there are fewer chips than questions when two letters
    // share an answer.
    QStringList answers = course.octaveValues(answerColumn, octave);
    logLine(lcGame(), QStringLiteral("A2"));
    if (!Course::keepsAnswerOrder(answerColumn))
        shuffle(answers);
    ModeUnits::OctaveAsk ask;
    ask.entries = questions;
    // course and examList are held by reference and must outlive the returned ask. The answers and
    // columns are copied, as these locals end with this function.
    ask.unitOf = [&course, &examList, answers, questionColumns, answerColumn, octave](
                     const QString &task, const QString &octaveProgress, const QString &passProgress) {
        Game::addNewExam(course, examList, task, answers, questionColumns, answerColumn, octave, octaveProgress,
            passProgress);
        // addNewExam() either appends exactly one unit or throws, so the last one is the one just
        // made. Its info stays empty; the level quiz keeps only the units.
        return ModeUnits::PlannedUnit{examList.last(), {}};
    };
    return ask;
}
} // namespace

namespace {
// A letter's first octave; a letter in none (a final form) is not in it.
QHash<QString, int> octavesOf(const ModeUnits::CourseRows &rows)
{
    // Octaves count from 1, the list from 0. The contains() test lets the lowest octave win: a
    // letter in lists 0 and 2 gets octave 1.
    QHash<QString, int> octaveOf;
    for (qsizetype i = 0; i < rows.octaves.size(); ++i)
        for (const QString &letter : rows.octaves.at(i))
            if (!octaveOf.contains(letter))
                octaveOf.insert(letter, int(i) + 1);
    return octaveOf;
}
} // namespace

QCoro::Task<std::unique_ptr<Game>> Game::create(GameModel gameModel)
{
    std::unique_ptr<Game> game(new Game);
    co_await game->init(std::move(gameModel));
    co_return game;
}

QCoro::Task<std::unique_ptr<Game>> Game::create(GameModel gameModel, QuizPlan plan)
{
    // A level quiz is described by the game model alone, so the plan is dropped here.
    if (plan.kind() == QuizPlan::Kind::Level)
        co_return co_await create(std::move(gameModel));
    // These two kinds need stored learning state, which this overload has no parameter for;
    // createCardBoxSession() and createTodaySession() take it.
    if (plan.kind() == QuizPlan::Kind::CardBox || plan.kind() == QuizPlan::Kind::Today)
        throw DatabaseError(QStringLiteral("Der Zettelkasten braucht den Lernstand."), DatabaseError::Cause::Unknown);
    if (plan.kind() == QuizPlan::Kind::Reading) {
        // Only the syllables this build shipped a recording of.
        const QStringList recorded = co_await RecordedSyllables::readLater(SoundPlayer::instance().folder());
        co_return fromUnits(std::move(gameModel),
            ReadingUnits::run(recorded, ModeUnits::randomShuffle(), ModeUnits::randomPick()));
    }
    // Everything that has to be waited for is fetched first, so planUnits() can run in one go on
    // finished data.
    const Course course = co_await Course::load();
    const QString hearable = co_await hearableLetters(SoundPlayer::instance());
    co_return fromUnits(std::move(gameModel),
        planUnits(course, plan, ModeUnits::randomShuffle(), ModeUnits::randomPick(), hearable));
}

QCoro::Task<std::unique_ptr<Game>> Game::createCardBoxSession(
    GameModel gameModel, QuizPlan plan, QFuture<CardBoxSession::Stored> stored, bool practice)
{
    const Course course = co_await Course::load();
    CardBoxSession::Stored store = co_await stored;
    const QString hearable = co_await hearableLetters(SoundPlayer::instance());
    const ModeUnits::CourseRows rows = ModeUnits::rowsOf(course, hearable);
    // Taken from the course just read, and set before compose() is handed the store.
    store.octaveOf = octavesOf(rows);
    // The aspects added on the Optionen page join the mode page's choice.
    QList<GameModel> directions = plan.directions();
    // A direction chosen on both pages must enter only once. The test runs against the growing
    // list, so doubles among the extras are caught as well.
    for (const GameModel &extra : ModeUnits::bothDirections(store.extraAspects))
        if (!directions.contains(extra))
            directions << extra;
    const QList<CardKey> deck = CardBoxSession::keysOf(ModeUnits::deck(rows, directions));
    // Nothing to ask at all is an error. A deck with no card for this session is not: it gives a
    // game without units, handled further down.
    if (deck.isEmpty())
        throw DatabaseError(QStringLiteral("Keine Karte des Zettelkastens lässt sich fragen."));
    const CardBoxSession::Plan session = CardBoxSession::compose(store, deck, practice);
    // Stays empty in practice, so no card is marked for an introduction there.
    QSet<CardKey> fresh;
    for (const Card &card : session.cards)
        if (card.isNew() && !practice)
            fresh.insert(card.key);
    const QList<ModeUnits::PlannedUnit> units
        = ModeUnits::withIntroductions(ModeUnits::cardUnits(rows, session.cards, directions, ModeUnits::randomShuffle()),
            [&fresh](const ModeUnits::UnitInfo &info) {
                // Rebuilds the card's key from the unit's info; letter, asked aspect and answer
                // aspect must come in the same order as in card.key.
                return fresh.contains(CardKey{info.letter, info.askedAspect, info.answerAspect});
            });
    debugLine(lcProgress(), QStringLiteral("Card box session: %1 of %2 cards%3")
                              .arg(units.size())
                              .arg(deck.size())
                              .arg(practice ? QStringLiteral(", lowest boxes") : QString()));
    std::unique_ptr<Game> game = fromUnits(std::move(gameModel), units);
    // Built from the list that already holds the introductions, so the positions match m_examList.
    // An introduction does not move its card.
    for (const ModeUnits::PlannedUnit &unit : units)
        game->m_movesCard << !unit.intro;
    game->m_cardDeck = deck;
    game->m_cardPractice = practice;
    // Only an empty session carries the time of the next due card.
    if (units.isEmpty())
        game->m_nextCardDue = session.nextDue;
    co_return game;
}

namespace {
// Returns a pointer into the list passed in, valid only while that list lives unchanged, or null
// if no direction fits. Only the first question and answer column are compared.
const GameModel *directionOf(const QList<GameModel> &directions, const CardKey &key)
{
    for (const GameModel &direction : directions)
        if (direction.questionColumns().value(0) == key.askedAspect && direction.answerColumns().value(0) == key.answerAspect)
            return &direction;
    return nullptr;
}

} // namespace

QCoro::Task<std::unique_ptr<Game>> Game::createTodaySession(
    GameModel gameModel, QuizPlan plan, QFuture<TodayPlan::Stored> stored)
{
    // The questions come from the stored state and from all aspects, so the plan's own directions
    // play no part.
    Q_UNUSED(plan);
    const Course course = co_await Course::load();
    const TodayPlan::Stored store = co_await stored;
    const QString hearable = co_await hearableLetters(SoundPlayer::instance());
    const ModeUnits::CourseRows rows = ModeUnits::rowsOf(course, hearable);
    // Every aspect both ways: the due cards may come from any of them.
    const QList<GameModel> directions = ModeUnits::bothDirections(CourseCatalogue::aspectKeys());
    const QList<CardKey> deck = CardBoxSession::keysOf(ModeUnits::deck(rows, directions));
    const QList<TodayPlan::Item> items = TodayPlan::compose(store, deck, octavesOf(rows), ModeUnits::randomPick());
    QList<ModeUnits::PlannedUnit> asked;
    // Remembered by card key, not by position, because the introductions added later shift the
    // positions.
    QSet<CardKey> moving;
    QSet<CardKey> fresh;
    const ModeUnits::Shuffle shuffle = ModeUnits::randomShuffle();
    for (const TodayPlan::Item &item : items) {
        const ModeUnits::LetterRow *row = ModeUnits::rowOf(rows, item.key.letter);
        const GameModel *direction = directionOf(directions, item.key);
        // An item whose letter or direction the course does not have is left out. This comes
        // before the sets are filled, so they name only cards that are asked.
        if (!row || !direction)
            continue;
        asked << ModeUnits::unitFor(rows, *row, *direction, TodayPlan::sourceText(item.source), QString(), shuffle);
        if (item.movesCard())
            moving.insert(item.key);
        if (item.source == TodayPlan::Source::New)
            fresh.insert(item.key);
    }
    // Leads from a finished unit back to the card it asks, and so to the sets above.
    const auto keyOf = [](const ModeUnits::UnitInfo &info) {
        return CardKey{info.letter, info.askedAspect, info.answerAspect};
    };
    const QList<ModeUnits::PlannedUnit> units = ModeUnits::withIntroductions(
        asked, [&](const ModeUnits::UnitInfo &info) { return fresh.contains(keyOf(info)); });
    QList<bool> movesCard;
    // An introduction may carry the same key as its question, so the key alone would not do: the
    // intro test keeps it from moving the card.
    for (const ModeUnits::PlannedUnit &unit : units)
        movesCard << (!unit.intro && moving.contains(keyOf(unit.info)));
    debugLine(lcProgress(), QStringLiteral("Today's plan: %1 questions, %2 due or new cards")
                              .arg(asked.size())
                              .arg(moving.size()));
    std::unique_ptr<Game> game = fromUnits(std::move(gameModel), units);
    // fromUnits() leaves this list empty. It was built from the same units, so both have the same
    // length and order.
    game->m_movesCard = movesCard;
    game->m_cardDeck = deck;
    co_return game;
}

QList<ModeUnits::PlannedUnit> Game::cellPractice(const ModeUnits::CourseRows &rows, const QuizPlan &plan,
    const ModeUnits::Shuffle &shuffle, const std::function<int(int)> &pick)
{
    // Points into rows, which the caller keeps alive during the call.
    const ModeUnits::LetterRow *focus = ModeUnits::rowOf(rows, plan.letter());
    if (!focus)
        throw DatabaseError(QStringLiteral("»%1« ist kein Buchstabe des Kurses").arg(plan.letter()));
    // The letter both ways first and again at the end, its neighbours (the
    // letters its chips come from) between, one way each.
    QList<ModeUnits::PlannedUnit> own;
    // Directions this letter cannot be asked in are skipped; only when none is left does the
    // practice fail.
    for (const GameModel &direction : plan.directions())
        if (ModeUnits::askable(rows, *focus, direction))
            own << ModeUnits::unitFor(rows, *focus, direction, QStringLiteral("Üben"), QString(), shuffle);
    if (own.isEmpty())
        throw DatabaseError(QStringLiteral("»%1« lässt sich so nicht üben").arg(plan.letter()));
    QList<ModeUnits::PlannedUnit> others;
    for (const ModeUnits::LetterRow *row : ModeUnits::candidatesOf(rows, *focus)) {
        // The letter already stands at both ends. The test compares addresses, so both pointers
        // must lead into the same rows.
        if (row == focus)
            continue;
        // Gathered before picking, so pick() chooses among askable ways only and is never called
        // with 0. A neighbour without any is left out.
        QList<const GameModel *> ways;
        for (const GameModel &direction : plan.directions())
            if (ModeUnits::askable(rows, *row, direction))
                ways << &direction;
        if (!ways.isEmpty())
            others << ModeUnits::unitFor(rows, *row, *ways.at(pick(int(ways.size()))), QStringLiteral("Üben"), QString(),
                shuffle);
    }
    // Shuffled with pick(), since the shuffle function is used on lists of texts. pick(n) has to
    // return 0 to n - 1: with three units, index 2 swaps with one of 0 to 2, then index 1 with 0
    // or 1.
    for (qsizetype i = others.size() - 1; i > 0; --i)
        others.swapItemsAt(i, pick(int(i) + 1));
    QList<ModeUnits::PlannedUnit> units = own;
    units << others;
    // Asked and answer aspect change places: what was asked from A to B at the start comes back
    // from B to A. Two askable directions and three neighbours make 2 + 3 + 2 = 7 units.
    for (const ModeUnits::PlannedUnit &again : std::as_const(own))
        units << ModeUnits::unitFor(rows, *focus, GameModel({again.info.answerAspect}, {again.info.askedAspect}),
            QStringLiteral("Üben"), QString(), shuffle);
    return units;
}

// Puts a new copy of the unit at `index` into the list at `at` and returns it, or null if there is
// no such unit. Later units move back by one, so positions from `at` on that a caller has stored
// no longer hold.
ExamUnitPtr Game::insertRepeat(int index, int at)
{
    if (index < 0 || index >= m_examList.size())
        return nullptr;
    // A position past the end appends instead of failing.
    at = std::clamp(at, 0, int(m_examList.size()));
    const ExamUnitModel &original = *m_examList.at(index);
    // Only the titles are taken over, so the chips selected in the original are not selected in
    // the copy.
    QStringList choices;
    for (const AnswerModel &answer : original.pAs())
        choices << answer.title();
    QStringList correct;
    for (const AnswerModel &answer : original.cAs())
        correct << answer.title();
    auto copy = std::make_shared<ExamUnitModel>(original.task(), original.taskModel(), ExamUnitModel::answersFrom(choices),
        ExamUnitModel::answersFrom(correct), original.octaveProgress(), original.passProgress());
    m_examList.insert(at, copy);
    // All the lists shift together with m_examList. value() copies the entry before the insertion
    // moves it, and the clamp keeps the insertion in range where a list is shorter.
    m_unitInfos.insert(std::min<qsizetype>(at, m_unitInfos.size()), m_unitInfos.value(index));
    m_repeats.insert(std::min<qsizetype>(at, m_repeats.size()), true);
    m_intros.insert(std::min<qsizetype>(at, m_intros.size()), false);
    // The copy takes over the original's flag, or false if there is none; m_repeats is what tells
    // the two apart.
    m_movesCard.insert(std::min<qsizetype>(at, m_movesCard.size()), m_movesCard.value(index, false));
    return copy;
}

int Game::firstTryCount() const
{
    int count = 0;
    // Repeats are left out, so the count does not grow when insertRepeat() adds one: ten units
    // with two introductions and one repeat give 7.
    for (qsizetype i = 0; i < m_examList.size(); ++i)
        count += !isRepeat(int(i)) && !isIntroduction(int(i)) ? 1 : 0;
    return count;
}

// Right means exactly one selected chip whose title is that of the first correct answer. Titles
// are compared, not positions, as the chips may be shuffled. Unlike checkExam() it neither logs
// nor counts, so it can be called repeatedly.
bool Game::isRight(const ExamUnitModel &unit)
{
    if (unit.cAs().isEmpty())
        return false;
    int chosen = 0;
    for (const AnswerModel &answer : unit.pAs())
        if (answer.isSelected()) {
            if (answer.title() != unit.cAs().first().title())
                return false;
            ++chosen;
        }
    // No selection gives 0 and two chips with the same right title give 2; neither is right.
    return chosen == 1;
}

std::unique_ptr<Game> Game::fromUnits(GameModel gameModel, const QList<ModeUnits::PlannedUnit> &units)
{
    std::unique_ptr<Game> game(new Game);
    game->m_gameModel = std::move(gameModel);
    // The four lists grow together, so one index means the same question in each. m_movesCard is
    // left for the sessions to fill.
    for (const ModeUnits::PlannedUnit &planned : units) {
        game->m_examList << planned.unit;
        game->m_unitInfos << planned.info;
        game->m_repeats << false;
        game->m_intros << planned.intro;
    }
    game->logReady();
    return game;
}

void Game::logReady() const
{
    logLine(lcGame(), QString::number(m_examList.size()));
    logLine(lcGame(), QStringLiteral("Game Ready!"));
}

QCoro::Task<> Game::init(GameModel gameModel)
{
    // Has to be in place before generateOctaveExamList() reads it. If that throws, the list stays
    // empty and the game is not reported ready.
    m_gameModel = std::move(gameModel);
    m_examList.clear();
    m_correctAnswersCount = 0;
    co_await generateOctaveExamList();
    logReady();
}

QCoro::Task<> Game::generateOctaveExamList()
{
    const Course course = co_await Course::load();
    m_examList = generateOctaveExamList(course, m_gameModel);
}

QList<ExamUnitPtr> Game::generateOctaveExamList(
    const Course &course, const GameModel &gameModel, const ModeUnits::Shuffle &shuffle)
{
    QList<ExamUnitPtr> examList;
    // The units arrive in examList through the reference levelOctave() captures, so the list
    // byOctaves() returns is not needed. Each answer column runs through all octaves and passes
    // before the next begins.
    for (const QString &answerColumn : gameModel.answerColumns())
        byOctaves(
            [&](int octave) { return levelOctave(course, gameModel, answerColumn, octave, shuffle, examList); },
            shuffle);
    return examList;
}

// Asks each octave in every pass, in one of two orders. With two octaves and two passes, written
// octave/pass, the default is 1/1, 1/2, 2/1, 2/2; passesFirst gives 1/1, 2/1, 1/2, 2/2.
QList<ModeUnits::PlannedUnit> Game::byOctaves(
    const std::function<ModeUnits::OctaveAsk(int octave)> &ask, const ModeUnits::Shuffle &shuffle, bool passesFirst)
{
    QList<ModeUnits::PlannedUnit> units;
    QList<ModeUnits::OctaveAsk> asks;
    const auto passOf = [&](int octave, int pass) {
        // Needs the octave's ask to be in the list already, at octave - 1; both branches append
        // them in ascending order.
        ModeUnits::OctaveAsk &asked = asks[octave - 1];
        const QString octaveProgress = QStringLiteral("O: %1 / %2").arg(octave).arg(octaveCount);
        // Shuffled anew in each pass, so the questions change their order from pass to pass while
        // the ask itself stays the same.
        shuffle(asked.entries);
        const QString passProgress = QStringLiteral("D: %1 / %2").arg(pass).arg(passCount);
        for (const QString &entry : std::as_const(asked.entries))
            units << asked.unitOf(entry, octaveProgress, passProgress);
    };
    if (!passesFirst) {
        for (int octave = 1; octave <= octaveCount; ++octave) {
            // Here an octave is prepared only once the units of the one before are made, which
            // also sets the order in which shuffle is called.
            asks << ask(octave);
            for (int pass = 1; pass <= passCount; ++pass)
                passOf(octave, pass);
        }
        return units;
    }
    // All octaves are prepared up front, because the first pass already visits each of them and
    // later passes need the same asks again.
    for (int octave = 1; octave <= octaveCount; ++octave)
        asks << ask(octave);
    for (int pass = 1; pass <= passCount; ++pass)
        for (int octave = 1; octave <= octaveCount; ++octave)
            passOf(octave, pass);
    return units;
}

QList<ModeUnits::PlannedUnit> Game::planUnits(
    const Course &course, const QuizPlan &plan, const ModeUnits::Shuffle &shuffle, const std::function<int(int)> &pick,
    const QString &hearable)
{
    const ModeUnits::CourseRows rows = ModeUnits::rowsOf(course, hearable);
    switch (plan.kind()) {
    case QuizPlan::Kind::Octaves:
        return byOctaves(
            [&](int octave) { return ModeUnits::octaveTraining(rows, plan.directions(), octave, shuffle); }, shuffle,
            true);
    case QuizPlan::Kind::Exam:
        return ModeUnits::exam(rows, shuffle, pick, plan.examRun());
    case QuizPlan::Kind::Cell:
        return cellPractice(rows, plan, shuffle, pick);
    // These kinds are built by the create functions and give no units here. Naming them instead of
    // using a default lets the compiler warn when a new kind is not handled.
    case QuizPlan::Kind::Level:
    case QuizPlan::Kind::CardBox:
    case QuizPlan::Kind::Today:
    case QuizPlan::Kind::Reading:
        break;
    }
    return {};
}

void Game::addNewExam(const Course &course, QList<ExamUnitPtr> &examList, const QString &task,
    const QStringList &answers, const QStringList &questionColumns, const QString &answerColumn, int octave,
    const QString &octaveProgress, const QString &passProgress)
{
    // The first question column holds the task and is the one searched; further columns only add
    // lines to the question.
    const QString questionColumn = questionColumns.value(0);
    const QStringList correct = course.correctAnswers(task, questionColumn, answerColumn, octave);
    logLine(lcGame(), QStringLiteral("A3"));
    // The chips offer the octave's answers; a unit whose right answer is not
    // among them could only be answered wrong.
    if (correct.isEmpty() || !answers.contains(correct.first()))
        throw DatabaseError(QStringLiteral("keine richtige Antwort für »%1« in %2 (Oktave %3)")
                                .arg(task, answerColumn)
                                .arg(octave));
    // There may be several correct answers, but the check above and the grading go by the first.
    QList<AnswerModel> cAs = ExamUnitModel::answersFrom(correct);
    QList<AnswerModel> pAs = ExamUnitModel::answersFrom(answers);

    // With a single question column the task is the whole question, so no further values are
    // looked up.
    if (questionColumns.size() < 2) {
        examList << std::make_shared<ExamUnitModel>(
            ExamUnitModel::octaves(task, std::move(pAs), std::move(cAs), octaveProgress, passProgress));
        return;
    }

    QStringList tasks;
    for (qsizetype i = 1; i < questionColumns.size(); ++i) {
        // Starts from column 1, as column 0 is the task itself. The lookup covers the whole table,
        // not just the octave, and throws if the task leads to no value or to several.
        const QString value = course.additionalTask(task, questionColumn, questionColumns.at(i));
        logLine(lcGame(), QStringLiteral("A4"));
        tasks << (value.isNull() ? missingTaskText() : value);
    }
    examList << std::make_shared<ExamUnitModel>(
        task, TaskModel(std::move(tasks)), std::move(pAs), std::move(cAs), octaveProgress, passProgress);
}
// Grades by the same rule as isRight(), but also logs and raises m_correctAnswersCount. Call it
// once per answered unit: a second call on a right one counts it twice.
bool Game::checkExam(const ExamUnitModel &unit)
{
    // A unit whose task is missing in the content has nothing to be right about.
    if (unit.cAs().isEmpty()) {
        logLine(lcGame(), QStringLiteral("checkExam: no correct answer for task \"%1\"").arg(unit.task()));
        return false;
    }
    const QString correct = unit.cAs().first().title();
    int selected = 0;
    for (const AnswerModel &answer : unit.pAs()) {
        if (!answer.isSelected())
            continue;
        logLine(lcGame(), QStringLiteral("Given Answer: ") + answer.title());
        logLine(lcGame(), QStringLiteral("Correct Answer: ") + correct);
        // The first wrong chip settles it, so chips after it are not logged.
        if (answer.title() != correct)
            return false;
        ++selected;
    }
    // Catches both no selection and several chips with the right title; only a single right chip
    // reaches the counter.
    if (selected != 1)
        return false;
    ++m_correctAnswersCount;
    return true;
}
