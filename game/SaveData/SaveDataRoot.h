#pragma once
// The per-application data folder the save folder sits in.
#include <filesystem>

std::filesystem::path SaveDataRoot();
