#pragma once

#include "enums.h"
#include "routetable.h"

#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the learner picked on the training/exam choice page. Lives only as
// long as the page.
class TrainingOrTestSelectionScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bedeutungSelected READ bedeutungSelected WRITE setBedeutungSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool wertSelected READ wertSelected WRITE setWertSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool trainingChosen READ trainingChosen NOTIFY changed FINAL)
    Q_PROPERTY(bool examChosen READ examChosen NOTIFY changed FINAL)
    Q_PROPERTY(bool octavesChosen READ octavesChosen NOTIFY changed FINAL)
    Q_PROPERTY(bool slipboxChosen READ slipboxChosen NOTIFY changed FINAL)
    Q_PROPERTY(QString bedeutungLabel READ bedeutungLabel CONSTANT FINAL)
    Q_PROPERTY(QString wertLabel READ wertLabel CONSTANT FINAL)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed FINAL)
    // What is still to be chosen before "Start" opens anything; empty once it does.
    Q_PROPERTY(QString startHint READ startHint NOTIFY changed FINAL)

public:
    using MainSelection = Kavrelin::MainSelection;
    using TrainingSelection = Kavrelin::TrainingSelection;
    using SearchedAspect = Kavrelin::SearchedAspect;

    explicit TrainingOrTestSelectionScreenState(QObject *parent = nullptr);

    MainSelection mainSelection() const { return m_mainSelection; }
    // Choosing the exam drops the training options.
    void setMainSelection(MainSelection selection);
    TrainingSelection trainingSelection() const { return m_trainingSelection; }
    void setTrainingSelection(TrainingSelection selection);
    bool bedeutungSelected() const { return m_bedeutungSelected; }
    void setBedeutungSelected(bool selected);
    bool wertSelected() const { return m_wertSelected; }
    void setWertSelected(bool selected);

    // The radio buttons and switch labels, for QML.
    bool trainingChosen() const { return m_mainSelection == MainSelection::training; }
    bool examChosen() const { return m_mainSelection == MainSelection::exam; }
    bool octavesChosen() const { return m_trainingSelection == TrainingSelection::octaves; }
    bool slipboxChosen() const { return m_trainingSelection == TrainingSelection::slipbox; }
    Q_INVOKABLE void chooseTraining() { setMainSelection(MainSelection::training); }
    Q_INVOKABLE void chooseExam() { setMainSelection(MainSelection::exam); }
    Q_INVOKABLE void chooseOctaves() { setTrainingSelection(TrainingSelection::octaves); }
    Q_INVOKABLE void chooseSlipbox() { setTrainingSelection(TrainingSelection::slipbox); }
    QString bedeutungLabel() const { return m_aspectLabels.value(SearchedAspect::bedeutung); }
    QString wertLabel() const { return m_aspectLabels.value(SearchedAspect::wert); }

    bool startEnabled() const
    {
        return startEnabledFor(m_mainSelection, m_trainingSelection, m_bedeutungSelected, m_wertSelected);
    }
    static bool startEnabledFor(MainSelection main, TrainingSelection training, bool bedeutung, bool wert);
    QString startHint() const
    {
        return startHintFor(m_mainSelection, m_trainingSelection, m_bedeutungSelected, m_wertSelected);
    }
    static QString startHintFor(MainSelection main, TrainingSelection training, bool bedeutung, bool wert);

    // What "Start" opens for a choice: the quiz page with its plan; nothing
    // while "Start" is disabled.
    static std::optional<RouteTable::Route> startRouteFor(
        MainSelection main, TrainingSelection training, bool bedeutung, bool wert);
    // "Start": opens the chosen training or the exam.
    Q_INVOKABLE void start();
    // "Optionen".
    Q_INVOKABLE void openOptions();

    const QMap<SearchedAspect, QString> &aspectLabels() const { return m_aspectLabels; }

signals:
    void changed();

private:
    MainSelection m_mainSelection = MainSelection::none;
    TrainingSelection m_trainingSelection = TrainingSelection::none;
    QMap<SearchedAspect, QString> m_aspectLabels;
    bool m_bedeutungSelected = false;
    bool m_wertSelected = false;
};
