// A disabled button reads as disabled to a screen reader, whether the
// button or a parent is switched. (That the change is announced shows on
// the real bus, in the a11y walk: offscreen has no accessibility bridge.)
#include "enabledstate.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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
};

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
