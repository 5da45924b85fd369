#include "tabledescription.h"

#include <QStringList>

QString TableDescription::createStatement() const
{
    QStringList definitions;
    for (const ColumnDescriptor &column : columns())
        definitions << column.definition();
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(sqlName(), definitions.join(QStringLiteral(", ")));
}

ColumnDescriptor TableDescription::idColumn() const
{
    return {QStringLiteral("id"), sqlName(), false, SqlType::Integer, QStringLiteral("PRIMARY KEY AUTOINCREMENT"), std::nullopt};
}

ColumnDescriptor TableDescription::textColumn(const QString &name) const
{
    return {name, sqlName(), true, SqlType::Text, std::nullopt, std::nullopt};
}

ColumnDescriptor TableDescription::integerColumn(const QString &name) const
{
    return {name, sqlName(), true, SqlType::Integer, std::nullopt, std::nullopt};
}

ColumnDescriptor TableDescription::referenceColumn(const QString &name) const
{
    return {name, sqlName(), true, SqlType::Integer, std::nullopt, QStringLiteral("NULL REFERENCES alephbet(id)")};
}

QString effectivePrefix(const std::optional<QString> &tablePrefix)
{
    return tablePrefix ? *tablePrefix + QLatin1Char('.') : QString();
}
