#pragma once

#include "tabledescription.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// One row of `oktavenmap`: a letter assigned to an octave.
class OktavenmapCol
{
public:
    OktavenmapCol(qint64 id, std::optional<qint64> alephbetid, std::optional<qint64> oktave);

    static OktavenmapCol fromData(const ResultRow &data, const QString &prefix = {});

    qint64 id;
    std::optional<qint64> alephbetid;
    std::optional<qint64> oktave;

    QVariantMap toJson() const;
    QString toString() const;
    bool operator==(const OktavenmapCol &) const = default;
};

size_t qHash(const OktavenmapCol &row, size_t seed = 0);

// The row class of `alphabet`; the app never reads one.
struct AlphabetCol
{
    qint64 id = 0;
    std::optional<QString> buchstabe;
    std::optional<qint64> alephbetid;
};
