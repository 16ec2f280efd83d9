/*
 * Keeps a whole desktop in memory for tests. Windows are records in an ordered map under ids that
 * start at 1, and Present copies each frame's changed rectangles into its record, and at scales
 * above 1 into an enlarged picture too. Input is a queue that WaitEvent drains in order. Time is a
 * virtual local clock beside a monotonic counter, moved by SetNow and Advance, which waits and
 * readings may call.
 */
#include "platform/host/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/host/calendar.h"
#include "platform/host/rect.h"
#include "platform/host/scale.h"

namespace host::headless {
namespace {

// Where the virtual clock starts: an ordinary weekday morning.
constexpr LocalTime kStart{2026, 3, 2, 9, 10, 0, 0, 0};

// Multiplies the day count by the milliseconds in a day and adds the time of day; dayOfWeek is
// ignored. 09:10:00.000 adds 550 minutes, which is 33,000,000 ms.
std::int64_t ToMilliseconds(const LocalTime& t) {
  const std::int64_t days = calendar::DaysFromCivil(t.year, t.month, t.day);
  return days * calendar::kMillisecondsPerDay +
         ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.millisecond;
}

LocalTime FromMilliseconds(std::int64_t ms) {
  if (ms < 0) ms = 0;  // the clock never goes before its epoch
  const std::int64_t days = ms / calendar::kMillisecondsPerDay;
  std::int64_t rest = ms % calendar::kMillisecondsPerDay;
  const calendar::CivilDate date = calendar::CivilFromDays(days);
  LocalTime t;
  t.year = static_cast<std::uint16_t>(date.year);
  t.month = static_cast<std::uint16_t>(date.month);
  t.day = static_cast<std::uint16_t>(date.day);
  t.dayOfWeek = static_cast<std::uint16_t>(date.dayOfWeek);
  // Peels the remainder from the smallest unit up: 33,000,123 ms gives 123 ms, 0 s, 10 min and
  // hour 9.
  t.millisecond = static_cast<std::uint16_t>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<std::uint16_t>(rest % 60);
  rest /= 60;
  t.minute = static_cast<std::uint16_t>(rest % 60);
  t.hour = static_cast<std::uint16_t>(rest / 60);
  return t;
}

}  // namespace

std::uint32_t WindowRecord::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= frameWidth || y >= frameHeight) return 0xFFFFFFFFu;
  return frame[static_cast<std::size_t>(y) * frameWidth + x];
}

std::uint32_t WindowRecord::ShownPixel(int x, int y) const {
  // shown is filled only at a scale above 1, so an empty one means the frame is what the screen
  // shows.
  if (shown.empty()) return Pixel(x, y);
  if (x < 0 || y < 0 || x >= shownWidth || y >= shownHeight) return 0xFFFFFFFFu;
  return shown[static_cast<std::size_t>(y) * shownWidth + x];
}

std::int64_t PlayedSound::DurationMs() const {
  // Bytes per frame are channels times bits over 8: 176400 bytes of 16-bit stereo at 44100 Hz last
  // 1000 ms. A trailing partial frame is dropped.
  const int frameBytes = format.channels * format.bitsPerSample / 8;
  if (frameBytes <= 0 || format.samplesPerSecond <= 0) return 0;
  const std::int64_t frames = static_cast<std::int64_t>(samples.size()) / frameBytes;
  const std::int64_t natural = frames * 1000 / format.samplesPerSecond;
  return stoppedAt >= 0 ? stoppedAt - startedAt : natural;
}

HeadlessHost::HeadlessHost() : wallMs_(ToMilliseconds(kStart)) {
  WatchMessageBoxes(&HeadlessHost::KeepMessageBox);
}

WindowId HeadlessHost::CreateWindow(const WindowOptions& options) {
  // Ids are never reused, so 0 never names a window; FocusedWindow returns it for none.
  const WindowId id = nextWindow_++;
  WindowRecord& record = windows_[id];
  record.options = options;
  record.options.bounds = ScaleUp(options.bounds, scale_);
  return id;
}

