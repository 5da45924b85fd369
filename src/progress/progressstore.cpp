/*
 * Keeps a learner's answers, quizzes, puzzles, exams, options and box cards as rows of one SQLite
 * file and turns them into the figures shown back. Writes that need a time or day take it first,
 * then hand m_file a closure owning copies of its data, because a lock can delay it until after
 * the method has returned. Reads go through read<T>(), which yields a fallback when the file gives
 * nothing. Statements are reused, so a Use guard resets them and drops their bindings. The card
 * methods share m_cardsBeyondInterval, set while cards are read and acted on once that read is
 * over.
 */
#include "progressstore.h"

#include "coursecatalogue.h"
#include "progressschema.h"
#include "progresssql.h"

#include <QMap>

#include <SQLiteCpp/Database.h>

#include <algorithm>

using namespace ProgressSql;

// Key of the options row that cardSessionSize() reads. If the text changed, a size already saved
// would no longer be found and the default would apply.
const QString ProgressStore::kCardBoxSessionSizeOption = QStringLiteral("cardbox/sessionSize");
// Compared for equality with the stored route in cellKnowledge(). If the text changed, practice
// answers already saved would start to count as recall.
const QString ProgressStore::kPracticeRoute = QStringLiteral("zettelkasten/trotzdem-üben");

namespace {
// The name an answer's write goes by, in the log and in the queue.
constexpr char kAnswerWrite[] = "recording an answer";
} // namespace

ProgressStore::ProgressStore(QString folder, ProgressFile::Options options)
    : m_file(std::move(folder), std::move(options))
{
}

// Sets just the clock; the other options keep their defaults.
ProgressStore::ProgressStore(QString folder, Clock clock)
    : ProgressStore(std::move(folder), ProgressFile::Options{.clock = std::move(clock)})
{
}

// T has to be named by the caller: the compiler cannot deduce it from a lambda passed for a
// std::function.
template <typename T>
T ProgressStore::read(const char *what, T fallback, const std::function<T(SQLite::Database &)> &work)
{
    // The fallback stands until work has returned, so work that is not run, or that throws halfway
    // through its rows, leaves no partial result behind.
    T result = std::move(fallback);
    // Both captures refer to locals of this call, so the job has to run before m_file.read()
    // returns; it cannot be queued like a write.
    m_file.read(what, [&result, &work](SQLite::Database &db) { result = work(db); });
    return result;
}

// Asks under the same name recordAnswer() writes with. Waiting quizzes, puzzles or card moves go
// by other names and are not counted.
int ProgressStore::waitingAnswers() const
{
    return m_file.pendingWrites(kAnswerWrite);
}

// --- writes -------------------------------------------------------------------

