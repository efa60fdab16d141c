#pragma once
// Readable type names for logs and state dumps ("engine::Transform", "PopupManager").
#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);

// The name as the game's logs write it: namespaces joined with '.' ("Studio.EventManager").
std::string DottedTypeName(const std::type_info& type);

}  // namespace engine
