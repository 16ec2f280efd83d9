// Opening a name only when it is a regular file. Pictures, sounds and the
// high-score table are files; a pipe, a device or a socket in their place
// (or at the end of a link) is refused at once: a pipe never makes the
// program wait for a partner, a device never feeds it without end, and a
// device node is never replaced.
#pragma once

#include <string>
#include <sys/types.h>

namespace crt {

// open(2) of a path of the host's own (already translated) with `flags`
// (O_CLOEXEC is added), never waiting: the name is opened without blocking
// and looked at before anything is read or written. A regular file comes back
// as a descriptor in blocking mode, as `flags` asked. Otherwise -1, with
// errno and the last error set: the open's own error, ERROR_ACCESS_DENIED for
// a folder (as the system's file calls give it), ERROR_BAD_FILE_TYPE for
// anything else that is not a regular file. A pipe with nobody at its other
// end is refused the same way when opened for writing.
int OpenRegularFile(const std::string& systemPath, int flags, mode_t mode = 0666);

// Sets the last error for a name of this type and returns true when it is
// not a regular file; false, setting nothing, for a regular file.
bool RefuseUnlessRegular(mode_t type);

}  // namespace crt
