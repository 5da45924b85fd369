#include "progresspagelayout.h"

#include "knowledgegridmodel.h"
#include "screenlayout.h"

#include <algorithm>

ProgressSizes ProgressPageLayout::sizes(bool desktop, qreal height, qreal width)
{
    ProgressSizes s;
    if (desktop) {
        s.font = std::max<qreal>(14, ScreenLayout::layoutHeight(height, heightCap) / 36);
        s.margin = 2 * s.font;
    }
    s.columnWidth = std::min(width - 2 * s.margin, 60 * s.font);
    s.cellSize = std::min(2.6 * s.font, s.columnWidth / (KnowledgeGridModel::columns() + 3));
    return s;
}
