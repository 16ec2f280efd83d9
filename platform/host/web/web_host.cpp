/*
 * Implements the host on a web page by forwarding each call to the page's script and translating
 * between the two sides' formats. The windows_ map keeps each window's bounds and traits; every
 * placement is computed relative to the anchor's bounds, so moving the anchor re-places every
 * window. Page input comes in as fixed-layout PageEvent records through TakePageEvent, which turns
 * them into host events on events_. Window calls such as Focus and SetVisibility also push onto
 * events_, and WaitEvent drains the queue before asking the page for more. Keys always go to
 * keyboard_, the window that Focus last chose.
 */
#include "platform/host/web/web_host.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/host/posix/real_clock.h"
#include "platform/host/web/gamepad_state.h"
#include "platform/host/web/key_codes.h"
#include "platform/host/web/page_calls.h"
#include "platform/host/web/page_layout.h"
#include "platform/host/web/pcm_float.h"

namespace host::web {
namespace {

// An event as the page's script writes it (web_host.js keeps the same
// offsets).
struct PageEvent {
  // Field order and sizes are shared with the script, which writes raw bytes at fixed offsets.
  std::int32_t kind;
  std::uint32_t window;
  std::int32_t x;
  std::int32_t y;
  std::int32_t button;
  std::int32_t wheel;
  std::uint32_t modifiers;
  std::int32_t repeat;
  std::int32_t altGraph;
  std::int32_t keyLength;
  char16_t key[8];
  char code[32];
};
// Pins the layout: reordering or resizing a field fails the build instead of reading misplaced
// bytes from the script.
static_assert(offsetof(PageEvent, key) == 40 && offsetof(PageEvent, code) == 56 &&
              sizeof(PageEvent) == 88);

// The modifier bits of PageEvent::modifiers (page.js, modifiersOf).
enum PageModifier : std::uint32_t { kPageShift = 1, kPageControl = 2, kPageAlt = 4 };

// Values must match what the script writes; any other kind is taken and dropped by TakePageEvent's
// default case.
enum PageEventKind : std::int32_t {
  kKeyDown = 1,
  kKeyUp = 2,
  kMouseMove = 3,
  kMouseDown = 4,
  kMouseUp = 5,
  kMouseWheel = 6,
  kMouseLeave = 7,
  kClose = 8,
  kPageFocus = 9,
  kPageBlur = 10,
  kGamepadAdded = 11,
  kGamepadRemoved = 12,
};

// 0x00RRGGBB as the canvas stores it: R, G, B and an opaque alpha in bytes.
std::uint32_t CanvasPixel(std::uint32_t pixel) {
  // Swaps the red and blue bytes and forces alpha. For example, 0x00112233 becomes 0xFF332211,
  // which little-endian memory holds as bytes 11 22 33 FF, that is R, G, B, A.
  return 0xFF000000u | ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// Intersects r with the frame. For example, {-5, 10, 20, 5} on a 100x100 frame gives {0, 10, 15,
// 5}. It returns false when nothing of r is left.
bool Clip(const Rect& r, const PixelView& frame, Rect& out) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.width, frame.width);
  const int y1 = std::min(r.y + r.height, frame.height);
  if (x1 <= x0 || y1 <= y0) return false;
  out = Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

// The device pixel ratio is read only here, so the page's scale is set once for the program's
// life.
WebHost::WebHost() {
  // The program's data folder is the browser's storage, mounted there
  // before the program started.
  setenv("XDG_DATA_HOME", "/data", 1);
  zarvo_page_set_scale(ScaleFromPixelRatio(emscripten_get_device_pixel_ratio()));
}

WindowId WebHost::CreateWindow(const WindowOptions& options) {
  // Ids count up from 1, so 0 is left free to mean "none" for anchor_ and keyboard_.
  const WindowId id = nextWindow_++;
  PageWindow& w = windows_[id];
  w.bounds = options.bounds;
  w.traits = options.traits;
  // Menus and popups never get a title bar, even with a caption. Place repeats this test, and the
  // two must agree.
  const bool titled = options.traits.caption && !options.traits.menu && !options.traits.popup;
  if (anchor_ == 0 && titled) {
    anchor_ = id;
    anchorBounds_ = options.bounds;
  }
  // A window created before any anchor exists is placed against whatever anchorBounds_ holds at
  // that moment.
  const DeskSpot spot = SpotOnDesk(w.bounds, anchorBounds_, titled, zarvo_page_room_above());
  // Width and height are raised to at least 1, so the page is never asked for an empty element.
  zarvo_page_create_window(id, options.titleUtf8.c_str(), spot.left, spot.top,
                           std::max(w.bounds.width, 1), std::max(w.bounds.height, 1),
                           titled ? 1 : 0, options.traits.menu ? 1 : 0, IsAnchor(id) ? 1 : 0);
  return id;
}

void WebHost::DestroyWindow(WindowId window) {
  // Unknown ids are ignored. Losing the keyboard window queues no FocusLost, and anchor_ is not
  // changed.
  if (windows_.erase(window) == 0) return;
  if (keyboard_ == window) keyboard_ = 0;
  // News still queued for the window is nobody's now.
  std::erase_if(events_, [window](const Event& e) { return e.window == window; });
  zarvo_page_destroy_window(window);
}

void WebHost::SetTitle(WindowId window, const std::string& titleUtf8) {
  if (windows_.count(window) != 0) zarvo_page_set_title(window, titleUtf8.c_str());
}

void WebHost::SetIcon(WindowId window, PixelView argb) {
  if (windows_.count(window) == 0 || argb.pixels == nullptr || argb.width <= 0 ||
      argb.height <= 0) {
    return;
  }
  std::vector<std::uint32_t> rgba(static_cast<std::size_t>(argb.width) * argb.height);
  for (int y = 0; y < argb.height; ++y) {
    for (int x = 0; x < argb.width; ++x) {
      // stride counts pixels, not bytes, because it indexes a uint32 pointer.
      const std::uint32_t p = argb.pixels[static_cast<std::ptrdiff_t>(y) * argb.stride + x];
      rgba[static_cast<std::size_t>(y) * argb.width + x] =
          (p & 0xFF000000u) | (CanvasPixel(p) & 0x00FFFFFFu);
    }
  }
  zarvo_page_set_icon(window, rgba.data(), argb.width, argb.height);
}

void WebHost::Place(WindowId window, const PageWindow& w) {
  const bool titled = w.traits.caption && !w.traits.menu && !w.traits.popup;
  const DeskSpot spot = SpotOnDesk(w.bounds, anchorBounds_, titled, zarvo_page_room_above());
  zarvo_page_place_window(window, spot.left, spot.top, std::max(w.bounds.width, 1),
                          std::max(w.bounds.height, 1), titled ? 1 : 0);
}

void WebHost::SetBounds(WindowId window, Rect bounds) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second.bounds = bounds;
  if (IsAnchor(window)) {
    // The desk moves with the game window: the others keep their places
    // beside it.
    anchorBounds_ = bounds;
    // This also re-places the anchor itself, whose spot stays at the desk's origin.
    for (const auto& [id, w] : windows_) Place(id, w);
  } else {
    Place(window, it->second);
  }
}

void WebHost::SetVisibility(WindowId window, Visibility visibility) {
  if (windows_.count(window) == 0) return;
  // Only Hidden and Minimized hide the element. Minimized and Restored also queue the matching
  // event, because the page sends none of its own.
  const bool shown = visibility != Visibility::Hidden && visibility != Visibility::Minimized;
  zarvo_page_show_window(window, shown ? 1 : 0);
  if (visibility == Visibility::Minimized) Queue(EventType::Minimized, window);
  if (visibility == Visibility::Restored) Queue(EventType::Restored, window);
}

void WebHost::SetTraits(WindowId window, WindowTraits traits) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second.traits = traits;
  Place(window, it->second);
}

