#pragma once

#include <QDateTime>
#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>

// Small helpers for the progress file's reused, bound statements.
namespace ProgressSql {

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

inline void bind64(SQLite::Statement &statement, int index, qint64 value)
{
    statement.bind(index, static_cast<int64_t>(value));
}

inline void bindText(SQLite::Statement &statement, int index, const QString &text)
{
    statement.bind(index, text.toStdString());
}

inline QString columnText(SQLite::Statement &statement, int index)
{
    return QString::fromUtf8(statement.getColumn(index).getText());
}

inline qint64 msecs(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

inline QDateTime fromMsecs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}

} // namespace ProgressSql
