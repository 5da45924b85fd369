#include "game.h"

#include "columnkeys.h"
#include "databaseerror.h"
#include "gdb.h"
#include "log.h"
#include "progressservice.h"

#include <QCoroFuture>

#include <QRandomGenerator>

#include <algorithm>

namespace {
void shuffled(QStringList &texts)
{
    std::shuffle(texts.begin(), texts.end(), *QRandomGenerator::global());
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
    if (plan.kind() == QuizPlan::Kind::Level)
        co_return co_await create(std::move(gameModel));
    const ModeUnits::CourseRows rows = co_await ModeUnits::loadCourseRows();
    QList<ModeUnits::PlannedUnit> units;
    if (plan.kind() == QuizPlan::Kind::Octaves)
        units = ModeUnits::octaveTraining(rows, plan.directions(), ModeUnits::randomShuffle());
    else if (plan.kind() == QuizPlan::Kind::Exam)
        units = ModeUnits::exam(rows, plan.directions(), ModeUnits::randomShuffle(), ModeUnits::randomPick());
    else
        co_return co_await createCardSession(std::move(gameModel), std::move(plan), false);
    co_return fromUnits(std::move(gameModel), units);
}

QCoro::Task<std::unique_ptr<Game>> Game::createCardSession(GameModel gameModel, QuizPlan plan, bool practice)
{
    // The store and the content have a thread each: both are read at once.
    QFuture<CardSession::Stored> storedRead = ProgressService::instance().read<CardSession::Stored>(&CardSession::stored);
    QCoro::Task<ModeUnits::CourseRows> rowsRead = ModeUnits::loadCourseRows();
    const ModeUnits::CourseRows rows = co_await std::move(rowsRead);
    const CardSession::Stored stored = co_await storedRead;
    // The aspects added on the Optionen page join the mode page's choice.
    QList<GameModel> directions = plan.directions();
    for (const GameModel &extra : ModeUnits::bothDirections(stored.extraAspects))
        if (!directions.contains(extra))
            directions << extra;
    const QList<CardKey> deck = CardSession::keysOf(ModeUnits::deck(rows, directions));
    if (deck.isEmpty())
        throw DatabaseError(QStringLiteral("Keine Karte des Zettelkastens lässt sich fragen."));
    const CardSession::Plan session = CardSession::compose(stored, deck, practice);
    QList<ModeUnits::PlannedUnit> units;
    const ModeUnits::Shuffle shuffle = ModeUnits::randomShuffle();
    for (const Card &card : session.cards) {
        const ModeUnits::LetterRow *row = ModeUnits::rowOf(rows, card.key.letter);
        const auto direction = std::find_if(directions.cbegin(), directions.cend(), [&](const GameModel &d) {
            return d.questionColumns().value(0) == card.key.askedAspect && d.answerColumns().value(0) == card.key.answerAspect;
        });
        if (!row || direction == directions.cend())
            continue; // the deck holds only askable cards; the store could hold anything
        const QString box = card.isNew() ? QStringLiteral("Neue Karte") : QStringLiteral("Fach %1").arg(card.box);
        units << ModeUnits::unitFor(rows, *row, *direction, box, QString(), shuffle);
    }
    debugLine(lcProgress(), QStringLiteral("Card box session: %1 of %2 cards%3")
                              .arg(units.size())
                              .arg(deck.size())
                              .arg(practice ? QStringLiteral(", lowest boxes") : QString()));
    std::unique_ptr<Game> game = fromUnits(std::move(gameModel), units);
    game->m_cardDeck = deck;
    game->m_cardPractice = practice;
    if (units.isEmpty())
        game->m_nextCardDue = session.nextDue;
    co_return game;
}

std::unique_ptr<Game> Game::fromUnits(GameModel gameModel, const QList<ModeUnits::PlannedUnit> &units)
{
    std::unique_ptr<Game> game(new Game);
    game->m_gameModel = std::move(gameModel);
    for (const ModeUnits::PlannedUnit &planned : units) {
        game->m_examList << planned.unit;
        game->m_unitInfos << planned.info;
    }
    logLine(lcGame(), QString::number(game->m_examList.size()));
    logLine(lcGame(), QStringLiteral("Game Ready!"));
    return game;
}

QCoro::Task<> Game::init(GameModel gameModel)
{
    m_gameModel = std::move(gameModel);
    m_examList.clear();
    m_correctAnswersCount = 0;
    co_await generateOctaveExamList();
    logLine(lcGame(), QString::number(m_examList.size()));
    logLine(lcGame(), QStringLiteral("Game Ready!"));
}

namespace {
std::function<QList<ExamUnitPtr>(ContentQueries &)> examListJob(const GameModel &gameModel)
{
    return [gameModel](ContentQueries &db) { return Game::generateOctaveExamList(db, gameModel); };
}
} // namespace

QCoro::Task<> Game::generateOctaveExamList()
{
    // One round trip for the whole list: one per statement cost ten times
    // what the statements themselves do.
    QCoro::Task<QList<ExamUnitPtr>> generated = gDB().runQueries<QList<ExamUnitPtr>>(examListJob(m_gameModel));
    m_examList = co_await std::move(generated);
}

QList<ExamUnitPtr> Game::generateOctaveExamList(ContentQueries &db, const GameModel &gameModel)
{
    QList<ExamUnitPtr> examList;
    const QStringList questionColumns = gameModel.questionColumns();
    for (const QString &answerColumn : gameModel.answerColumns()) {
        for (int octave = 1; octave <= octaveCount; ++octave) {
            QStringList questions = db.fetchOctaveFromAlephbet(getAlephbetDBColObj(questionColumns.value(0)), octave);
            logLine(lcGame(), QStringLiteral("A1"));
            // An empty or missing octave would leave the quiz without units
            // or its counter jumping; one letter alone is no choice.
            if (questions.size() < 2)
                throw DatabaseError(QStringLiteral("Oktave %1 hat %2 Buchstaben in %3; nötig sind mindestens zwei.")
                                        .arg(octave)
                                        .arg(questions.size())
                                        .arg(questionColumns.value(0)));
            QStringList answers = db.fetchOctaveFromAlephbet(getAlephbetDBColObj(answerColumn), octave);
            logLine(lcGame(), QStringLiteral("A2"));
            // Shuffled once per octave, so both passes show the same order.
            if (!keepsAnswerOrder(answerColumn))
                shuffled(answers);
            const QString octaveProgress = QStringLiteral("O: %1 / %2").arg(octave).arg(octaveCount);
            for (int pass = 1; pass <= passCount; ++pass) {
                shuffled(questions);
                const QString passProgress = QStringLiteral("D: %1 / %2").arg(pass).arg(passCount);
                for (const QString &question : std::as_const(questions))
                    addNewExam(db, examList, question, answers, questionColumns, answerColumn, octave, octaveProgress,
                        passProgress);
            }
        }
    }
    return examList;
}

void Game::addNewExam(ContentQueries &db, QList<ExamUnitPtr> &examList, const QString &task, const QStringList &answers,
    const QStringList &questionColumns, const QString &answerColumn, int octave, const QString &octaveProgress,
    const QString &passProgress)
{
    const ColumnDescriptor questionColumn = getAlephbetDBColObj(questionColumns.value(0));
    const QStringList correct = db.fetchCorrectAnswer(task, questionColumn, getAlephbetDBColObj(answerColumn), octave);
    logLine(lcGame(), QStringLiteral("A3"));
    // The chips offer the octave's answers; a unit whose right answer is not
    // among them could only be answered wrong.
    if (correct.isEmpty() || !answers.contains(correct.first()))
        throw DatabaseError(QStringLiteral("keine richtige Antwort für »%1« in %2 (Oktave %3)")
                                .arg(task, answerColumn)
                                .arg(octave));
    QList<AnswerModel> cAs = ExamUnitModel::answersFrom(correct);
    QList<AnswerModel> pAs = ExamUnitModel::answersFrom(answers);

    if (questionColumns.size() < 2) {
        examList << std::make_shared<ExamUnitModel>(
            ExamUnitModel::octaves(task, std::move(pAs), std::move(cAs), octaveProgress, passProgress));
        return;
    }

    QStringList tasks;
    for (qsizetype i = 1; i < questionColumns.size(); ++i) {
        const QString value = db.fetchAdditionalTask(task, questionColumn, getAlephbetDBColObj(questionColumns.at(i)));
        logLine(lcGame(), QStringLiteral("A4"));
        tasks << (value.isNull() ? missingTaskText() : value);
    }
    examList << std::make_shared<ExamUnitModel>(
        task, TaskModel(std::move(tasks)), std::move(pAs), std::move(cAs), octaveProgress, passProgress);
}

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
        if (answer.title() != correct)
            return false;
        ++selected;
    }
    if (selected != 1)
        return false;
    ++m_correctAnswersCount;
    return true;
}

bool Game::keepsAnswerOrder(const QString &answerColumn)
{
    return answerColumn == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::zahl).key
        || answerColumn == CourseCatalogue::letterKey;
}
