// Graphics: device contexts, bitmaps, pens, brushes, fonts, raster copies,
// shapes, gradients and text.
#pragma once

#include "platform/api/base.h"

// Object kinds, as GetObjectType reports them.
constexpr DWORD OBJ_PEN = 1;
// GetObjectType reports a context made by CreateCompatibleDC as OBJ_MEMDC, not OBJ_DC.
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_MEMDC = 10;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
// Indices for GetStockObject, not handles; the handle it returns can be selected like any other
// object.
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
// A brush that paints nothing, so Rectangle and Ellipse draw only the outline; NULL_PEN likewise
// leaves out the outline.
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Raster operations.
constexpr DWORD SRCCOPY = 0x00CC0020;
// Each code says how the copied source combines with the destination: SRCCOPY replaces it, SRCAND
// ANDs, SRCPAINT ORs and SRCINVERT XORs the bits.
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD PATCOPY = 0x00F00021;
// These two ignore any source and fill the destination with black or white, so PatBlt can use
// them.
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes.
constexpr int TRANSPARENT = 1;
// TRANSPARENT leaves what lies behind text untouched; OPAQUE first fills behind it with the
// SetBkColor color.
constexpr int OPAQUE = 2;

// Stretching modes.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
// COLORONCOLOR drops rows and columns when StretchBlt shrinks; HALFTONE blends them.
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// All bits set, which RGB can never produce because it leaves the top byte zero, so the value can
// mark failure.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Font weights, character sets, precisions and qualities.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD OUT_OUTLINE_PRECIS = 8;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD ANTIALIASED_QUALITY = 4;
constexpr DWORD CLEARTYPE_QUALITY = 5;
// Pitch and family share one byte and are ORed: VARIABLE_PITCH | FF_SWISS is 0x22.
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FIXED_PITCH = 1;
constexpr DWORD VARIABLE_PITCH = 2;
constexpr DWORD FF_DONTCARE = 0x00;
constexpr DWORD FF_ROMAN = 0x10;
constexpr DWORD FF_SWISS = 0x20;
constexpr DWORD FF_MODERN = 0x30;
// Face names hold at most 31 characters plus the terminating zero.
constexpr int LF_FACESIZE = 32;

// ExtTextOutW options.
constexpr UINT ETO_OPAQUE = 0x0002;
// ETO_OPAQUE fills the given rectangle with the background color; ETO_CLIPPED keeps the text
// inside it.
constexpr UINT ETO_CLIPPED = 0x0004;

// GradientFill modes.
constexpr ULONG GRADIENT_FILL_RECT_H = 0x00000000;
// Horizontal fills change color from left to right, vertical ones from top to bottom.
constexpr ULONG GRADIENT_FILL_RECT_V = 0x00000001;

// GetObjectW fills this from a bitmap handle; bmWidthBytes is the length of one row in bytes,
// which can exceed width times bytes per pixel.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

// A negative lfHeight asks for that character height, a positive one for the cell height.
struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};

// Channels are 16-bit, so an 8-bit color goes in the high byte: 0xFF becomes 0xFF00.
struct TRIVERTEX {
  LONG x;
  LONG y;
  COLOR16 Red;
  COLOR16 Green;
  COLOR16 Blue;
  COLOR16 Alpha;
};

// Indices into the TRIVERTEX array given to GradientFill, one vertex for each corner.
struct GRADIENT_RECT {
  ULONG UpperLeft;
  ULONG LowerRight;
};

// Objects and contexts.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// The bitmap matches the given context's format; a fresh memory context holds only a one-pixel
// monochrome bitmap, so pass the window's context.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
HFONT CreateFontIndirectW(const LOGFONTW* font);
HGDIOBJ GetStockObject(int which);
// Returns the previously selected object, which should be selected again before the new one is
// deleted, since an object still selected in a context is not to be deleted.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
BOOL DeleteObject(HGDIOBJ object);
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
DWORD GetObjectType(HGDIOBJ object);
int GetClipBox(HDC dc, LPRECT rect);

// Context state.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);

// Pixels, copies and shapes.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop);
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertexCount, PVOID mesh, ULONG meshCount,
                  ULONG mode);

// Text.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const INT* dx);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// Measures the first length characters in the selected font, in logical units.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size);
