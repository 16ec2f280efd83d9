// The colours of the classic desktop scheme, by system colour index
// (COLOR_*). The window side answers GetSysColor with them; painting takes
// them for a brush argument that carries an index plus one instead of a
// handle.
#pragma once

#include "platform/api/base.h"

namespace gdi {

// Indexes 0 to kSchemeColorCount - 1; the last is the menu bar's.
inline constexpr int kSchemeColorCount = 31;

// The colour of `index`, or false for an index outside the scheme.
bool SchemeColor(int index, COLORREF* color);

}  // namespace gdi
