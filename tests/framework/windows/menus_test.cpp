/*
 * Drives the framework's menu classes through a test form and the test host. Creating the bar
 * builds every menu and item under it, separators and check marks reach the native menu state, and
 * commands sent by message or mouse click reach each item's onCommand. Items record their ids in
 * the shared chosen vector, which tests clear before they read it.
 */
#include <gtest/gtest.h>

#include "framework/controls/menu_bar.h"
#include "framework/controls/sub_menu.h"
#include "tests/framework/windows/window_fixture.h"

namespace {

using namespace VexaUtility;
using window_tests::Drain;
using window_tests::Host;
using window_tests::HostWindowOf;
using window_tests::TestForm;

std::vector<std::int32_t> chosen;

void Record(GUIElement* item) {
  chosen.push_back(item->id);
}

// The game's menu tree, built before the bar is created.
struct GameMenu {
  // Members are constructed in declaration order before this body runs, so every menu and item is
  // already attached to its parent when bar.Create() runs last and builds the whole tree.
  explicit GameMenu(Form& form) {
    bar.parent = &form;
    exitItem.onCommand = Record;
    joystickItem.checkable = true;
    joystickItem.onCommand = Record;
    homeItem.onCommand = Record;
    bar.Create();
  }
  MenuBar bar;
  Menu fileMenu{&bar, "&File"};
  SubMenu exitItem{&fileMenu, "&Esci"};
  Menu optionsMenu{&bar, "&Opzioni"};
  SubMenu joystickItem{&optionsMenu, "&Abilita Joystick"};
  Menu helpMenu{&bar, "&?"};
  SubMenu homeItem{&helpMenu, "&Home"};
};

TEST(FrameworkMenus, CreatingTheBarMakesTheWholeTreeInOrder) {
  TestForm form;
  form.Create();
  GameMenu menu(form);
  HMENU bar = GetMenu(form.hwnd);
  ASSERT_EQ(bar, menu.bar.menuHandle);
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  for (auto* item : {&menu.exitItem, &menu.joystickItem, &menu.homeItem}) {
    EXPECT_TRUE(item->created);
    EXPECT_EQ(GetMenuState(item->ParentMenuHandle(), static_cast<UINT>(item->id), MF_BYCOMMAND),
              MF_UNCHECKED);
  }
  // Ids follow construction order, so the exit item has the smallest.
  EXPECT_LT(menu.exitItem.id, menu.joystickItem.id);
  EXPECT_LT(menu.joystickItem.id, menu.homeItem.id);
  // An item added to a created menu appears at once.
  SubMenu late(&menu.fileMenu, "&Dopo");
  EXPECT_TRUE(late.created);
  EXPECT_EQ(GetMenuItemCount(menu.fileMenu.menuHandle), 2);
}

TEST(FrameworkMenus, AnItemWithoutTextAndTheSeparatorFlagIsASeparator) {
  TestForm form;
  form.Create();
  MenuBar bar;
  bar.parent = &form;
  Menu file(&bar, "&File");
  SubMenu first(&file, "&Uno");
  SubMenu separator(&file, "");
  // Empty text alone is not enough; the MF_SEPARATOR flag makes position 1 a separator, while the
  // next item stays an ordinary string.
  separator.itemFlags = MF_SEPARATOR;
  SubMenu last(&file, "&Esci");
  bar.Create();
  EXPECT_EQ(GetMenuState(file.menuHandle, 1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(file.menuHandle, 2, MF_BYPOSITION), MF_STRING);
}

TEST(FrameworkMenus, ACheckableItemChosenTwiceEndsAsItStarted) {
  TestForm form;
  form.Create();
  GameMenu menu(form);
  chosen.clear();
  std::vector<bool> marks;
  // The callback is a captureless lambda, so it reaches the local vector through a static pointer.
  static std::vector<bool>* seenMarks = &marks;
  menu.joystickItem.onCommand = [](GUIElement* e) {
    seenMarks->push_back(static_cast<SubMenu*>(e)->checkMark);
  };
  for (int i = 0; i < 2; ++i) {
    // A WM_COMMAND whose high word is zero is read as a menu choice; the check mark has already
    // flipped when the callback runs, so it sees true and then false.
    PostMessageW(form.hwnd, WM_COMMAND, MAKELONG(menu.joystickItem.id, 0), 0);
    Drain();
    EXPECT_EQ(menu.joystickItem.IsChecked(), i == 0);
  }
  EXPECT_EQ(marks, (std::vector<bool>{true, false}));
}

TEST(FrameworkMenus, ACheckedGreyedItemReadsAsUncheckedAndEnablingWorksBeforeAndAfter) {
  TestForm form;
  form.Create();
  MenuBar bar;
  bar.parent = &form;
  Menu options(&bar, "&Opzioni");
  SubMenu item(&options, "&Abilita Joystick");
  item.checkable = true;
  item.checkMark = true;
  item.SetEnabled(false);  // before creation: only stored
  bar.Create();
  const UINT state = GetMenuState(options.menuHandle, static_cast<UINT>(item.id), MF_BYCOMMAND);
  EXPECT_EQ(state, MF_CHECKED | MF_GRAYED);
  EXPECT_FALSE(item.IsChecked());
  item.SetEnabled(true);
  EXPECT_EQ(GetMenuState(options.menuHandle, static_cast<UINT>(item.id), MF_BYCOMMAND), MF_CHECKED);
  EXPECT_TRUE(item.IsChecked());
}

TEST(FrameworkMenus, AnItemChosenWithTheMouseReachesItsCommand) {
  TestForm form;
  form.Create();
  GameMenu menu(form);
  chosen.clear();
  const host::WindowId window = HostWindowOf(form.hwnd);
  // Window coordinates (10,8) fall on the first title; the popup it opens becomes the host's
  // second window, and (20,10) in that popup is its first item.
  Host().Click(window, 10, 8);  // "File"
  Drain();
  ASSERT_EQ(Host().Windows().size(), 2u);
  Host().Click(Host().Windows().back(), 20, 10);  // "Esci"
  Drain();
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{menu.exitItem.id}));
}

}  // namespace
