#pragma once

#include "enums.h"
#include "puzzlecardmodel.h"
#include "puzzledraggablemodel.h"
#include "puzzleslot.h"
#include "puzzleslotsmodel.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The target field's state: what lies in each slot, checked against the
// card. It lives as long as the puzzle page, so placed values survive the
// page's layout changes and the steps from aspect to aspect.
class PuzzleDragTargetsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the puzzle page's state")
    // One entry per aspect, in the aspects' order; `asked` is false for the
    // two a final form leaves out.
    Q_PROPERTY(PuzzleSlotsModel *slotModels READ slotModels CONSTANT FINAL)
    // A wrong value waits for the trash can.
    Q_PROPERTY(bool hasWrongSlot READ hasWrongSlot NOTIFY slotsChanged FINAL)
    // Drag keys of the chips the field takes: one per asked aspect.
    Q_PROPERTY(QStringList acceptedKeys READ acceptedKeys CONSTANT FINAL)
    Q_PROPERTY(bool allAssigned READ allAssigned NOTIFY slotsChanged FINAL)
    Q_PROPERTY(bool isEndzeichen READ isEndzeichen CONSTANT FINAL)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT FINAL)

public:
    // The card stays owned by the puzzle; it must outlive this state.
    PuzzleDragTargetsState(PuzzleCardModel *card, bool isEndzeichen, QObject *parent = nullptr);

    QString latBuchstabeSlot() const { return slotValue(Kavrelin::PuzzleAspects::lat_buchstabe); }
    QString zahlSlot() const { return slotValue(Kavrelin::PuzzleAspects::zahl); }
    QString schreibweiseSlot() const { return slotValue(Kavrelin::PuzzleAspects::schreibweise); }
    QString nameSlot() const { return slotValue(Kavrelin::PuzzleAspects::name); }
    QString bedeutungSlot() const { return slotValue(Kavrelin::PuzzleAspects::bedeutung); }
    QString symbolikRotSlot() const { return slotValue(Kavrelin::PuzzleAspects::symbolik_rot); }
    QString symbolikBlauSlot() const { return slotValue(Kavrelin::PuzzleAspects::symbolik_blau); }
    QString slotValue(Kavrelin::PuzzleAspects aspect) const;

    PuzzleSlotsModel *slotModels() const { return m_slotModels; }
    QList<PuzzleSlot> slotList() const;
    bool hasWrongSlot() const;
    QStringList acceptedKeys() const;
    bool allAssigned() const { return m_allAssigned; }
    bool isEndzeichen() const { return m_isEndzeichen; }
    bool isDesktop() const { return m_isDesktop; }
    bool isAsked(Kavrelin::PuzzleAspects aspect) const;
    // Chips placed on a slot that was not theirs.
    int wrongDrops() const { return m_wrongDrops; }
    // Asked aspects placed right at the first drop, and those that took a
    // wrong one first: only the first show what the learner knew.
    QList<Kavrelin::PuzzleAspects> placedAtOnce() const;
    QList<Kavrelin::PuzzleAspects> missed() const { return m_missed; }

    // A chip from the strip is taken when its aspect is asked and its slot
    // is empty.
    Q_INVOKABLE bool checkWillAcceptDrop(const PuzzleDraggableModel &draggable) const;
    // Places the chip; right values solve their aspect. Returns false when
    // the chip was refused.
    Q_INVOKABLE bool checkOnAccept(const PuzzleDraggableModel &draggable);
    // A wrong chip was taken by the trash can: its slot is empty again.
    Q_INVOKABLE void emptyWrongSlot(Kavrelin::PuzzleAspects aspect);
    // The trash can pressed by key or by a screen reader: every wrong slot
    // empties.
    Q_INVOKABLE void emptyWrongSlots();

signals:
    void slotsChanged();
    void aspectSolved();
    void puzzleSolved();

private:
    QString *slotRef(Kavrelin::PuzzleAspects aspect);
    bool checkAllAssigned() const;
    void slotsUpdated();

    PuzzleCardModel *m_card;
    const bool m_isEndzeichen;
    const bool m_isDesktop;
    bool m_allAssigned = false;
    PuzzleSlotsModel *m_slotModels;
    int m_wrongDrops = 0;
    QList<Kavrelin::PuzzleAspects> m_missed;
    // What lies in each slot, in the order of CourseCatalogue::puzzleAspects(); "" is empty.
    QList<QString> m_slots;
};
