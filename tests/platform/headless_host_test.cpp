/*
 * Exercises the headless host, whose clock is virtual: a wait moves the clock on instead of
 * sleeping. Local-time readings can be set to step forward, each window keeps the pixels presented
 * to it, and sounds are logged with how long they played. Joysticks are plugged, moved and
 * unplugged by the test. The last test installs another Host to show that Instance() ends the
 * process when the current host is not the headless one.
 */
#include <gtest/gtest.h>

#include "platform/host/headless/headless.h"

namespace {

using host::headless::HeadlessHost;

// A wait with nothing queued moves the clock by its whole timeout and returns false. A queued
// event returns at once with no time passing. After Wake the next wait returns false, also with no
// time passing.
TEST(HeadlessClock, WaitingIsTheClockMovingOn) {
  HeadlessHost host;
  const std::int64_t start = host.VirtualMilliseconds();
  host::Event event;
  EXPECT_FALSE(host.WaitEvent(event, 20));
  EXPECT_EQ(host.VirtualMilliseconds(), start + 20);
  EXPECT_EQ(host.Milliseconds(), 20u);

  host::Event key;
  key.type = host::EventType::KeyDown;
  key.virtualKey = 0x47;
  host.Push(key);
  EXPECT_TRUE(host.WaitEvent(event, 20));  // an event comes at once
  EXPECT_EQ(event.virtualKey, 0x47u);
  EXPECT_EQ(host.VirtualMilliseconds(), start + 20);

  host.Wake();
  EXPECT_FALSE(host.WaitEvent(event, 1000));  // woken: no time passes
  EXPECT_EQ(host.VirtualMilliseconds(), start + 20);

  // An endless wait (-1) with nothing queued calls onStarved once. The Quit it pushes is what the
  // wait returns.
  int starved = 0;
  host.onStarved = [&] {
    ++starved;
    host::Event quit;
    quit.type = host::EventType::Quit;
    host.Push(quit);
  };
  EXPECT_TRUE(host.WaitEvent(event, -1));
  EXPECT_EQ(event.type, host::EventType::Quit);
  EXPECT_EQ(starved, 1);
}

// With a step of 7, each Now returns the current time and then moves it on by 7. Readings run +0,
// +7, +14. The reading after setting 0 shows +21 from the last step and then stays.
TEST(HeadlessClock, AClockThatRunsWhileItIsReadMovesOnAfterEachReading) {
  HeadlessHost host;
  const host::LocalTime first = host.Now();
  EXPECT_EQ(host.Now().millisecond, first.millisecond);  // it stands still by default
  host.SetReadingStep(7);
  EXPECT_EQ(host.Now().millisecond, first.millisecond);  // read, then moved
  EXPECT_EQ(host.Now().millisecond, first.millisecond + 7);
  EXPECT_EQ(host.Now().millisecond, first.millisecond + 14);
  host.SetReadingStep(0);
  EXPECT_EQ(host.Now().millisecond, first.millisecond + 21);
  EXPECT_EQ(host.Now().millisecond, first.millisecond + 21);
}

TEST(HeadlessWindows, KeepWhatWasPresentedInTheChangedRectanglesOnly) {
  HeadlessHost host;
  const host::WindowId id = host.CreateWindow(host::WindowOptions{"t", {0, 0, 4, 3}, {}});
  std::uint32_t first[12], second[12];
  std::fill(std::begin(first), std::end(first), 0x111111u);
  std::fill(std::begin(second), std::end(second), 0x222222u);
  // corner is clipped to x 2..3 and y 1..2 of the 4 by 3 frame, so only those pixels take the
  // second colour. Pixel(4, 0) lies outside the frame and reads 0xFFFFFFFF.
  const host::Rect all{0, 0, 4, 3}, corner{2, 1, 9, 9};  // clipped to the frame
  host.Present(id, host::PixelView{first, 4, 3, 4}, std::span(&all, 1));
  host.Present(id, host::PixelView{second, 4, 3, 4}, std::span(&corner, 1));
  const auto* window = host.Window(id);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Pixel(1, 1), 0x111111u);
  EXPECT_EQ(window->Pixel(2, 1), 0x222222u);
  EXPECT_EQ(window->Pixel(3, 2), 0x222222u);
  EXPECT_EQ(window->Pixel(3, 0), 0x111111u);
  EXPECT_EQ(window->Pixel(4, 0), 0xFFFFFFFFu);
  EXPECT_EQ(window->presentCount, 2);
  host.DestroyWindow(id);
  EXPECT_EQ(host.Window(id), nullptr);
}

