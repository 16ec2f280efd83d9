#include "platform/host/web/page_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/host/scale.h"

namespace host::web {

int ScaleFromPixelRatio(double ratio) {
  if (!std::isfinite(ratio) || ratio <= 0) return kMinScale;
  // Clamped before it becomes an int, so that no ratio overflows it.
  const double rounded = std::floor(std::min(ratio, double{kMaxScale}) + 0.5);
  return ClampScale(static_cast<int>(rounded));
}

DeskSpot SpotOnDesk(const Rect& bounds, const Rect& anchor, bool titled, int roomAbove) {
  DeskSpot spot;
  spot.left = bounds.x - anchor.x;
  spot.top = bounds.y - anchor.y - (titled ? kTitleBarHeight : 0);
  spot.top = std::max(spot.top, -roomAbove);
  return spot;
}

}  // namespace host::web
