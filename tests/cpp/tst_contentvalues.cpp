// Values from the content database as the pages show them: literally, never
// as markup, and within the page however long they are.
#include "app.h"
#include "testprobe.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace TestSupport;

namespace {

// Taken as markup, the <br> would make this two lines; shown literally it stays one, which is why
// the tests expect a lineCount of 1 for values starting with it.
const QString markup = QStringLiteral("<b>H</b><br><i>fett</i>");
// Serves twice: the fixture builds values of exactly this length, and the tests recognise a long
// value by comparing its size with it.
constexpr int longLength = 5000;

// The built content with two aspects of every letter replaced: odd ids get
// markup, even ids a value of 5,000 characters without a space.
QString writeHostileContent(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("content.db"));
    // The empty path tells initTestCase that the copy failed, and it stops there.
    if (!QFile::copy(builtDatabasePath(), path))
        return {};
    // QFile::copy carries the source's permissions over, so a read-only built file would give a
    // copy that cannot be opened for writing.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    // The ids are read to the end first, so the updates do not change the table while the select
    // is still stepping through it.
    QList<int> ids;
    SQLite::Statement select(db, "SELECT id FROM alephbet ORDER BY id");
    while (select.executeStep())
        ids << select.getColumn(0).getInt();
    SQLite::Statement update(db, "UPDATE alephbet SET bedeutung = ?1, latbuchstabe = ?1 WHERE id = ?2");
    for (int id : std::as_const(ids)) {
        // The id keeps the values apart. Id 7 gives the markup, a space and "7"; id 8 gives "0008"
        // and 4996 times x, 5000 characters together. That sum holds for ids of up to four digits,
        // since rightJustified does not shorten a longer one.
        const QString value = id % 2 ? markup + QLatin1Char(' ') + QString::number(id)
                                     : QString::number(id).rightJustified(4, QLatin1Char('0'))
                + QString(longLength - 4, QLatin1Char('x'));
        update.bind(1, value.toStdString());
        update.bind(2, id);
        update.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next round depends on this call.
        update.reset();
    }
    return path;
}

// openWindow fills in the route, the width and the height. The route lands inside a QML string, so
// it must hold no quotation mark. The alias is how currentPage gets from the window to the App.
const char *kWindowQml = R"(
import QtQuick
import QtQuick.Controls
import Kavrelin
ApplicationWindow {
    property alias app: app
    width: %2
    height: %3
    visible: true
    App { id: app; anchors.fill: parent; initialRoute: "%1" }
}
)";

// Walks the visual tree depth first, with root itself included, so value(0) on the result is the
// first match in tree order. An item inside a hidden parent counts as hidden too and is not found.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (root->objectName() == name && root->isVisible())
        found << root;
    for (QQuickItem *child : root->childItems())
        found << itemsNamed(child, name);
    return found;
}

