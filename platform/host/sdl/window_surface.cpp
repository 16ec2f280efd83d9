#include "platform/host/sdl/window_surface.h"

#include <algorithm>
#include <vector>

#include "platform/host/rect.h"
#include "platform/host/scale.h"
#include "platform/host/sdl/display_loss.h"
#include "platform/host/sdl/x11_palette.h"

namespace host::sdl {
namespace {

bool Usable(const PixelView& view) {
  return view.pixels != nullptr && view.width > 0 && view.height > 0 && view.stride >= view.width;
}

// The part of `r` inside both the frame and the surface; empty when none.
SDL_Rect Clip(const Rect& r, int width, int height) {
  const Rect part = ClippedTo(r, width, height);
  return SDL_Rect{part.x, part.y, part.width, part.height};
}

void CopyRect(const PixelView& frame, SDL_Surface* surface, const SDL_Rect& r) {
  const std::uint32_t* from = frame.pixels + static_cast<std::ptrdiff_t>(r.y) * frame.stride + r.x;
  auto* to = static_cast<Uint8*>(surface->pixels) +
             static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
             r.x * surface->format->BytesPerPixel;
  SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_XRGB8888, from, frame.stride * 4,
                    surface->format->format, to, surface->pitch);
}

// The blocks go straight into a surface that has the frame's own format,
// as the windows of a 24- or 32-bit X screen do; any other surface gets them
// through a picture of the frame's format, converted as at scale 1.
void CopyRectScaled(const PixelView& frame, SDL_Surface* surface, const SDL_Rect& r, int scale,
                    std::vector<std::uint32_t>& scratch) {
  if (surface->format->format == SDL_PIXELFORMAT_XRGB8888) {
    BlowUp(frame, Rect{r.x, r.y, r.w, r.h}, scale, static_cast<Uint8*>(surface->pixels),
           surface->pitch);
    return;
  }
  const int width = r.w * scale, height = r.h * scale;
  scratch.resize(static_cast<std::size_t>(width) * height);
  const PixelView part{frame.pixels + static_cast<std::ptrdiff_t>(r.y) * frame.stride + r.x, r.w,
                       r.h, frame.stride};
  BlowUp(part, Rect{0, 0, r.w, r.h}, scale, reinterpret_cast<Uint8*>(scratch.data()), width * 4);
  auto* corner = static_cast<Uint8*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(r.y) * scale * surface->pitch +
                 static_cast<std::ptrdiff_t>(r.x) * scale * surface->format->BytesPerPixel;
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, scratch.data(), width * 4,
                    surface->format->format, corner, surface->pitch);
}

// A surface of palette indices (a screen of 256 colours): each pixel as the
// index of its cell of the colour cube, in blocks of scale x scale.
void CopyRectToCube(const PixelView& frame, SDL_Surface* surface, const SDL_Rect& r, int scale,
                    const CubePixels& cube) {
  for (int y = 0; y < r.h; ++y) {
    const std::uint32_t* from =
        frame.pixels + static_cast<std::ptrdiff_t>(r.y + y) * frame.stride + r.x;
    for (int dy = 0; dy < scale; ++dy) {
      Uint8* to = static_cast<Uint8*>(surface->pixels) +
                  static_cast<std::ptrdiff_t>((r.y + y) * scale + dy) * surface->pitch +
                  static_cast<std::ptrdiff_t>(r.x) * scale;
      for (int x = 0; x < r.w; ++x) {
        const Uint8 index = cube[static_cast<std::size_t>(CubeCell(from[x]))];
        for (int dx = 0; dx < scale; ++dx) *to++ = index;
      }
    }
  }
}

SDL_Rect Grown(const SDL_Rect& r, int scale) {
  return SDL_Rect{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

}  // namespace

void PresentRects(SDL_Window* window, PixelView frame, std::span<const Rect> changed, int scale) {
  if (!Usable(frame)) return;
  // SDL makes a new surface after the window changed size; asking every time
  // is cheap and never writes into a surface that is gone.
  SDL_Surface* surface = nullptr;
  ThroughDisplay([&] { surface = SDL_GetWindowSurface(window); });
  if (surface == nullptr) return;
  scale = ClampScale(scale);
  const int width = std::min(frame.width, surface->w / scale);
  const int height = std::min(frame.height, surface->h / scale);
  std::vector<SDL_Rect> shown;
  shown.reserve(changed.size());
  for (const Rect& r : changed) {
    const SDL_Rect clipped = Clip(r, width, height);
    if (clipped.w > 0 && clipped.h > 0) shown.push_back(clipped);
  }
  if (shown.empty()) return;
  // Palette indices mean nothing until the window shows the colours they
  // were chosen from.
  const CubePixels* cube = nullptr;
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
      (!ThroughDisplay([&] { cube = CubeFor(window); }) || cube == nullptr)) {
    return;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  if (cube != nullptr) {
    for (SDL_Rect& r : shown) {
      CopyRectToCube(frame, surface, r, scale, *cube);
      r = Grown(r, scale);
    }
  } else if (scale == 1) {
    for (const SDL_Rect& r : shown) CopyRect(frame, surface, r);
  } else {
    std::vector<std::uint32_t> scratch;
    for (SDL_Rect& r : shown) {
      CopyRectScaled(frame, surface, r, scale, scratch);
      r = Grown(r, scale);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  ThroughDisplay(
      [&] { SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())); });
}

void SetWindowIcon(SDL_Window* window, PixelView argb) {
  if (!Usable(argb)) return;
  // SDL only reads the pixels and copies them before it returns.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.pixels),
                                                         argb.width, argb.height, 32,
                                                         argb.stride * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  ThroughDisplay([&] { SDL_SetWindowIcon(window, icon); });
  SDL_FreeSurface(icon);
}

}  // namespace host::sdl
