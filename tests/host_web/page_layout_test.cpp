// The page's scale and where the program's windows go on the desk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/host/web/page_layout.h"

namespace {

using host::Rect;
using host::web::kTitleBarHeight;
using host::web::ScaleFromPixelRatio;
using host::web::SpotOnDesk;

TEST(WebPageScale, IsThePixelRatioRoundedHalvesUpAndKeptWithin1To4) {
  struct Case {
    double ratio;
    int scale;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {{1, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2},   {2, 2},   {2.625, 3},
                        {3, 3}, {4, 4},    {5, 4},    {1e300, 4}, {0.5, 1}, {0.25, 1},
                        {0, 1}, {-2, 1},   {nan, 1},  {inf, 1}};
  for (const Case& c : cases) EXPECT_EQ(ScaleFromPixelRatio(c.ratio), c.scale) << c.ratio;
}

TEST(WebPageLayout, WindowsSitBesideTheGameWindowAsOnTheDesktop) {
  const Rect game{60, 60, 800, 660};
  struct Case {
    const char* what;
    Rect bounds;
    bool titled;
    int left, top;
  };
  const Case cases[] = {
      // The game window's title bar sits above the desk's origin.
      {"the game window", game, true, 0, -kTitleBarHeight},
      // A box centred on the game is centred over it, its title bar above it.
      {"a message box", {60 + 250, 60 + 280, 300, 100}, true, 250, 280 - kTitleBarHeight},
      // A drop-down has no title bar: it opens right under the menu bar.
      {"a drop-down", {64, 80, 150, 90}, false, 4, 20},
      // Left of and above the game, as the program put it.
      {"a window up left", {10, 30, 200, 100}, true, -50, -30 - kTitleBarHeight},
  };
  for (const Case& c : cases) {
    const host::web::DeskSpot spot = SpotOnDesk(c.bounds, game, c.titled, 1000);
    EXPECT_EQ(spot.left, c.left) << c.what;
    EXPECT_EQ(spot.top, c.top) << c.what;
  }
}

TEST(WebPageLayout, ATitleBarNeverLeavesTheTopOfThePage) {
  const Rect game{100, 400, 800, 660};
  // Far above the game: held where its title bar is the page's first line.
  EXPECT_EQ(SpotOnDesk({100, 0, 300, 100}, game, true, 40).top, -40);
  EXPECT_EQ(SpotOnDesk({100, 0, 300, 100}, game, false, 40).top, -40);
  // Just within reach it keeps its place.
  EXPECT_EQ(SpotOnDesk({100, 400 - 16 + kTitleBarHeight, 300, 100}, game, true, 40).top, -16);
}

}  // namespace
