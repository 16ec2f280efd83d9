/*
 * Reads back from the X server what the host's SDL windows produced, over its own Xlib connection
 * opened by XProbe's constructor and closed by its destructor. Capture turns the root window into
 * 0xRRGGBB pixels at any screen depth; Longs, Text, TypeOf and Decoded read window properties as
 * 32-bit items, raw bytes, a type name and decoded UTF-8; SendDeleteWindow sends the close request
 * a window manager would send. The free functions find the X window behind an SDL window and sync
 * SDL's own connection, which has to happen before the probe reads, since the two connections are
 * separate.
 */
#include "tests/host_sdl/x11_probe.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <cstdlib>
#include <vector>

namespace sdl_testing {
namespace {

// Scales the bits of `mask` in `pixel` to 0..255.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask gives 0, which also keeps countr_zero and the division below away from zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long max = mask >> shift;
  // For a 16-bit red mask of 0xF800, shift is 11 and max is 31; a field of 31 gives 255 and a
  // field of 16 gives 16 * 255 / 31 = 131.
  return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

// Returns 0 for a null window, a failed lookup or a system other than X11.
unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in first, or the call fails.
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return 0;
  }
  return info.info.x11.window;
}

void AwaitServer(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    // XSync waits until the server has handled every request on SDL's connection; False keeps the
    // events still queued for SDL.
    XSync(info.info.x11.display, False);
  }
}

std::uint32_t Screenshot::At(int x, int y) const {
  // Any point outside the shot gives 0xFFFFFFFF; Capture never writes a pixel with a nonzero top
  // byte.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
  return pixels[static_cast<std::size_t>(y) * width + x];
}

// A window manager makes the atom of its decoration hints when it starts, and
// SDL (which only looks the atom up) sets those hints only when it exists.
XProbe::XProbe() : display_(XOpenDisplay(nullptr)) {
  if (display_) XInternAtom(display_, "_MOTIF_WM_HINTS", False);
}

XProbe::~XProbe() {
  if (display_) XCloseDisplay(display_);
}

Screenshot XProbe::Capture() const {
  Screenshot shot;
  const Window root = DefaultRootWindow(display_);
  XWindowAttributes attributes;
  // The root window's attributes supply the size to capture, the visual and the colour map shown
  // on screen.
  XGetWindowAttributes(display_, root, &attributes);
  XImage* image =
      XGetImage(display_, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  // A failed capture returns the shot without any pixels filled in.
  if (image == nullptr) return shot;
  shot.width = image->width;
  shot.height = image->height;
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  // A screen of 256 colours holds palette indices: their colours are those
  // of the colour map the screen shows, the root window's.
  std::vector<XColor> palette;
  if (attributes.visual->c_class == PseudoColor) {
    palette.resize(static_cast<std::size_t>(attributes.visual->map_entries));
    // Each entry asks for its own index, so XQueryColors fills in the colour of every palette
    // slot.
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i].pixel = i;
    XQueryColors(display_, attributes.colormap, palette.data(), static_cast<int>(palette.size()));
  }
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      std::uint32_t& to = shot.pixels[static_cast<std::size_t>(y) * shot.width + x];
      if (!palette.empty()) {
        // The modulo keeps a pixel value beyond map_entries from indexing past the palette.
        const XColor& c = palette[p % palette.size()];
        // XColor channels are 16 bits wide; the shift keeps the high byte of each.
        to = static_cast<std::uint32_t>(c.red >> 8) << 16 |
             static_cast<std::uint32_t>(c.green >> 8) << 8 |
             static_cast<std::uint32_t>(c.blue >> 8);
      } else {
        // On a screen with channel masks each channel is scaled on its own to 0..255.
        to = Channel(p, image->red_mask) << 16 | Channel(p, image->green_mask) << 8 |
             Channel(p, image->blue_mask);
      }
    }
  }
  XDestroyImage(image);
  return shot;
}

std::vector<unsigned long> XProbe::Longs(unsigned long window, const char* property) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display_, property, False);
  std::vector<unsigned long> items;
  // Reads up to 1 << 20 items from the start, without deleting the property and of any type; a
  // missing property gives format 0 and so an empty list.
  if (XGetWindowProperty(display_, window, name, 0, 1 << 20, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success) {
    return items;
  }
  // Xlib hands 32-bit items over as longs, sign-extended.
  if (format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    // Each item is masked back to 32 bits, so 0xFF102030 comes out as itself rather than as a
    // sign-extended negative long.
    for (unsigned long i = 0; i < count; ++i) items.push_back(longs[i] & 0xFFFFFFFFul);
  }
  if (data) XFree(data);
  return items;
}

std::string XProbe::Text(unsigned long window, const char* property) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display_, property, False);
  std::string text;
  if (XGetWindowProperty(display_, window, name, 0, 1 << 20, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success) {
    return text;
  }
  // Only 8-bit data is text; count is the number of bytes, so no terminating zero is needed.
  if (format == 8 && data) text.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return text;
}

std::string XProbe::TypeOf(unsigned long window, const char* property) const {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display_, property, False);
  // A length of 0 fetches no data, only the property's type.
  if (XGetWindowProperty(display_, window, name, 0, 0, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success) {
    return {};
  }
  if (data) XFree(data);
  // A missing property comes back with type None, which gives an empty string.
  return type == None ? std::string() : AtomName(type);
}

std::string XProbe::Decoded(unsigned long window, const char* property) const {
  XTextProperty value{};
  if (!XGetTextProperty(display_, window, &value, XInternAtom(display_, property, False)))
    return {};
  char** list = nullptr;
  int count = 0;
  std::string text;
  // Converts a STRING or UTF8_STRING value into UTF-8 text; only the first item of the list is
  // kept.
  if (Xutf8TextPropertyToTextList(display_, &value, &list, &count) == Success && count > 0) {
    text = list[0];
  }
  if (list) XFreeStringList(list);
  if (value.value) XFree(value.value);
  return text;
}

std::string XProbe::AtomName(unsigned long atom) const {
  char* name = XGetAtomName(display_, atom);
  // An atom without a name gives an empty string.
  std::string text = name ? name : "";
  if (name) XFree(name);
  return text;
}

void XProbe::SendDeleteWindow(unsigned long window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask and no propagation, the event goes to the client that created the window,
  // as a window manager's message would.
  XSendEvent(display_, window, False, NoEventMask, &event);
  // Flushes so the message leaves now; the probe does not wait for it to be handled.
  XFlush(display_);
}

// Compares only the three low bytes, so any top byte is ignored; 0x2050C0 against 0x2852C0 differs
// by 0, 2 and 8, which passes at tolerance 8.
bool SameColour(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>((a >> shift) & 0xFF),
              cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

}  // namespace sdl_testing
