// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>

namespace testing_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with "/" separators and no trailing one.
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Whole-file helpers for setting up and checking fixtures.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);

// A null device for a test to point a file at: a node of its own in the
// folder where the process may make one (as root), so that code that would
// replace the device replaces that copy and never the system's; else the
// system's /dev/null, which such a process cannot replace. Empty for a
// privileged process that cannot make one: the test is then skipped.
std::string NullDevice(const TempFolder& folder);

}  // namespace testing_support
