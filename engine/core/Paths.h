#pragma once
// Where a running executable finds its files: everything is relative to its own
// location, so programs run straight from the build tree (<build>/bin).
#include <filesystem>

namespace engine {

std::filesystem::path ExecutableDir();
// <dir of the executable>/../content: the built content, address root "Assets/Content/".
std::filesystem::path DefaultContentDir();
// <dir of the executable>/../resources: the built-in resource folder.
std::filesystem::path DefaultResourceDir();

}  // namespace engine