TEST(HeadlessSound, RecordsEachSoundAndHowLongItPlayed) {
  HeadlessHost host;
  // 4410 samples of 2 bytes at 44100 Hz mono is 100 ms. The first sound is cut at 40 ms. The
  // second ended after its own 100 ms, well before the stop 500 ms later.
  const std::vector<std::uint8_t> tenthOfASecond(4410 * 2, 0);  // 16-bit mono
  const host::PcmFormat format{44100, 1, 16};
  host.PlaySound(format, tenthOfASecond, false);
  host.Advance(40);
  host.PlaySound(format, tenthOfASecond, false);  // cuts the first one short
  host.Advance(500);
  host.StopSound();  // the second had ended by itself
  ASSERT_EQ(host.Sounds().size(), 2u);
  EXPECT_EQ(host.Sounds()[0].DurationMs(), 40);
  EXPECT_EQ(host.Sounds()[1].DurationMs(), 100);
}

TEST(HeadlessJoysticks, PluggedMovedAndUnplugged) {
  HeadlessHost host;
  EXPECT_FALSE(host.ReadJoystick(0).plugged);
  host.PlugJoystick(0, host::JoystickState{});
  host.MoveJoystick(0, 65535, 0);
  EXPECT_TRUE(host.ReadJoystick(0).plugged);
  EXPECT_EQ(host.ReadJoystick(0).x, 65535u);
  // With the service off there are no slots, and slot 0 reads unplugged although it was plugged
  // in.
  host.SetJoystickService(false);
  EXPECT_EQ(host.JoystickSlots(), 0);
  EXPECT_FALSE(host.ReadJoystick(0).plugged);
  host.SetJoystickService(true);
  host.UnplugJoystick(0);
  EXPECT_FALSE(host.ReadJoystick(0).plugged);
}

// A host that is not the headless one, as a program linked with another
// would have installed.
class OtherHost final : public host::Host {
 public:
  // Every method does nothing; all this class needs is to be a Host that is not the headless one.
  host::WindowId CreateWindow(const host::WindowOptions&) override { return 0; }
  void DestroyWindow(host::WindowId) override {}
  void SetTitle(host::WindowId, const std::string&) override {}
  void SetIcon(host::WindowId, host::PixelView) override {}
  void SetBounds(host::WindowId, host::Rect) override {}
  void SetVisibility(host::WindowId, host::Visibility) override {}
  void SetTraits(host::WindowId, host::WindowTraits) override {}
  void Focus(host::WindowId) override {}
  void Present(host::WindowId, host::PixelView, std::span<const host::Rect>) override {}
  host::Rect ScreenBounds() override { return {}; }
  bool WaitEvent(host::Event&, int) override { return false; }
  void Wake() override {}
  host::LocalTime Now() override { return {}; }
  std::uint64_t Milliseconds() override { return 0; }
  bool PlaySound(const host::PcmFormat&, std::span<const std::uint8_t>, bool) override {
    return false;
  }
  void StopSound() override {}
  int JoystickSlots() override { return 0; }
  host::JoystickState ReadJoystick(int) override { return {}; }
  void SetCursor(host::Cursor) override {}
  bool OpenAddress(const std::string&) override { return false; }
};

TEST(HeadlessInstance, IsTheInstalledHeadlessHost_AnyOtherHostEndsTheProcessSayingSo) {
  host::headless::HeadlessHost& linked = host::headless::Instance();
  EXPECT_EQ(&linked, &host::Current());
  // The death test runs the block in a child process, so the Install there leaves this process's
  // host in place.
  EXPECT_DEATH(
      {
        OtherHost other;
        host::Install(&other);
        host::headless::Instance();
      },
      "the installed host is not the headless host");
}

}  // namespace
