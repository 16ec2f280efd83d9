/*
 * Implements a fixed 800 by 600 game window that draws through two surfaces: a back surface that
 * keeps a memory copy of the play field, and a screen surface that paints the window. Changes are
 * drawn on the back surface and copied to the window area by area, or are drawn on both surfaces
 * at once. Three marker pixels in the top-left corner of both surfaces let a frame tell whether
 * the window lost its picture, in which case a fresh copy is taken from the back surface and
 * pasted back. The surfaces and the frame timer exist only after StartTimer runs.
 */
#include "framework/games/form_games.h"

#include "framework/elements/font.h"
#include "framework/util/shell.h"
#include "framework/util/text.h"
#include "platform/api/kernel.h"

namespace VexaUtility {
namespace {

FormGames* GameFormOf(GUIElement* element) {
  // Every callback is registered on a FormGames itself, so the element it receives is cast without
  // a check.
  return static_cast<FormGames*>(element);
}

// The marker pixels in the top-left corner tell whether the window still
// shows the picture.
struct Marker {
  int x;
  COLORREF colour;
};
// Pixels (0,0), (1,0) and (2,0) get green, white and red, with COLORREF laid out as 0x00BBGGRR.
constexpr Marker kMarkers[] = {{0, 0x0000FF00}, {1, 0x00FFFFFF}, {2, 0x000000FF}};

void StampMarkers(Drawing* surface) {
  if (surface == nullptr || surface->dc == nullptr) return;
  for (const Marker& m : kMarkers) surface->PutPixel(m.x, 0, m.colour);
}

// A rectangle whose top edge is row 0 and whose left edge is left of column
// 3 may have covered the markers.
void RestampIfCovered(Drawing* surface, std::int32_t x, std::int32_t y) {
  // Only a rectangle that starts exactly on row 0 counts: a fill at (1,0) re-stamps the markers,
  // and one at (1,1) does not.
  if (y == 0 && x < 3) StampMarkers(surface);
}

bool AllMarkersOn(Drawing* surface) {
  for (const Marker& m : kMarkers) {
    // The back surface must show all three markers, while on the window a single surviving marker
    // is enough to treat the picture as intact.
    if (surface->PixelAt(m.x, 0) != m.colour) return false;
  }
  return true;
}

bool AnyMarkerOn(Drawing* surface) {
  for (const Marker& m : kMarkers) {
    if (surface->PixelAt(m.x, 0) == m.colour) return true;
  }
  return false;
}

void FillOn(Drawing* surface, std::int32_t x, std::int32_t y, std::int32_t width,
            std::int32_t height, COLORREF colour) {
  if (surface == nullptr || surface->dc == nullptr) return;
  HDC dc = surface->dc;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Rectangle(dc, x, y, x + width, y + height);
  // Pen and brush are put back before they are deleted, so the context never holds a deleted
  // object.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
  RestampIfCovered(surface, x, y);
}

}  // namespace

FormGames::FormGames(HINSTANCE instance, const std::string& title) : Form(instance) {
  font = new FontSpec("Lucida Console", 16);
  SetBackColor(0);
  width = 800;
  height = 600;
  SetText(title);
  minimizeBox = true;
  resizable = false;
  // The callbacks are set before Create() is called, so they are in place for any event raised
  // during creation.
  onCreate = [](GUIElement* e, HWND) { GameFormOf(e)->StartTimer(); };
  onClose = [](GUIElement* e) { return GameFormOf(e)->StopTimer(); };
  onSize = [](GUIElement* e) { GameFormOf(e)->OnSize(); };
  onChar = [](GUIElement* e, std::int32_t code) { return GameFormOf(e)->OnChar(code); };
  onKeyDown = [](GUIElement* e, std::int32_t key) { GameFormOf(e)->OnKeyDown(key); };
  onKeyUp = [](GUIElement* e, std::int32_t key) { GameFormOf(e)->OnKeyUp(key); };
  onLButtonUp = [](GUIElement* e, HWND, std::int32_t x, std::int32_t y) {
    GameFormOf(e)->OnLButtonUp(x, y);
  };
  onLButtonDown = [](GUIElement* e, HWND, std::int32_t x, std::int32_t y) {
    GameFormOf(e)->OnLButtonDown(x, y);
  };
  Create();
  if (created) {
    // The font is sent only if creation succeeded, and the FontSpec keeps ownership of the handle.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font->Realize()), TRUE);
  }
}

FormGames::~FormGames() {
  // The timer goes first, so that nothing later in the destruction reaches it.
  delete frameTimer;
  frameTimer = nullptr;
  // The timer is already gone at this point. created is cleared so HandlePaint no longer begins
  // frames.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  created = false;
  if (levelSnapshot != nullptr) DeleteObject(levelSnapshot);
  if (screenCopy != nullptr) DeleteObject(screenCopy);
  levelSnapshot = screenCopy = nullptr;
  delete font;  // deletes its font object too
  font = nullptr;
  delete screen;  // each surface ends what it was drawing first
  delete backSurface;
  screen = backSurface = nullptr;
  // The list holds pointers only, so clearing it deletes no element, and shrink_to_fit releases
  // the storage.
  elements.clear();
  elements.shrink_to_fit();
}

void FormGames::Load() {}

void FormGames::StartLevel() {
  level = 1;
  lives = 3;
  score = 0;
}

void FormGames::StartTimer() {
  screen = new Drawing(this);
  backSurface = new Drawing(this);
  frameTimer = new Timer(this);
  // Each tick calls OnFrame on the form that owns the timer. OnFrame is empty here.
  frameTimer->onTick = [](Timer* timer) { GameFormOf(timer->parent)->OnFrame(); };
  frameTimer->Start();
}

bool FormGames::StopTimer() {
  // Hot keys are unregistered by ids 1 through the size of hotKeys, so they must have been
  // registered under those ids.
  for (std::size_t i = 1; i <= hotKeys.size(); ++i) UnregisterHotKey(hwnd, static_cast<int>(i));
  if (frameTimer != nullptr) frameTimer->Stop();
  return true;
}

void FormGames::OnSize() {}

void FormGames::OnFrame() {}

bool FormGames::OnChar(std::int32_t) {
  return true;
}

void FormGames::OnKeyDown(std::int32_t key) {
  // Tab and Alt would take the keyboard elsewhere: the game window keeps it.
  if (key == VK_TAB || key == VK_MENU || key == VK_LMENU || key == VK_RMENU) Focus();
  // Only the latest key counts as held: each press clears the whole table first, so holding two
  // keys leaves only the later one set.
  keys.fill(false);
  // Codes outside 0..255 clear the table but set nothing.
  if (key >= 0 && key < 256) keys[static_cast<std::size_t>(key)] = true;
}

void FormGames::OnKeyUp(std::int32_t key) {
  if (key >= 0 && key < 256) keys[static_cast<std::size_t>(key)] = false;
}

void FormGames::OnMenuCommand(GUIElement*) {}

void FormGames::OnHotKey(std::uint32_t, std::int32_t key) {
  // Only Escape acts: it closes the window and marks the form as not created.
  if (key != VK_ESCAPE) return;
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  created = false;
}

void FormGames::OnLButtonUp(std::int32_t, std::int32_t) {}

void FormGames::OnLButtonDown(std::int32_t, std::int32_t) {}

void FormGames::HandlePaint() {
  if (created) {
    // A paint that arrives with no frame open runs a whole repaint frame. A paint that arrives
    // during a frame only clears the flag, so the frame's own invalidation does not start a second
    // frame.
    if (!frameOpen) {
      BeginFrame(true);
      EndFrame();
    } else {
      frameOpen = false;
    }
  }
  Form::HandlePaint();
}

void FormGames::BeginFrame(bool repaint) {
  frameOpen = true;
  // With repaint false, HandlePaint runs directly while frameOpen is true, so it only clears the
  // flag and runs the base paint, and the window is then invalidated without erasing. With repaint
  // true the background is erased as well.
  if (!repaint) {
    FormGames::HandlePaint();
    InvalidateRect(hwnd, nullptr, FALSE);
  } else {
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  if (screen->dc != nullptr) DeleteDC(screen->dc);
  screen->dc = BeginPaint(hwnd, &screen->paint);
  // The first frame only gives the back surface its memory buffer, sized to the window's client
  // area. screenCopy stays null until EndFrame captures it.
  if (screenCopy == nullptr) {
    backSurface->AttachDc(screen->CreateBackBuffer());
    return;
  }
  // Recovery runs only when the window shows no marker at all and the back surface shows all
  // three.
  if (AnyMarkerOn(screen)) return;
  if (!AllMarkersOn(backSurface)) return;
  // The window lost its picture while the back surface kept it.
  RECT client{};
  GetClientRect(hwnd, &client);
  DeleteObject(screenCopy);
  // The whole client area is captured again: an 800 by 600 client gives an 800 by 600 copy, pasted
  // at the window's top-left.
  screenCopy = backSurface->CaptureRegion(0, 0, client.right, client.bottom);
  screen->PasteBitmap(screenCopy);
}

void FormGames::EndFrame() {
  if (screenCopy == nullptr) {
    // The first copy is taken at the window's outer size, which includes the frame and caption, so
    // it is at least as large as the client area.
    MeasureOuterSize();
    screenCopy = backSurface->CaptureRegion(0, 0, width, height);
  }
  // The screen surface never attached a context, so this ends the paint that BeginFrame started.
  screen->EndDraw();
  frameOpen = false;
}

void FormGames::MeasureOuterSize() {
  if (!created) return;
  RECT outer{};
  if (!GetWindowRect(hwnd, &outer)) return;
  width = outer.right - outer.left;
  height = outer.bottom - outer.top;
}

void FormGames::SetBackground(HBITMAP picture) {
  backgroundPicture = picture;
  // A null picture shows an error with the system error code, and the null is still passed on to
  // both pastes.
  if (picture == nullptr) {
    ShowError("Errore caricamento immagine - codice errore: " +
                  Int64ToText(static_cast<std::int64_t>(GetLastError())),
              "Errore");
  }
  backSurface->PasteBitmap(picture);
  // The markers are stamped after the paste because the picture covers the top-left corner.
  StampMarkers(backSurface);
  screen->PasteBitmap(picture);
  StampMarkers(screen);
}

void FormGames::SnapshotPlayField() {
  if (levelSnapshot != nullptr) DeleteObject(levelSnapshot);
  MeasureOuterSize();
  // Replaces any earlier snapshot, freeing it, with a capture of the back surface at the window's
  // outer size.
  levelSnapshot = backSurface->CaptureRegion(0, 0, width, height);
}

void FormGames::CopyToWindow(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  // The area is copied to the same place, so the back surface and the window match there. The copy
  // is deleted right after it is drawn.
  HBITMAP copy = backSurface->CaptureRegion(x, y, w, h);
  screen->DrawBitmap(x, y, w, h, copy);
  if (copy != nullptr) DeleteObject(copy);
}

RECT FormGames::DrawSpriteOnBack(Sprite* sprite) {
  // Draw returns the previous position, or -1 for none. The result is the union of the old and new
  // positions: a 20 by 20 sprite moving from (100,50) to (130,60) gives left 100, top 50, width 50
  // and height 30.
  const auto [oldX, oldY] = sprite->Draw(*backSurface);
  const std::int32_t w = sprite->width, h = sprite->height;
  const std::int32_t px = oldX == -1 ? sprite->x : oldX;
  const std::int32_t py = oldY == -1 ? sprite->y : oldY;
  const std::int32_t left = std::min(px, sprite->x);
  const std::int32_t top = std::min(py, sprite->y);
  const std::int32_t unionWidth = std::max(px, sprite->x) - left + w;
  const std::int32_t unionHeight = std::max(py, sprite->y) - top + h;
  RestampIfCovered(backSurface, left, top);
  return RECT{left, top, left + unionWidth, top + unionHeight};
}

void FormGames::RedrawSprite(Sprite* sprite) {
  // The old position is read from lastX and lastY before Draw runs, falling back to the current
  // position when they are -1.
  const std::int32_t oldX = sprite->lastX == -1 ? sprite->x : sprite->lastX;
  const std::int32_t oldY = sprite->lastY == -1 ? sprite->y : sprite->lastY;
  const RECT changed = DrawSpriteOnBack(sprite);
  const std::int32_t w = sprite->width, h = sprite->height;
  // A long sideways jump is two small copies rather than one wide one.
  if (changed.right - changed.left > 2 * w + 10) {
    CopyToWindow(oldX, oldY, w, h);
    CopyToWindow(sprite->x, sprite->y, w, h);
  } else {
    CopyToWindow(changed.left, changed.top, changed.right - changed.left,
                 changed.bottom - changed.top);
  }
}

void FormGames::EraseSprite(Sprite* sprite) {
  // The position and size are taken before Erase, and the window copy uses them.
  const std::int32_t x = sprite->x, y = sprite->y, w = sprite->width, h = sprite->height;
  sprite->Erase(*backSurface);
  RestampIfCovered(backSurface, x, y);
  CopyToWindow(x, y, w, h);
}

void FormGames::FillBox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                        COLORREF colour) {
  // The box is drawn straight onto both surfaces, so nothing needs copying between them.
  FillOn(backSurface, x, y, w, h, colour);
  FillOn(screen, x, y, w, h, colour);
}

void FormGames::DrawTextAt(std::int32_t x, std::int32_t y, const std::string& text,
                           COLORREF colour) {
  // The text goes onto both surfaces at its point, unclipped, in the form's font.
  for (Drawing* surface : {backSurface, screen}) {
    surface->DrawString(x, y, 0, 0, text, colour, font, 0);
    RestampIfCovered(surface, x, y);
  }
}

void FormGames::DrawBarText(std::int32_t w, std::int32_t h, const std::string& text,
                            COLORREF colour, std::int32_t alignment) {
  // Alignment values other than 1 or 2 become left (0). The box runs from (2,2) to (2+w,2+h), and
  // a zero w or h draws unclipped and without alignment.
  const int align = alignment == 1 || alignment == 2 ? alignment : 0;
  for (Drawing* surface : {backSurface, screen}) {
    surface->DrawString(2, 2, w, h, text, colour, font, align);
  }
}

void FormGames::AddElement(GameElement* element) {
  // The form keeps the pointer and never deletes the element.
  elements.push_back(element);
}

// Walks up the parent chain from a menu item to the first FormGames and hands the item to that
// form's OnMenuCommand. Items that are not inside a game form are ignored.
void RouteMenuCommand(GUIElement* item) {
  if (item == nullptr) return;
  for (GUIElement* e = item->parent; e != nullptr; e = e->parent) {
    if (auto* form = dynamic_cast<FormGames*>(e)) {
      form->OnMenuCommand(item);
      return;
    }
  }
}

}  // namespace VexaUtility
