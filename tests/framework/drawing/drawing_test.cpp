/*
 * Tests the Drawing surface by drawing into a memory back buffer and reading pixels back with
 * GetPixel. Each test fills a Surface, draws through its Drawing, then checks pixels just inside
 * and just outside the expected area. Several tests compare gdi::LiveObjectCount before and after
 * a call to check that no GDI object is left behind. Picture builds source bitmaps pixel by pixel.
 * Transparency throughout is keyed on the exact colour 0.
 */
#include <gtest/gtest.h>

#include "framework/drawing/drawing.h"
#include "framework/elements/font.h"
#include "platform/gdi/bmp_writer.h"
#include "platform/gdi/objects.h"
#include "tests/support/temp_folder.h"

namespace {

using VexaUtility::Drawing;

// COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;

// A back-buffer surface: a memory context holding a colour bitmap.
class Surface {
 public:
  // The object that SelectObject hands back, the context's previous bitmap, is deleted at once.
  // The test below expects exactly two live objects per Surface, the context and the bitmap, and
  // none once it goes out of scope.
  Surface(int width, int height) : drawing(nullptr) {
    HDC memory = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(width, height, 1, 32, nullptr);
    DeleteObject(SelectObject(memory, bitmap));
    drawing.AttachDc(memory);
  }
  // Reads through the attached context, so it sees whatever the selected bitmap holds.
  COLORREF At(int x, int y) { return GetPixel(drawing.dc, x, y); }
  void Fill(COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    // 1000 x 1000 is larger than any surface here (the largest is 200 x 40), so one fill covers
    // the whole bitmap.
    RECT all{0, 0, 1000, 1000};
    FillRect(drawing.dc, &all, brush);
    DeleteObject(brush);
  }
  Drawing drawing;
  HBITMAP bitmap;
};

// A picture made pixel by pixel.
HBITMAP Picture(int width, int height, const std::vector<COLORREF>& pixels) {
  // Pixels are row-major: index y * width + x, so in a 2 x 2 picture index 2 is (0, 1).
  HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      SetPixel(dc, x, y, pixels[static_cast<std::size_t>(y * width + x)]);
  }
  // The old object is selected back before DeleteDC, so the returned bitmap is not held by a
  // context. The caller owns it and deletes it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

// With no context, every call must return quietly: 0 for a pixel, -1 for text height, null for a
// capture and 0 for a paste.
TEST(Drawing, AnInactiveSurfaceDrawsNothingAndFailsNothing) {
  Drawing surface(nullptr);
  surface.PutPixel(0, 0, kRed);
  surface.OutlineRect(0, 0, 5, 5, kRed);
  surface.DrawString(0, 0, 0, 0, "x", kRed, nullptr, 0);
  EXPECT_EQ(surface.PixelAt(0, 0), 0u);
  EXPECT_EQ(surface.TextHeight(nullptr), -1);
  EXPECT_EQ(surface.CaptureRegion(0, 0, 4, 4), nullptr);
  EXPECT_EQ(surface.PasteBitmap(nullptr), 0);
}

TEST(Drawing, TheBackBufferSurfaceReleasesItsContextAndBitmap) {
  const std::size_t before = gdi::LiveObjectCount();
  {
    Surface s(10, 10);
    EXPECT_EQ(gdi::LiveObjectCount(), before + 2);
  }
  EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST(Drawing, ShapesCoverTheirRectangleAndNoMore) {
  Surface s(20, 20);
  s.Fill(kWhite);
  // Read as x, y, width, height: width 5 and height 4 cover x 2..6 and y 3..6, so (7, 6) and (6,
  // 7) are the first pixels outside.
  s.drawing.DrawFilledRect(2, 3, 5, 4, 0x00FF00, 0, 0);
  EXPECT_EQ(s.At(2, 3), 0x00FF00u);
  EXPECT_EQ(s.At(6, 6), 0x00FF00u);
  EXPECT_EQ(s.At(7, 6), kWhite);
  EXPECT_EQ(s.At(6, 7), kWhite);
  EXPECT_EQ(s.At(1, 3), kWhite);

  // A 6-wide box has its edges at 10 and 15; (16, 16) lies outside it.
  s.drawing.OutlineRect(10, 10, 6, 6, kRed);  // the inside stays
  EXPECT_EQ(s.At(10, 10), kRed);
  EXPECT_EQ(s.At(15, 15), kRed);
  EXPECT_EQ(s.At(12, 12), kWhite);
  EXPECT_EQ(s.At(16, 16), kWhite);

  s.Fill(kWhite);
  // No colour is passed; the centre is expected in kRed, the colour of the previous call. The
  // corners fall outside the ellipse, and x 17 is past a 17-wide box.
  s.drawing.FillEllipse(0, 0, 17, 17);  // the ball
  EXPECT_EQ(s.At(8, 8), kRed);
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(16, 16), kWhite);
  EXPECT_EQ(s.At(17, 8), kWhite);
}

TEST(Drawing, GradientRunsFromTheLeftColourToTheRightOne) {
  Surface s(60, 20);
  s.Fill(kWhite);
  // The box spans x 5..42 and y 1..18: red at x 5, nearly blue at x 42, a mix of both at x 24.
  // (43, 5) and (5, 19) lie just outside.
  s.drawing.GradientRect(5, 1, 38, 18, 0x0000FF, 0xFF0000);  // a brick: red to blue
  EXPECT_EQ(s.At(5, 5), 0x0000FFu);
  const COLORREF right = s.At(42, 5);
  EXPECT_GE(GetBValue(right), 0xF0);
  EXPECT_LE(GetRValue(right), 0x0F);
  const COLORREF middle = s.At(24, 10);
  EXPECT_GT(GetRValue(middle), 0x40);
  EXPECT_GT(GetBValue(middle), 0x40);
  EXPECT_EQ(s.At(43, 5), kWhite);
  EXPECT_EQ(s.At(5, 19), kWhite);
}

struct TransparentCase {
  const char* name;
  std::vector<COLORREF> picture;  // 2 x 2
  std::vector<COLORREF> expected;
};

// Near-black 0x010101 must be drawn; only 0 itself is skipped.
TEST(Drawing, OnlyExactBlackIsTransparent) {
  const TransparentCase cases[] = {
      {"all black draws nothing", {0, 0, 0, 0}, {kWhite, kWhite, kWhite, kWhite}},
      {"no black is opaque",
       {kRed, 0x010101, 0x00FF00, 0x123456},
       {kRed, 0x010101, 0x00FF00, 0x123456}},
      {"mixed", {0, kRed, 0x010101, 0}, {kWhite, kRed, 0x010101, kWhite}},
  };
  for (const TransparentCase& c : cases) {
    Surface s(4, 4);
    s.Fill(kWhite);
    HBITMAP picture = Picture(2, 2, c.picture);
    s.drawing.BlitTransparent(1, 1, 2, 2, picture, 0);
    // Same row-major order as the picture vectors, so expected[i] matches picture[i].
    const std::vector<COLORREF> got{s.At(1, 1), s.At(2, 1), s.At(1, 2), s.At(2, 2)};
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(s.At(0, 0), kWhite) << c.name;
    EXPECT_EQ(s.At(3, 3), kWhite) << c.name;
    DeleteObject(picture);
  }
}

TEST(Drawing, ATransparentStripDrawsTheFrameOfItsSourceRow) {
  // Three frames of 2 x 1 stacked: red, green, blue; the right pixel black.
  HBITMAP strip = Picture(2, 3, {kRed, 0, 0x00FF00, 0, 0xFF0000, 0});
  Surface s(3, 1);
  s.Fill(kWhite);
  // The last argument picks the source row. Row 2 gives blue on the left, and its black pixel
  // leaves (1, 0) white.
  s.drawing.BlitTransparent(0, 0, 2, 1, strip, 2);  // frame 3
  EXPECT_EQ(s.At(0, 0), 0xFF0000u);
  EXPECT_EQ(s.At(1, 0), kWhite);
  // An opaque copy of row 1: its black pixel is drawn, so (2, 0) becomes 0.
  s.drawing.BlitRegion(1, 0, 2, 1, strip, 0, 1);  // frame 2, opaque
  EXPECT_EQ(s.At(1, 0), 0x00FF00u);
  EXPECT_EQ(s.At(2, 0), 0u);
  DeleteObject(strip);
}

TEST(Drawing, StretchedTransparencyKeepsTransparentPixelsTransparent) {
  HBITMAP picture = Picture(2, 1, {kRed, 0});
  Surface s(5, 2);
  s.Fill(kWhite);
  // A 2 x 1 picture stretched to 4 x 2 doubles each pixel. Red covers x 0..1; the black half keeps
  // x 2..3 white on both rows.
  s.drawing.DrawTransparent(0, 0, 4, 2, picture);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(s.At(0, y), kRed);
    EXPECT_EQ(s.At(1, y), kRed);
    EXPECT_EQ(s.At(2, y), kWhite);
    EXPECT_EQ(s.At(3, y), kWhite);
  }
  s.Fill(kWhite);
  // Zero width and height mean natural size, 2 x 1 at (1, 0). The black pixel at (2, 0) stays
  // white, and row 1 is untouched.
  s.drawing.DrawTransparent(1, 0, 0, 0, picture);  // natural size
  EXPECT_EQ(s.At(1, 0), kRed);
  EXPECT_EQ(s.At(2, 0), kWhite);
  EXPECT_EQ(s.At(1, 1), kWhite);
  DeleteObject(picture);
}

