#include "testsupport.h"

#include "app.h"
#include "progressservice.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace TestSupport {

void prepareLikeTheProgram()
{
    App::prepareStyle();
    App::loadFonts();
    fakePlatform().setExecutableDir(QStringLiteral(KAVRELIN_BUILD_DIR));
}

FakePlatform &fakePlatform()
{
    static auto *platform = new FakePlatform;
    return *platform;
}

void useProgressDir(const QString &path)
{
    ProgressService::instance().shutdown();
    fakePlatform().setProgressDir(path);
}

namespace {
// Before main, so no engine of a test ever holds the host's service.
const bool g_fakeInPlace = [] {
    PlatformService::use(&fakePlatform());
    return true;
}();

QStringList &capturedLines()
{
    static QStringList lines;
    return lines;
}

// The database threads log too (the quiz's steps run there).
QMutex &capturedLinesMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

namespace {
QLoggingCategory::CategoryFilter g_filterBeforeCapture = nullptr;

void programInfoLinesOn(QLoggingCategory *category)
{
    if (g_filterBeforeCapture)
        g_filterBeforeCapture(category);
    if (qstrncmp(category->categoryName(), "kavrelin.", 9) == 0)
        category->setEnabled(QtInfoMsg, true);
}
} // namespace

LogCapture::LogCapture()
{
    {
        const QMutexLocker lock(&capturedLinesMutex());
        capturedLines().clear();
    }
    m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        const QMutexLocker lock(&capturedLinesMutex());
        capturedLines() << message;
    });
    m_previousFilter = QLoggingCategory::installFilter(programInfoLinesOn);
    g_filterBeforeCapture = m_previousFilter;
}

LogCapture::~LogCapture()
{
    // Putting the previous filter back applies the rules again.
    QLoggingCategory::installFilter(m_previousFilter);
    g_filterBeforeCapture = nullptr;
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&capturedLinesMutex());
    return capturedLines();
}

bool LogCapture::contains(const QString &text) const
{
    for (const QString &line : lines())
        if (line.contains(text))
            return true;
    return false;
}

void writeFixtureDb(const QString &path, const QList<FixtureLetter> &letters,
                    const QList<std::pair<qint64, int>> &octaves, int userVersion)
{
    QFile::remove(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    KavrelinDB schema(std::make_unique<LazyConnection>(nullptr));
    schema.migrate(db);
    SQLite::Statement insert(db, "INSERT INTO alephbet (id, hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, "
                                 "name, symbolikrot, symbolikblau) VALUES (?,?,?,?,?,?,?,?,?)");
    qint64 id = 1;
    for (const FixtureLetter &letter : letters) {
        insert.bind(1, static_cast<int64_t>(id++));
        for (int i = 0; i < 8; ++i) {
            const QString value = letter.value(i);
            if (value.isNull())
                insert.bind(i + 2);
            else
                insert.bind(i + 2, value.toStdString());
        }
        insert.exec();
        insert.reset();
    }
    SQLite::Statement octave(db, "INSERT INTO oktavenmap (alephbetid, oktave) VALUES (?, ?)");
    for (const auto &[alephbetid, oktave] : octaves) {
        octave.bind(1, static_cast<int64_t>(alephbetid));
        octave.bind(2, oktave);
        octave.exec();
        octave.reset();
    }
    db.exec(QStringLiteral("PRAGMA user_version = %1;").arg(userVersion).toStdString());
}

std::unique_ptr<KavrelinDB> dbOnFile(const QString &path, bool readOnly)
{
    auto locator = [path, readOnly]() -> QCoro::Task<DatabaseFile> { co_return DatabaseFile{path, readOnly}; };
    return std::make_unique<KavrelinDB>(std::make_unique<LazyConnection>(locator));
}

QString builtDatabasePath()
{
    return QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/KavrelinTrainerDB.db");
}

void useBuiltDatabase()
{
    setContentDatabase(dbOnFile(builtDatabasePath(), true));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches)
{
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, matches))
            return found;
    return nullptr;
}

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    return findItem(root, [&](QQuickItem *item) { return item->objectName() == objectName; });
}

} // namespace TestSupport
