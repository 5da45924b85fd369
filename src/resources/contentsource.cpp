#include "contentsource.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &file, int line, const QString &what)
{
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what).toStdString());
}

// Rows of a tab-separated file whose header must equal `header`.
QList<QStringList> readTable(const QString &path, const QStringList &header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(path, 0, QStringLiteral("cannot open: ") + file.errorString());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().split(QLatin1Char('\t')) != header)
        fail(path, 1, QStringLiteral("header must be: ") + header.join(QLatin1Char(' ')));
    QList<QStringList> rows;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != header.size())
            fail(path, i + 1, QStringLiteral("expected %1 fields, found %2").arg(header.size()).arg(fields.size()));
        rows << fields;
    }
    return rows;
}

qint64 number(const QString &text, const QString &path, int line)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        fail(path, line, QStringLiteral("not a number: ") + text);
    return value;
}

} // namespace

Content ContentSource::load(const QString &dir)
{
    Content content;
    const QString alephbetPath = dir + QStringLiteral("/alephbet.tsv");
    const auto letters = readTable(alephbetPath, {QStringLiteral("id"), QStringLiteral("hebrbuchstabe"), QStringLiteral("zahl"),
                                                  QStringLiteral("schreibweise"), QStringLiteral("bedeutung"),
                                                  QStringLiteral("latbuchstabe"), QStringLiteral("name"),
                                                  QStringLiteral("symbolikrot"), QStringLiteral("symbolikblau")});
    for (int i = 0; i < letters.size(); ++i) {
        const QStringList &f = letters[i];
        content.letters << ContentLetter{number(f[0], alephbetPath, i + 2), f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
    }
    const QString octavePath = dir + QStringLiteral("/oktavenmap.tsv");
    const auto octaves = readTable(octavePath, {QStringLiteral("alephbetid"), QStringLiteral("oktave")});
    for (int i = 0; i < octaves.size(); ++i)
        content.octaves << ContentOctave{number(octaves[i][0], octavePath, i + 2), int(number(octaves[i][1], octavePath, i + 2))};
    return content;
}