TEST(Drawing, CaptureThenDrawLeavesTheSurfaceUnchangedAndReleasesEverything) {
  Surface s(30, 30);
  s.Fill(kWhite);
  s.drawing.GradientRect(0, 0, 30, 30, kRed, 0x00FF00);
  std::vector<COLORREF> before;
  for (int i = 0; i < 30; ++i) before.push_back(s.At(i, i));
  // Counted before the capture, so after the captured bitmap is deleted the count must come back
  // exactly.
  const std::size_t objects = gdi::LiveObjectCount();
  // Captures x and y 5..16; after blanking, a natural-size draw restores that square only, so (16,
  // 16) matches and (17, 17) stays 0.
  HBITMAP saved = s.drawing.CaptureRegion(5, 5, 12, 12);
  ASSERT_NE(saved, nullptr);
  s.drawing.DrawFilledRect(0, 0, 30, 30, 0, 0, 0);
  s.drawing.DrawBitmap(5, 5, 0, 0, saved);
  EXPECT_EQ(s.At(5, 5), before[5]);
  EXPECT_EQ(s.At(16, 16), before[16]);
  EXPECT_EQ(s.At(17, 17), 0u);
  DeleteObject(saved);
  EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

// A picture that is not there, null or already deleted, copies nothing
// visible by any copy operation, and the operation releases what it made.
TEST(Drawing, AMissingPictureCopiesNothingVisible) {
  using Copy = void (*)(Drawing&, HBITMAP);
  // The lambdas capture nothing, so they convert to the plain function pointer type Copy.
  const std::pair<const char*, Copy> copies[] = {
      {"PasteBitmap", [](Drawing& d, HBITMAP b) { d.PasteBitmap(b); }},
      {"DrawBitmap", [](Drawing& d, HBITMAP b) { d.DrawBitmap(1, 1, 0, 0, b); }},
      {"DrawBitmap stretched", [](Drawing& d, HBITMAP b) { d.DrawBitmap(1, 1, 4, 4, b); }},
      {"BlitRegion", [](Drawing& d, HBITMAP b) { d.BlitRegion(1, 1, 4, 4, b, 0, 0); }},
      {"BlitTransparent", [](Drawing& d, HBITMAP b) { d.BlitTransparent(1, 1, 4, 4, b, 0); }},
      {"DrawTransparent", [](Drawing& d, HBITMAP b) { d.DrawTransparent(1, 1, 0, 0, b); }},
      {"DrawTransparent stretched",
       [](Drawing& d, HBITMAP b) { d.DrawTransparent(1, 1, 4, 4, b); }},
  };
  // A handle whose object is already freed, used as the second kind of missing picture.
  HBITMAP deleted = Picture(2, 2, {kRed, kRed, kRed, kRed});
  DeleteObject(deleted);
  for (HBITMAP missing : {static_cast<HBITMAP>(nullptr), deleted}) {
    for (const auto& [what, copy] : copies) {
      Surface s(6, 6);
      s.Fill(kWhite);
      // Counted after Fill, so Fill's own brush is already gone and only the copy is measured.
      const std::size_t objects = gdi::LiveObjectCount();
      copy(s.drawing, missing);
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
          EXPECT_EQ(s.At(x, y), kWhite) << what << " at (" << x << ", " << y << ")"
                                        << (missing == nullptr ? ", null" : ", deleted");
        }
      }
      EXPECT_EQ(gdi::LiveObjectCount(), objects) << what;
    }
  }
}

