/*
 * Takes the data folder from HALCY_DATA_DIR, else the working directory.
 */
#include "game/SaveData/SaveDataRoot.h"

#include <cstdlib>

std::filesystem::path SaveDataRoot() {
  if (const char* dir = std::getenv("HALCY_DATA_DIR")) return dir;
  return std::filesystem::current_path();
}
