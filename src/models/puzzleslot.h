#pragma once

#include "coursecatalogue.h"
#include "enums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How one slot of the target field shows: empty, solved (plain) or wrong
// (red, can be dragged onto the trash can). Slots of aspects that are not
// asked are not shown at all.
class PuzzleSlot
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleSlot)
    Q_PROPERTY(Kavrelin::PuzzleAspects aspect MEMBER aspect CONSTANT FINAL)
    Q_PROPERTY(QString columnKey READ columnKey CONSTANT FINAL)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT FINAL)
    Q_PROPERTY(QString value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(bool asked MEMBER asked CONSTANT FINAL)
    Q_PROPERTY(bool solved MEMBER solved CONSTANT FINAL)
    Q_PROPERTY(bool wrong READ wrong CONSTANT FINAL)

public:
    Kavrelin::PuzzleAspects aspect = Kavrelin::PuzzleAspects::lat_buchstabe;
    QString caption;
    QString value;
    bool asked = true;
    bool solved = false;

    QString columnKey() const { return CourseCatalogue::aspect(aspect).key; }
    bool wrong() const { return !value.isEmpty() && !solved; }
    bool operator==(const PuzzleSlot &) const = default;
};
