/*
 * Keeps one process-wide list of commands keyed by exact component type and command name, and runs
 * them by text. Run narrows step by step from object to component to command, and returns a
 * sentence at the first step that fails. Add and CommandsOf work on the same list, which is
 * searched linearly.
 */
#include "engine/core/ComponentCommands.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Entry {
  std::type_index type;
  std::string command;
  ComponentCommands::Action action;
};

std::vector<Entry>& Entries() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::vector<Entry> entries;
  return entries;
}

bool NameMatches(const std::string& full, const std::string& wanted) {
  if (full == wanted) return true;
  // Only the part after the last "::" counts: "game::ui::Menu" matches "Menu" or the full name,
  // but not "ui::Menu".
  const auto cut = full.rfind("::");
  return cut != std::string::npos && full.compare(cut + 2, std::string::npos, wanted) == 0;
}

std::string Joined(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

void ComponentCommands::Add(std::type_index type, const std::string& command, Action action) {
  for (Entry& e : Entries())
    if (e.type == type && e.command == command) {
      e.action = std::move(action);
      return;
    }
  Entries().push_back({type, command, std::move(action)});
}

std::vector<std::string> ComponentCommands::CommandsOf(const Component& component) {
  std::vector<std::string> names;
  const std::type_index type = typeid(component);
  for (const Entry& e : Entries())
    if (e.type == type) names.push_back(e.command);
  return names;
}

std::string ComponentCommands::Run(const World& world, const std::string& object, const std::string& component,
                                   const std::string& command) {
  GameObject* g = world.FindByName(object, true);
  if (g == nullptr) return fmt::format("no object named '{}' in the loaded scenes", object);
  // Collects the type names passed over, for the message when none matches.
  std::vector<std::string> present;
  for (const auto& c : g->components()) {
    if (!c || c->IsPendingDestroy()) continue;
    const std::string type = c->TypeName();
    if (!NameMatches(type, component)) {
      present.push_back(type);
      continue;
    }
    const Component& held = *c;
    // The dynamic type, compared exactly: a command registered for a base class is not found on a
    // derived component.
    const std::type_index index = typeid(held);
    for (const Entry& e : Entries())
      if (e.type == index && e.command == command) {
        // A copy: the command may register others or replace itself.
        const Action action = e.action;
        action(*c);
        return {};
      }
    // The first component whose name matches settles the call; later ones of that name are not
    // tried.
    return fmt::format("{} on '{}' has no command '{}' (its commands: {})", type, object, command,
                       Joined(CommandsOf(*c)));
  }
  return fmt::format("'{}' has no component '{}' (it has: {})", object, component, Joined(present));
}

}  // namespace engine
