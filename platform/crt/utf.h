// UTF-8 as the host system speaks it, UTF-16 as the program does. The
// conversions are the host's own, so that the platform and the hosts read
// text the same way; see platform/text/utf.h.
#pragma once

#include "platform/text/utf.h"

namespace crt {

using text::Latin1FromUtf8;
using text::Utf16FromUtf8;
using text::Utf8FromLatin1;
using text::Utf8FromUtf16;

}  // namespace crt
