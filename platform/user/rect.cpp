/*
 * Win32 rectangle helpers on RECT pointers: every call but IsRectEmpty returns FALSE for a null
 * pointer, and IsRectEmpty counts null as empty. Right and bottom edges are exclusive, as PtInRect
 * shows.
 */
#include "platform/api/user.h"
#include "platform/gdi/rect.h"

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) {
  return SetRect(rect, 0, 0, 0, 0);
}

BOOL IsRectEmpty(const RECT* rect) {
  return rect == nullptr || gdi::IsEmpty(*rect);
}

BOOL PtInRect(const RECT* rect, POINT p) {
  return rect != nullptr && p.x >= rect->left && p.x < rect->right && p.y >= rect->top &&
         p.y < rect->bottom;
}

BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
  if (out == nullptr || a == nullptr || b == nullptr) return FALSE;
  *out = gdi::Intersection(*a, *b);
  return !gdi::IsEmpty(*out);
}

BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b) {
  if (out == nullptr || a == nullptr || b == nullptr) return FALSE;
  *out = gdi::UnionOf(*a, *b);
  // An empty union comes back as all zeros.
  if (gdi::IsEmpty(*out)) *out = RECT{0, 0, 0, 0};
  return !gdi::IsEmpty(*out);
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  *rect = gdi::Offset(*rect, dx, dy);
  return TRUE;
}

// Negative amounts shrink the rectangle; {10,10,20,20} inflated by 2 and 3 gives {8,7,22,23}.
BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a != nullptr && b != nullptr && a->left == b->left && a->top == b->top &&
         a->right == b->right && a->bottom == b->bottom;
}
