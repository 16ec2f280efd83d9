// UTF-8 as the host system speaks it, UTF-16 as the program does. The
// conversions are the host's own, so that the platform and the hosts read
// text the same way; see platform/host/text.h.
#pragma once

#include "platform/host/text.h"

namespace crt {

using host::text::Latin1FromUtf8;
using host::text::Utf16FromUtf8;
using host::text::Utf8FromLatin1;
using host::text::Utf8FromUtf16;

}  // namespace crt
