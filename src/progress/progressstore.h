#pragma once

#include "memorymodel.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
class Statement;
class Exception;
} // namespace SQLite

// What the learner did, one record per event. Times come from the store's clock.
struct AnswerRecord
{
    QString route;
    QString letter;
    QString askedAspect;
    QString answerAspect;
    QString chosen;
    bool right = false;
};

struct QuizRecord
{
    QString route;
    int score = 0;
    int count = 0;
    QDateTime started; // finished is the store's clock
};

struct ExamMistake
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    QString chosen;
    QString correct;
    friend bool operator==(const ExamMistake &, const ExamMistake &) = default;
};

struct ExamRecord
{
    int score = 0;
    int count = 0;
    qint64 durationMs = 0;
    QDateTime at; // set by the store when recorded
    QList<ExamMistake> mistakes;
};

struct BestScore
{
    QString route;
    int score = 0;
    int count = 0;
    bool fullMarks = false; // reached in some run, not necessarily the best ratio's run
};

struct FinishedQuizzes
{
    int routes = 0; // distinct quizzes finished at least once
    int runs = 0;
};

// How one letter is known in one aspect, over both directions of every
// question that involved that aspect.
struct AspectKnowledge
{
    QString letter;
    QString aspect;
    int right = 0;
    int wrong = 0;
    QDateTime lastSeen;
    bool lastRight = false;
};

// What the learner knows of one letter in one aspect, by the memory model
// (src/progress/memorymodel.h): each direction on its own, from the answers
// that count.
struct CellKnowledge
{
    QString letter;
    QString aspect;
    MemoryModel::Direction forward;  // the letter shown, the aspect asked
    MemoryModel::Direction backward; // the aspect shown, the letter asked
    QDate today; // the day of the read, by the store's clock

    int right() const { return forward.right + backward.right; }
    int wrong() const { return forward.wrong + backward.wrong; }
    QDate lastDay() const { return std::max(forward.lastDay, backward.lastDay); }
    // The verdict of the last answer that counted, in either direction.
    bool lastRight() const
    {
        if (!backward.answered() || (forward.answered() && forward.lastDay > backward.lastDay))
            return forward.lastRight;
        if (!forward.answered() || backward.lastDay > forward.lastDay)
            return backward.lastRight;
        return forward.lastRight && backward.lastRight;
    }
    // Both directions secured and neither faded.
    // Both directions secured and neither faded; where the letter cannot be
    // asked from the aspect (a final form's shared value), the one that can.
    bool secure() const { return forward.secureOn(today) && (!backwardAskable || backward.secureOn(today)); }
    bool backwardAskable = true;
};

struct DayCount
{
    QDate day;
    int answers = 0;
};

// One card of the card box: a letter asked in one direction.
struct CardKey
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    friend bool operator==(const CardKey &, const CardKey &) = default;
};

inline size_t qHash(const CardKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.letter, key.askedAspect, key.answerAspect);
}

struct Card
{
    CardKey key;
    int box = 1;
    QDate due; // invalid for a card never answered
    bool isNew() const { return !due.isValid(); }
};

// The stored cards as they were when read, and the day they were read on:
// a session is composed from it without going back to the file.
struct CardBox
{
    QHash<CardKey, Card> stored;
    QDate today;

    // The cards of `deck` (in letter order) to ask now: due cards first (the
    // longest overdue first), then new cards in deck order, at most `size`.
    QList<Card> dueCards(const QList<CardKey> &deck, int size) const;
    // The deck's cards from the lowest boxes up, for practice when nothing is due.
    QList<Card> lowestBoxCards(const QList<CardKey> &deck, int size) const;
    // The earliest day after today on which a card of the deck is due.
    std::optional<QDate> nextDueDay(const QList<CardKey> &deck) const;
};

struct CardMove
{
    int fromBox = 1;
    int toBox = 1;
    QDate due;
};

// The learner's progress in `progress.sqlite` inside a folder it is given.
//
// The file is created on the first write, never by reading. A damaged file or
// one whose layout we do not know is moved aside and its valid rows carried
// into a fresh store; a file that is not ours is moved aside whole. When the
// file cannot be written (folder or file read-only, disk full, a newer app's
// file) the store keeps what the file holds and this run's records in memory
// and says once that nothing is saved. A write that meets another program's
// lock waits, is kept in order and tried again (retryPendingWrites) until it
// is written; the learner hears of it only when the lock outlasts the retry
// budget. Either way `note()` carries one German sentence for the learner.
//
// Synchronous and not thread-safe: one thread (a database worker) owns it.
// No QObject, so it can be built on one thread and used on another.
class ProgressStore
{
public:
    using Clock = std::function<QDateTime()>;
    using NoteHandler = std::function<void(const QString &)>;

    static const QString kFileName;
    static const QString kCardBoxSessionSizeOption;
    static constexpr int kDefaultCardBoxSessionSize = 20;

    static const QString kDamagedNote;
    static const QString kForeignNote;
    static const QString kUnknownLayoutNote;
    static const QString kNotSavedPrefix;
    static const QString kLockedNote;

    // How long a write waits for another program's lock, and for how long
    // writes may wait in all before the learner is told.
    struct LockWait
    {
        int busyTimeoutMs = 2000;
        int retryBudgetMs = 30000;
    };

    explicit ProgressStore(QString folder, Clock clock = {});
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    QString path() const { return m_path; }
    bool isSaving() const { return m_saving; }
    QString note() const { return m_note; }
    // Called once per new note, on the store's thread.
    void setNoteHandler(NoteHandler handler) { m_noteHandler = std::move(handler); }

