#include "columnkeys.h"

#include "coursecatalogue.h"
#include "databaseerror.h"
#include "gdb.h"

ColumnDescriptor getAlephbetDBColObj(const QString &columnKey)
{
    const QString name = CourseCatalogue::columnOfKey(columnKey);
    if (!name.isEmpty())
        for (const ColumnDescriptor &column : gDB().alephbet().columns())
            if (column.name == name)
                return column;
    throw DatabaseError(QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
}
