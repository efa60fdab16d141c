#pragma once
// Sets the desktop hardware cursor once at start-up from the cursor settings asset.
#include "game/HalcyFramework/Base/Singleton.h"

class CursorManager : public Singleton<CursorManager> {
 public:
  // Not on a phone. A missing asset, a missing Default image or an image without pixels
  // logs an error and keeps the system cursor. True when the cursor image was set.
  bool Init();

 private:
  friend class Singleton<CursorManager>;
  CursorManager() = default;
};