void HeadlessHost::DestroyWindow(WindowId window) {
  windows_.erase(window);
}

void HeadlessHost::SetTitle(WindowId window, const std::string& titleUtf8) {
  if (auto it = windows_.find(window); it != windows_.end())
    it->second.options.titleUtf8 = titleUtf8;
}

void HeadlessHost::SetIcon(WindowId window, PixelView argb) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  WindowRecord& record = it->second;
  record.iconWidth = argb.width;
  record.iconHeight = argb.height;
  record.icon.clear();
  // Copies row by row through stride, so a padded source is packed to width pixels a row.
  for (int y = 0; y < argb.height; ++y) {
    const std::uint32_t* row = argb.pixels + static_cast<std::ptrdiff_t>(y) * argb.stride;
    record.icon.insert(record.icon.end(), row, row + argb.width);
  }
}

void HeadlessHost::SetBounds(WindowId window, Rect bounds) {
  if (auto it = windows_.find(window); it != windows_.end()) {
    it->second.options.bounds = ScaleUp(bounds, scale_);
  }
}

void HeadlessHost::SetVisibility(WindowId window, Visibility visibility) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.visibility = visibility;
}

void HeadlessHost::SetTraits(WindowId window, WindowTraits traits) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.options.traits = traits;
}

void HeadlessHost::Focus(WindowId window) {
  for (auto& [id, record] : windows_) record.focused = id == window;
}

void HeadlessHost::Present(WindowId window, PixelView frame, std::span<const Rect> changed) {
  auto it = windows_.find(window);
  // An unknown window or a missing picture is ignored, and the present is not counted.
  if (it == windows_.end() || frame.pixels == nullptr) return;
  WindowRecord& record = it->second;
  // A size change reallocates the frame filled with 0, so parts not named in changed stay black
  // until they are presented.
  if (record.frameWidth != frame.width || record.frameHeight != frame.height) {
    record.frameWidth = frame.width;
    record.frameHeight = frame.height;
    record.frame.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
  }
  for (const Rect& r : changed) {
    // Each rectangle is cut to the frame first, so an out-of-range one copies only its inside
    // part.
    const Rect part = ClippedTo(r, frame.width, frame.height);
    for (int y = part.y; y < part.y + part.height; ++y) {
      const std::uint32_t* from =
          frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride + part.x;
      std::copy(from, from + part.width,
                record.frame.begin() + static_cast<std::ptrdiff_t>(y) * frame.width + part.x);
    }
  }
  if (scale_ > 1) ShowScaled(record, changed);
  record.lastPresented.assign(changed.begin(), changed.end());
  ++record.presentCount;
}

// The screen's picture follows the frame just kept, block for pixel, in the
// changed rectangles only.
void HeadlessHost::ShowScaled(WindowRecord& record, std::span<const Rect> changed) const {
  const int width = record.frameWidth * scale_, height = record.frameHeight * scale_;
  if (record.shownWidth != width || record.shownHeight != height) {
    record.shownWidth = width;
    record.shownHeight = height;
    record.shown.assign(static_cast<std::size_t>(width) * height, 0);
  }
  const PixelView kept{record.frame.data(), record.frameWidth, record.frameHeight,
                       record.frameWidth};
  for (const Rect& r : changed) {
    const Rect part = ClippedTo(r, record.frameWidth, record.frameHeight);
    if (IsEmpty(part)) continue;
    // Only the changed parts are enlarged, after being cut to the frame.
    BlowUp(kept, part, scale_, reinterpret_cast<std::uint8_t*>(record.shown.data()),
           width * static_cast<int>(sizeof(std::uint32_t)));
  }
}

void HeadlessHost::SetScale(int scale) {
  scale_ = ClampScale(scale);
}

// The same screen as always, in the program's pixels.
Rect HeadlessHost::ScreenBounds() {
  return Rect{0, 0, ScaleDown(1920, scale_), ScaleDown(1080, scale_)};
}

