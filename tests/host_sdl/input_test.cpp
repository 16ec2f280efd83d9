/*
 * Drives real keyboard and mouse input through xdotool into windows shown by the OnXvfb fixture,
 * then checks the host events that come back. Each test shows one or two windows, sends input,
 * gathers events until a closing event arrives, and often narrows them with Only, which keeps the
 * chosen types in arrival order. The checks cover the order of events for one key, the codes the
 * key table expects, which window gets keys after a focus change, a modifier held across a focus
 * change, and mouse positions relative to the window's content.
 */
#include <gtest/gtest.h>
#include <vector>

#include "tests/host_sdl/host_fixture.h"

namespace sdl_testing {
namespace {

using host::Event;
using host::EventType;

class Input : public OnXvfb {};

// Keeps each event whose type is one of types, in the order the events arrived; an empty types
// list keeps nothing.
std::vector<Event> Only(const std::vector<Event>& events, std::initializer_list<EventType> types) {
  std::vector<Event> kept;
  for (const Event& e : events) {
    if (std::find(types.begin(), types.end(), e.type) != types.end()) kept.push_back(e);
  }
  return kept;
}

TEST_F(Input, AKeyTypedIsItsKeyDownThenItsTextThenItsKeyUp) {
  const host::WindowId window = ShowWindow({100, 100, 120, 90});
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(Xdotool("key a"));
  // The KeyUp comes last, so waiting for it collects all three events; focus, expose and mouse
  // events gathered on the way are filtered out, which leaves exactly these three.
  const auto keys = Only(EventsUntil(host(), Is(EventType::KeyUp)),
                         {EventType::KeyDown, EventType::Text, EventType::KeyUp});
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].type, EventType::KeyDown);
  // A letter key's virtual code is its capital letter, 'A' here, the same scheme the later test
  // uses when it compares with 'B'.
  EXPECT_EQ(keys[0].virtualKey, 0x41u);
  EXPECT_EQ(keys[0].scanCode, 0x1Eu);
  EXPECT_FALSE(keys[0].repeat);
  EXPECT_EQ(keys[0].window, window);
  EXPECT_EQ(keys[1].type, EventType::Text);
  // Typed text arrives as UTF-16.
  EXPECT_EQ(keys[1].text, u"a");
  EXPECT_EQ(keys[1].window, window);
  EXPECT_EQ(keys[2].type, EventType::KeyUp);
  EXPECT_EQ(keys[2].virtualKey, 0x41u);
}

TEST_F(Input, TheKeyboardGoesToTheWindowGivenTheFocus) {
  const host::WindowId first = ShowWindow({100, 100, 120, 90});
  const host::WindowId second = ShowWindow({300, 100, 120, 90});
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  // The second window was shown last and holds the keyboard, so moving the focus to the first one
  // must also report a FocusLost for the second.
  host().Focus(first);
  const auto events = EventsUntil(host(), Is(EventType::FocusGained, first));
  EXPECT_TRUE(Contains(events, Is(EventType::FocusLost, second)));
  ASSERT_TRUE(Contains(events, Is(EventType::FocusGained, first)));
  ASSERT_TRUE(Xdotool("key x"));
  const auto keys = EventsUntil(host(), Is(EventType::KeyUp));
  EXPECT_TRUE(Contains(keys, Is(EventType::KeyDown, first)));
  EXPECT_FALSE(Contains(keys, Is(EventType::KeyDown, second)));
}

