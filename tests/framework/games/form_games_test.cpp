/*
 * Tests the base game form: its construction, its frame timer, its key table, Tab and Esc
 * handling, menu command routing, the level counters, and the name dialog re-enabling the form. A
 * TestGame subclass counts OnFrame calls and records routed menu commands. Each test drives the
 * headless host's keyboard and runs the message loop with Drain or RunLoop, then checks the form's
 * public fields and the real window state.
 */
#include <gtest/gtest.h>

#include "framework/controls/button.h"
#include "framework/controls/menu_bar.h"
#include "framework/controls/sub_menu.h"
#include "framework/elements/font.h"
#include "framework/games/form_games.h"
#include "framework/games/name_form.h"
#include "tests/framework/windows/window_fixture.h"

namespace {

using namespace VexaUtility;
using window_tests::Drain;
using window_tests::Host;
using window_tests::HostWindowOf;
using window_tests::RunLoop;

// Overrides both hooks so the tests can count timer ticks and see which element a routed menu
// command reached.
struct TestGame : FormGames {
  TestGame() : FormGames(GetModuleHandleW(nullptr), "Prova") {}
  void OnFrame() override { ++frames; }
  void OnMenuCommand(GUIElement* item) override { commands.push_back(item); }
  int frames = 0;
  std::vector<GUIElement*> commands;
};

// True when every entry of the key table is false; returns at the first marked entry.
bool NoKeyMarked(const FormGames& game) {
  for (bool k : game.keys) {
    if (k) return false;
  }
  return true;
}

TEST(GameForm, IsBuiltShownWithItsTimerRunningAndTheFixedFont) {
  TestGame game;
  EXPECT_TRUE(game.created);
  EXPECT_TRUE(IsWindowVisible(game.hwnd));
  EXPECT_EQ(game.GetText(), "Prova");
  ASSERT_NE(game.frameTimer, nullptr);
  EXPECT_TRUE(game.frameTimer->running);
  EXPECT_EQ(game.frameTimer->interval, 20);
  ASSERT_NE(game.screen, nullptr);
  ASSERT_NE(game.backSurface, nullptr);
  ASSERT_NE(game.font, nullptr);
  EXPECT_EQ(game.font->faceName, u"Lucida Console");
  EXPECT_EQ(game.font->height, 16);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(game.hwnd, WM_GETFONT, 0, 0)), game.font->handle);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(game.hwnd, GWL_STYLE));
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
  RECT outer{};
  GetWindowRect(game.hwnd, &outer);
  EXPECT_EQ(outer.right - outer.left, 800);
  EXPECT_EQ(outer.bottom - outer.top, 600);
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.lives, 3);
  EXPECT_EQ(game.score, 0);
}

TEST(GameForm, TheFrameTimerCallsOnFrameEvery20MillisecondsUntilStopped) {
  TestGame game;
  RunLoop(nullptr, 210);
  // 210 ms at a 20 ms interval gives ten ticks; the extra 10 ms stays short of an eleventh tick at
  // 220.
  EXPECT_EQ(game.frames, 10);
  EXPECT_TRUE(game.StopTimer());
  RunLoop(nullptr, 200);
  EXPECT_EQ(game.frames, 10);
}

TEST(GameForm, ClosingTheWindowStopsTheFramesBeforeItGoes) {
  // Made on the heap so that it is deleted only after WM_CLOSE has already destroyed its window.
  TestGame* game = new TestGame;
  RunLoop(nullptr, 50);
  const int before = game->frames;
  SendMessageW(game->hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(game->hwnd));
  EXPECT_FALSE(game->frameTimer->running);
  RunLoop(nullptr, 100);
  EXPECT_EQ(game->frames, before);
  delete game;  // the window is gone already: nothing else happens
}

TEST(GameForm, OnlyTheKeyLastPressedIsMarked) {
  TestGame game;
  game.Focus();
  Drain();
  Host().KeyDown(VK_LEFT);
  Drain();
  EXPECT_TRUE(game.keys[VK_LEFT]);
  Host().KeyDown(VK_SPACE);
  Drain();
  EXPECT_FALSE(game.keys[VK_LEFT]);
  EXPECT_TRUE(game.keys[VK_SPACE]);
  Host().KeyUp(VK_SPACE);
  Drain();
  EXPECT_TRUE(NoKeyMarked(game));  // Left is still held, but unmarked
  Host().KeyDown(VK_LEFT, true);   // until its next key-down
  Drain();
  EXPECT_TRUE(game.keys[VK_LEFT]);
  Host().KeyUp(VK_RIGHT);  // another key's release changes nothing
  Drain();
  EXPECT_TRUE(game.keys[VK_LEFT]);
  game.OnKeyDown(256);  // no such key: the table is cleared, nothing marked
  EXPECT_TRUE(NoKeyMarked(game));
  // A negative code and an over-range code, for both the press and the release, leave the table
  // all false.
  game.OnKeyDown(-1);
  game.OnKeyUp(1000);
  EXPECT_TRUE(NoKeyMarked(game));
}

