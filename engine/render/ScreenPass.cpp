/*
 * Keeps one process-wide list of passes, filled with the built-in ones when a call here first
 * needs it, and finds a pass by a linear search on its name.
 */
#include "engine/render/ScreenPass.h"

#include "engine/render/passes/BuiltInPasses.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<ScreenPass>>& Passes() {
  static std::vector<std::unique_ptr<ScreenPass>> passes = MakeBuiltInPasses();
  return passes;
}
}  // namespace

ScreenPass* ScreenPasses::Find(const std::string& name) {
  for (const auto& p : Passes())
    if (p->name() == name) return p.get();
  return nullptr;
}

bool ScreenPasses::SetActive(const std::string& name, bool active) {
  ScreenPass* p = Find(name);
  if (p == nullptr) return false;
  p->SetActive(active);
  return true;
}

void ScreenPasses::Add(std::unique_ptr<ScreenPass> pass) {
  // A null pass, or one whose name is already taken, is dropped and destroyed with the argument,
  // so a later Add can't replace or hide an earlier pass.
  if (pass && Find(pass->name()) == nullptr) Passes().push_back(std::move(pass));
}

const std::vector<std::unique_ptr<ScreenPass>>& ScreenPasses::All() { return Passes(); }

bool ScreenPasses::AnyActive() {
  for (const auto& p : Passes())
    if (p->active()) return true;
  return false;
}

void ScreenPasses::ResetAll() {
  for (const auto& p : Passes()) {
    p->SetActive(false);
    p->SetIntensity(0.5f);
  }
}

}  // namespace engine
