#include "sqlitelibrary.h"

#include "log.h"
#include "platformservice.h"

#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sqlite3.h>
#endif

QString loadedSqliteLibrary()
{
#ifdef Q_OS_LINUX
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&sqlite3_libversion), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
#else
    // Elsewhere SQLite is found by the platform's usual name; nothing to check.
    return {};
#endif
}

QString openOnLinux()
{
    const QString expected = PlatformService::instance().executableDir() + QStringLiteral("/lib/libsqlite3.so");
    const QString loaded = loadedSqliteLibrary();
    if (loaded.isEmpty() || QFileInfo(loaded).absolutePath() != QFileInfo(QFileInfo(expected).canonicalFilePath()).absolutePath())
        logLine(lcApp(), QStringLiteral("SQLite library loaded from %1, expected %2").arg(loaded, expected));
    return expected;
}
