// Shell services: known folders and opening documents and addresses.
#pragma once

#include <algorithm>

#include "platform/api/base.h"

constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
// Added to the folder's number: make the folder, and every missing folder on
// the way to it, before reporting it.
constexpr int CSIDL_FLAG_CREATE = 0x8000;
constexpr DWORD SHGFP_TYPE_CURRENT = 0;

HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);

// The same folders named by their identifiers, in a string of any length that
// the caller frees with CoTaskMemFree (a folder name longer than MAX_PATH
// fits here, where SHGetFolderPathW's buffer cannot hold it).
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
using KNOWNFOLDERID = GUID;
inline bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::equal(a.Data4, a.Data4 + 8, b.Data4);
}
constexpr KNOWNFOLDERID FOLDERID_LocalAppData = {
    0xF1B32785, 0x6FBA, 0x4FCF, {0x9D, 0x55, 0x7B, 0x8E, 0x7F, 0x15, 0x70, 0x91}};
// Make the folder, and every missing folder on the way to it, first.
constexpr DWORD KF_FLAG_CREATE = 0x00008000;
HRESULT SHGetKnownFolderPath(const KNOWNFOLDERID& id, DWORD flags, HANDLE token, LPWSTR* path);
void CoTaskMemFree(LPVOID memory);

// Results of ShellExecuteW at or below 32 are errors.
constexpr INT_PTR SE_ERR_FNF = 2;
constexpr INT_PTR SE_ERR_PNF = 3;
constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;
constexpr INT_PTR SE_ERR_OOM = 8;
constexpr INT_PTR SE_ERR_NOASSOC = 31;

HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT showCommand);
