#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether a screen reader listens (the accessibility bridge is on).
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

signals:
    void activeChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_active = false;
};
