#pragma once

#include <QDate>

// The card box's rules: five boxes, a right answer moves a card up one box
// (at most to box 5), a wrong one back to box 1; a card in box n is due again
// 1, 2, 4, 8 or 16 days after it was answered. A new card counts as box 1.
namespace CardBoxSchedule {

constexpr int kFirstBox = 1;
constexpr int kLastBox = 5;

constexpr int nextBox(int box, bool right)
{
    if (!right)
        return kFirstBox;
    return box >= kLastBox ? kLastBox : (box < kFirstBox ? kFirstBox : box) + 1;
}

constexpr int intervalDays(int box)
{
    const int clamped = box < kFirstBox ? kFirstBox : (box > kLastBox ? kLastBox : box);
    return 1 << (clamped - 1);
}

inline QDate dueAfter(const QDate &answered, int box)
{
    return answered.addDays(intervalDays(box));
}

} // namespace CardBoxSchedule
