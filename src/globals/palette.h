#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Every colour of the app, in one place: the state objects use the
// constants, QML reads the same values through the Colors singleton (not
// "Palette": QtQuick has a type of that name, and it would shadow ours).
namespace palette {

// Chalk on the board: texts, outlines, the plain quiz task.
constexpr QRgb chalk = 0xFFFFFFFF;
// The board's green where its picture is missing; the verdict disc.
constexpr QRgb blackboard = 0xFF1D2B25;
// The frame around a missing picture.
constexpr QRgb chalkFrame = 0xFFD8D8D0;
// No fill.
constexpr QRgb transparent = 0x00000000;
// White veils over an outlined button while pressed and hovered.
constexpr QRgb pressedVeil = 0x33FFFFFF;
constexpr QRgb hoveredVeil = 0x1AFFFFFF;
// Outline and text of a button that cannot be pressed yet.
constexpr QRgb disabled = 0xFF757575;
// A chip while it is dragged; a switch's thumb while off.
constexpr QRgb dragged = 0xFF9E9E9E;
// Links in texts.
constexpr QRgb link = 0xFF2196F3;
// A message that something is missing.
constexpr QRgb failure = 0xFFFFCDD2;
// The overview's message box.
constexpr QRgb dialogGround = 0xFF000000;
constexpr QRgb dialogButton = 0xFF616161;
constexpr QRgb dialogButtonDown = 0xFF757575;
// The four levels' buttons, badges and sublevel menus.
constexpr QRgb level1 = 0x99CFD8DC;
constexpr QRgb level2 = 0x99FFDD33;
constexpr QRgb level3 = 0x99FFA304;
constexpr QRgb level4 = 0x99449E00;
// Level 3 tasks on the red and the blue symbolism.
constexpr QRgb symbolRed = 0xFFF44336;
constexpr QRgb symbolBlue = 0xFF2196F3;
// The quiz verdict on a chip.
constexpr QRgb right = 0xFF43A047;
constexpr QRgb wrong = 0xFFE53935;
// A letter's aspect between wrong and known on the progress page.
constexpr QRgb learning = 0xFFFFB300;
// A puzzle slot holding a wrong value.
constexpr QRgb wrongSlot = 0xFFF44336;
// The puzzle's field once every asked aspect is placed.
constexpr QRgb allPlaced = 0xFF4CAF50;
// The puzzle's "Bravo" dialog.
constexpr QRgb bravo = 0xFF449E00;
constexpr QRgb bravoButton = 0x99449E00;
constexpr QRgb bravoButtonDown = 0xCC449E00;
// The training or exam choice, a light Material page.
constexpr QRgb selectionAccent = 0xFF5C6BC0;
constexpr QRgb selectionGround = 0xFFC5CAE9;
constexpr QRgb selectionButtonText = 0xFFE8EAF6;
// The keyboard focus: a yellow chalk frame, seen on the board and on the
// light pages alike.
constexpr QRgb focusFrame = 0xFFFFE066;
// The overview's button to the training or exam choice, veiled like the levels'.
constexpr QRgb modesButton = 0x995C6BC0;
// The exam's chosen chip: marked, but not judged.
constexpr QRgb examChosen = 0x995C6BC0;

} // namespace palette

