#include "optionsscreenlayout.h"

#include <algorithm>

OptionsSizes OptionsScreenLayout::sizes(qreal width)
{
    OptionsSizes s;
    // Never below nothing, however narrow the window.
    const qreal room = std::max<qreal>(0, width - 2 * s.margin);
    s.columnWidth = std::min(room, columnCap);
    s.dialogWidth = std::min(room, dialogCap);
    return s;
}
