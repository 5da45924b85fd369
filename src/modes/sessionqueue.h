#pragma once

#include <QList>

// The order in which a session asks its units. A unit answered wrong comes
// back a few questions later, and again until it is answered right once;
// only its first answer counts (for the score and the card box).
class SessionQueue
{
public:
    // Questions between a wrong answer and its repetition, where the
    // session still has that many.
    static constexpr int kGap = 3;

    explicit SessionQueue(int units = 0, int gap = kGap);

    // The unit asked now (index into the session's units); -1 when done.
    int current() const;
    // Whether the unit asked now was answered (wrong) before.
    bool isRepeat() const;
    // 1-based number of the question asked now, and how many are planned.
    int position() const { return int(m_at) + 1; }
    int length() const { return int(m_order.size()); }
    bool atEnd() const { return m_at + 1 >= m_order.size(); }
    // The answer to the unit asked now; a wrong one plans it again. Returns
    // the position (0-based, in order()) of the repetition, or -1.
    int answer(bool right);
    // Moves to the next question; false when there is none.
    bool next();
    // The units in the order they are asked so far, repeats included.
    const QList<int> &order() const { return m_order; }

private:
    QList<int> m_order;
    QList<bool> m_repeat;
    qsizetype m_at = 0;
    int m_gap;
};
