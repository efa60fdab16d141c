#pragma once
// A JSON picture of what the screen-space UI shows, for layout checks from outside: the
// screen and its safe area, and every drawn element of the active screen-space canvases
// with its rectangle in screen pixels (origin bottom-left), its root canvas's scale factor
// (screen pixels per canvas unit), its visible alpha, its clip rectangle, whether it is a
// control's hit graphic (with the hit rectangle its raycast padding gives) or a text (with
// its font size).
#include <filesystem>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

nlohmann::json DumpLayout(Engine& engine);
// Written atomically; false and a log line on failure.
bool WriteLayoutDump(Engine& engine, const std::filesystem::path& file);

}  // namespace engine
