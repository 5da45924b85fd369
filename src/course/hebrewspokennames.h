#pragma once

#include <QString>

// Hebrew text as a German screen reader should say it: each letter by its
// German name ("אלף" → "Aleph Lamed Peh"). Other text comes back unchanged.
namespace HebrewSpokenNames {
QString letterName(QChar letter);
QString spoken(const QString &text);
} // namespace HebrewSpokenNames
