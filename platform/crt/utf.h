// UTF-8 as the host system speaks it, UTF-16 as the program does. The
// conversions are the one copy that the hosts use as well
// (platform/text/utf.h), so that both read text the same way.
#pragma once

#include "platform/text/utf.h"

namespace crt {

using text::Latin1FromUtf8;
using text::Utf16FromUtf8;
using text::Utf8FromLatin1;
using text::Utf8FromUtf16;

}  // namespace crt
