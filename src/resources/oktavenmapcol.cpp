#include "oktavenmapcol.h"

#include "rowfields.h"


OktavenmapCol::OktavenmapCol(qint64 id, std::optional<qint64> alephbetid, std::optional<qint64> oktave)
    : id(id)
    , alephbetid(alephbetid)
    , oktave(oktave)
{
}

OktavenmapCol OktavenmapCol::fromData(const ResultRow &data, const QString &prefix)
{
    using namespace RowFields;
    return OktavenmapCol(requiredId(data, prefix, "OktavenmapCol"), integer(data, prefix + QStringLiteral("alephbetid")),
                         integer(data, prefix + QStringLiteral("oktave")));
}

QVariantMap OktavenmapCol::toJson() const
{
    using RowFields::json;
    return {{QStringLiteral("id"), id}, {QStringLiteral("alephbetid"), json(alephbetid)}, {QStringLiteral("oktave"), json(oktave)}};
}

QString OktavenmapCol::toString() const
{
    using RowFields::print;
    return QStringLiteral("OktavenmapCol(id: %1, alephbetid: %2, oktave: %3)")
        .arg(QString::number(id), print(alephbetid), print(oktave));
}

size_t qHash(const OktavenmapCol &row, size_t seed)
{
    using RowFields::hashField;
    const auto combine = RowFields::combine;
    seed = combine(seed, qHash(row.id));
    seed = combine(seed, hashField(row.alephbetid, 0));
    return combine(seed, hashField(row.oktave, 0));
}
