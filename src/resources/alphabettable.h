#pragma once

#include "tabledescription.h"

// Description of `alphabet`: part of the schema, never read by the app.
class AlphabetTable final : public TableDescription
{
public:
    AlphabetTable()
        : m_id(idColumn())
        , m_buchstabe(textColumn(QStringLiteral("buchstabe")))
        , m_alephbetid(referenceColumn(QStringLiteral("alephbetid")))
    {
    }

    QString sqlName() const override { return QStringLiteral("alphabet"); }
    QList<ColumnDescriptor> columns() const override { return {m_id, m_buchstabe, m_alephbetid}; }

    ColumnDescriptor id() const override { return m_id; }
    ColumnDescriptor buchstabe() const { return m_buchstabe; }
    ColumnDescriptor alephbetid() const { return m_alephbetid; }

private:
    ColumnDescriptor m_id, m_buchstabe, m_alephbetid;
};
