#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The welcome page's fixed content: its texts and the 27 letter cards, with
// the picture and the transition tag of each card.
class WelcomeContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList cardImages READ cardImages CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString motto READ motto CONSTANT FINAL)
    Q_PROPERTY(QString introduction READ introduction CONSTANT FINAL)
    Q_PROPERTY(QString levelsButtonText READ levelsButtonText CONSTANT FINAL)

public:
    static WelcomeContent *create(QQmlEngine *, QJSEngine *) { return new WelcomeContent; }

    // File names of the card pictures: the 22 letters in alphabetical order,
    // then the five final forms. A new list on every call.
    static QStringList cardImages();
    static QString title();
    static QString motto();
    static QString introduction();
    static QString levelsButtonText();

    // The folder of the card pictures in the asset bundle.
    static QString cardsFolder();
    // Where a card's picture lies in the asset bundle ("assets/pics/...").
    Q_INVOKABLE static QString picturePath(const QString &cardImage);
    // The same picture as a URL for Image.source.
    Q_INVOKABLE static QString pictureUrl(const QString &cardImage);
    // The strip shows small copies of the cards ("assets/pics/kavrelin_karten/klein/...",
    // this many pixels square); a card that needs more pixels shows the picture itself.
    static int stripPictureSide() { return 320; }
    static QString stripPicturePath(const QString &cardImage);
    // The strip's picture for Image.source, served by the card provider.
    Q_INVOKABLE static QString stripPictureUrl(const QString &cardImage, qreal pixels);
    // The file behind it as a URL, for the log line of a missing picture.
    Q_INVOKABLE static QString stripPictureFileUrl(const QString &cardImage, qreal pixels);
    // Identity of a card's picture in the strip and on the detail page.
    Q_INVOKABLE static QString transitionTag(const QString &cardImage);
    // What a card says when its picture is missing: "1-Aleph.jpg" -> "1 Aleph".
    Q_INVOKABLE static QString cardCaption(const QString &cardImage);
    // The Hebrew letter a card shows; empty for an unknown picture.
    Q_INVOKABLE static QString cardLetter(const QString &cardImage);
};
