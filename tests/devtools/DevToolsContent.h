#pragma once
// The developer-tool scenes, registered once per test program.
#include "content/devtools/DevToolsScenes.h"

inline void RegisterDevToolsContentOnce() {
  static const bool done = (content::RegisterDevToolsScenes(), true);
  (void)done;
}
