// Rectangles of the host's pixels. Their numbers may come from outside the
// program (a size the window manager chose, a rectangle a caller passed on),
// so the helpers work in 64 bits: no rectangle, however far out, wraps
// around.
#pragma once

#include "platform/host/host.h"

namespace host {

// No pixel at all: a width or height of 0 or less.
bool IsEmpty(const Rect& r);

// The part of `r` inside (0, 0, width, height); Rect{} when none. A negative
// width or height holds no pixel.
Rect ClippedTo(const Rect& r, int width, int height);

}  // namespace host
