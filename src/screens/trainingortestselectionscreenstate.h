#pragma once

#include "enums.h"

#include <QMap>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the learner picked on the training/exam choice page. Lives only as
// long as the page.
class TrainingOrTestSelectionScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kavrelin::MainSelection mainSelection READ mainSelection WRITE setMainSelection NOTIFY changed)
    Q_PROPERTY(Kavrelin::TrainingSelection trainingSelection READ trainingSelection WRITE setTrainingSelection NOTIFY
                   changed)
    Q_PROPERTY(bool bedeutungSelected READ bedeutungSelected WRITE setBedeutungSelected NOTIFY changed)
    Q_PROPERTY(bool wertSelected READ wertSelected WRITE setWertSelected NOTIFY changed)
    Q_PROPERTY(bool trainingChosen READ trainingChosen NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)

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

    bool trainingChosen() const { return m_mainSelection == MainSelection::training; }
    bool startEnabled() const
    {
        return startEnabledFor(m_mainSelection, m_trainingSelection, m_bedeutungSelected, m_wertSelected);
    }
    static bool startEnabledFor(MainSelection main, TrainingSelection training, bool bedeutung, bool wert);

    const QMap<SearchedAspect, QString> &aspectLabels() const { return m_aspectLabels; }
    Q_INVOKABLE QString aspectLabel(Kavrelin::SearchedAspect aspect) const { return m_aspectLabels.value(aspect); }

signals:
    void changed();

private:
    MainSelection m_mainSelection = MainSelection::none;
    TrainingSelection m_trainingSelection = TrainingSelection::none;
    QMap<SearchedAspect, QString> m_aspectLabels;
    bool m_bedeutungSelected = false;
    bool m_wertSelected = false;
};
