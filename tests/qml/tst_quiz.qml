import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin
import KavrelinTest

// Plays quizzes through the real pages with the mouse and the keyboard.
ChalkTestCase {
    id: testCase

    name: "Quiz"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
            initialRoute: "/level01_overview"
        }
    }

    Component {
        id: modesComponent

        App {
            width: testCase.width
            height: testCase.height
            initialRoute: "/levelmenu"
        }
    }

    function itemsNamed(root, name, found) {
        if (root.objectName === name)
            found.push(root)
        for (let i = 0; i < root.children.length; ++i)
            itemsNamed(root.children[i], name, found)
        return found
    }

    function chipFor(page, title) {
        const chips = itemsNamed(page, "choiceChip", [])
        for (let i = 0; i < chips.length; ++i)
            if (chips[i].title === title)
                return chips[i]
        return null
    }

    function wrongTitle(quiz) {
        const titles = quiz.choiceTitles
        for (let i = 0; i < titles.length; ++i)
            if (titles[i] !== TestProbe.rightAnswerOf(quiz))
                return titles[i]
        return ""
    }

    // Opens "Hebr. Buchstabe - Zahl" from the level 1 menu; returns the quiz page.
    function openQuiz(app) {
        tryVerify(() => app.stack.currentItem && findChild(app.stack.currentItem, "sublevelButton1") !== null)
        const menu = app.stack.currentItem
        waitForRendering(menu)
        click(findChild(menu, "sublevelButton1"))
        tryVerify(() => app.stack.currentItem !== menu && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.title, "Hebr. Buchstabe - Zahl")
        tryCompare(page.quiz, "view", TrainingUnitChoicechipScreenState.Unit, 5000)
        return page
    }

    function waitForUnit(page, number) {
        tryVerify(() => TestProbe.unitNumber(page.quiz) === number && page.quiz.view === TrainingUnitChoicechipScreenState.Unit
                  && !TestProbe.awaitingUnit(page.quiz) && chipFor(page, TestProbe.rightAnswerOf(page.quiz)) !== null, 15000)
        // New chips sit at the row's start until their row is laid out.
        const row = chipFor(page, TestProbe.rightAnswerOf(page.quiz)).parent
        waitForItemPolished(row)
        waitForItemPolished(row.parent)
    }

    // Every database read held back: the page keeps drawing and its back
    // button closes it while the quiz is still being generated (one read
    // builds the whole quiz, so it is held long enough to outlast the clicks).
    function test_slowQueryLeavesThePageResponsive() {
        DatabaseHook.delayJobs(2500)
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.currentItem && findChild(app.stack.currentItem, "sublevelButton1") !== null)
        const menu = app.stack.currentItem
        waitForRendering(menu)
        click(findChild(menu, "sublevelButton1"))
        tryVerify(() => app.stack.currentItem !== menu && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.quiz.view, TrainingUnitChoicechipScreenState.Loading)

        let frames = 0
        const count = () => ++frames
        page.Window.window.frameSwapped.connect(count)
        tryVerify(() => frames >= 5)
        page.Window.window.frameSwapped.disconnect(count)
        compare(page.quiz.view, TrainingUnitChoicechipScreenState.Loading)
        verify(DatabaseHook.unfinishedJobs() > 0)

        const back = findChild(page, "backButton")
        verify(back.visible)
        click(back)
        tryVerify(() => app.stack.currentItem === menu && !app.stack.busy)
        // Closed while the reads still run; their result is dropped.
        verify(DatabaseHook.unfinishedJobs() > 0)
        DatabaseHook.delayJobs(0)
        tryVerify(() => DatabaseHook.unfinishedJobs() === 0, 20000)
    }

    function test_allRightEndsWith48Of48() {
        const app = createTemporaryObject(appComponent, testCase)
        const page = openQuiz(app)
        const menu = app.stack.get(0)
        for (let unit = 1; unit <= 48; ++unit) {
            waitForUnit(page, unit)
            const progress = findChild(page, "progressText")
            verify(progress.text.endsWith("G: " + unit + " / 48"), progress.text)
            const weiter = findChild(page, "weiterButton")
            verify(!weiter.enabled)
            click(chipFor(page, TestProbe.rightAnswerOf(page.quiz)))
            verify(weiter.enabled)
            click(weiter)
        }
        tryCompare(page.quiz, "view", TrainingUnitChoicechipScreenState.Result)
        const result = findChild(page, "resultText")
        tryVerify(() => result !== null)
        compare(result.text.replace("\n", "/"), "Richtige Antworten:/48 von 48")
        const picture = findChild(page, "feedbackPicture")
        compare(picture.source.toString(), "qrc:/assets/pics/feedback/oktavenquiz/Feedback48.png")
        compare(picture.status, Image.Ready)
        verify(!findChild(page, "backButton").visible)

        click(findChild(page, "backToOverview"))
        tryCompare(app.stack, "depth", 1)
        compare(app.stack.currentItem, menu)
    }

    // The exam judges nothing on the page: the chosen chip only stands out,
    // and choosing again moves that ground until "Weiter".
    function test_examChipShowsOnlyTheChoice() {
        const app = createTemporaryObject(modesComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        const selection = app.stack.currentItem
        waitForRendering(selection)
        click(findChild(selection, "examRadio"))
        click(findChild(selection, "startButton"))
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        waitForUnit(page, 1)
        const right = chipFor(page, TestProbe.rightAnswerOf(page.quiz))
        const wrong = chipFor(page, wrongTitle(page.quiz))
        const none = Qt.rgba(0, 0, 0, 0)

        click(wrong)
        verify(Qt.colorEqual(wrong.background.color, Colors.examChosen))
        compare(right.background.color, none)
        verify(!findChild(wrong, "verdictMark").visible)
        click(right)
        verify(Qt.colorEqual(right.background.color, Colors.examChosen))
        compare(wrong.background.color, none)
        verify(!findChild(right, "verdictMark").visible)
        // Still nothing that pulses.
        wait(300)
        compare(wrong.background.color, none)
    }

    function test_wrongAnswerIsRedAndTheRightOnePulses() {
        const app = createTemporaryObject(appComponent, testCase)
        const page = openQuiz(app)
        waitForUnit(page, 1)
        const right = chipFor(page, TestProbe.rightAnswerOf(page.quiz))
        const wrong = chipFor(page, wrongTitle(page.quiz))
        compare(right.background.color, Qt.rgba(0, 0, 0, 0))

        click(wrong)
        compare(wrong.background.color, Qt.color("#E53935"))
        verify(findChild(wrong, "verdictMark").visible)
        verify(!findChild(right, "verdictMark").visible)
        tryVerify(() => right.background.color.a > 0.6)
        tryVerify(() => right.background.color.a < 0.3)
        compare(TestProbe.correctAnswersCount(page.quiz), 0)

        // A second tap changes nothing.
        click(right)
        compare(TestProbe.selectedAnswer(page.quiz), wrong.title)
        compare(wrong.background.color, Qt.color("#E53935"))
        compare(TestProbe.correctAnswersCount(page.quiz), 0)
        verify(!findChild(right, "verdictMark").visible)

        // The keys: Enter goes on, a digit chooses the chip at its place.
        keyClick(Qt.Key_Return)
        waitForUnit(page, 2)
        const rightPlace = page.quiz.choiceTitles.indexOf(TestProbe.rightAnswerOf(page.quiz))
        keyClick(Qt.Key_1 + rightPlace)
        compare(TestProbe.selectedAnswer(page.quiz), TestProbe.rightAnswerOf(page.quiz))
        compare(chipFor(page, TestProbe.rightAnswerOf(page.quiz)).background.color, Qt.color("#43A047"))
        compare(TestProbe.correctAnswersCount(page.quiz), 1)
        keyClick(Qt.Key_Space)
        waitForUnit(page, 3)
        // Space on an answered chip goes on too, as "Weiter" says; it does
        // not answer again.
        const third = TestProbe.rightAnswerOf(page.quiz)
        keyClick(Qt.Key_1 + page.quiz.choiceTitles.indexOf(third))
        chipFor(page, wrongTitle(page.quiz)).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        waitForUnit(page, 4)
        compare(TestProbe.correctAnswersCount(page.quiz), 2)

        click(findChild(page, "backButton"))
        tryCompare(app.stack, "depth", 1)
    }

    function test_hebrewChipsAreAnnouncedByName() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.currentItem && findChild(app.stack.currentItem, "sublevelButton3") !== null)
        click(findChild(app.stack.currentItem, "sublevelButton3"))
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.title, "Zahl - Hebr. Buchstabe")
        tryCompare(page.quiz, "view", TrainingUnitChoicechipScreenState.Unit, 5000)
        const chip = chipFor(page, "א") || chipFor(page, "ח") || chipFor(page, "ס")
        verify(chip !== null)
        verify(["Aleph", "Chet", "Samech"].indexOf(chip.Accessible.name) >= 0, chip.Accessible.name)
    }
}