bool HeadlessHost::WaitEvent(Event& event, int timeoutMs) {
  // Starvation counts only for an unlimited wait with nothing queued and no pending wake; the Quit
  // pushed otherwise is delivered by this same call.
  if (events_.empty() && !woken_ && timeoutMs < 0) {
    ++starvedWaits;
    if (onStarved) {
      onStarved();
    } else {
      Event quit;
      quit.type = EventType::Quit;
      events_.push_back(quit);
    }
  }
  if (!events_.empty()) {
    event = std::move(events_.front());
    events_.pop_front();
    // Events are scaled down only on delivery, so Push takes screen pixels.
    ScaleEventDown(event, scale_);
    return true;
  }
  if (woken_) {
    woken_ = false;
    return false;
  }
  // Nothing will ever arrive by itself: waiting is the clock moving on.
  if (timeoutMs > 0) Advance(timeoutMs);
  // A zero timeout returns at once, and an unlimited wait that onStarved left empty returns false
  // without moving the clock.
  return false;
}

bool HeadlessHost::KeepFiles() {
  ++keepFilesAsked;
  return !keepFilesRefused_;
}

void HeadlessHost::Wake() {
  woken_ = true;
}

LocalTime HeadlessHost::Now() {
  // The reading is taken before the step, so the step shows in the next reading, not this one.
  const LocalTime reading = FromMilliseconds(wallMs_);
  if (readingStepMs_ != 0) Advance(readingStepMs_);
  return reading;
}

std::uint64_t HeadlessHost::Milliseconds() {
  // Only Advance with a positive ms moves this counter; SetNow and a clock set back leave it.
  return monotonicMs_;
}

void HeadlessHost::SetNow(const LocalTime& time) {
  wallMs_ = ToMilliseconds(time);
}

void HeadlessHost::Advance(std::int64_t ms) {
  // Local time stops at 0: at 500 ms, Advance(-800) gives 0 and leaves the counter alone.
  wallMs_ = std::max<std::int64_t>(0, wallMs_ + ms);
  if (ms > 0) monotonicMs_ += static_cast<std::uint64_t>(ms);
}

void HeadlessHost::Push(Event event) {
  events_.push_back(std::move(event));
}

void HeadlessHost::KeyDown(std::uint32_t virtualKey, bool repeat) {
  Event e;
  e.type = EventType::KeyDown;
  e.window = FocusedWindow();
  e.virtualKey = virtualKey;
  e.repeat = repeat;
  Push(e);
}

void HeadlessHost::KeyUp(std::uint32_t virtualKey) {
  Event e;
  e.type = EventType::KeyUp;
  e.window = FocusedWindow();
  e.virtualKey = virtualKey;
  Push(e);
}

void HeadlessHost::Type(const std::u16string& text) {
  for (char16_t c : text) {
    std::uint32_t key = 0;
    // Lowercase letters take their uppercase key codes, and uppercase ones add left Shift around
    // the key: 'A' is Shift down, 0x41 down, text, 0x41 up, Shift up, while '!' is text alone.
    // Each UTF-16 unit is typed separately.
    if (c >= u'a' && c <= u'z') key = c - u'a' + 'A';
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ') key = c;
    const bool shifted = c >= u'A' && c <= u'Z';
    if (shifted) KeyDown(0xA0);  // left Shift
    if (key != 0) KeyDown(key);
    Event typed;
    typed.type = EventType::Text;
    typed.window = FocusedWindow();
    typed.text = std::u16string(1, c);
    Push(typed);
    if (key != 0) KeyUp(key);
    if (shifted) KeyUp(0xA0);
  }
}

void HeadlessHost::MoveMouse(WindowId window, int x, int y) {
  Event e;
  e.type = EventType::MouseMove;
  e.window = window;
  e.x = x;
  e.y = y;
  Push(e);
}

void HeadlessHost::MouseButton(WindowId window, int x, int y, int button, bool down) {
  Event e;
  e.type = down ? EventType::MouseDown : EventType::MouseUp;
  e.window = window;
  e.x = x;
  e.y = y;
  e.button = button;
  Push(e);
}

void HeadlessHost::Click(WindowId window, int x, int y, int button) {
  // Queues three events: a move to the point, then the button down and up there.
  MoveMouse(window, x, y);
  MouseButton(window, x, y, button, true);
  MouseButton(window, x, y, button, false);
}

