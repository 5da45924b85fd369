#include "welcomecontent.h"

#include "cardpictureprovider.h"
#include "coursecatalogue.h"
#include "platformservice.h"

QStringList WelcomeContent::cardImages()
{
    QStringList images;
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
        images << QStringLiteral("%1-%2.jpg").arg(letter.value).arg(letter.germanName);
    return images;
}

QString WelcomeContent::title()
{
    return QStringLiteral("Kavrelin Lernkurs");
}

QString WelcomeContent::motto()
{
    return QStringLiteral(
        "Im Wort ist die Schöpferkraft der hebräischen Buchstaben verborgen, mit welchen Deine Welt "
        "erschaffen wird. Dabei ist jedes Wort ein \"komplexes Symbol\"! Alles was ist, ist durch das "
        "Wort \"geWORTen\"!");
}

QString WelcomeContent::introduction()
{
    return QStringLiteral(
        " Du brauchst keine weltliche Schulbank zu drücken, um auf spielerische Weise diese 27 hebräischen Zeichen zu "
        "lernen. Mit diesem Lernwerkzeug kannst Du Dir das hebräische Alphabet samt seiner Symbolik ganz allein "
        "aneignen. Die 22 Buchstaben spannen sich über drei Oktaven. Jeder Buchstabe hat einen Laut, einen "
        "Zahlenwert, einen Namen, eine Bedeutung und eine rot-blaue Symbolik. Nun stellen sich Dir die 27 Zeichen "
        "der Reihe nach vor. Lass sie in aller Ruhe auf Dich wirken und in Dir nachhallen...");
}

QString WelcomeContent::levelsButtonText()
{
    return QStringLiteral("Weiter zu den Training-Level");
}

QString WelcomeContent::cardsFolder()
{
    return QStringLiteral("assets/pics/kavrelin_karten/");
}

QString WelcomeContent::picturePath(const QString &cardImage)
{
    return cardsFolder() + cardImage;
}

QString WelcomeContent::pictureUrl(const QString &cardImage)
{
    return PlatformService::instance().assetUrl(picturePath(cardImage)).toString();
}

QString WelcomeContent::stripPicturePath(const QString &cardImage)
{
    return cardsFolder() + QStringLiteral("klein/") + cardImage;
}

namespace {

QString stripPictureKey(const QString &cardImage, qreal pixels)
{
    return pixels > WelcomeContent::stripPictureSide() ? WelcomeContent::picturePath(cardImage)
                                                           : WelcomeContent::stripPicturePath(cardImage);
}

} // namespace

QString WelcomeContent::stripPictureUrl(const QString &cardImage, qreal pixels)
{
    return QStringLiteral("image://%1/%2")
        .arg(CardPictureProvider::name(), stripPictureKey(cardImage, pixels).mid(cardsFolder().size()));
}

QString WelcomeContent::stripPictureFileUrl(const QString &cardImage, qreal pixels)
{
    return PlatformService::instance().assetUrl(stripPictureKey(cardImage, pixels)).toString();
}

QString WelcomeContent::cardCaption(const QString &cardImage)
{
    QString caption = cardImage.section(QLatin1Char('.'), 0, 0);
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    if (dash > 0)
        caption[dash] = QLatin1Char(' ');
    return caption;
}

QString WelcomeContent::cardLetter(const QString &cardImage)
{
    const qsizetype at = cardImages().indexOf(cardImage);
    return at < 0 ? QString() : QString(CourseCatalogue::letters().at(at).hebrew);
}

QString WelcomeContent::transitionTag(const QString &cardImage)
{
    return QStringLiteral("location-card-image-") + cardImage;
}
