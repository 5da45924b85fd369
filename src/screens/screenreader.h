#pragma once

#include <QAccessible>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What a screen reader needs beyond what is drawn: whether one listens (the
// accessibility bridge is on), and the words that are part of a picture.
class ScreenReader : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // While one listens, texts that are only read become stops for Tab, so
    // a reader reaches them and the page scrolls them into view.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)

public:
    explicit ScreenReader(QObject *parent = nullptr);
    ~ScreenReader() override;

    bool active() const { return m_active; }

    // The message drawn into a quiz feedback picture, known by its file name;
    // empty for any other picture.
    Q_INVOKABLE static QString pictureMessage(const QUrl &picture);

signals:
    void activeChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_active = false;
};
