import QtQuick
import QtTest

// A new item sits at its parent's origin until its rows and columns are laid
// out; a click before that lands on whatever is there. These wait first.
TestCase {
    function waitForLayout(item) {
        for (let i = item; i; i = i.parent)
            waitForItemPolished(i)
    }

    function click(item, ...rest) {
        waitForLayout(item)
        mouseClick(item, ...rest)
    }
}
