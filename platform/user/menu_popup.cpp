// The drop-down of a menu bar title, and the keys and clicks of a menu the
// user is in. The menu is not a modal loop of its own: while it is active
// the keyboard goes to it, and the program's messages, timers included, go
// on as before.
#include <algorithm>

#include "platform/user/classes.h"
#include "platform/user/menus.h"
#include "platform/user/state.h"

namespace user {
namespace {

// The drop-down's frame thickness in pixels, the width of the column left of the text that holds
// the tick, the space right of the text, and a separator row's height.
constexpr int kBorder = 3;
constexpr int kCheckColumn = 20;
constexpr int kRightMargin = 24;
constexpr int kSeparatorHeight = 8;
constexpr const char16_t* kDropDownClass = u"#32768";

// The one menu state shared by this file and reached elsewhere through CurrentMenu. A null owner
// means no menu is in use, so only one menu can be active at a time.
MenuMode mode;

HFONT MenuFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HMENU__* BarMenu() {
  return mode.owner ? LookupMenu(mode.owner->menu) : nullptr;
}

// This returns the popup of the selected bar title. It is null when there is no owner, when the
// title index is out of range, or when the title is a plain command.
HMENU__* OpenMenu() {
  HMENU__* bar = BarMenu();
  if (bar == nullptr || mode.title < 0 || mode.title >= static_cast<int>(bar->items.size())) {
    return nullptr;
  }
  HMENU popup = bar->items[static_cast<std::size_t>(mode.title)].popup;
  return popup != nullptr ? LookupMenu(popup) : nullptr;
}

int ItemHeight(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // A row is the font's height plus 6, so a 13-pixel font gives 19-pixel rows.
  return metrics.tmHeight + 6;
}

int Height(HDC dc, const HMENU__::Item& item) {
  return (item.flags & MF_SEPARATOR) ? kSeparatorHeight : ItemHeight(dc);
}

// This draws a one-pixel frame, light on the top and left and dark on the bottom and right.
// Passing the colours the other way round gives the sunken line used for separators.
void Edge(HDC dc, RECT r, int light, int dark) {
  HBRUSH lightBrush = GetSysColorBrush(light), darkBrush = GetSysColorBrush(dark);
  RECT top{r.left, r.top, r.right, r.top + 1}, left{r.left, r.top, r.left + 1, r.bottom};
  RECT bottom{r.left, r.bottom - 1, r.right, r.bottom},
      right{r.right - 1, r.top, r.right, r.bottom};
  FillRect(dc, &top, lightBrush);
  FillRect(dc, &left, lightBrush);
  FillRect(dc, &bottom, darkBrush);
  FillRect(dc, &right, darkBrush);
}

void CheckMark(HDC dc, int x, int y, COLORREF colour) {
  // A tick: down to the right for three columns, then up to the right.
  constexpr int kRise[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) {
    for (int t = 0; t < 3; ++t) SetPixel(dc, x + i, y + kRise[i] + t, colour);
  }
}

LRESULT CALLBACK DropDownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The menu is looked up again on each message, so the drop-down always shows the currently
  // selected title.
  HMENU__* menu = OpenMenu();
  switch (message) {
    case WM_ERASEBKGND:
      // Returning 1 skips erasing, because WM_PAINT fills the whole menu area itself.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      if (menu != nullptr) PaintDropDown(dc, menu, mode.selected, client.right);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (menu == nullptr) return 0;
      // The y coordinate is read as signed, so a point above the window matches no item and clears
      // the selection.
      const int item = DropDownItemAt(menu, static_cast<SHORT>(HIWORD(lParam)));
      if (item != mode.selected) {
        mode.selected = item;
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      if (menu == nullptr) return 0;
      const int item = DropDownItemAt(menu, static_cast<SHORT>(HIWORD(lParam)));
      // Releasing the button chooses only a choosable item that has no submenu. Separators and
      // empty space do nothing.
      if (item >= 0 && Choosable(menu->items[static_cast<std::size_t>(item)]) &&
          menu->items[static_cast<std::size_t>(item)].popup == nullptr) {
        ChooseItem(menu->items[static_cast<std::size_t>(item)]);
      }
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// This moves through the items with wrap-around and skips separators. It returns -1 when every
// item is a separator. For example, with 4 items, from 0 and direction -1, the first candidate is
// ((-1) % 4 + 4) % 4 = 3.
int Step(HMENU__* menu, int from, int direction) {
  const int n = static_cast<int>(menu->items.size());
  for (int i = 1; i <= n; ++i) {
    const int candidate = ((from + direction * i) % n + n) % n;
    if (!(menu->items[static_cast<std::size_t>(candidate)].flags & MF_SEPARATOR)) return candidate;
  }
  return -1;
}

int FirstItem(HMENU__* menu) {
  // Starting from -1 and stepping forward yields item 0, or the first item after any leading
  // separators.
  return menu == nullptr || menu->items.empty() ? -1 : Step(menu, -1, 1);
}

void Repaint() {
  if (mode.owner != nullptr) RedrawMenuBar(mode.owner);
  if (mode.dropDown != nullptr) InvalidateRect(mode.dropDown->Handle(), nullptr, FALSE);
}

}  // namespace

MenuMode& CurrentMenu() {
  return mode;
}

// A destroyed owner makes the menu inactive even before the mode has been reset.
bool MenuActive() {
  return mode.owner != nullptr && !mode.owner->destroyed;
}

void RegisterDropDownClass() {
  RegisterBuiltInClass(kDropDownClass, DropDownProcedure, CS_SAVEBITS, nullptr,
                       LoadCursorW(nullptr, IDC_ARROW));
  // The class is marked never-active after registration, so the drop-down does not take activation
  // from the owner.
  if (WindowClass* c = FindClass(kDropDownClass)) c->neverActive = true;
}

SIZE DropDownSize(HDC dc, HMENU__* menu) {
  // The width is at least 80. The height sums every row plus the border on the top and bottom.
  // Separators add height but are not measured for width.
  int width = 80, height = 2 * kBorder;
  for (const auto& item : menu->items) {
    height += Height(dc, item);
    if (item.flags & MF_SEPARATOR) continue;
    RECT box{0, 0, 0, 0};
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &box,
              DT_SINGLELINE | DT_CALCRECT);
    // For example, text 50 wide needs 50 + 20 + 24 + 6 = 100.
    width = std::max<int>(width, box.right + kCheckColumn + kRightMargin + 2 * kBorder);
  }
  return SIZE{width, height};
}

int DropDownItemAt(HMENU__* menu, int y) {
  // Measuring needs the drop-down's DC, so without a drop-down no item is found.
  if (mode.dropDown == nullptr) return -1;
  HDC dc = GetDC(mode.dropDown->Handle());
  SelectObject(dc, MenuFont());
  int top = kBorder, found = -1;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const int h = Height(dc, menu->items[i]);
    // A point on a separator row, or outside every row, leaves the result at -1. With 19-pixel
    // rows, y from 3 to 21 is item 0 and y from 22 to 40 is item 1.
    if (y >= top && y < top + h && !(menu->items[i].flags & MF_SEPARATOR)) {
      found = static_cast<int>(i);
    }
    top += h;
  }
  ReleaseDC(mode.dropDown->Handle(), dc);
  return found;
}

void PaintDropDown(HDC dc, HMENU__* menu, int selected, int width) {
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  RECT all{0, 0, width, 0};
  // The background height comes from the items themselves rather than from the client rectangle.
  for (const auto& item : menu->items) all.bottom += Height(dc, item);
  all.bottom += 2 * kBorder;
  FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
  Edge(dc, all, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  Edge(dc, RECT{1, 1, all.right - 1, all.bottom - 1}, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
  int top = kBorder;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const auto& item = menu->items[i];
    const int h = Height(dc, item);
    RECT row{kBorder, top, width - kBorder, top + h};
    top += h;
    if (item.flags & MF_SEPARATOR) {
      Edge(dc, RECT{row.left + 1, row.top + h / 2 - 1, row.right - 1, row.top + h / 2 + 1},
           COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
      continue;
    }
    const bool hot = static_cast<int>(i) == selected;
    const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (hot) FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    const COLORREF colour =
        GetSysColor(grey ? COLOR_GRAYTEXT : (hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    if (item.flags & MF_CHECKED) CheckMark(dc, row.left + 6, row.top + h / 2 - 4, colour);
    SetTextColor(dc, colour);
    RECT text{row.left + kCheckColumn, row.top, row.right - kRightMargin / 2, row.bottom};
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  }
}

void ShowDropDown(Window* top, int title) {
  HideDropDown();
  HMENU__* menu = OpenMenu();
  if (menu == nullptr) return;
  const std::vector<RECT> titles = TitleRects(top);
  if (title < 0 || title >= static_cast<int>(titles.size())) return;
  // The size is measured on a memory DC because the drop-down window does not exist yet.
  HDC measure = CreateCompatibleDC(nullptr);
  SelectObject(measure, MenuFont());
  const SIZE size = DropDownSize(measure, menu);
  DeleteDC(measure);
  const POINT frame = FrameOriginOnScreen(*top);
  // The drop-down sits directly under its title: at the frame's screen origin plus the title's
  // left edge, and just below the bar.
  HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kDropDownClass, nullptr, WS_POPUP,
                                frame.x + titles[static_cast<std::size_t>(title)].left,
                                frame.y + top->menuBarHeight, size.cx, size.cy, top->Handle(),
                                nullptr, nullptr, nullptr);
  // If creation failed, mode.dropDown stays null. SW_SHOWNA shows the drop-down without activating
  // it.
  mode.dropDown = FromHandle(window);
  if (mode.dropDown != nullptr) ShowWindow(window, SW_SHOWNA);
}

void HideDropDown() {
  if (mode.dropDown == nullptr) return;
  Window* dropDown = mode.dropDown;
  // The field is cleared before the window is destroyed, so code run during the destruction finds
  // no drop-down. The FromHandle check skips a window that is already gone.
  mode.dropDown = nullptr;
  if (FromHandle(dropDown->Handle()) != nullptr) DestroyWindow(dropDown->Handle());
}

void OpenTitle(int title, bool selectFirst) {
  HMENU__* bar = BarMenu();
  if (bar == nullptr || title < 0 || title >= static_cast<int>(bar->items.size())) return;
  // WM_ENTERMENULOOP goes out only when no title was selected before. EnterMenuBar sets title 0
  // and sends it itself, so it is not sent twice.
  const bool entering = mode.title < 0 && !mode.open;
  if (entering) SendMessageW(mode.owner->Handle(), WM_ENTERMENULOOP, FALSE, 0);
  mode.title = title;
  const HMENU__::Item& item = bar->items[static_cast<std::size_t>(title)];
  if (item.popup == nullptr) {
    // A command on the bar itself.
    if (Choosable(item)) ChooseItem(item);
    return;
  }
  SendMessageW(mode.owner->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.popup), title);
  // The WM_INITMENUPOPUP handler may close the menu or destroy the owner, so the state is checked
  // again before the drop-down is shown.
  if (!MenuActive()) return;
  mode.open = true;
  // Keyboard entry starts on the first item; a mouse opening starts with nothing selected.
  mode.selected = selectFirst ? FirstItem(OpenMenu()) : -1;
  ShowDropDown(mode.owner, title);
  Repaint();
}

void CloseMenu() {
  HideDropDown();
  Window* owner = mode.owner;
  // The owner is saved and the mode reset before the bar is redrawn, so the bar draws without a
  // highlight. The WM_EXITMENULOOP handler also sees no active menu.
  mode = MenuMode{};
  if (owner != nullptr && !owner->destroyed) {
    RedrawMenuBar(owner);
    SendMessageW(owner->Handle(), WM_EXITMENULOOP, FALSE, 0);
  }
}

void ChooseItem(const HMENU__::Item& item) {
  // The id and owner are copied before CloseMenu resets the mode. WM_COMMAND is posted, not sent,
  // so its handler runs after the menu has closed, with the id in the low word and 0 in the high
  // word.
  const UINT_PTR id = item.id;
  Window* owner = mode.owner;
  CloseMenu();
  if (owner != nullptr && !owner->destroyed) {
    PostMessageW(owner->Handle(), WM_COMMAND, MAKELONG(static_cast<WORD>(id), 0), 0);
  }
}

// This returns false only when no menu is active. Every other key is taken by the menu, even one
// that matches nothing.
bool MenuKey(int key) {
  if (!MenuActive()) return false;
  HMENU__* bar = BarMenu();
  const int titles = bar != nullptr ? static_cast<int>(bar->items.size()) : 0;
  HMENU__* open = mode.open ? OpenMenu() : nullptr;
  switch (key) {
    case VK_ESCAPE:
      // The first Esc closes the drop-down but keeps the title highlighted; a second Esc leaves
      // the menu.
      if (mode.open) {
        HideDropDown();
        mode.open = false;
        mode.selected = -1;
        Repaint();
      } else {
        CloseMenu();
      }
      return true;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_F10:
      CloseMenu();
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      if (titles == 0) return true;
      // The title index wraps around: Left from title 0 with 3 titles gives ((-1) % 3 + 3) % 3 =
      // 2.
      const int next = ((mode.title + (key == VK_LEFT ? -1 : 1)) % titles + titles) % titles;
      if (mode.open) {
        OpenTitle(next, true);
      } else {
        mode.title = next;
        Repaint();
      }
      return true;
    }
    case VK_DOWN:
    case VK_UP:
      if (open == nullptr) {
        OpenTitle(mode.title, true);
      } else if (!open->items.empty()) {
        // With nothing selected, Up steps back from 0, so it lands on the last item. Down steps
        // forward from -1 to the first item.
        mode.selected = Step(open, mode.selected < 0 && key == VK_UP ? 0 : mode.selected,
                             key == VK_UP ? -1 : 1);
        Repaint();
      }
      return true;
    case VK_RETURN:
      if (open == nullptr) {
        OpenTitle(mode.title, true);
      } else if (mode.selected >= 0) {
        const auto& item = open->items[static_cast<std::size_t>(mode.selected)];
        if (Choosable(item) && item.popup == nullptr) ChooseItem(item);
      }
      return true;
    default:
      break;
  }
  const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
  if (!letter) return true;
  const char16_t c = static_cast<char16_t>(key);
  // In an open drop-down, only a choosable command item is chosen. If none matches, the bar titles
  // are not searched.
  if (open != nullptr) {
    for (const auto& item : open->items) {
      if (Mnemonic(item.text) == c && Choosable(item) && item.popup == nullptr) {
        ChooseItem(item);
        return true;
      }
    }
    return true;
  }
  for (int i = 0; i < titles; ++i) {
    if (Mnemonic(bar->items[static_cast<std::size_t>(i)].text) == c) {
      OpenTitle(i, true);
      break;
    }
  }
  return true;
}

// A click inside the drop-down is left for it to handle. A click anywhere else closes the menu,
// and the result is true only when the click was on the owner window itself.
bool MenuMouseDown(Window* window) {
  if (!MenuActive()) return false;
  if (window == mode.dropDown) return false;
  const bool ownWindow = window == mode.owner;
  CloseMenu();
  return ownWindow;
}

// Another top-level window taking over ends a menu it does not own.
void EndMenuUnlessOwnedBy(Window* top) {
  if (!MenuActive() || top == mode.owner) return;
  CloseMenu();
  // The text of a key the menu took is not waited for any more.
  Now().swallowText = false;
}

}  // namespace user
