#pragma once

#include "oktavenmapcol.h"
#include "tabledescription.h"

// Description of `oktavenmap`: which letters form which octave.
class OktavenmapTable final : public TableDescription
{
public:
    OktavenmapTable()
        : m_id(idColumn())
        , m_alephbetid(referenceColumn(QStringLiteral("alephbetid")))
        , m_oktave(integerColumn(QStringLiteral("oktave")))
    {
    }

    QString sqlName() const override { return QStringLiteral("oktavenmap"); }
    QList<ColumnDescriptor> columns() const override { return {m_id, m_alephbetid, m_oktave}; }

    ColumnDescriptor id() const override { return m_id; }
    ColumnDescriptor alephbetid() const { return m_alephbetid; }
    ColumnDescriptor oktave() const { return m_oktave; }

    OktavenmapCol map(const ResultRow &row, const std::optional<QString> &tablePrefix) const
    {
        return OktavenmapCol::fromData(row, effectivePrefix(tablePrefix));
    }

private:
    ColumnDescriptor m_id, m_alephbetid, m_oktave;
};
