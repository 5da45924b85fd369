#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// Errors of the content database carry a plain message text and what kind
// of fault it is, which decides whether trying again can help.
class DatabaseError : public std::runtime_error
{
public:
    enum class Cause {
        Missing, // the file is not there
        NotAFile, // a folder, a pipe or a device lies at the path, or it cannot be opened
        Damaged, // not a database, truncated, empty or tables missing
        WrongVersion, // a schema version this program does not know
        BadContent, // readable, but the values make no sound quiz or puzzle
        Transient, // busy, locked or a read error: the next request tries again
        Unknown,
    };

    explicit DatabaseError(const QString &message, Cause cause = Cause::BadContent)
        : std::runtime_error(message.toStdString())
        , m_cause(cause)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    Cause cause() const { return m_cause; }
    bool isTransient() const { return m_cause == Cause::Transient; }

    // The cause of any error a content read ended with.
    static Cause causeOf(const std::exception &error);
    static Cause causeOf(std::exception_ptr error);
    // The cause an SQLite result code stands for.
    static Cause causeOfSqliteCode(int code);

    // What the learner reads: why, and what helps (a new try only where it can).
    static QString learnerReason(Cause cause);
    static QString learnerAdvice(Cause cause);

private:
    Cause m_cause;
};
