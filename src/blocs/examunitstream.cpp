#include "examunitstream.h"

void ExamUnitStream::add(const ExamUnitElement &element)
{
    m_latest = element;
    emit added(element);
}

QMetaObject::Connection ExamUnitStream::listen(QObject *context, Listener listener)
{
    if (m_latest)
        listener(*m_latest);
    return connect(this, &ExamUnitStream::added, context, std::move(listener));
}
