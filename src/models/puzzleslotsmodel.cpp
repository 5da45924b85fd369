#include "puzzleslotsmodel.h"

#include "hebrewspokennames.h"

int PuzzleSlotsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant PuzzleSlotsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PuzzleSlot &slot = m_slots.at(index.row());
    switch (role) {
    case AspectRole:
        return int(slot.aspect);
    case ColumnKeyRole:
        return slot.columnKey();
    case CaptionRole:
        return slot.caption;
    case Qt::DisplayRole:
    case ValueRole:
        return slot.value;
    case SpokenValueRole:
        return HebrewSpokenNames::spoken(slot.value);
    case AskedRole:
        return slot.asked;
    case SolvedRole:
        return slot.solved;
    case WrongRole:
        return slot.wrong();
    }
    return {};
}

QHash<int, QByteArray> PuzzleSlotsModel::roleNames() const
{
    return {
        {AspectRole, "aspect"},
        {ColumnKeyRole, "columnKey"},
        {CaptionRole, "caption"},
        {ValueRole, "value"},
        {SpokenValueRole, "spokenValue"},
        {AskedRole, "asked"},
        {SolvedRole, "solved"},
        {WrongRole, "wrong"},
    };
}

void PuzzleSlotsModel::update(const QList<PuzzleSlot> &slotList)
{
    if (slotList.size() != m_slots.size()) {
        beginResetModel();
        m_slots = slotList;
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < slotList.size(); ++row) {
        const PuzzleSlot &before = m_slots.at(row);
        const PuzzleSlot &after = slotList.at(row);
        if (before == after)
            continue;
        QList<int> roles;
        if (before.aspect != after.aspect)
            roles << AspectRole << ColumnKeyRole;
        if (before.caption != after.caption)
            roles << CaptionRole;
        if (before.value != after.value)
            roles << Qt::DisplayRole << ValueRole << SpokenValueRole;
        if (before.asked != after.asked)
            roles << AskedRole;
        if (before.solved != after.solved)
            roles << SolvedRole;
        if (before.wrong() != after.wrong())
            roles << WrongRole;
        m_slots[row] = after;
        const QModelIndex changed = index(int(row));
        emit dataChanged(changed, changed, roles);
    }
}

PuzzleSlot PuzzleSlotsModel::at(int row) const
{
    return row >= 0 && row < m_slots.size() ? m_slots.at(row) : PuzzleSlot();
}
