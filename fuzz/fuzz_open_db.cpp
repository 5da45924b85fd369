// libFuzzer target: the input bytes are the installed content database.
// Each input is opened the way the desktop program opens it and run through
// the reads of the quiz and the puzzle. Every read must end, with rows or
// with an error that has a message.
#include "columnkeys.h"
#include "kavrelindb.h"
#include "hostplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

QTemporaryDir *programDir = nullptr;

QString databasePath()
{
    return programDir->filePath(QStringLiteral("data/kavrelin/assets/KavrelinTrainerDB.db"));
}

// Runs one read to its end; an error must carry a message.
template <typename T> void finish(QCoro::Task<T> &&task)
{
    bool done = false;
    QEventLoop loop;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            if (e.what()[0] == '\0') {
                std::fputs("an error without a message\n", stderr);
                std::abort();
            }
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
}

void quizAndPuzzleReads(KavrelinDB &db)
{
    const ColumnDescriptor letter = getAlephbetDBColObj(QStringLiteral("hebr_buchstabe"));
    const ColumnDescriptor name = getAlephbetDBColObj(QStringLiteral("name"));
    const ColumnDescriptor latin = getAlephbetDBColObj(QStringLiteral("lat_buchstabe"));
    for (int octave = 1; octave <= 3; ++octave) {
        QStringList letters;
        auto collect = [&]() -> QCoro::Task<void> { letters = co_await db.fetchOctaveFromAlephbet(letter, octave); };
        finish(collect());
        finish(db.fetchOctaveFromAlephbet(name, octave));
        // A damaged file may hold many rows; a few per octave reach every statement.
        for (const QString &question : letters.mid(0, 4)) {
            finish(db.fetchCorrectAnswer(question, letter, name, octave));
            finish(db.fetchAdditionalTask(question, letter, latin));
        }
    }
    finish(db.fetchAlephbetRowAll(QStringLiteral("א")));
    for (const char *key :
        {"lat_buchstabe", "zahl", "schreibweise", "bedeutung", "name", "symbolik_rot", "symbolik_blau"})
        finish(db.fetchDbColumn(&db.alephbet(), getAlephbetDBColObj(QString::fromLatin1(key))));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    programDir = new QTemporaryDir;
    QDir(programDir->path()).mkpath(QStringLiteral("data/kavrelin/assets"));
    static HostPlatform platform(programDir->path());
    PlatformService::use(&platform);
    // Nothing to learn from the log lines of a million runs.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(databasePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    KavrelinDB db(openConnection());
    quizAndPuzzleReads(db);
    return 0;
}
