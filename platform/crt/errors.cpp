/*
 * Maps POSIX errno values to the system error codes read through GetLastError, by a linear search
 * of a fixed table in which several errno values share one code. SetLastErrorFromErrno sets errno
 * and the last error together. Its path form also narrows a missing file to a missing folder by
 * checking the parent.
 */
#include "platform/crt/errors.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/api/kernel.h"

namespace crt {
namespace {

struct Mapping {
  int error;
  DWORD systemError;
};

constexpr Mapping kMappings[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EIO, ERROR_WRITE_FAULT},
    {ENOTEMPTY, ERROR_ACCESS_DENIED},
    {EMFILE, ERROR_NOT_ENOUGH_MEMORY},
    // A pipe with nobody at its other end, or a socket, opened as a file.
    {ENXIO, ERROR_BAD_FILE_TYPE},
};

}  // namespace

DWORD SystemErrorFromErrno(int error) {
  for (const Mapping& m : kMappings) {
    if (m.error == error) return m.systemError;
  }
  // Any errno not in the table, EAGAIN for example, gives ERROR_INVALID_FUNCTION.
  return ERROR_INVALID_FUNCTION;
}

void SetLastErrorFromErrno(int error) {
  errno = error;
  SetLastError(SystemErrorFromErrno(error));
}

void SetLastErrorFromErrno(int error, const std::string& systemPath) {
  SetLastErrorFromErrno(error);
  // Only ENOENT is refined. For "/a/b/c/", the trailing slashes go, then the parent "/a/b" is
  // checked; if it is missing or not a folder, the error becomes ERROR_PATH_NOT_FOUND. "/c" checks
  // "/", and a name with no slash keeps ERROR_FILE_NOT_FOUND.
  if (error != ENOENT) return;
  std::string parent = systemPath;
  while (!parent.empty() && parent.back() == '/') parent.pop_back();
  const std::size_t slash = parent.rfind('/');
  if (slash == std::string::npos) return;
  parent.resize(slash == 0 ? 1 : slash);
  struct stat info {};
  if (::stat(parent.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    // stat may have overwritten errno, so errno is set back to ENOENT.
    errno = ENOENT;
  }
}

}  // namespace crt
