// Files opened as handles: whole-file locks, the path a name leads to and
// what the file is; handles on running processes live here too, as
// descriptors of their own.
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/api/kernel.h"
#include "platform/crt/errors.h"
#include "platform/crt/path.h"
#include "platform/crt/regular_file.h"
#include "platform/crt/utf.h"
#include "platform/host/host.h"

namespace {

struct FileObject {
  int fd;
};

// The live file handles: a closed or foreign handle is refused, never taken
// for a descriptor.
std::mutex liveMutex;
std::set<FileObject*> live;

FileObject* Lookup(HANDLE handle) {
  std::lock_guard<std::mutex> guard(liveMutex);
  auto* object = static_cast<FileObject*>(handle);
  if (live.count(object) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return object;
}

bool OpenFlags(DWORD access, DWORD disposition, int& flags) {
  const bool read = (access & GENERIC_READ) != 0;
  const bool write = (access & GENERIC_WRITE) != 0;
  // Neither reading nor writing asked: a handle that only tells about the
  // file, which opens whatever the file is (a pipe or a socket too).
  if (!read && !write && disposition == OPEN_EXISTING) {
    flags = O_PATH;
    return true;
  }
  flags = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
  switch (disposition) {
    case CREATE_NEW:
      flags |= O_CREAT | O_EXCL;
      return true;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      return write;
    case OPEN_EXISTING:
      return true;
    case OPEN_ALWAYS:
      flags |= O_CREAT;
      return true;
    case TRUNCATE_EXISTING:
      flags |= O_TRUNC;
      return write;
    default:
      return false;
  }
}

// Only the whole file is lockable: from offset 0, every byte.
bool WholeFile(DWORD bytesLow, DWORD bytesHigh, const OVERLAPPED* overlapped) {
  return overlapped != nullptr && overlapped->Offset == 0 && overlapped->OffsetHigh == 0 &&
         bytesLow == 0xFFFFFFFF && bytesHigh == 0xFFFFFFFF;
}

HANDLE Adopt(int fd) {
  auto* object = new FileObject{fd};
  std::lock_guard<std::mutex> guard(liveMutex);
  live.insert(object);
  return object;
}

// A descriptor that stands for the process while the handle is open: the
// process's own where the system hands them out, else its entry in /proc.
int ProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd >= 0 || errno == ESRCH) return fd;
#endif
  const std::string entry = "/proc/" + std::to_string(pid);
  return ::open(entry.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, SECURITY_ATTRIBUTES*, DWORD disposition,
                   DWORD flagsAndAttributes, HANDLE) {
  int flags = 0;
  if (name == nullptr || !OpenFlags(access, disposition, flags)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  if (flagsAndAttributes & FILE_FLAG_OPEN_REPARSE_POINT) flags |= O_NOFOLLOW;
  const std::string path = crt::SystemPath(name);
  // A handle that only tells about the name opens whatever is there, without
  // waiting. One for reading or writing is a file's: a pipe, a device or a
  // socket is refused at once (opening a pipe would wait for a partner, and
  // reading a device may never end).
  const int fd = (flags & O_PATH) != 0 ? ::open(path.c_str(), flags | O_CLOEXEC)
                                       : crt::OpenRegularFile(path, flags);
  if (fd < 0) {
    const int error = errno;
    if ((flags & O_PATH) != 0) crt::SetLastErrorFromErrno(error, path);
    if (error == EEXIST) SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  return Adopt(fd);
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId) {
  const auto pid = static_cast<pid_t>(processId);
  // A process of another user is there all the same: only "no such
  // process" means it has ended.
  if (pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const int fd = ProcessDescriptor(pid);
  if (fd < 0) {
    SetLastError(errno == ESRCH || errno == ENOENT ? ERROR_INVALID_PARAMETER
                                                   : crt::SystemErrorFromErrno(errno));
    return nullptr;
  }
  return Adopt(fd);
}

DWORD GetFileType(HANDLE handle) {
  FileObject* object = Lookup(handle);
  if (object == nullptr) return FILE_TYPE_UNKNOWN;
  struct stat info {};
  if (::fstat(object->fd, &info) != 0) {
    crt::SetLastErrorFromErrno(errno);
    return FILE_TYPE_UNKNOWN;
  }
  SetLastError(ERROR_SUCCESS);
  if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return FILE_TYPE_DISK;
  if (S_ISCHR(info.st_mode)) return FILE_TYPE_CHAR;
  if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
  return FILE_TYPE_UNKNOWN;  // a block device: nothing this program opens
}

BOOL CloseHandle(HANDLE handle) {
  FileObject* object = Lookup(handle);
  if (object == nullptr) return FALSE;
  {
    std::lock_guard<std::mutex> guard(liveMutex);
    live.erase(object);
  }
  // Closing the descriptor also lets go of a lock the handle still holds.
  const bool closed = ::close(object->fd) == 0;
  delete object;
  if (!closed) crt::SetLastErrorFromErrno(errno);
  return closed ? TRUE : FALSE;
}

BOOL LockFileEx(HANDLE handle, DWORD flags, DWORD reserved, DWORD bytesLow, DWORD bytesHigh,
                OVERLAPPED* overlapped) {
  FileObject* object = Lookup(handle);
  if (object == nullptr) return FALSE;
  // Shared locks are not offered: nothing here needs them.
  if (reserved != 0 || (flags & LOCKFILE_EXCLUSIVE_LOCK) == 0 ||
      !WholeFile(bytesLow, bytesHigh, overlapped)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const int error = host::Current().LockFile(object->fd, (flags & LOCKFILE_FAIL_IMMEDIATELY) == 0);
  if (error == EWOULDBLOCK) {
    SetLastError(ERROR_LOCK_VIOLATION);
  } else if (error != 0) {
    crt::SetLastErrorFromErrno(error);
  }
  return error == 0 ? TRUE : FALSE;
}

BOOL UnlockFileEx(HANDLE handle, DWORD reserved, DWORD bytesLow, DWORD bytesHigh,
                  OVERLAPPED* overlapped) {
  FileObject* object = Lookup(handle);
  if (object == nullptr) return FALSE;
  if (reserved != 0 || !WholeFile(bytesLow, bytesHigh, overlapped)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (const int error = host::Current().UnlockFile(object->fd); error != 0) {
    crt::SetLastErrorFromErrno(error);
    return FALSE;
  }
  return TRUE;
}

DWORD GetFinalPathNameByHandleA(HANDLE handle, LPSTR path, DWORD size, DWORD flags) {
  FileObject* object = Lookup(handle);
  if (object == nullptr) return 0;
  if (flags != (FILE_NAME_NORMALIZED | VOLUME_NAME_DOS) || (path == nullptr && size != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // The descriptor's entry in /proc names the file it was opened on, with
  // every link on the way already followed.
  const std::string entry = "/proc/self/fd/" + std::to_string(object->fd);
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(entry.c_str(), buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  // Narrow text is in the system's own code page: the name as it stands.
  const std::string narrow(buffer, static_cast<std::size_t>(length));
  if (narrow.size() >= size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return static_cast<DWORD>(narrow.size() + 1);
  }
  narrow.copy(path, narrow.size());
  path[narrow.size()] = '\0';
  return static_cast<DWORD>(narrow.size());
}
