/*
 * Holds one table row, an id and eight optional texts, and converts it from a query result and
 * into a variant map, a printable text and a hash. aspectFields() pairs column names with the
 * members that store them, and fieldOf() and fromData() work through that table. toJson(),
 * toString() and qHash() name the fields themselves, so a new column has to be added there as well
 * as in the table and the constructor.
 */
#include "alephbetcol.h"

#include "rowfields.h"


AlephbetCol::AlephbetCol(qint64 id, std::optional<QString> hebrbuchstabe, std::optional<QString> zahl,
                         std::optional<QString> schreibweise, std::optional<QString> bedeutung,
                         std::optional<QString> latbuchstabe, std::optional<QString> name,
                         std::optional<QString> symbolikrot, std::optional<QString> symbolikblau)
    : id(id)
    , hebrbuchstabe(std::move(hebrbuchstabe))
    , zahl(std::move(zahl))
    , schreibweise(std::move(schreibweise))
    , bedeutung(std::move(bedeutung))
    , latbuchstabe(std::move(latbuchstabe))
    , name(std::move(name))
    , symbolikrot(std::move(symbolikrot))
    , symbolikblau(std::move(symbolikblau))
{
}

const std::array<AlephbetCol::AspectField, 8> &AlephbetCol::aspectFields()
{
    static const std::array<AspectField, 8> fields{{{"hebrbuchstabe", &AlephbetCol::hebrbuchstabe},
        {"zahl", &AlephbetCol::zahl}, {"schreibweise", &AlephbetCol::schreibweise},
        {"bedeutung", &AlephbetCol::bedeutung}, {"latbuchstabe", &AlephbetCol::latbuchstabe},
        {"name", &AlephbetCol::name}, {"symbolikrot", &AlephbetCol::symbolikrot},
        {"symbolikblau", &AlephbetCol::symbolikblau}}};
    return fields;
}

// Gives a pointer to member, used as row.*field: "zahl" leads to &AlephbetCol::zahl. A name
// outside the table gives nullptr, and so does "id", so the result has to be tested before use.
AlephbetCol::Field AlephbetCol::fieldOf(QAnyStringView column)
{
    for (const AspectField &entry : aspectFields())
        if (QAnyStringView::equal(column, QLatin1StringView(entry.column)))
            return entry.field;
    return nullptr;
}

AlephbetCol AlephbetCol::fromData(const ResultRow &data, const QString &prefix)
{
    using namespace RowFields;
    AlephbetCol row;
    row.id = requiredId(data, prefix, "AlephbetCol");
    // The prefix goes straight before the column name: "a_" and "zahl" read the column "a_zahl".
    for (const AspectField &entry : aspectFields())
        row.*entry.field = text(data, prefix + QLatin1String(entry.column));
    return row;
}

QVariantMap AlephbetCol::toJson() const
{
    using RowFields::json;
    return {{QStringLiteral("id"), id},
            {QStringLiteral("hebrbuchstabe"), json(hebrbuchstabe)},
            {QStringLiteral("zahl"), json(zahl)},
            {QStringLiteral("schreibweise"), json(schreibweise)},
            {QStringLiteral("bedeutung"), json(bedeutung)},
            {QStringLiteral("latbuchstabe"), json(latbuchstabe)},
            {QStringLiteral("name"), json(name)},
            {QStringLiteral("symbolikrot"), json(symbolikrot)},
            {QStringLiteral("symbolikblau"), json(symbolikblau)}};
}

QString AlephbetCol::toString() const
{
    using RowFields::print;
    // A single arg() call replaces the markers in one pass, so a %1 inside a field's text is not
    // taken for a marker. That form takes strings, hence the conversion of id.
    return QStringLiteral("AlephbetCol(id: %1, hebrbuchstabe: %2, zahl: %3, schreibweise: %4, bedeutung: %5, "
                          "latbuchstabe: %6, name: %7, symbolikrot: %8, symbolikblau: %9)")
        .arg(QString::number(id), print(hebrbuchstabe), print(zahl), print(schreibweise), print(bedeutung),
             print(latbuchstabe), print(name), print(symbolikrot), print(symbolikblau));
}

size_t qHash(const AlephbetCol &row, size_t seed)
{
    using RowFields::hashField;
    const auto combine = RowFields::combine;
    seed = combine(seed, qHash(row.id));
    // The fields enter in a fixed order, chained through seed, so rows with equal content get
    // equal hashes for the same seed, as QHash requires.
    for (const auto *field : {&row.hebrbuchstabe, &row.zahl, &row.schreibweise, &row.bedeutung, &row.latbuchstabe,
                              &row.name, &row.symbolikrot, &row.symbolikblau})
        seed = combine(seed, hashField(*field, 0));
    return seed;
}
