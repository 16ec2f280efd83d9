// A message box is a window like any other, so a host that shows windows has
// nothing more to do for one. Whoever watches the program without a screen
// (the headless host, which tests drive) still wants to know what the box
// says: the box tells it here, to a watcher set below the platform, and the
// Host table keeps to what the program needs of the world.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace host {

// A message box that is shown and waits for its answer, in its own window.
struct MessageBoxShown {
  WindowId window = 0;
  std::string textUtf8;
  std::string captionUtf8;
  unsigned style = 0;
};

using MessageBoxWatcher = void (*)(const MessageBoxShown& box);

// One watcher at a time; null: nobody watches.
void WatchMessageBoxes(MessageBoxWatcher watcher);
// So that the box spends nothing on its texts when nobody reads them.
bool MessageBoxesWatched();
void TellMessageBoxShown(const MessageBoxShown& box);

}  // namespace host