// The keyboard moves at once, as a desktop moves it, and the windows hear of
// it as they would from the desktop.
void WebHost::Focus(WindowId window) {
  auto it = windows_.find(window);
  // Menus never take the keyboard or get raised.
  if (it == windows_.end() || it->second.traits.menu) return;
  zarvo_page_raise_window(window);
  // Raising happens even for the window that already has the keyboard, but no events are queued
  // then. Otherwise FocusLost for the old window is queued before FocusGained for the new one.
  if (keyboard_ == window) return;
  if (keyboard_ != 0) Queue(EventType::FocusLost, keyboard_);
  keyboard_ = window;
  Queue(EventType::FocusGained, window);
}

void WebHost::Queue(EventType type, WindowId window) {
  Event event;
  event.type = type;
  event.window = window;
  // Width and height come from the stored bounds; for an unknown window they keep Event's
  // defaults.
  if (auto it = windows_.find(window); it != windows_.end()) {
    event.width = it->second.bounds.width;
    event.height = it->second.bounds.height;
  }
  events_.push_back(event);
}

void WebHost::Present(WindowId window, PixelView frame, std::span<const Rect> changed) {
  if (windows_.count(window) == 0 || frame.pixels == nullptr) return;
  // scratch_ and rects_ are members reused across calls, so their storage is not reallocated every
  // frame.
  scratch_.clear();
  rects_.clear();
  for (const Rect& asked : changed) {
    Rect r;
    if (!Clip(asked, frame, r)) continue;
    // Pixels are packed one rectangle after another, row by row, in the same order as rects_. For
    // example, a 10x2 and a 3x3 rectangle give 29 pixels and 8 ints, so count is 2.
    rects_.insert(rects_.end(), {r.x, r.y, r.width, r.height});
    for (int y = r.y; y < r.y + r.height; ++y) {
      const std::uint32_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
      for (int x = r.x; x < r.x + r.width; ++x) scratch_.push_back(CanvasPixel(row[x]));
    }
  }
  if (rects_.empty()) return;
  zarvo_page_present(window, frame.width, frame.height, scratch_.data(), rects_.data(),
                     static_cast<int>(rects_.size() / 4));
}

