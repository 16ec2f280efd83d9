// A gamepad of the page as the joystick calls see it.
#pragma once

#include <cstdint>

namespace host::web {

// An axis of the Gamepad API (-1 left or up to 1 right or down) on the
// joystick's scale, 0 to 65535; anything outside or not a number is held at
// the nearer end, or the centre.
std::uint32_t AxisFromGamepad(double value);

}  // namespace host::web
