#include "progressstore.h"

#include "log.h"

#include "leitner.h"
#include "log.h"
#include "progressschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>


const QString ProgressStore::kFileName = QStringLiteral("progress.sqlite");
const QString ProgressStore::kCardSessionSizeOption = QStringLiteral("cardbox/sessionSize");
const QString ProgressStore::kDamagedNote =
    QStringLiteral("Der gespeicherte Lernstand war beschädigt und wurde beiseitegelegt; ein neuer Lernstand beginnt.");
const QString ProgressStore::kForeignNote = QStringLiteral(
    "Die Datei des Lernstands stammte nicht von dieser App und wurde beiseitegelegt; ein neuer Lernstand beginnt.");

namespace {
// Another copy of the app writes in short transactions; waiting this long
// for its lock is ample and still far from a stuck screen.
constexpr int kBusyTimeoutMs = 2000;
// Writes held back by a lock that outlasted the timeout. Past this many the
// other copy does not let go, and the store stops saving.
constexpr qsizetype kMaxPending = 200;

// Leaves a reused statement ready for the next call, also after an error.
struct Use
{
    SQLite::Statement &statement;
    ~Use()
    {
        statement.tryReset();
        statement.clearBindings();
    }
};

void bind64(SQLite::Statement &statement, int index, qint64 value)
{
    statement.bind(index, static_cast<int64_t>(value));
}

void bindText(SQLite::Statement &statement, int index, const QString &text)
{
    statement.bind(index, text.toStdString());
}

QString columnText(SQLite::Statement &statement, int index)
{
    return QString::fromUtf8(statement.getColumn(index).getText());
}

qint64 msecs(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

QDateTime fromMsecs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

int pragmaInt(SQLite::Database &db, const char *pragma)
{
    return db.execAndGet(pragma).getInt();
}
} // namespace

ProgressStore::ProgressStore(QString folder, Clock clock)
    : m_folder(std::move(folder))
    , m_path(QDir(m_folder).filePath(kFileName))
    , m_clock(std::move(clock))
{
}

ProgressStore::~ProgressStore()
{
    closeDatabase();
}

QDateTime ProgressStore::now() const
{
    return (m_clock ? m_clock() : QDateTime::currentDateTime()).toLocalTime();
}

void ProgressStore::setNote(const QString &note)
{
    m_note = note;
    qCWarning(lcProgress).noquote() << note;
    if (m_noteHandler)
        m_noteHandler(note);
}

void ProgressStore::closeDatabase()
{
    m_statements.clear();
    m_db.reset();
    m_hasSchema = false;
}

SQLite::Statement &ProgressStore::statement(const char *sql)
{
    auto &slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SQLite::Statement>(*m_db, sql);
    return *slot;
}

// --- opening, migrating, faults ---------------------------------------------

// True when there is a database with the current schema to use. Reads never
// create the file; a write does, folder included.
bool ProgressStore::openFile(bool forWrite)
{
    if (m_db && (m_hasSchema || !forWrite))
        return m_hasSchema;
    if (!m_db) {
        if (!QFileInfo::exists(m_path)) {
            if (!forWrite)
                return false;
            if (!QDir().mkpath(m_folder)) {
                stopSaving(QStringLiteral("der Ordner „%1“ kann nicht angelegt werden").arg(QDir::toNativeSeparators(m_folder)));
                return true;
            }
        }
        const int flags = SQLite::OPEN_READWRITE | (forWrite ? SQLite::OPEN_CREATE : 0);
        m_db = std::make_unique<SQLite::Database>(m_path.toStdString(), flags);
        m_db->setBusyTimeout(kBusyTimeoutMs);
        if (m_pageLimit > 0)
            m_db->exec("PRAGMA max_page_count = " + std::to_string(m_pageLimit));
    }
    inspectAndMigrate(forWrite);
    if (!m_db) // moved aside: start again on a fresh file
        return openFile(forWrite);
    return m_hasSchema;
}

void ProgressStore::inspectAndMigrate(bool forWrite)
{
    SQLite::Database &db = *m_db;
    // One snapshot for all three: read one by one, a copy that is making the
    // file between them looks like a foreign file and would be moved aside.
    SQLite::Transaction snapshot(db, SQLite::TransactionBehavior::DEFERRED);
    const int applicationId = pragmaInt(db, "PRAGMA application_id");
    const int version = pragmaInt(db, "PRAGMA user_version");
    const int objects = db.execAndGet("SELECT COUNT(*) FROM sqlite_master").getInt();
    snapshot.commit();
    const bool empty = applicationId == 0 && version == 0 && objects == 0;

    if (!empty && applicationId != ProgressSchema::kApplicationId) {
        qCWarning(lcProgress) << "progress file is not ours: application_id" << applicationId << "user_version" << version;
        moveAside(kForeignNote);
        return;
    }
    if (version > ProgressSchema::currentVersion()) {
        // A newer app's file: left as it is for that app to use again.
        closeDatabase();
        stopSaving(QStringLiteral("er stammt von einer neueren Version der App und bleibt unverändert"));
        return;
    }
    if (empty && !forWrite)
        return; // a file cut short while it was made: reads see nothing yet
    if (!empty) {
        const QString check = QString::fromUtf8(db.execAndGet("PRAGMA quick_check").getText());
        if (check != QLatin1String("ok")) {
            qCWarning(lcProgress).noquote() << "progress file fails its check:" << check;
            moveAside(kDamagedNote);
            return;
        }
    }
    db.exec("PRAGMA journal_mode = WAL");
    // Safe against a killed program in WAL mode; only a power cut can take
    // back the last commits.
    db.exec("PRAGMA synchronous = NORMAL");
    if (version < ProgressSchema::currentVersion())
        migrate(db);
    m_hasSchema = true;
}

// Brings the file to the current version, step by step, in one transaction.
// Reads the version again under the write lock: another copy may have done it.
void ProgressStore::migrate(SQLite::Database &db)
{
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const int from = pragmaInt(db, "PRAGMA user_version");
    for (const ProgressSchema::Step &step : ProgressSchema::steps()) {
        if (step.version <= from)
            continue;
        db.exec(step.sql);
        db.exec("PRAGMA user_version = " + std::to_string(step.version));
        qCInfo(lcProgress) << "progress file migrated to version" << step.version;
    }
    transaction.commit();
}

ProgressStore::Fault ProgressStore::handle(const SQLite::Exception &e, const char *what)
{
    const QString message = QString::fromUtf8(e.what());
    qCWarning(lcProgress).noquote() << what << "failed:" << message;
    if (!m_saving)
        return Fault::Lost; // memory only: nothing further to fall back on
    switch (e.getErrorCode() & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        moveAside(kDamagedNote);
        return Fault::Replaced;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::Busy;
    case SQLITE_FULL:
        stopSaving(QStringLiteral("der Speicher ist voll"));
        return Fault::Replaced;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        stopSaving(QStringLiteral("der Ordner „%1“ ist nicht beschreibbar").arg(QDir::toNativeSeparators(m_folder)));
        return Fault::Replaced;
    case SQLITE_IOERR:
        stopSaving(QStringLiteral("die Datei kann nicht geschrieben werden (%1)").arg(message));
        return Fault::Replaced;
    default:
        return Fault::Lost;
    }
}

void ProgressStore::moveAside(const QString &note)
{
    closeDatabase();
    const QString stem = m_path + QStringLiteral(".broken-") + now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, target)) {
        stopSaving(QStringLiteral("der beschädigte Lernstand kann nicht beiseitegelegt werden"));
        return;
    }
    // The old log belongs to the old file: applied to a fresh one it would
    // bring the damage back.
    if (QFileInfo::exists(m_path + QStringLiteral("-wal")))
        QFile::rename(m_path + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    qCWarning(lcProgress).noquote() << "progress file moved aside to" << target;
    setNote(note);
}