// The page's viewport stands for the screen, never smaller than a desktop's.
Rect WebHost::ScreenBounds() {
  // A page smaller than 800x600 still reports 800x600.
  return Rect{0, 0, std::max(zarvo_page_screen_width(), 800),
              std::max(zarvo_page_screen_height(), 600)};
}

bool WebHost::TakePageEvent() {
  PageEvent raw{};
  // Returns false only when the page had no event. Once one is taken, the result is true whether
  // or not anything was queued.
  if (zarvo_page_next_event(&raw) == 0) return false;
  Event event;
  event.window = raw.window;
  event.x = raw.x;
  event.y = raw.y;
  event.button = raw.button;
  event.wheel = raw.wheel;
  switch (raw.kind) {
    case kKeyDown:
    case kKeyUp: {
      const std::u16string_view key(raw.key,
                                    static_cast<std::size_t>(std::clamp(raw.keyLength, 0, 8)));
      const KeyCodes codes = KeyCodesOf(raw.code, key);
      // Keys with no virtual-key code, or pressed while no window holds the keyboard, are dropped.
      if (codes.virtualKey == 0 || keyboard_ == 0) return true;
      event.type = raw.kind == kKeyDown ? EventType::KeyDown : EventType::KeyUp;
      // Keys go to the keyboard window, not to the element the page reported.
      event.window = keyboard_;
      event.virtualKey = codes.virtualKey;
      event.scanCode = codes.scanCode;
      event.repeat = raw.repeat != 0;
      events_.push_back(event);
      // The Text event follows its KeyDown in the queue; a KeyUp never types.
      if (raw.kind == kKeyDown) {
        const std::u16string_view typed =
            TypedText(key, (raw.modifiers & kPageControl) != 0, (raw.modifiers & kPageAlt) != 0,
                      raw.altGraph != 0);
        if (!typed.empty()) {
          Event text;
          text.type = EventType::Text;
          text.window = keyboard_;
          text.text = std::u16string(typed);
          events_.push_back(text);
        }
      }
      return true;
    }
    case kMouseMove:
      event.type = EventType::MouseMove;
      break;
    case kMouseDown:
      event.type = EventType::MouseDown;
      break;
    case kMouseUp:
      event.type = EventType::MouseUp;
      break;
    case kMouseWheel:
      event.type = EventType::MouseWheel;
      break;
    case kMouseLeave:
      event.type = EventType::MouseLeave;
      break;
    case kClose:
      event.type = EventType::Close;
      break;
    case kPageFocus:
    case kPageBlur:
      // The page taking or losing the keyboard is the keyboard's window doing so.
      if (keyboard_ == 0) return true;
      event.type = raw.kind == kPageFocus ? EventType::FocusGained : EventType::FocusLost;
      event.window = keyboard_;
      break;
    case kGamepadAdded:
      event.type = EventType::JoystickAdded;
      event.window = 0;
      break;
    case kGamepadRemoved:
      event.type = EventType::JoystickRemoved;
      event.window = 0;
      break;
    default:
      return true;
  }
  // Drops mouse and close events for windows already destroyed. Gamepad events use window 0 and
  // always pass.
  if (event.window != 0 && windows_.count(event.window) == 0) return true;
  events_.push_back(event);
  return true;
}

