// synth RECIPE.json OUT.wav: renders one sound recipe into a 16-bit mono WAV file.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/tools/synth/Synth.h"
#include "engine/audio/WavWriter.h"

namespace {

int Run(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: synth RECIPE.json OUT.wav\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1]);
  // With exceptions off, bad text yields a discarded value instead of a throw. A file that can't
  // be opened reads as empty, so it ends here too.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    std::fprintf(stderr, "synth: %s is not JSON\n", argv[1]);
    return 1;
  }
  std::string error;
  auto recipe = synth::ParseRecipe(json, error);
  if (!recipe) {
    std::fprintf(stderr, "synth: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::vector<float> samples = synth::Render(*recipe);
  const std::filesystem::path out(argv[2]);
  std::error_code ec;
  // The error code keeps this from throwing; a folder that can't be made is left for the write
  // below to report.
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  if (!engine::WriteWav16(out, samples, 1, recipe->sampleRate)) {
    std::fprintf(stderr, "synth: can't write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // ParseRecipe throws when a key such as "loop" holds the wrong JSON type, and that ends here as
  // exit code 1.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "synth: %s\n", e.what());
    return 1;
  }
}
