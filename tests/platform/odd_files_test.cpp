// Names that are not regular files, where the platform's file calls expect
// one: a pipe, a device, a socket, directly or at the end of a link. Each is
// refused at once, never waited on, read without end or replaced. Every case
// runs under a watchdog, so that a call that hangs fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/api/crt.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/mm.h"
#include "platform/api/user.h"
#include "platform/host/headless/headless.h"
#include "tests/support/device_node.h"
#include "tests/support/socket_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/watchdog.h"
#include "tests/support/wave_samples.h"

namespace {

using testing_support::MakeSocketAt;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WithinSeconds;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

constexpr unsigned kSeconds = 10;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// One odd name, made at `path` in a folder of the test's own ("dev/" beside
// it holds what a link leads to), and the type a handle on it reports.
struct OddName {
  const char* name;
  void (*make)(const std::string& folder, const std::string& path);
  DWORD type;
};

const OddName kOddNames[] = {
    {"pipe",
     [](const std::string&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     FILE_TYPE_PIPE},
    {"link to a pipe",
     [](const std::string& folder, const std::string& path) {
       ASSERT_EQ(mkfifo((folder + "/dev/pipe").c_str(), 0600), 0);
       fs::create_symlink(folder + "/dev/pipe", path);
     },
     FILE_TYPE_PIPE},
    {"link to the zero device",
     [](const std::string& folder, const std::string& path) {
       fs::create_symlink(testing_support::DeviceNode(folder + "/dev", "zero", 1, 5), path);
     },
     FILE_TYPE_CHAR},
    {"link to the null device",
     [](const std::string& folder, const std::string& path) {
       fs::create_symlink(testing_support::DeviceNode(folder + "/dev", "null", 1, 3), path);
     },
     FILE_TYPE_CHAR},
    {"socket", [](const std::string&, const std::string& path) { MakeSocketAt(path); },
     FILE_TYPE_PIPE},
};

// Each odd name made afresh as `file` in a new folder, then `check` under
// the watchdog.
template <typename Check>
void ForEachOddName(const std::string& file, Check check) {
  for (const OddName& odd : kOddNames) {
    TempFolder folder;
    fs::create_directory(folder / "dev");
    odd.make(folder.path(), folder / file);
    WithinSeconds(kSeconds, odd.name, [&] { check(odd, folder); });
  }
}

TEST(OddFiles, StreamsAndHandlesRefuseThemAtOnce) {
  ForEachOddName("table.txt", [](const OddName& odd, const TempFolder& folder) {
    const std::string path = folder / "table.txt";
    for (const char* mode : {"rt", "rb", "r+b", "wb", "ab"}) {
      SetLastError(0);
      EXPECT_EQ(crt::fopen(path.c_str(), mode), nullptr) << odd.name << " " << mode;
      EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE) << odd.name << " " << mode;
    }
    for (DWORD access : {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE}) {
      for (DWORD disposition : {OPEN_EXISTING, OPEN_ALWAYS}) {
        SetLastError(0);
        EXPECT_EQ(CreateFileA(path.c_str(), access, kShareAll, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr),
                  INVALID_HANDLE_VALUE)
            << odd.name << " " << access;
        EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE) << odd.name << " " << access;
      }
    }
    // A handle that only tells about the name opens, and says what it is.
    HANDLE look = CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(look, INVALID_HANDLE_VALUE) << odd.name;
    EXPECT_EQ(GetFileType(look), odd.type) << odd.name;
    CloseHandle(look);
  });
}

TEST(OddFiles, TheTypeOfAFileAndAFolderIsDisk) {
  TempFolder folder;
  WriteBytes(folder / "f", "x");
  for (const std::string& path : {folder / "f", folder.path()}) {
    HANDLE look = CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(look, INVALID_HANDLE_VALUE) << path;
    EXPECT_EQ(GetFileType(look), FILE_TYPE_DISK) << path;
    CloseHandle(look);
  }
  // A folder is not a file to read either.
  EXPECT_EQ(CreateFileA(folder.path().c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetFileType(INVALID_HANDLE_VALUE), FILE_TYPE_UNKNOWN);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// Neither a replacement nor a move ever takes the place of a device node, a
// pipe or a socket, directly or through a link: the odd name stays as it was.
TEST(OddFiles, NoFileEverReplacesThem) {
  ForEachOddName("table.txt", [](const OddName& odd, const TempFolder& folder) {
    const std::string path = folder / "table.txt";
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    WriteBytes(folder / "new", "lines\r\n");
    SetLastError(0);
    EXPECT_FALSE(ReplaceFileA(path.c_str(), (folder / "new").c_str(), nullptr,
                              REPLACEFILE_WRITE_THROUGH, nullptr, nullptr))
        << odd.name;
    EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE) << odd.name;
    // A link is a name of its own that a move may replace; what it leads to
    // is not.
    if (!S_ISLNK(before.st_mode)) {
      EXPECT_FALSE(MoveFileExA((folder / "new").c_str(), path.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
          << odd.name;
      EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE) << odd.name;
    }
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << odd.name;
    EXPECT_EQ(after.st_mode, before.st_mode) << odd.name;
    EXPECT_EQ(ReadBytes(folder / "new"), "lines\r\n") << odd.name;
  });
}

std::u16string Wide(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// A picture or a sound that is a pipe or a device: refused at once.
TEST(OddFiles, PicturesAndSoundsRefuseThem) {
  ForEachOddName("asset", [](const OddName& odd, const TempFolder& folder) {
    const std::u16string path = Wide(folder / "asset");
    SetLastError(0);
    EXPECT_EQ(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                         LR_LOADFROMFILE | LR_CREATEDIBSECTION),
              nullptr)
        << odd.name;
    EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE) << odd.name;
    const std::size_t played = host::headless::Instance().Sounds().size();
    EXPECT_FALSE(PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT))
        << odd.name;
    EXPECT_EQ(host::headless::Instance().Sounds().size(), played) << odd.name;
  });
}

// What a sound may cost: a file of a few MiB at most, half a minute at most.
// A short sound at a low rate is small in the file yet grows many times when
// converted for the device, hence the second bound.
TEST(OddFiles, ASoundTooLargeOrTooLongIsRefusedUnread) {
  using namespace testing_support::wave;
  const struct {
    const char* name;
    std::string file;
    bool plays;
  } cases[] = {
      {"29 s at 8 kHz", Riff(Fmt(1, 8000, 8) + Chunk("data", std::string(8000 * 29, '\x80'))),
       true},
      {"31 s at 8 kHz", Riff(Fmt(1, 8000, 8) + Chunk("data", std::string(8000 * 31, '\x80'))),
       false},
      {"23 s at 44.1 kHz stereo, just under 4 MiB",
       Riff(Fmt(2, 44100, 16) + Chunk("data", std::string(44100 * 4 * 23, '\0'))), true},
      {"25 s at 44.1 kHz stereo, over 4 MiB",
       Riff(Fmt(2, 44100, 16) + Chunk("data", std::string(44100 * 4 * 25, '\0'))), false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteBytes(folder / "sound.wav", c.file);
    const std::size_t played = host::headless::Instance().Sounds().size();
    EXPECT_EQ(PlaySoundW(Wide(folder / "sound.wav").c_str(), nullptr,
                         SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE,
              c.plays)
        << c.name;
    EXPECT_EQ(host::headless::Instance().Sounds().size(), played + (c.plays ? 1 : 0)) << c.name;
  }
}

}  // namespace
