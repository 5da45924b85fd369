#pragma once

#include "examunitrepo.h"
#include "examunitstream.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Takes the next unit from the repository and puts it into the stream the
// quiz screen listens to.
class ExamUnitBloc : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ExamUnitBloc(ExamUnitRepo &repo, QObject *parent = nullptr);

    ExamUnitRepo &repo() const { return m_repo; }
    ExamUnitStream &examUnitStream() { return m_examUnitStream; }

    // One request; its element carries the number lastRequestSerial() has
    // right after the call. With no unit left the element fails.
    QCoro::Task<> fetchExamUnit();
    quint64 lastRequestSerial() const { return m_lastRequestSerial; }

private:
    ExamUnitRepo &m_repo;
    ExamUnitStream m_examUnitStream;
    quint64 m_lastRequestSerial = 0;
};