// Asks for the name as a screen reader would get it. Qt keeps the interface, so it is not deleted
// here; an item without one yields an empty string.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class ContentValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // One hostile database serves the whole run. If a check fails here, Qt Test runs none of the
    // test functions, so they can rely on the database being in place.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        prepareLikeTheProgram();
        QVERIFY(m_dir.isValid());
        const QString path = writeHostileContent(m_dir);
        QVERIFY(!path.isEmpty());
        setContentDatabase(dbOnFile(path, true));
    }

    // Lets go of the database while its file still exists; m_dir deletes the folder later, when
    // the test object is destroyed.
    void cleanupTestCase() { setContentDatabase(nullptr); }

    void quizChipsAndTaskShowValuesLiterallyWithinThePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("shot");
        QTest::newRow("values as chips") << "/level02_02" << "quiz-chips";
        QTest::newRow("value as task") << "/level02_05" << "quiz-task";
    }
    void quizChipsAndTaskShowValuesLiterallyWithinThePage()
    {
        QFETCH(QString, route);
        QFETCH(QString, shot);
        auto window = openWindow(route);
        QVERIFY(window);
        // Set inside the wait below. Once the wait has succeeded, its last round has left a page
        // with a quiz here, so both can be used without another null check.
        QObject *page = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            page = currentPage(*window);
            auto *quiz = page ? page->property("quiz").value<QObject *>() : nullptr;
            return quiz && quiz->property("view").toInt() == 3 && !TestProbe().awaitingUnit(quiz);
        }, 10000));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);
        auto *quiz = page->property("quiz").value<QObject *>();
        const int pageWidth = window->width();

        const QList<QQuickItem *> chips = itemsNamed(window->contentItem(), QStringLiteral("choiceChip"));
        // Hidden chips are not in the list, so a chip that is missing or invisible shows up here.
        // Without this check the loop would pass on an empty list.
        QCOMPARE(chips.size(), quiz->property("choiceTitles").toStringList().size());
        int longChips = 0;
        int markupChips = 0;
        for (QQuickItem *chip : chips) {
            const QString title = chip->property("title").toString();
            auto *label = itemsNamed(chip, QStringLiteral("choiceLabel")).value(0);
            QVERIFY(label);
            // The text property holds the same string whether or not it is rendered as markup, so
            // the format has to be checked as well as the text.
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
            QCOMPARE(label->property("text").toString(), title);
            QVERIFY2(label->property("lineCount").toInt() <= 2, qPrintable(title.left(20)));
            // Scene coordinates include the offsets of the parents, which makes the edges
            // comparable with the window's width.
            const QRectF place = chip->mapRectToScene(chip->boundingRect());
            QVERIFY2(place.left() >= 0 && place.right() <= pageWidth, qPrintable(title.left(20)));
            // A long value is cut for the eye, but its accessible name must still be the whole
            // value. Titles that are neither long nor markup get just the general checks above.
            if (title.size() == longLength) {
                ++longChips;
                QVERIFY(chip->property("truncated").toBool());
                QCOMPARE(accessibleName(chip), title);
            } else if (title.startsWith(markup)) {
                ++markupChips;
                QCOMPARE(label->property("lineCount").toInt(), 1);
                QVERIFY(!chip->property("truncated").toBool());
            }
        }
        // Proves that the loop met both kinds of hostile value on this route; with ordinary titles
        // alone it would have passed without testing them.
        if (route == QLatin1String("/level02_02"))
            QVERIFY(longChips > 0 && markupChips > 0);

        auto *task = itemsNamed(window->contentItem(), QStringLiteral("task")).value(0);
        QVERIFY(task);
        QCOMPARE(task->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(task->property("lineCount").toInt() <= 3);
        QVERIFY(task->mapRectToScene(task->boundingRect()).right() <= pageWidth);
        if (route == QLatin1String("/level02_05")) {
            const QString value = quiz->property("task").toString();
            // The task must be one of the replaced values, otherwise the comparison that follows
            // would say nothing about hostile content.
            QVERIFY(value.size() == longLength || value.startsWith(markup));
            QCOMPARE(task->property("text").toString(), value);
        }
        saveShot(*window, shot);
    }

    // Eight chips of 5,000 characters stack far below the window: the unit
    // scrolls, Tab brings the last chip into view and a click there answers.
    // Nothing in the layout loops on its own size.
    void lastChipIsReachableInASmallWindow_data()
    {
        QTest::addColumn<QSize>("size");
        // The last chip starts below the window whichever values are drawn.
        QTest::addColumn<bool>("overflows");
        // False merely leaves out the check that the last chip starts below the window; it does
        // not claim that the chip fits.
        QTest::newRow("desktop") << QSize(1280, 800) << false;
        QTest::newRow("phone") << QSize(390, 844) << true;
        QTest::newRow("small") << QSize(300, 300) << true;
    }
    void lastChipIsReachableInASmallWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, overflows);
        // Created before the window, so a binding loop reported while the QML is being built is
        // captured along with later ones.
        LogCapture log;
        auto window = openWindow(QStringLiteral("/level02_02"), size);
        QVERIFY(window);
        QObject *quiz = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            QObject *page = currentPage(*window);
            quiz = page ? page->property("quiz").value<QObject *>() : nullptr;
            return quiz && quiz->property("view").toInt() == 3 && !TestProbe().awaitingUnit(quiz);
        }, 10000));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);

        QList<QQuickItem *> chips = itemsNamed(window->contentItem(), QStringLiteral("choiceChip"));
        QCOMPARE(chips.size(), 8);
        const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        // The order in the item tree says nothing about the place on the page, so the chips are
        // sorted by their top edge; the last one is then the lowest.
        std::sort(chips.begin(), chips.end(),
            [&](QQuickItem *a, QQuickItem *b) { return sceneRect(a).top() < sceneRect(b).top(); });
        QQuickItem *last = chips.last();
        if (overflows)
            QVERIFY(sceneRect(last).top() > size.height());

        // Goes on from wherever the focus is and presses nothing if the item already has it. After
        // 20 presses without success it returns false. The pause lets the scrolling settle before
        // positions are read.
        const auto tabTo = [&](QQuickItem *item) {
            for (int tabs = 0; tabs < 20 && !item->hasActiveFocus(); ++tabs)
                QTest::keyClick(window.get(), Qt::Key_Tab);
            QTest::qWait(50);
            return item->hasActiveFocus();
        };

        // A cut label's tip holds a few lines of the value, not the page.
        auto cut = std::find_if(chips.cbegin(), chips.cend(),
            [](QQuickItem *chip) { return chip->property("truncated").toBool(); });
        QVERIFY(cut != chips.cend());
        QVERIFY(tabTo(*cut));
        // The position is taken after tabTo, because tabbing may have scrolled the chip.
        QTest::mouseMove(window.get(), sceneRect(*cut).center().toPoint());
        // A popup is a QObject but no QQuickItem, so itemsNamed would not find it; findChild
        // searches the object tree instead.
        auto *tip = (*cut)->findChild<QObject *>(QStringLiteral("valueToolTip"));
        QVERIFY(tip);
        QTRY_VERIFY(tip->property("opened").toBool());
        // The parent of the content item is the popup's own item, which includes padding and
        // background, so the whole tip is measured and not just its text.
        auto *tipItem = tip->property("contentItem").value<QQuickItem *>()->parentItem();
        const QRectF tipPlace = tipItem->mapRectToScene(tipItem->boundingRect());
        QVERIFY2(QRectF(QPointF(0, 0), size).contains(tipPlace), qPrintable(QString("%1,%2 %3x%4")
            .arg(tipPlace.x()).arg(tipPlace.y()).arg(tipPlace.width()).arg(tipPlace.height())));
        QVERIFY(tipPlace.height() <= size.height() / 3.0);
        // At 300x300 the tip may be 100 high and 200 wide, since half the width, 150, is below the
        // floor of 200. At 1280x800 the limit is 640 wide.
        QVERIFY(tipPlace.width() <= std::max(size.width() / 2.0, 200.0));
        saveShot(*window, QStringLiteral("quiz-tip-%1x%2").arg(size.width()).arg(size.height()));
        QTest::mouseMove(window.get(), QPoint(size.width() - 1, 0));
        // Waits on visible and not on opened, so the closing has finished and the tip cannot cover
        // the chip that is clicked next.
        QTRY_VERIFY(!tip->property("visible").toBool());

        QVERIFY(tabTo(last));
        const QRectF place = sceneRect(last);
        QVERIFY2(place.top() >= 0 && place.top() < size.height(), qPrintable(QString::number(place.top())));
        // At most 8 pixels below the chip's top, because the centre of a tall chip can lie outside
        // the window. With the top at 280 and a height of 60 in a window 300 high, the centre
        // would be 310, but the click goes to 288.
        const QPoint target(int(place.center().x()), int(std::min(place.center().y(), place.top() + 8)));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, target);
        QTRY_COMPARE(TestProbe().selectedAnswer(quiz), last->property("title").toString());

        saveShot(*window, QStringLiteral("quiz-last-chip-%1x%2").arg(size.width()).arg(size.height()));
        QVERIFY2(!log.contains(QStringLiteral("Binding loop")), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }

    void puzzleChipsShowValuesLiterallyWithinTheStrip()
    {
        auto window = openWindow(QStringLiteral("/level04"));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem *grid = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            grid = findItem(window->contentItem(), QStringLiteral("letterGrid"));
            return grid && !grid->childItems().isEmpty();
        }, 10000));
        QTest::qWait(400); // the page transition
        QQuickItem *cell = grid->childItems().first();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, cell->mapToScene(cell->boundingRect().center()).toPoint());
        QObject *state = nullptr;
        // currentPage gives null during the page transition, so the wait goes on until the puzzle
        // page is current and its state is loaded.
        QVERIFY(QTest::qWaitFor([&] {
            QObject *page = currentPage(*window);
            state = page ? page->property("puzzleState").value<QObject *>() : nullptr;
            return state && state->property("isLoaded").toBool();
        }, 10000));
        QTest::qWait(400);

        // The strip's order is drawn anew on every build and only the chips
        // in view exist: walk the whole strip, so every value is looked at
        // whatever the draw.
        auto *strip = findItem(window->contentItem(), QStringLiteral("choiceStrip"));
        QVERIFY(strip);
        const int count = strip->property("count").toInt();
        QVERIFY(count > 0);
        int longChips = 0;
        for (int index = 0; index < count; ++index) {
            // Must come before itemAtIndex: making the index current lets the view create that
            // chip, while a chip that does not exist is returned as null.
            strip->setProperty("currentIndex", index);
            QQuickItem *chip = nullptr;
            QVERIFY(QMetaObject::invokeMethod(strip, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, chip), Q_ARG(int, index)));
            QVERIFY2(chip && chip->objectName() == QLatin1String("choiceChip"), qPrintable(QString::number(index)));
            const QString value = chip->property("value").toString();
            auto *label = itemsNamed(chip, QStringLiteral("chipLabel")).value(0);
            QVERIFY(label);
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
            QCOMPARE(label->property("text").toString(), value);
            QVERIFY(label->property("lineCount").toInt() <= 2);
            QVERIFY2(chip->width() <= strip->width(), qPrintable(QString::number(chip->width())));
            QCOMPARE(accessibleName(chip), value);
            if (value.size() == longLength) {
                ++longChips;
                QVERIFY(label->property("truncated").toBool());
            } else if (value.startsWith(markup)) {
                QCOMPARE(label->property("lineCount").toInt(), 1);
            }
        }
        QVERIFY(longChips > 0);
        saveShot(*window, QStringLiteral("puzzle-strip"));
    }

