#pragma once

#include "tabledescription.h"

#include <QAnyStringView>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

// One row of `alephbet`: a Hebrew letter with all its aspects.
class AlephbetCol
{
public:
    AlephbetCol() = default;
    AlephbetCol(qint64 id, std::optional<QString> hebrbuchstabe, std::optional<QString> zahl,
                std::optional<QString> schreibweise, std::optional<QString> bedeutung,
                std::optional<QString> latbuchstabe, std::optional<QString> name,
                std::optional<QString> symbolikrot, std::optional<QString> symbolikblau);

    // The aspect columns by name, and where a row keeps each.
    using Field = std::optional<QString> AlephbetCol::*;
    struct AspectField
    {
        const char *column;
        Field field;
    };
    static const std::array<AspectField, 8> &aspectFields();
    // The field of an aspect column; null for any other name.
    static Field fieldOf(QAnyStringView column);

    // Reads a row by its labels; throws when `id` is missing.
    static AlephbetCol fromData(const ResultRow &data, const QString &prefix = {});

    qint64 id = 0;
    std::optional<QString> hebrbuchstabe;
    std::optional<QString> zahl;
    std::optional<QString> schreibweise;
    std::optional<QString> bedeutung;
    std::optional<QString> latbuchstabe;
    std::optional<QString> name;
    std::optional<QString> symbolikrot;
    std::optional<QString> symbolikblau;

    QVariantMap toJson() const;
    QString toString() const;
    bool operator==(const AlephbetCol &) const = default;
};

size_t qHash(const AlephbetCol &row, size_t seed = 0);