void HeadlessHost::WindowEvent(WindowId window, EventType type, int x, int y) {
  Event e;
  e.type = type;
  e.window = window;
  e.x = x;
  e.y = y;
  // x and y are also copied to width and height, so one call serves both move and size events.
  e.width = x;
  e.height = y;
  Push(e);
}

WindowId HeadlessHost::FocusedWindow() const {
  for (const auto& [id, record] : windows_) {
    if (record.focused) return id;
  }
  return 0;
}

const WindowRecord* HeadlessHost::Window(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowId> HeadlessHost::Windows() const {
  std::vector<WindowId> ids;
  for (const auto& entry : windows_) ids.push_back(entry.first);
  return ids;
}

bool HeadlessHost::PlaySound(const PcmFormat& format, std::span<const std::uint8_t> samples,
                             bool loop) {
  // Only the last sound can still be playing, because the previous one is stopped first. The start
  // is stamped on the local clock, and playing always succeeds.
  StopSound();
  PlayedSound sound;
  sound.format = format;
  sound.samples.assign(samples.begin(), samples.end());
  sound.loop = loop;
  sound.startedAt = wallMs_;
  sounds_.push_back(std::move(sound));
  return true;
}

void HeadlessHost::StopSound() {
  // Only the last sound is considered, and one already stopped keeps its first stop time.
  if (sounds_.empty()) return;
  PlayedSound& last = sounds_.back();
  if (last.stoppedAt >= 0) return;
  const std::int64_t elapsed = wallMs_ - last.startedAt;
  // A non-looping sound that has run its length keeps stoppedAt -1, so its duration stays natural;
  // a 1000 ms sound stopped at 400 ms records 400.
  if (last.loop || elapsed < last.DurationMs()) last.stoppedAt = wallMs_;
}

int HeadlessHost::JoystickSlots() {
  return joystickSlots_;
}

JoystickState HeadlessHost::ReadJoystick(int index) {
  auto it = joysticks_.find(index);
  // A joystick plugged into a slot beyond the current count is kept but reads as the default
  // state.
  if (index < 0 || index >= joystickSlots_ || it == joysticks_.end()) return JoystickState{};
  return it->second;
}

void HeadlessHost::PlugJoystick(int index, JoystickState state) {
  // Plugging always marks the state plugged and replaces any earlier one at that index.
  state.plugged = true;
  joysticks_[index] = state;
}

void HeadlessHost::MoveJoystick(int index, std::uint32_t x, std::uint32_t y) {
  auto it = joysticks_.find(index);
  if (it == joysticks_.end()) return;
  it->second.x = x;
  it->second.y = y;
}

void HeadlessHost::UnplugJoystick(int index) {
  joysticks_.erase(index);
}

void HeadlessHost::SetCursor(Cursor cursor) {
  cursor_ = cursor;
}

bool HeadlessHost::OpenAddress(const std::string& target) {
  addresses_.push_back(target);
  return openAccepted_;
}

void HeadlessHost::KeepMessageBox(const MessageBoxShown& box) {
  // Static, so it reaches the host through Current(); when the installed host is another kind, the
  // box is not kept.
  auto* installed = dynamic_cast<HeadlessHost*>(&Current());
  if (installed == nullptr) return;
  installed->messageBoxes_.push_back(box);
  // The box itself, not the kept one: the answer may open another box.
  if (installed->onMessageBox) installed->onMessageBox(box);
}

HeadlessHost& Instance() {
  auto* headless = dynamic_cast<HeadlessHost*>(&Current());
  if (headless == nullptr) {
    std::fputs("host::headless::Instance: the installed host is not the headless host\n", stderr);
    std::abort();
  }
  return *headless;
}

}  // namespace host::headless

namespace host {
Host* CreateLinkedHost() {
  // A function-local static: one host per process, built on the first call, which also registers
  // its message-box watcher.
  static headless::HeadlessHost instance;
  return &instance;
}
}  // namespace host
