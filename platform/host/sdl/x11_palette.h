// Showing the program's frames on an X screen of 256 colours (a server at
// depth 8, whose default visual is a palette). SDL would make its windows
// there with an 8-bit visual of fixed colours, for which it has no pixel
// format and so no window surface: the window would stay empty while the
// program ran on. Instead its windows take the screen's palette visual, on
// which SDL makes an 8-bit surface of palette indices, and each pixel goes
// there as the nearest colour of a 6 x 6 x 6 cube allocated in the screen's
// default colour map. The window takes that colour map, so that its colours
// are right whether a window manager installs colour maps or not (Xvfb
// alone never does).
#pragma once

#include <SDL.h>
#include <array>
#include <cstdint>

namespace host::sdl {

// Asks SDL to make its windows with the screen's palette visual when the
// screen has 256 colours. For the windows to come: call once SDL's video
// runs. Nothing on another screen or video driver, or when the player chose
// a visual (SDL_VIDEO_X11_WINDOW_VISUALID in the environment).
void PreferThePaletteVisual();

constexpr int kCubeLevels = 6;
constexpr int kCubeCells = kCubeLevels * kCubeLevels * kCubeLevels;
using CubePixels = std::array<Uint8, kCubeCells>;

// The palette index of each cell of the cube for the window's surface, the
// window made to show the map they are in; null when the window is not on
// such a screen or the colours cannot be had (the map is full).
const CubePixels* CubeFor(SDL_Window* window);

// The cube's cell for a colour 0x00RRGGBB: red, green and blue each brought
// to the nearest of six levels (0, 51, ..., 255), red the most significant.
inline int CubeCell(std::uint32_t rgb) {
  auto level = [](std::uint32_t channel) {
    return static_cast<int>((channel * (kCubeLevels - 1) + 127) / 255);
  };
  return (level(rgb >> 16 & 0xFF) * kCubeLevels + level(rgb >> 8 & 0xFF)) * kCubeLevels +
         level(rgb & 0xFF);
}

}  // namespace host::sdl
