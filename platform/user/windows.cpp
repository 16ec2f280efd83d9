// Creating, destroying, showing, placing and describing windows.
#include <algorithm>
#include <utility>

#include "platform/api/kernel.h"
#include "platform/crt/utf.h"
#include "platform/user/classes.h"
#include "platform/user/menus.h"
#include "platform/user/state.h"

namespace user {
namespace {

// Uses the same caption rule as FrameInsets; a window without a caption is a pop-up, and a class
// whose windows never take the activation marks a menu.
host::WindowTraits TraitsOf(const Window& w) {
  host::WindowTraits traits;
  traits.caption = (w.style & WS_CAPTION) == WS_CAPTION || (w.style & WS_POPUP) == 0;
  traits.resizable = (w.style & WS_THICKFRAME) != 0;
  traits.minimizeButton = (w.style & WS_MINIMIZEBOX) != 0;
  traits.maximizeButton = (w.style & WS_MAXIMIZEBOX) != 0;
  traits.utility = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
  traits.topmost = (w.exStyle & WS_EX_TOPMOST) != 0;
  traits.popup = !traits.caption;
  traits.menu = w.windowClass != nullptr && w.windowClass->neverActive;
  return traits;
}

// Where a window without a position of its own goes: a little further down
// and right for each, as a desktop cascades new windows.
POINT DefaultPosition() {
  // Cycles through eight places 26 pixels apart: the first window goes to (60, 60), the eighth to
  // (242, 242) and the ninth back to (60, 60).
  static int next = 0;
  const int step = 26 * (next++ % 8);
  return POINT{60 + step, 60 + step};
}

void MakeHostWindow(Window& w) {
  // The frame buffer and its listener are in place before the host window is made, so drawing from
  // here on is recorded for presentation.
  const SIZE size = FrameBufferSize(w);
  w.frame = gdi::NewFrameBuffer(size.cx, size.cy);
  w.frame->listener = &w.changes;
  host::WindowOptions options;
  options.titleUtf8 = crt::Utf8FromUtf16(w.text);
  options.bounds = HostBounds(w);
  options.traits = TraitsOf(w);
  w.hostWindow = host::Current().CreateWindow(options);
  // Until the program sends one of its own, a window shows its class's icon.
  if (w.windowClass != nullptr && w.windowClass->info.hIcon != nullptr) {
    // ShowIcon needs hostWindow, so this has to follow the host window's creation.
    ShowIcon(w, w.windowClass->info.hIcon);
  }
}

void SendSizeAndMove(Window& w) {
  SendSize(w, w.minimized ? SIZE_MINIMIZED : SIZE_RESTORED);
  SendMove(w);
}

// A top-level window that hides, goes to the task bar or goes away while
// active hands the activation on: to its owner, else to the topmost window
// that can take it, else to nobody.
void PassActivationOn(Window* leaving) {
  State& s = Now();
  // If the leaving window is still active after Activate, Deactivate clears the activation so it
  // does not stay with a hidden, minimised or dying window.
  if (s.active != leaving) return;
  Activate(NextToActivate(leaving), false);
  if (s.active == leaving) Deactivate();
}

// A change of place or size: the frame buffer and the host window follow,
// and what was uncovered is painted again.
void Reshape(Window& w, const RECT& rect) {
  // An unchanged rectangle sends no messages and repaints nothing; a move alone leaves the frame
  // buffer's size alone.
  const bool moved = rect.left != w.rect.left || rect.top != w.rect.top;
  const bool resized = rect.right - rect.left != w.rect.right - w.rect.left ||
                       rect.bottom - rect.top != w.rect.bottom - w.rect.top;
  if (!moved && !resized) return;
  // A child's move or resize repaints its whole parent, which covers whatever the child uncovered.
  if (w.IsChild() && w.parent != nullptr) InvalidateWhole(w.parent, true);
  w.rect = rect;
  if (!w.IsChild()) {
    const SIZE size = FrameBufferSize(w);
    // Only a resize reallocates the frame buffer; the host bounds are set on every change because
    // they include the position.
    if (resized && w.frame != nullptr) gdi::ResizeFrameBuffer(w.frame, size.cx, size.cy);
    host::Current().SetBounds(w.hostWindow, HostBounds(w));
  }
  InvalidateWhole(&w, true);
  SendSizeAndMove(w);
}

// WM_DESTROY goes to a parent before its children, over a copy of the child list; a child already
// destroyed, or no longer live after a handler ran, is skipped.
void DestroyTree(Window* w) {
  SendMessageW(w->Handle(), WM_DESTROY, 0, 0);
  const std::vector<Window*> children = w->children;
  for (Window* child : children) {
    if (!child->destroyed && FromHandle(child->Handle()) != nullptr) DestroyTree(child);
  }
}

// The reverse of DestroyTree: children finish first, so a parent gets WM_NCDESTROY last. Each
// window is then marked destroyed and loses its timers, hot keys, place in the shared state, host
// window, frame buffer and menu, leaves its parent's list and is buried; its memory stays until
// CollectGraves.
void FinishTree(Window* w) {
  const std::vector<Window*> children = w->children;
  for (Window* child : children) FinishTree(child);
  SendMessageW(w->Handle(), WM_NCDESTROY, 0, 0);
  w->destroyed = true;
  KillWindowTimers(w);
  UnregisterWindowHotKeys(w);
  ForgetWindow(w);
  if (w->hostWindow != 0) host::Current().DestroyWindow(w->hostWindow);
  if (w->frame != nullptr) gdi::Destroy(w->frame);
  w->frame = nullptr;
  // A window's menu goes with it.
  if (HMENU menu = std::exchange(w->menu, nullptr); menu != nullptr && IsMenu(menu)) {
    DestroyMenu(menu);
  }
  if (w->parent != nullptr) std::erase(w->parent->children, w);
  Bury(w);
}

}  // namespace

// The host shows one picture per window; the biggest image of the icon that
// still fits 48 pixels is the one a desktop shows best.
void ShowIcon(Window& w, HICON icon) {
  gdi::Icon* i = gdi::LookupIcon(icon);
  // An unknown handle, an icon without images or a child window changes nothing.
  if (i == nullptr || i->images.empty() || w.IsChild()) return;
  // Starts from the first image and moves to each image no wider than 48 that is wider than the
  // choice so far: with images of 16, 32, 48 and 64 pixels, the 48-pixel one is shown.
  const gdi::IconImage* best = &i->images.front();
  for (const gdi::IconImage& image : i->images) {
    if (image.width <= 48 && image.width > best->width) best = &image;
  }
  host::Current().SetIcon(
      w.hostWindow, host::PixelView{best->argb.data(), best->width, best->height, best->width});
}

Window* FindByHostWindow(host::WindowId id) {
  // Only top-level windows have a host window, so only they are searched; null when no window has
  // the id.
  for (Window* w : TopLevelWindows()) {
    if (w->hostWindow == id) return w;
  }
  return nullptr;
}

Window* ChildAt(Window* window, POINT p) {
  // Children are kept bottom-up, so walking backwards meets the topmost child under the point
  // first. Child rectangles are in the same client coordinates as the point; descending subtracts
  // the child's position and insets to reach the child's client coordinates.
  for (auto it = window->children.rbegin(); it != window->children.rend(); ++it) {
    Window* child = *it;
    if (!child->visible || child->destroyed) continue;
    const RECT& r = child->rect;
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
    // A disabled control lets the pointer through to the window behind it.
    if (!child->Enabled()) return window;
    const Insets in = FrameInsets(*child);
    return ChildAt(child, POINT{p.x - r.left - in.left, p.y - r.top - in.top});
  }
  return window;
}

POINT FrameOriginOnScreen(const Window& top) {
  const POINT client = ClientOriginOnScreen(top);
  return POINT{client.x, client.y - top.menuBarHeight};
}

host::Rect HostBounds(const Window& top) {
  // The host window covers exactly the frame buffer, menu bar and client area, and none of the
  // borders and caption that FrameInsets counts.
  const POINT origin = FrameOriginOnScreen(top);
  const SIZE size = FrameBufferSize(top);
  return host::Rect{origin.x, origin.y, static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

void SendSize(Window& w, WPARAM kind) {
  // Width and height, already clamped at zero by ClientRect, are packed into the low and high
  // words of lParam.
  const RECT client = ClientRect(w);
  SendMessageW(w.Handle(), WM_SIZE, kind,
               MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

void SendMove(Window& w) {
  // A child's WM_MOVE gives its client origin relative to its parent's client origin, a top-level
  // window's its client origin on the screen; each coordinate is cut to 16 bits, so a negative one
  // travels as its two's-complement low word.
  POINT origin = ClientOriginOnScreen(w);
  if (w.IsChild() && w.parent != nullptr) {
    const POINT parentOrigin = ClientOriginOnScreen(*w.parent);
    origin = POINT{origin.x - parentOrigin.x, origin.y - parentOrigin.y};
  }
  SendMessageW(w.Handle(), WM_MOVE, 0,
               MAKELONG(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

Window* NextToActivate(Window* leaving) {
  // A candidate must be live, visible, not minimised and enabled, and be neither the leaving
  // window nor inside it.
  auto usable = [&](Window* w) {
    return w != nullptr && w != leaving && !w->destroyed && w->visible && !w->minimized &&
           w->Enabled() && !IsDescendant(leaving, w);
  };
  // The owner comes first; otherwise the last-created usable top-level window, found by searching
  // the creation order backwards.
  if (usable(leaving->owner)) return leaving->owner;
  const std::vector<Window*> all = TopLevelWindows();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (usable(*it)) return *it;
  }
  return nullptr;
}

}  // namespace user

using namespace user;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parentHandle, HMENU menu,
                     HINSTANCE instance, LPVOID parameter) {
  // Nothing is made when the class is unknown, the parent handle names no window, or WS_CHILD
  // comes without a parent; each returns null with the last error set.
  WindowClass* windowClass = FindClass(className);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return nullptr;
  }
  Window* parent = parentHandle != nullptr ? FromHandle(parentHandle) : nullptr;
  if (parentHandle != nullptr && parent == nullptr) return nullptr;
  if ((style & WS_CHILD) && parent == nullptr) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }

  Window* w = NewWindow();
  w->windowClass = windowClass;
  w->procedure = windowClass->info.lpfnWndProc;
  w->instance = instance;
  w->text = windowName != nullptr ? std::u16string(windowName) : std::u16string();
  // WS_VISIBLE stays out of the stored style and takes effect only through ShowWindow at the end,
  // which sends WM_SHOWWINDOW and updates the host.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  if (style & WS_CHILD) {
    w->parent = parent;
    // For a child the menu argument carries the control id.
    w->id = reinterpret_cast<UINT_PTR>(menu);
    parent->children.push_back(w);
  } else {
    // A top-level window's parent argument names its owner, and the owner kept is that window's
    // top-level ancestor.
    w->owner = TopLevel(parent);
    // A handle that IsMenu rejects leaves the window without a menu bar; with one, the bar takes
    // SM_CYMENU pixels at the top of the frame.
    w->menu = IsMenu(menu) ? menu : nullptr;
    if (w->menu != nullptr) w->menuBarHeight = GetSystemMetrics(SM_CYMENU);
  }
  // CW_USEDEFAULT in x takes the cascade position for both x and y; in width it gives 640 × 480.
  // Children keep the numbers as given.
  if (!(style & WS_CHILD) && x == CW_USEDEFAULT) {
    const POINT p = DefaultPosition();
    x = p.x;
    y = p.y;
  }
  if (!(style & WS_CHILD) && width == CW_USEDEFAULT) {
    width = 640;
    height = 480;
  }
  // Negative sizes become zero; the rectangle is on the screen for a top-level window and in the
  // parent's client coordinates for a child.
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // The frame buffer and host window exist before the creation messages are sent.
  if (!w->IsChild()) MakeHostWindow(*w);

  // Carries the place and size after the defaults above were applied, and the style as passed,
  // WS_VISIBLE included.
  CREATESTRUCTW create{
      parameter,  instance,  menu,   parentHandle, height, width, y, x, static_cast<LONG>(style),
      windowName, className, exStyle};
  const HWND handle = w->Handle();
  // WM_NCCREATE returning 0, or WM_CREATE returning -1, fails creation; WM_CREATE is not sent
  // after a failed WM_NCCREATE. A window still live is destroyed and the caller gets null with
  // ERROR_INVALID_PARAMETER.
  if (!SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
      SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    if (FromHandle(handle) != nullptr) DestroyWindow(handle);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (FromHandle(handle) == nullptr) return nullptr;  // destroyed while being created
  w->createdFully = true;
  // WM_SIZE and WM_MOVE report the first place and size only after creation has succeeded.
  SendSizeAndMove(*w);
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
  // Showing can run handlers that destroy the window, so the handle is checked once more.
  return FromHandle(handle) != nullptr ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
  Window* w = FromHandle(handle);
  // Once FinishTree has marked a window destroyed, a second call is refused.
  if (w == nullptr || w->destroyed) return FALSE;
  // Windows it owns go first, as the system takes them down with it.
  for (Window* owned : TopLevelWindows()) {
    // Each owned window is checked again, because destroying an earlier one can take later ones
    // with it.
    if (owned->owner == w && FromHandle(owned->Handle()) != nullptr) DestroyWindow(owned->Handle());
  }
  // A handler of an owned window may already have destroyed this one; that still counts as
  // success.
  if (FromHandle(handle) == nullptr) return TRUE;
  // A menu tracked for this window is closed and a drop-down reference to it cleared, so the menu
  // state keeps no pointer to it.
  if (MenuActive() && CurrentMenu().owner == w) CloseMenu();
  if (CurrentMenu().dropDown == w) CurrentMenu().dropDown = nullptr;
  State& s = Now();
  if (w->visible && w->IsChild() && w->parent != nullptr) InvalidateWhole(w->parent, true);
  // Activation and focus move away while the tree is still whole, before any WM_DESTROY; then the
  // host window is hidden.
  PassActivationOn(w);
  if (s.focus != nullptr && IsDescendant(w, s.focus)) FocusWindow(nullptr);
  if (!w->IsChild() && w->hostWindow != 0) {
    host::Current().SetVisibility(w->hostWindow, host::Visibility::Hidden);
  }
  // WM_DESTROY goes top-down through the whole tree first, then WM_NCDESTROY bottom-up with the
  // cleanup.
  DestroyTree(w);
  FinishTree(w);
  return TRUE;
}

BOOL IsWindow(HWND handle) {
  return FromHandle(handle) != nullptr ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return FALSE;
  // Checks the visible flag of the window and each ancestor; unlike ShownOnScreen, a minimised
  // window still counts.
  for (Window* x = w; x != nullptr; x = x->IsChild() ? x->parent : nullptr) {
    if (!x->visible) return FALSE;
  }
  return TRUE;
}

BOOL IsWindowEnabled(HWND handle) {
  Window* w = FromHandle(handle);
  return w != nullptr && w->Enabled() ? TRUE : FALSE;
}

BOOL IsChild(HWND parentHandle, HWND handle) {
  Window* parent = FromHandle(parentHandle);
  Window* w = FromHandle(handle);
  // A window is not its own child here, and owned top-level windows are not children, since
  // IsDescendant climbs only through parents of child windows.
  return parent != nullptr && w != nullptr && w != parent && IsDescendant(parent, w);
}

BOOL IsIconic(HWND handle) {
  Window* w = FromHandle(handle);
  return w != nullptr && w->minimized ? TRUE : FALSE;
}

HWND GetParent(HWND handle) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return nullptr;
  if (w->IsChild()) return w->parent != nullptr ? w->parent->Handle() : nullptr;
  return w->owner != nullptr ? w->owner->Handle() : nullptr;
}

HWND GetAncestor(HWND handle, UINT flags) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return nullptr;
  // Flag 1 gives a child's parent and null for top-level windows, 2 the top-level window; any
  // other value follows owners up from the top-level window to the last one.
  constexpr UINT kParent = 1, kRoot = 2;
  if (flags == kParent) return w->IsChild() && w->parent ? w->parent->Handle() : nullptr;
  if (flags == kRoot) return TopLevel(w)->Handle();
  Window* top = TopLevel(w);
  while (top->owner != nullptr) top = top->owner;
  return top->Handle();
}

HWND GetWindow(HWND handle, UINT relation) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->Handle();
  if (relation == GW_OWNER) return w->owner != nullptr ? w->owner->Handle() : nullptr;
  // A child's siblings are its parent's children in bottom-up z-order, a top-level window's are
  // all top-level windows in creation order; a window not found in the copied list gives null.
  const std::vector<Window*> siblings =
      w->IsChild() && w->parent ? w->parent->children : TopLevelWindows();
  auto it = std::find(siblings.begin(), siblings.end(), w);
  if (it == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front()->Handle();
    case GW_HWNDLAST:
      return siblings.back()->Handle();
    case GW_HWNDNEXT:
      return it + 1 != siblings.end() ? (*(it + 1))->Handle() : nullptr;
    case GW_HWNDPREV:
      return it != siblings.begin() ? (*(it - 1))->Handle() : nullptr;
    default:
      return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* w = FromHandle(dialog);
  if (w == nullptr) return nullptr;
  // Only direct children are searched and the first matching id wins; ids are compared after
  // conversion to int.
  for (Window* child : w->children) {
    if (static_cast<int>(child->id) == id) return child->Handle();
  }
  return nullptr;
}

int GetDlgCtrlID(HWND handle) {
  Window* w = FromHandle(handle);
  // Top-level windows give 0 whatever their id field holds.
  return w != nullptr && w->IsChild() ? static_cast<int>(w->id) : 0;
}

BOOL ShowWindow(HWND handle, int command) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return FALSE;
  // The result is whether the window was visible before the call, whatever the command then did.
  const BOOL wasVisible = w->visible ? TRUE : FALSE;
  State& s = Now();
  host::Host& hostApi = host::Current();
  switch (command) {
    case SW_HIDE: {
      if (!w->visible) return wasVisible;
      // WM_SHOWWINDOW goes out while the window is still marked visible. A hidden child repaints
      // its parent and gives up any focus inside it; a hidden top-level window hides on the host
      // and hands the activation on.
      SendMessageW(handle, WM_SHOWWINDOW, FALSE, 0);
      w->visible = false;
      if (w->IsChild()) {
        if (w->parent != nullptr) InvalidateWhole(w->parent, true);
        if (s.focus != nullptr && IsDescendant(w, s.focus)) FocusWindow(nullptr);
      } else {
        hostApi.SetVisibility(w->hostWindow, host::Visibility::Hidden);
        PassActivationOn(w);
      }
      return wasVisible;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
      // Children are not minimised and the command does nothing for them. A hidden top-level
      // window is first made visible with its WM_SHOWWINDOW, then minimised on the host; an active
      // one hands the activation on, and WM_SIZE reports SIZE_MINIMIZED.
      if (w->IsChild()) return wasVisible;
      if (!w->visible) {
        SendMessageW(handle, WM_SHOWWINDOW, TRUE, 0);
        w->visible = true;
      }
      if (w->minimized) return wasVisible;
      w->minimized = true;
      hostApi.SetVisibility(w->hostWindow, host::Visibility::Minimized);
      PassActivationOn(w);
      SendSizeAndMove(*w);
      return wasVisible;
    }
    default:
      break;
  }
  // Every other command shows the window; some also restore or activate it.
  const bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
  // SW_SHOWMAXIMIZED is handled like the restoring commands.
  const bool restore = command == SW_RESTORE || command == SW_SHOWNORMAL ||
                       command == SW_SHOWDEFAULT || command == SW_SHOWMAXIMIZED;
  if (!w->visible) {
    SendMessageW(handle, WM_SHOWWINDOW, TRUE, 0);
    // A WM_SHOWWINDOW handler may destroy the window; then nothing more is done.
    if (FromHandle(handle) == nullptr) return wasVisible;
    w->visible = true;
    // A window becoming visible is repainted whole; a top-level one shows on the host, inactive
    // for SW_SHOWNA and SW_SHOWNOACTIVATE.
    InvalidateWhole(w, true);
    if (!w->IsChild()) {
      hostApi.SetVisibility(w->hostWindow,
                            activate ? host::Visibility::Shown : host::Visibility::ShownInactive);
    }
  }
  // Restoring a minimised window also repaints it and sends WM_SIZE with SIZE_RESTORED, then
  // WM_MOVE.
  if (restore && w->minimized) {
    w->minimized = false;
    hostApi.SetVisibility(w->hostWindow, host::Visibility::Restored);
    InvalidateWhole(w, true);
    SendSizeAndMove(*w);
  }
  // Only an enabled top-level window whose class may take the activation is activated, even when
  // it was already visible.
  if (!w->IsChild() && activate && w->Enabled() && !w->windowClass->neverActive) Activate(w, false);
  return wasVisible;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return FALSE;
  // Returns whether the window was disabled before; a call that changes nothing returns at once,
  // with no WM_ENABLE and no repaint.
  const BOOL wasDisabled = w->Enabled() ? FALSE : TRUE;
  if (enable == !wasDisabled) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    State& s = Now();
    // Focus or capture held by the window or any descendant goes before WM_ENABLE is sent.
    if (s.focus != nullptr && IsDescendant(w, s.focus)) FocusWindow(nullptr);
    if (s.capture != nullptr && IsDescendant(w, s.capture)) ReleaseCapture();
  }
  SendMessageW(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  // The whole client area is invalidated with erasing, so the window redraws in its new state.
  InvalidateRect(handle, nullptr, TRUE);
  return wasDisabled;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return FALSE;
  if (!(flags & SWP_NOZORDER)) {
    // HWND_TOPMOST and HWND_NOTOPMOST only set or clear WS_EX_TOPMOST and pass the new traits to
    // the host; top-level windows are not otherwise reordered.
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
      if (insertAfter == HWND_TOPMOST)
        w->exStyle |= WS_EX_TOPMOST;
      else
        w->exStyle &= ~WS_EX_TOPMOST;
      if (!w->IsChild()) host::Current().SetTraits(w->hostWindow, TraitsOf(*w));
    } else if (w->IsChild() && w->parent != nullptr) {
      // Children are kept in z-order from the bottom up.
      auto& siblings = w->parent->children;
      std::erase(siblings, w);
      // HWND_BOTTOM puts the child first in the list; a sibling's handle puts it just before that
      // sibling, directly beneath it; anything else, HWND_TOP included, puts it last, on top.
      if (insertAfter == HWND_BOTTOM) {
        siblings.insert(siblings.begin(), w);
      } else if (Window* after = FromHandle(insertAfter);
                 after != nullptr && after->parent == w->parent) {
        siblings.insert(std::find(siblings.begin(), siblings.end(), after), w);
      } else {
        siblings.push_back(w);
      }
    }
  }
  // After a style change the insets may differ, so the host gets new traits and the frame buffer
  // and host bounds are worked out again from the current rectangle before the window repaints.
  if (flags & SWP_FRAMECHANGED) {
    if (!w->IsChild()) {
      host::Current().SetTraits(w->hostWindow, TraitsOf(*w));
      const SIZE size = FrameBufferSize(*w);
      if (w->frame != nullptr) gdi::ResizeFrameBuffer(w->frame, size.cx, size.cy);
      host::Current().SetBounds(w->hostWindow, HostBounds(*w));
    }
    InvalidateWhole(w, true);
  }
  RECT rect = w->rect;
  // SWP_NOMOVE and SWP_NOSIZE keep those parts of the current rectangle; negative sizes become
  // zero, and Reshape does nothing if the result matches the current rectangle.
  if (!(flags & SWP_NOMOVE)) rect = Offset(rect, x - rect.left, y - rect.top);
  if (!(flags & SWP_NOSIZE)) {
    rect.right = rect.left + std::max(width, 0);
    rect.bottom = rect.top + std::max(height, 0);
  }
  Reshape(*w, rect);
  // Showing or hiding follows the new placement; SWP_NOACTIVATE shows with SW_SHOWNA.
  if (flags & SWP_SHOWWINDOW) ShowWindow(handle, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(handle, SW_HIDE);
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL) {
  // The repaint argument is not used, since Reshape repaints whenever the rectangle changes;
  // z-order and activation are left alone.
  return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
  Window* w = FromHandle(handle);
  if (w == nullptr || rect == nullptr) return FALSE;
  // A child's rectangle is kept in its parent's client coordinates and is moved onto the screen by
  // the parent's client origin.
  if (w->IsChild() && w->parent != nullptr) {
    const POINT origin = ClientOriginOnScreen(*w->parent);
    *rect = Offset(w->rect, origin.x, origin.y);
  } else {
    *rect = w->rect;
  }
  return TRUE;
}

