#include "platform/host/web/gamepad_state.h"

#include <algorithm>
#include <cmath>

namespace host::web {

std::uint32_t AxisFromGamepad(double value) {
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, -1.0, 1.0);
  // Rounded down, so that a pad at rest reads the centre the joystick calls
  // give an idle stick, 32767.
  return static_cast<std::uint32_t>(std::floor((value + 1.0) * 32767.5));
}

}  // namespace host::web
