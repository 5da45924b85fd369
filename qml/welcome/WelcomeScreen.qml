pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The first page: title, motto and introduction, the strip of letter cards
// and the way on to the training levels.
Page {
    id: page

    objectName: "welcomeScreen"
    title: WelcomeContent.title

    // File names of the card pictures, in strip order.
    readonly property var cardImages: WelcomeContent.cardImages
    readonly property welcomeSizes sizes: WelcomeLayout.sizes(height, width, height)
    // Carries a card between the strip and the detail page.
    readonly property alias cardFlight: flight

    // Where the card with this transition tag sits in the strip, in this
    // page's coordinates; an empty rect while the strip has not built it.
    function cardRect(tag: string): rect {
        const card = strip.card(tag)
        return card ? card.mapToItem(page, 0, 0, card.width, card.height) : Qt.rect(0, 0, 0, 0)
    }

    background: BlackboardBackground {}

    FocusFlickable {
        id: list

        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            width: list.width

            Item {
                width: 1
                height: page.sizes.topGap
            }

            ChalkTextStop {
                x: (parent.width - width) / 2
                width: page.sizes.stripWidth
                horizontalAlignment: Text.AlignHCenter
                text: WelcomeContent.title
                font.pixelSize: page.sizes.titleFont
                stopRole: Accessible.Heading
            }

            Item {
                width: 1
                height: page.sizes.titleGap
            }

            ChalkTextStop {
                x: (parent.width - width) / 2
                width: page.sizes.stripWidth
                horizontalAlignment: Text.AlignHCenter
                text: WelcomeContent.motto
                font.pixelSize: page.sizes.mottoFont
            }

            Item {
                width: 1
                height: page.sizes.mottoGap
            }

            ChalkTextStop {
                objectName: "introduction"
                x: (parent.width - width) / 2
                width: page.sizes.stripWidth
                horizontalAlignment: Text.AlignHCenter
                text: WelcomeContent.introduction
                font.pixelSize: page.sizes.introductionFont
            }

            Item {
                width: 1
                height: page.sizes.introductionGap
            }

            CardStrip {
                id: strip

                objectName: "cardStrip"
                x: (parent.width - width) / 2
                width: page.sizes.stripWidth
                height: page.sizes.stripHeight
                cardImages: page.cardImages
                cardSide: page.sizes.cardSide
                cardMargin: page.sizes.cardMargin
                hiddenTag: flight.running ? flight.tag : ""
                onCardTapped: cardImage => Navigator.pushPage("WelcomeScreenCardDetail", {"cardImage": cardImage})
            }

            Item {
                width: 1
                height: page.sizes.bottomGap
            }
        }
    }

    WelcomeLevelsButton {
        objectName: "levelsButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        sizes: page.sizes
        text: WelcomeContent.levelsButtonText
        onClicked: Navigator.pushPage("TrainingLevelsOverview")
    }

    CardFlight {
        id: flight

        home: page
    }
}
