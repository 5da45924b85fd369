#pragma once

#include "enums.h"

#include <QList>
#include <QString>

// The chosen letter's aspect values (the right answers) and which of them
// the learner has already placed. Values never change after the build.
class PuzzleCardModel
{
public:
    PuzzleCardModel(QString latBuchstabe, QString schreibweise, QString zahl, QString name, QString bedeutung,
        QString symbolikRot, QString symbolikBlau);

    // Empty, and never solved, for a value outside the seven aspects.
    QString value(Kavrelin::PuzzleAspects aspect) const;
    bool isSolved(Kavrelin::PuzzleAspects aspect) const;
    void setSolved(Kavrelin::PuzzleAspects aspect);

    QString latBuchstabe() const { return value(Kavrelin::PuzzleAspects::lat_buchstabe); }
    QString schreibweise() const { return value(Kavrelin::PuzzleAspects::schreibweise); }
    QString zahl() const { return value(Kavrelin::PuzzleAspects::zahl); }
    QString name() const { return value(Kavrelin::PuzzleAspects::name); }
    QString bedeutung() const { return value(Kavrelin::PuzzleAspects::bedeutung); }
    QString symbolikRot() const { return value(Kavrelin::PuzzleAspects::symbolik_rot); }
    QString symbolikBlau() const { return value(Kavrelin::PuzzleAspects::symbolik_blau); }

    bool latBuchstabeSolved() const { return isSolved(Kavrelin::PuzzleAspects::lat_buchstabe); }
    bool schreibweiseSolved() const { return isSolved(Kavrelin::PuzzleAspects::schreibweise); }
    bool zahlSolved() const { return isSolved(Kavrelin::PuzzleAspects::zahl); }
    bool nameSolved() const { return isSolved(Kavrelin::PuzzleAspects::name); }
    bool bedeutungSolved() const { return isSolved(Kavrelin::PuzzleAspects::bedeutung); }
    bool symbolikRotSolved() const { return isSolved(Kavrelin::PuzzleAspects::symbolik_rot); }
    bool symbolikBlauSolved() const { return isSolved(Kavrelin::PuzzleAspects::symbolik_blau); }

private:
    // Both in the order of CourseCatalogue::puzzleAspects().
    QList<QString> m_values;
    QList<bool> m_solved;
};
