pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One quiz of levels 1 to 3: generates its units, shows them one by one
// with choice chips and ends with the result. Keys 1–9 choose a chip,
// Enter or Space press "Weiter".
FocusScope {
    id: page

    required property gameModel gameModel
    required property string title
    required property color color
    // The training by octaves, the exam or the card box; a level quiz without.
    property quizPlan plan

    readonly property alias quiz: quiz
    readonly property real windowHeight: Window.height > 0 ? Window.height : height
    readonly property quizPageSizes sizes: QuizLayout.pageSizes(quiz.isDesktop, height)
    readonly property quizResultSizes resultSizes: QuizLayout.resultSizes(quiz.isDesktop, windowHeight, width > height)
    readonly property int view: quiz.view

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: title
    StackView.onActivated: forceActiveFocus()

    Keys.onPressed: event => {
        if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Back) && quiz.asksBeforeLeaving) {
            leaveDialog.open()
            event.accepted = true
        } else if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            quiz.chooseAnswerAt(event.key - Qt.Key_1)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            quiz.pressWeiter()
            event.accepted = true
        } else if (event.key === Qt.Key_H && (quiz.heardLetter !== "" || quiz.taskSound !== ""
                                              || quiz.questionRecording !== "") && unitViews.count > 0) {
            (unitViews.itemAt(0) as UnitView).replaySound()
            event.accepted = true
        }
    }

    TrainingUnitChoicechipScreenState {
        id: quiz

        gameModel: page.gameModel
        plan: page.plan
    }

    BlackboardBackground {
        anchors.fill: parent
    }

    LoadingView {
        anchors.fill: parent
        visible: page.view === TrainingUnitChoicechipScreenState.Loading
                 || page.view === TrainingUnitChoicechipScreenState.Waiting
    }

    ChalkText {
        objectName: "failureText"
        visible: page.view === TrainingUnitChoicechipScreenState.Failed
        anchors.centerIn: parent
        width: 0.85 * parent.width
        horizontalAlignment: Text.AlignHCenter
        text: quiz.failureText
        font.pixelSize: page.sizes.titleFont
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // Built only while shown. A Repeater of one rather than a Loader: the
    // Loader of Qt 6.4 cannot build a component bound to this page.
    Repeater {
        id: unitViews

        model: page.view === TrainingUnitChoicechipScreenState.Unit ? 1 : 0

        UnitView {
            anchors.fill: parent
            quiz: page.quiz
            title: page.title
            taskColor: page.color
            sizes: page.sizes
            bottomReserve: Math.max(back.height, progress.height + page.sizes.progressMargin)
        }
    }

    Repeater {
        model: page.view === TrainingUnitChoicechipScreenState.Result && page.quiz.run.ending === QuizRun.Score ? 1 : 0

        ResultView {
            anchors.fill: parent
            quiz: page.quiz
            sizes: page.resultSizes
        }
    }

    Repeater {
        model: page.view === TrainingUnitChoicechipScreenState.Result && page.quiz.run.ending === QuizRun.Exam ? 1 : 0

        ExamResultView {
            anchors.fill: parent
            quiz: page.quiz
            sizes: page.resultSizes
        }
    }

    Repeater {
        model: page.view === TrainingUnitChoicechipScreenState.Result && page.quiz.run.ending === QuizRun.CardBox ? 1 : 0

        CardBoxResultView {
            anchors.fill: parent
            quiz: page.quiz
            sizes: page.resultSizes
        }
    }

    Repeater {
        model: page.view === TrainingUnitChoicechipScreenState.NothingDue ? 1 : 0

        CardBoxNothingDueView {
            anchors.fill: parent
            quiz: page.quiz
            sizes: page.resultSizes
        }
    }

    ChalkText {
        id: progress

        objectName: "progressText"
        visible: page.view === TrainingUnitChoicechipScreenState.Unit
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: page.sizes.progressMargin
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        text: quiz.progressText
        font.pixelSize: page.sizes.progressFont
        Accessible.role: Accessible.Paragraph
        Accessible.name: quiz.spokenProgress
    }

    BackButton {
        id: back

        objectName: "backButton"
        visible: page.view === TrainingUnitChoicechipScreenState.Failed
                 || page.view === TrainingUnitChoicechipScreenState.Loading
                 || page.view === TrainingUnitChoicechipScreenState.Waiting
                 || page.view === TrainingUnitChoicechipScreenState.Unit
        screenHeight: page.windowHeight
        asksFirst: page.quiz.asksBeforeLeaving
        onLeaveAsked: leaveDialog.open()
    }

    LeaveExamDialog {
        id: leaveDialog

        fontSize: page.sizes.weiterFont
        onLeaveConfirmed: Navigator.pop()
        // The keys come back as soon as it starts to close, and after its fade.
        onAboutToHide: page.forceActiveFocus()
        onClosed: page.forceActiveFocus()
    }
}
