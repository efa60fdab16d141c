#pragma once
// A JSON picture of the running engine for checks from outside: the clocks, the
// active scene, and for each loaded scene its object tree with names, tags, layers,
// active flags and component types (with the enabled flag of behaviours).
#include <filesystem>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

nlohmann::json DumpState(Engine& engine);
// Writes it atomically (AtomicFile: a fresh temporary file, then rename), only over a regular
// file or a new one; false and a log line on failure.
bool WriteStateDump(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
