// Waiting on the host while the events it reports go where they belong.
//
// The window manager turns the host's events into messages; a call below it
// that waits on the host (a sound played to its end) must not swallow them.
// The window manager names its handler here, and such a call waits through
// PumpHostEvents without knowing who takes what arrives.
#pragma once

#include "platform/host/host.h"

namespace kernel {

using HostEventHandler = void (*)(const host::Event& event);

// The one handler of the process; null until the window manager sets it.
void SetHostEventHandler(HostEventHandler handler);

// Waits at most timeoutMs for the host's next event, then hands it and every
// event ready after it to the handler. Without a handler there are no
// windows for them, and they are let go.
void PumpHostEvents(int timeoutMs);

}  // namespace kernel