bool WebHost::WaitEvent(Event& event, int timeoutMs) {
  // A negative timeout gives a deadline of now, but it is never checked because left stays -1 (no
  // limit).
  const std::uint64_t deadline =
      Milliseconds() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  for (;;) {
    while (events_.empty() && TakePageEvent()) {
    }
    if (!events_.empty()) {
      event = std::move(events_.front());
      events_.pop_front();
      return true;
    }
    // A timeout of 0 only polls what is already waiting.
    if (timeoutMs == 0) return false;
    int left = -1;
    if (timeoutMs > 0) {
      const std::uint64_t now = Milliseconds();
      if (now >= deadline) return false;
      // For example, with timeoutMs 100 started at 5000, the deadline is 5100, so at 5030 the page
      // waits at most 70.
      left = static_cast<int>(deadline - now);
    }
    // The page's wait ends early for an event or a wake-up; a wake-up with
    // nothing to take ends this wait too.
    zarvo_page_wait(left);
    while (events_.empty() && TakePageEvent()) {
    }
    // An empty queue here means a wake-up or the time ran out, so it ends without waiting again.
    // Otherwise the loop returns the first queued event at the top.
    if (events_.empty()) return false;
  }
}

void WebHost::Wake() {
  zarvo_page_wake();
}

LocalTime WebHost::Now() {
  return posix::RealLocalTime();
}

std::uint64_t WebHost::Milliseconds() {
  // The page clock's fractional milliseconds are truncated toward zero.
  return static_cast<std::uint64_t>(emscripten_get_now());
}

bool WebHost::PlaySound(const PcmFormat& format, std::span<const std::uint8_t> samples, bool loop) {
  const std::optional<FloatPlanes> planes = PlanesFromPcm(format, samples);
  if (!planes) {
    // A sound that cannot play still ends the one before it.
    StopSound();
    return false;
  }
  // The result is whatever the page reports for starting playback.
  return zarvo_page_play_sound(planes->samples.data(), planes->channels, planes->frames,
                               format.samplesPerSecond, loop ? 1 : 0) != 0;
}

void WebHost::StopSound() {
  zarvo_page_stop_sound();
}

int WebHost::JoystickSlots() {
  return zarvo_page_gamepad_slots();
}

JoystickState WebHost::ReadJoystick(int index) {
  // Only three axes are read; later ones are never seen.
  double axes[3] = {0, 0, 0};
  int axisCount = 0;
  std::uint32_t buttons = 0;
  int buttonCount = 0;
  // The buffer is zeroed and its size passed, so the page writes at most 64 bytes including the
  // terminator.
  char name[64] = {};
  if (index < 0 || zarvo_page_read_gamepad(index, axes, &axisCount, &buttons, &buttonCount, name,
                                           static_cast<int>(sizeof name)) == 0) {
    // A negative index or an unplugged pad gives a default state with plugged left false.
    return JoystickState{};
  }
  JoystickState state;
  state.plugged = true;
  state.x = AxisFromGamepad(axes[0]);
  state.y = AxisFromGamepad(axes[1]);
  state.z = AxisFromGamepad(axes[2]);
  state.axes = axisCount;
  state.buttons = buttons;
  state.buttonCount = buttonCount;
  state.nameUtf8 = name;
  return state;
}

void WebHost::SetCursor(Cursor cursor) {
  zarvo_page_set_cursor(static_cast<int>(cursor));
}

bool WebHost::OpenAddress(const std::string& target) {
  return zarvo_page_open_address(target.c_str()) != 0;
}

// Every tab runs its program as the same process of the same machine: the
// page gives each a number of its own.
std::uint32_t WebHost::ProcessId() {
  return zarvo_page_tab_id();
}

void WebHost::Sleep(std::uint32_t milliseconds) {
  emscripten_sleep(milliseconds);
}

int WebHost::LockFile(int descriptor, bool wait) {
  // Maps the page's answers to errno values: 0 is success, 1 (held by another tab) is EWOULDBLOCK,
  // and any other value is EIO.
  switch (zarvo_page_lock_file(descriptor, wait ? 1 : 0)) {
    case 0:
      return 0;
    case 1:
      return EWOULDBLOCK;
    default:
      return EIO;
  }
}

int WebHost::UnlockFile(int descriptor) {
  // Any nonzero answer from the page becomes EINVAL.
  return zarvo_page_unlock_file(descriptor) == 0 ? 0 : EINVAL;
}

bool WebHost::KeepFiles() {
  return zarvo_page_keep_files() != 0;
}

void WebHost::ProgramEnded(int status) {
  zarvo_page_program_ended(status);
}

}  // namespace host::web

namespace host {
Host* CreateLinkedHost() {
  // Built on the first call; every later call returns the same instance.
  static web::WebHost instance;
  return &instance;
}
}  // namespace host
