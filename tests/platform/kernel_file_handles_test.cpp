/*
 * Tests the emulated kernel file calls against files in a fresh temporary folder on the host:
 * whole-file locks, open dispositions, final paths through links, replacing and moving files, file
 * types, pattern search, opening processes and the UTF-8 code page. Open, LockWhole and
 * UnlockWhole wrap the Windows calls with the arguments most cases share, so each test varies only
 * the part it is about. Results are read from return values, GetLastError and the host files
 * themselves. The write-through test uses the single shared headless host, which counts and can
 * refuse requests to keep files, so it resets that state around its own checks.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/api/kernel.h"
#include "platform/crt/faults.h"
#include "platform/host/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::Exists;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

// Every open shares reading, writing and deletion, so two handles on one file never refuse each
// other when opened; in these tests only locks make them conflict.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Returns INVALID_HANDLE_VALUE on failure; the path may be written with "\" between names or built
// with folder / name, and both reach the same host file, as the first lock test checks with
// Exists.
HANDLE Open(const std::string& path, DWORD access, DWORD disposition) {
  return CreateFileA(path.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// Locks from offset zero with a length whose low and high words are both 0xFFFFFFFF, the whole
// 64-bit range; other offsets, shorter lengths and shared locks are refused, as the second lock
// test shows.
BOOL LockWhole(HANDLE file, DWORD flags) {
  OVERLAPPED whole{};
  return LockFileEx(file, flags, 0, 0xFFFFFFFF, 0xFFFFFFFF, &whole);
}

// Releases the same offset-zero, full-length range that LockWhole takes.
BOOL UnlockWhole(HANDLE file) {
  OVERLAPPED whole{};
  return UnlockFileEx(file, 0, 0xFFFFFFFF, 0xFFFFFFFF, &whole);
}

// Two handles on one file conflict, in one process as in two: the second
// is refused while the first holds the lock, and gets it once the first
// unlocks or closes.
TEST(FileLocks, AreExclusiveBetweenHandlesUntilUnlockedOrClosed) {
  TempFolder folder;
  const std::string name = folder.path() + "\\table.lock";
  HANDLE first = Open(name, GENERIC_READ, OPEN_ALWAYS);
  ASSERT_NE(first, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Exists(folder / "table.lock"));
  HANDLE second = Open(name, GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  // With fail-immediately a conflict returns FALSE with ERROR_LOCK_VIOLATION instead of waiting,
  // so both sides of the conflict can be seen from one thread.
  const DWORD tryOnly = LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;

  EXPECT_TRUE(LockWhole(first, tryOnly));
  EXPECT_FALSE(LockWhole(second, tryOnly));
  EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_TRUE(UnlockWhole(first));
  EXPECT_TRUE(LockWhole(second, tryOnly));
  // The lock has changed hands: now the first handle is the one refused.
  EXPECT_FALSE(LockWhole(first, tryOnly));
  // Closing the holding handle releases its lock without an unlock call, so the blocking lock
  // below is granted at once.
  EXPECT_TRUE(CloseHandle(second));
  EXPECT_TRUE(LockWhole(first, LOCKFILE_EXCLUSIVE_LOCK));  // free again: no wait
  EXPECT_TRUE(CloseHandle(first));
}

TEST(FileLocks, RefuseAPartOfTheFileASharedLockAndAStaleHandle) {
  TempFolder folder;
  HANDLE file = Open(folder / "f", GENERIC_READ, OPEN_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  OVERLAPPED atTen{};
  atTen.Offset = 10;
  // Offset 10 with a full length is refused with ERROR_INVALID_PARAMETER; a 100-byte range from
  // zero is refused too, and flags without LOCKFILE_EXCLUSIVE_LOCK ask for a shared lock, refused
  // the same way.
  EXPECT_FALSE(LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 0xFFFFFFFF, 0xFFFFFFFF, &atTen));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  OVERLAPPED whole{};
  EXPECT_FALSE(LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 100, 0, &whole));
  EXPECT_FALSE(LockWhole(file, LOCKFILE_FAIL_IMMEDIATELY));  // shared
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(CloseHandle(file));
  // The closed handle value is now stale: a second close fails with ERROR_INVALID_HANDLE and
  // locking through it fails as well.
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(LockWhole(file, LOCKFILE_EXCLUSIVE_LOCK));
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
}

// What each disposition does with a missing and with an existing file.
TEST(CreateFile, DispositionsMakeOpenOrRefuse) {
  const struct {
    DWORD disposition;
    bool opensMissing;
    bool opensExisting;
    // Read only when the existing file is refused, so cases that open it carry 0.
    DWORD errorExisting;  // when refused
  } cases[] = {
      {CREATE_NEW, true, false, ERROR_FILE_EXISTS},
      {OPEN_EXISTING, false, true, 0},
      {OPEN_ALWAYS, true, true, 0},
  };
  for (const auto& c : cases) {
    // A fresh folder per case keeps one disposition's files from meeting the next.
    TempFolder folder;
    HANDLE missing = Open(folder / "missing", GENERIC_READ, c.disposition);
    EXPECT_EQ(missing != INVALID_HANDLE_VALUE, c.opensMissing) << c.disposition;
    if (missing != INVALID_HANDLE_VALUE) {
      CloseHandle(missing);
    } else {
      // A refused missing file reports ERROR_FILE_NOT_FOUND whatever the disposition.
      EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND) << c.disposition;
    }
    WriteBytes(folder / "there", "kept");
    HANDLE there = Open(folder / "there", GENERIC_READ, c.disposition);
    EXPECT_EQ(there != INVALID_HANDLE_VALUE, c.opensExisting) << c.disposition;
    if (there != INVALID_HANDLE_VALUE) {
      CloseHandle(there);
    } else {
      EXPECT_EQ(GetLastError(), c.errorExisting) << c.disposition;
    }
    // None of these dispositions truncates: the existing file keeps "kept" whether it was opened
    // or refused.
    EXPECT_EQ(ReadBytes(folder / "there"), "kept") << c.disposition;
  }
}

// The final path follows every link on the way, a chain of them too, and
// tells the size it needs when the buffer is short.
TEST(FinalPath, FollowsEveryLinkToTheFile) {
  TempFolder folder;
  fs::create_directories(folder / "real");
  WriteBytes(folder / "real/table.txt", "x");
  fs::create_symlink("real", folder / "dir");
  fs::create_symlink("dir/table.txt", folder / "one");
  fs::create_symlink("one", folder / "two");
  // The expected text is the host's canonical path, with the chain two, one, dir, real fully
  // resolved.
  const std::string expected = fs::canonical(folder / "real/table.txt").string();

  HANDLE file = Open(folder.path() + "\\two", 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char path[MAX_PATH];
  // On success the count leaves out the terminating null.
  EXPECT_EQ(GetFinalPathNameByHandleA(file, path, MAX_PATH, FILE_NAME_NORMALIZED), expected.size());
  EXPECT_EQ(std::string(path), expected);
  char little[4];
  // A four-byte buffer is too short, so the call returns the size needed including the null, one
  // more than the success count.
  EXPECT_EQ(GetFinalPathNameByHandleA(file, little, sizeof little, FILE_NAME_NORMALIZED),
            expected.size() + 1);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  CloseHandle(file);

  // A link that leads nowhere opens only as the link itself.
  fs::create_symlink("gone.txt", folder / "dangling");
  // Following the link finds no target, so a plain open fails with ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(Open(folder / "dangling", 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // FILE_FLAG_OPEN_REPARSE_POINT opens the link itself, and its final path is the link's own path
  // rather than its target's.
  HANDLE link = CreateFileA((folder / "dangling").c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  ASSERT_NE(link, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFinalPathNameByHandleA(link, path, MAX_PATH, FILE_NAME_NORMALIZED),
            (folder / "dangling").size());
  CloseHandle(link);
}

// A pipe opens for looking at without waiting for a partner; for reading
// it is refused at once (odd_files_test.cpp has every such case).
TEST(FinalPath, OfAPipeOpensWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // With access 0 the open returns at once although no process has the other end of the pipe open.
  HANDLE file = Open(folder / "pipe", 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char path[MAX_PATH];
  EXPECT_GT(GetFinalPathNameByHandleA(file, path, MAX_PATH, FILE_NAME_NORMALIZED), 0u);
  CloseHandle(file);
  // Asking to read is refused immediately with ERROR_BAD_FILE_TYPE rather than blocking for a
  // writer.
  EXPECT_EQ(Open(folder / "pipe", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_BAD_FILE_TYPE);
}

// The replacement takes the name and the permissions of the replaced file;
// with no file to replace, or a refused rename, nothing changes.
TEST(ReplaceFile, TheReplacementTakesTheNameAndPermissions) {
  TempFolder folder;
  WriteBytes(folder / "table", "old");
  // Distinct modes, 0604 and 0666, show afterwards which file's permissions the result carries.
  ASSERT_EQ(chmod((folder / "table").c_str(), 0604), 0);
  WriteBytes(folder / "new", "new");
  ASSERT_EQ(chmod((folder / "new").c_str(), 0666), 0);

  // The next rename goes through the fault hook and fails, so this replace fails and the old
  // contents stay.
  crt::faults::FailNextRename();
  EXPECT_FALSE(ReplaceFileA((folder / "table").c_str(), (folder / "new").c_str(), nullptr,
                            REPLACEFILE_WRITE_THROUGH, nullptr, nullptr));
  EXPECT_EQ(ReadBytes(folder / "table"), "old");
  // A replaced file that does not exist fails with ERROR_FILE_NOT_FOUND; the replacement stays
  // where it was and nothing is made under the missing name.
  EXPECT_FALSE(ReplaceFileA((folder / "missing").c_str(), (folder / "new").c_str(), nullptr, 0,
                            nullptr, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(Exists(folder / "missing"));
  EXPECT_TRUE(Exists(folder / "new"));

  EXPECT_TRUE(ReplaceFileA((folder.path() + "\\table").c_str(), (folder.path() + "\\new").c_str(),
                           nullptr, REPLACEFILE_WRITE_THROUGH, nullptr, nullptr));
  EXPECT_EQ(ReadBytes(folder / "table"), "new");
  EXPECT_FALSE(Exists(folder / "new"));
  struct stat info {};
  ASSERT_EQ(stat((folder / "table").c_str(), &info), 0);
  // 07777 keeps the permission bits with setuid, setgid and sticky; 0604 is the replaced file's
  // mode, not the replacement's 0666.
  EXPECT_EQ(info.st_mode & 07777, 0604u);
}

// A write-through move or replace is done when the host has the new name on
// its disk; a host whose storage refuses (a full browser storage) fails it
// as a full disk. Without write-through the host is not asked.
TEST(WriteThrough, AStorageThatRefusesFailsTheMoveAsAFullDisk) {
  TempFolder folder;
  // The host is the one shared instance, so its counter is reset before counting and the refusal
  // turned off at the end for later tests.
  host::headless::HeadlessHost& host = host::headless::Instance();
  WriteBytes(folder / "table", "old");
  WriteBytes(folder / "a", "a");
  WriteBytes(folder / "b", "b");
  WriteBytes(folder / "c", "c");

  host.keepFilesAsked = 0;
  EXPECT_TRUE(MoveFileExA((folder / "a").c_str(), (folder / "a2").c_str(), 0));
  EXPECT_EQ(host.keepFilesAsked, 0);
  EXPECT_TRUE(
      MoveFileExA((folder / "a2").c_str(), (folder / "a3").c_str(), MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(host.keepFilesAsked, 1);

  // From here the host refuses; each write-through call still asks, so the move and the replace
  // below take the count from 1 to 3.
  host.SetKeepFilesRefused(true);
  // Clearing the last error first shows that ERROR_DISK_FULL comes from the refused call.
  SetLastError(0);
  EXPECT_FALSE(MoveFileExA((folder / "b").c_str(), (folder / "b2").c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  SetLastError(0);
  EXPECT_FALSE(ReplaceFileA((folder / "table").c_str(), (folder / "c").c_str(), nullptr,
                            REPLACEFILE_WRITE_THROUGH, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  EXPECT_EQ(host.keepFilesAsked, 3);
  // Without REPLACEFILE_WRITE_THROUGH the host is not asked, so the refusal does not matter and
  // the count stays at 3.
  EXPECT_TRUE(ReplaceFileA((folder / "table").c_str(), (folder / "b2").c_str(), nullptr, 0, nullptr,
                           nullptr));
  EXPECT_EQ(host.keepFilesAsked, 3);
  host.SetKeepFilesRefused(false);
}

// A handle tells what its file is: the null device is a character device,
// as a pipe is a pipe, whatever link leads there.
TEST(FileType, TellsFilesDevicesAndPipes) {
  TempFolder folder;
  WriteBytes(folder / "plain", "x");
  fs::create_symlink("/dev/null", folder / "off");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    std::string name;
    DWORD type;
  } cases[] = {{folder / "plain", FILE_TYPE_DISK},
               {folder.path(), FILE_TYPE_DISK},
               {folder / "off", FILE_TYPE_CHAR},
               {"/dev/null", FILE_TYPE_CHAR},
               {folder / "pipe", FILE_TYPE_PIPE}};
  for (const auto& c : cases) {
    // Share mode 0 and access 0 are enough for GetFileType; a link is followed, so "off" reports
    // as the character device it leads to.
    HANDLE file = CreateFileA(c.name.c_str(), 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << c.name;
    EXPECT_EQ(GetFileType(file), c.type) << c.name;
    CloseHandle(file);
  }
  // A null handle gives FILE_TYPE_UNKNOWN and sets ERROR_INVALID_HANDLE.
  EXPECT_EQ(GetFileType(nullptr), FILE_TYPE_UNKNOWN);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(FindFiles, ListsTheNamesThatMatchThePatternOnce) {
  TempFolder folder;
  // Beside the matches are near misses: no middle part, a letter in place of the second dot,
  // another first letter; the bracketed name must match, so brackets count as plain characters.
  for (const char* name : {"t.txt.1.tmp", "t.txt.22.tmp", "t.txt.tmp", "t.txtX1.tmp", "u.txt.1.tmp",
                           "t.txt.[1].tmp"}) {
    WriteBytes(folder / name, "x");
  }
  fs::create_directories(folder / "t.txt.dir.tmp");
  WIN32_FIND_DATAA found{};
  std::vector<std::string> names;
  // The "*" stands for the part between "t.txt." and ".tmp"; a folder whose name fits is listed
  // too.
  HANDLE search = FindFirstFileA((folder.path() + "\\t.txt.*.tmp").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    names.push_back(found.cFileName);
    if (names.back() == "t.txt.dir.tmp") {
      // A folder's attributes are exactly FILE_ATTRIBUTE_DIRECTORY, with no other bit set.
      EXPECT_EQ(found.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    }
  } while (FindNextFileA(search, &found));
  // The loop ends when FindNextFileA fails, and the error left behind says the list is done.
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(search));
  EXPECT_FALSE(FindClose(search));  // a closed search is refused
  // Listing order is not relied on; after sorting, the equality also proves each name came exactly
  // once.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"t.txt.1.tmp", "t.txt.22.tmp", "t.txt.[1].tmp",
                                             "t.txt.dir.tmp"}));

  // No match in an existing folder gives ERROR_FILE_NOT_FOUND; a folder that does not exist gives
  // ERROR_PATH_NOT_FOUND.
  EXPECT_EQ(FindFirstFileA((folder / "none.*").c_str(), &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirstFileA((folder / "missing/*").c_str(), &found), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// A process that has ended cannot be opened; a running one can, until its
// handle is closed.
TEST(Processes, OnlyARunningProcessOpens) {
  // The child exits at once and waitpid reaps it, so its pid names no process when OpenProcess is
  // tried.
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(ended)),
            nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

  HANDLE self = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId());
  ASSERT_NE(self, nullptr);
  EXPECT_TRUE(CloseHandle(self));
  // Process 1 is not this test's own, yet it must open for limited query; the handle is closed
  // only if one came back.
  HANDLE first = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 1);  // another user's
  EXPECT_NE(first, nullptr);
  if (first != nullptr) CloseHandle(first);
}

TEST(CodePage, IsUtf8AndCarriesEveryCharacter) {
  // The ANSI code page is UTF-8, so CP_ACP and CP_UTF8 must give the same bytes below.
  EXPECT_EQ(GetACP(), CP_UTF8);
  const std::u16string wide = u"/home/\u7528\u6237/Donn\u00E9es/\U0001F600";
  const std::string narrow =
      "/home/\xE7\x94\xA8\xE6\x88\xB7/Donn\xC3\xA9"
      "es/\xF0\x9F\x98\x80";
  for (const UINT page : {CP_ACP, CP_UTF8}) {
    // Length -1 converts through the terminating null, so the size asked for with a null buffer is
    // the narrow text's length plus one.
    const int size = WideCharToMultiByte(page, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    ASSERT_EQ(size, static_cast<int>(narrow.size() + 1));
    std::string out(static_cast<std::size_t>(size), '?');
    EXPECT_EQ(WideCharToMultiByte(page, 0, wide.c_str(), -1, out.data(), size, nullptr, nullptr),
              size);
    EXPECT_EQ(out, narrow + '\0');
  }
  char small[4];
  // Four bytes cannot hold the whole text, so the call returns 0 with ERROR_INSUFFICIENT_BUFFER.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, small, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // An explicit length of 2 converts "ab" only, with no terminator, and returns 2.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"abc", 2, small, 4, nullptr, nullptr), 2);
  // A code page other than these two, here 1252, is refused with ERROR_INVALID_PARAMETER.
  EXPECT_EQ(WideCharToMultiByte(1252, 0, u"abc", 2, small, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Without MOVEFILE_REPLACE_EXISTING a name that is taken stays as it is.
TEST(MoveFile, TakesNoNameThatIsTaken) {
  TempFolder folder;
  WriteBytes(folder / "a", "A");
  WriteBytes(folder / "b", "B");
  // A taken name fails with ERROR_ALREADY_EXISTS, and "b" keeps its contents.
  EXPECT_FALSE(MoveFileExA((folder / "a").c_str(), (folder / "b").c_str(), 0));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(ReadBytes(folder / "b"), "B");
  EXPECT_TRUE(MoveFileExA((folder / "a").c_str(), (folder / "c").c_str(), 0));
  EXPECT_EQ(ReadBytes(folder / "c"), "A");
  EXPECT_TRUE(
      MoveFileExA((folder / "c").c_str(), (folder / "b").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(ReadBytes(folder / "b"), "A");
}

}  // namespace
