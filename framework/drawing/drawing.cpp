/*
 * Implements the Drawing surface on GDI. Each operation checks for a device context, selects the
 * pens, brushes, fonts or bitmaps it needs, draws, puts back the previous objects and deletes what
 * it created. Bitmap copies go through a temporary memory context that holds the source bitmap. A
 * surface either owns an attached memory context, which EndDraw releases together with its bitmap,
 * or holds a context from BeginPaint, which EndDraw ends with EndPaint on the owner's window.
 * Failures call the virtual OnGdiError, and the operation continues.
 */
#include "framework/drawing/drawing.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "framework/elements/font.h"
#include "framework/elements/gui_element.h"
#include "framework/util/text.h"
#include "platform/api/kernel.h"

namespace VexaUtility {
namespace {

// Size of the text buffer, including the terminating null, so at most 1023 characters are drawn.
constexpr std::size_t kTextBuffer = 1024;

// Scales an 8-bit channel to the 16-bit range GradientFill takes: red 0xFF at shift 0 gives
// 0xFF00.
COLOR16 Channel(COLORREF colour, int shift) {
  return static_cast<COLOR16>(((colour >> shift) & 0xFF) << 8);
}

// Selects an object for the length of one drawing operation.
class Selected {
 public:
  // Keeps what SelectObject displaced so the destructor can select it back. Nested instances are
  // destroyed in reverse order, which restores the original selection.
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selected() {
    // A null previous_ means the selection failed, so there is nothing to restore.
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Puts back what the colour-keyed copy selected and releases what it made.
void ReleaseKeyedCopy(HDC source, HGDIOBJ previousSource, HDC maskContext, HGDIOBJ previousMask,
                      HBITMAP mask) {
  // The mask and the picture are deselected before the mask is deleted and the contexts are freed.
  // The picture bitmap belongs to the caller and is left alone.
  if (previousMask != nullptr) SelectObject(maskContext, previousMask);
  if (previousSource != nullptr) SelectObject(source, previousSource);
  if (mask != nullptr) DeleteObject(mask);
  DeleteDC(maskContext);
  DeleteDC(source);
}

}  // namespace

Drawing::Drawing(GUIElement* owner) : owner(owner) {}

Drawing::~Drawing() {
  EndDraw();
}

void Drawing::OnGdiError() {
  lastGdiError = GetLastError();
}

void Drawing::AttachDc(HDC context) {
  // An earlier attached context is released first. A context from BeginPaint (ownsDc false) is
  // simply replaced.
  if (dc != nullptr && ownsDc) EndDraw();
  dc = context;
  ownsDc = true;
}

HDC Drawing::CreateBackBuffer() {
  // Starts from the painted rectangle and switches to the client area when the context belongs to
  // a window. For example, a client area of 0,0,800,600 gives an 800 by 600 bitmap.
  RECT size = paint.rcPaint;
  HWND window = WindowFromDC(dc);
  RECT client{};
  if (window != nullptr && GetClientRect(window, &client)) size = client;
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) OnGdiError();
  HBITMAP bitmap = CreateCompatibleBitmap(dc, size.right - size.left, size.bottom - size.top);
  if (bitmap == nullptr) OnGdiError();
  // The displaced default bitmap is deleted. The new bitmap stays selected and is freed when a
  // surface that attached this context runs EndDraw.
  HGDIOBJ initial = SelectObject(memory, bitmap);
  if (initial != nullptr) DeleteObject(initial);
  return memory;
}

void Drawing::EndDraw() {
  if (ownsDc) {
    // The bitmap is fetched before the context is deleted and is deleted only afterwards, once it
    // is no longer selected.
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    DeleteDC(dc);
    if (bitmap != nullptr) DeleteObject(bitmap);
    ownsDc = false;
  } else if (dc != nullptr) {
    // A borrowed context came from BeginPaint on the owner's window and is ended with the stored
    // PAINTSTRUCT.
    EndPaint(owner != nullptr ? owner->hwnd : nullptr, &paint);
  }
  dc = nullptr;
}

COLORREF Drawing::PixelAt(int x, int y) {
  // With no context the result is 0, which reads the same as black.
  return dc != nullptr ? GetPixel(dc, x, y) : 0;
}

void Drawing::PutPixel(int x, int y, COLORREF colour) {
  if (dc != nullptr) SetPixel(dc, x, y, colour);
}

void Drawing::DrawStringW(int x, int y, int width, int height, const std::u16string& text,
                          COLORREF colour, FontSpec* font, int alignment) {
  if (dc == nullptr) return;
  SetBkMode(dc, TRANSPARENT);
  WCHAR buffer[kTextBuffer];
  // Copies at most 1023 characters into the fixed buffer and null-terminates it, so a
  // 2000-character string draws only its first 1023.
  const std::size_t length = std::min(text.size(), kTextBuffer - 1);
  text.copy(buffer, length);
  buffer[length] = u'\0';
  // Any alignment other than 1 or 2 draws left-aligned.
  UINT format = alignment == 1 ? DT_RIGHT : (alignment == 2 ? DT_CENTER : DT_LEFT);
  if (width == 0 || height == 0) format |= DT_NOCLIP;
  // The FontSpec creates and owns the font handle, so here it is only selected out again and never
  // deleted.
  HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font->Realize()) : nullptr;
  const COLORREF oldColour = SetTextColor(dc, colour);
  // A zero width or height draws with TextOutW at the point, unclipped and without alignment.
  // Otherwise DrawTextW fits the text into the box with the chosen alignment.
  if (width != 0 && height != 0) {
    RECT box{x, y, x + width, y + height};
    DrawTextW(dc, buffer, static_cast<int>(length), &box, format);
  } else {
    TextOutW(dc, x, y, buffer, static_cast<int>(length));
  }
  SetTextColor(dc, oldColour);
  if (oldFont != nullptr) SelectObject(dc, oldFont);
}

void Drawing::DrawString(int x, int y, int width, int height, const std::string& text,
                         COLORREF colour, FontSpec* font, int alignment) {
  DrawStringW(x, y, width, height, ToWide(text), colour, font, alignment);
}

std::int32_t Drawing::TextHeight(FontSpec* font) {
  if (dc == nullptr || font == nullptr) return -1;
  HGDIOBJ old = SelectObject(dc, font->Realize());
  TEXTMETRICW metrics{};
  const BOOL ok = GetTextMetricsW(dc, &metrics);
  if (old != nullptr) SelectObject(dc, old);
  // Returns -1 when there is no context, no font, or the metrics failed. Otherwise it returns the
  // font's cell height.
  return ok ? metrics.tmHeight : -1;
}

void Drawing::OutlineRect(int left, int top, int width, int height, COLORREF colour) {
  if (dc == nullptr) return;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  {
    // The inner scope ends the selections before DeleteObject, so the pen is never deleted while
    // still selected.
    Selected brush(dc, GetStockObject(NULL_BRUSH));
    Selected selectedPen(dc, pen);
    Rectangle(dc, left, top, left + width, top + height);
  }
  DeleteObject(pen);
}

void Drawing::DrawFilledRect(int left, int top, int width, int height, COLORREF fill,
                             int borderWidth, COLORREF border) {
  if (dc == nullptr) return;
  // A border width of zero or less uses an invisible pen, so only the fill is drawn.
  HPEN pen = borderWidth > 0 ? CreatePen(PS_SOLID, borderWidth, border) : CreatePen(PS_NULL, 1, 0);
  HBRUSH brush = CreateSolidBrush(fill);
  {
    Selected selectedPen(dc, pen);
    Selected selectedBrush(dc, brush);
    Rectangle(dc, left, top, left + width, top + height);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

void Drawing::GradientRect(int left, int top, int width, int height, COLORREF leftColour,
                           COLORREF rightColour) {
  if (dc == nullptr) return;
  // The gradient runs left to right: the top-left vertex has leftColour and the bottom-right
  // vertex has rightColour.
  TRIVERTEX vertices[2] = {
      {left, top, Channel(leftColour, 0), Channel(leftColour, 8), Channel(leftColour, 16), 0},
      {left + width, top + height, Channel(rightColour, 0), Channel(rightColour, 8),
       Channel(rightColour, 16), 0},
  };
  GRADIENT_RECT mesh{0, 1};
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  {
    Selected selectedPen(dc, pen);
    // Rectangle draws with a black one-pixel pen and the context's current brush before
    // GradientFill paints the same area.
    Rectangle(dc, left, top, left + width, top + height);
    GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
  }
  DeleteObject(pen);
}

void Drawing::FillEllipse(int left, int top, int width, int height) {
  if (dc == nullptr) return;
  // The ellipse is always filled in red (COLORREF 0x0000FF) and has no outline.
  HPEN pen = CreatePen(PS_NULL, 1, 0);
  HBRUSH brush = CreateSolidBrush(0x0000FF);
  {
    Selected selectedPen(dc, pen);
    Selected selectedBrush(dc, brush);
    Ellipse(dc, left, top, left + width, top + height);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

// Copies the whole bitmap to the surface's top-left corner at its own size. Returns DeleteDC's
// result, nonzero on success, or 0 when there is no context.
int Drawing::PasteBitmap(HBITMAP bitmap) {
  if (dc == nullptr) return 0;
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) OnGdiError();
  HGDIOBJ previous = SelectObject(source, bitmap);
  if (previous == nullptr) {
    OnGdiError();
  } else {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    if (!BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY)) OnGdiError();
    SelectObject(source, previous);
  }
  return DeleteDC(source);
}

void Drawing::DrawBitmap(int x, int y, int width, int height, HBITMAP bitmap) {
  if (dc == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) OnGdiError();
  // A bitmap that cannot be selected stops the copy before anything is drawn.
  HGDIOBJ previous = SelectObject(source, bitmap);
  if (previous == nullptr) {
    OnGdiError();
    DeleteDC(source);
    return;
  }
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  // A nonzero width and height stretch the whole bitmap into that box. Otherwise it is copied at
  // its own size: a 24 by 24 bitmap with width 0 covers x to x+23 and y to y+23.
  const BOOL ok =
      width != 0 && height != 0
          ? StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY)
          : BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  if (!ok) OnGdiError();
  SelectObject(source, previous);
  DeleteDC(source);
}

void Drawing::BlitRegion(int x, int y, int width, int height, HBITMAP bitmap, int sourceX,
                         int sourceY) {
  if (dc == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) OnGdiError();
  HGDIOBJ previous = SelectObject(source, bitmap);
  // Without the picture the context would hand over its own one-pixel
  // default bitmap, and the region would come out black.
  if (previous == nullptr) {
    OnGdiError();
  } else {
    // Copies width by height pixels taken from sourceX, sourceY without scaling.
    if (!BitBlt(dc, x, y, width, height, source, sourceX, sourceY, SRCCOPY)) OnGdiError();
    SelectObject(source, previous);
  }
  DeleteDC(source);
}

// Copies width by height pixels starting at sourceX, sourceY into a new bitmap compatible with the
// surface, and the caller owns it. If the context or the bitmap cannot be made, null is returned
// and whatever was made is freed.
HBITMAP Drawing::CaptureRegion(int sourceX, int sourceY, int width, int height) {
  if (dc == nullptr) return nullptr;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  if (memory == nullptr || bitmap == nullptr) {
    OnGdiError();
    if (memory != nullptr) DeleteDC(memory);
    if (bitmap != nullptr) DeleteObject(bitmap);
    return nullptr;
  }
  HGDIOBJ previous = SelectObject(memory, bitmap);
  if (!BitBlt(memory, 0, 0, width, height, dc, sourceX, sourceY, SRCCOPY)) OnGdiError();
  // The bitmap is deselected before its context is deleted, so it stays usable by the caller.
  SelectObject(memory, previous);
  DeleteDC(memory);
  return bitmap;
}

// Black is transparent: a monochrome mask, white where the picture is black,
// punches a black hole into the destination where the picture is opaque, and
// the picture is then OR-ed into the hole.
void Drawing::KeyedCopy(int x, int y, int width, int height, HBITMAP bitmap, int sourceY,
                        bool whole) {
  // A picture that is not there copies nothing; copying from the context's
  // default bitmap would blacken the destination.
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof info, &info) == 0) {
    OnGdiError();
    return;
  }
  // Both public callers check dc before they reach this point.
  HDC source = CreateCompatibleDC(dc);
  HDC maskContext = CreateCompatibleDC(dc);
  if (source == nullptr || maskContext == nullptr) OnGdiError();
  // The mask is monochrome and the size of the whole picture.
  HBITMAP mask = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
  if (mask == nullptr) OnGdiError();
  HGDIOBJ previousMask = SelectObject(maskContext, mask);
  HGDIOBJ previousSource = SelectObject(source, bitmap);
  if (previousMask == nullptr || previousSource == nullptr) {
    OnGdiError();
    ReleaseKeyedCopy(source, previousSource, maskContext, previousMask, mask);
    return;
  }
  // A colour-to-monochrome copy turns pixels that match the source's background colour white and
  // all others black, so with black as the background, white marks the transparent places.
  SetBkColor(source, 0);
  if (!BitBlt(maskContext, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY)) {
    OnGdiError();
  }
  // With whole set and a box, the full picture is stretched into the box. With whole set and no
  // box, it is copied at its own size. Otherwise width by height pixels are copied from column 0,
  // row sourceY: sourceY 48 with height 24 copies rows 48 to 71.
  const bool stretch = whole && width != 0 && height != 0;
  auto copy = [&](HDC from, DWORD rop) {
    const BOOL ok =
        stretch ? StretchBlt(dc, x, y, width, height, from, 0, 0, info.bmWidth, info.bmHeight, rop)
        : whole ? BitBlt(dc, x, y, info.bmWidth, info.bmHeight, from, 0, 0, rop)
                : BitBlt(dc, x, y, width, height, from, 0, sourceY, rop);
    if (!ok) OnGdiError();
  };
  // SRCAND keeps the destination where the mask is white and blackens it where the mask is black.
  // SRCPAINT then ORs the picture in, and its black pixels leave the destination unchanged.
  copy(maskContext, SRCAND);
  copy(source, SRCPAINT);
  ReleaseKeyedCopy(source, previousSource, maskContext, previousMask, mask);
}

