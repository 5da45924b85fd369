#pragma once

#include "contentsource.h"

#include <QImage>

// The square picture card of one letter for the welcome page: the letter
// large in Ezra, its value above and its German name below, all in chalk.
namespace LetterCards {

constexpr int kSide = 1000;

QImage paint(const Content &content, const ContentLetter &letter, int index);

// All cards in content order; drawn on two threads, each card on its own,
// so the result does not depend on the scheduling.
QList<QImage> paintAll(const Content &content);

} // namespace LetterCards
