#pragma once

#include "puzzlecardmodel.h"
#include "puzzlechoicelistmodel.h"

#include "kavrelindb.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Builds the puzzle of one letter from the content database: the card with
// the right answers and one choice list per asked aspect. Only `create`
// hands out a master, and only a completely built one.
class PuzzleMaster
{
public:
    // Fails (and yields nothing) when the card or any column cannot be read.
    static QCoro::Task<std::unique_ptr<PuzzleMaster>> create(QString letter);

    // The five final forms, for which meaning and name are not asked.
    static bool isEndzeichen(const QString &letter);

    const QStringList &columnKeys() const { return m_columnKeys; }
    PuzzleCardModel &puzzleCard() { return *m_puzzleCard; }
    const PuzzleCardModel &puzzleCard() const { return *m_puzzleCard; }
    const QList<PuzzleChoicelistModel> &choiceLists() const { return m_choiceLists; }

private:
    PuzzleMaster();

    // Card and lists are read by one job on the database thread.
    QCoro::Task<> init(QString letter);
    struct Built
    {
        PuzzleCardModel card;
        QList<PuzzleChoicelistModel> choiceLists;
    };
    // Not built inside init(): g++ 12 mishandles a lambda's captures in a coroutine.
    static std::function<Built(ContentQueries &)> buildJob(const QStringList &columnKeys, const QString &letter);
    static Built build(ContentQueries &db, const QStringList &columnKeys, const QString &letter);
    static PuzzleCardModel buildPuzzleCard(ContentQueries &db, const QString &letter);
    static QList<PuzzleChoicelistModel> buildPuzzleChoiceLists(ContentQueries &db, const QStringList &columnKeys,
        const QString &letter);

    const QStringList m_columnKeys;
    std::optional<PuzzleCardModel> m_puzzleCard;
    QList<PuzzleChoicelistModel> m_choiceLists;
};
