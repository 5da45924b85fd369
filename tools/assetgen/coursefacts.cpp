#include "coursefacts.h"

#include "letternames.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

namespace CourseFacts {

namespace {

[[noreturn]] void fail(const QString &file, int line, const QString &what)
{
    throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what).toStdString());
}

// Same format as the letter tables: UTF-8, one header, tab-separated, every
// field filled.
QList<QStringList> readTable(const QString &path, const QStringList &header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, 0, QStringLiteral("cannot be read"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first().split(QLatin1Char('\t')) != header)
        fail(path, 1, QStringLiteral("the header must be: ") + header.join(QLatin1Char(' ')));
    QList<QStringList> rows;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() != header.size())
            fail(path, i + 1, QStringLiteral("%1 fields, expected %2").arg(fields.size()).arg(header.size()));
        for (const QString &field : fields) {
            if (field.isEmpty() || field.trimmed() != field)
                fail(path, i + 1, QStringLiteral("an empty field or blanks at its ends"));
        }
        rows << fields;
    }
    return rows;
}

bool isHebrew(QChar c)
{
    return c.unicode() >= 0x0591 && c.unicode() <= 0x05F4;
}

} // namespace

Facts load(const QString &contentDir, const Content &content)
{
    Facts facts;
    const QString soundsPath = contentDir + QStringLiteral("/laute.tsv");
    const QList<QStringList> sounds
        = readTable(soundsPath, {QStringLiteral("hebrbuchstabe"), QStringLiteral("laut"), QStringLiteral("kurz"),
            QStringLiteral("grund")});
    for (const ContentLetter &letter : content.letters) {
        const auto row = std::find_if(
            sounds.cbegin(), sounds.cend(), [&](const QStringList &r) { return r.at(0) == letter.hebrbuchstabe; });
        if (row == sounds.cend())
            fail(soundsPath, 0, QStringLiteral("no row for ") + letter.hebrbuchstabe);
        facts.sounds << Sound {row->at(0), row->at(1), row->at(3)};
    }
    if (sounds.size() != content.letters.size())
        fail(soundsPath, 0, QStringLiteral("%1 rows for %2 letters").arg(sounds.size()).arg(content.letters.size()));

    const QList<QStringList> words = readTable(contentDir + QStringLiteral("/woerter.tsv"),
        {QStringLiteral("wort"), QStringLiteral("umschrift"), QStringLiteral("deutsch"), QStringLiteral("zeigt")});
    for (const QStringList &row : words)
        facts.words << Word {row.at(0), row.at(1), row.at(2), row.at(3)};
    return facts;
}

const Sound &soundOf(const Facts &facts, const QString &letter)
{
    for (const Sound &sound : facts.sounds) {
        if (sound.letter == letter)
            return sound;
    }
    throw std::runtime_error("no sound for " + letter.toStdString());
}

QString keepOrder(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        result += text.at(i);
        if (isHebrew(text.at(i)) && (i + 1 == text.size() || !isHebrew(text.at(i + 1))))
            result += QChar(0x200E);
    }
    return result;
}

QList<std::pair<QString, QString>> conventions(const Content &content)
{
    QStringList finals;
    QStringList bases;
    for (const ContentLetter &letter : content.letters) {
        if (LetterNames::isFinalForm(letter)) {
            finals << letter.hebrbuchstabe;
            bases << LetterNames::baseLetter(content, letter).hebrbuchstabe;
        }
    }
    if (finals.isEmpty())
        throw std::runtime_error("the content has no final forms");
    const ContentLetter *firstFinal = nullptr;
    for (const ContentLetter &letter : content.letters) {
        if (!firstFinal && LetterNames::isFinalForm(letter))
            firstFinal = &letter;
    }
    const ContentLetter &kaf = LetterNames::baseLetter(content, *firstFinal);
    return {
        {QStringLiteral("Chip"),
            keepOrder(QStringLiteral(
                "Der Chip (Lat. Buchstabe) schreibt meist den Laut so, wie ein Deutscher ihn schreibt: W, J, Ch, "
                "Sch und T für ו, י, ח, ש und ת. Wo der Laut für Deutsche stumm ist oder zwei Buchstaben denselben "
                "Chip bekämen, nimmt der Kurs den lateinischen Buchstaben, der vom hebräischen abstammt: A für א, "
                "O für ע und Q für ק. Th für ט folgt dem griechischen Theta, das von Thet abstammt, und der "
                "überlieferten Umschrift; so bleibt T für ת. Z und Tz sind ein Paar: ז klingt wie das s in "
                "„Sonne“ und trägt Z, weil das lateinische Z von ihm abstammt; ein Deutscher liest Z aber als ts, "
                "und dieser Laut gehört צ, dessen Chip Tz ihn schreibt wie in „Katze“. So haben alle 22 Buchstaben "
                "verschiedene Chips. Der Chip zeigt den harten oder üblichen Laut; die "
                "weichen Laute von ב, כ und פ und das s von שׂ zeigt er nicht."))},
        {kFinalForms,
            keepOrder(QStringLiteral("Eine Endform ist derselbe Buchstabe in der Gestalt, die er am Wortende hat. "
                                     "Sie trägt den Chip, die Bedeutung und beide Symboliken ihres "
                                     "Grundbuchstabens; ihr Name ist der des Grundbuchstabens mit „End-“ davor "
                                     "(%1 heißt End-%2). Eigene Werte hat sie nur bei Zahl und Schreibweise. "
                                     "Nach Bedeutung und Name fragt die App bei Endformen nie. ך und ף tragen die "
                                     "Chips K und P, gesprochen werden sie ch und f.")
                          .arg(finals.value(0), kaf.name))},
        {QStringLiteral("Zahl"),
            keepOrder(QStringLiteral("Die Endformen zählen nach der großen Zählung (Mispar gadol) 500 bis 900. In "
                                     "der gewöhnlichen Zählung haben sie den Wert ihres Grundbuchstabens, %1 also "
                                     "%2.")
                          .arg(finals.value(0), kaf.zahl))},
        {QStringLiteral("Symbolik"),
            QStringLiteral("Symbolik rot und Symbolik blau folgen dem Sefer Jezira in der Fassung des Gaon von Wilna; "
                           "andere Fassungen ordnen Planeten und Fähigkeiten anders zu. Welche der drei Mütter das "
                           "Zünglein, die Schale des Verdienstes und die Schale der Schuld ist, sagt der Text nicht "
                           "Buchstabe für Buchstabe: Diese Zuordnung ist eine Deutung.")},
        {QStringLiteral("Bedeutung"),
            QStringLiteral("Unsicher sind die Bildbedeutungen von He, Chet, Thet, Samech, Zade und Koph; sie werden "
                           "auch anders gelesen, etwa Thet als Rad oder Koph als Hinterkopf.")},
    };
}

} // namespace CourseFacts