TEST(GameForm, TabKeepsTheFocusOnTheGameWindowAndEscDoesNotClose) {
  TestGame game;
  Button button(&game, "Altro");
  button.Create();
  game.Focus();
  Drain();
  // A full Tab press and release would normally move focus to the button; the game window keeps
  // it.
  Host().KeyDown(VK_TAB);
  Host().KeyUp(VK_TAB);
  Drain();
  EXPECT_EQ(GetFocus(), game.hwnd);
  // A Tab press without its release shows that Tab is then marked like any other key.
  Host().KeyDown(VK_TAB);
  Drain();
  EXPECT_TRUE(game.keys[VK_TAB]);
  Host().KeyDown(VK_ESCAPE);
  Host().KeyUp(VK_ESCAPE);
  Drain();
  EXPECT_TRUE(IsWindow(game.hwnd));
  EXPECT_TRUE(game.created);
}

TEST(GameForm, AMenuCommandFindsTheGameFormUpTheParentChain) {
  TestGame game;
  MenuBar bar;
  // The bar's parent is the game, so RouteMenuCommand can climb from the item through the menu and
  // bar to the form.
  bar.parent = &game;
  Menu menu(&bar, "&File");
  SubMenu item(&menu, "&Nuova");
  item.onCommand = RouteMenuCommand;
  bar.Create();
  // The item's id goes in the low word and zero in the high word. The message is posted and then
  // drained, so it passes through the window's message handler.
  PostMessageW(game.hwnd, WM_COMMAND, MAKELONG(item.id, 0), 0);
  Drain();
  EXPECT_EQ(game.commands, (std::vector<GUIElement*>{&item}));
  // Without a game form up the chain nothing happens.
  SubMenu orphan(nullptr, "Solo");
  RouteMenuCommand(&orphan);
  RouteMenuCommand(nullptr);
  EXPECT_EQ(game.commands.size(), 1u);
}

TEST(GameForm, StartLevelOfTheBaseResetsTheCounters) {
  TestGame game;
  // Values that differ from the start values, so the test shows StartLevel overwrites each one.
  game.level = 7;
  game.lives = 1;
  game.score = 4200;
  game.StartLevel();
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.lives, 3);
  EXPECT_EQ(game.score, 0);
}

}  // namespace

namespace {

using namespace VexaUtility;

// The game form gives the keyboard to the name dialog and waits disabled;
// however the dialog goes, the game form gets its place back.
TEST(GameFormWithNameDialog, ClosingOrDeletingTheDialogEnablesTheGameFormAgain) {
  // A subclass with no overrides, so only the base form's behaviour is under test.
  struct Game : FormGames {
    Game() : FormGames(GetModuleHandleW(nullptr), "Prova") {}
  } game;
  // Each pass removes the dialog in one way: first by WM_CLOSE, then by delete.
  for (const bool byDelete : {false, true}) {
    auto* dialog = new FormNamePlayer(nullptr, "Classifica");
    dialog->owner = &game;
    game.companion = dialog;
    // The form is disabled here, as it is while it waits on the dialog.
    game.SetEnabled(false);
    ASSERT_FALSE(IsWindowEnabled(game.hwnd));
    if (byDelete) {
      delete dialog;
    } else {
      SendMessageW(dialog->hwnd, WM_CLOSE, 0, 0);
      EXPECT_FALSE(IsWindow(dialog->hwnd));
    }
    EXPECT_EQ(game.companion, nullptr) << byDelete;
    EXPECT_TRUE(game.enabled) << byDelete;
    EXPECT_TRUE(IsWindowEnabled(game.hwnd)) << byDelete;
    // WM_CLOSE destroyed only the dialog's window, so the object itself is still deleted here.
    if (!byDelete) delete dialog;
  }
  EXPECT_TRUE(IsWindow(game.hwnd));
}

}  // namespace