// From here on the run is kept in memory: what the file held (when it is
// ours and readable) plus what happens now, gone when the program ends.
void ProgressStore::stopSaving(const QString &reason)
{
    if (!m_saving)
        return;
    m_saving = false;
    auto memory = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (m_db) {
        try {
            if (pragmaInt(*m_db, "PRAGMA application_id") == ProgressSchema::kApplicationId
                && pragmaInt(*m_db, "PRAGMA user_version") <= ProgressSchema::currentVersion()) {
                SQLite::Backup backup(*memory, *m_db);
                backup.executeStep();
            }
        } catch (const SQLite::Exception &e) {
            qCWarning(lcProgress) << "progress file not copied to memory:" << e.what();
        }
    }
    closeDatabase();
    m_db = std::move(memory);
    migrate(*m_db);
    m_hasSchema = true;
    setNote(QStringLiteral("Der Lernstand wird nicht gespeichert: %1.").arg(reason));
}

template <typename T>
T ProgressStore::read(const char *what, T fallback, const std::function<T(SQLite::Database &)> &work)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!openFile(false))
                return fallback;
            return work(*m_db);
        } catch (const SQLite::Exception &e) {
            if (handle(e, what) != Fault::Replaced)
                return fallback;
        }
    }
    return fallback;
}

