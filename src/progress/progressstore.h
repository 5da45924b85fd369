#pragma once

#include "cardbox.h"
#include "progressfile.h"
#include "progressrecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The learner's records in the progress file and the reads the screens make
// of them. The file itself (opening, salvaging, the lock queue, the notes)
// is ProgressFile's; its options are given here at construction.
//
// Synchronous and not thread-safe: one thread (a database worker) owns it.
// No QObject, so it can be built on one thread and used on another.
class ProgressStore
{
public:
    using Clock = ProgressFile::Clock;

    static const QString kCardBoxSessionSizeOption;
    static constexpr int kDefaultCardBoxSessionSize = 20;

    explicit ProgressStore(QString folder, ProgressFile::Options options = {});
    ProgressStore(QString folder, Clock clock);
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    ProgressFile &file() { return m_file; }
    const ProgressFile &file() const { return m_file; }

    // Answers held back by a lock: not yet in any read.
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
    template <typename T>
    T read(const char *what, T fallback, const std::function<T(SQLite::Database &)> &work);
    QHash<CardKey, Card> storedCards(const QDate &today);
    void bringCardsBack(const QDate &today);
    void readExamMistakes(QList<ExamRecord> &exams, const QHash<qint64, qsizetype> &indexById, SQLite::Statement &query);

    ProgressFile m_file;
    bool m_cardsBeyondInterval = false; // seen by the last card read
};
