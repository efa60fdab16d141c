#pragma once
// A placeholder kept for a save test that was never written: its hooks do nothing.
#include "engine/core/Behaviour.h"

namespace EditorTest {

// What the save test would have covered; nothing reads it.
enum class TestSaveType { None = 0, Node = 1 };

class TestSaveSystem : public engine::Behaviour {
 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace EditorTest
