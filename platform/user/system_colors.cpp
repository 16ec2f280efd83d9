/*
 * Answers the system colour queries from the colour scheme: an index the scheme lacks gives colour
 * 0 and no brush, and each index's solid stock brush is made once, when first asked for, then
 * reused.
 */
#include "platform/api/user.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/scheme_colors.h"

static_assert(gdi::kSchemeColorCount == COLOR_MENUBAR + 1, "the scheme ends with the menu bar");

DWORD GetSysColor(int index) {
  COLORREF color = 0;
  return gdi::SchemeColor(index, &color) ? color : 0;
}

HBRUSH GetSysColorBrush(int index) {
  COLORREF color = 0;
  if (!gdi::SchemeColor(index, &color)) return nullptr;
  static gdi::Brush* brushes[gdi::kSchemeColorCount] = {};
  if (brushes[index] == nullptr) brushes[index] = gdi::NewStockBrush(BS_SOLID, color);
  return reinterpret_cast<HBRUSH>(brushes[index]);
}
