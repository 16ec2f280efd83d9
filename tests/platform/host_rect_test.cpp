#include <climits>
#include <gtest/gtest.h>

#include "platform/host/headless/headless.h"
#include "platform/host/rect.h"

namespace {

using host::Rect;

TEST(HostRect, ClippedToTheFrameWithoutWrapping) {
  struct Row {
    const char* what;
    Rect r;
    Rect clipped;  // within a frame of 100 x 50
  };
  const Row rows[] = {
      {"inside", {10, 5, 20, 10}, {10, 5, 20, 10}},
      {"over the right and bottom edges", {90, 40, 20, 20}, {90, 40, 10, 10}},
      {"over the left and top edges", {-5, -5, 10, 10}, {0, 0, 5, 5}},
      {"the whole frame and more", {-10, -10, 200, 200}, {0, 0, 100, 50}},
      {"right of the frame", {150, 10, 10, 10}, {}},
      {"below the frame", {10, 60, 10, 10}, {}},
      {"touching the right edge only", {100, 0, 5, 5}, {}},
      {"no width", {10, 10, 0, 10}, {}},
      {"a negative width", {10, 10, -5, 10}, {}},
      {"a negative height", {10, 10, 5, INT_MIN}, {}},
      {"a size that would wrap past INT_MAX", {50, 20, INT_MAX, INT_MAX}, {50, 20, 50, 30}},
      {"far left with the largest width", {INT_MIN, 0, INT_MAX, 10}, {}},
      {"far out to the right", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {}},
      {"from INT_MIN across the frame", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}},
  };
  for (const Row& row : rows) {
    const Rect got = host::ClippedTo(row.r, 100, 50);
    EXPECT_EQ(got.x, row.clipped.x) << row.what;
    EXPECT_EQ(got.y, row.clipped.y) << row.what;
    EXPECT_EQ(got.width, row.clipped.width) << row.what;
    EXPECT_EQ(got.height, row.clipped.height) << row.what;
  }
  EXPECT_EQ(host::ClippedTo({0, 0, 10, 10}, -1, 50).width, 0) << "a frame of no width";
}

// Rectangles from far outside the frame change nothing and touch no memory
// outside it; the part of one that reaches in is kept.
TEST(HostRect, TheHeadlessHostKeepsOnlyWhatLiesInsideTheFrame) {
  std::uint32_t pixels[12];
  std::fill(std::begin(pixels), std::end(pixels), 0x333333u);
  const Rect changed[] = {
      {6, 1, 2, 1},              // right of the frame, on a row of it
      {1, 1, -3, 1},             // a negative width
      {2, 1, INT_MAX, INT_MAX},  // would wrap: reaches to the edges
      {INT_MIN, 0, INT_MAX, 1},  // ends left of the frame
  };
  for (int scale : {1, 2}) {
    host::headless::HeadlessHost scaled;
    scaled.SetScale(scale);
    const host::WindowId w = scaled.CreateWindow(host::WindowOptions{"t", {0, 0, 4, 3}, {}});
    scaled.Present(w, host::PixelView{pixels, 4, 3, 4}, changed);
    const auto& record = *scaled.Window(w);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const std::uint32_t expected = x >= 2 && y >= 1 ? 0x333333u : 0u;
        EXPECT_EQ(record.Pixel(x, y), expected) << x << "," << y << " at scale " << scale;
        EXPECT_EQ(record.ShownPixel(x * scale, y * scale), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
