#pragma once

#include "contentsource.h"

#include <QFont>
#include <QImage>

// The square picture card of one letter for the welcome page: the letter
// large in Ezra, its value above and its German name below, all in chalk.
namespace LetterCards {

constexpr int kSide = 1000;

// One size and one baseline for the letters of all cards, so that no letter
// loses its tail or mast to a box of its own.
struct LetterPlacement
{
    QFont font;
    double baseline = 0; // a fraction of the side, from the top
};
LetterPlacement placement(const Content &content);

QImage paint(const Content &content, const ContentLetter &letter, int index);

// All cards in content order; drawn on two threads, each card on its own,
// so the result does not depend on the scheduling.
QList<QImage> paintAll(const Content &content);

} // namespace LetterCards
