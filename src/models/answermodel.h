#pragma once

#include <QString>

// One answer of a unit. Answers are told apart by their title; the id is only
// the position in the list the answer was made for.
class AnswerModel
{
public:
    AnswerModel() = default;
    AnswerModel(int id, QString title)
        : m_id(id)
        , m_title(std::move(title))
    {
    }

    int id() const { return m_id; }
    QString title() const { return m_title; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected) { m_isSelected = selected; }

    QString toString() const
    {
        return QStringLiteral("id: ") + QString::number(m_id) + QStringLiteral(", title: ") + m_title;
    }

    bool operator==(const AnswerModel &) const = default;

private:
    int m_id = 0;
    QString m_title;
    bool m_isSelected = false;
};
