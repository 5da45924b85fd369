#pragma once

#include <QFont>
#include <QString>

// The two bundled fonts under the family names the app uses.
namespace Fonts {

inline const QString hebrewFamily = QStringLiteral("Ezra");
inline const QString chalkFamily = QStringLiteral("CoolCrayon");

// Loads SILEOT.ttf and CabinSketch-Regular.ttf from the directory and maps
// "Ezra" and "CoolCrayon" to them; throws std::runtime_error when a file
// is missing or unreadable.
void load(const QString &directory);

// Ezra SIL at a pixel size: the Hebrew letters, and Latin body text in print.
QFont hebrew(double pixelSize);
// Cabin Sketch at a pixel size: every chalk text.
QFont chalk(double pixelSize);
// The same at point sizes, for the PDF documents.
QFont hebrewPoints(double pointSize);
QFont chalkPoints(double pointSize);

// Throws std::runtime_error when the font lacks a character of the text:
// Qt would silently take it from some system font, and the output would then
// depend on the machine.
void requireCoverage(const QFont &font, const QString &text);

} // namespace Fonts
