#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct BestScore;

// The best run of one quiz as a menu button shows it.
class QuizBest
{
    Q_GADGET
    QML_VALUE_TYPE(quizBest)
    Q_PROPERTY(QString route MEMBER route CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString levelLabel MEMBER levelLabel CONSTANT FINAL)
    Q_PROPERTY(bool finished MEMBER finished CONSTANT FINAL)
    Q_PROPERTY(int score MEMBER score CONSTANT FINAL)
    Q_PROPERTY(int count MEMBER count CONSTANT FINAL)
    Q_PROPERTY(bool fullMarks MEMBER fullMarks CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString markName MEMBER markName CONSTANT FINAL)

public:
    QString route;
    QString title;
    QString levelLabel;
    bool finished = false; // run to the end at least once
    int score = 0;
    int count = 0;
    bool fullMarks = false;
    QString text;     // "Bestes Ergebnis: 46/48"; empty before the first finished run
    QString markName; // what the full-marks mark says to a screen reader

    bool operator==(const QuizBest &) const = default;

    static QString bestText(int score, int count);
    static const QString fullMarksName;
};

// What the menus show of the learner's progress: the best run of every quiz
// of the course and, per level, how many of its quizzes were finished.
// Reads again after every recorded change.
class ProgressSummary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Route of every quiz → quizBest (also for quizzes never finished).
    Q_PROPERTY(QVariantMap bestScores READ bestScores NOTIFY changed FINAL)
    // Route of every level with quizzes → "Quizze abgeschlossen: 2 von 4".
    Q_PROPERTY(QVariantMap levelTexts READ levelTexts NOTIFY changed FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    // For a route the course does not know.
    Q_PROPERTY(QuizBest noBest READ noBest CONSTANT FINAL)

public:
    explicit ProgressSummary(QObject *parent = nullptr);

    QVariantMap bestScores() const { return m_bestScores; }
    QVariantMap levelTexts() const { return m_levelTexts; }
    bool loaded() const { return m_loaded; }
    QuizBest noBest() const { return {}; }

    // Every quiz of the course in course order, with its best run from `scores`.
    static QList<QuizBest> quizzes(const QList<BestScore> &scores);
    static QString levelText(int finished, int total);

signals:
    void changed();

private:
    static QCoro::Task<> reload(QPointer<ProgressSummary> self);
    void show(const QList<BestScore> &scores);

    QVariantMap m_bestScores;
    QVariantMap m_levelTexts;
    bool m_loaded = false;
};
