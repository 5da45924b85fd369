#pragma once

#include "progressstore.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The exam history, newest first, read from the store a page at a time on
// its thread: a history of thousands of exams costs the page only the rows
// asked for. QML shows what is loaded and asks for more with loadMore();
// views that call fetchMore() get the same.
class ExamListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the progress page's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // All stored exams; -1 until counted.
    Q_PROPERTY(int total READ total NOTIFY countChanged FINAL)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY countChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)

public:
    static constexpr int pageSize = 20;

    enum Role {
        LineRole = Qt::UserRole + 1, // "16.12.2026: 23 von 27 in 2:05 min"
        MistakesRole,                // one line per mistake
        AccessibleRole,
    };

    explicit ExamListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    int count() const { return int(m_exams.size()); }
    int total() const { return m_total; }
    bool hasMore() const { return canFetchMore({}); }
    bool loading() const { return m_loading; }

    Q_INVOKABLE void loadMore() { fetchMore({}); }
    // Starts over from the newest exam, e.g. after a change to the store.
    void reload();

    static QString line(const ExamRecord &exam);
    // "Hebr. Buchstabe → Bedeutung · א: „Wasser“ statt „Rind“"
    static QString mistakeLine(const ExamMistake &mistake);

signals:
    void countChanged();
    void loadingChanged();

private:
    struct Page
    {
        QList<ExamRecord> exams;
        qint64 total = 0;
    };
    void append(const Page &page, int generation);
    void setLoading(bool loading);

    QList<ExamRecord> m_exams;
    int m_total = -1;
    bool m_loading = false;
    int m_generation = 0; // pages of an older reload are dropped
};
