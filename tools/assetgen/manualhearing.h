#pragma once

#include "contentsource.h"

class PageFlow;

// The manual's chapter on hearing the letters: the recordings, their Modern
// Hebrew names and how to practise with them.
namespace ManualHearing {
void chapter(PageFlow &flow, const Content &content);
}
