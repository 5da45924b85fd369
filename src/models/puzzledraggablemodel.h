#pragma once

#include "coursecatalogue.h"
#include "enums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One choice of the puzzle: a value of one aspect, as a chip carries it.
class PuzzleDraggableModel
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleDraggable)
    Q_PROPERTY(QString value READ value CONSTANT FINAL)
    Q_PROPERTY(Kavrelin::PuzzleAspects aspect READ aspect CONSTANT FINAL)
    // The drag key of the chip: only drop areas of this aspect take it.
    Q_PROPERTY(QString columnKey READ columnKey CONSTANT FINAL)

public:
    PuzzleDraggableModel() = default;
    PuzzleDraggableModel(QString value, Kavrelin::PuzzleAspects aspect)
        : m_value(std::move(value))
        , m_aspect(aspect)
    {
    }

    QString value() const { return m_value; }
    Kavrelin::PuzzleAspects aspect() const { return m_aspect; }
    QString columnKey() const { return CourseCatalogue::aspect(m_aspect).key; }

    bool operator==(const PuzzleDraggableModel &) const = default;

private:
    QString m_value;
    Kavrelin::PuzzleAspects m_aspect = Kavrelin::PuzzleAspects::lat_buchstabe;
};
