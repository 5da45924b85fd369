pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The letter cards side by side; scrolls by touch and by mouse drag, builds
// cards as they come into view. A tap reports the card's file name.
ListView {
    id: strip

    required property var cardImages
    required property real cardSide
    required property real cardMargin
    // The card that is flying elsewhere right now shows an empty place.
    property string hiddenTag: ""

    signal cardTapped(string cardImage)

    // The cards decode on threads of their own and miss the window's first
    // frame anyway; asked for once it is out, they leave that frame to the
    // rest of the page.
    property bool picturesWanted: false

    Connections {
        target: strip.Window.window
        enabled: !strip.picturesWanted

        function onFrameSwapped() {
            strip.picturesWanted = true
        }
    }

    // The built card picture with this transition tag, or null.
    function card(tag: string): Image {
        for (let i = 0; i < count; ++i) {
            const delegate = itemAtIndex(i)
            if (delegate && delegate.tag === tag)
                return delegate.picture
        }
        return null
    }

    orientation: ListView.Horizontal
    // Only the cards in view are built at start; the small copies load fast
    // enough while the strip scrolls.
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: cardImages
    Accessible.role: Accessible.List
    Accessible.name: "Buchstabenkarten"
    // Tab reaches the strip; the arrows move along the cards, Enter or
    // Space opens the current one.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
    Keys.onReturnPressed: openCurrent()
    Keys.onEnterPressed: openCurrent()
    Keys.onSpacePressed: openCurrent()

    function openCurrent(): void {
        if (currentIndex >= 0 && currentIndex < count)
            cardTapped(cardImages[currentIndex])
    }

    delegate: Item {
        id: delegate

        required property string modelData
        required property int index
        readonly property string tag: WelcomeContent.transitionTag(modelData)
        readonly property alias picture: cardPicture

        width: strip.cardSide + 2 * strip.cardMargin
        height: strip.cardSide
        Accessible.role: Accessible.Button
        Accessible.name: "Karte " + WelcomeContent.cardCaption(delegate.modelData)
        Accessible.description: "Öffnet die Karte groß"
        Accessible.onPressAction: strip.cardTapped(delegate.modelData)

        Image {
            id: cardPicture

            objectName: delegate.tag
            x: strip.cardMargin
            width: strip.cardSide
            height: strip.cardSide
            // Decoded at the pixels the screen shows, sharp on high-density
            // screens without holding 1000 px cards in memory.
            readonly property real pixels: Math.ceil(strip.cardSide * Screen.devicePixelRatio)

            source: strip.picturesWanted ? WelcomeContent.stripPictureUrl(delegate.modelData, pixels) : ""
            sourceSize.width: pixels
            sourceSize.height: pixels
            fillMode: Image.Stretch
            asynchronous: true
            opacity: strip.hiddenTag === delegate.tag ? 0 : 1

            // Built only for a missing picture and for the keyboard's card;
            // one of each on every card cost the page's start.
            Repeater {
                model: cardPicture.status === Image.Error ? 1 : 0

                MissingPicture {
                    picture: cardPicture
                    file: WelcomeContent.stripPictureFileUrl(delegate.modelData, cardPicture.pixels)
                    caption: WelcomeContent.cardCaption(delegate.modelData)
                }
            }

            Repeater {
                model: strip.activeFocus && strip.currentIndex === delegate.index ? 1 : 0

                FocusFrame {
                    radius: 6
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        TapHandler {
            onTapped: strip.cardTapped(delegate.modelData)
        }
    }
}
