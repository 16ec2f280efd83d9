/*
 * Checks TranslateEvent, which turns a raw SDL_Event into the host's Event and returns false for
 * events it drops. The helpers build zero-initialised events for window 7 and set only the fields
 * each check reads.
 */
#include <gtest/gtest.h>

#include "platform/host/sdl/event_translation.h"

namespace host::sdl {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event raw{};
  raw.type = SDL_WINDOWEVENT;
  raw.window.windowID = 7;
  // The event id field is a Uint8, hence the cast.
  raw.window.event = static_cast<Uint8>(id);
  raw.window.data1 = data1;
  raw.window.data2 = data2;
  return raw;
}

SDL_Event Wheel(int y, Uint32 direction) {
  SDL_Event raw{};
  raw.type = SDL_MOUSEWHEEL;
  raw.wheel.windowID = 7;
  raw.wheel.y = y;
  raw.wheel.direction = direction;
  raw.wheel.mouseX = 12;
  raw.wheel.mouseY = 34;
  return raw;
}

SDL_Event Button(Uint8 button) {
  SDL_Event raw{};
  raw.type = SDL_MOUSEBUTTONDOWN;
  raw.button.windowID = 7;
  raw.button.button = button;
  return raw;
}

SDL_Event KeyDown(SDL_Scancode scancode, Uint16 mod, Uint8 repeat) {
  SDL_Event raw{};
  raw.type = SDL_KEYDOWN;
  raw.key.windowID = 7;
  raw.key.keysym.scancode = scancode;
  raw.key.keysym.mod = mod;
  raw.key.repeat = repeat;
  return raw;
}

TEST(EventTranslation, WindowEventsCarryTheirData_UnneededOnesAreDropped) {
  Event e;
  ASSERT_TRUE(TranslateEvent(WindowEvent(SDL_WINDOWEVENT_MOVED, -5, 40), e));
  EXPECT_EQ(e.type, EventType::Moved);
  EXPECT_EQ(e.window, 7u);
  EXPECT_EQ(e.x, -5);
  EXPECT_EQ(e.y, 40);
  ASSERT_TRUE(TranslateEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200), e));
  EXPECT_EQ(e.type, EventType::Resized);
  EXPECT_EQ(e.width, 300);
  EXPECT_EQ(e.height, 200);
  ASSERT_TRUE(TranslateEvent(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), e));
  // A maximized window is reported as Restored.
  EXPECT_EQ(e.type, EventType::Restored);
  // Each change of size counts once: SIZE_CHANGED already told it.
  EXPECT_FALSE(TranslateEvent(WindowEvent(SDL_WINDOWEVENT_RESIZED, 300, 200), e));
  EXPECT_FALSE(TranslateEvent(WindowEvent(SDL_WINDOWEVENT_SHOWN), e));
}

TEST(EventTranslation, TheWheelCountsNotchesAwayFromTheUser_WhicheverWayTheDeviceTurns) {
  Event e;
  ASSERT_TRUE(TranslateEvent(Wheel(2, SDL_MOUSEWHEEL_NORMAL), e));
  EXPECT_EQ(e.wheel, 2);
  EXPECT_EQ(e.x, 12);
  EXPECT_EQ(e.y, 34);
  ASSERT_TRUE(TranslateEvent(Wheel(2, SDL_MOUSEWHEEL_FLIPPED), e));
  // A flipped device has its y negated, so 2 reads as -2.
  EXPECT_EQ(e.wheel, -2);
  // A wheel event with y 0 moves only sideways and is dropped.
  EXPECT_FALSE(TranslateEvent(Wheel(0, SDL_MOUSEWHEEL_NORMAL), e)) << "sideways only";
}

TEST(EventTranslation, OnlyTheThreeMainButtonsCount) {
  Event e;
  // The three main buttons keep SDL's numbers in e.button.
  for (Uint8 b : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT}) {
    ASSERT_TRUE(TranslateEvent(Button(b), e));
    EXPECT_EQ(e.button, b);
  }
  EXPECT_FALSE(TranslateEvent(Button(SDL_BUTTON_X1), e));
  EXPECT_FALSE(TranslateEvent(Button(SDL_BUTTON_X2), e));
}

TEST(EventTranslation, KeysCarryTheirRepeat_KeysWithoutACodeAreDropped) {
  Event e;
  ASSERT_TRUE(
      TranslateEvent(KeyDown(SDL_SCANCODE_LEFT, KMOD_RSHIFT | KMOD_LCTRL | KMOD_RALT, 1), e));
  EXPECT_EQ(e.type, EventType::KeyDown);
  // The left-arrow scancode becomes 0x25, the Windows VK_LEFT code, whatever modifiers are held. A
  // nonzero repeat reads as true.
  EXPECT_EQ(e.virtualKey, 0x25u);
  EXPECT_TRUE(e.repeat);
  ASSERT_TRUE(TranslateEvent(KeyDown(SDL_SCANCODE_SPACE, KMOD_NUM | KMOD_GUI, 0), e));
  EXPECT_FALSE(e.repeat);
  // A scancode without a key code is dropped.
  EXPECT_FALSE(TranslateEvent(KeyDown(SDL_SCANCODE_AUDIOPLAY, 0, 0), e));
}

}  // namespace
}  // namespace host::sdl