private:
    // Replaces the engine, so a window from an earlier call must be gone by then. Here each window
    // is a local of its test and dies before the next call. The caller owns the result, which is
    // null if the QML fails to load.
    std::unique_ptr<QQuickWindow> openWindow(const QString &route, QSize size = {1280, 800})
    {
        m_engine = std::make_unique<QQmlEngine>();
        App::prepareEngine(*m_engine);
        QQmlComponent component(m_engine.get());
        component.setData(QString::fromLatin1(kWindowQml).arg(route).arg(size.width()).arg(size.height()).toUtf8(),
            QUrl(QStringLiteral("qrc:/tests/Window.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        if (!window)
            qWarning() << component.errorString();
        return window;
    }

    // Returns null while the stack is still moving between pages, so the callers can simply poll
    // until it settles.
    static QObject *currentPage(QQuickWindow &window)
    {
        auto *app = window.property("app").value<QObject *>();
        auto *stack = app ? app->property("stack").value<QObject *>() : nullptr;
        return stack && !stack->property("busy").toBool() ? stack->property("currentItem").value<QObject *>()
                                                           : nullptr;
    }

    // To look at the pages: KAVRELIN_SHOT_DIR=<dir>, best under Xvfb.
    static void saveShot(QQuickWindow &window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("KAVRELIN_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        window.grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QTemporaryDir m_dir;
    // A member, so that the engine outlives the window that openWindow hands to the test.
    std::unique_ptr<QQmlEngine> m_engine;
};

// Real windows need a GUI application, which this macro creates.
QTEST_MAIN(ContentValuesTest)
#include "tst_contentvalues.moc"
