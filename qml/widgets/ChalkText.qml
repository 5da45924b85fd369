import QtQuick

// White text in the chalk font.
Text {
    color: "white"
    font.family: "CoolCrayon"
    wrapMode: Text.WordWrap
}
