#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace SQLite {
class Database;
class Statement;
class Exception;
} // namespace SQLite

// The life of `progress.sqlite` inside a folder it is given, and the lock
// queue in front of it.
//
// The file is created on the first write, never by reading. A damaged file or
// one whose layout we do not know is moved aside and its valid rows carried
// into a fresh store; a file that is not ours is moved aside whole. When the
// file cannot be written (folder or file read-only, disk full, a newer app's
// file) it keeps what the file holds and this run's records in memory and
// says once that nothing is saved. A write that meets another program's lock
// waits, is kept in order and tried again (retryPendingWrites) until it is
// written; the learner hears of it only when the lock outlasts the retry
// budget. Either way `note()` carries one German sentence for the learner.
//
// Synchronous and not thread-safe: one thread (a database worker) owns it.
class ProgressFile
{
public:
    using Clock = std::function<QDateTime()>;
    using NoteHandler = std::function<void(const QString &)>;
    using Work = std::function<void(SQLite::Database &)>;

    static const QString kFileName;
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

    struct Options
    {
        Clock clock; // the system's when empty
        NoteHandler onNote; // called once per new note, on the file's thread
        int pageLimit = 0; // caps the file at this many pages; 0 for none
        LockWait lockWait;
    };

    ProgressFile(QString folder, Options options);
    ~ProgressFile();
    ProgressFile(const ProgressFile &) = delete;
    ProgressFile &operator=(const ProgressFile &) = delete;

    QString path() const { return m_path; }
    bool isSaving() const { return m_saving; }
    QString note() const { return m_note; }
    // An open store or a file on disk: something a reset could empty.
    bool exists() const;
    // The clock, held within the years the file accepts.
    QDateTime now() const;

    // Runs `work` on the current schema. A damaged or replaced file is
    // handled and the work tried once more; false when it did not run to
    // the end (no file yet, or a fault).
    bool read(const char *what, const Work &work);
    // Queues `work` as one transaction and writes everything queued, in order.
    void write(const char *what, const Work &work);
    // A statement of the open store, prepared once per connection.
    SQLite::Statement &statement(const char *sql);

    // Writes held back by a lock; tried again, in order, by every write and
    // by retryPendingWrites(). True when some are still waiting.
    bool hasPendingWrites() const { return !m_pending.isEmpty(); }
    qsizetype pendingWrites() const { return m_pending.size(); }
    // How many of them were queued under the name `what`.
    int pendingWrites(const char *what) const;
    bool retryPendingWrites();

private:
    enum class Fault { Busy, Replaced, Lost };

    bool openFile(bool forWrite);
    void inspectAndMigrate(bool forWrite);
    void flushPending();
    Fault handle(const SQLite::Exception &e, const char *what);
    // With a lead ("Der gespeicherte Lernstand war beschädigt"), the file's
    // valid rows go into the fresh store and the note counts them.
    void moveAside(const QString &note, const QString &salvageLead = {});
    void stopSaving(const QString &reason);
    void closeDatabase();
    void setNote(const QString &note);

    QString m_folder;
    QString m_path;
    Options m_options;
    std::unique_ptr<SQLite::Database> m_db;
    QHash<const char *, std::shared_ptr<SQLite::Statement>> m_statements;
    bool m_hasSchema = false;
    bool m_saving = true;
    QString m_note;
    // Writes that met a lock held longer than the busy timeout; tried again
    // before the next write, so a slow second copy of the app loses nothing.
    QList<std::pair<const char *, Work>> m_pending;
    QElapsedTimer m_pendingSince;
};
