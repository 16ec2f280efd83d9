// Kernel services: time, file times, the last error, modules, files.
#pragma once

#include "platform/api/base.h"

void GetLocalTime(SYSTEMTIME* time);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
LONG CompareFileTime(const FILETIME* first, const FILETIME* second);
DWORD GetTickCount();
ULONGLONG GetTickCount64();

DWORD GetLastError();
void SetLastError(DWORD error);

HMODULE GetModuleHandleW(LPCWSTR moduleName);
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;

// Resources embedded in the executable, found by type and id. Types are
// either numbers (MAKEINTRESOURCEW) or names such as u"WAVE".
inline LPCWSTR const RT_ICON = MAKEINTRESOURCEW(3);
inline LPCWSTR const RT_GROUP_ICON = MAKEINTRESOURCEW(14);
inline LPCWSTR const RT_VERSION = MAKEINTRESOURCEW(16);
inline LPCWSTR const RT_MANIFEST = MAKEINTRESOURCEW(24);
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
// An existing newName is replaced only when it is a file or a link (the
// link itself goes); a folder fails with ERROR_ACCESS_DENIED, a device, a
// pipe or a socket with ERROR_BAD_FILE_TYPE.
BOOL MoveFileExA(LPCSTR existingName, LPCSTR newName, DWORD flags);
BOOL DeleteFileA(LPCSTR name);

// The replacement takes the replaced file's name and its identity: its
// permissions (and, for a privileged process, its owner) stay those of the
// replaced file. Both must be on the same volume; a replaced file that is
// missing fails with ERROR_FILE_NOT_FOUND and changes nothing. The name is
// replaced as given: to replace the file a link leads to, pass the link's
// final path (GetFinalPathNameByHandleA). Only a file replaces a file: a
// replaced name that is (or leads to) a device, a pipe or a socket, or a
// replacement that is not a file, fails with ERROR_BAD_FILE_TYPE (a folder
// with ERROR_ACCESS_DENIED) and nothing changes.
constexpr DWORD REPLACEFILE_WRITE_THROUGH = 0x1;
BOOL ReplaceFileA(LPCSTR replacedName, LPCSTR replacementName, LPCSTR backupName, DWORD flags,
                  LPVOID exclude, LPVOID reserved);

// Files opened as handles, for locking and for asking where a name leads.
// Sharing modes are accepted and not enforced: the host has none.
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
// Opens a link itself rather than the file it leads to.
constexpr DWORD FILE_FLAG_OPEN_REPARSE_POINT = 0x00200000;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);
struct SECURITY_ATTRIBUTES;
HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL CloseHandle(HANDLE object);

// What a handle is open on: a file or folder on a disk, a character device
// (a terminal, the null device), a pipe or socket. FILE_TYPE_UNKNOWN, with the
// last error set, for a handle that is not a file's; with ERROR_SUCCESS for
// anything else. A handle for reading or writing is only ever a file's: a
// name that is a device, a pipe or a socket (or a link to one) opens only
// with neither access asked, and fails otherwise with ERROR_BAD_FILE_TYPE,
// at once; a folder fails with ERROR_ACCESS_DENIED.
constexpr DWORD FILE_TYPE_UNKNOWN = 0x0;
constexpr DWORD FILE_TYPE_DISK = 0x1;
constexpr DWORD FILE_TYPE_CHAR = 0x2;
constexpr DWORD FILE_TYPE_PIPE = 0x3;
DWORD GetFileType(HANDLE file);

// Locks are exclusive, advisory and held by the handle until it unlocks or
// closes; a second handle to the same file, in this process or another,
// waits for it. Only the whole file can be locked (offset 0, every byte).
struct OVERLAPPED {
  ULONG_PTR Internal;
  ULONG_PTR InternalHigh;
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
constexpr DWORD LOCKFILE_FAIL_IMMEDIATELY = 0x1;
constexpr DWORD LOCKFILE_EXCLUSIVE_LOCK = 0x2;
BOOL LockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD bytesLow, DWORD bytesHigh,
                OVERLAPPED* overlapped);
BOOL UnlockFileEx(HANDLE file, DWORD reserved, DWORD bytesLow, DWORD bytesHigh,
                  OVERLAPPED* overlapped);

// The file's own path with every link on the way resolved, in the narrow
// code page. The result's length, or the size needed (with the zero) when the buffer is
// too small, or 0 on failure.
constexpr DWORD FILE_NAME_NORMALIZED = 0x0;
constexpr DWORD VOLUME_NAME_DOS = 0x0;
DWORD GetFinalPathNameByHandleA(HANDLE file, LPSTR path, DWORD size, DWORD flags);

// The names of one folder that match a pattern ("*" any run of characters,
// "?" any one) given as the last name of the path. The first call finds the
// first match; a folder with none fails with ERROR_FILE_NOT_FOUND, and the
// end of the matches with ERROR_NO_MORE_FILES.
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
};
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found);
BOOL FindClose(HANDLE search);

DWORD GetCurrentProcessId();
// A handle on a running process, to be closed with CloseHandle; null with
// ERROR_INVALID_PARAMETER when no process has that id (it has ended).
constexpr DWORD PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;
HANDLE OpenProcess(DWORD access, BOOL inheritHandle, DWORD processId);
// Waits on the real clock, whatever the host.
void Sleep(DWORD milliseconds);

// Text in a code page from UTF-16. The narrow code page of this
// system (CP_ACP, what every narrow "A" call and the C runtime take) is
// UTF-8, so narrow paths carry any name the file system holds. With a null
// output or a size of 0 the calls give the size needed; a length of -1 means
// up to and with the terminating zero.
constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
UINT GetACP();
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, BOOL* usedDefaultChar);

// The program's own entry point, called by the platform once the host is up.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
