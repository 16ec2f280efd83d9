/*
 * Looks a system colour index up in a fixed table of kSchemeColorCount entries.
 */
#include "platform/gdi/scheme_colors.h"

namespace gdi {
namespace {

constexpr COLORREF kSchemeColors[kSchemeColorCount] = {
    0xC8C8C8, 0x000000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0,
    0x808080, 0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x404040, 0xC0C0C0, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xD08410, 0xC0C0C0, 0x800000, 0xC0C0C0,
};

}  // namespace

bool SchemeColor(int index, COLORREF* color) {
  // Out-of-range indexes, negative ones included, return false and leave *color as it was.
  if (index < 0 || index >= kSchemeColorCount) return false;
  *color = kSchemeColors[index];
  return true;
}

}  // namespace gdi
