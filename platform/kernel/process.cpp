// The running process as the system names it, and plain waiting: both as
// the host has them.
#include "platform/api/kernel.h"
#include "platform/host/host.h"

DWORD GetCurrentProcessId() {
  return static_cast<DWORD>(host::Current().ProcessId());
}

void Sleep(DWORD milliseconds) {
  host::Current().Sleep(milliseconds);
}
