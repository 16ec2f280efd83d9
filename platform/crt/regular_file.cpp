/*
 * Opens a path and keeps the descriptor only when fstat shows a regular file. Otherwise it closes
 * the descriptor and leaves errno and the last error set.
 */
#include "platform/crt/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/kernel.h"
#include "platform/crt/errors.h"

namespace crt {

bool RefuseUnlessRegular(mode_t type) {
  if (S_ISREG(type)) return false;
  if (S_ISDIR(type)) {
    // A folder goes through EISDIR, which the table maps to ERROR_ACCESS_DENIED.
    SetLastErrorFromErrno(EISDIR);
  } else {
    errno = ENXIO;
    SetLastError(ERROR_BAD_FILE_TYPE);
  }
  return true;
}

int OpenRegularFile(const std::string& systemPath, int flags, mode_t mode) {
  // O_NONBLOCK stops the open of a FIFO from waiting for a partner. A FIFO opened for writing with
  // no reader fails right here with ENXIO, which maps to ERROR_BAD_FILE_TYPE.
  const int fd = ::open(systemPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) {
    SetLastErrorFromErrno(errno, systemPath);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    SetLastErrorFromErrno(errno);
    ::close(fd);
    return -1;
  }
  if (RefuseUnlessRegular(info.st_mode)) {
    // close may change errno, so both error values are saved before it and restored after it.
    const int error = errno;
    const DWORD systemError = GetLastError();
    ::close(fd);
    errno = error;
    SetLastError(systemError);
    return -1;
  }
  // Restores blocking mode unless the caller asked for O_NONBLOCK itself.
  if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace crt
