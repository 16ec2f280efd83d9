#include "framework/scores/score_table.h"

#include <algorithm>

#include "framework/util/line_file.h"
#include "framework/util/paths.h"
#include "framework/util/text.h"
#include "platform/api/kernel.h"

namespace VexaUtility {
namespace {

constexpr std::size_t kKeptLines = 10;
constexpr std::size_t kScoreDigits = 8;
const char* const kFileName = "Classifica.txt";
// Results that waited for the lock, and the files being written.
const char* const kPending = "pending";
const char* const kTemporary = "tmp";

// Byte by byte as unsigned values; a line that is a prefix of the other is
// the lesser. A hand-edited "9 X" thus beats every "0..." line, and a
// name with an accented capital beats the same name without it.
bool ComesBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char l, char r) {
    return static_cast<unsigned char>(l) < static_cast<unsigned char>(r);
  });
}

// One level below `path`, made if it is missing; empty when it cannot be.
std::string Level(const std::string& path, const char* name) {
  std::string level = WithTrailingBackslash(path) + name;
  if (!PathExists(level) && !EnsureFolder(level)) return {};
  return level;
}

void SortBestFirstAndKeepTen(std::vector<std::string>& lines) {
  std::sort(lines.begin(), lines.end(), ComesBefore);
  if (lines.size() > kKeptLines) lines.resize(kKeptLines);
}

// Two games may end at the same moment, in two processes on one table. The
// table is only ever rewritten by the holder of the lock on a file beside
// it, which reads what the last holder wrote, so every result is kept. The
// lock is never waited for: a game that finds it held (another game in the
// middle of its rewrite, or stopped there) leaves its result in a file of
// its own beside the table instead, and whoever holds the lock next takes
// it in. So neither the window nor the end of the game waits for another
// process.
class TableLock {
 public:
  explicit TableLock(const std::string& folder) {
    const std::string name = folder + kFileName + ".lock";
    file_ = CreateFileA(name.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return;
    OVERLAPPED whole{};
    held_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 0xFFFFFFFF,
                       0xFFFFFFFF, &whole) != FALSE;
  }
  ~TableLock() {
    if (file_ == INVALID_HANDLE_VALUE) return;
    if (held_) {
      OVERLAPPED whole{};
      UnlockFileEx(file_, 0, 0xFFFFFFFF, 0xFFFFFFFF, &whole);
    }
    CloseHandle(file_);
  }
  TableLock(const TableLock&) = delete;
  TableLock& operator=(const TableLock&) = delete;

  bool Held() const { return held_; }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool held_ = false;
};

// "<table>.<process id>.<n>.<suffix>", exactly: the names this program's
// writers give their own files beside the table. The process id, or 0.
DWORD WriterOf(const std::string& name, const std::string& suffix) {
  const std::string head = std::string(kFileName) + ".";
  const std::string tail = "." + suffix;
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
    return 0;
  }
  const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  const std::size_t dot = middle.find('.');
  const auto digits = [](const std::string& part) {
    return !part.empty() && part.size() <= 10 &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dot == std::string::npos || !digits(middle.substr(0, dot)) ||
      !digits(middle.substr(dot + 1))) {
    return 0;
  }
  const unsigned long long id = std::stoull(middle.substr(0, dot));
  return id <= 0xFFFFFFFFull ? static_cast<DWORD>(id) : 0;
}

// The names in the folder of this program's files of that suffix.
std::vector<std::string> WritersFiles(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  const std::string pattern = folder + kFileName + ".*." + suffix;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (WriterOf(found.cFileName, suffix) != 0) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

bool IsRunning(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process != nullptr) {
    CloseHandle(process);
    return true;
  }
  // Only a process that is gone is taken for gone.
  return GetLastError() != ERROR_INVALID_PARAMETER;
}

// A writer that was killed half-way through a rewrite leaves its temporary
// file behind. Only the lock's holder clears them, and only those whose
// writer has ended: a live one may still be writing its result aside.
void RemoveLeftTemporaries(const std::string& folder) {
  for (const std::string& name : WritersFiles(folder, kTemporary)) {
    if (!IsRunning(WriterOf(name, kTemporary))) DeleteFileA((folder + name).c_str());
  }
}

// The table leads to a character device: the player turned the results off
// (a link to the null device) and nothing is to be kept.
bool LeadsToADevice(const std::string& folder) {
  const std::string path = folder + kFileName;
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool device = GetFileType(file) == FILE_TYPE_CHAR;
  CloseHandle(file);
  return device;
}

}  // namespace

ScoreTable::ScoreTable(std::string name) : gameName(std::move(name)) {}

