#include "fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

#include <stdexcept>

namespace Fonts {

namespace {

QString ezraFamily;
QString cabinFamily;

QString addFont(const QDir &directory, const QString &fileName)
{
    const QString path = directory.filePath(fileName);
    // From memory, not from the path: the PDF writer orders its embedded
    // fonts by a key that includes the file name, so the documents would
    // change with the checkout's folder.
    QFile file(path);
    const int id = file.open(QIODevice::ReadOnly) ? QFontDatabase::addApplicationFontFromData(file.readAll()) : -1;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot load font " + path.toStdString());
    return families.first();
}

QFont make(const QString &family, double size, bool points)
{
    QFont font(family);
    if (points)
        font.setPointSizeF(size);
    else
        font.setPixelSize(qMax(1, qRound(size)));
    // Outlines scale exactly; hinting would make sizes jump between pictures.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

void load(const QString &directory)
{
    const QDir dir(directory);
    ezraFamily = addFont(dir, QStringLiteral("SILEOT.ttf"));
    cabinFamily = addFont(dir, QStringLiteral("CabinSketch-Regular.ttf"));
    QFont::insertSubstitution(hebrewFamily, ezraFamily);
    QFont::insertSubstitution(chalkFamily, cabinFamily);
}

QFont hebrew(double pixelSize)
{
    return make(ezraFamily, pixelSize, false);
}

QFont chalk(double pixelSize)
{
    return make(cabinFamily, pixelSize, false);
}

QFont hebrewPoints(double pointSize)
{
    return make(ezraFamily, pointSize, true);
}

QFont chalkPoints(double pointSize)
{
    return make(cabinFamily, pointSize, true);
}

void requireCoverage(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t character : text.toUcs4()) {
        const auto category = QChar::category(character);
        if (category == QChar::Separator_Space || category == QChar::Other_Format || category == QChar::Other_Control)
            continue;
        if (!raw.supportsCharacter(character))
            throw std::runtime_error(QStringLiteral("font %1 has no U+%2 (in \"%3\")")
                                         .arg(font.family())
                                         .arg(uint(character), 4, 16, QLatin1Char('0'))
                                         .arg(text)
                                         .toStdString());
    }
}

} // namespace Fonts
