/*
 * Supplies the welcome screen's fixed German texts and what it needs to show the 27 card pictures.
 * cardImages() gives bare file names, and these are the key for the rest: paths, URLs, captions
 * and transition tags are all derived from them by string work. The path functions put a folder
 * before the name, and the URL functions pass that path through PlatformService. No state is kept,
 * and nothing here checks that a picture exists.
 */
#include "welcomescreenmodel.h"

#include "platformservice.h"

// Ascending by the number before the dash, the end forms following 400 as 500 to 900. The names
// double as text: cardCaption() builds the caption from them, so renaming a picture changes its
// caption too.
QStringList WelcomeScreenModel::cardImages()
{
    return {
        QStringLiteral("1-Aleph.jpg"),
        QStringLiteral("2-Beth.jpg"),
        QStringLiteral("3-Gimel.jpg"),
        QStringLiteral("4-Dalet.jpg"),
        QStringLiteral("5-He.jpg"),
        QStringLiteral("6-Waw.jpg"),
        QStringLiteral("7-Sajin.jpg"),
        QStringLiteral("8-Chet.jpg"),
        QStringLiteral("9-Thet.jpg"),
        QStringLiteral("10-Jod.jpg"),
        QStringLiteral("20-Kaf.jpg"),
        QStringLiteral("30-Lamed.jpg"),
        QStringLiteral("40-Mem.jpg"),
        QStringLiteral("50-Nun.jpg"),
        QStringLiteral("60-Samech.jpg"),
        QStringLiteral("70-Ajin.jpg"),
        QStringLiteral("80-Peh.jpg"),
        QStringLiteral("90-Zade.jpg"),
        QStringLiteral("100-Koph.jpg"),
        QStringLiteral("200-Resch.jpg"),
        QStringLiteral("300-Schin.jpg"),
        QStringLiteral("400-Taw.jpg"),
        QStringLiteral("500-End-Kaf.jpg"),
        QStringLiteral("600-End-Mem.jpg"),
        QStringLiteral("700-End-Nun.jpg"),
        QStringLiteral("800-End-Peh.jpg"),
        QStringLiteral("900-End-Zade.jpg"),
    };
}

QString WelcomeScreenModel::title()
{
    return QStringLiteral("Kavrelin Lernkurs");
}

QString WelcomeScreenModel::motto()
{
    return QStringLiteral(
        "Im Wort ist die Schöpferkraft der hebräischen Buchstaben verborgen, mit welchen Deine Welt "
        "erschaffen wird. Dabei ist jedes Wort ein \"komplexes Symbol\"! Alles was ist, ist durch das "
        "Wort \"geWORTen\"!");
}

QString WelcomeScreenModel::introduction()
{
    return QStringLiteral(
        " Du brauchst keine weltliche Schulbank zu drücken, um auf spielerische Weise diese 27 hebräischen Zeichen zu "
        "lernen. Mit diesem Lernwerkzeug kannst Du Dir das hebräische Alphabet samt seiner Symbolik ganz allein "
        "aneignen. Die 22 Buchstaben spannen sich über drei Oktaven. Jeder Buchstabe hat einen Laut, einen "
        "Zahlenwert, einen Namen, eine Bedeutung und eine rot-blaue Symbolik. Nun stellen sich Dir die 27 Zeichen "
        "der Reihe nach vor. Lass sie in aller Ruhe auf Dich wirken und in Dir nachhallen...");
}

QString WelcomeScreenModel::levelsButtonText()
{
    return QStringLiteral("Weiter zu den Training-Level");
}

QString WelcomeScreenModel::picturePath(const QString &cardImage)
{
    return QStringLiteral("assets/pics/kavrelin_karten/") + cardImage;
}

QString WelcomeScreenModel::pictureUrl(const QString &cardImage)
{
    return PlatformService::instance().assetUrl(picturePath(cardImage)).toString();
}

QString WelcomeScreenModel::stripPicturePath(const QString &cardImage)
{
    return QStringLiteral("assets/pics/kavrelin_karten/klein/") + cardImage;
}

QString WelcomeScreenModel::stripPictureUrl(const QString &cardImage, qreal pixels)
{
    // At exactly stripPictureSide() pixels the picture from klein/ is still used; only a larger
    // request falls through to the one pictureUrl() gives.
    if (pixels > stripPictureSide())
        return pictureUrl(cardImage);
    return PlatformService::instance().assetUrl(stripPicturePath(cardImage)).toString();
}

QString WelcomeScreenModel::cardCaption(const QString &cardImage)
{
    // Everything before the first dot, then only the first dash becomes a space: "500-End-Kaf.jpg"
    // is cut to "500-End-Kaf", the dash is found at 3, and the caption is "500 End-Kaf".
    QString caption = cardImage.section(QLatin1Char('.'), 0, 0);
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    // indexOf() gives -1 when there is no dash, which must not be used as an index; a dash at
    // position 0 stays as it is.
    if (dash > 0)
        caption[dash] = QLatin1Char(' ');
    return caption;
}

QString WelcomeScreenModel::transitionTag(const QString &cardImage)
{
    return QStringLiteral("location-card-image-") + cardImage;
}
