// Menus and their items: making, filling, checking, enabling, attaching.
#include "platform/user/menus.h"

#include <memory>
#include <unordered_map>

#include "platform/api/kernel.h"
#include "platform/user/state.h"

namespace user {
namespace {

// Owns every menu for the life of the program. The key is the menu's own address, which is also
// its HMENU, so erasing an entry frees the menu and ends the handle.
std::unordered_map<const HMENU__*, std::unique_ptr<HMENU__>>& Menus() {
  static std::unordered_map<const HMENU__*, std::unique_ptr<HMENU__>> menus;
  return menus;
}

// The handle is the address of the new object and stays valid until DestroyMenu erases it. bar is
// true for CreateMenu and false for CreatePopupMenu.
HMENU NewMenu(bool bar) {
  auto menu = std::make_unique<HMENU__>();
  menu->bar = bar;
  HMENU handle = menu.get();
  Menus().emplace(handle, std::move(menu));
  return handle;
}

// A change to a menu shown on a window shows at once.
void Refresh(HMENU__* menu) {
  // Checks the bar of each top-level window and the popups hung directly on its items; a match
  // redraws that bar.
  for (Window* top : TopLevelWindows()) {
    if (top->menu == nullptr) continue;
    bool shows = top->menu == menu;
    for (const auto& item : LookupMenu(top->menu)->items) shows = shows || item.popup == menu;
    if (shows) RedrawMenuBar(top);
  }
  // An open drop-down may be showing the changed menu, so it is repainted whenever a menu is
  // active.
  if (MenuActive() && CurrentMenu().dropDown != nullptr) {
    InvalidateRect(CurrentMenu().dropDown->Handle(), nullptr, TRUE);
  }
}

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

}  // namespace

// Null and unknown handles both give nullptr and set ERROR_INVALID_MENU_HANDLE, so a lookup's
// result can go straight to FindMenuItem.
HMENU__* LookupMenu(HMENU menu) {
  auto it = Menus().find(menu);
  if (menu == nullptr || it == Menus().end()) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

// By position, item indexes this menu only. By command, this menu's own items are tried first and
// then the popups depth-first, so the first match in that order wins; popup items never match by
// id.
HMENU__::Item* FindMenuItem(HMENU__* menu, UINT item, UINT flags) {
  if (menu == nullptr) return nullptr;
  if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
  for (auto& entry : menu->items) {
    if (!(entry.flags & MF_POPUP) && entry.id == item) return &entry;
  }
  for (auto& entry : menu->items) {
    if (entry.popup == nullptr) continue;
    if (HMENU__::Item* found = FindMenuItem(LookupMenu(entry.popup), item, flags)) return found;
  }
  return nullptr;
}

// Returns the character after the first single '&', with lowercase ASCII raised: "&File" gives
// 'F', and "Save && &quit" skips the doubled pair and gives 'Q'. A trailing '&', or no '&', gives
// 0.
char16_t Mnemonic(const std::u16string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    const char16_t c = text[i + 1];
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
  }
  return 0;
}

bool Choosable(const HMENU__::Item& item) {
  return !(item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR));
}

}  // namespace user

using namespace user;

HMENU CreateMenu() {
  return NewMenu(true);
}

HMENU CreatePopupMenu() {
  return NewMenu(false);
}

BOOL AppendMenuW(HMENU handle, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  HMENU__* menu = LookupMenu(handle);
  if (menu == nullptr) return FALSE;
  HMENU__::Item item;
  // MF_BYPOSITION only chooses how a call finds an item, so it is not kept among the item's flags.
  item.flags = flags & ~MF_BYPOSITION;
  if (flags & MF_POPUP) {
    item.popup = reinterpret_cast<HMENU>(idOrPopup);
    // A popup handle that is not a live menu fails the call before anything is appended.
    if (LookupMenu(item.popup) == nullptr) return FALSE;
  } else {
    item.id = idOrPopup;
  }
  if (text != nullptr && !(flags & MF_SEPARATOR)) item.text = text;
  menu->items.push_back(std::move(item));
  Refresh(menu);
  return TRUE;
}

