#include "sessionqueue.h"

#include <algorithm>

SessionQueue::SessionQueue(int units, int gap)
    : m_gap(std::max(gap, 1))
{
    for (int i = 0; i < units; ++i) {
        m_order << i;
        m_repeat << false;
    }
}

int SessionQueue::current() const
{
    return m_at < m_order.size() ? m_order.at(m_at) : -1;
}

bool SessionQueue::isRepeat() const
{
    return m_at < m_repeat.size() && m_repeat.at(m_at);
}

int SessionQueue::answer(bool right)
{
    if (right || m_at >= m_order.size())
        return -1;
    // Never straight after itself, unless it is the last left.
    const qsizetype at = std::min(m_at + 1 + m_gap, m_order.size());
    m_order.insert(at, m_order.at(m_at));
    m_repeat.insert(at, true);
    return int(at);
}

bool SessionQueue::next()
{
    if (m_at >= m_order.size())
        return false;
    ++m_at;
    return m_at < m_order.size();
}
