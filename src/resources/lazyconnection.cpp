#include "lazyconnection.h"

#include "databaseerror.h"
#include "log.h"
#include "platformservice.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
            throw DatabaseError(QStringLiteral("Die Datenbankdatei fehlt: %1").arg(path));
        co_return DatabaseFile{path, true};
    }

    const QString documents = platform.documentsDir();
    if (documents.isEmpty())
        throw DatabaseError(QStringLiteral("Kein Dokumentenordner verfügbar."));
    const QString path = platform.joinPath({documents, kDatabaseFileName});
    if (QFileInfo::exists(path)) {
        logLine(lcDb(), QStringLiteral("Opening existing database at %1").arg(path));
        co_return DatabaseFile{path, false};
    }

    logLine(lcDb(), QStringLiteral("Creating new copy of database from asset at %1").arg(path));
    const QByteArray bytes = platform.loadAsset(kDatabaseAsset);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DatabaseError(QStringLiteral("Ordner kann nicht angelegt werden: %1").arg(documents));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.remove();
        throw DatabaseError(QStringLiteral("Die Datenbank kann nicht kopiert werden nach %1: %2").arg(path, reason));
    }
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    co_return DatabaseFile{path, false};
}
} // namespace

LazyConnection::LazyConnection(Locator locator, QObject *parent)
    : QObject(parent)
    , m_locator(std::move(locator))
{
}

LazyConnection::~LazyConnection() = default;

QCoro::Task<SQLite::Database *> LazyConnection::database()
{
    while (m_state == State::Opening)
        co_await qCoro(this, &LazyConnection::openingFinished);
    if (m_state == State::NotOpened)
        co_await open();
    if (m_state == State::Failed)
        std::rethrow_exception(m_error);
    co_return m_db.get();
}

QCoro::Task<void> LazyConnection::open()
{
    m_state = State::Opening;
    ++m_openingsStarted;
    try {
        const DatabaseFile file = co_await m_locator();
        const int flags = file.readOnly ? SQLite::OPEN_READONLY : (SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        try {
            m_db = std::make_unique<SQLite::Database>(file.path.toStdString(), flags);
        } catch (const SQLite::Exception &e) {
            throw DatabaseError(QStringLiteral("SQLite kann %1 nicht öffnen: %2").arg(file.path, QString::fromUtf8(e.what())));
        }
        if (m_setUp)
            m_setUp(*m_db);
        m_state = State::Open;
    } catch (const SQLite::Exception &e) {
        m_db.reset();
        m_error = std::make_exception_ptr(DatabaseError(QString::fromUtf8(e.what())));
        m_state = State::Failed;
    } catch (...) {
        m_db.reset();
        m_error = std::current_exception();
        m_state = State::Failed;
    }
    emit openingFinished();
}

SQLite::Statement &LazyConnection::statement(const QString &sql)
{
    auto &slot = m_statements[sql];
    if (!slot)
        slot = std::make_shared<SQLite::Statement>(*m_db, sql.toStdString());
    return *slot;
}

std::unique_ptr<LazyConnection> openConnection()
{
    return std::make_unique<LazyConnection>(locatePlatformDatabase);
}
