// What the host reports, turned into messages: keys, typed text, the mouse,
// focus, and the fate of host windows.
#include <cstdlib>

#include "platform/kernel/host_events.h"
#include "platform/user/menus.h"
#include "platform/user/state.h"

namespace user {
namespace {

// The longest gap between two presses, in milliseconds, that still counts as a double click.
constexpr std::uint64_t kDoubleClickMs = 500;

// Left and right variants report as the generic key, for example VK_RSHIFT as VK_SHIFT, both in
// wParam and for hot keys.
int GenericKey(int key) {
  switch (key) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return key;
  }
}

// These are the keys that set bit 24 of the key lParam.
bool IsExtended(int key) {
  switch (key) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

bool Held(int key) {
  return (GetAsyncKeyState(key) & 0x8000) != 0;
}

// Keys go to the focus window while it is alive, otherwise to the active window, which may be
// null.
Window* KeyboardTarget() {
  State& s = Now();
  if (s.focus != nullptr && !s.focus->destroyed) return s.focus;
  return s.active;
}

void OnKey(const host::Event& e, bool down) {
  const int key = static_cast<int>(e.virtualKey & 0xFF);
  // The previous state is read before SetAsyncKey records the new one, so bit 30 can tell whether
  // the key was already down.
  const bool wasDown = Held(key);
  SetAsyncKey(key, down);
  // A first Alt press (not a repeat) starts an Alt-alone press, and any other key going down ends
  // it, so Alt+letter does not enter the menu bar on release.
  if (down && GenericKey(key) == VK_MENU) {
    if (!e.repeat) Now().altAlone = true;
  } else if (down) {
    Now().altAlone = false;
  }
  // A menu the user is in takes every key.
  if (MenuActive()) {
    // MenuKey's result decides whether OnText swallows the text the host sends for this key.
    if (down) Now().swallowText = MenuKey(key);
    return;
  }
  Now().swallowText = false;
  // A hot key takes the press before any window sees it.
  if (down && TryHotKey(GenericKey(key), e.repeat)) return;
  Window* target = KeyboardTarget();
  if (target == nullptr) return;
  const bool alt = Held(VK_MENU);
  const bool control = Held(VK_CONTROL);
  // Alt combinations and F10 belong to the menu bar: system keys.
  const bool system = (alt && !control) || GenericKey(key) == VK_MENU || key == VK_F10;
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  if (!down && GenericKey(key) == VK_MENU && !control) message = WM_SYSKEYUP;
  // The repeat count is 1, the scan code sits in bits 16 to 23, extended in bit 24, Alt in 29,
  // previous state in 30 and release in 31; a first press of Left with scan code 0x4B gives
  // 0x014B0001.
  LPARAM lParam = 1 | (static_cast<LPARAM>(e.scanCode & 0xFF) << 16);
  if (IsExtended(key)) lParam |= 1 << 24;
  if (alt) lParam |= 1 << 29;
  // A release always has the previous-state bit set.
  if (down ? wasDown : true) lParam |= 1 << 30;
  if (!down) lParam |= static_cast<LPARAM>(1u << 31);
  PostInput(target->Handle(), message, static_cast<WPARAM>(GenericKey(key)), lParam, key);
}

void OnText(const host::Event& e) {
  State& s = Now();
  if (s.swallowText || MenuActive()) {
    s.swallowText = false;
    return;
  }
  // Typed text belongs to the key press that made it, if that is still
  // waiting; otherwise it comes as characters of its own.
  if (!s.input.empty()) {
    QueuedMessage& last = s.input.back();
    if ((last.msg.message == WM_KEYDOWN || last.msg.message == WM_SYSKEYDOWN) &&
        last.characters.empty()) {
      last.characters = e.text;
      return;
    }
  }
  Window* target = KeyboardTarget();
  if (target == nullptr) return;
  // Each UTF-16 unit becomes one WM_CHAR with a repeat count of 1.
  for (char16_t c : e.text) PostInput(target->Handle(), WM_CHAR, c, 1, 0);
}

WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (Held(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (Held(VK_RBUTTON)) keys |= MK_RBUTTON;
  if (Held(VK_MBUTTON)) keys |= MK_MBUTTON;
  if (Held(VK_SHIFT)) keys |= MK_SHIFT;
  if (Held(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

// Each coordinate is cut to 16 bits as a signed value, so negative points survive: an x of -5
// becomes 0xFFFB in the low word.
LPARAM PointParam(POINT p) {
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(p.x)),
                  static_cast<WORD>(static_cast<SHORT>(p.y)));
}

POINT ToClient(Window* w, POINT screen) {
  const POINT origin = ClientOriginOnScreen(*w);
  return POINT{screen.x - origin.x, screen.y - origin.y};
}

// Host button 1 is left and 3 is right; any other number is treated as middle.
UINT ButtonMessage(int button, bool down, bool doubleClick) {
  switch (button) {
    case 1:
      return down ? (doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
    case 3:
      return down ? (doubleClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
    default:
      return down ? (doubleClick ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;
  }
}

int ButtonKey(int button) {
  return button == 1 ? VK_LBUTTON : (button == 3 ? VK_RBUTTON : VK_MBUTTON);
}

// The state is cleared before WM_MOUSELEAVE is posted, so each tracking request posts at most one
// leave.
void LeaveTracked() {
  State& s = Now();
  if (s.tracked == nullptr) return;
  Window* tracked = s.tracked;
  const DWORD flags = s.trackFlags;
  s.tracked = nullptr;
  s.trackFlags = 0;
  if (flags & TME_LEAVE) PostMessageW(tracked->Handle(), WM_MOUSELEAVE, 0, 0);
}

// Where the pointer is, and which window is under it.
Window* LocatePointer(Window* top, int x, int y, bool& inMenuBar) {
  State& s = Now();
  const POINT frameOrigin = FrameOriginOnScreen(*top);
  // x and y are relative to the host window, so the screen point is the frame origin plus them.
  s.pointer = POINT{frameOrigin.x + x, frameOrigin.y + y};
  s.pointerTopLevel = top;
  inMenuBar = y < top->menuBarHeight;
  // A capture takes every mouse event, including those over the menu bar.
  if (s.capture != nullptr) return s.capture;
  if (inMenuBar) return top;
  // Rows under the menu bar belong to it; below it, children are hit-tested with y shifted up by
  // its height, so with a menu bar of 20, a y of 25 looks at y 5.
  return ChildAt(top, POINT{x, y - top->menuBarHeight});
}

void OnMouse(const host::Event& e, Window* top) {
  State& s = Now();
  bool inMenuBar = false;
  Window* target = LocatePointer(top, e.x, e.y, inMenuBar);
  if (target == nullptr) return;
  const bool down = e.type == host::EventType::MouseDown;
  const bool up = e.type == host::EventType::MouseUp;
  // Button state is recorded before any early return, so GetAsyncKeyState stays correct even for a
  // click that is ignored.
  if (down || up) SetAsyncKey(ButtonKey(e.button), down);
  if (down) s.altAlone = false;
  // A disabled top-level window gets no mouse input unless some window holds the capture.
  if (!TopLevel(target)->Enabled() && s.capture == nullptr) return;
  if (inMenuBar && s.capture == nullptr) {
    if (down) HandleMenuBarClick(top, POINT{e.x, e.y});
    return;
  }
  // A press that MenuMouseDown handles goes no further.
  if (down && MenuMouseDown(TopLevel(target))) return;
  if (s.pointerWindow != target) {
    s.pointerWindow = target;
    // Moving onto another window ends leave tracking of the window left behind.
    if (s.tracked != nullptr && s.tracked != target) LeaveTracked();
  }
  const POINT client = ToClient(target, s.pointer);
  if (e.type == host::EventType::MouseMove) {
    // A move of more than 2 pixels from the anchor restarts the hover timer at the new point.
    if (s.tracked == target && (std::abs(s.pointer.x - s.hoverAnchor.x) > 2 ||
                                std::abs(s.pointer.y - s.hoverAnchor.y) > 2)) {
      s.hoverAnchor = s.pointer;
      s.hoverSince = Clock();
    }
  }
  // WM_SETCURSOR is sent, not posted, before the mouse message is queued; its handler may destroy
  // the target, which the next line checks.
  SendMessageW(target->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(target->Handle()),
               MAKELONG(HTCLIENT, static_cast<WORD>(e.type == host::EventType::MouseMove
                                                        ? WM_MOUSEMOVE
                                                        : ButtonMessage(e.button, down, false))));
  if (FromHandle(target->Handle()) == nullptr) return;
  switch (e.type) {
    case host::EventType::MouseMove:
      PostInput(target->Handle(), WM_MOUSEMOVE, MouseKeys(), PointParam(client), 0);
      return;
    case host::EventType::MouseDown:
    case host::EventType::MouseUp: {
      // A press activates the target's top-level window unless that window's class is marked never
      // active.
      if (down && Now().active != TopLevel(target) && !TopLevel(target)->windowClass->neverActive) {
        Activate(TopLevel(target), true);
      }
      bool doubleClick = false;
      if (down) {
        const std::uint64_t now = Clock();
        // A double click needs CS_DBLCLKS on the class, the same window and button, at most
        // kDoubleClickMs since the last press, and a point within the system double-click size of
        // that press.
        doubleClick =
            (target->windowClass->info.style & CS_DBLCLKS) && s.lastClickWindow == target &&
            s.lastClickButton == e.button && now - s.lastClickTime <= kDoubleClickMs &&
            std::abs(s.pointer.x - s.lastClickPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
            std::abs(s.pointer.y - s.lastClickPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
        s.lastClickTime = doubleClick ? 0 : now;
        s.lastClickWindow = target;
        s.lastClickButton = e.button;
        s.lastClickPoint = s.pointer;
      }
      PostInput(target->Handle(), ButtonMessage(e.button, down, doubleClick), MouseKeys(),
                PointParam(client), ButtonKey(e.button));
      return;
    }
    case host::EventType::MouseWheel: {
      // The wheel goes to the focus window if there is one, else to the window under the pointer.
      // A wheel of 1 puts 120 in the high word beside the mouse keys in the low word, and lParam
      // carries screen coordinates.
      Window* focus = s.focus != nullptr ? s.focus : target;
      const WPARAM wParam =
          (static_cast<WPARAM>(static_cast<WORD>(e.wheel * WHEEL_DELTA)) << 16) | MouseKeys();
      PostInput(focus->Handle(), WM_MOUSEWHEEL, wParam, PointParam(s.pointer), 0);
      return;
    }
    default:
      return;
  }
}

void OnFocusGained(Window* top) {
  State& s = Now();
  s.hasKeyboard = true;
  // A never-active window hands the keyboard to its owner, if it has one.
  if (top->windowClass->neverActive) top = top->owner != nullptr ? top->owner : top;
  if (!top->Enabled()) {
    // A disabled window sends the keyboard on to the window that disabled it:
    // an enabled window it owns, such as a message box, else the newest
    // enabled window, such as a box in front of every window of the program.
    Window* modal = nullptr;
    // The first enabled, visible, non-minimized window owned by top wins; failing that, the last
    // such window in the list is chosen.
    for (Window* w : TopLevelWindows()) {
      if (!w->visible || w->minimized || !w->Enabled() || w->destroyed) continue;
      if (w->owner == top) {
        modal = w;
        break;
      }
      modal = w;
    }
    if (modal != nullptr) Activate(modal, false);
    return;
  }
  Activate(top, false);
}

void OnFocusLost(Window* top) {
  State& s = Now();
  // Losing the keyboard changes nothing for a window that is not active.
  if (s.active != top) return;
  s.hasKeyboard = false;
  // A desktop without a window manager hands the keyboard to every window it
  // shows, the drop-down too, before the keyboard comes back: while the
  // menu's drop-down is showing, its window losing the keyboard does not
  // end the menu. A menu bar merely lit ends here.
  const MenuMode& menu = CurrentMenu();
  Deactivate(!(MenuActive() && menu.owner == top && menu.dropDown != nullptr));
}

void OnMoved(Window* top, int x, int y) {
  const RECT old = top->rect;
  const Insets in = FrameInsets(*top);
  // The host reports the client origin, where the menu bar lies on the host's side, so the frame
  // corner is found by subtracting the insets less the bar: with inset top 30, menu bar 20 and y
  // 150, the top is 140.
  const int left = x - in.left;
  const int topEdge = y - (in.top - top->menuBarHeight);
  top->rect = Offset(old, left - old.left, topEdge - old.top);
  const POINT client = ClientOriginOnScreen(*top);
  SendMessageW(top->Handle(), WM_MOVE, 0,
               MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
}

void OnResized(Window* top, int width, int height) {
  const Insets in = FrameInsets(*top);
  // The host's height includes the menu bar, so the bar is subtracted: height 420, menu bar 20 and
  // insets of 30 and 8 make the rect 438 tall.
  top->rect.right = top->rect.left + width + in.left + in.right;
  top->rect.bottom = top->rect.top + height - top->menuBarHeight + in.top + in.bottom;
  const SIZE size = FrameBufferSize(*top);
  // The frame buffer is resized before WM_SIZE is sent and the whole window is invalidated.
  if (top->frame != nullptr) gdi::ResizeFrameBuffer(top->frame, size.cx, size.cy);
  const RECT client = ClientRect(*top);
  SendMessageW(top->Handle(), WM_SIZE, SIZE_RESTORED,
               MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  InvalidateWhole(top, true);
}

}  // namespace

void HandleHostEvent(const host::Event& e) {
  using host::EventType;
  // Quit, keys and text need no host window; keys and text go to the keyboard target, not to the
  // window the host names.
  if (e.type == EventType::Quit) {
    PostQuitMessage(0);
    return;
  }
  if (e.type == EventType::KeyDown || e.type == EventType::KeyUp) {
    OnKey(e, e.type == EventType::KeyDown);
    return;
  }
  if (e.type == EventType::Text) {
    OnText(e);
    return;
  }
  Window* top = FindByHostWindow(e.window);
  if (top == nullptr) return;
  switch (e.type) {
    case EventType::Close:
      // A close request reaches the window as SC_CLOSE only while the window is enabled.
      if (top->Enabled()) PostMessageW(top->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseWheel:
      OnMouse(e, top);
      break;
    case EventType::MouseLeave:
      // While a window holds the capture, leave tracking survives the pointer leaving the host
      // window.
      if (Now().capture == nullptr) LeaveTracked();
      Now().pointerWindow = nullptr;
      break;
    case EventType::FocusGained:
      OnFocusGained(top);
      break;
    case EventType::FocusLost:
      OnFocusLost(top);
      break;
    case EventType::Exposed:
      InvalidateWhole(top, true);
      break;
    case EventType::Minimized:
      // The minimized flag keeps repeated host reports from sending WM_SIZE twice; the same holds
      // for restoring.
      if (!top->minimized) {
        top->minimized = true;
        SendMessageW(top->Handle(), WM_SIZE, SIZE_MINIMIZED, 0);
      }
      break;
    case EventType::Restored:
      if (top->minimized) {
        top->minimized = false;
        const RECT client = ClientRect(*top);
        SendMessageW(top->Handle(), WM_SIZE, SIZE_RESTORED,
                     MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
      }
      InvalidateWhole(top, true);
      break;
    case EventType::Moved:
      OnMoved(top, e.x, e.y);
      break;
    case EventType::Resized:
      OnResized(top, e.width, e.height);
      break;
    default:
      break;
  }
}

void PumpHost(int timeoutMs) {
  kernel::PumpHostEvents(timeoutMs);
}

void RouteQueuedInput(QueuedMessage& queued) {
  MSG& msg = queued.msg;
  State& s = Now();
  // Mouse button and move messages, but not the wheel, go to the capture window when taken from
  // the queue, with client coordinates recomputed from the message's screen point.
  if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MBUTTONDBLCLK) {
    Window* capture = s.capture;
    if (capture == nullptr || capture->destroyed || msg.hwnd == capture->Handle()) return;
    msg.hwnd = capture->Handle();
    msg.lParam = PointParam(ToClient(capture, msg.pt));
    return;
  }
  const bool keyboard = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP ||
                        msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP ||
                        msg.message == WM_CHAR;
  // Keyboard messages are aimed at the keyboard target when taken from the queue, so a focus
  // change made while handling an earlier message applies to keys already queued.
  Window* target = keyboard ? KeyboardTarget() : nullptr;
  if (target != nullptr) msg.hwnd = target->Handle();
}

void CheckHover() {
  State& s = Now();
  // Hover fires once per request: TME_HOVER is cleared, and tracking ends if no leave tracking
  // remains.
  if (s.tracked == nullptr || !(s.trackFlags & TME_HOVER) || !s.hoverArmed) return;
  if (Clock() < s.hoverSince + s.hoverTime) return;
  s.trackFlags &= ~TME_HOVER;
  s.hoverArmed = false;
  PostMessageW(s.tracked->Handle(), WM_MOUSEHOVER, MouseKeys(),
               PointParam(ToClient(s.tracked, s.pointer)));
  if (s.trackFlags == 0) s.tracked = nullptr;
}

}  // namespace user

using namespace user;

BOOL TrackMouseEvent(TRACKMOUSEEVENT* request) {
  // A size smaller than the structure is refused.
  if (request == nullptr || request->cbSize < sizeof(TRACKMOUSEEVENT)) return FALSE;
  State& s = Now();
  Window* w = FromHandle(request->hwndTrack);
  if (w == nullptr) return FALSE;
  if (request->dwFlags & TME_CANCEL) {
    // Cancelling clears only the flags asked for, and only for the tracked window; tracking ends
    // when no flags remain.
    if (s.tracked == w) s.trackFlags &= ~(request->dwFlags & (TME_HOVER | TME_LEAVE));
    if (s.trackFlags == 0) s.tracked = nullptr;
    return TRUE;
  }
  // Tracking a window the pointer is not over ends at once.
  if (s.pointerWindow != w) {
    if (request->dwFlags & TME_LEAVE) PostMessageW(w->Handle(), WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  s.tracked = w;
  s.trackFlags |= request->dwFlags & (TME_HOVER | TME_LEAVE);
  if (request->dwFlags & TME_HOVER) {
    // HOVER_DEFAULT means 400 ms; the hover timer starts now, anchored at the current pointer.
    s.hoverTime = request->dwHoverTime == HOVER_DEFAULT ? 400 : request->dwHoverTime;
    s.hoverSince = Clock();
    s.hoverArmed = true;
    s.hoverAnchor = s.pointer;
  }
  return TRUE;
}

namespace user {
namespace {
// What the host reports becomes messages also while a call below the window
// manager waits on the host (a sound played to its end).
[[maybe_unused]] const bool takesHostEvents = (kernel::SetHostEventHandler(HandleHostEvent), true);
}  // namespace
}  // namespace user
