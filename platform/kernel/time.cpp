/*
 * Converts between calendar times and file times, which count 100 ns units from the first day that
 * calendar::DaysFromCivil counts, and reads the host's clock for the local time and the tick
 * counts. A file time is split into whole days and the time of day within the day, and both are
 * rebuilt the same way in reverse.
 */
#include "platform/api/kernel.h"
#include "platform/host/calendar.h"
#include "platform/host/host.h"

namespace {

namespace calendar = host::calendar;

constexpr std::uint64_t kUnitsPerMillisecond = 10'000;  // file times count 100 ns
// Units in one day; dividing a file time by it gives the day number, and the remainder gives the
// time of day.
constexpr std::uint64_t kUnitsPerDay = calendar::kMillisecondsPerDay * kUnitsPerMillisecond;
// The largest file time FileTimeToSystemTime takes: any value with its top bit set is refused.
constexpr std::uint64_t kLargestFileTime = 0x7FFF'FFFF'FFFF'FFFFull;

// The day is checked against its own month's length, so 29 February passes only in a leap year;
// second 60 is refused.
bool IsValid(const SYSTEMTIME& t) {
  return t.wYear >= 1601 && t.wYear <= 30827 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
         t.wDay <= calendar::DaysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 &&
         t.wSecond < 60 && t.wMilliseconds < 1000;
}

std::uint64_t Combine(const FILETIME& f) {
  return (static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
}

}  // namespace

// A null record is left alone, with no error set.
void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  const host::LocalTime now = host::Current().Now();
  *time = SYSTEMTIME{now.year, now.month,  now.dayOfWeek, now.day,
                     now.hour, now.minute, now.second,    now.millisecond};
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime) {
  if (systemTime == nullptr || fileTime == nullptr || !IsValid(*systemTime)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const SYSTEMTIME& t = *systemTime;
  const std::uint64_t days =
      static_cast<std::uint64_t>(calendar::DaysFromCivil(t.wYear, t.wMonth, t.wDay));
  // For 01:02:03.004 this is ((1*60+2)*60+3)*1000+4 = 3,723,004 ms, or 37,230,040,000 units.
  const std::uint64_t milliseconds =
      ((t.wHour * 60ull + t.wMinute) * 60ull + t.wSecond) * 1000ull + t.wMilliseconds;
  const std::uint64_t units = days * kUnitsPerDay + milliseconds * kUnitsPerMillisecond;
  fileTime->dwLowDateTime = static_cast<DWORD>(units & 0xFFFF'FFFFu);
  fileTime->dwHighDateTime = static_cast<DWORD>(units >> 32);
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime) {
  // The range is checked before any conversion, so an out-of-range time writes nothing.
  if (fileTime == nullptr || systemTime == nullptr || Combine(*fileTime) > kLargestFileTime) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::uint64_t units = Combine(*fileTime);
  const calendar::CivilDate date =
      calendar::CivilFromDays(static_cast<std::int64_t>(units / kUnitsPerDay));
  // Units below one millisecond are dropped: a remainder of 15,000 units gives 1 ms.
  std::uint64_t milliseconds = (units % kUnitsPerDay) / kUnitsPerMillisecond;
  SYSTEMTIME& t = *systemTime;
  t.wYear = static_cast<WORD>(date.year);
  t.wMonth = static_cast<WORD>(date.month);
  t.wDay = static_cast<WORD>(date.day);
  t.wDayOfWeek = static_cast<WORD>(date.dayOfWeek);
  // From 3,723,004 ms this peels off 4 ms, then 3 s from 3,723, then 2 min from 62, leaving 1
  // hour.
  t.wMilliseconds = static_cast<WORD>(milliseconds % 1000);
  milliseconds /= 1000;
  t.wSecond = static_cast<WORD>(milliseconds % 60);
  milliseconds /= 60;
  t.wMinute = static_cast<WORD>(milliseconds % 60);
  t.wHour = static_cast<WORD>(milliseconds / 60);
  return TRUE;
}

// Neither pointer is checked, so both must be non-null.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second) {
  const std::uint64_t a = Combine(*first);
  const std::uint64_t b = Combine(*second);
  return a < b ? -1 : (a > b ? 1 : 0);
}

ULONGLONG GetTickCount64() {
  return host::Current().Milliseconds();
}

// Truncating to 32 bits wraps the count every 2^32 ms, about 49.7 days.
DWORD GetTickCount() {
  return static_cast<DWORD>(GetTickCount64());
}
