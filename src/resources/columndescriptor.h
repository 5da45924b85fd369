#pragma once

#include <QString>

#include <optional>

enum class SqlType { Integer, Text };

// The description of one column: what the queries select and compare.
struct ColumnDescriptor
{
    QString name;
    QString tableName;
    bool nullable = true;
    SqlType type = SqlType::Text;
    std::optional<QString> defaultConstraint;
    std::optional<QString> customConstraint;

    // "table.column", as written in statements.
    QString qualifiedName() const { return tableName + QLatin1Char('.') + name; }
    // The column's part of a create statement.
    QString definition() const;

    bool operator==(const ColumnDescriptor &) const = default;
};
