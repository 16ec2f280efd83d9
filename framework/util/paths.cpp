#include "framework/util/paths.h"

#include "platform/api/crt.h"
#include "platform/api/kernel.h"
#include "platform/api/shell.h"

namespace VexaUtility {

namespace {

// The folder in the narrow code page, which file names in this program are
// given in; empty when the system cannot tell it (or make it, with `flags`
// asking for that). The system's answer has any length: a folder deeper
// than MAX_PATH is told whole.
std::string KnownLocalAppDataFolder(DWORD flags) {
  LPWSTR wide = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, flags, nullptr, &wide))) {
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size > 1) {
      folder.resize(static_cast<std::size_t>(size));
      WideCharToMultiByte(CP_ACP, 0, wide, -1, folder.data(), size, nullptr, nullptr);
      folder.resize(static_cast<std::size_t>(size - 1));
    }
  }
  CoTaskMemFree(wide);
  return folder;
}

}  // namespace

std::string LocalAppDataFolder() {
  return KnownLocalAppDataFolder(0);
}

bool EnsureLocalAppDataFolder() {
  return !KnownLocalAppDataFolder(KF_FLAG_CREATE).empty();
}

bool PathExists(const std::string& path) {
  return crt::_access(path.c_str(), 0) == 0;
}

bool EnsureFolder(std::string path) {
  if (PathExists(path)) return true;
  // Another game may make the same folder at the same moment: it is there
  // all the same.
  return crt::_mkdir(path.c_str()) == 0 || PathExists(path);
}

std::string WithTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '\\';
  return path;
}

}  // namespace VexaUtility
