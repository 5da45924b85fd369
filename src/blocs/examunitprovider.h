#pragma once

#include "examunitbloc.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Holds the one exam unit bloc above every page, for the whole run; any
// page reaches it through of().
class ExamUnitProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ExamUnitBloc *bloc READ bloc CONSTANT FINAL)

public:
    static ExamUnitProvider &instance();
    static ExamUnitProvider *create(QQmlEngine *, QJSEngine *);

    static ExamUnitBloc &of() { return *instance().bloc(); }
    ExamUnitBloc *bloc() { return &m_bloc; }

private:
    ExamUnitProvider();

    ExamUnitBloc m_bloc;
};
