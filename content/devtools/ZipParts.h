#pragma once
// Packs named parts into a zip archive in memory: how the demo scene (and the workbook
// tests) make a small .xlsx of their own.
#include <string>
#include <utility>
#include <vector>

namespace content::devtools {

using ZipPart = std::pair<std::string, std::string>;  // name inside the archive, bytes

// The archive's bytes; empty when libzip refuses (it never does for plain names).
std::string ZipParts(const std::vector<ZipPart>& parts);

}  // namespace content::devtools
