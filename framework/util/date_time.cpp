/*
 * DateTime wraps a SYSTEMTIME and does its arithmetic in FILETIME's 100-nanosecond units:
 * differences, ordering and a fixed 1.5 s delay. A default value is 1 January 1900, or invalid
 * when that fails to convert. An invalid value gives 0 from both comparisons and is left unchanged
 * by PlusDelay.
 */
#include "framework/util/date_time.h"

#include "platform/api/kernel.h"

namespace VexaUtility {
namespace {

constexpr std::int64_t kUnitsPerMillisecond = 10'000;
constexpr std::uint64_t kDelayUnits = 15'000'000;  // 1.5 s

bool ToUnits(const SYSTEMTIME& time, std::uint64_t& units) {
  FILETIME file{};
  if (!SystemTimeToFileTime(&time, &file)) return false;
  units = (static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
  return true;
}

FILETIME FromUnits(std::uint64_t units) {
  return FILETIME{static_cast<DWORD>(units & 0xFFFF'FFFFu), static_cast<DWORD>(units >> 32)};
}

}  // namespace

DateTime::DateTime() : time{} {
  time.wYear = 1900;
  time.wMonth = 1;
  time.wDay = 1;
  FILETIME file{};
  if (SystemTimeToFileTime(&time, &file)) {
    // The round trip fills the fields the date implies, such as the day of the week.
    FileTimeToSystemTime(&file, &time);
  } else {
    invalid = true;
  }
}

DateTime DateTime::Now() {
  DateTime now;
  GetLocalTime(&now.time);
  now.invalid = false;
  return now;
}

std::int64_t DateTime::MillisecondsUntil(DateTime other) const {
  if (invalid) return 0;
  std::uint64_t mine = 0, theirs = 0;
  // An unconvertible own time counts as zero units.
  if (!ToUnits(time, mine)) mine = 0;
  if (!ToUnits(other.time, theirs)) return 0;
  // Times 1.5 s apart differ by 15,000,000 units, which is 1500 ms.
  return (static_cast<std::int64_t>(theirs) - static_cast<std::int64_t>(mine)) /
         kUnitsPerMillisecond;
}

std::int32_t DateTime::CompareTo(DateTime other) const {
  std::uint64_t mine = 0, theirs = 0;
  // A result of 0 also means equal times.
  if (invalid || !ToUnits(other.time, theirs)) return 0;
  if (!ToUnits(time, mine)) mine = 0;
  const FILETIME a = FromUnits(mine), b = FromUnits(theirs);
  return CompareFileTime(&a, &b);
}

// Changes this value and returns a copy of it.
DateTime DateTime::PlusDelay() {
  std::uint64_t units = 0;
  if (!invalid && ToUnits(time, units)) {
    const FILETIME later = FromUnits(units + kDelayUnits);
    FileTimeToSystemTime(&later, &time);
  }
  return *this;
}

bool DateTime::IsLaterThan(DateTime other) const {
  return CompareTo(other) == 1;
}

}  // namespace VexaUtility
