pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The overview's texts from the heading down to the closing line.
Column {
    id: area

    required property trainingLevelsOverviewSizes sizes
    required property TrainingLevelsOverviewState overviewState

    readonly property real textWidth: width - 2 * sizes.sideMargin

    Item {
        width: 1
        height: area.sizes.topGap
    }

    ChalkTextStop {
        width: area.width
        horizontalAlignment: Text.AlignHCenter
        text: "Training-Level"
        font.pixelSize: area.sizes.headingFont
        stopRole: Accessible.Heading
    }

    Item {
        width: 1
        height: area.sizes.headingGap
    }

    ChalkTextStop {
        x: area.sizes.sideMargin
        width: area.textWidth
        horizontalAlignment: Text.AlignHCenter
        text: "Dieser Kurs umfasst aktuell vier Level, um die verschiedenen Aspekte der hebräischen Buchstaben zu üben. Die Level beinhalten folgende Zuordnungs-Abfragen:"
        font.pixelSize: area.sizes.textFont
    }

    Item {
        width: 1
        height: area.sizes.paragraphGap
    }

    LevelTable {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: area.sizes
        levels: area.overviewState.levels
    }

    Item {
        width: 1
        height: area.sizes.tableGap
    }

    ChalkTextStop {
        x: area.sizes.sideMargin
        width: area.textWidth
        horizontalAlignment: Text.AlignHCenter
        text: "In Level 1-3 sind die Abfragen in jeweils 3 Oktaven gegliedert. Jede neue Oktave beginnt mit dem letzten Buchstaben der Voroktave und wird 1x wiederholt, bevor eine neue Oktave beginnt."
        font.pixelSize: area.sizes.textFont
    }

    Image {
        id: octavePicture

        objectName: "octavePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: area.sizes.pictureWidth
        // A missing picture keeps a frame of the picture's proportion.
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth
                                  : (status === Image.Error ? width * 0.45 : 0)
        source: Platform.assetUrl("assets/pics/Oktavenuebersicht.jpg")
        fillMode: Image.Stretch
        asynchronous: true
        Accessible.ignored: true

        MissingPicture {
            picture: octavePicture
            caption: "Die drei Oktaven (Bild fehlt)"
        }

        ReadingStop {
            role: Accessible.Graphic
            text: area.overviewState.octavesInWords
        }
    }

    Item {
        width: 1
        height: area.sizes.pictureGap
    }

    DocumentLinks {
        x: area.sizes.sideMargin
        width: area.textWidth
        font.pixelSize: area.sizes.textFont
        onDocumentRequested: fileName => area.overviewState.openDocument(fileName)
        manualFileName: area.overviewState.manualFileName
        overviewTableFileName: area.overviewState.overviewTableFileName
    }

    Item {
        width: 1
        height: area.sizes.linksGap
    }

    ChalkTextStop {
        objectName: "provisionFailure"
        visible: text !== ""
        x: area.sizes.sideMargin
        width: area.textWidth
        horizontalAlignment: Text.AlignHCenter
        text: area.overviewState.provisionFailure
        color: Colors.failure
        font.pixelSize: area.sizes.textFont
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: area.sizes.closingGap

        ChalkTextStop {
            anchors.verticalCenter: parent.verticalCenter
            text: "Bist Du bereit? Los geht’s!"
            wrapMode: Text.NoWrap
            font.pixelSize: area.sizes.textFont
        }

        Image {
            width: area.sizes.smileySide
            height: area.sizes.smileySide
            source: Platform.assetUrl("assets/pics/smiley-weiß.png")
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
    }
}