// --- writes -------------------------------------------------------------------

void ProgressStore::write(const char *what, const Work &work)
{
    m_pending.append({what, work});
    if (m_pending.size() > kMaxPending)
        stopSaving(QStringLiteral("eine andere Kopie der App gibt die Datei nicht frei"));
    int replaced = 0;
    while (!m_pending.isEmpty()) {
        const auto &[name, next] = m_pending.first();
        try {
            openFile(true);
            SQLite::Transaction transaction(*m_db, SQLite::TransactionBehavior::IMMEDIATE);
            next(*m_db);
            transaction.commit();
            m_pending.removeFirst();
        } catch (const SQLite::Exception &e) {
            switch (handle(e, name)) {
            case Fault::Busy:
                return; // kept; the next write tries again
            case Fault::Replaced:
                if (++replaced <= 2)
                    break; // a fresh file or memory now: once more there
                [[fallthrough]];
            case Fault::Lost:
                m_pending.removeFirst();
                break;
            }
        }
    }
}

void ProgressStore::recordAnswer(const AnswerRecord &answer)
{
    const qint64 at = msecs(now());
    write("recording an answer", [this, answer, at](SQLite::Database &) {
        SQLite::Statement &insert = statement(
            "INSERT INTO answers (route, letter, asked, answer, chosen, is_right, at) VALUES (?, ?, ?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, answer.route);
        bindText(insert, 2, answer.letter);
        bindText(insert, 3, answer.askedAspect);
        bindText(insert, 4, answer.answerAspect);
        bindText(insert, 5, answer.chosen);
        insert.bind(6, answer.right ? 1 : 0);
        bind64(insert, 7, at);
        insert.exec();
    });
}

void ProgressStore::recordQuiz(const QuizRecord &quiz)
{
    const qint64 finished = msecs(now());
    write("recording a quiz", [this, quiz, finished](SQLite::Database &) {
        SQLite::Statement &insert =
            statement("INSERT INTO quizzes (route, score, count, started, finished) VALUES (?, ?, ?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, quiz.route);
        insert.bind(2, quiz.score);
        insert.bind(3, quiz.count);
        bind64(insert, 4, quiz.started.isValid() ? msecs(quiz.started) : finished);
        bind64(insert, 5, finished);
        insert.exec();
    });
}

void ProgressStore::recordPuzzle(const QString &letter, int wrongDrops)
{
    const qint64 at = msecs(now());
    write("recording a puzzle", [this, letter, wrongDrops, at](SQLite::Database &) {
        SQLite::Statement &insert = statement("INSERT INTO puzzles (letter, wrong_drops, at) VALUES (?, ?, ?)");
        Use use{insert};
        bindText(insert, 1, letter);
        insert.bind(2, wrongDrops);
        bind64(insert, 3, at);
        insert.exec();
    });
}

void ProgressStore::recordExam(const ExamRecord &exam)
{
    const qint64 at = msecs(now());
    write("recording an exam", [this, exam, at](SQLite::Database &db) {
        SQLite::Statement &insert = statement("INSERT INTO exams (score, count, duration_ms, at) VALUES (?, ?, ?, ?)");
        {
            Use use{insert};
            insert.bind(1, exam.score);
            insert.bind(2, exam.count);
            bind64(insert, 3, exam.durationMs);
            bind64(insert, 4, at);
            insert.exec();
        }
        const qint64 id = db.getLastInsertRowid();
        SQLite::Statement &mistake = statement("INSERT INTO exam_mistakes (exam, position, letter, asked, answer, chosen, "
                                               "correct) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (qsizetype i = 0; i < exam.mistakes.size(); ++i) {
            const ExamMistake &m = exam.mistakes.at(i);
            Use use{mistake};
            bind64(mistake, 1, id);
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

void ProgressStore::setOption(const QString &key, const QString &value)
{
    write("saving an option", [this, key, value](SQLite::Database &) {
        SQLite::Statement &upsert = statement(
            "INSERT INTO options (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        Use use{upsert};
        bindText(upsert, 1, key);
        bindText(upsert, 2, value);
        upsert.exec();
    });
}

CardMove ProgressStore::recordCard(const CardKey &card, bool right)
{
    const QDate today = now().date();
    // Worked out under the write lock; the estimate from a read stands in
    // when the write has to wait for a lock.
    auto move = std::make_shared<CardMove>();
    const auto stored = read<QHash<CardKey, Card>>("reading the card box", {},
                                                   [this](SQLite::Database &db) { return storedCards(db); });
    move->fromBox = stored.contains(card) ? stored.value(card).box : Leitner::kFirstBox;
    move->toBox = Leitner::nextBox(move->fromBox, right);
    move->due = Leitner::dueAfter(today, move->toBox);

    write("moving a card", [this, card, right, today, move](SQLite::Database &) {
        SQLite::Statement &select = statement("SELECT box FROM cards WHERE letter = ? AND asked = ? AND answer = ?");
        {
            Use use{select};
            bindText(select, 1, card.letter);
            bindText(select, 2, card.askedAspect);
            bindText(select, 3, card.answerAspect);
            move->fromBox = select.executeStep() ? select.getColumn(0).getInt() : Leitner::kFirstBox;
        }
        move->toBox = Leitner::nextBox(move->fromBox, right);
        move->due = Leitner::dueAfter(today, move->toBox);
        SQLite::Statement &upsert = statement("INSERT INTO cards (letter, asked, answer, box, due) VALUES (?, ?, ?, ?, ?) "
                                              "ON CONFLICT (letter, asked, answer) DO UPDATE SET box = excluded.box, "
                                              "due = excluded.due");
        Use use{upsert};
        bindText(upsert, 1, card.letter);
        bindText(upsert, 2, card.askedAspect);
        bindText(upsert, 3, card.answerAspect);
        upsert.bind(4, move->toBox);
        bindText(upsert, 5, move->due.toString(Qt::ISODate));
        upsert.exec();
    });
    return *move;
}

void ProgressStore::resetAll()
{
    if (!m_db && !QFileInfo::exists(m_path))
        return; // nothing to empty; no file for it
    write("resetting the progress", [](SQLite::Database &db) {
        db.exec("DELETE FROM answers; DELETE FROM quizzes; DELETE FROM puzzles; DELETE FROM exams; "
                "DELETE FROM exam_mistakes; DELETE FROM cards;");
    });
}

void ProgressStore::resetCardBox()
{
    if (!m_db && !QFileInfo::exists(m_path))
        return;
    write("resetting the card box", [](SQLite::Database &db) { db.exec("DELETE FROM cards"); });
}

// --- reads --------------------------------------------------------------------

QList<BestScore> ProgressStore::bestScores()
{
    return read<QList<BestScore>>("reading best scores", {}, [this](SQLite::Database &) {
        SQLite::Statement &query = statement(
            "SELECT best.route, best.score, best.count, EXISTS (SELECT 1 FROM quizzes AS q WHERE q.route = best.route "
            "AND q.score >= q.count) FROM (SELECT route, MAX(score) AS score, count FROM quizzes GROUP BY route) AS best "
            "ORDER BY best.route");
        Use use{query};
        QList<BestScore> scores;
        while (query.executeStep())
            scores.append({columnText(query, 0), query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                           query.getColumn(3).getInt() != 0});
        return scores;
    });
}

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
        SQLite::Statement &query =
            statement("SELECT COUNT(DISTINCT route), COUNT(*) FROM quizzes WHERE substr(route, 1, ?) = ?");
        Use use{query};
        query.bind(1, int(routePrefix.size()));
        bindText(query, 2, routePrefix);
        query.executeStep();
        return FinishedQuizzes{query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    });
}

QList<AspectKnowledge> ProgressStore::knowledge()
{
    return read<QList<AspectKnowledge>>("reading what is known", {}, [this](SQLite::Database &) {
        // Each answer counts for both aspects its question joined; the last
        // answer's verdict comes from the row of the latest time.
        SQLite::Statement &query = statement(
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
    const QDate today = now().date();
    const QDate first = today.addDays(1 - days);
    QList<DayCount> result;
    for (int i = 0; i < days; ++i)
        result.append({first.addDays(i), 0});
    const QList<qint64> times = read<QList<qint64>>("counting answers per day", {}, [this, first](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT at FROM answers WHERE at >= ?");
        Use use{query};
        bind64(query, 1, msecs(first.startOfDay()));
        QList<qint64> values;
        while (query.executeStep())
            values.append(query.getColumn(0).getInt64());
        return values;
    });
    for (const qint64 at : times) {
        const qint64 index = first.daysTo(fromMsecs(at).date());
        if (index >= 0 && index < days)
            ++result[index].answers;
    }
    return result;
}

QList<ExamRecord> ProgressStore::examHistory()
{
    return read<QList<ExamRecord>>("reading the exam history", {}, [this](SQLite::Database &) {
        QList<ExamRecord> exams;
        QHash<qint64, qsizetype> indexById;
        SQLite::Statement &query = statement("SELECT id, score, count, duration_ms, at FROM exams ORDER BY at DESC, id DESC");
        {
            Use use{query};
            while (query.executeStep()) {
                indexById.insert(query.getColumn(0).getInt64(), exams.size());
                exams.append({query.getColumn(1).getInt(), query.getColumn(2).getInt(), query.getColumn(3).getInt64(),
                              fromMsecs(query.getColumn(4).getInt64()), {}});
            }
        }
        SQLite::Statement &mistakes = statement(
            "SELECT exam, letter, asked, answer, chosen, correct FROM exam_mistakes ORDER BY exam, position");
        Use use{mistakes};
        while (mistakes.executeStep()) {
            const auto found = indexById.constFind(mistakes.getColumn(0).getInt64());
            if (found != indexById.cend())
                exams[*found].mistakes.append({columnText(mistakes, 1), columnText(mistakes, 2), columnText(mistakes, 3),
                                               columnText(mistakes, 4), columnText(mistakes, 5)});
        }
        return exams;
    });
}

QString ProgressStore::option(const QString &key, const QString &fallback)
{
    return read<QString>("reading an option", fallback, [this, key, fallback](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT value FROM options WHERE key = ?");
        Use use{query};
        bindText(query, 1, key);
        return query.executeStep() ? columnText(query, 0) : fallback;
    });
}

int ProgressStore::cardSessionSize()
{
    bool ok = false;
    const int size = option(kCardSessionSizeOption).toInt(&ok);
    return ok && size > 0 ? size : kDefaultCardSessionSize;
}

QHash<CardKey, Card> ProgressStore::storedCards(SQLite::Database &)
{
    SQLite::Statement &query = statement("SELECT letter, asked, answer, box, due FROM cards");
    Use use{query};
    QHash<CardKey, Card> cards;
    while (query.executeStep()) {
        const CardKey key{columnText(query, 0), columnText(query, 1), columnText(query, 2)};
        cards.insert(key, {key, query.getColumn(3).getInt(), QDate::fromString(columnText(query, 4), Qt::ISODate)});
    }
    return cards;
}

std::array<int, 5> ProgressStore::boxCounts()
{
    return read<std::array<int, 5>>("counting the boxes", {}, [this](SQLite::Database &) {
        SQLite::Statement &query = statement("SELECT box, COUNT(*) FROM cards GROUP BY box");
        Use use{query};
        std::array<int, 5> counts{};
        while (query.executeStep()) {
            const int box = query.getColumn(0).getInt();
            if (box >= Leitner::kFirstBox && box <= Leitner::kLastBox)
                counts[box - 1] = query.getColumn(1).getInt();
        }
        return counts;
    });
}

CardBox ProgressStore::cardBox()
{
    return {read<QHash<CardKey, Card>>("reading the card box", {}, [this](SQLite::Database &db) { return storedCards(db); }),
        now().date()};
}

QList<Card> CardBox::dueCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> due;
    QList<Card> fresh;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found == stored.cend())
            fresh.append({key, Leitner::kFirstBox, {}});
        else if (found->due <= today)
            due.append(*found);
    }
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) {
        return a.due != b.due ? a.due < b.due : a.box < b.box;
    });
    due.append(fresh);
    return due.mid(0, std::max(size, 0));
}

QList<Card> CardBox::lowestBoxCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> cards;
    for (const CardKey &key : deck)
        cards.append(stored.value(key, Card{key, Leitner::kFirstBox, {}}));
    // Lowest box first; within a box new cards, then the earliest due.
    const auto rank = [](const Card &card) {
        return std::pair(card.box, card.due.isValid() ? card.due.toJulianDay() : std::numeric_limits<qint64>::min());
    };
    std::stable_sort(cards.begin(), cards.end(), [&rank](const Card &a, const Card &b) { return rank(a) < rank(b); });
    return cards.mid(0, std::max(size, 0));
}

std::optional<QDate> CardBox::nextDueDay(const QList<CardKey> &deck) const
{
    std::optional<QDate> next;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found != stored.cend() && found->due > today && (!next || found->due < *next))
            next = found->due;
    }
    return next;
}

