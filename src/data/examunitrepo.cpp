#include "examunitrepo.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <coroutine>

namespace {
// Resumes on the next turn of the event loop as a posted event. A 0 ms timer
// would also do, but timers run after the frame that is already due, so the
// next unit would show one frame late.
struct NextEventLoopTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept { }
};

QCoro::Task<ExamUnitPtr> deliverLater(ExamUnitPtr unit)
{
    co_await NextEventLoopTurn {};
    co_return unit;
}
} // namespace

ExamUnitRepo &ExamUnitRepo::instance()
{
    static ExamUnitRepo repo;
    return repo;
}

void ExamUnitRepo::load(QList<ExamUnitPtr> examList)
{
    m_examList = std::move(examList);
    m_listIndex = 0;
    m_listIndexOld = 0;
}

void ExamUnitRepo::insert(int index, ExamUnitPtr unit)
{
    if (!m_examList || index < m_listIndex)
        return;
    m_examList->insert(std::min<qsizetype>(index, m_examList->size()), std::move(unit));
}

std::optional<QCoro::Task<ExamUnitPtr>> ExamUnitRepo::fetchNextExamUnit()
{
    if (!m_examList || m_examList->isEmpty() || m_listIndex >= m_examList->size())
        return std::nullopt;
    m_listIndexOld = m_listIndex;
    ++m_listIndex;
    return deliverLater(m_examList->at(m_listIndexOld));
}
