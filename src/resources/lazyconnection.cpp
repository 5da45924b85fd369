#include "lazyconnection.h"

#include "databaseerror.h"
#include "log.h"
#include "platformservice.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <chrono>

using namespace std::chrono_literals;

namespace {
const QString kDatabaseFileName = QStringLiteral("KavrelinTrainerDB.db");
const QString kDatabaseAsset = QStringLiteral("assets/KavrelinTrainerDB.db");

QCoro::Task<DatabaseFile> locatePlatformDatabase()
{
    // Provisioning is an asynchronous step: queries issued meanwhile share it.
    co_await QCoro::sleepFor(0ms);

    PlatformService &platform = PlatformService::instance();
    if (platform.isDesktop()) {
        const QString path = platform.joinPath({platform.desktopAssetFolder(), kDatabaseFileName});
        logLine(lcDb(), QStringLiteral("Opening DB in assets folder of app on Desktop"));
        // The installed file is used in place and never written: a missing one
        // must not be replaced by an empty database.
        if (!QFileInfo::exists(path))
            throw DatabaseError(QStringLiteral("Die Datenbankdatei fehlt: %1").arg(path), DatabaseError::Cause::Missing);
        co_return DatabaseFile{path, true, true};
    }

    const QString documents = platform.documentsDir();
    if (documents.isEmpty())
        throw DatabaseError(QStringLiteral("Kein Dokumentenordner verfügbar."), DatabaseError::Cause::Missing);
    const QString path = platform.joinPath({documents, kDatabaseFileName});
    if (QFileInfo::exists(path)) {
        logLine(lcDb(), QStringLiteral("Opening existing database at %1").arg(path));
        co_return DatabaseFile{path, false};
    }

    logLine(lcDb(), QStringLiteral("Creating new copy of database from asset at %1").arg(path));
    const QByteArray bytes = platform.loadAsset(kDatabaseAsset);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DatabaseError(
            QStringLiteral("Ordner kann nicht angelegt werden: %1").arg(documents), DatabaseError::Cause::Transient);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.remove();
        throw DatabaseError(QStringLiteral("Die Datenbank kann nicht kopiert werden nach %1: %2").arg(path, reason),
            DatabaseError::Cause::Transient);
    }
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    co_return DatabaseFile{path, false};
}
} // namespace

LazyConnection::LazyConnection(Locator locator, QObject *parent)
    : LazyConnection(std::move(locator), {}, parent)
{
}

LazyConnection::LazyConnection(Locator locator, DatabaseWorker::JobHook beforeEachJob, QObject *parent)
    : QObject(parent)
    , m_locator(std::move(locator))
    , m_beforeEachJob(std::move(beforeEachJob))
{
}

LazyConnection::~LazyConnection() = default;

QCoro::Task<void> LazyConnection::opened()
{
    while (m_state == State::Opening)
        co_await qCoro(this, &LazyConnection::openingFinished);
    if (m_state == State::NotOpened) {
        co_await open();
        // A transient failure was handed to the callers of this opening only.
        if (m_state == State::NotOpened)
            std::rethrow_exception(m_error);
    }
    if (m_state == State::Failed)
        std::rethrow_exception(m_error);
}

QCoro::Task<void> LazyConnection::open()
{
    m_state = State::Opening;
    ++m_openingsStarted;
    try {
        const DatabaseFile file = co_await m_locator();
        if (!m_worker)
            m_worker = std::make_unique<DatabaseWorker>(QStringLiteral("content database"), m_beforeEachJob);
        QFuture<bool> done = submitOpening(file);
        co_await done;
        m_state = State::Open;
    } catch (...) {
        m_error = std::current_exception();
        m_state = DatabaseError::causeOf(m_error) == DatabaseError::Cause::Transient ? State::NotOpened : State::Failed;
    }
    emit openingFinished();
}

QFuture<bool> LazyConnection::submitOpening(const DatabaseFile &file)
{
    int flags = SQLite::OPEN_READONLY;
    QString name = file.path;
    if (file.immutable) {
        flags |= SQLite::OPEN_URI;
        name = QString::fromUtf8(QUrl::fromLocalFile(file.path).toEncoded()) + QStringLiteral("?immutable=1");
    } else if (!file.readOnly) {
        flags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    }
    return m_worker->run<bool>([path = file.path, name, flags, setUp = m_setUp](SqliteSession &session) {
        try {
            session.open(path, name, flags);
            if (setUp)
                setUp(session.database());
        } catch (const SQLite::Exception &e) {
            session.close();
            throw DatabaseError(QString::fromUtf8(e.what()), DatabaseError::causeOfSqliteCode(e.getErrorCode()));
        } catch (...) {
            session.close();
            throw;
        }
        return true;
    });
}

std::unique_ptr<LazyConnection> openConnection(DatabaseWorker::JobHook beforeEachJob)
{
    return std::make_unique<LazyConnection>(locatePlatformDatabase, std::move(beforeEachJob));
}
