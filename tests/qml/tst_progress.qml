import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin
import KavrelinTest

// A finished quiz as the learner meets it again: its mistakes on the
// result, its best score on the menu and the overview, the progress page
// and its reset.
ChalkTestCase {
    id: testCase

    name: "Progress"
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

    function wrongTitle(quiz) {
        const titles = quiz.choiceTitles
        for (let i = 0; i < titles.length; ++i)
            if (titles[i] !== TestProbe.rightAnswerOf(quiz))
                return titles[i]
        return ""
    }

    function resetStore() {
        const before = Progress.revision
        Progress.resetProgress()
        tryVerify(() => Progress.revision > before)
    }

    function initTestCase() {
        resetStore()
    }

    function test_1_finishedQuizShowsMistakesAndBestScore() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.currentItem && findChild(app.stack.currentItem, "sublevelButton0") !== null)
        const menu = app.stack.currentItem
        verify(!findChild(menu, "bestScore0").visible)
        click(findChild(menu, "sublevelButton0"))
        tryVerify(() => app.stack.currentItem !== menu && !app.stack.busy)
        const page = app.stack.currentItem
        const quiz = page.quiz
        const wrong = []
        for (let unit = 1; unit <= 48; ++unit) {
            tryVerify(() => TestProbe.unitNumber(quiz) === unit && quiz.view === TrainingUnitChoicechipScreenState.Unit
                      && !TestProbe.awaitingUnit(quiz))
            if (unit === 2 || unit === 7) {
                wrong.push({ question: quiz.task, chosen: wrongTitle(quiz), correct: TestProbe.rightAnswerOf(quiz) })
                verify(quiz.chooseAnswer(wrongTitle(quiz)))
            } else {
                verify(quiz.chooseAnswer(TestProbe.rightAnswerOf(quiz)))
            }
            quiz.pressWeiter()
        }
        tryCompare(quiz, "view", TrainingUnitChoicechipScreenState.Result)
        tryVerify(() => findChild(page, "mistakesList") !== null)
        compare(findChild(page, "resultText").text, "Richtige Antworten:\n46 von 48")
        compare(findChild(page, "mistakesHeading").text, "2 Fehler in dieser Runde:")
        for (let i = 0; i < wrong.length; ++i) {
            const row = findChild(page, "mistake" + i)
            verify(row !== null)
            compare(row.question, wrong[i].question)
            compare(row.chosen, wrong[i].chosen)
            compare(row.correct, wrong[i].correct)
            // "Hebr. Buchstabe - Lat. Buchstabe": the question is Hebrew, the answers Latin.
            verify(row.questionIsHebrew)
            verify(!row.chosenIsHebrew)
        }
        verify(findChild(page, "backToOverview").visible)

        click(findChild(page, "backToOverview"))
        tryCompare(app.stack, "depth", 1)
        const best = findChild(menu, "bestScore0")
        tryCompare(best, "visible", true)
        compare(best.text, "Bestes Ergebnis: 46/48")
        verify(!findChild(menu, "fullMarks").visible)
        verify(!findChild(menu, "bestScore1").visible)

        Navigator.pushPage("TrainingLevelsOverview", {})
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const level1 = findChild(app.stack.currentItem, "levelProgress1")
        tryCompare(level1, "text", "Quizze abgeschlossen: 1 von 4")
    }

    // The reset button sits below the fold: reached by Tab, it is scrolled
    // into sight rather than focused out of view.
    function test_3_tabScrollsTheFocusIntoView() {
        const app = createTemporaryObject(appComponent, testCase, { initialRoute: "/lernstand" })
        tryVerify(() => app.stack.currentItem && app.stack.currentItem.objectName === "progressPage" && !app.stack.busy)
        const page = app.stack.currentItem
        const list = findChild(page, "progressList")
        const reset = findChild(page, "resetButton")
        waitForRendering(page)
        verify(list.contentHeight > list.height, "the page fits; the test needs it to scroll")
        compare(list.contentY, 0)
        page.forceActiveFocus()
        for (let i = 0; i < 5 && !reset.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(reset.activeFocus)
        const place = reset.mapToItem(list, 0, 0)
        verify(place.y >= 0 && place.y + reset.height <= list.height, "the focused button is out of view at " + place.y)
    }

    function test_2_progressPageListsTheQuizAndResets() {
        const app = createTemporaryObject(appComponent, testCase, { initialRoute: "/lernstand" })
        tryVerify(() => app.stack.currentItem && app.stack.currentItem.objectName === "progressPage")
        const page = app.stack.currentItem
        tryVerify(() => findChild(page, "finishedQuiz0") !== null)
        verify(findChild(page, "knowledgeGrid") !== null)
        compare(findChild(page, "daysSummary").text, "48 Antworten in den letzten 30 Tagen")

        // Escape leaves the dialog; the keys are back on the button from the
        // first frame of its fade, not after it.
        const button = findChild(page, "resetButton")
        const dialog = findChild(page, "resetDialog")
        button.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", true)
        verify(findChild(dialog.contentItem, "cancelReset").activeFocus)
        keyClick(Qt.Key_Escape)
        verify(dialog.visible, "the dialog fades out")
        verify(button.activeFocus, "the keys are on " + testCase.Window.activeFocusItem)
        tryVerify(() => !dialog.visible)
        verify(findChild(page, "finishedQuiz0") !== null, "Escape deletes nothing")

        click(button)
        tryCompare(dialog, "opened", true)
        click(findChild(dialog.contentItem, "confirmReset"))
        tryVerify(() => findChild(page, "finishedQuiz0") === null)
        tryCompare(findChild(page, "daysSummary"), "text", "In den letzten 30 Tagen noch keine Antworten.")
    }
}
