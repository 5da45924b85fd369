pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One paragraph with the two links to the course documents.
ChalkText {
    id: links

    required property string manualFileName
    required property string overviewTableFileName

    signal documentRequested(string fileName)

    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.StyledText
    linkColor: Colors.link
    text: "Zur Unterstützung findest Du <a href=\"manual\">hier</a> eine Anleitung zu dieser Lern-App und "
          + "<a href=\"table\">hier</a> die Gesamtübersicht der hebr. Buchstaben samt Merkmalen."
    onLinkActivated: link => documentRequested(link === "manual" ? manualFileName : overviewTableFileName)

    HoverHandler {
        cursorShape: links.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
