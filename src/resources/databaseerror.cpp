#include "databaseerror.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

DatabaseError::Cause DatabaseError::causeOf(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const DatabaseError *>(&error))
        return own->cause();
    if (const auto *sqlite = dynamic_cast<const SQLite::Exception *>(&error))
        return causeOfSqliteCode(sqlite->getErrorCode());
    return Cause::Unknown;
}

DatabaseError::Cause DatabaseError::causeOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return causeOf(e);
    } catch (...) {
    }
    return Cause::Unknown;
}

DatabaseError::Cause DatabaseError::causeOfSqliteCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return Cause::Transient;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Cause::NotAFile;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // e.g. a table or column missing
    case SQLITE_SCHEMA:
        return Cause::Damaged;
    default:
        return Cause::Unknown;
    }
}

QString DatabaseError::learnerReason(Cause cause)
{
    switch (cause) {
    case Cause::Missing:
        return QStringLiteral("Die Datenbank mit den Lerninhalten fehlt.");
    case Cause::NotAFile:
        return QStringLiteral("Die Datenbank mit den Lerninhalten lässt sich nicht öffnen.");
    case Cause::Damaged:
        return QStringLiteral("Die Datenbank mit den Lerninhalten ist beschädigt.");
    case Cause::WrongVersion:
        return QStringLiteral("Die Datenbank mit den Lerninhalten hat eine falsche Version.");
    case Cause::BadContent:
        return QStringLiteral("Die Datenbank mit den Lerninhalten enthält fehlerhafte Einträge.");
    case Cause::Transient:
        return QStringLiteral("Die Datenbank mit den Lerninhalten ist gerade belegt oder nicht lesbar.");
    case Cause::Unknown:
        break;
    }
    return QStringLiteral("Die Lerninhalte sind nicht lesbar.");
}

QString DatabaseError::learnerAdvice(Cause cause)
{
    if (cause == Cause::Transient)
        return QStringLiteral("Gehe zurück und versuche es noch einmal.");
    return QStringLiteral("Ein neuer Versuch hilft hier nicht: Installiere das Programm neu "
                          "oder starte es neu.");
}