void ProgressStore::recordAnswer(const AnswerRecord &answer)
{
    // Taken before the write is handed over: an answer held back by a lock keeps the time it was
    // given, not the time it reached the file.
    const qint64 at = msecs(m_file.now());
    m_file.write(kAnswerWrite, [this, answer, at](SQLite::Database &) {
        SQLite::Statement &insert = m_file.statement(
            "INSERT INTO answers (route, letter, asked, answer, chosen, is_right, at) VALUES (?, ?, ?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, answer.route);
        bindText(insert, 2, answer.letter);
        bindText(insert, 3, answer.askedAspect);
        bindText(insert, 4, answer.answerAspect);
        bindText(insert, 5, answer.chosen);
        // Stored as 1 or 0 because knowledge() adds the column up: SUM(is_right) gives the right
        // answers, SUM(1 - is_right) the wrong ones.
        insert.bind(6, answer.right ? 1 : 0);
        bind64(insert, 7, at);
        insert.exec();
    });
}

void ProgressStore::recordQuiz(const QuizRecord &quiz)
{
    if (quiz.count < 1)
        return; // no question, no result
    const qint64 finished = msecs(m_file.now());
    m_file.write("recording a quiz", [this, quiz, finished](SQLite::Database &) {
        SQLite::Statement &insert =
            m_file.statement("INSERT INTO quizzes (route, score, count, started, finished) VALUES (?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, quiz.route);
        // Keeps the score between 0 and count, the range bestScores() filters on: 12 of 10 is
        // stored as 10, -1 as 0.
        insert.bind(2, std::clamp(quiz.score, 0, quiz.count));
        insert.bind(3, quiz.count);
        // A start after the finish is pulled back to the finish, one before kEarliestMs is raised
        // to that bound. Without a valid start the quiz counts as started when it finished, so its
        // length is 0.
        bind64(insert, 4, quiz.started.isValid() ? std::clamp(msecs(quiz.started), ProgressSchema::kEarliestMs, finished)
                                                 : finished);
        bind64(insert, 5, finished);
        insert.exec();
    });
}

void ProgressStore::recordPuzzle(const QString &letter, int wrongDrops)
{
    const qint64 at = msecs(m_file.now());
    m_file.write("recording a puzzle", [this, letter, wrongDrops, at](SQLite::Database &) {
        SQLite::Statement &insert = m_file.statement("INSERT INTO puzzles (letter, wrong_drops, at) VALUES (?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, letter);
        // A negative count becomes 0, which cellKnowledge() reads as a puzzle solved without a
        // wrong drop.
        insert.bind(2, std::max(wrongDrops, 0));
        bind64(insert, 3, at);
        insert.exec();
    });
}

// The exam and its mistakes go into one write, so an exam is not stored with just a part of its
// mistakes.
void ProgressStore::recordExam(const ExamRecord &exam)
{
    if (exam.count < 1)
        return;
    const qint64 at = msecs(m_file.now());
    m_file.write("recording an exam", [this, exam, at](SQLite::Database &db) {
        SQLite::Statement &insert = m_file.statement("INSERT INTO exams (score, count, duration_ms, at) VALUES (?, ?, ?, ?)");
        {
            Use use{insert};
            insert.bind(1, std::clamp(exam.score, 0, exam.count));
            insert.bind(2, exam.count);
            bind64(insert, 3, std::clamp<qint64>(exam.durationMs, 0, ProgressSchema::kLongestExamMs));
            bind64(insert, 4, at);
            insert.exec();
        }
        // Read before the loop below, whose own inserts can change the last row id. It ties the
        // mistakes to their exam.
        const qint64 id = db.getLastInsertRowid();
        SQLite::Statement &mistake = m_file.statement("INSERT INTO exam_mistakes (exam, position, letter, asked, answer, chosen, "
                                               "correct) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (qsizetype i = 0; i < exam.mistakes.size(); ++i) {
            const ExamMistake &m = exam.mistakes.at(i);
            // Declared inside the loop so the statement is reset after each row; SQLite refuses
            // new bindings on a statement that was stepped and not reset.
            Use use{mistake};
            bind64(mistake, 1, id);
            // Counts from 0 in list order; exams() sorts by it to give the mistakes back in that
            // order.
            bind64(mistake, 2, i);
            bindText(mistake, 3, m.letter);
            bindText(mistake, 4, m.askedAspect);
            bindText(mistake, 5, m.answerAspect);
            bindText(mistake, 6, m.chosen);
            bindText(mistake, 7, m.correct);
            mistake.exec();
        }
    });
}

// There is one row per key: the conflict clause overwrites a value already stored, so the latest
// setting wins.
void ProgressStore::setOption(const QString &key, const QString &value)
{
    m_file.write("saving an option", [this, key, value](SQLite::Database &) {
        SQLite::Statement &upsert = m_file.statement(
            "INSERT INTO options (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        Use use{upsert};
        bindText(upsert, 1, key);
        bindText(upsert, 2, value);
        upsert.exec();
    });
}

// A card not stored yet starts from kFirstBox. With newStaysInFirstBox it also ends there, right
// or wrong, and its due day follows from that box; without it the answer moves the card through
// nextBox() like a known one.
CardMove ProgressStore::recordCard(const CardKey &card, bool right, bool newStaysInFirstBox)
{
    // Fixed here, so a move that waits past midnight still counts its interval from the day of the
    // answer.
    const QDate today = m_file.now().date();
    // Worked out under the write lock; the estimate from a read stands in
    // when the write has to wait for a lock.
    auto move = std::make_shared<CardMove>();
    const auto stored = read<QHash<CardKey, Card>>("reading the card box", {},
                                                   [this, today](SQLite::Database &) { return storedCards(today); });
    // Comes after the read has ended, because it may write; storedCards() itself just notes that
    // there are due days to correct.
    bringCardsBack(today);
    move->fromBox = stored.contains(card) ? stored.value(card).box : CardBoxSchedule::kFirstBox;
    move->toBox = stored.contains(card) || !newStaysInFirstBox ? CardBoxSchedule::nextBox(move->fromBox, right)
                                                                : CardBoxSchedule::kFirstBox;
    move->due = CardBoxSchedule::dueAfter(today, move->toBox);

    m_file.write("moving a card", [this, card, right, newStaysInFirstBox, today, move](SQLite::Database &) {
        // The box is looked up again because a move queued earlier may have changed it: of two
        // waiting answers to one card, the second has to start from the box the first one wrote.
        SQLite::Statement &select = m_file.statement("SELECT box FROM cards WHERE letter = ? AND asked = ? AND answer = ?");
        {
            // The block ends the query before the same table is written.
            Use use{select};
            bindText(select, 1, card.letter);
            bindText(select, 2, card.askedAspect);
            bindText(select, 3, card.answerAspect);
            const bool known = select.executeStep();
            move->fromBox = known ? select.getColumn(0).getInt() : CardBoxSchedule::kFirstBox;
            move->toBox = known || !newStaysInFirstBox ? CardBoxSchedule::nextBox(move->fromBox, right)
                                                       : CardBoxSchedule::kFirstBox;
        }
        move->due = CardBoxSchedule::dueAfter(today, move->toBox);
        SQLite::Statement &upsert = m_file.statement("INSERT INTO cards (letter, asked, answer, box, due) VALUES (?, ?, ?, ?, ?) "
                                              "ON CONFLICT (letter, asked, answer) DO UPDATE SET box = excluded.box, "
                                              "due = excluded.due");
        Use use{upsert};
        bindText(upsert, 1, card.letter);
        bindText(upsert, 2, card.askedAspect);
        bindText(upsert, 3, card.answerAspect);
        upsert.bind(4, move->toBox);
        // ISO text sorts in the order of the days it stands for, which bringCardsBack() needs to
        // compare due days in SQL.
        bindText(upsert, 5, move->due.toString(Qt::ISODate));
        upsert.exec();
    });
    // Returns a copy. A write that ran at once has already corrected the shared move; one that
    // runs later changes an object the caller no longer sees.
    return *move;
}

void ProgressStore::resetAll()
{
    if (!m_file.exists())
        return; // nothing to empty; no file for it
    // The six tables are emptied in one write, so the history goes as a whole or not at all.
    m_file.write("resetting the progress", [](SQLite::Database &db) {
        db.exec("DELETE FROM answers; DELETE FROM quizzes; DELETE FROM puzzles; DELETE FROM exams; "
                "DELETE FROM exam_mistakes; DELETE FROM cards;");
    });
}

// Leaves the answers alone, so knowledge() and cellKnowledge() give the same as before.
void ProgressStore::resetCardBox()
{
    if (!m_file.exists())
        return;
    m_file.write("resetting the card box", [](SQLite::Database &db) { db.exec("DELETE FROM cards"); });
}

// --- reads --------------------------------------------------------------------

QList<BestScore> ProgressStore::bestScores()
{
    return read<QList<BestScore>>("reading best scores", {}, [this](SQLite::Database &) {
        // SQLite fills the bare count column from the row that holds MAX(score). EXISTS asks
        // separately for a perfect run, because the best row need not show it: with 5 of 5 and 9
        // of 12 the route is listed as 9 of 12, yet the fourth column is true.
        SQLite::Statement &query = m_file.statement(
            "SELECT best.route, best.score, best.count, EXISTS (SELECT 1 FROM quizzes AS q WHERE q.route = best.route "
            "AND q.count >= 1 AND q.score = q.count) FROM (SELECT route, MAX(score) AS score, count FROM quizzes "
            "WHERE count >= 1 AND score BETWEEN 0 AND count GROUP BY route) AS best ORDER BY best.route");
        Use use{query};
        QList<BestScore> scores;
        while (query.executeStep())
            scores.append({columnText(query, 0), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                           query.getColumn(3).getInt() != 0});
        return scores;
    });
}

// Searches the list of bestScores(), so the same filter and choice of row apply. The result is
// empty for a route without a countable quiz, and also when the read gives nothing.
std::optional<BestScore> ProgressStore::bestScore(const QString &route)
{
    for (const BestScore &score : bestScores())
        if (score.route == route)
            return score;
    return std::nullopt;
}

FinishedQuizzes ProgressStore::finishedQuizzes(const QString &routePrefix)
{
    return read<FinishedQuizzes>("counting finished quizzes", {}, [this, routePrefix](SQLite::Database &) {
        // Compares with substr() rather than LIKE, so % and _ in a prefix are plain characters and
        // case matters. Three quizzes on two matching routes give 2 and 3.
        SQLite::Statement &query =
            m_file.statement("SELECT COUNT(DISTINCT route), COUNT(*) FROM quizzes WHERE substr(route, 1, ?) = ? AND count >= 1");
        Use use{query};
        query.bind(1, int(routePrefix.size()));
        bindText(query, 2, routePrefix);
        // A COUNT without GROUP BY yields one row even when nothing matches, so the columns can be
        // read without testing the step.
        query.executeStep();
        return FinishedQuizzes{query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    });
}

// The union lists an answer under its asked aspect and again under its answer aspect; where both
// are the same, the WHERE drops the second copy so it is not counted twice. Right, wrong, right
// for one pair gives 2 right and 1 wrong, with the last verdict right.
QList<AspectKnowledge> ProgressStore::knowledge()
{
    return read<QList<AspectKnowledge>>("reading what is known", {}, [this](SQLite::Database &) {
        // Each answer counts for both aspects its question joined; the last
        // answer's verdict comes from the row of the latest time.
        SQLite::Statement &query = m_file.statement(
            "SELECT letter, aspect, SUM(is_right), SUM(1 - is_right), MAX(at), is_right FROM ("
            " SELECT letter, asked AS aspect, is_right, at FROM answers"
            " UNION ALL"
            " SELECT letter, answer AS aspect, is_right, at FROM answers WHERE answer <> asked"
            ") GROUP BY letter, aspect ORDER BY letter, aspect");
        Use use{query};
        QList<AspectKnowledge> rows;
        while (query.executeStep())
            rows.append({columnText(query, 0), columnText(query, 1), query.getColumn(2).getInt(),
                         query.getColumn(3).getInt(), fromMsecs(query.getColumn(4).getInt64()),
                         query.getColumn(5).getInt() != 0});
        return rows;
    });
}

QList<DayCount> ProgressStore::answersPerDay(int days)
{
    const QDate today = m_file.now().date();
    // Today is one of the days: with days = 7 the range starts 6 days back.
    const QDate first = today.addDays(1 - days);
    QList<DayCount> result;
    // The days are laid out with 0 first, so those without answers stay in the list and the index
    // of a day is its distance from the first.
    for (int i = 0; i < days; ++i)
        result.append({first.addDays(i), 0});
    const QList<qint64> times = read<QList<qint64>>("counting answers per day", {}, [this, first](SQLite::Database &) {
        SQLite::Statement &query = m_file.statement("SELECT at FROM answers WHERE at BETWEEN ? AND ?");
        Use use{query};
        bind64(query, 1, msecs(first.startOfDay()));
        bind64(query, 2, ProgressSchema::kLatestMs);
        QList<qint64> values;
        while (query.executeStep())
            values.append(query.getColumn(0).getInt64());
        return values;
    });
    for (const qint64 at : times) {
        // Counts calendar days in local time instead of dividing milliseconds, which would go
        // wrong where a clock change makes a day 23 or 25 hours long. With days = 7, an answer
        // from yesterday gets index 5. Times after today come out at days or more and are dropped.
        const qint64 index = first.daysTo(fromMsecs(at).date());
        if (index >= 0 && index < days)
            ++result[index].answers;
    }
    return result;
}

QList<ExamRecord> ProgressStore::examHistory()
{
    // SQLite takes a negative LIMIT as no limit, so this is the whole history.
    return exams(0, -1);
}

// Newest first; an exam's mistakes are read for the exams of the page only.
QList<ExamRecord> ProgressStore::exams(int offset, int limit)
{
    return read<QList<ExamRecord>>("reading the exam history", {}, [this, offset, limit](SQLite::Database &) {
        QList<ExamRecord> exams;
        // Leads from an exam's id to its place in the list, because the mistakes arrive sorted by
        // exam id while the exams are sorted by time.
        QHash<qint64, qsizetype> indexById;
        // The id breaks ties between equal times, so the order is fixed and neighbouring pages do
        // not share an exam.
        SQLite::Statement &query = m_file.statement("SELECT id, score, count, duration_ms, at FROM exams ORDER BY at DESC, id DESC "
                                             "LIMIT ? OFFSET ?");
        {
            Use use{query};
            query.bind(1, limit);
            query.bind(2, std::max(offset, 0));
            while (query.executeStep()) {
                indexById.insert(query.getColumn(0).getInt64(), exams.size());
                exams.append({query.getColumn(1).getInt(), query.getColumn(2).getInt(), query.getColumn(3).getInt64(),
                              fromMsecs(query.getColumn(4).getInt64()), {}});
            }
        }
        // The inner query has to repeat the order, limit and offset of the one above, or the
        // mistakes would belong to exams outside the page.
        SQLite::Statement &mistakes = m_file.statement(
            "SELECT m.exam, m.letter, m.asked, m.answer, m.chosen, m.correct FROM (SELECT id FROM exams "
            "ORDER BY at DESC, id DESC LIMIT ? OFFSET ?) AS page JOIN exam_mistakes AS m ON m.exam = page.id "
            "ORDER BY m.exam, m.position");
        // Bound here, but reset by the Use in readExamMistakes().
        mistakes.bind(1, limit);
        mistakes.bind(2, std::max(offset, 0));
        readExamMistakes(exams, indexById, mistakes);
        return exams;
    });
}

// Expects the statement bound and not yet stepped, and resets it on leaving. Rows arrive by
// position within an exam, so appending keeps their order; a row whose exam is not in indexById is
// passed over.
void ProgressStore::readExamMistakes(QList<ExamRecord> &exams, const QHash<qint64, qsizetype> &indexById,
                                     SQLite::Statement &query)
{
    Use use{query};
    while (query.executeStep()) {
        const auto found = indexById.constFind(query.getColumn(0).getInt64());
        if (found != indexById.cend())
            exams[*found].mistakes.append({columnText(query, 1), columnText(query, 2), columnText(query, 3),
                                           columnText(query, 4), columnText(query, 5)});
    }
}

int ProgressStore::examCount()
{
    return read<int>("counting exams", 0, [this](SQLite::Database &) {
        SQLite::Statement &query = m_file.statement("SELECT COUNT(*) FROM exams");
        Use use{query};
        query.executeStep();
        return query.getColumn(0).getInt();
    });
}

QString ProgressStore::option(const QString &key, const QString &fallback)
{
    // The fallback serves two cases: given to read() it covers a file that yields nothing, inside
    // the job a key without a row.
    return read<QString>("reading an option", fallback, [this, key, fallback](SQLite::Database &) {
        SQLite::Statement &query = m_file.statement("SELECT value FROM options WHERE key = ?");
        Use use{query};
        bindText(query, 1, key);
        return query.executeStep() ? columnText(query, 0) : fallback;
    });
}

int ProgressStore::cardSessionSize()
{
    bool ok = false;
    // Text that is no number leaves ok false, and 0 or less is refused too: "15" gives 15, while
    // "abc", "0" and "-3" give the default.
    const int size = option(kCardBoxSessionSizeOption).toInt(&ok);
    return ok && size > 0 ? size : kDefaultCardBoxSessionSize;
}

// A due day further off than the card's box allows was set by a clock that
// ran ahead; the card is due at its interval from today instead, and the
// file is told so (bringCardsBack), or the day would slide along with today.
QHash<CardKey, Card> ProgressStore::storedCards(const QDate &today)
{
    SQLite::Statement &query = m_file.statement("SELECT letter, asked, answer, box, due FROM cards WHERE box BETWEEN 1 AND 5");
    Use use{query};
    QHash<CardKey, Card> cards;
    while (query.executeStep()) {
        const CardKey key{columnText(query, 0), columnText(query, 1), columnText(query, 2)};
        const int box = query.getColumn(3).getInt();
        const QDate due = QDate::fromString(columnText(query, 4), Qt::ISODate);
        // Without a valid day there is nothing to compare with the interval, so the card is left
        // out.
        if (!due.isValid())
            continue;
        const QDate latest = CardBoxSchedule::dueAfter(today, box);
        // Once true it stays true for the remaining rows, until bringCardsBack() clears it. If a
        // box allowed 4 days and its card were due in 30, the card would be returned as due in 4
        // and the flag set.
        m_cardsBeyondInterval = m_cardsBeyondInterval || due > latest;
        cards.insert(key, {key, box, std::min(due, latest)});
    }
    return cards;
}

// Runs right after a storedCards() read and with the same today, so the file receives the days
// that read has just returned.
void ProgressStore::bringCardsBack(const QDate &today)
{
    if (!m_cardsBeyondInterval)
        return;
    // Cleared before the write is handed over, as that may wait for a lock. A later read that
    // still finds such days sets it again.
    m_cardsBeyondInterval = false;
    m_file.write("bringing due days back from a clock that ran ahead", [this, today](SQLite::Database &) {
        // ?1 is bound once and used twice, as the new day and as the limit, so cards due on or
        // before it are not touched.
        SQLite::Statement &update = m_file.statement("UPDATE cards SET due = ?1 WHERE box = ?2 AND due > ?1");
        // One update per box, because the interval depends on the box.
        for (int box = CardBoxSchedule::kFirstBox; box <= CardBoxSchedule::kLastBox; ++box) {
            Use use{update};
            bindText(update, 1, CardBoxSchedule::dueAfter(today, box).toString(Qt::ISODate));
            update.bind(2, box);
            update.exec();
        }
    });
}

std::array<int, 5> ProgressStore::boxCounts()
{
    return read<std::array<int, 5>>("counting the boxes", {}, [this](SQLite::Database &) {
        SQLite::Statement &query = m_file.statement("SELECT box, COUNT(*) FROM cards GROUP BY box");
        Use use{query};
        // Starts with zeros because GROUP BY gives no row for an empty box. Box 1 goes to index 0,
        // box 5 to index 4; a box outside the range would write past the array and is skipped.
        std::array<int, 5> counts{};
        while (query.executeStep()) {
            const int box = query.getColumn(0).getInt();
            if (box >= CardBoxSchedule::kFirstBox && box <= CardBoxSchedule::kLastBox)
                counts[box - 1] = query.getColumn(1).getInt();
        }
        return counts;
    });
}

CardBox ProgressStore::cardBox()
{
    // One day for the read, the CardBox and the correction, so they agree even when midnight falls
    // in between.
    const QDate today = m_file.now().date();
    CardBox box{read<QHash<CardKey, Card>>("reading the card box", {},
                                           [this, today](SQLite::Database &) { return storedCards(today); }),
                today};
    bringCardsBack(today);
    return box;
}

// --- the Lernstand's reads ------------------------------------------------

QList<CellKnowledge> ProgressStore::cellKnowledge(const std::function<QStringList(const QString &)> &puzzleAspects,
    const QStringList &hintRoutes)
{
    const QDate today = m_file.now().date();
    const QString &letterKey = CourseCatalogue::letterKey;
    return read<QList<CellKnowledge>>("reading what is known", {}, [&](SQLite::Database &) {
        QList<MemoryModel::Answer> answers;
        // Old puzzles and answers in one time line; a puzzle's aspects are
        // its letter shown, each aspect placed.
        SQLite::Statement &query = m_file.statement(
            "SELECT route, letter, asked, answer, is_right, at FROM ("
            " SELECT id, route, letter, asked, answer, is_right, at, 0 AS puzzle FROM answers"
            " UNION ALL"
            " SELECT id, '', letter, '', '', 1, at, 1 FROM puzzles WHERE wrong_drops = 0"
            ") ORDER BY at, puzzle, id");
        {
            Use use{query};
            while (query.executeStep()) {
                const QString route = columnText(query, 0);
                // Left out before firstOfDay() sees them; otherwise a practice answer in the
                // morning could stand as the first of the day and push out a later one that
                // counts.
                if (route == kPracticeRoute || hintRoutes.contains(route))
                    continue;
                const QString letter = columnText(query, 1);
                const bool right = query.getColumn(4).getInt() != 0;
                const QDateTime at = fromMsecs(query.getColumn(5).getInt64());
                const QString asked = columnText(query, 2);
                // The union gives puzzles an empty asked, which marks them here. A puzzle whose
                // letter has three aspects becomes three right answers with the same time.
                if (asked.isEmpty()) {
                    for (const QString &aspect : puzzleAspects(letter))
                        answers << MemoryModel::Answer{letter, letterKey, aspect, right, at};
                    continue;
                }
                answers << MemoryModel::Answer{letter, asked, columnText(query, 3), right, at};
            }
        }
        // Keyed by letter and aspect, so the rows come out sorted by letter, then by aspect.
        QMap<std::pair<QString, QString>, CellKnowledge> cells;
        for (const MemoryModel::Answer &answer : MemoryModel::firstOfDay(answers)) {
            // Forward means the letter was shown and the aspect was the answer. Letter to name
            // feeds the forward memory of the name's cell, name to letter the backward memory of
            // the same cell.
            const bool forward = answer.askedAspect == letterKey;
            if (forward == (answer.answerAspect == letterKey))
                continue; // the letter on both sides or on neither: no cell of the grid
            const QString aspect = forward ? answer.answerAspect : answer.askedAspect;
            // Creates the cell on first use, so a cell without a counted answer does not appear in
            // the result.
            CellKnowledge &cell = cells[{answer.letter, aspect}];
            MemoryModel::add(forward ? cell.forward : cell.backward, answer.right, answer.at.date());
        }
        QList<CellKnowledge> rows;
        // The loop above filled just the two memories; the rest of a cell is set here, its letter
        // and aspect from the map key.
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            it->letter = it.key().first;
            it->aspect = it.key().second;
            it->today = today;
            it->backwardAskable = CourseCatalogue::letterAskableFrom(it->letter, it->aspect);
            rows << *it;
        }
        return rows;
    });
}
