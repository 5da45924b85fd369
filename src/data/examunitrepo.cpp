#include "examunitrepo.h"

#include <QCoro/QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {
QCoro::Task<ExamUnitPtr> deliverLater(ExamUnitPtr unit)
{
    co_await QCoro::sleepFor(0ms);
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

std::optional<QCoro::Task<ExamUnitPtr>> ExamUnitRepo::fetchNextExamUnit()
{
    if (!m_examList || m_examList->isEmpty() || m_listIndex >= m_examList->size())
        return std::nullopt;
    m_listIndexOld = m_listIndex;
    ++m_listIndex;
    return deliverLater(m_examList->at(m_listIndexOld));
}
