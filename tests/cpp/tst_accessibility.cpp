// A disabled button reads as disabled to a screen reader, whether the
// button or a parent is switched. (That the change is announced shows on
// the real bus, in the a11y walk: offscreen has no accessibility bridge.)
#include "app.h"
#include "coursecatalogue.h"
#include "enabledstate.h"
#include "hebrewspokennames.h"

#include <QAccessible>
#include <QSet>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installEnabledStateAccessibility();
    }

    void buttonReportsItsEnabledState_data()
    {
        QTest::addColumn<bool>("throughParent");
        QTest::newRow("the button itself") << false;
        QTest::newRow("its parent") << true;
    }
    void buttonReportsItsEnabledState()
    {
        QFETCH(bool, throughParent);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\n"
                          "Item { property alias button: button\n"
                          "  Button { id: button; text: \"Weiter\"; Accessible.name: text } }",
                          QUrl());
        QQuickWindow window;
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *holder = qobject_cast<QQuickItem *>(root.get());
        holder->setParentItem(window.contentItem());
        auto *button = root->property("button").value<QQuickItem *>();
        QVERIFY(button);

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Weiter"));
        QVERIFY(!iface->state().disabled);
        QVERIFY(iface->parent());

        QQuickItem *switched = throughParent ? holder : button;
        switched->setEnabled(false);
        QVERIFY(iface->state().disabled);
        QVERIFY(!iface->state().focusable);

        switched->setEnabled(true);
        QVERIFY(!iface->state().disabled);
        QVERIFY(iface->state().focusable);
        // The same interface answers every time it is asked for.
        QCOMPARE(QAccessible::queryAccessibleInterface(button), iface);
    }

    // A long page read by Tab alone: while a reader listens every text is a
    // stop, in reading order, and the page scrolls it into the window;
    // without one, Tab passes over the texts.
    void readingStopsScrollIntoViewWhileAReaderListens()
    {
        QQmlEngine engine;
        App::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kavrelin\n"
                          "FocusFlickable { width: 300; height: 200; contentHeight: column.height\n"
                          "  Column { id: column; width: 300\n"
                          "    Repeater { model: 12\n"
                          "      ChalkText { required property int index; width: 300; height: 60\n"
                          "        text: \"Zeile \" + index; Accessible.ignored: true\n"
                          "        ReadingStop { text: parent.text } } } } }",
                          QUrl());
        QQuickWindow window;
        window.resize(300, 200);
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *page = qobject_cast<QQuickItem *>(root.get());
        page->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // No reader: Tab passes over the texts.
        QAccessible::setActive(false);
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(!window.activeFocusItem() || !window.activeFocusItem()->activeFocusOnTab());
        QCOMPARE(page->property("contentY").toReal(), 0.0);

        QAccessible::setActive(true);
        for (int row = 0; row < 12; ++row) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(focused);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focused);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zeile %1").arg(row));
            QVERIFY(iface->state().focusable);
            const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
            QTRY_VERIFY2(place.top() >= 0 && place.bottom() <= window.height(), qPrintable(QString::number(row)));
        }
        QVERIFY(page->property("contentY").toReal() > 0);
    }

    // Between a letter and its name (or spelling) a question must not be
    // answerable by ear: the side of single letters is described instead.
    void questionsDoNotSoundLikeTheirAnswer_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("saidTask");
        QTest::addColumn<QStringList>("saidChoices");
        const QString samech = QStringLiteral("ein geschlossener Kreis");
        const QString mem = HebrewSpokenNames::described(QChar(u'מ'));
        QTest::newRow("letter to name") << "ס" << QStringList{"Mem", "Samech"} << samech << QStringList{"Mem", "Samech"};
        QTest::newRow("name to letter") << "Samech" << QStringList{"מ", "ס"} << "Samech" << QStringList{mem, samech};
        QTest::newRow("letter to spelling") << "ס" << QStringList{"מם", "סמך"} << samech
                                            << QStringList{"Mem Mem", "Samech Mem Kaf"};
        QTest::newRow("spelling to letter") << "סמך" << QStringList{"מ", "ס"} << "Samech Mem Kaf" << QStringList{mem, samech};
        QTest::newRow("final form to its name") << "ך" << QStringList{"Endzeichen", "Kaf"}
                                                << HebrewSpokenNames::described(QChar(u'ך'))
                                                << QStringList{"Endzeichen", "Kaf"};
        // Where the name gives nothing away it is said.
        QTest::newRow("letter to number") << "ס" << QStringList{"40", "60"} << "Samech" << QStringList{"40", "60"};
        QTest::newRow("number to letter") << "60" << QStringList{"מ", "ס"} << "60" << QStringList{"Mem", "Samech"};
        QTest::newRow("meaning to letter") << "Haus" << QStringList{"ב", "ה"} << "Haus" << QStringList{"Beth", "He"};
        QTest::newRow("no choices") << "ס" << QStringList{} << "Samech" << QStringList{};
    }

    void questionsDoNotSoundLikeTheirAnswer()
    {
        QFETCH(QString, task);
        QFETCH(QStringList, choices);
        const HebrewSpokenNames::SpokenQuestion said = HebrewSpokenNames::spokenQuestion(task, choices);
        QTEST(said.task, "saidTask");
        QTEST(said.choices, "saidChoices");
    }

    // Every one of the 27 has a description of its own, and none names a
    // letter or says a number (a place in the alphabet gives the answer
    // away and sounds like a value).
    void everyLetterHasItsOwnDescription()
    {
        QSet<QString> seen;
        for (const QChar letter : CourseCatalogue::alphabet()) {
            const QString said = HebrewSpokenNames::described(letter);
            QVERIFY2(!said.isEmpty(), qPrintable(QString(letter)));
            QVERIFY2(!seen.contains(said), qPrintable(said));
            QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(said));
            seen.insert(said);
            for (const CourseCatalogue::Letter &other : CourseCatalogue::letters())
                QVERIFY2(!other.germanName.isEmpty() && !said.contains(other.germanName), qPrintable(said));
        }
        QVERIFY(HebrewSpokenNames::described(QLatin1Char('A')).isEmpty());

        // Letters that look alike are told apart from the first words on.
        const auto opening = [](QChar letter) {
            return HebrewSpokenNames::described(letter).section(QLatin1Char(' '), 0, 2);
        };
        for (const auto &[a, b] : {std::pair{u'א', u'צ'}, {u'ג', u'נ'}, {u'ו', u'י'}, {u'ו', u'ן'}})
            QVERIFY2(opening(QChar(a)) != opening(QChar(b)), qPrintable(opening(QChar(a))));
        // Waw stands the whole height; Jod is the short one.
        QVERIFY(HebrewSpokenNames::described(QChar(u'ו')).contains(QStringLiteral("ganze Zeilenhöhe")));
        QVERIFY(HebrewSpokenNames::described(QChar(u'י')).contains(QStringLiteral("kurz")));
    }
};

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
