// Keyboard navigation in dialog windows.
#include <vector>

#include "platform/user/state.h"

namespace user {
namespace {

// A control is a tab stop only while it is visible, enabled, not destroyed and has the WS_TABSTOP
// style.
bool TabStop(const Window* w) {
  return w->visible && w->Enabled() && (w->style & WS_TABSTOP) && !w->destroyed;
}

// The controls of a dialog in tab order: its children, and the children of
// children that are themselves control containers.
void Collect(Window* w, std::vector<Window*>& out) {
  // The order is depth-first: a container comes just before its own controls.
  for (Window* child : w->children) {
    if (child->destroyed) continue;
    out.push_back(child);
    if (child->exStyle & WS_EX_CONTROLPARENT) Collect(child, out);
  }
}

// Finds the first visible, enabled control in tab order whose WM_GETDLGCODE reply reports
// DLGC_DEFPUSHBUTTON.
Window* DefaultButton(Window* dialog) {
  std::vector<Window*> controls;
  Collect(dialog, controls);
  for (Window* c : controls) {
    if (c->visible && c->Enabled() &&
        (SendMessageW(c->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
      return c;
    }
  }
  return nullptr;
}

}  // namespace
}  // namespace user

using namespace user;

HWND GetNextDlgTabItem(HWND dialogHandle, HWND controlHandle, BOOL previous) {
  Window* dialog = FromHandle(dialogHandle);
  if (dialog == nullptr) return nullptr;
  Window* control = controlHandle != nullptr ? FromHandle(controlHandle) : nullptr;
  std::vector<Window*> controls;
  Collect(dialog, controls);
  const int n = static_cast<int>(controls.size());
  if (n == 0) return nullptr;
  // When the control is not in the list, start sits just before the first control when going
  // forward (n - 1) or just after the last when going back (0), so the first step lands on the
  // first or last control.
  int start = previous ? 0 : n - 1;
  for (int i = 0; i < n; ++i) {
    if (controls[static_cast<std::size_t>(i)] == control) start = i;
  }
  for (int step = 1; step <= n; ++step) {
    // The double modulo keeps the index in range when stepping back: with n 4 and start 0, going
    // back gives (-1 % 4 + 4) % 4 = 3. Step n returns to start, so the control itself is tried
    // last.
    const int i = ((previous ? start - step : start + step) % n + n) % n;
    Window* candidate = controls[static_cast<std::size_t>(i)];
    if (TabStop(candidate)) return candidate->Handle();
  }
  // Reached only when no collected control is a tab stop, so a non-null result here is a tab-stop
  // control that lies outside the collected list.
  return control != nullptr && TabStop(control) ? control->Handle() : nullptr;
}

BOOL IsDialogMessageW(HWND dialogHandle, LPMSG msg) {
  Window* dialog = FromHandle(dialogHandle);
  if (dialog == nullptr || msg == nullptr) return FALSE;
  Window* target = FromHandle(msg->hwnd);
  if (target == nullptr || !IsDescendant(dialog, target)) return FALSE;
  // The control is asked with the message itself in lParam, so it can claim the keys it handles.
  const LRESULT code =
      SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
  if (msg->message == WM_KEYDOWN && !(code & DLGC_WANTALLKEYS)) {
    switch (msg->wParam) {
      case VK_TAB: {
        if (code & DLGC_WANTTAB) break;
        // Holding Shift reverses the direction.
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (HWND next = GetNextDlgTabItem(dialogHandle, msg->hwnd, back ? TRUE : FALSE)) {
          SetFocus(next);
        }
        return TRUE;
      }
      case VK_RETURN: {
        Window* button = DefaultButton(dialog);
        // Enter sends IDOK with the default button's handle, or with null when there is no default
        // button.
        SendMessageW(dialogHandle, WM_COMMAND, MAKELONG(IDOK, 0),
                     reinterpret_cast<LPARAM>(button != nullptr ? button->Handle() : nullptr));
        return TRUE;
      }
      case VK_ESCAPE:
        SendMessageW(dialogHandle, WM_COMMAND, MAKELONG(IDCANCEL, 0), 0);
        return TRUE;
      default:
        break;
    }
  }
  // The characters of the keys handled above are not typed into anything.
  if (msg->message == WM_CHAR && !(code & DLGC_WANTALLKEYS) &&
      (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 27)) {
    if (msg->wParam != '\t' || !(code & DLGC_WANTTAB)) return TRUE;
  }
  // Every other message is translated and dispatched here, and TRUE tells the caller not to
  // dispatch it again.
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

// A button's check state belongs to the button; the dialog only finds it.
UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A missing button reads as unchecked.
  if (button == nullptr) return BST_UNCHECKED;
  return static_cast<UINT>(SendMessageW(button, BM_GETCHECK, 0, 0));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  SendMessageW(button, BM_SETCHECK, check, 0);
  return TRUE;
}
