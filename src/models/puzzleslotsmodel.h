#pragma once

#include "puzzleslot.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The seven slots of the puzzle's target field, one row per aspect in the
// aspects' order. A placed or emptied value changes only its own row.
class PuzzleSlotsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the puzzle's target field")

public:
    enum Role {
        AspectRole = Qt::UserRole + 1,
        ColumnKeyRole,
        CaptionRole,
        ValueRole,
        SpokenValueRole,
        AskedRole,
        SolvedRole,
        WrongRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the slots' new state; rows that differ report only their
    // changed roles.
    void update(const QList<PuzzleSlot> &slotList);
    const QList<PuzzleSlot> &slotList() const { return m_slots; }
    Q_INVOKABLE PuzzleSlot at(int row) const;

private:
    QList<PuzzleSlot> m_slots;
};