TEST_F(Input, KeysArriveAsTheirVirtualKeyCodes_ControlKeysWithoutText) {
  ASSERT_NE(ShowWindow({100, 100, 120, 90}), 0u);
  struct Key {
    const char* name;
    std::uint32_t virtualKey;
  };
  // The keys are pressed in table order, and the last entry, z, is the one whose KeyUp ends the
  // wait.
  const Key keys[] = {
      {"Left", 0x25},      {"Up", 0x26},          {"Right", 0x27},      {"Down", 0x28},
      {"Return", 0x0D},    {"Escape", 0x1B},      {"Tab", 0x09},        {"BackSpace", 0x08},
      {"Delete", 0x2E},    {"Insert", 0x2D},      {"Home", 0x24},       {"End", 0x23},
      {"Prior", 0x21},     {"Next", 0x22},        {"F1", 0x70},         {"F12", 0x7B},
      {"Shift_L", 0xA0},   {"Control_L", 0xA2},   {"Alt_L", 0xA4},      {"7", 0x37},
      {"semicolon", 0xBA}, {"bracketleft", 0xDB}, {"apostrophe", 0xDE}, {"z", 0x5A},
  };
  std::string names;
  // Builds one command, "key Left Up ... z", so a single xdotool run presses every key in turn.
  for (const Key& k : keys) names += std::string(" ") + k.name;
  ASSERT_TRUE(Xdotool("key" + names));
  const auto events = EventsUntil(
      host(), [](const Event& e) { return e.type == EventType::KeyUp && e.virtualKey == 0x5A; });
  const auto downs = Only(events, {EventType::KeyDown});
  // Exactly one KeyDown per table entry, so no key may produce a repeat or an extra press.
  ASSERT_EQ(downs.size(), std::size(keys));
  for (std::size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].virtualKey, keys[i].virtualKey) << keys[i].name;
  }
  std::u16string text;
  for (const Event& e : Only(events, {EventType::Text})) text += e.text;
  // Only the printable keys type anything: 7, semicolon, bracketleft, apostrophe and z give
  // "7;['z"; arrows, editing keys, function keys and modifiers add no text.
  EXPECT_EQ(text, u"7;['z");
}

// xdotool presses the left key of a pair along with the right one, so these
// are looked for rather than compared in sequence.
TEST_F(Input, TheRightHandModifiersHaveCodesOfTheirOwn) {
  ASSERT_NE(ShowWindow({100, 100, 120, 90}), 0u);
  ASSERT_TRUE(Xdotool("key Shift_R Control_R"));
  const auto events = EventsUntil(
      host(), [](const Event& e) { return e.type == EventType::KeyUp && e.virtualKey == 0xA3; });
  for (std::uint32_t code : {0xA1u, 0xA3u}) {
    EXPECT_TRUE(Contains(events, [code](const Event& e) {
      return e.type == EventType::KeyDown && e.virtualKey == code;
    })) << code;
  }
}

// A window that takes the keyboard while Alt is held hears of it as state,
// not as a new press: the press belonged to the window before it.
TEST_F(Input, AModifierHeldWhileTheFocusMovesIsNoNewPressForTheNewWindow) {
  const host::WindowId first = ShowWindow({100, 100, 120, 90});
  const host::WindowId second = ShowWindow({300, 100, 120, 90});
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  host().Focus(first);
  // Drains the focus change to the first window, so the events read later belong to the Alt press
  // and the second focus change.
  EventsUntil(host(), Is(EventType::FocusGained, first));
  ASSERT_TRUE(Xdotool("keydown Alt_L"));
  // The Alt press is delivered to the first window, which holds the focus at that moment.
  EventsUntil(host(), Is(EventType::KeyDown, first));
  host().Focus(second);
  // These events are kept and later merged with the ones from typing b, so both spans are searched
  // for a stray Alt press on the second window.
  auto events = EventsUntil(host(), Is(EventType::FocusGained, second));
  ASSERT_TRUE(Xdotool("keyup Alt_L"));
  ASSERT_TRUE(Xdotool("key b"));
  const auto later = EventsUntil(
      host(), [](const Event& e) { return e.type == EventType::KeyUp && e.virtualKey == 'B'; });
  events.insert(events.end(), later.begin(), later.end());
  EXPECT_FALSE(Contains(events, [second](const Event& e) {
    // 0xA4 is the key table's code for Alt_L; it must not reach the second window as a new press.
    return e.type == EventType::KeyDown && e.window == second && e.virtualKey == 0xA4;
  }));
  EXPECT_TRUE(Contains(events, [second](const Event& e) {
    return e.type == EventType::KeyDown && e.window == second && e.virtualKey == 'B';
  }));
}

