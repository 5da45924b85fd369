#include "trainingortestselectionscreenstate.h"

TrainingOrTestSelectionScreenState::TrainingOrTestSelectionScreenState(QObject *parent)
    : QObject(parent)
    , m_aspectLabels {
          {SearchedAspect::bedeutung, QStringLiteral("Bedeutung")}, {SearchedAspect::wert, QStringLiteral("Wert")}}
{
}

void TrainingOrTestSelectionScreenState::setMainSelection(MainSelection selection)
{
    m_mainSelection = selection;
    if (selection == MainSelection::exam) {
        m_trainingSelection = TrainingSelection::none;
        m_bedeutungSelected = false;
        m_wertSelected = false;
    }
    emit changed();
}

void TrainingOrTestSelectionScreenState::setTrainingSelection(TrainingSelection selection)
{
    m_trainingSelection = selection;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setBedeutungSelected(bool selected)
{
    m_bedeutungSelected = selected;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setWertSelected(bool selected)
{
    m_wertSelected = selected;
    emit changed();
}

bool TrainingOrTestSelectionScreenState::startEnabledFor(
    MainSelection main, TrainingSelection training, bool bedeutung, bool wert)
{
    if (main == MainSelection::exam)
        return true;
    return main == MainSelection::training && training != TrainingSelection::none && (bedeutung || wert);
}
