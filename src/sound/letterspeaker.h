#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One speaker control: the letter it says, whether it can, and why not. The
// player behind it is shared; its output is loaded when the first speaker
// appears, not at start-up.
class LetterSpeaker : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // One of the 27 letters; anything else has no recording.
    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY letterChanged FINAL)
    Q_PROPERTY(bool available READ available NOTIFY availabilityChanged FINAL)
    // Short German reason while it is not available, else empty.
    Q_PROPERTY(QString reason READ reason NOTIFY availabilityChanged FINAL)
    // "Aussprache anhören: Aleph"; without the name where the recording is a
    // question.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY letterChanged FINAL)
    Q_PROPERTY(bool namesLetter READ namesLetter WRITE setNamesLetter NOTIFY letterChanged FINAL)
    // What a pointer's tooltip and a screen reader's description say.
    Q_PROPERTY(QString description READ description NOTIFY availabilityChanged FINAL)
    // Where the recording says another name than the course does.
    Q_PROPERTY(QString heardNameNote READ heardNameNote NOTIFY letterChanged FINAL)

public:
    explicit LetterSpeaker(QObject *parent = nullptr);

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    bool available() const { return reason().isEmpty(); }
    QString reason() const;
    QString accessibleName() const;
    bool namesLetter() const { return m_namesLetter; }
    void setNamesLetter(bool names);
    QString description() const;
    QString heardNameNote() const;

    // The key that replays the sound where a speaker is shown.
    static QString replayKeyText() { return QStringLiteral("H"); }

    Q_INVOKABLE bool play();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void letterChanged();
    void availabilityChanged();

private:
    void readyLetter();

    QString m_letter;
    bool m_complete = false;
    bool m_namesLetter = true;
};
