#pragma once

#include <QList>
#include <QString>

// The learning content as authored in content/*.tsv. Used by the tools that
// build the database and draw the assets, never by the app at run time.
struct ContentLetter
{
    qint64 id = 0;
    QString hebrbuchstabe, zahl, schreibweise, bedeutung, latbuchstabe, name, symbolikrot, symbolikblau;
};

struct ContentOctave
{
    qint64 alephbetid = 0;
    int oktave = 0;
};

struct Content
{
    QList<ContentLetter> letters;
    QList<ContentOctave> octaves;
};

namespace ContentSource {
// Reads alephbet.tsv and oktavenmap.tsv from dir; throws std::runtime_error
// naming file and line when a file is missing or malformed.
Content load(const QString &dir);
} // namespace ContentSource
