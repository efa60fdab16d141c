/*
 * Answers whether the game runs on a handheld console, once as a fixed no and once from the
 * environment.
 */
#include "game/HalcyFramework/Screen/HalcyStatic.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace HalcyStatic {

bool IsSteamDeck() { return false; }

bool IsSteamDeckByEnvironment() {
  for (const char* name : {"SteamDeck", "STEAM_DECK"}) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once, main thread
    // An unset variable gives null, which strcmp must not receive; a value such as "true" does not
    // count.
    if (value && std::strcmp(value, "1") == 0) return true;
  }
  return false;
}

}  // namespace HalcyStatic
