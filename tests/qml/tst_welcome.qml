import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin

// The welcome page: its strip of cards, the enlarged card and the way on.
ChalkTestCase {
    id: testCase

    name: "Welcome"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
        }
    }

    function startApp() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        compare(app.stack.currentItem.objectName, "welcomeScreen")
        return app
    }

    function test_stripHoldsTheCardsInOrder() {
        const app = startApp()
        const strip = findChild(app.stack.currentItem, "cardStrip")
        compare(strip.count, 27)
        compare(strip.model[0], "1-Aleph.jpg")
        compare(strip.model[26], "900-End-Zade.jpg")
        const first = strip.card("location-card-image-1-Aleph.jpg")
        verify(first)
        compare(first.width, 160)
        compare(first.height, 160)
        // Asked for once the window's first frame is out: they do arrive.
        tryCompare(first, "status", Image.Ready)
        compare(strip.height, 160)
        compare(strip.width, testCase.width - 12)
    }

    function test_stripScrollsByMouseDrag() {
        const app = startApp()
        const strip = findChild(app.stack.currentItem, "cardStrip")
        compare(strip.contentX, 0)
        mouseDrag(strip, strip.width - 50, strip.height / 2, -500, 0, Qt.LeftButton, Qt.NoModifier, 20)
        tryVerify(() => strip.contentX > 200 && !strip.moving)
    }

    function test_cardFliesIntoTheDetailPageAndBack() {
        const app = startApp()
        const welcome = app.stack.currentItem
        const strip = findChild(welcome, "cardStrip")
        strip.positionViewAtIndex(22, ListView.Center)
        const stripPlace = strip.contentX
        const tag = "location-card-image-500-End-Kaf.jpg"
        const card = strip.card(tag)
        verify(card)

        click(card)
        tryVerify(() => app.stack.depth === 2)
        const detail = app.stack.currentItem
        compare(detail.objectName, "welcomeCardDetail")
        compare(detail.cardImage, "500-End-Kaf.jpg")
        // While it flies, the card is missing from the strip.
        verify(welcome.cardFlight.running)
        compare(welcome.cardFlight.tag, tag)
        compare(card.opacity, 0)
        tryVerify(() => !welcome.cardFlight.running && !app.stack.busy)
        const picture = findChild(detail, tag)
        compare(picture.opacity, 1)
        compare(picture.width, 800)
        compare(picture.height, 800)
        compare(String(picture.source), "qrc:/assets/pics/kavrelin_karten/500-End-Kaf.jpg")

        click(detail, 20, 20)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        verify(welcome.cardFlight.running || card.opacity === 1)
        tryVerify(() => !welcome.cardFlight.running)
        compare(card.opacity, 1)
        compare(strip.contentX, stripPlace)
    }

    function test_buttonOpensTheLevelsOverview() {
        const app = startApp()
        const button = findChild(app.stack.currentItem, "levelsButton")
        compare(button.text, "Weiter zu den Training-Level")
        click(button)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        compare(app.stack.currentItem.objectName, "trainingLevelsOverview")
    }
}