// --- the Lernstand's reads ------------------------------------------------

QList<CellKnowledge> ProgressStore::cellKnowledge(const std::function<QStringList(const QString &)> &puzzleAspects)
{
    struct Cell
    {
        CellKnowledge known;
        QSet<QString> days;
        qint64 last = std::numeric_limits<qint64>::min();
    };
    using Cells = QMap<std::pair<QString, QString>, Cell>;
    return read<QList<CellKnowledge>>("reading what is known", {}, [this, &puzzleAspects](SQLite::Database &) {
        Cells cells;
        // One row per cell and local day: the day's right and wrong answers,
        // its last time and whether that answer was right.
        SQLite::Statement &answers = statement(
            "SELECT letter, aspect, date(at / 1000, 'unixepoch', 'localtime') AS day, SUM(is_right), SUM(1 - is_right), "
            "MAX(at), is_right FROM ("
            " SELECT letter, asked AS aspect, is_right, at FROM answers"
            " UNION ALL"
            " SELECT letter, answer AS aspect, is_right, at FROM answers WHERE answer <> asked"
            ") GROUP BY letter, aspect, day");
        {
            Use use{answers};
            while (answers.executeStep()) {
                Cell &cell = cells[{columnText(answers, 0), columnText(answers, 1)}];
                const int right = answers.getColumn(3).getInt();
                cell.known.right += right;
                cell.known.wrong += answers.getColumn(4).getInt();
                if (right > 0)
                    cell.days.insert(columnText(answers, 2));
                const qint64 at = answers.getColumn(5).getInt64();
                if (at >= cell.last) {
                    cell.last = at;
                    cell.known.lastRight = answers.getColumn(6).getInt() != 0;
                }
            }
        }
        SQLite::Statement &puzzles = statement(
            "SELECT letter, date(at / 1000, 'unixepoch', 'localtime') AS day, COUNT(*), MAX(at) FROM puzzles "
            "GROUP BY letter, day");
        Use use{puzzles};
        while (puzzles.executeStep()) {
            const QString letter = columnText(puzzles, 0);
            for (const QString &aspect : puzzleAspects(letter)) {
                Cell &cell = cells[{letter, aspect}];
                cell.known.right += puzzles.getColumn(2).getInt();
                cell.days.insert(columnText(puzzles, 1));
                const qint64 at = puzzles.getColumn(3).getInt64();
                if (at >= cell.last) {
                    cell.last = at;
                    cell.known.lastRight = true;
                }
            }
        }
        QList<CellKnowledge> rows;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            it->known.letter = it.key().first;
            it->known.aspect = it.key().second;
            it->known.rightDays = int(it->days.size());
            rows << it->known;
        }
        return rows;
    });
}