TEST(Drawing, TextLandsInItsBoxInItsColourAlignedAsAsked) {
  VexaUtility::FontSpec font("Lucida Console", 16);
  for (int alignment : {0, 1, 2}) {
    Surface s(200, 40);
    s.Fill(0);
    s.drawing.DrawString(10, 5, 180, 30, "Score: 000100", kWhite, &font, alignment);
    // The bounds start inverted so the first lit pixel sets all four.
    int left = 200, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (s.At(x, y) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << alignment;
    EXPECT_GE(left, 10);
    EXPECT_LT(right, 190);
    EXPECT_GE(top, 5);
    EXPECT_LT(bottom, 35);
    // Alignment 0 keeps the left edge near 10; 1 keeps the right edge near 189, the box's last
    // column (10 + 180 - 1); 2 keeps the centre near 100 (10 + 180 / 2).
    const int expectedNear[] = {left - 10, 189 - right, (left + right) / 2 - 100};
    EXPECT_LE(std::abs(expectedNear[alignment]), 4) << "alignment " << alignment;
  }
  Surface s(50, 30);
  EXPECT_EQ(s.drawing.TextHeight(nullptr), -1);
  // The height given to FontSpec is expected back.
  EXPECT_EQ(s.drawing.TextHeight(&font), 16);
}

TEST(Drawing, TextWithoutABoxStartsAtItsPointWhateverTheAlignment) {
  VexaUtility::FontSpec font("Lucida Console", 16);
  Surface s(200, 30);
  s.Fill(0);
  // A box width of 0 means no box, so alignment 1 has no effect and the text starts within 4
  // pixels of x 50.
  s.drawing.DrawString(50, 5, 0, 20, "Level: 1", kWhite, &font, 1);
  int left = 200;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (s.At(x, y) != 0) left = std::min(left, x);
    }
  }
  EXPECT_GE(left, 50);
  EXPECT_LT(left, 54);
  // After drawing, the context's text colour is expected back at 0, the black it had before.
  EXPECT_EQ(GetTextColor(s.drawing.dc), 0u);  // the colour is given back
}