class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor chalk READ chalk CONSTANT FINAL)
    Q_PROPERTY(QColor blackboard READ blackboard CONSTANT FINAL)
    Q_PROPERTY(QColor chalkFrame READ chalkFrame CONSTANT FINAL)
    Q_PROPERTY(QColor transparent READ transparent CONSTANT FINAL)
    Q_PROPERTY(QColor pressedVeil READ pressedVeil CONSTANT FINAL)
    Q_PROPERTY(QColor hoveredVeil READ hoveredVeil CONSTANT FINAL)
    Q_PROPERTY(QColor disabled READ disabled CONSTANT FINAL)
    Q_PROPERTY(QColor dragged READ dragged CONSTANT FINAL)
    Q_PROPERTY(QColor link READ link CONSTANT FINAL)
    Q_PROPERTY(QColor failure READ failure CONSTANT FINAL)
    Q_PROPERTY(QColor dialogGround READ dialogGround CONSTANT FINAL)
    Q_PROPERTY(QColor dialogButton READ dialogButton CONSTANT FINAL)
    Q_PROPERTY(QColor dialogButtonDown READ dialogButtonDown CONSTANT FINAL)
    Q_PROPERTY(QColor level1 READ level1 CONSTANT FINAL)
    Q_PROPERTY(QColor level2 READ level2 CONSTANT FINAL)
    Q_PROPERTY(QColor level3 READ level3 CONSTANT FINAL)
    Q_PROPERTY(QColor level4 READ level4 CONSTANT FINAL)
    Q_PROPERTY(QColor symbolRed READ symbolRed CONSTANT FINAL)
    Q_PROPERTY(QColor symbolBlue READ symbolBlue CONSTANT FINAL)
    Q_PROPERTY(QColor right READ right CONSTANT FINAL)
    Q_PROPERTY(QColor wrong READ wrong CONSTANT FINAL)
    Q_PROPERTY(QColor learning READ learning CONSTANT FINAL)
    Q_PROPERTY(QColor wrongSlot READ wrongSlot CONSTANT FINAL)
    Q_PROPERTY(QColor allPlaced READ allPlaced CONSTANT FINAL)
    Q_PROPERTY(QColor bravo READ bravo CONSTANT FINAL)
    Q_PROPERTY(QColor bravoButton READ bravoButton CONSTANT FINAL)
    Q_PROPERTY(QColor bravoButtonDown READ bravoButtonDown CONSTANT FINAL)
    Q_PROPERTY(QColor selectionAccent READ selectionAccent CONSTANT FINAL)
    Q_PROPERTY(QColor selectionGround READ selectionGround CONSTANT FINAL)
    Q_PROPERTY(QColor selectionButtonText READ selectionButtonText CONSTANT FINAL)
    Q_PROPERTY(QColor focusFrame READ focusFrame CONSTANT FINAL)
    Q_PROPERTY(QColor modesButton READ modesButton CONSTANT FINAL)

public:
    static QColor chalk() { return QColor::fromRgba(palette::chalk); }
    static QColor blackboard() { return QColor::fromRgba(palette::blackboard); }
    static QColor chalkFrame() { return QColor::fromRgba(palette::chalkFrame); }
    static QColor transparent() { return QColor::fromRgba(palette::transparent); }
    static QColor pressedVeil() { return QColor::fromRgba(palette::pressedVeil); }
    static QColor hoveredVeil() { return QColor::fromRgba(palette::hoveredVeil); }
    static QColor disabled() { return QColor::fromRgba(palette::disabled); }
    static QColor dragged() { return QColor::fromRgba(palette::dragged); }
    static QColor link() { return QColor::fromRgba(palette::link); }
    static QColor failure() { return QColor::fromRgba(palette::failure); }
    static QColor dialogGround() { return QColor::fromRgba(palette::dialogGround); }
    static QColor dialogButton() { return QColor::fromRgba(palette::dialogButton); }
    static QColor dialogButtonDown() { return QColor::fromRgba(palette::dialogButtonDown); }
    static QColor level1() { return QColor::fromRgba(palette::level1); }
    static QColor level2() { return QColor::fromRgba(palette::level2); }
    static QColor level3() { return QColor::fromRgba(palette::level3); }
    static QColor level4() { return QColor::fromRgba(palette::level4); }
    static QColor symbolRed() { return QColor::fromRgba(palette::symbolRed); }
    static QColor symbolBlue() { return QColor::fromRgba(palette::symbolBlue); }
    static QColor right() { return QColor::fromRgba(palette::right); }
    static QColor wrong() { return QColor::fromRgba(palette::wrong); }
    static QColor learning() { return QColor::fromRgba(palette::learning); }
    static QColor wrongSlot() { return QColor::fromRgba(palette::wrongSlot); }
    static QColor allPlaced() { return QColor::fromRgba(palette::allPlaced); }
    static QColor bravo() { return QColor::fromRgba(palette::bravo); }
    static QColor bravoButton() { return QColor::fromRgba(palette::bravoButton); }
    static QColor bravoButtonDown() { return QColor::fromRgba(palette::bravoButtonDown); }
    static QColor selectionAccent() { return QColor::fromRgba(palette::selectionAccent); }
    static QColor selectionGround() { return QColor::fromRgba(palette::selectionGround); }
    static QColor selectionButtonText() { return QColor::fromRgba(palette::selectionButtonText); }
    static QColor focusFrame() { return QColor::fromRgba(palette::focusFrame); }
    static QColor modesButton() { return QColor::fromRgba(palette::modesButton); }
};
