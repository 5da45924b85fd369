#pragma once

#include <QImage>

// Small transparent pictures of the app: chalk drawn, the chalk's coverage
// being the alpha, so they sit on any ground.
namespace Icons {

QImage checkGreen(); // big tick in a ring, for the white "Bravo" panel
QImage smileyGreen(); // next to "Bravo" on the white panel
QImage smileyWhite(); // on the blackboard, after "Los geht’s!"
QImage arrowLeft(); // scroll buttons below the puzzle's chip strip
QImage arrowRight();
QImage trashcan(); // drop area for wrong puzzle chips
QImage appIcon(); // a small slate with an Aleph on it

} // namespace Icons