DWORD CheckMenuItem(HMENU handle, UINT id, UINT check) {
  // The MF_BYPOSITION bit in check selects how the item is found, and only its MF_CHECKED bit is
  // stored. The item may sit in a nested popup, but the refresh is for the menu passed in.
  HMENU__::Item* item = FindMenuItem(LookupMenu(handle), id, check);
  if (item == nullptr) return static_cast<DWORD>(-1);
  const DWORD previous = item->flags & MF_CHECKED;
  item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  Refresh(LookupMenu(handle));
  return previous;
}

BOOL EnableMenuItem(HMENU handle, UINT id, UINT enable) {
  HMENU__::Item* item = FindMenuItem(LookupMenu(handle), id, enable);
  if (item == nullptr) return -1;
  // The result is the item's old MF_GRAYED and MF_DISABLED bits; both are cleared and replaced by
  // those in enable.
  const BOOL previous = static_cast<BOOL>(item->flags & (MF_GRAYED | MF_DISABLED));
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  Refresh(LookupMenu(handle));
  return previous;
}

UINT GetMenuState(HMENU handle, UINT id, UINT flags) {
  HMENU__::Item* item = FindMenuItem(LookupMenu(handle), id, flags);
  if (item == nullptr) return static_cast<UINT>(-1);
  UINT state = item->flags & (kStateBits | MF_SEPARATOR | MF_POPUP);
  if (item->popup != nullptr) {
    // A popup reports how many items it holds in the high byte.
    const HMENU__* popup = LookupMenu(item->popup);
    // The low byte keeps the state bits and the popup's item count goes above it, so a popup of 3
    // items gives 3 << 8 = 0x300 ORed with its flags. A popup no longer found reports 0 items.
    state = (state & 0xFF) | (static_cast<UINT>(popup ? popup->items.size() : 0) << 8);
  }
  return state;
}

int GetMenuItemCount(HMENU handle) {
  HMENU__* menu = LookupMenu(handle);
  return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

BOOL IsMenu(HMENU handle) {
  return Menus().contains(handle) ? TRUE : FALSE;
}

BOOL SetMenu(HWND handle, HMENU menuHandle) {
  Window* w = FromHandle(handle);
  if (w == nullptr || w->IsChild()) return FALSE;
  HMENU__* menu = menuHandle != nullptr ? LookupMenu(menuHandle) : nullptr;
  if (menuHandle != nullptr && menu == nullptr) return FALSE;
  // An open menu belonging to this window is closed before its bar is swapped out.
  if (MenuActive() && CurrentMenu().owner == w) CloseMenu();
  if (w->menu != nullptr) {
    // The old menu's back-pointer is cleared, so it no longer counts as attached.
    if (HMENU__* old = LookupMenu(w->menu)) old->window = nullptr;
  }
  w->menu = menuHandle;
  if (menu != nullptr) menu->window = handle;
  // The bar takes its height from the client area; the window keeps its size.
  w->menuBarHeight = menu != nullptr ? GetSystemMetrics(SM_CYMENU) : 0;
  RedrawMenuBar(w);
  InvalidateWhole(w, true);
  const RECT client = ClientRect(*w);
  // WM_SIZE carries the client area now that the bar's height has been taken from it.
  SendMessageW(handle, WM_SIZE, SIZE_RESTORED,
               MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  return TRUE;
}

HMENU GetMenu(HWND handle) {
  Window* w = FromHandle(handle);
  return w != nullptr ? w->menu : nullptr;
}

BOOL DestroyMenu(HMENU handle) {
  HMENU__* menu = LookupMenu(handle);
  if (menu == nullptr) return FALSE;
  for (const auto& item : menu->items) {
    // IsMenu skips a popup already destroyed, such as one appended to two items, so the recursion
    // never acts on a dead handle.
    if (item.popup != nullptr && IsMenu(item.popup)) DestroyMenu(item.popup);
  }
  for (Window* top : TopLevelWindows()) {
    // Windows showing this menu drop it first, so none keeps a handle whose object is about to be
    // freed.
    if (top->menu == handle) SetMenu(top->Handle(), nullptr);
  }
  Menus().erase(handle);
  return TRUE;
}

BOOL DrawMenuBar(HWND handle) {
  Window* w = FromHandle(handle);
  if (w == nullptr) return FALSE;
  RedrawMenuBar(w);
  return TRUE;
}
