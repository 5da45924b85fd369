#pragma once

#include "examunitmodel.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

// The units of the current quiz and the cursor into them, for the whole run.
// The quiz screen loads its list; the bloc takes units from it one by one.
class ExamUnitRepo
{
public:
    static ExamUnitRepo &instance();

    const std::optional<QList<ExamUnitPtr>> &examList() const { return m_examList; }
    int listIndex() const { return m_listIndex; }
    int listIndexOld() const { return m_listIndexOld; }

    // A new quiz: its units, handed out from the first on.
    void load(QList<ExamUnitPtr> examList);

    // A unit asked once more later in the same run (a session's mistake);
    // only at or after the cursor, so nothing handed out moves.
    void insert(int index, ExamUnitPtr unit);

    // The next unit, delivered on a later turn of the event loop; nothing
    // once the list is used up (or was never loaded), and then the cursor stays.
    std::optional<QCoro::Task<ExamUnitPtr>> fetchNextExamUnit();

private:
    ExamUnitRepo() = default;

    std::optional<QList<ExamUnitPtr>> m_examList;
    int m_listIndex = 0;
    int m_listIndexOld = 0;
};