QList<ExamRecord> ProgressStore::examsPage(qint64 offset, int limit)
{
    return read<QList<ExamRecord>>("reading a page of exams", {}, [this, offset, limit](SQLite::Database &) {
        QList<ExamRecord> exams;
        QList<qint64> ids;
        SQLite::Statement &query =
            statement("SELECT id, score, count, duration_ms, at FROM exams ORDER BY at DESC, id DESC LIMIT ? OFFSET ?");
        {
            Use use{query};
            query.bind(1, std::max(limit, 0));
            bind64(query, 2, std::max<qint64>(offset, 0));
            while (query.executeStep()) {
                ids << query.getColumn(0).getInt64();
                exams.append({query.getColumn(1).getInt(), query.getColumn(2).getInt(), query.getColumn(3).getInt64(),
                              fromMsecs(query.getColumn(4).getInt64()), {}});
            }
        }
        SQLite::Statement &mistakes = statement(
            "SELECT letter, asked, answer, chosen, correct FROM exam_mistakes WHERE exam = ? ORDER BY position");
        for (qsizetype i = 0; i < ids.size(); ++i) {
            Use use{mistakes};
            bind64(mistakes, 1, ids.at(i));
            while (mistakes.executeStep())
                exams[i].mistakes.append({columnText(mistakes, 0), columnText(mistakes, 1), columnText(mistakes, 2),
                                          columnText(mistakes, 3), columnText(mistakes, 4)});
        }
        return exams;
    });
}

qint64 ProgressStore::examCount()
{
    return read<qint64>("counting exams", 0, [](SQLite::Database &db) {
        return db.execAndGet("SELECT COUNT(*) FROM exams").getInt64();
    });
}
