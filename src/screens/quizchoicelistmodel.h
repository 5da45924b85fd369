#pragma once

#include "quizchoice.h"

#include <QAbstractListModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// Qt 6.4 describes no item model to QML tools; this describes the common
// base, so the lint and the compiler can follow the models below.
struct QuizItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

// The choice chips of the unit on display, one row per possible answer in
// chip order. A new unit resets the rows; a choice changes only the rows
// whose verdict it changes.
class QuizChoiceListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quiz page's state owns its choices.")

public:
    // The role names are the names the chips take them by.
    enum Role {
        TitleRole = Qt::UserRole + 1,
        HebrewRole,
        SpokenNameRole,
        VerdictRole,
        SelectedRole,
        ShortcutRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QuizChoice> &choices() const { return m_choices; }
    // Other answers than before (a new unit, or none): every row is new.
    void reset(const QList<QuizChoice> &choices);
    // The same answers judged anew: emits dataChanged for the changed rows
    // with the changed roles only. Falls back to reset when the titles differ.
    void update(const QList<QuizChoice> &choices);

private:
    static QVariant roleValue(const QuizChoice &choice, int role);

    QList<QuizChoice> m_choices;
};

// The chips of one laid-out row: the given rows of the choices, in order.
class QuizChoiceRowModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    // A list of numbers as a layout's row hands it over; taken as row indices.
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariantList rows() const;
    void setRows(const QVariantList &rows);

signals:
    void rowsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<int> m_rows;
};
