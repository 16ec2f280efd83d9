// Kept apart: the X headers define names (None, Bool, Status) that clash
// with everything else.
#include "platform/host/sdl/x11_title.h"

#include <algorithm>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/text/utf.h"

namespace host::sdl {
namespace {

// ICCCM's STRING: the graphic characters of Latin-1 plus tab and newline.
bool FitsString(char32_t c) {
  // Bytes 0x80 to 0x9F are refused, so a title holding U+0085 falls back to UTF8_STRING, while é
  // (0xE9) fits.
  return c == u'\t' || c == u'\n' || (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

}  // namespace

bool TitleAsLatin1(const std::string& utf8, std::string& latin1) {
  // Each byte is widened through unsigned char so that é compares as 233 rather than as a negative
  // char.
  if (text::Latin1FromUtf8(utf8, latin1) && std::all_of(latin1.begin(), latin1.end(), [](char c) {
        return FitsString(static_cast<unsigned char>(c));
      })) {
    return true;
  }
  // A refused title leaves no partial bytes behind in the caller's string.
  latin1.clear();
  return false;
}

StandardTitle StandardTitleOf(const std::string& titleUtf8) {
  StandardTitle title;
  title.latin1 = TitleAsLatin1(titleUtf8, title.bytes);
  // The UTF-8 bytes are kept as they are, and SetStandardTitle labels them UTF8_STRING.
  if (!title.latin1) title.bytes = titleUtf8;
  return title;
}

void SetStandardTitle(SDL_Window* window, const StandardTitle& title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  Display* display = info.info.x11.display;
  // False asks the server to create the atom if it does not exist yet.
  const Atom type = title.latin1 ? XA_STRING : XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, info.info.x11.window, XA_WM_NAME, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.bytes.data()),
                  static_cast<int>(title.bytes.size()));
  // Sends the property now rather than when Xlib's buffer next goes out.
  XFlush(display);
}

}  // namespace host::sdl
