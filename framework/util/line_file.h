// A text file read and written as a list of lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace VexaUtility {

class LineFile {
 public:
  bool failed = false;      // the last ReadLines or WriteLines failed
  bool openFailed = false;  // ... at opening the file; set together with failed
  std::string path;

  // Reading costs little whatever the file holds: the data ends after
  // kMaxReadBytes bytes, as it does at a Ctrl-Z, and a line keeps no more
  // than its first kMaxLineBytes bytes. Ten lines of the longest kind fit.
  static constexpr std::size_t kMaxLineBytes = 255;
  static constexpr std::size_t kMaxReadBytes = 4096;

  explicit LineFile(std::string path);

  // Every line up to the end of the data (CR LF as one break, Ctrl-Z ends
  // the data), each cut at its first zero byte. What was read before a
  // failure is returned too. Only a regular file is read: a pipe, a device
  // or a socket (or a link to one) fails at opening, at once, with
  // ERROR_BAD_FILE_TYPE.
  std::vector<std::string> ReadLines();
  // Replaces the file by the lines, each ended by CR LF. The old file stays
  // whole until the new one is completely on disk: the lines go to a
  // temporary file of this call's own beside it, which then takes its name
  // and its permissions. A link is written through: its file gets the lines
  // and the link stays. A file that is read-only for this user is left as
  // it is, and fails as at opening; so does a name that is, or leads to,
  // anything but a regular file (a device, a pipe, a socket: last error
  // ERROR_BAD_FILE_TYPE), before anything is made beside it.
  bool WriteLines(std::vector<std::string> lines);
  // Writes the lines to a new file of this writer's own beside `path`,
  // "<path>.<process id>.<n>.<suffix>", whole or not at all (a temporary
  // file first, as for WriteLines, which then takes a name nobody holds).
  // The name made, or empty when nothing could be written.
  std::string WriteAside(const std::vector<std::string>& lines, const std::string& suffix);
};

}  // namespace VexaUtility
