#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One wrongly answered question: what was asked, what the learner chose and
// what was right, each with whether it is Hebrew (shown in Ezra), and the
// question's direction as keys (e.g. "hebr_buchstabe" → "bedeutung").
struct Mistake
{
    QString question;
    QString chosen;
    QString correct;
    QString askedAspect;
    QString answerAspect;
    int repeated = 0; // how often a session asked it again
    friend bool operator==(const Mistake &, const Mistake &) = default;
};

// The mistakes of one run, in the order they were made. The quiz's result
// view lists them; any other result page can hand in its own.
class MistakesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the page that collects the mistakes")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Role {
        QuestionRole = Qt::UserRole + 1,
        QuestionIsHebrewRole,
        ChosenRole,
        ChosenIsHebrewRole,
        CorrectRole,
        CorrectIsHebrewRole,
        AspectRole, // "Hebr. Buchstabe → Bedeutung", with "· 2× wiederholt"; empty when not known
    };

    explicit MistakesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_mistakes.size()); }
    const QList<Mistake> &mistakes() const { return m_mistakes; }

    void append(const Mistake &mistake);
    // The question was asked again: its row counts it ("2× wiederholt").
    // False when no row holds that question.
    bool countRepeat(const QString &question, const QString &askedAspect, const QString &answerAspect);
    void setMistakes(const QList<Mistake> &mistakes);
    void clear() { setMistakes({}); }

    static QString aspectText(const QString &askedAspect, const QString &answerAspect);

signals:
    void countChanged();

private:
    QList<Mistake> m_mistakes;
};
