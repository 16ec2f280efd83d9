// Listing a folder: the names that match a pattern, one call at a time.
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>

#include "platform/api/kernel.h"
#include "platform/crt/errors.h"
#include "platform/crt/path.h"

namespace {

// One open listing; its handle is the address of this record, accepted only while the record is in
// searches.
struct Search {
  DIR* folder;
  std::string folderPath;  // the system's, ending in "/"
  // Already escaped by AsShellPattern, ready for fnmatch.
  std::string pattern;
};

// FindFirstFileA adds a search here and FindClose removes it; the mutex guards the set.
std::mutex searchesMutex;
std::set<Search*> searches;

Search* Lookup(HANDLE handle) {
  std::lock_guard<std::mutex> guard(searchesMutex);
  auto* search = static_cast<Search*>(handle);
  if (searches.count(search) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return search;
}

// The pattern's "*" and "?" match as the system's do; "[" is an ordinary
// character there, so it is taken literally here too.
std::string AsShellPattern(const std::string& pattern) {
  // "a[1].txt" becomes "a\[1\].txt"; a backslash is escaped too, so fnmatch never reads it as an
  // escape.
  std::string shell;
  for (const char c : pattern) {
    if (c == '[' || c == ']' || c == '\\') shell += '\\';
    shell += c;
  }
  return shell;
}

void Describe(const Search& search, const char* name, WIN32_FIND_DATAA& found) {
  // Cleared first, so when lstat fails the record carries only the name, with zero attributes and
  // size.
  found = WIN32_FIND_DATAA{};
  struct stat info {};
  // lstat describes a link itself, not what it points to.
  if (::lstat((search.folderPath + name).c_str(), &info) == 0) {
    found.dwFileAttributes =
        S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const auto size = static_cast<ULONGLONG>(info.st_size);
    // A 5 GiB file (5,368,709,120 bytes) gives high 1 and low 1,073,741,824.
    found.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    found.nFileSizeLow = static_cast<DWORD>(size);
  }
  // The record was zeroed and Next skips longer names, so the copied name always ends in a
  // terminator.
  std::strncpy(found.cFileName, name, MAX_PATH - 1);
}

// The next entry that matches; false at the end of the folder.
bool Next(Search& search, WIN32_FIND_DATAA& found) {
  for (;;) {
    errno = 0;
    // A null entry, whether the folder is done or reading failed, ends the listing.
    const dirent* entry = ::readdir(search.folder);
    if (entry == nullptr) return false;
    // A name this record cannot hold whole is never handed out cut short.
    if (std::strlen(entry->d_name) >= MAX_PATH) continue;
    // With no flags, "*" also matches names that begin with a dot, "." and ".." included.
    if (::fnmatch(search.pattern.c_str(), entry->d_name, 0) == 0) {
      Describe(search, entry->d_name, found);
      return true;
    }
  }
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found) {
  if (pattern == nullptr || found == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string path = crt::SystemPath(pattern);
  const std::size_t slash = path.rfind('/');
  const std::string folderPath = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  // A pattern ending in "/" names no entry.
  if (last.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* folder = ::opendir(folderPath.c_str());
  if (folder == nullptr) {
    crt::SetLastErrorFromErrno(errno, folderPath);
    if (errno == ENOENT) SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto* search = new Search{folder, folderPath, AsShellPattern(last)};
  // The first match is found before the handle exists; with none, the folder is closed and the
  // record freed, so the caller has nothing to close.
  if (!Next(*search, *found)) {
    ::closedir(folder);
    delete search;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::lock_guard<std::mutex> guard(searchesMutex);
  searches.insert(search);
  return search;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* found) {
  Search* search = Lookup(handle);
  if (search == nullptr) return FALSE;
  if (found == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!Next(*search, *found)) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  Search* search = Lookup(handle);
  if (search == nullptr) return FALSE;
  {
    std::lock_guard<std::mutex> guard(searchesMutex);
    // Removed before closing, so a second FindClose on the same handle is refused.
    searches.erase(search);
  }
  ::closedir(search->folder);
  delete search;
  return TRUE;
}
