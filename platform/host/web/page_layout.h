// Where the program's windows go on the page, and at what scale.
//
// The page stands for the screen. The game window sits in the middle of a
// "desk" element at the top of the page; every other top-level window (a
// message box, the name box, a drop-down menu) is placed on the desk where
// the desktop would put it beside the game window, so that a box centred on
// its owner is centred over the game and a menu opens under its menu bar.
#pragma once

#include "platform/host/host.h"

namespace host::web {

// The height of a window's title bar on the page, in CSS pixels.
constexpr int kTitleBarHeight = 24;

// The integer scale for the page's devicePixelRatio: rounded to the nearest
// whole number, halves up, kept within 1 to 4, as the desktop's density is.
// Anything that is not a positive number gives 1.
int ScaleFromPixelRatio(double ratio);

struct DeskSpot {
  int left = 0;  // CSS pixels from the desk's origin: the anchor's content corner
  int top = 0;
};

// Where the element of a window whose content has the screen bounds `bounds`
// goes on the desk. `anchor` is the screen bounds of the window the desk is
// laid out around (the game window). The element's top is its title bar when
// `titled`; a window that would put its title bar more than `roomAbove`
// pixels above the desk's origin is held at that line, so that its title bar
// stays on the page.
DeskSpot SpotOnDesk(const Rect& bounds, const Rect& anchor, bool titled, int roomAbove);

}  // namespace host::web
