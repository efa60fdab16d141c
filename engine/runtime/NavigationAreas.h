#pragma once
// The names of the navigation areas, by index, as the navigation system declares them.
// Empty until a navigation module registers its areas; lookups then simply find nothing.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NavigationAreas {
 public:
  // Replaces the registered names; index i is the name's area index.
  static void SetAreas(std::vector<std::string> names);
  // The area index of the name (the first, should a name repeat); -1 when it is not an area.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
