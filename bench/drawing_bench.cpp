// The surface operations a frame of the game runs for every sprite.
#include <benchmark/benchmark.h>

#include "framework/drawing/drawing.h"
#include "framework/elements/font.h"

namespace {

using VexaUtility::Drawing;

// Each benchmark builds its own 800 by 640, 32-bit memory surface, so no run draws into a window
// or shares state with another.
struct BackBuffer {
  // The surface has no owner. AttachDc marks the context as owned, so destruction deletes the
  // context and its bitmap.
  BackBuffer() : drawing(nullptr) {
    HDC memory = CreateCompatibleDC(nullptr);
    // The new bitmap replaces the context's default one, which is deleted here.
    DeleteObject(SelectObject(memory, CreateBitmap(800, 640, 1, 32, nullptr)));
    drawing.AttachDc(memory);
    // The gradient gives the copies real pixels to move.
    drawing.GradientRect(0, 0, 800, 640, 0x402000, 0x002040);
  }
  Drawing drawing;
};

void CaptureAndRestoreASprite(benchmark::State& state) {
  BackBuffer back;
  for (auto _ : state) {
    // The caller owns the captured bitmap, so it is deleted in every iteration.
    HBITMAP under = back.drawing.CaptureRegion(300, 400, 24, 24);
    back.drawing.DrawBitmap(300, 400, 0, 0, under);
    DeleteObject(under);
  }
}
BENCHMARK(CaptureAndRestoreASprite);

void TransparentSprite(benchmark::State& state) {
  BackBuffer back;
  // The sprite bitmap is made once, outside the loop, so only the keyed copy is timed.
  HBITMAP coin = CreateBitmap(24, 24, 1, 32, nullptr);
  for (auto _ : state) back.drawing.BlitTransparent(300, 400, 24, 24, coin, 0);
  DeleteObject(coin);
}
BENCHMARK(TransparentSprite);

void StatusLine(benchmark::State& state) {
  BackBuffer back;
  VexaUtility::FontSpec font("Lucida Console", 16);
  for (auto _ : state) {
    // The font handle is created on the first call and reused after that. A zero width or height
    // draws the text unclipped.
    back.drawing.DrawString(10, 2, 0, 0, "Score: 001250    Lives: 3    Level: 4", 0xFFFFFF, &font,
                            0);
  }
}
BENCHMARK(StatusLine);

void Brick(benchmark::State& state) {
  BackBuffer back;
  for (auto _ : state) back.drawing.GradientRect(100, 100, 38, 18, 0x0000FF, 0xFF0000);
}
BENCHMARK(Brick);

void Ball(benchmark::State& state) {
  BackBuffer back;
  for (auto _ : state) back.drawing.FillEllipse(100, 100, 17, 17);
}
BENCHMARK(Ball);

}  // namespace
