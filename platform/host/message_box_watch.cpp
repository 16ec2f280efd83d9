/*
 * Holds the single watcher in a file-level pointer; telling of a shown box does nothing while none
 * is set.
 */
#include "platform/host/message_box_watch.h"

namespace host {
namespace {
MessageBoxWatcher watcher = nullptr;
}

void WatchMessageBoxes(MessageBoxWatcher newWatcher) {
  watcher = newWatcher;
}

bool MessageBoxesWatched() {
  return watcher != nullptr;
}

void TellMessageBoxShown(const MessageBoxShown& box) {
  if (watcher != nullptr) watcher(box);
}

}  // namespace host
