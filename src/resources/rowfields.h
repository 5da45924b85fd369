#pragma once

#include "databaseerror.h"
#include "tabledescription.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// Reading and printing the fields of row objects.
namespace RowFields {

inline std::optional<QString> text(const ResultRow &data, const QString &label)
{
    const QVariant value = data.value(label);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

inline std::optional<qint64> integer(const ResultRow &data, const QString &label)
{
    const QVariant value = data.value(label);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

inline qint64 requiredId(const ResultRow &data, const QString &prefix, const char *rowClass)
{
    const auto id = integer(data, prefix + QStringLiteral("id"));
    if (!id)
        throw DatabaseError(QStringLiteral("%1: Zeile ohne id").arg(QLatin1String(rowClass)));
    return *id;
}

template <typename T>
QVariant json(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant::fromValue(nullptr);
}

inline QString print(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

inline QString print(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

inline size_t combine(size_t seed, size_t hash)
{
    return seed ^ (hash + 0x9e3779b9 + (seed << 6) + (seed >> 2));
}

template <typename T>
size_t hashField(const std::optional<T> &value, size_t seed)
{
    return value ? qHash(*value, seed) : qHash(quintptr(0x9e3779b9), seed);
}

} // namespace RowFields
