#pragma once

#include "columndescriptor.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// A result row: column label to value.
using ResultRow = QVariantMap;

// Shared shape of the three table descriptions.
class TableDescription
{
public:
    virtual ~TableDescription() = default;

    virtual QString sqlName() const = 0;
    virtual QList<ColumnDescriptor> columns() const = 0;
    virtual ColumnDescriptor id() const = 0;
    QList<ColumnDescriptor> primaryKey() const { return {id()}; }

    QString createStatement() const;

protected:
    ColumnDescriptor idColumn() const;
    ColumnDescriptor textColumn(const QString &name) const;
    ColumnDescriptor integerColumn(const QString &name) const;
    ColumnDescriptor referenceColumn(const QString &name) const;
};

// The effective prefix a row is read with: "prefix." or nothing.
QString effectivePrefix(const std::optional<QString> &tablePrefix);
