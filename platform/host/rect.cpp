/*
 * Tests and clips host rectangles, computing edges in 64 bits so that x plus width never overflows
 * an int.
 */
#include "platform/host/rect.h"

#include <algorithm>
#include <cstdint>

namespace host {

bool IsEmpty(const Rect& r) {
  return r.width <= 0 || r.height <= 0;
}

Rect ClippedTo(const Rect& r, int width, int height) {
  if (IsEmpty(r)) return Rect{};
  const std::int64_t x0 = std::max<std::int64_t>(r.x, 0);
  const std::int64_t y0 = std::max<std::int64_t>(r.y, 0);
  const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{r.x} + r.width, width);
  const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{r.y} + r.height, height);
  // A rectangle wholly outside ends up with its far edge before its near one: x 50, width 10,
  // clipped to width 40, gives x0 50 and x1 40, so Rect{}.
  if (x1 <= x0 || y1 <= y0) return Rect{};
  return Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
              static_cast<int>(y1 - y0)};
}

}  // namespace host
