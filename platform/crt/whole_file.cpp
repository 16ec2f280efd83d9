/*
 * Reads a regular file into a byte vector. OpenRegularFile opens it, and fstat supplies the size,
 * which is checked against maxBytes and available memory. A read loop then fills the vector.
 */
#include "platform/crt/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/api/kernel.h"
#include "platform/crt/errors.h"
#include "platform/crt/memory.h"
#include "platform/crt/regular_file.h"

namespace crt {
namespace {

// Owns a descriptor and closes it when destroyed, so every return path releases it. Copying is
// deleted so the descriptor is closed only once.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

bool ReadWholeFile(const std::string& systemPath, std::size_t maxBytes,
                   std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // A folder, a pipe or a device holds no picture or sound.
  FileDescriptor file(OpenRegularFile(systemPath, O_RDONLY));
  if (file.get() < 0) return false;
  struct stat info {};
  if (fstat(file.get(), &info) != 0) {
    SetLastErrorFromErrno(errno);
    return false;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes ||
      !MemoryAvailable(static_cast<std::size_t>(info.st_size))) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  // The vector is sized once from fstat and reading never goes past it, so a file that grows
  // yields only the stated size.
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastError(ERROR_READ_FAULT);
      bytes.clear();
      return false;
    }
    if (n == 0) break;  // the file got shorter since fstat: what is there is read
    done += static_cast<std::size_t>(n);
  }
  // Trims the vector to what was actually read when the file shrank.
  bytes.resize(done);
  return true;
}

}  // namespace crt
