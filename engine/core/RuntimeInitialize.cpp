/*
 * Keeps one process-wide list of start-up hooks and runs those of a given phase in registration
 * order. An ordinary throw is logged and the loop goes on; a StartupFailure ends the phase and
 * sets a flag that Failed reports.
 */
#include "engine/core/RuntimeInitialize.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {
struct Entry {
  InitializePhase phase;
  std::string name;
  std::function<void()> hook;
};
std::vector<Entry>& Entries() {
  // Built on first use, so Register works from static initialisers in whatever order they run.
  static std::vector<Entry> entries;
  return entries;
}
bool g_failed = false;
}  // namespace

bool RuntimeInitialize::Register(InitializePhase phase, std::string name, std::function<void()> hook) {
  Entries().push_back({phase, std::move(name), std::move(hook)});
  return true;
}

void RuntimeInitialize::Run(InitializePhase phase) {
  // Hooks may register more hooks; index loop over a growing list is safe.
  auto& entries = Entries();
  // Other phases leave the flag alone, so a failure in an earlier phase stays visible.
  if (phase == InitializePhase::StaticReset) g_failed = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].phase != phase) continue;
    // Copied because a hook that registers another can reallocate the list and move the entry
    // being run.
    auto hook = entries[i].hook;
    std::string name = entries[i].name;
    try {
      hook();
    } catch (const StartupFailure& e) {
      Log::Error(e.what());
      g_failed = true;
      return;
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Start-up hook '{}' threw: {}", name, e.what()));
    } catch (...) {
      Log::Error(fmt::format("Start-up hook '{}' threw an unknown exception", name));
    }
  }
}

bool RuntimeInitialize::Failed() { return g_failed; }

std::size_t RuntimeInitialize::Count(InitializePhase phase) {
  std::size_t n = 0;
  for (const auto& e : Entries()) n += e.phase == phase;
  return n;
}

}  // namespace engine
