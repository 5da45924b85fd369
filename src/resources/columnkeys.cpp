#include "columnkeys.h"

#include "databaseerror.h"
#include "gdb.h"

ColumnDescriptor getAlephbetDBColObj(const QString &columnKey)
{
    const AlephbetTable &table = gDB().alephbet();
    if (columnKey == QLatin1String("lat_buchstabe"))
        return table.latbuchstabe();
    if (columnKey == QLatin1String("hebr_buchstabe"))
        return table.hebrbuchstabe();
    if (columnKey == QLatin1String("zahl"))
        return table.zahl();
    if (columnKey == QLatin1String("schreibweise"))
        return table.schreibweise();
    if (columnKey == QLatin1String("bedeutung"))
        return table.bedeutung();
    if (columnKey == QLatin1String("name"))
        return table.name();
    if (columnKey == QLatin1String("symbolik_rot"))
        return table.symbolikrot();
    if (columnKey == QLatin1String("symbolik_blau"))
        return table.symbolikblau();
    throw DatabaseError(QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
}
