#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <functional>
#include <memory>

// Where the database file lies and how it may be opened.
struct DatabaseFile
{
    QString path;
    bool readOnly = false;
};

// A connection that opens on the first statement. Every caller that arrives
// while the opening runs waits for that one opening; a failed opening is kept
// and handed to every later caller (no retries).
class LazyConnection : public QObject
{
    Q_OBJECT

public:
    using Locator = std::function<QCoro::Task<DatabaseFile>()>;
    using SetUp = std::function<void(SQLite::Database &)>;

    explicit LazyConnection(Locator locator, QObject *parent = nullptr);
    ~LazyConnection() override;

    // Runs once right after SQLite opened the file (the schema check).
    void setSetUp(SetUp setUp) { m_setUp = std::move(setUp); }

    QCoro::Task<SQLite::Database *> database();

    // A prepared statement for this text, reused across calls; callers reset it.
    SQLite::Statement &statement(const QString &sql);

    bool isAvailable() const { return m_state == State::Open; }
    int openingsStarted() const { return m_openingsStarted; }

signals:
    void openingFinished();

private:
    enum class State { NotOpened, Opening, Open, Failed };

    QCoro::Task<void> open();

    Locator m_locator;
    SetUp m_setUp;
    State m_state = State::NotOpened;
    int m_openingsStarted = 0;
    std::exception_ptr m_error;
    std::unique_ptr<SQLite::Database> m_db;
    QHash<QString, std::shared_ptr<SQLite::Statement>> m_statements;
};

// The connection over the platform's database file: used in place from the
// desktop asset folder, or copied once from the bundled asset on mobile.
std::unique_ptr<LazyConnection> openConnection();
