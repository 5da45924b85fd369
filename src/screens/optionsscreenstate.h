#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The options page: the card box's session size, its new cards a day, the
// aspects it asks and its reset, kept in the progress store, and what the
// program is made of ("Über").
class OptionsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sessionSize READ sessionSize WRITE setSessionSize NOTIFY sessionSizeChanged FINAL)
    Q_PROPERTY(QList<int> sessionSizes READ sessionSizes CONSTANT FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sessionSizeChanged FINAL)
    // New cards a day, apart from the session size.
    Q_PROPERTY(int newPerDay READ newPerDay WRITE setNewPerDay NOTIFY newPerDayChanged FINAL)
    Q_PROPERTY(QList<int> newPerDayChoices READ newPerDayChoices CONSTANT FINAL)
    // The aspects that can join Bedeutung and Wert in the card box: their
    // keys, German captions, and which of them are in.
    Q_PROPERTY(QStringList extraAspectKeys READ extraAspectKeys CONSTANT FINAL)
    Q_PROPERTY(QStringList extraAspectCaptions READ extraAspectCaptions CONSTANT FINAL)
    Q_PROPERTY(QStringList extraAspects READ extraAspects NOTIFY extraAspectsChanged FINAL)
    // Per entry of extraAspectKeys, whether it is chosen: a list QML indexes without JavaScript.
    Q_PROPERTY(QList<bool> extraAspectsChosen READ extraAspectsChosen NOTIFY extraAspectsChanged FINAL)
    // Set once the reset is done: "Der Zettelkasten ist leer."
    Q_PROPERTY(QString resetText READ resetText NOTIFY resetTextChanged FINAL)
    Q_PROPERTY(QString appName READ appName CONSTANT FINAL)
    Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)
    Q_PROPERTY(QString contentText READ contentText CONSTANT FINAL)
    Q_PROPERTY(QStringList fontLines READ fontLines CONSTANT FINAL)
    Q_PROPERTY(QStringList soundLines READ soundLines CONSTANT FINAL)

public:
    explicit OptionsScreenState(QObject *parent = nullptr);

    int sessionSize() const { return m_sessionSize; }
    // Stores any positive size; the page offers 10, 20 and 30.
    void setSessionSize(int size);
    static QList<int> sessionSizes() { return {10, 20, 30}; }
    bool loaded() const { return m_loaded; }
    int newPerDay() const { return m_newPerDay; }
    void setNewPerDay(int count);
    static QList<int> newPerDayChoices() { return {5, 10, 20, 30}; }
    static QStringList extraAspectKeys();
    static QStringList extraAspectCaptions();
    QStringList extraAspects() const { return m_extraAspects; }
    QList<bool> extraAspectsChosen() const
    {
        QList<bool> chosen;
        for (const QString &key : extraAspectKeys())
            chosen << m_extraAspects.contains(key);
        return chosen;
    }
    Q_INVOKABLE void setExtraAspect(const QString &key, bool included);
    QString resetText() const { return m_resetText; }

    // "Zettelkasten zurücksetzen", once confirmed: every card is new again.
    Q_INVOKABLE void resetCardBox();

    static QString appName() { return QStringLiteral("Kavrelin Trainer"); }
    static QString versionText();
    static QString contentText();
    static QStringList fontLines();
    // Where the letters' recordings come from and under which licence.
    static QStringList soundLines();

signals:
    void sessionSizeChanged();
    void newPerDayChanged();
    void extraAspectsChanged();
    void resetTextChanged();

private:
    static QCoro::Task<> load(QPointer<OptionsScreenState> self);

    int m_sessionSize;
    int m_newPerDay;
    QStringList m_extraAspects;
    bool m_loaded = false;
    QString m_resetText;
};
