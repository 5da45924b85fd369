#pragma once

#include "alephbetcol.h"
#include "tabledescription.h"

// Description of `alephbet`: one row per Hebrew letter or final form.
class AlephbetTable final : public TableDescription
{
public:
    AlephbetTable();

    QString sqlName() const override { return QStringLiteral("alephbet"); }
    QList<ColumnDescriptor> columns() const override;

    ColumnDescriptor id() const override { return m_id; }
    ColumnDescriptor hebrbuchstabe() const { return m_hebrbuchstabe; }
    ColumnDescriptor zahl() const { return m_zahl; }
    ColumnDescriptor schreibweise() const { return m_schreibweise; }
    ColumnDescriptor bedeutung() const { return m_bedeutung; }
    ColumnDescriptor latbuchstabe() const { return m_latbuchstabe; }
    ColumnDescriptor name() const { return m_name; }
    ColumnDescriptor symbolikrot() const { return m_symbolikrot; }
    ColumnDescriptor symbolikblau() const { return m_symbolikblau; }

    AlephbetCol map(const ResultRow &row, const std::optional<QString> &tablePrefix = std::nullopt) const;

private:
    ColumnDescriptor m_id, m_hebrbuchstabe, m_zahl, m_schreibweise, m_bedeutung, m_latbuchstabe, m_name,
        m_symbolikrot, m_symbolikblau;
};
