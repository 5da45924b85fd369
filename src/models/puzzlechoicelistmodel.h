#pragma once

#include "enums.h"
#include "puzzledraggablemodel.h"

#include <QList>

// The choices of one asked aspect, one per distinct value of its column.
class PuzzleChoicelistModel
{
public:
    PuzzleChoicelistModel(Kavrelin::PuzzleAspects aspect, QList<PuzzleDraggableModel> draggables)
        : m_aspect(aspect)
        , m_draggables(std::move(draggables))
    {
    }

    Kavrelin::PuzzleAspects aspect() const { return m_aspect; }
    const QList<PuzzleDraggableModel> &draggables() const { return m_draggables; }
    QList<PuzzleDraggableModel> &draggables() { return m_draggables; }

private:
    Kavrelin::PuzzleAspects m_aspect;
    QList<PuzzleDraggableModel> m_draggables;
};
