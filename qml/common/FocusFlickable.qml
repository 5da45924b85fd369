pragma ComponentBehavior: Bound
import QtQuick

// A Flickable that keeps the keyboard focus in sight: Tab may land on an
// item below the fold, which it scrolls into view with some of what follows.
Flickable {
    id: flickable

    readonly property Item focusedItem: Window.activeFocusItem

    onFocusedItemChanged: {
        const focused = focusedItem
        let item = focused
        while (item && item !== contentItem)
            item = item.parent
        if (!item || height <= 0)
            return
        const place = focused.mapToItem(contentItem, 0, 0, focused.width, focused.height)
        const margin = height / 4
        let y = contentY
        if (place.y < contentY)
            y = place.y - margin
        else if (place.y + place.height > contentY + height)
            y = place.y + place.height + margin - height
        contentY = Math.max(0, Math.min(y, contentHeight - height))
    }
}
