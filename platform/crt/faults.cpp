/*
 * Keeps test fault switches in file-level state. The arming calls set them and the runtime's Take
 * calls consume them, so each arming fires at most once, and Reset clears all four. The counters
 * count down: after FailWriteNumber(3), TakeWriteFailure returns false, false, true, then false
 * again.
 */
#include "platform/crt/faults.h"

#include <chrono>
#include <thread>

namespace crt::faults {
namespace {
int writesUntilFailure = 0;
bool renameFails = false;
int allocationsUntilFailure = 0;
int writeStallMs = 0;
}  // namespace

void FailWriteNumber(int n) {
  // A zero or negative n disarms the fault.
  writesUntilFailure = n > 0 ? n : 0;
}

void StallNextWrite(int milliseconds) {
  writeStallMs = milliseconds > 0 ? milliseconds : 0;
}

void FailNextRename() {
  renameFails = true;
}

void FailAllocationNumber(int n) {
  allocationsUntilFailure = n > 0 ? n : 0;
}

void Reset() {
  writesUntilFailure = 0;
  renameFails = false;
  allocationsUntilFailure = 0;
  writeStallMs = 0;
}

bool TakeWriteFailure() {
  if (writesUntilFailure == 0) return false;
  return --writesUntilFailure == 0;
}

void TakeWriteStall() {
  const int stall = writeStallMs;
  writeStallMs = 0;
  if (stall > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stall));
}

bool TakeRenameFailure() {
  const bool fails = renameFails;
  renameFails = false;
  return fails;
}

bool TakeAllocationFailure() {
  if (allocationsUntilFailure == 0) return false;
  return --allocationsUntilFailure == 0;
}

}  // namespace crt::faults
