// The narrow code page: UTF-8, so that a narrow name can carry every name the
// file system holds (a folder "/home/用户" as much as "Données").
#include <algorithm>
#include <string>

#include "platform/api/kernel.h"
#include "platform/crt/utf.h"

UINT GetACP() {
  return CP_UTF8;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR narrow,
                        int narrowSize, LPCSTR defaultChar, BOOL* usedDefaultChar) {
  // UTF-8 has a form for every character: no default character stands in.
  if (wide == nullptr || wideLength < -1 || narrowSize < 0 || flags != 0 ||
      (codePage != CP_ACP && codePage != CP_UTF8) || defaultChar != nullptr ||
      usedDefaultChar != nullptr || (narrow == nullptr && narrowSize != 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string_view text =
      wideLength == -1 ? std::u16string_view(wide, std::char_traits<char16_t>::length(wide) + 1)
                       : std::u16string_view(wide, static_cast<std::size_t>(wideLength));
  const std::string converted = crt::Utf8FromUtf16(text);
  const auto needed = static_cast<int>(converted.size());
  if (narrowSize == 0) return needed;
  if (needed > narrowSize) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(converted.begin(), converted.end(), narrow);
  return needed;
}
