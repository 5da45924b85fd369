#include "screenreader.h"

#include <QFileInfo>

ScreenReader::ScreenReader(QObject *parent)
    : QObject(parent)
    , m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

ScreenReader::~ScreenReader()
{
    QAccessible::removeActivationObserver(this);
}

void ScreenReader::accessibilityActiveChanged(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}

QString ScreenReader::pictureMessage(const QUrl &picture)
{
    // The words as the four pictures show them, in their order.
    struct Message
    {
        const char *file;
        const char *text;
    };
    static const Message messages[] = {
        {"Feedback48.png", "Perfekt! Alle 48 Antworten richtig. Du beherrschst diese Zuordnung!"},
        {"Feedback45-47.png", "Sehr gut! Nur ein bis drei Fehler – fast alles sitzt schon."},
        {"Feedback40-44.png", "Gut gemacht! Die meisten Antworten stimmen. Übe die falschen noch einmal."},
        {"Feedback0-40.png", "Weiter üben! Übung macht den Meister: Wiederhole die Oktaven in Ruhe."},
    };
    const QString file = QFileInfo(picture.path()).fileName();
    for (const Message &message : messages)
        if (file == QLatin1String(message.file))
            return QString::fromUtf8(message.text);
    return {};
}
