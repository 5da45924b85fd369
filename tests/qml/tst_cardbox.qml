import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin
import KavrelinTest

// A card-box session of three cards through the real pages: the options
// set it up, the quiz screen asks it, and after a restart the Lernstand
// page shows the cards in their new boxes.
ChalkTestCase {
    id: testCase

    name: "CardBox"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
            initialRoute: "/levelmenu"
        }
    }

    function wrongTitle(quiz) {
        const titles = quiz.choiceTitles
        for (let i = 0; i < titles.length; ++i)
            if (titles[i] !== TestProbe.rightAnswerOf(quiz))
                return titles[i]
        return ""
    }

    function test_sessionMovesTheCards() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        const selection = app.stack.currentItem
        compare(selection.objectName, "trainingOrTestSelection")

        // The options page: a size, the reset with its confirmation, Escape back.
        click(findChild(selection, "optionsButton"))
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const optionsPage = app.stack.currentItem
        compare(optionsPage.objectName, "optionsScreen")
        const options = findChild(optionsPage, "optionsState")
        tryVerify(() => options.loaded)
        click(findChild(optionsPage, "sessionSize10"))
        compare(options.sessionSize, 10)
        verify(findChild(optionsPage, "sessionSize10").checked)
        // Three cards keep the run short; the page offers 10, 20 and 30.
        options.sessionSize = 3
        click(findChild(optionsPage, "resetCardBoxButton"))
        const dialog = findChild(optionsPage, "resetCardBoxDialog")
        tryVerify(() => dialog.opened)
        click(findChild(dialog, "confirmCardBoxReset"))
        tryVerify(() => options.resetText !== "" && !dialog.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)

        click(findChild(selection, "trainingRadio"))
        click(findChild(selection, "slipboxRadio"))
        click(findChild(selection, "wertSwitch"))
        click(findChild(selection, "startButton"))
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const quiz = app.stack.currentItem.quiz
        compare(quiz.run.ending, QuizRun.CardBox)
        tryVerify(() => quiz.view === TrainingUnitChoicechipScreenState.Unit, 10000)
        // Each new card is shown with its answer first, then asked.
        compare(TestProbe.unitCount(quiz), 6)
        let asked = 0
        let unit = 1
        while (quiz.view !== TrainingUnitChoicechipScreenState.Result) {
            tryVerify(() => TestProbe.unitNumber(quiz) === unit && quiz.view === TrainingUnitChoicechipScreenState.Unit
                      && !TestProbe.awaitingUnit(quiz))
            // A new card shows where it stands.
            verify(quiz.progressText.startsWith("Neue Karte"))
            if (quiz.choiceTitles.length === 1) {
                verify(quiz.prompt.startsWith("Neue Karte"))
                verify(quiz.chooseAnswer(quiz.choiceTitles[0]))
            } else {
                ++asked
                const chosen = asked === 2 ? wrongTitle(quiz) : TestProbe.rightAnswerOf(quiz)
                verify(quiz.chooseAnswer(chosen))
                // Verdicts as in the level quizzes.
                verify(Qt.colorEqual(quiz.checkVerdict(chosen), asked === 2 ? Colors.wrong : Colors.right))
            }
            quiz.pressWeiter()
            ++unit
        }
        // The card answered wrong came back once more; only its first answer counts.
        compare(asked, 4)
        const page = app.stack.currentItem
        tryVerify(() => findChild(page, "cardBoxResultView") !== null)
        tryCompare(quiz.run, "cardsFellBack", 1)
        // New cards stay in box 1: met today, recalled only from tomorrow on.
        compare(quiz.run.cardsMovedUp, 0)
        tryVerify(() => quiz.run.nextDueText.startsWith("Nächste Karte fällig am "))
        compare(quiz.run.fellBackText, "1 Karte zurück in Fach 1")
        click(findChild(page, "backToOverview"))
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)

        // As after a restart: the boxes come from the file.
        DatabaseHook.restartProgressStore()
        app.routes("/lernstand")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const progressPage = app.stack.currentItem
        tryVerify(() => findChild(progressPage, "box1") !== null && findChild(progressPage, "box1").cards === 3)
        compare(findChild(progressPage, "box2").cards, 0)
        verify(findChild(progressPage, "boxChartStop").Accessible.name.startsWith("Fach 1: 3 Karten, Fach 2: 0 Karten"))
        compare(findChild(progressPage, "boxesSummary").text, "3 Karten im Zettelkasten")
    }

    // Escape closes the reset dialog with a fade; the keys are back on the
    // button that opened it from the first frame of that fade, not after it.
    function test_resetDialogGivesTheKeysBackAtOnce() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        click(findChild(app.stack.currentItem, "optionsButton"))
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const optionsPage = app.stack.currentItem
        const button = findChild(optionsPage, "resetCardBoxButton")
        const dialog = findChild(optionsPage, "resetCardBoxDialog")
        button.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(() => dialog.opened)
        verify(findChild(dialog, "cancelCardBoxReset").activeFocus)
        keyClick(Qt.Key_Escape)
        verify(dialog.visible, "the dialog fades out")
        verify(button.activeFocus, "the keys are on " + testCase.Window.activeFocusItem)
        tryVerify(() => !dialog.visible)
        verify(button.activeFocus)
    }
}
