#include "examunitprovider.h"

#include <QJSEngine>

ExamUnitProvider::ExamUnitProvider()
    : m_bloc(ExamUnitRepo::instance(), this)
{
}

ExamUnitProvider &ExamUnitProvider::instance()
{
    static ExamUnitProvider *provider = new ExamUnitProvider;
    return *provider;
}

ExamUnitProvider *ExamUnitProvider::create(QQmlEngine *, QJSEngine *)
{
    ExamUnitProvider *provider = &instance();
    // Every engine shares the one provider and none may delete it.
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    return provider;
}
