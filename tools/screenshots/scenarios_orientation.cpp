// The welcome page, a card enlarged, the levels overview (top, end and the
// failure dialog) and the training/exam choice.
#include "testsupport.h"
#include "scenario.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace ScreenshotSteps;

// An empty name stands for "no page yet", so callers can compare without a null test.
QString pageName(QObject *app)
{
    QObject *page = currentPage(app);
    return page ? page->objectName() : QString();
}

bool showsPage(QObject *app, const QString &name)
{
    return waitFor([&] { return pageName(app) == name; });
}

// Documents go to a scratch folder on the phone sizes.
void prepareDocumentFolder()
{
    // Static, so the folder is shared by the scenarios that open the overview and stays until the
    // program ends.
    static QTemporaryDir folder;
    FakePlatform &platform = TestSupport::fakePlatform();
    platform.setDocumentsDir(folder.path());
    platform.setExternalStorageDir(folder.path());
    platform.setAndroidSdkLevel(33);
}

bool openOverview(QQuickWindow *window, QObject *app)
{
    // Comes before the click, so that the overview finds the scratch folder from the moment it is
    // created.
    prepareDocumentFolder();
    if (!click(window, find(currentPage(app), QStringLiteral("levelsButton")))
        || !showsPage(app, QStringLiteral("trainingLevelsOverview")))
        return false;
    QObject *state = find(currentPage(app), QStringLiteral("overviewState"));
    // A page without the state object gives false at once. Otherwise the wait lasts until the
    // loading view has gone.
    const bool ready = state && waitFor([state] { return !state->property("showsLoadingView").toBool(); });
    QTest::qWait(300); // pictures and the push transition
    return ready;
}

// Scrolls every list of the page to its end.
void scrollToEnd(QQuickItem *item)
{
    // Tested by class name, because QQuickFlickable belongs to Qt's private headers. ListView and
    // GridView derive from it and match too.
    if (item->inherits("QQuickFlickable")) {
        // Content of 1500 in a view of 600 ends at 900. Content that fits gives zero or less and
        // is left where it is.
        const qreal end = item->property("contentHeight").toReal() - item->height();
        if (end > 0)
            item->setProperty("contentY", end);
    }
    // Goes on into the children of a list as well, so lists nested inside another are reached.
    for (QQuickItem *child : item->childItems())
        scrollToEnd(child);
}

bool clickNamed(QQuickWindow *window, QObject *app, const char *name)
{
    // A fresh window may take the first press as the pointer entering it.
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
    const bool clicked = click(window, find(currentPage(app), QString::fromLatin1(name)));
    // Gives the page time to react, so that calls can be chained and the next control is already
    // usable.
    QTest::qWait(250);
    return clicked;
}

// Where nullptr takes the place of the steps, the page of the route is the picture and nothing has
// to be done on it.
const bool registered = registerScenarios({
    {QStringLiteral("welcome"), QString(),
        [](QQuickWindow *, QObject *app) { return showsPage(app, QStringLiteral("welcomeScreen")); }},
    {QStringLiteral("welcome-card-detail"), QString(),
        [](QQuickWindow *window, QObject *app) {
            QObject *card = find(currentPage(app), QStringLiteral("location-card-image-3-Gimel.jpg"));
            // The click on a missing or unreachable card ends the steps before the wait for the
            // detail page begins.
            if (!click(window, card) || !showsPage(app, QStringLiteral("welcomeCardDetail")))
                return false;
            QTest::qWait(400);
            return true;
        }},
    {QStringLiteral("overview"), QString(), openOverview},
    {QStringLiteral("overview-end"), QString(),
        [](QQuickWindow *window, QObject *app) {
            if (!openOverview(window, app))
                return false;
            // openOverview has succeeded, so there is a page to start from; scrollToEnd itself
            // does not test for null.
            scrollToEnd(qobject_cast<QQuickItem *>(currentPage(app)));
            QTest::qWait(100);
            return true;
        }},
    {QStringLiteral("overview-open-failed"), QString(),
        [](QQuickWindow *window, QObject *app) {
            // Replaces the opening of files with one that reports this error, so the failure does
            // not depend on the programs installed.
            TestSupport::fakePlatform().setFileOpener(
                [](const PlatformService::OpenRequest &) { return QStringLiteral("No APP found to open this file."); });
            if (!openOverview(window, app))
                return false;
            QObject *state = find(currentPage(app), QStringLiteral("overviewState"));
            const QString manual = state->property("manualFileName").toString();
            // On the desktop the dialog is asked for directly with the text. Elsewhere the manual
            // is opened through the replaced opener, whose error leads to the dialog.
            if (PlatformService::instance().isDesktop())
                QMetaObject::invokeMethod(
                    state, "showOpenResultDialog", Q_ARG(QString, QStringLiteral("No APP found to open this file.")));
            else
                QMetaObject::invokeMethod(state, "openDocument", Q_ARG(QString, manual));
            const bool shown = waitFor([state] { return state->property("openResultDialogVisible").toBool(); });
            QTest::qWait(300);
            // Takes the failing opener away again, so that scenarios run later do not inherit it.
            TestSupport::fakePlatform().setFileOpener(nullptr);
            return shown;
        }},
    {QStringLiteral("levelmenu"), QStringLiteral("/levelmenu"), nullptr},
    {QStringLiteral("levelmenu-training"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *window, QObject *app) {
            // Uses real clicks in the order in which the choices build on each other; the first
            // that fails stops the rest.
            return clickNamed(window, app, "trainingRadio") && clickNamed(window, app, "octavesRadio")
                && clickNamed(window, app, "bedeutungSwitch");
        }},
});

} // namespace