    // Caps the file at this many pages: how tests meet a full disk.
    void setPageLimit(int pages) { m_pageLimit = pages; }
    void setLockWait(LockWait wait) { m_lockWait = wait; }

    // Writes held back by a lock; tried again, in order, by every write and
    // by retryPendingWrites(). True when some are still waiting.
    bool hasPendingWrites() const { return !m_pending.isEmpty(); }
    qsizetype pendingWrites() const { return m_pending.size(); }
    bool retryPendingWrites();
    // How many of them are answers: not yet in any read.
    int waitingAnswers() const;

    // --- writes: one transaction each --------------------------------------
    void recordAnswer(const AnswerRecord &answer);
    void recordQuiz(const QuizRecord &quiz);
    void recordPuzzle(const QString &letter, int wrongDrops);
    void recordExam(const ExamRecord &exam);
    void setOption(const QString &key, const QString &value);
    // Moves the card by the answer and returns where it went. With
    // `newStaysInFirstBox` a card answered for the first time stays in box 1
    // even when right: it was just shown, not yet recalled.
    CardMove recordCard(const CardKey &card, bool right, bool newStaysInFirstBox = false);
    // Empties every record and the card box; options stay.
    void resetAll();
    void resetCardBox();

    // --- reads: empty when there is no file yet -----------------------------
    QList<BestScore> bestScores();
    std::optional<BestScore> bestScore(const QString &route);
    FinishedQuizzes finishedQuizzes(const QString &routePrefix);
    QList<AspectKnowledge> knowledge();
    // The last `days` days up to today, oldest first, days without answers included.
    QList<DayCount> answersPerDay(int days = 30);
    QList<ExamRecord> examHistory(); // newest first
    // One page of it: `limit` exams from the `offset`-th newest on.
    QList<ExamRecord> exams(int offset, int limit);
    int examCount();
    QString option(const QString &key, const QString &fallback = {});
    int cardSessionSize();

    std::array<int, 5> boxCounts();
    CardBox cardBox();

    // --- the Lernstand's reads ------------------------------------------------
    // Routes whose answers say nothing of what the learner recalls: a level
    // quiz whose hint line gives the answer away, the card box's practice.
    static const QString kPracticeRoute;
    // The memory of every cell answered so far. Only the first answer to a
    // card per day counts, none from `kPracticeRoute` or from a route of
    // `hintRoutes`. A puzzle solved without a wrong drop (stored before its
    // aspects were recorded one by one) counts as a right answer with the
    // letter shown for each aspect of `puzzleAspects(letter)`.
    QList<CellKnowledge> cellKnowledge(const std::function<QStringList(const QString &letter)> &puzzleAspects,
        const QStringList &hintRoutes = {});
    // As CardBox's, over the cards stored now.
    QList<Card> dueCards(const QList<CardKey> &deck, int size) { return cardBox().dueCards(deck, size); }
    QList<Card> lowestBoxCards(const QList<CardKey> &deck, int size) { return cardBox().lowestBoxCards(deck, size); }
    std::optional<QDate> nextDueDay(const QList<CardKey> &deck) { return cardBox().nextDueDay(deck); }

private:
    enum class Fault { Busy, Replaced, Lost };
    using Work = std::function<void(SQLite::Database &)>;

    struct Salvage
    {
        int kept = 0;
        int dropped = 0;
        bool cutShort = false; // part of the file could not be read
    };

    bool openFile(bool forWrite);
    void inspectAndMigrate(bool forWrite);
    bool layoutIsOurs(SQLite::Database &db);
    // Brings a file to the current version; returns the rows dropped on the way.
    static int migrate(SQLite::Database &db);
    static Salvage copyRows(SQLite::Database &from, const QString &fromTable, SQLite::Database &to, const char *table,
                            const char *columns);
    std::unique_ptr<SQLite::Database> salvage(SQLite::Database &from, Salvage &counts);
    std::unique_ptr<SQLite::Database> readOnlyCopy();
    void write(const char *what, const Work &work);
    void flushPending();
    template <typename T>
    T read(const char *what, T fallback, const std::function<T(SQLite::Database &)> &work);
    Fault handle(const SQLite::Exception &e, const char *what);
    // With a lead ("Der gespeicherte Lernstand war beschädigt"), the file's
    // valid rows go into the fresh store and the note counts them.
    void moveAside(const QString &note, const QString &salvageLead = {});
    void stopSaving(const QString &reason);
    void closeDatabase();
    void setNote(const QString &note);
    SQLite::Statement &statement(const char *sql);
    QHash<CardKey, Card> storedCards(const QDate &today);
    void bringCardsBack(const QDate &today);
    void readExamMistakes(QList<ExamRecord> &exams, const QHash<qint64, qsizetype> &indexById, SQLite::Statement &query);
    QDateTime now() const;

    QString m_folder;
    QString m_path;
    Clock m_clock;
    NoteHandler m_noteHandler;
    std::unique_ptr<SQLite::Database> m_db;
    QHash<const char *, std::shared_ptr<SQLite::Statement>> m_statements;
    bool m_hasSchema = false;
    bool m_saving = true;
    int m_pageLimit = 0;
    LockWait m_lockWait;
    QString m_note;
    // Writes that met a lock held longer than the busy timeout; tried again
    // before the next write, so a slow second copy of the app loses nothing.
    QList<std::pair<const char *, Work>> m_pending;
    QElapsedTimer m_pendingSince;
    bool m_cardsBeyondInterval = false; // seen by the last card read
};
