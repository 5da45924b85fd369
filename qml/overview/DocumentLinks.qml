pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One paragraph with the two links to the course documents. Each link is
// also a focus stop of its own: Tab reaches it, Enter or Space opens it, and
// the focused "hier" is drawn in the focus colour.
ChalkText {
    id: links

    required property string manualFileName
    required property string overviewTableFileName

    // 0: the manual, 1: the overview table, -1: neither has the focus.
    readonly property int focusedLink: manualStop.activeFocus ? 0 : (tableStop.activeFocus ? 1 : -1)

    signal documentRequested(string fileName)

    function linkMarkup(key: string, focused: bool): string {
        return focused ? "<a href=\"" + key + "\"><font color=\"" + Colors.focusFrame + "\"><b>hier</b></font></a>"
                       : "<a href=\"" + key + "\">hier</a>"
    }

    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.StyledText
    linkColor: Colors.link
    text: "Zur Unterstützung findest Du " + linkMarkup("manual", focusedLink === 0) + " eine Anleitung zu dieser Lern-App und "
          + linkMarkup("table", focusedLink === 1) + " die Gesamtübersicht der hebr. Buchstaben samt Merkmalen."
    // The drawn paragraph stays out of the tree: Qt would add a nameless
    // "hier" link for each anchor beside the two focus stops below. The
    // sentence is read from the plain paragraph item instead.
    Accessible.ignored: true
    onLinkActivated: link => documentRequested(link === "manual" ? manualFileName : overviewTableFileName)

    HoverHandler {
        cursorShape: links.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    FocusFrame {
        visible: links.focusedLink >= 0
        radius: 6
    }

    // The sentence first, then its two links, in reading order.
    ReadingStop {
        text: "Zur Unterstützung findest Du hier eine Anleitung zu dieser Lern-App und "
              + "hier die Gesamtübersicht der hebr. Buchstaben samt Merkmalen."
    }

    Item {
        id: manualStop

        objectName: "manualLink"
        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: "hier: Anleitung zu dieser Lern-App"
        Accessible.focusable: true
        Accessible.onPressAction: links.documentRequested(links.manualFileName)
        Keys.onReturnPressed: links.documentRequested(links.manualFileName)
        Keys.onEnterPressed: links.documentRequested(links.manualFileName)
        Keys.onSpacePressed: links.documentRequested(links.manualFileName)
    }

    Item {
        id: tableStop

        objectName: "tableLink"
        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: "hier: Gesamtübersicht der hebr. Buchstaben"
        Accessible.focusable: true
        Accessible.onPressAction: links.documentRequested(links.overviewTableFileName)
        Keys.onReturnPressed: links.documentRequested(links.overviewTableFileName)
        Keys.onEnterPressed: links.documentRequested(links.overviewTableFileName)
        Keys.onSpacePressed: links.documentRequested(links.overviewTableFileName)
    }
}
