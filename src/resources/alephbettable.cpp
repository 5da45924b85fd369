#include "alephbettable.h"

AlephbetTable::AlephbetTable()
    : m_id(idColumn())
    , m_hebrbuchstabe(textColumn(QStringLiteral("hebrbuchstabe")))
    , m_zahl(textColumn(QStringLiteral("zahl")))
    , m_schreibweise(textColumn(QStringLiteral("schreibweise")))
    , m_bedeutung(textColumn(QStringLiteral("bedeutung")))
    , m_latbuchstabe(textColumn(QStringLiteral("latbuchstabe")))
    , m_name(textColumn(QStringLiteral("name")))
    , m_symbolikrot(textColumn(QStringLiteral("symbolikrot")))
    , m_symbolikblau(textColumn(QStringLiteral("symbolikblau")))
{
}

QList<ColumnDescriptor> AlephbetTable::columns() const
{
    return {m_id, m_hebrbuchstabe, m_zahl, m_schreibweise, m_bedeutung, m_latbuchstabe, m_name, m_symbolikrot, m_symbolikblau};
}

AlephbetCol AlephbetTable::map(const ResultRow &row, const std::optional<QString> &tablePrefix) const
{
    return AlephbetCol::fromData(row, effectivePrefix(tablePrefix));
}
