#pragma once
// A font of the built-in resource folder, by its resource path ("Fonts & Materials/..."):
// the path text components take as their font address, and the file that holds the glyphs.
#include <filesystem>
#include <string>

struct FontAsset {
  std::string path;
  std::filesystem::path file;
};
