#include "trainingortestselectionscreenstate.h"

#include "coursecatalogue.h"
#include "gamemodel.h"
#include "modeunits.h"
#include "navigator.h"
#include "quizplan.h"

#include <QColor>
#include <QVariant>

TrainingOrTestSelectionScreenState::TrainingOrTestSelectionScreenState(QObject *parent)
    : QObject(parent)
    , m_aspectLabels{{SearchedAspect::bedeutung, CourseCatalogue::searchedAspectLabel(SearchedAspect::bedeutung)},
          {SearchedAspect::wert, CourseCatalogue::searchedAspectLabel(SearchedAspect::wert)}}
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

QString TrainingOrTestSelectionScreenState::startHintFor(
    MainSelection main, TrainingSelection training, bool bedeutung, bool wert)
{
    if (startEnabledFor(main, training, bedeutung, wert))
        return {};
    if (main != MainSelection::training)
        return QStringLiteral("Wähle zuerst Training oder Prüfung.");
    if (training == TrainingSelection::none)
        return QStringLiteral("Wähle zuerst 3er Oktaven oder Zettelkasten.");
    return QStringLiteral("Wähle zuerst mindestens einen Aspekt: Bedeutung oder Wert.");
}

std::optional<RouteTable::Route> TrainingOrTestSelectionScreenState::startRouteFor(
    MainSelection main, TrainingSelection training, bool bedeutung, bool wert)
{
    if (!startEnabledFor(main, training, bedeutung, wert))
        return std::nullopt;
    QuizPlan plan;
    QString title;
    if (main == MainSelection::exam) {
        plan = QuizPlan(QuizPlan::Kind::Exam, ModeUnits::quizDirections());
        title = QStringLiteral("Prüfung");
    } else {
        QStringList keys;
        QStringList labels;
        for (const auto &[chosen, searched] : {std::pair{bedeutung, SearchedAspect::bedeutung},
                 std::pair{wert, SearchedAspect::wert}}) {
            if (!chosen)
                continue;
            keys << CourseCatalogue::searchedAspect(searched).key;
            labels << CourseCatalogue::searchedAspectLabel(searched);
        }
        const bool octaves = training == TrainingSelection::octaves;
        plan = QuizPlan(octaves ? QuizPlan::Kind::Octaves : QuizPlan::Kind::CardBox, ModeUnits::bothDirections(keys));
        title = (octaves ? QStringLiteral("3er Oktaven – ") : QStringLiteral("Zettelkasten – "))
            + labels.join(QStringLiteral(", "));
    }
    return RouteTable::Route{QStringLiteral("TrainingUnitChoicechipScreen"),
        {{QStringLiteral("gameModel"), QVariant::fromValue(plan.directions().value(0))},
            {QStringLiteral("title"), title}, {QStringLiteral("color"), QColor(Qt::white)},
            {QStringLiteral("plan"), QVariant::fromValue(plan)}}};
}

void TrainingOrTestSelectionScreenState::start()
{
    const auto route = startRouteFor(m_mainSelection, m_trainingSelection, m_bedeutungSelected, m_wertSelected);
    if (route)
        Navigator::instance().pushPage(route->page, route->properties);
}

void TrainingOrTestSelectionScreenState::openOptions()
{
    Navigator::instance().pushPage(QStringLiteral("OptionsScreen"));
}
