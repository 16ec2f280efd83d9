/*
 * Keeps the handler the window manager names; PumpHostEvents waits once with the timeout, then
 * drains each ready event with zero waits.
 */
#include "platform/kernel/host_events.h"

namespace kernel {
namespace {
constinit HostEventHandler handler = nullptr;
}  // namespace

void SetHostEventHandler(HostEventHandler newHandler) {
  handler = newHandler;
}

void PumpHostEvents(int timeoutMs) {
  host::Host& h = host::Current();
  host::Event e;
  if (!h.WaitEvent(e, timeoutMs)) return;
  if (handler != nullptr) handler(e);
  while (h.WaitEvent(e, 0)) {
    if (handler != nullptr) handler(e);
  }
}

}  // namespace kernel
