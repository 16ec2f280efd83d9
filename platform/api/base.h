// Base types and constants of the windowing API, sized for a 64-bit process.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

#ifndef TRUE
// Defined only when no earlier header has defined it, so an existing definition stands; any
// nonzero BOOL also counts as true.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = std::int32_t;
using ATOM = WORD;
using COLORREF = DWORD;
using COLOR16 = USHORT;

using CHAR = char;
using WCHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;

// Handles are opaque pointers to distinct incomplete types, so that one kind
// cannot be passed where another is expected.
#define ZARVO_DECLARE_HANDLE(name) \
  struct name##__;                 \
  using name = name##__*

using HANDLE = void*;
// Each handle type is its own pointer type, so an HWND given where an HINSTANCE is wanted fails to
// compile, while any of them still converts implicitly to HANDLE or HGDIOBJ, which are plain void
// pointers.
ZARVO_DECLARE_HANDLE(HINSTANCE);
using HMODULE = HINSTANCE;
ZARVO_DECLARE_HANDLE(HWND);
ZARVO_DECLARE_HANDLE(HMENU);
ZARVO_DECLARE_HANDLE(HICON);
using HCURSOR = HICON;
ZARVO_DECLARE_HANDLE(HDC);
using HGDIOBJ = void*;
ZARVO_DECLARE_HANDLE(HBITMAP);
ZARVO_DECLARE_HANDLE(HBRUSH);
ZARVO_DECLARE_HANDLE(HPEN);
ZARVO_DECLARE_HANDLE(HFONT);
ZARVO_DECLARE_HANDLE(HRGN);
ZARVO_DECLARE_HANDLE(HRSRC);
using HGLOBAL = HANDLE;
ZARVO_DECLARE_HANDLE(HKEY);

// Length of the fixed path buffers such as WIN32_FIND_DATAA::cFileName; a longer name does not fit
// in them.
constexpr DWORD MAX_PATH = 260;

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

// Width is right minus left and height is bottom minus top: a RECT with left 10 and right 30 is 20
// wide.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

// One 64-bit count split into two 32-bit halves, low half first; the full value is dwHighDateTime
// shifted left by 32, ORed with dwLowDateTime.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// Cast from unsigned, so the set top bit makes these negative, which is what FAILED tests.
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

// Only the sign decides: S_FALSE (1) counts as success just as S_OK does.
constexpr bool SUCCEEDED(HRESULT hr) {
  return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
  return hr < 0;
}

// Error codes that GetLastError reports.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_FUNCTION = 1;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_BAD_FORMAT = 11;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_OUTOFMEMORY = 14;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_READ_FAULT = 30;
constexpr DWORD ERROR_LOCK_VIOLATION = 33;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
// The name is a device, a pipe or a socket where a file was wanted.
constexpr DWORD ERROR_BAD_FILE_TYPE = 222;
constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
constexpr DWORD ERROR_CLASS_HAS_WINDOWS = 1412;
constexpr DWORD ERROR_HOTKEY_ALREADY_REGISTERED = 1409;
constexpr DWORD ERROR_HOTKEY_NOT_REGISTERED = 1419;
constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
constexpr DWORD ERROR_INVALID_INDEX = 1413;

// Show commands.
constexpr int SW_HIDE = 0;
// Aliases share values: SW_NORMAL is SW_SHOWNORMAL and SW_MAXIMIZE is SW_SHOWMAXIMIZED.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// A resource named by number rather than by text.
inline LPCWSTR MAKEINTRESOURCEW(UINT_PTR id) {
  // The number is carried as the pointer's own value, so MAKEINTRESOURCEW(14) is a pointer whose
  // value is 14, not the address of any text.
  return reinterpret_cast<LPCWSTR>(id);
}
inline bool IS_INTRESOURCE(LPCWSTR name) {
  // A value below 0x10000 counts as a number and anything higher as a pointer to a name, so only
  // ids up to 0xFFFF survive as numbers.
  return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}

// For v = 0x00020001, LOWORD gives 1 and HIWORD gives 2; HIWORD's mask drops any bits above 32.
constexpr WORD LOWORD(UINT_PTR v) {
  return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(UINT_PTR v) {
  return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(UINT_PTR v) {
  return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(UINT_PTR v) {
  return static_cast<BYTE>((v >> 8) & 0xFF);
}
// The inverse of LOWORD and HIWORD; a hi of 0x8000 or more gives a negative LONG, as MAKELONG(1,
// 0xFFFF) is 0xFFFF0001.
constexpr LONG MAKELONG(WORD lo, WORD hi) {
  return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}

// Red goes in the low byte and blue in bits 16 to 23, with the top byte zero: RGB(0x12, 0x34,
// 0x56) is 0x00563412.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
// Each getter undoes RGB: GetRValue(0x00563412) is 0x12 and GetBValue of it is 0x56.
constexpr BYTE GetRValue(COLORREF c) {
  return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
  return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
  return static_cast<BYTE>((c >> 16) & 0xFF);
}