std::string ScoreTable::ScoreFolder(const std::string& name) {
  // With no data folder the base is empty and the game's folder becomes a
  // path relative to the current one. A data folder that is known but not
  // there yet (a fresh account) is made first.
  const std::string base = LocalAppDataFolder();
  if (!base.empty() && !PathExists(base) && !EnsureLocalAppDataFolder()) return {};
  const std::string game = Level(base, name.c_str());
  if (game.empty()) return {};
  const std::string scores = Level(game, "Score");
  if (scores.empty()) return {};
  return WithTrailingBackslash(scores);
}

std::vector<std::string> ScoreTable::LoadScores() {
  failed = false;
  const std::string folder = ScoreFolder(gameName);
  if (folder.empty()) {
    failed = true;
    return {};
  }
  // Results left aside by games that found the table busy are taken in
  // when the table is free now; else they are shown as they will be kept.
  std::vector<std::string> pending = WritersFiles(folder, kPending);
  if (!pending.empty()) {
    TableLock lock(folder);
    if (lock.Held()) Store(folder, {});
    pending = WritersFiles(folder, kPending);
  }
  bool unopened = false;
  failed = false;
  std::vector<std::string> lines = ReadTable(folder, unopened);
  if (pending.empty() || failed) return lines;
  for (const std::string& name : pending) {
    LineFile file(folder + name);
    for (std::string& line : file.ReadLines()) lines.push_back(std::move(line));
  }
  SortBestFirstAndKeepTen(lines);
  return lines;
}

bool ScoreTable::SaveScores(std::vector<std::string> lines) {
  failed = false;
  SortBestFirstAndKeepTen(lines);
  const std::string folder = ScoreFolder(gameName);
  if (folder.empty()) {
    failed = true;
    return false;
  }
  // Never written without the lock: another game may be rewriting it.
  TableLock lock(folder);
  failed = !lock.Held() || !WriteTable(folder, std::move(lines));
  return !failed;
}

bool ScoreTable::AddScore(std::int32_t score, const std::string& text) {
  failed = false;
  const std::string folder = ScoreFolder(gameName);
  if (folder.empty()) {
    failed = true;
    return false;
  }
  // The player sent the results to the null device: kept as asked, that is
  // nowhere, and nothing to tell.
  if (LeadsToADevice(folder)) return true;
  std::string line = ZeroPadded(score, static_cast<std::int32_t>(kScoreDigits));
  if (line.size() > kScoreDigits) line.erase(0, line.size() - kScoreDigits);
  line += ' ';
  line += text;
  TableLock lock(folder);
  if (lock.Held()) {
    failed = !Store(folder, {line});
    return !failed;
  }
  // Another game holds the table: the result waits beside it, whole, for
  // the next holder to take it in.
  LineFile table(folder + kFileName);
  failed = table.WriteAside({line}, kPending).empty();
  return !failed;
}

bool ScoreTable::Store(const std::string& folder, std::vector<std::string> added) {
  constexpr int kRounds = 4;
  RemoveLeftTemporaries(folder);
  bool addedKept = added.empty();
  // A result may be set aside while the table is rewritten: the holder
  // looks again before it lets go, so that it rarely waits for the next one.
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<std::string> pending = WritersFiles(folder, kPending);
    if (pending.empty() && added.empty()) break;
    bool unopened = false;
    std::vector<std::string> lines = ReadTable(folder, unopened);
    // A table that is there but could not be read would be lost by writing
    // the new lines alone over it; the results set aside stay where they are.
    if (failed || unopened) return false;
    std::vector<std::string> taken;
    for (const std::string& name : pending) {
      LineFile file(folder + name);
      std::vector<std::string> waiting = file.ReadLines();
      if (file.failed) continue;
      lines.insert(lines.end(), waiting.begin(), waiting.end());
      taken.push_back(name);
    }
    lines.insert(lines.end(), added.begin(), added.end());
    SortBestFirstAndKeepTen(lines);
    if (!WriteTable(folder, std::move(lines))) return addedKept;
    for (const std::string& name : taken) DeleteFileA((folder + name).c_str());
    added.clear();
    addedKept = true;
  }
  return addedKept;
}

std::vector<std::string> ScoreTable::ReadTable(const std::string& folder, bool& unopened) {
  unopened = false;
  const std::string path = folder + kFileName;
  if (!PathExists(path)) return {};
  LineFile file(path);
  std::vector<std::string> lines = file.ReadLines();
  failed = file.failed && !file.openFailed;
  unopened = file.openFailed;
  return lines;
}

bool ScoreTable::WriteTable(const std::string& folder, std::vector<std::string> lines) {
  // WriteLines replaces the file only once the new one is whole on disk, so
  // a write that fails half-way leaves the stored table as it was.
  LineFile file(folder + kFileName);
  return file.WriteLines(std::move(lines));
}

}  // namespace VexaUtility
