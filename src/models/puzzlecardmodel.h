#pragma once

#include "enums.h"

#include <QString>

// The chosen letter's aspect values (the right answers) and which of them
// the learner has already placed. Values never change after the build.
class PuzzleCardModel
{
public:
    PuzzleCardModel(QString latBuchstabe, QString schreibweise, QString zahl, QString name, QString bedeutung,
        QString symbolikRot, QString symbolikBlau);

    const QString &latBuchstabe() const { return m_latBuchstabe; }
    const QString &schreibweise() const { return m_schreibweise; }
    const QString &zahl() const { return m_zahl; }
    const QString &name() const { return m_name; }
    const QString &bedeutung() const { return m_bedeutung; }
    const QString &symbolikRot() const { return m_symbolikRot; }
    const QString &symbolikBlau() const { return m_symbolikBlau; }

    bool latBuchstabeSolved = false;
    bool schreibweiseSolved = false;
    bool zahlSolved = false;
    bool nameSolved = false;
    bool bedeutungSolved = false;
    bool symbolikRotSolved = false;
    bool symbolikBlauSolved = false;

    QString value(Kavrelin::PuzzleAspects aspect) const;
    bool isSolved(Kavrelin::PuzzleAspects aspect) const;
    void setSolved(Kavrelin::PuzzleAspects aspect);

private:
    template <typename Card> static auto *solvedFlag(Card &card, Kavrelin::PuzzleAspects aspect);

    QString m_latBuchstabe;
    QString m_schreibweise;
    QString m_zahl;
    QString m_name;
    QString m_bedeutung;
    QString m_symbolikRot;
    QString m_symbolikBlau;
};
