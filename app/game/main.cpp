// Entry point of the game. The engine core replaces this placeholder loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
  int frames = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  engine::Log::Info("game: no scenes are registered yet; nothing to play");
  return frames >= 0 ? 0 : 1;
}
