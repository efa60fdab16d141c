#pragma once
// Where table bytes come from outside the asset store: the built content folder
// ("Assets/Content/" stands for <build>/content) or a plain folder of .bytes files.
#include <filesystem>

#include "game/DataTable/DataTableLoader.h"

// <folder of the running executable>/../content.
std::filesystem::path DefaultContentRoot();

// Reads "Assets/Content/<rest>" as <root>/<rest>; any other address, or a missing or
// unreadable file, is an absent asset.
DataTableLoader::BytesSource ContentRootSource(std::filesystem::path root);

// Reads the file named by the address's last part from one folder (tools, tests).
DataTableLoader::BytesSource TableFolderSource(std::filesystem::path folder);

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);