TEST(Drawing, LoadBitmapFileReadsABitmapAndRefusesWhatIsNot) {
  testing_support::TempFolder folder;
  HBITMAP made = Picture(3, 2, {kRed, 0, kWhite, 0x00FF00, 0xFF0000, 0x123456});
  // Saves the made picture as a 24-bit BMP so the loader reads a real file.
  ASSERT_TRUE(gdi::WriteBmpFile(folder / "p.bmp", *gdi::LookupBitmap(made), 24));
  DeleteObject(made);
  HBITMAP loaded = VexaUtility::LoadBitmapFile(folder.path() + "\\p.bmp");
  ASSERT_NE(loaded, nullptr);
  BITMAP info{};
  GetObjectW(loaded, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  Surface s(3, 2);
  s.drawing.PasteBitmap(loaded);
  EXPECT_EQ(s.At(0, 0), kRed);
  // (2, 1) is index 5 of the 3 x 2 picture, 0x123456.
  EXPECT_EQ(s.At(2, 1), 0x123456u);
  DeleteObject(loaded);
  // Both a missing file and a file whose bytes are not a bitmap are expected to yield null.
  EXPECT_EQ(VexaUtility::LoadBitmapFile(folder.path() + "\\missing.bmp"), nullptr);
  testing_support::WriteBytes(folder / "text.bmp", "not a picture");
  EXPECT_EQ(VexaUtility::LoadBitmapFile(folder.path() + "\\text.bmp"), nullptr);
}

TEST(RandomBetween, StaysInItsRange) {
  // Both ends are included: (1, 1) always gives 1, and 5..7 must give each of its three values
  // within 300 draws.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(VexaUtility::RandomBetween(1, 1), 1);
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    const int r = VexaUtility::RandomBetween(5, 7);
    ASSERT_GE(r, 5);
    ASSERT_LE(r, 7);
    seen[r - 5] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  for (int i = 0; i < 100; ++i) {
    const int x = VexaUtility::RandomBetween(0, 776);
    ASSERT_GE(x, 0);
    ASSERT_LE(x, 776);
  }
  // With the ends reversed, the first argument is expected back.
  EXPECT_EQ(VexaUtility::RandomBetween(3, 2), 3);  // an empty range
}

}  // namespace