TEST_F(Input, ShiftedKeysComeWithTheirShiftAndTypeCapitals) {
  ASSERT_NE(ShowWindow({100, 100, 120, 90}), 0u);
  // Each combination presses its modifier first, then the key: Shift then B, Control then Return.
  ASSERT_TRUE(Xdotool("key shift+b ctrl+Return"));
  const auto events = EventsUntil(
      host(), [](const Event& e) { return e.type == EventType::KeyUp && e.virtualKey == 0x0D; });
  const auto typed = Only(events, {EventType::KeyDown, EventType::Text});
  std::vector<std::uint32_t> downs;
  std::u16string text;
  for (const Event& e : typed) {
    if (e.type == EventType::Text) text += e.text;
    if (e.type == EventType::KeyDown) downs.push_back(e.virtualKey);
  }
  // 0xA0 and 0xA2 are the table's codes for Shift_L and Control_L, and 0x42 is the capital B.
  EXPECT_EQ(downs, (std::vector<std::uint32_t>{0xA0, 0x42, 0xA2, 0x0D}));
  // Shift+b types a capital; Ctrl+Return types nothing.
  EXPECT_EQ(text, u"B");
}

TEST_F(Input, ClicksAndTheWheelArriveInContentCoordinates_LeavingIsReported) {
  const host::WindowId window = ShowWindow({100, 100, 120, 90});
  ASSERT_NE(window, 0u);
  // The window's content starts at 100,100, so the pointer at 130,140 sits at 30,40 inside it;
  // buttons 4 and 5 are the wheel, not clicks.
  ASSERT_TRUE(Xdotool("mousemove 130 140 click 1 click 3 click 2 click 4 click 5"));
  const auto events = EventsUntil(
      host(), [](const Event& e) { return e.type == EventType::MouseWheel && e.wheel < 0; });
  const auto clicks =
      Only(events, {EventType::MouseDown, EventType::MouseUp, EventType::MouseWheel});
  struct Expected {
    EventType type;
    int button;
    int wheel;
  };
  // Wheel turns carry button 0, with wheel +1 for button 4 and -1 for button 5; each click gives a
  // down and an up with its button number.
  const Expected expected[] = {
      {EventType::MouseDown, 1, 0},  {EventType::MouseUp, 1, 0},     {EventType::MouseDown, 3, 0},
      {EventType::MouseUp, 3, 0},    {EventType::MouseDown, 2, 0},   {EventType::MouseUp, 2, 0},
      {EventType::MouseWheel, 0, 1}, {EventType::MouseWheel, 0, -1},
  };
  ASSERT_EQ(clicks.size(), std::size(expected));
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    EXPECT_EQ(clicks[i].type, expected[i].type) << i;
    EXPECT_EQ(clicks[i].button, expected[i].button) << i;
    EXPECT_EQ(clicks[i].wheel, expected[i].wheel) << i;
    EXPECT_EQ(clicks[i].x, 30) << i;
    EXPECT_EQ(clicks[i].y, 40) << i;
    EXPECT_EQ(clicks[i].window, window) << i;
  }
  EXPECT_TRUE(Contains(events, [window](const Event& e) {
    return e.type == EventType::MouseMove && e.window == window && e.x == 30 && e.y == 40;
  }));

  // The point 600,600 lies outside the window's area of 100..219 by 100..189, so the pointer
  // leaving must be reported for this window.
  ASSERT_TRUE(Xdotool("mousemove 600 600"));
  EXPECT_TRUE(
      Contains(EventsUntil(host(), Is(EventType::MouseLeave)), Is(EventType::MouseLeave, window)));
}

}  // namespace
}  // namespace sdl_testing
