/*
 * Holds one string for each puzzle aspect, what was dropped there, and checks it against the card.
 * The slot strings follow the order of CourseCatalogue::puzzleAspects(), so an aspect's index
 * finds its slot. A drop goes through checkOnAccept, which fills the slot, marks the card or notes
 * the miss, refreshes the slot model and only then tells listeners. Whether an aspect is solved is
 * kept on the card alone, so a wrong slot is one that is filled while its aspect is unsolved.
 */
#include "puzzledragtargetsstate.h"

#include "coursecatalogue.h"
#include "platformservice.h"
#include "puzzleaspecttext.h"

using Kavrelin::PuzzleAspects;

namespace {

QList<PuzzleAspects> allAspects()
{
    QList<PuzzleAspects> list;
    for (const CourseCatalogue::Aspect &entry : CourseCatalogue::puzzleAspects())
        list << *entry.puzzle;
    return list;
}

// Built during static initialisation, so puzzleAspects() must not depend on anything set up in
// main().
const QList<PuzzleAspects> kAllAspects = allAspects();

} // namespace

PuzzleDragTargetsState::PuzzleDragTargetsState(PuzzleCardModel *card, bool isEndzeichen, QObject *parent)
    : QObject(parent)
    , m_card(card)
    , m_isEndzeichen(isEndzeichen)
    , m_isDesktop(PlatformService::instance().isDesktop())
    , m_slotModels(new PuzzleSlotsModel(this))
    , m_slots(CourseCatalogue::puzzleAspects().size())
{
    // slotList() reads m_slots and m_card, so the first fill waits until all members are
    // initialised.
    m_slotModels->update(slotList());
}

void PuzzleDragTargetsState::slotsUpdated()
{
    m_slotModels->update(slotList());
    emit slotsChanged();
}

QString *PuzzleDragTargetsState::slotRef(PuzzleAspects aspect)
{
    const int index = CourseCatalogue::aspectIndex(aspect);
    return index < 0 ? nullptr : &m_slots[index];
}

QString PuzzleDragTargetsState::slotValue(PuzzleAspects aspect) const
{
    // The cast only lets a const reader share slotRef's lookup; nothing is written through it.
    const QString *slot = const_cast<PuzzleDragTargetsState *>(this)->slotRef(aspect);
    return slot ? *slot : QString();
}

bool PuzzleDragTargetsState::isAsked(PuzzleAspects aspect) const
{
    if (CourseCatalogue::aspectIndex(aspect) < 0)
        return false;
    return !m_isEndzeichen || CourseCatalogue::aspect(aspect).askedForFinalForms;
}

QList<PuzzleSlot> PuzzleDragTargetsState::slotList() const
{
    QList<PuzzleSlot> models;
    for (PuzzleAspects aspect : kAllAspects) {
        PuzzleSlot model;
        model.aspect = aspect;
        model.caption = puzzleAspectText(aspect);
        model.value = slotValue(aspect);
        model.asked = isAsked(aspect);
        model.solved = m_card->isSolved(aspect);
        models << model;
    }
    return models;
}

QStringList PuzzleDragTargetsState::acceptedKeys() const
{
    QStringList keys;
    for (PuzzleAspects aspect : kAllAspects)
        if (isAsked(aspect))
            keys << CourseCatalogue::aspect(aspect).key;
    return keys;
}

QList<Kavrelin::PuzzleAspects> PuzzleDragTargetsState::placedAtOnce() const
{
    QList<Kavrelin::PuzzleAspects> placed;
    // An aspect stays in m_missed after it is corrected, so a later right drop does not count
    // here.
    for (const PuzzleAspects aspect : kAllAspects)
        if (isAsked(aspect) && m_card->isSolved(aspect) && !m_missed.contains(aspect))
            placed << aspect;
    return placed;
}

bool PuzzleDragTargetsState::checkWillAcceptDrop(const PuzzleDraggableModel &draggable) const
{
    return isAsked(draggable.aspect()) && slotValue(draggable.aspect()).isEmpty();
}

bool PuzzleDragTargetsState::checkOnAccept(const PuzzleDraggableModel &draggable)
{
    // An empty value is refused because "" means an empty slot. isAsked has ruled out unknown
    // aspects, so slotRef below is not null.
    if (!checkWillAcceptDrop(draggable) || draggable.value().isEmpty())
        return false;
    const PuzzleAspects aspect = draggable.aspect();
    *slotRef(aspect) = draggable.value();
    const bool right = draggable.value() == m_card->value(aspect);
    if (right)
        m_card->setSolved(aspect);
    else {
        // Two wrong drops on one aspect count as 2 here but give one entry in m_missed.
        ++m_wrongDrops;
        if (!m_missed.contains(aspect))
            m_missed << aspect;
    }
    // Must follow setSolved, which can complete the card. m_allAssigned lets puzzleSolved go out
    // once, and is set before slotsUpdated() because its property is announced by slotsChanged.
    const bool completed = !m_allAssigned && checkAllAssigned();
    if (completed)
        m_allAssigned = true;
    slotsUpdated();
    if (right)
        emit aspectSolved();
    if (completed)
        emit puzzleSolved();
    return true;
}

void PuzzleDragTargetsState::emptyWrongSlot(PuzzleAspects aspect)
{
    QString *slot = slotRef(aspect);
    if (!slot || slot->isEmpty() || m_card->isSolved(aspect))
        return;
    slot->clear();
    slotsUpdated();
}

void PuzzleDragTargetsState::emptyWrongSlots()
{
    for (PuzzleAspects aspect : kAllAspects)
        emptyWrongSlot(aspect);
}

bool PuzzleDragTargetsState::hasWrongSlot() const
{
    for (PuzzleAspects aspect : kAllAspects)
        if (!slotValue(aspect).isEmpty() && !m_card->isSolved(aspect))
            return true;
    return false;
}

bool PuzzleDragTargetsState::checkAllAssigned() const
{
    // Aspects not asked are skipped; a final form would otherwise wait for values no drop can
    // bring.
    for (PuzzleAspects aspect : kAllAspects)
        if (isAsked(aspect) && !m_card->isSolved(aspect))
            return false;
    return true;
}
