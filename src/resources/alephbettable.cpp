#include "alephbettable.h"

#include "coursecatalogue.h"

using CourseCatalogue::AspectKey;

namespace {
QString columnOf(AspectKey key)
{
    return CourseCatalogue::aspect(key).column;
}
} // namespace

AlephbetTable::AlephbetTable()
    : m_id(idColumn())
    , m_hebrbuchstabe(textColumn(QStringLiteral("hebrbuchstabe")))
    , m_zahl(textColumn(columnOf(AspectKey::Zahl)))
    , m_schreibweise(textColumn(columnOf(AspectKey::Schreibweise)))
    , m_bedeutung(textColumn(columnOf(AspectKey::Bedeutung)))
    , m_latbuchstabe(textColumn(columnOf(AspectKey::LatBuchstabe)))
    , m_name(textColumn(columnOf(AspectKey::Name)))
    , m_symbolikrot(textColumn(columnOf(AspectKey::SymbolikRot)))
    , m_symbolikblau(textColumn(columnOf(AspectKey::SymbolikBlau)))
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
