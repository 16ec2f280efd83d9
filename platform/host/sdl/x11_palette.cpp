// Kept apart: the X headers define names (None, Bool, Status) that clash
// with everything else.
#include "platform/host/sdl/x11_palette.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace host::sdl {
namespace {

// What one display needs: the cube's pixel values in its default colour map
// and the windows already given that map.
struct Palette {
  bool usable = false;
  CubePixels pixels{};
  std::set<Window> windows;
};

bool IsPaletteScreen(Display* display) {
  const int screen = DefaultScreen(display);
  return DefaultDepth(display, screen) == 8 &&
         DefaultVisual(display, screen)->c_class == PseudoColor;
}

// The colour of a cell at 16 bits a channel.
XColor CellColour(int cell) {
  const int levels[3] = {cell / (kCubeLevels * kCubeLevels), cell / kCubeLevels % kCubeLevels,
                         cell % kCubeLevels};
  XColor colour{};
  colour.red = static_cast<unsigned short>(levels[0] * 65535 / (kCubeLevels - 1));
  colour.green = static_cast<unsigned short>(levels[1] * 65535 / (kCubeLevels - 1));
  colour.blue = static_cast<unsigned short>(levels[2] * 65535 / (kCubeLevels - 1));
  colour.flags = DoRed | DoGreen | DoBlue;
  return colour;
}

long Distance(const XColor& a, const XColor& b) {
  const long red = (a.red >> 8) - (b.red >> 8), green = (a.green >> 8) - (b.green >> 8),
             blue = (a.blue >> 8) - (b.blue >> 8);
  return red * red + green * green + blue * blue;
}

// Each cell of the cube allocated read-only in the default colour map. The
// map is shared with every other program on the screen: a cell that finds
// no room left takes the nearest colour the map holds. False when the screen
// has no palette.
bool Allocate(Display* display, Palette& palette) {
  if (!IsPaletteScreen(display)) return false;
  const int screen = DefaultScreen(display);
  const Colormap map = DefaultColormap(display, screen);
  std::vector<int> unplaced;
  for (int cell = 0; cell < kCubeCells; ++cell) {
    XColor colour = CellColour(cell);
    if (XAllocColor(display, map, &colour) == 0) {
      unplaced.push_back(cell);
      continue;
    }
    palette.pixels[static_cast<std::size_t>(cell)] = static_cast<Uint8>(colour.pixel);
  }
  if (unplaced.empty()) return true;
  std::vector<XColor> held(static_cast<std::size_t>(DisplayCells(display, screen)));
  for (std::size_t i = 0; i < held.size(); ++i) held[i].pixel = i;
  XQueryColors(display, map, held.data(), static_cast<int>(held.size()));
  for (int cell : unplaced) {
    const XColor wanted = CellColour(cell);
    const XColor* nearest = &held[0];
    for (const XColor& c : held) {
      if (Distance(c, wanted) < Distance(*nearest, wanted)) nearest = &c;
    }
    palette.pixels[static_cast<std::size_t>(cell)] = static_cast<Uint8>(nearest->pixel);
  }
  return true;
}

// One per display, made the first time a frame goes to it; the colours
// live as long as the connection.
Palette* PaletteOf(Display* display) {
  static std::map<Display*, Palette> palettes;
  auto [it, fresh] = palettes.try_emplace(display);
  if (fresh) it->second.usable = Allocate(display, it->second);
  return it->second.usable ? &it->second : nullptr;
}

// The window is given the default map once, when it has the screen's own
// visual (a window of another visual cannot take it).
bool ShowsTheDefaultMap(Display* display, Window window, Palette& palette) {
  if (palette.windows.count(window) != 0) return true;
  XWindowAttributes attributes{};
  const int screen = DefaultScreen(display);
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.visual != DefaultVisual(display, screen)) {
    return false;
  }
  XSetWindowColormap(display, window, DefaultColormap(display, screen));
  palette.windows.insert(window);
  return true;
}

}  // namespace

// A connection of its own for one look, closed straight after: SDL's own
// is not there until the first window.
void PreferThePaletteVisual() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  if (IsPaletteScreen(display)) {
    const VisualID id = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(id).c_str());
  }
  XCloseDisplay(display);
}

const CubePixels* CubeFor(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  Display* display = info.info.x11.display;
  Palette* palette = PaletteOf(display);
  if (palette == nullptr || !ShowsTheDefaultMap(display, info.info.x11.window, *palette)) {
    return nullptr;
  }
  return &palette->pixels;
}

}  // namespace host::sdl
