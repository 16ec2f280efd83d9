/*
 * Checks the playfield sprites drawing on the back surface of a small test game, and the
 * SpriteSettings factory that makes them. TestGame fills an 800x640 bitmap with kField and sets it
 * as the background inside an open frame. Any pixel a sprite never touched therefore reads kField,
 * and erasing or redrawing elsewhere must bring kField back. Draw returns the place the sprite was
 * drawn before, or (-1, -1) when it had not been drawn yet.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/playfield/sprites.h"
#include "game/playfield/wall_layouts.h"

namespace {

using namespace Zarvo;

// COLORREF stores 0x00BBGGRR, so kBlue holds blue in its top byte and kRed holds red in its low
// byte.
constexpr COLORREF kBlue = 0x00FF0000, kRed = 0x000000FF, kField = 0x00402010;

struct TestGame : FormGames {
  // The bitmap is selected into the memory DC only to be filled. The old object is selected back
  // before DeleteDC, so the bitmap is free to serve as the background afterwards.
  TestGame() : FormGames(GetModuleHandleW(nullptr), "Prova") {
    StopTimer();
    SetClientSize();
    HDC screen = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(screen);
    picture = CreateCompatibleBitmap(screen, 800, 640);
    HGDIOBJ old = SelectObject(memory, picture);
    HBRUSH brush = CreateSolidBrush(kField);
    RECT all{0, 0, 800, 640};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
    BeginFrame(false);
    SetBackground(picture);
  }
  // EndFrame closes the frame the constructor began, and the picture is deleted only after that,
  // since it is the background until then.
  ~TestGame() override {
    EndFrame();
    DeleteObject(picture);
  }
  // Reads the back surface the sprites draw on, not the window.
  COLORREF Back(int x, int y) { return backSurface->PixelAt(x, y); }
  HBITMAP picture;
};

TEST(SpriteBall, ARedDiscThatGivesItsOldPlaceBackAndRepairsWhatItCovered) {
  TestGame game;
  SpriteTiles brick(38, 18, &game);
  brick.x = 40;
  brick.y = 100;
  brick.kind = 1;
  // The brick is drawn onto the back surface first, so the ball lands over it and must repair it
  // when it moves away.
  game.AddElement(&brick);
  game.DrawSpriteOnBack(&brick);
  SpriteBall ball(17, 17, &game);
  ball.x = 30;
  ball.y = 95;
  game.AddElement(&ball);
  EXPECT_EQ(ball.Draw(*game.backSurface), Position(-1, -1));
  EXPECT_EQ(game.Back(38, 103), kRed);   // the disc's middle, over the brick
  // The 17x17 disc leaves its corners clear. (38, 103) is its middle: 30 + 8 and 95 + 8.
  EXPECT_EQ(game.Back(30, 95), kField);  // its corner stays clear
  ball.x = 200;
  ball.y = 300;
  EXPECT_EQ(ball.Draw(*game.backSurface), Position(30, 95));
  EXPECT_EQ(game.Back(208, 308), kRed);
  EXPECT_EQ(game.Back(35, 103), kField);     // the old place has its background back
  // The brick's pixel under the old disc comes back as the colour the brick drew there, not as
  // field colour.
  EXPECT_EQ(game.Back(40, 103), 0x00FFFFu);  // and the brick its left edge colour
  ball.Erase(*game.backSurface);
  EXPECT_EQ(game.Back(208, 308), kField);
}

TEST(SpriteTiles, AGradientFromItsKindsLeftColourToItsRight_NothingOnceBroken) {
  TestGame game;
  for (std::int32_t kind : {1, 2, 3}) {
    SpriteTiles brick(38, 18, &game);
    brick.kind = kind;
    brick.x = 40;
    brick.y = 100;
    brick.Draw(*game.backSurface);
    EXPECT_EQ(game.Back(40, 105), ColoursOfKind(kind).left) << kind;
    EXPECT_EQ(game.Back(77, 105), ColoursOfKind(kind).right) << kind;
    // A 38x18 brick at (40, 100) covers x 40..77 and y 100..117, so x 78 and y 118 stay field.
    EXPECT_EQ(game.Back(78, 105), kField) << kind;
    EXPECT_EQ(game.Back(40, 118), kField) << kind;
    brick.Erase(*game.backSurface);
    EXPECT_EQ(game.Back(40, 105), kField);
    brick.alive = false;
    // A broken brick draws nothing, yet still reports its last place.
    EXPECT_EQ(brick.Draw(*game.backSurface), Position(40, 100));
    EXPECT_EQ(game.Back(40, 105), kField);
  }
}

TEST(SpritePlayer, BlueEndsAndADarkRedMiddle_TheLastColumnOfA100PixelPaddleUndrawn) {
  TestGame game;
  SpritePlayer paddle(100, 20, &game);
  paddle.x = 350;
  paddle.y = 620;
  paddle.Draw(*game.backSurface);
  EXPECT_EQ(game.Back(350, 625), kBlue);
  EXPECT_EQ(game.Back(400, 625), 0x00004Du);
  EXPECT_EQ(game.Back(448, 625), kBlue);   // the 99th column, the last drawn
  // The three parts are 100 / 3 = 33 columns each, which covers x 350..448 and leaves column 449
  // undrawn.
  EXPECT_EQ(game.Back(449, 625), kField);  // 3 x 33 = 99 columns
  paddle.x = 354;
  paddle.Draw(*game.backSurface);
  // After the paddle moves 4 pixels right, column 351 lies outside its new place and must be
  // wiped.
  EXPECT_EQ(game.Back(351, 625), kField);  // the old place wiped
  EXPECT_TRUE(paddle.sharedImage);
}

TEST(SpriteMonete, ItsLabelInItsColourAtTheTopLeft) {
  TestGame game;
  SpriteMonete coin(24, 24, &game);
  coin.text = "150";
  coin.color = kBlue;
  coin.x = 100;
  coin.y = 20;
  coin.Draw(*game.backSurface);
  int blue = 0;
  for (int y = 20; y < 44; ++y) {
    // Counts label-coloured pixels inside the 24x24 box. More than 10 of them means the text was
    // drawn.
    for (int x = 100; x < 124; ++x) blue += game.Back(x, y) == kBlue;
  }
  EXPECT_GT(blue, 10);
  EXPECT_EQ(game.Back(99, 25), kField);
  coin.y = 40;
  coin.Draw(*game.backSurface);
  int left = 0;
  for (int x = 100; x < 124; ++x) left += game.Back(x, 22) == kBlue;
  // Row 22 was in the old box but is above the new one at y 40, so any blue left there would be a
  // leftover.
  EXPECT_EQ(left, 0);  // the old place wiped before the new label
}

}  // namespace

#include "game/playfield/sprite_settings.h"

namespace {

using namespace Zarvo;

// maxX and maxY are the field size less the sprite size: 800 - 24 = 776 and 640 - 24 = 616. The
// second argument of CreateSprite becomes the colour for "money" and the kind for "tiles". Each
// sprite made is appended to the game's elements in order, and an unknown key returns null and
// adds nothing.
TEST(SpriteSettings, TheFactoryMakesEachKindWithItsSettingsAndListsIt) {
  TestGame game;
  // The list is emptied first, so afterwards it holds only the factory's sprites.
  game.elements.clear();
  SpriteSettings settings;
  EXPECT_EQ(settings.fieldWidth, 400);
  EXPECT_EQ(settings.height, 63);
  settings.fieldWidth = 800;
  settings.fieldHeight = 640;
  settings.width = 24;
  settings.height = 24;

  settings.kind = "ball";
  std::unique_ptr<VexaUtility::Sprite> ball(settings.CreateSprite(&game, 0));
  auto* asBall = dynamic_cast<SpriteBall*>(ball.get());
  ASSERT_NE(asBall, nullptr);
  EXPECT_EQ(asBall->maxX, 776);
  EXPECT_EQ(asBall->maxY, 616);
  EXPECT_EQ(asBall->form, &game);

  settings.kind = "money";
  std::unique_ptr<VexaUtility::Sprite> coin(settings.CreateSprite(&game, 0x00FFFF));
  auto* asCoin = dynamic_cast<SpriteMonete*>(coin.get());
  ASSERT_NE(asCoin, nullptr);
  EXPECT_EQ(asCoin->color, 0x00FFFFu);
  EXPECT_EQ(asCoin->maxX, 776);
  EXPECT_TRUE(asCoin->text.empty());

  settings.kind = "tiles";
  settings.width = 38;
  settings.height = 18;
  std::unique_ptr<VexaUtility::Sprite> brick(settings.CreateSprite(&game, 3));
  auto* asBrick = dynamic_cast<SpriteTiles*>(brick.get());
  ASSERT_NE(asBrick, nullptr);
  EXPECT_EQ(asBrick->kind, 3);
  EXPECT_TRUE(asBrick->alive);
  EXPECT_EQ(asBrick->width, 38);

  settings.kind = "player";
  std::unique_ptr<VexaUtility::Sprite> paddle(settings.CreateSprite(&game, 0));
  EXPECT_NE(dynamic_cast<SpritePlayer*>(paddle.get()), nullptr);

  settings.kind = "Player";  // keys compare exactly
  EXPECT_EQ(settings.CreateSprite(&game, 0), nullptr);
  EXPECT_EQ(game.elements, (std::vector<VexaUtility::GameElement*>{ball.get(), coin.get(),
                                                                   brick.get(), paddle.get()}));
  // The unique_ptrs are declared after the game and so free the sprites before it ends, which is
  // why the game's list is emptied here first.
  game.elements.clear();
}

}  // namespace
