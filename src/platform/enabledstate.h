#pragma once

// Qt Quick 6.4 never reports an item as disabled to assistive technology:
// a greyed-out button reads as one that works. This wraps the accessible
// interface of every button so that a disabled one says so, and tells the
// screen reader when that changes.
void installEnabledStateAccessibility();
