/*
 * Keeps the process's one Host, made on first use unless a test installs another, and supplies the
 * default process id, sleep and flock-based file lock.
 */
#include "platform/host/host.h"

#include <cerrno>
#include <ctime>
#include <sys/file.h>
#include <unistd.h>

namespace host {
namespace {
Host* installed = nullptr;
}

Host& Current() {
  // After Install(nullptr) the next call creates the linked host again.
  if (!installed) installed = CreateLinkedHost();
  return *installed;
}

void Install(Host* replacement) {
  installed = replacement;
}

std::uint32_t Host::ProcessId() {
  return static_cast<std::uint32_t>(::getpid());
}

void Host::Sleep(std::uint32_t milliseconds) {
  timespec left{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  // nanosleep writes the time still left into `left`, so an interrupted sleep resumes for the
  // remainder instead of starting over.
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

int Host::LockFile(int descriptor, bool wait) {
  const int how = LOCK_EX | (wait ? 0 : LOCK_NB);
  while (::flock(descriptor, how) != 0) {
    // Only an interruption is retried; any other failure, such as EWOULDBLOCK without wait,
    // returns its errno.
    if (errno != EINTR) return errno;
  }
  return 0;
}

int Host::UnlockFile(int descriptor) {
  return ::flock(descriptor, LOCK_UN) == 0 ? 0 : errno;
}

}  // namespace host
