// The host a player sees in a web browser: each top-level window an element
// of the page, keyboard and mouse from the page, sound through the page's
// audio, gamepads as joysticks, files kept in the browser's storage.
//
// The program runs on the page's one thread. Where it would block (waiting
// for the next event, Sleep, a lock held by another tab, writing the
// storage) it is suspended and the page goes on; the wait ends with a page
// event, a timer or the browser's answer.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/host/host.h"

namespace host::web {

class WebHost final : public Host {
 public:
  WebHost();

  WindowId CreateWindow(const WindowOptions& options) override;
  void DestroyWindow(WindowId window) override;
  void SetTitle(WindowId window, const std::string& titleUtf8) override;
  void SetIcon(WindowId window, PixelView argb) override;
  void SetBounds(WindowId window, Rect bounds) override;
  void SetVisibility(WindowId window, Visibility visibility) override;
  void SetTraits(WindowId window, WindowTraits traits) override;
  void Focus(WindowId window) override;
  void Present(WindowId window, PixelView frame, std::span<const Rect> changed) override;
  Rect ScreenBounds() override;
  bool WaitEvent(Event& event, int timeoutMs) override;
  void Wake() override;
  LocalTime Now() override;
  std::uint64_t Milliseconds() override;
  bool PlaySound(const PcmFormat& format, std::span<const std::uint8_t> samples,
                 bool loop) override;
  void StopSound() override;
  int JoystickSlots() override;
  JoystickState ReadJoystick(int index) override;
  void SetCursor(Cursor cursor) override;
  bool OpenAddress(const std::string& target) override;
  std::uint32_t ProcessId() override;
  void Sleep(std::uint32_t milliseconds) override;
  int LockFile(int descriptor, bool wait) override;
  int UnlockFile(int descriptor) override;
  bool KeepFiles() override;
  void ProgramEnded(int status) override;

 private:
  struct PageWindow {
    Rect bounds;
    WindowTraits traits;
  };

  // The window the desk is laid out around: the first with a title bar.
  bool IsAnchor(WindowId window) const { return window == anchor_; }
  void Place(WindowId window, const PageWindow& w);
  // Takes the page's next event, made into the host's; false when none is
  // waiting or the one taken is not the program's to see.
  bool TakePageEvent();
  void Queue(EventType type, WindowId window);

  std::map<WindowId, PageWindow> windows_;
  WindowId nextWindow_ = 1;
  WindowId anchor_ = 0;
  Rect anchorBounds_;
  WindowId keyboard_ = 0;  // the window that takes the keys
  std::deque<Event> events_;
  std::vector<std::uint32_t> scratch_;
  std::vector<std::int32_t> rects_;
};

}  // namespace host::web
