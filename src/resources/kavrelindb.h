#pragma once

#include "alephbetcol.h"
#include "alephbettable.h"
#include "alphabettable.h"
#include "columndescriptor.h"
#include "lazyconnection.h"
#include "oktavenmaptable.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>

// The content database: table descriptions, schema check and the read
// queries. Values come back as texts; an absent value is a null QString.
class KavrelinDB
{
public:
    static constexpr int schemaVersion = 1;

    explicit KavrelinDB(std::unique_ptr<LazyConnection> connection);
    ~KavrelinDB();

    const AlephbetTable &alephbet();
    const AlphabetTable &alphabet();
    const OktavenmapTable &oktavenmap();

    // The schema check run once when the connection opens.
    void migrate(SQLite::Database &db);

    QCoro::Task<AlephbetCol> fetchAlephbetRowAll(QString letter);
    QCoro::Task<QStringList> fetchDbColumn(const TableDescription *table, ColumnDescriptor column);
    QCoro::Task<QString> fetchAdditionalTask(QString value, ColumnDescriptor searchColumn, ColumnDescriptor resultColumn);
    QCoro::Task<QStringList> fetchCorrectAnswer(QString value, ColumnDescriptor questionColumn, ColumnDescriptor answerColumn,
                                                int oktave);
    QCoro::Task<QStringList> fetchOctaveFromAlephbet(ColumnDescriptor column, int oktave);

    LazyConnection &connection() { return *m_connection; }

private:
    std::unique_ptr<LazyConnection> m_connection;
    std::unique_ptr<AlephbetTable> m_alephbet;
    std::unique_ptr<AlphabetTable> m_alphabet;
    std::unique_ptr<OktavenmapTable> m_oktavenmap;
};
