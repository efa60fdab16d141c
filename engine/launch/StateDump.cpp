/*
 * Takes a snapshot of the clocks and loaded scenes as JSON. DumpState lists the scenes and hands
 * their root objects to DumpObject, which recurses through the children, so the output nests as
 * the hierarchy does. WriteStateDump builds the whole text first and then saves it, logging a
 * failure.
 */
#include "engine/launch/StateDump.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Inactive objects are written too; the two active flags tell them apart.
nlohmann::json DumpObject(const GameObject& g) {
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : g.components()) {
    // A destroyed component can still be in the list, so it is skipped here.
    if (c->IsDestroyed()) continue;
    nlohmann::json entry = {{"type", c->TypeName()}};
    // Components that are not a Behaviour get no "enabled" key, so a reader must allow for its
    // absence.
    if (auto* b = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = b->enabled();
    components.push_back(std::move(entry));
  }
  nlohmann::json children = nlohmann::json::array();
  for (const Transform* t : g.transform().children()) children.push_back(DumpObject(t->gameObject()));
  // A braced list of string-first pairs becomes a JSON object, not an array.
  return {{"name", g.name()},
          {"tag", g.tag()},
          {"layer", g.layer()},
          {"activeSelf", g.activeSelf()},
          {"activeInHierarchy", g.activeInHierarchy()},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

}  // namespace

nlohmann::json DumpState(Engine& engine) {
  const TimeState& t = engine.time();
  nlohmann::json scenes = nlohmann::json::array();
  // May be null: the scenes then all say "active": false and the name below is empty.
  Scene* active = engine.scenes().GetActiveScene();
  for (Scene* s : engine.world().LoadedScenes()) {
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* g : s->GetRootGameObjects())
      if (!g->IsDestroyed()) objects.push_back(DumpObject(*g));
    scenes.push_back(
        {{"name", s->name()}, {"path", s->path()}, {"active", s == active}, {"objects", std::move(objects)}});
  }
  return {{"frame", t.frameCount},
          {"time", t.time},
          {"unscaledTime", t.unscaledTime},
          {"timeScale", t.timeScale},
          {"activeScene", active ? active->name() : ""},
          {"scenes", std::move(scenes)}};
}

bool WriteStateDump(Engine& engine, const std::filesystem::path& file) {
  const std::string text = DumpState(engine).dump(2) + "\n";
  std::string error;
  if (!AtomicFile::Write(file, text, &error)) {
    Log::Error(fmt::format("State dump could not be written to {}: {}", file.string(), error));
    return false;
  }
  return true;
}

}  // namespace engine
