#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One entry of the table below: C++ takes it as an ARGB value, QML (and any
// QColor) as a colour with its alpha.
struct PaletteColor
{
    QRgb argb;
    constexpr operator QRgb() const { return argb; }
    operator QColor() const { return QColor::fromRgba(argb); }
};

// Every colour of the app, each written once. QML reads them as the Colors
// singleton (not "Palette": QtQuick has a type of that name, and it would
// shadow ours); C++ as palette::name.
class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Chalk on the board: texts, outlines, the plain quiz task.
    Q_PROPERTY(QColor chalk MEMBER chalk CONSTANT FINAL)
    static constexpr PaletteColor chalk{0xFFFFFFFF};
    // The board's green where its picture is missing; the verdict disc.
    Q_PROPERTY(QColor blackboard MEMBER blackboard CONSTANT FINAL)
    static constexpr PaletteColor blackboard{0xFF1D2B25};
    // The frame around a missing picture.
    Q_PROPERTY(QColor chalkFrame MEMBER chalkFrame CONSTANT FINAL)
    static constexpr PaletteColor chalkFrame{0xFFD8D8D0};
    // No fill.
    Q_PROPERTY(QColor transparent MEMBER transparent CONSTANT FINAL)
    static constexpr PaletteColor transparent{0x00000000};
    // White veils over an outlined button while pressed and hovered.
    Q_PROPERTY(QColor pressedVeil MEMBER pressedVeil CONSTANT FINAL)
    static constexpr PaletteColor pressedVeil{0x33FFFFFF};
    Q_PROPERTY(QColor hoveredVeil MEMBER hoveredVeil CONSTANT FINAL)
    static constexpr PaletteColor hoveredVeil{0x1AFFFFFF};
    // Outline and text of a button that cannot be pressed yet.
    Q_PROPERTY(QColor disabled MEMBER disabled CONSTANT FINAL)
    static constexpr PaletteColor disabled{0xFF757575};
    // A chip while it is dragged; a switch's thumb while off.
    Q_PROPERTY(QColor dragged MEMBER dragged CONSTANT FINAL)
    static constexpr PaletteColor dragged{0xFF9E9E9E};
    // Links in texts.
    Q_PROPERTY(QColor link MEMBER link CONSTANT FINAL)
    static constexpr PaletteColor link{0xFF2196F3};
    // A message that something is missing.
    Q_PROPERTY(QColor failure MEMBER failure CONSTANT FINAL)
    static constexpr PaletteColor failure{0xFFFFCDD2};
    // The overview's message box.
    Q_PROPERTY(QColor dialogGround MEMBER dialogGround CONSTANT FINAL)
    static constexpr PaletteColor dialogGround{0xFF000000};
    Q_PROPERTY(QColor dialogButton MEMBER dialogButton CONSTANT FINAL)
    static constexpr PaletteColor dialogButton{0xFF616161};
    Q_PROPERTY(QColor dialogButtonDown MEMBER dialogButtonDown CONSTANT FINAL)
    static constexpr PaletteColor dialogButtonDown{0xFF757575};
    // The four levels' buttons, badges and sublevel menus.
    Q_PROPERTY(QColor level1 MEMBER level1 CONSTANT FINAL)
    static constexpr PaletteColor level1{0x99CFD8DC};
    Q_PROPERTY(QColor level2 MEMBER level2 CONSTANT FINAL)
    static constexpr PaletteColor level2{0x99FFDD33};
    Q_PROPERTY(QColor level3 MEMBER level3 CONSTANT FINAL)
    static constexpr PaletteColor level3{0x99FFA304};
    Q_PROPERTY(QColor level4 MEMBER level4 CONSTANT FINAL)
    static constexpr PaletteColor level4{0x99449E00};
    // Level 3 tasks on the red and the blue symbolism.
    Q_PROPERTY(QColor symbolRed MEMBER symbolRed CONSTANT FINAL)
    static constexpr PaletteColor symbolRed{0xFFF44336};
    Q_PROPERTY(QColor symbolBlue MEMBER symbolBlue CONSTANT FINAL)
    static constexpr PaletteColor symbolBlue{0xFF2196F3};
    // The quiz verdict on a chip.
    Q_PROPERTY(QColor right MEMBER right CONSTANT FINAL)
    static constexpr PaletteColor right{0xFF43A047};
    Q_PROPERTY(QColor wrong MEMBER wrong CONSTANT FINAL)
    static constexpr PaletteColor wrong{0xFFE53935};
    // A letter's aspect between wrong and known on the progress page.
    Q_PROPERTY(QColor learning MEMBER learning CONSTANT FINAL)
    static constexpr PaletteColor learning{0xFFFFB300};
    // A puzzle slot holding a wrong value.
    Q_PROPERTY(QColor wrongSlot MEMBER wrongSlot CONSTANT FINAL)
    static constexpr PaletteColor wrongSlot{0xFFF44336};
    // The puzzle's field once every asked aspect is placed.
    Q_PROPERTY(QColor allPlaced MEMBER allPlaced CONSTANT FINAL)
    static constexpr PaletteColor allPlaced{0xFF4CAF50};
    // The puzzle's "Bravo" dialog.
    Q_PROPERTY(QColor bravo MEMBER bravo CONSTANT FINAL)
    static constexpr PaletteColor bravo{0xFF449E00};
    Q_PROPERTY(QColor bravoButton MEMBER bravoButton CONSTANT FINAL)
    static constexpr PaletteColor bravoButton{0x99449E00};
    Q_PROPERTY(QColor bravoButtonDown MEMBER bravoButtonDown CONSTANT FINAL)
    static constexpr PaletteColor bravoButtonDown{0xCC449E00};
    // The training or exam choice, a light Material page.
    Q_PROPERTY(QColor selectionAccent MEMBER selectionAccent CONSTANT FINAL)
    static constexpr PaletteColor selectionAccent{0xFF5C6BC0};
    Q_PROPERTY(QColor selectionGround MEMBER selectionGround CONSTANT FINAL)
    static constexpr PaletteColor selectionGround{0xFFC5CAE9};
    Q_PROPERTY(QColor selectionButtonText MEMBER selectionButtonText CONSTANT FINAL)
    static constexpr PaletteColor selectionButtonText{0xFFE8EAF6};
    // The keyboard focus: a yellow chalk frame, seen on the board and on the
    // light pages alike.
    Q_PROPERTY(QColor focusFrame MEMBER focusFrame CONSTANT FINAL)
    static constexpr PaletteColor focusFrame{0xFFFFE066};
    // The overview's button to the training or exam choice, veiled like the levels'.
    Q_PROPERTY(QColor modesButton MEMBER modesButton CONSTANT FINAL)
    static constexpr PaletteColor modesButton{0x995C6BC0};
    // The exam's chosen chip: marked, but not judged.
    Q_PROPERTY(QColor examChosen MEMBER examChosen CONSTANT FINAL)
    static constexpr PaletteColor examChosen{0x995C6BC0};
};

using palette = Colors;
