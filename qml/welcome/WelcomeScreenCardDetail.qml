pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One letter card, large. The picture flies in from its place in the strip
// of the page beneath and back when this page closes; a tap anywhere closes.
Page {
    id: page

    objectName: "welcomeCardDetail"
    title: "Karte " + WelcomeContent.cardCaption(cardImage)

    required property string cardImage
    readonly property string tag: WelcomeContent.transitionTag(cardImage)
    readonly property size pictureSize: WelcomeLayout.detailPictureSize(width, height)
    // The flight of the page beneath, once this page has used it.
    property CardFlight cardFlight: null

    // Flies the card between the strip and this page, if the page beneath
    // holds the card under the same tag.
    function flyCard(intoDetail: bool): void {
        const view = page.StackView.view
        if (!view || page.StackView.index < 1)
            return
        // get() does not load a page by default; only the welcome page
        // holds the strip.
        const below = view.get(page.StackView.index - 1) as WelcomeScreen
        if (!below)
            return
        const inStrip = below.cardRect(page.tag)
        if (inStrip.width <= 0)
            return
        // Both pages fill the view when at rest; fly between those places.
        const stripPlace = view.mapToItem(null, inStrip.x, inStrip.y, inStrip.width, inStrip.height)
        const detailPlace = view.mapToItem(null, (page.width - picture.width) / 2, (page.height - picture.height) / 2,
                                           picture.width, picture.height)
        page.cardFlight = below.cardFlight
        below.cardFlight.fly(page.tag, picture.source, intoDetail ? stripPlace : detailPlace,
                             intoDetail ? detailPlace : stripPlace)
    }

    StackView.onActivating: flyCard(true)
    StackView.onDeactivating: flyCard(false)

    background: BlackboardBackground {}
    // Like a tap: Enter or Space closes the card (Escape too, as every page).
    Keys.onReturnPressed: Navigator.pop()
    Keys.onEnterPressed: Navigator.pop()
    Keys.onSpacePressed: Navigator.pop()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_H) {
            cardSpeaker.replay()
            event.accepted = true
        }
    }

    // The card as a screen reader meets it: named at once, even while the
    // picture itself is still on its flight and drawn elsewhere.
    Item {
        anchors.centerIn: parent
        width: page.pictureSize.width
        height: page.pictureSize.height
        Accessible.role: Accessible.Graphic
        Accessible.name: page.title
        Accessible.description: "Eingabetaste oder Tippen schließt die Karte, Taste H spielt die Aussprache"

        Image {
            id: picture

            objectName: page.tag
            anchors.fill: parent
            source: WelcomeContent.pictureUrl(page.cardImage)
            fillMode: Image.Stretch
            opacity: page.cardFlight && page.cardFlight.running && page.cardFlight.tag === page.tag ? 0 : 1
            Accessible.ignored: true

            MissingPicture {
                picture: picture
                caption: WelcomeContent.cardCaption(page.cardImage)
            }
        }
    }

    TapHandler {
        onTapped: Navigator.pop()
    }

    CardSpeaker {
        id: cardSpeaker

        letter: WelcomeContent.cardLetter(page.cardImage)
        card: Qt.rect((page.width - page.pictureSize.width) / 2, (page.height - page.pictureSize.height) / 2,
                      page.pictureSize.width, page.pictureSize.height)
        pageWidth: page.width
        pageHeight: page.height
    }
}