void Drawing::BlitTransparent(int x, int y, int width, int height, HBITMAP bitmap, int sourceY) {
  if (dc == nullptr) return;
  // sourceY chooses which rows of the picture are copied, and nothing is stretched.
  KeyedCopy(x, y, width, height, bitmap, sourceY, false);
}

void Drawing::DrawTransparent(int x, int y, int width, int height, HBITMAP bitmap) {
  if (dc == nullptr) return;
  KeyedCopy(x, y, width, height, bitmap, 0, true);
}

// Loads the file as a DIB section. Returns null on failure, and the caller deletes the result.
HBITMAP LoadBitmapFile(const std::string& path) {
  const std::u16string wide = ToWide(path);
  return static_cast<HBITMAP>(
      LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

std::int32_t RandomBetween(std::int32_t low, std::int32_t high) {
  // Seeded once, from the current time, on the first call.
  static bool seeded = false;
  if (!seeded) {
    seeded = true;
    std::srand(static_cast<unsigned>(static_cast<std::uint32_t>(std::time(nullptr))));
  }
  // An empty range has nothing to choose from; its low end is the answer
  // rather than a division by zero.
  if (high < low) return low;
  // With low 1, rand() % high + 1 lies in 1..high, so high 6 gives 1..6.
  if (low == 1) return std::rand() % high + 1;
  // Other ranges are shifted onto 1..n: low 5 and high 8 ask for 1..4 and add 4, which gives 5..8.
  return RandomBetween(1, high - low + 1) + low - 1;
}

}  // namespace VexaUtility
