#include "sqlitelibrary.h"

#include "log.h"
#include "platformservice.h"

#include <QFileInfo>

#include <iterator>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <sqlite3.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <sqlite3.h>
#endif

QString loadedSqliteLibrary()
{
#ifdef Q_OS_LINUX
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&sqlite3_libversion), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
#elif defined(Q_OS_WIN)
    // The Windows program links SQLite statically, so this names the program
    // itself; a sqlite3.dll found elsewhere on the PATH is never used.
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&sqlite3_libversion), &module))
        return {};
    wchar_t name[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(module, name, DWORD(std::size(name)));
    if (length == 0 || length >= std::size(name))
        return {};
    return QFileInfo(QString::fromWCharArray(name, int(length))).canonicalFilePath();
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
