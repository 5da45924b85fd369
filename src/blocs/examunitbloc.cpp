#include "examunitbloc.h"

#include <QPromise>

#include <stdexcept>

namespace {
QFuture<ExamUnitPtr> settled(ExamUnitPtr unit)
{
    QPromise<ExamUnitPtr> promise;
    promise.start();
    promise.addResult(std::move(unit));
    promise.finish();
    return promise.future();
}

QFuture<ExamUnitPtr> failed(const char *reason)
{
    QPromise<ExamUnitPtr> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(std::runtime_error(reason)));
    promise.finish();
    return promise.future();
}
} // namespace

ExamUnitBloc::ExamUnitBloc(ExamUnitRepo &repo, QObject *parent)
    : QObject(parent)
    , m_repo(repo)
    , m_examUnitStream(this)
{
}

QCoro::Task<> ExamUnitBloc::fetchExamUnit()
{
    const quint64 serial = ++m_lastRequestSerial;
    auto pending = m_repo.fetchNextExamUnit();
    if (!pending) {
        m_examUnitStream.add({serial, failed("no exam unit left")});
        co_return;
    }
    ExamUnitPtr unit = co_await std::move(*pending);
    m_examUnitStream.add({serial, settled(std::move(unit))});
}