BOOL GetClientRect(HWND handle, LPRECT rect) {
  Window* w = FromHandle(handle);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = ClientRect(*w);
  return TRUE;
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
  Window* w = FromHandle(handle);
  if (w == nullptr || point == nullptr) return FALSE;
  // Both conversions work from the client origin on the screen, which includes every ancestor's
  // position and insets.
  const POINT origin = ClientOriginOnScreen(*w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
  Window* w = FromHandle(handle);
  if (w == nullptr || point == nullptr) return FALSE;
  const POINT origin = ClientOriginOnScreen(*w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (rect == nullptr) return FALSE;
  // A throwaway window holding only the styles and the menu-bar height lets FrameInsets give the
  // frame a real window would have: for WS_OVERLAPPEDWINDOW without a menu, the rectangle grows by
  // the size frame on every side and by the caption height at the top.
  Window probe;
  probe.style = style;
  probe.exStyle = exStyle;
  probe.menuBarHeight = menu ? GetSystemMetrics(SM_CYMENU) : 0;
  const Insets in = FrameInsets(probe);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text) {
  if (FromHandle(handle) == nullptr) return FALSE;
  // The text goes through WM_SETTEXT, so the window procedure decides how it is kept, and its
  // answer is the result.
  return SendMessageW(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  // The buffer holds an empty string even when the handle turns out to be invalid.
  buffer[0] = u'\0';
  if (FromHandle(handle) == nullptr) return 0;
  // The buffer's size in characters goes in wParam; the count returned is whatever the window
  // procedure answers.
  return static_cast<int>(SendMessageW(handle, WM_GETTEXT, static_cast<WPARAM>(size),
                                       reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND handle) {
  if (FromHandle(handle) == nullptr) return 0;
  return static_cast<int>(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->procedure);
      w->procedure = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_STYLE:
      // The previous style comes back without WS_VISIBLE, as creation keeps that bit out of the
      // stored style. The frame buffer and host keep their shape until SetWindowPos with
      // SWP_FRAMECHANGED.
      old = static_cast<LONG_PTR>(static_cast<LONG>(w->style));
      // Visibility is changed by showing, not by writing the bit.
      w->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
      break;
    case GWL_EXSTYLE:
      old = static_cast<LONG_PTR>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      break;
    case GWLP_ID:
      old = static_cast<LONG_PTR>(w->id);
      w->id = static_cast<UINT_PTR>(value);
      break;
    default:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
  // The last error is cleared on success, so a caller can tell an earlier value of 0 from a
  // failure.
  SetLastError(0);
  return old;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->procedure);
    case GWL_STYLE:
      // WS_VISIBLE and WS_MINIMIZE are rebuilt from the window's flags, which track them apart
      // from the style.
      return static_cast<LONG_PTR>(static_cast<LONG>(w->style | (w->visible ? WS_VISIBLE : 0) |
                                                     (w->minimized ? WS_MINIMIZE : 0)));
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    case GWLP_ID:
      return static_cast<LONG_PTR>(w->id);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      // A child's parent, or a top-level window's owner.
      return reinterpret_cast<LONG_PTR>(GetParent(handle));
    default:
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
  }
}

HWND WindowFromPoint(POINT point) {
  const std::vector<Window*> all = TopLevelWindows();
  // Top-level windows are tried from the last created backwards, skipping hidden and minimised
  // ones; the first whose rectangle holds the point is searched for its deepest child, with the
  // point in its client coordinates. A point on no window gives null.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Window* top = *it;
    if (!top->visible || top->minimized) continue;
    const RECT r = top->rect;
    if (point.x < r.left || point.x >= r.right || point.y < r.top || point.y >= r.bottom) continue;
    const POINT origin = ClientOriginOnScreen(*top);
    return ChildAt(top, POINT{point.x - origin.x, point.y - origin.y})->Handle();
  }
  return nullptr;
}
