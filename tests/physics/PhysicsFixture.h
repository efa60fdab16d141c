/*
 * Builds small physics scenes and turns trigger callbacks into lines of text that can be compared.
 * The circle and box helpers give each object a Probe, and those probes all write to the fixture's
 * one journal, so the order of its lines is the order of delivery across objects. A test places
 * colliders, calls Step so that the world reports, then calls Take to read and empty the journal
 * before its next stage.
 */
#pragma once
// A running engine with helpers to place colliders and record the trigger reports that
// reach each object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener2D.h"

namespace physicstest {

using Journal = std::vector<std::string>;

// Writes "<object> enter|exit <other object or gone>" for every report it hears.
struct Probe : engine::Behaviour, engine::TriggerListener2D {
  Probe(Journal& j) : journal(j) {}
  Journal& journal;
  // Runs after the line is recorded, so a hook that destroys or moves objects cannot alter the
  // line it reacts to.
  std::function<void(const engine::TriggerEvent2D&)> onEnter;
  void OnTriggerEnter2D(const engine::TriggerEvent2D& e) override {
    journal.push_back(name() + " enter " + OtherName(e));
    if (onEnter) onEnter(e);
  }
  void OnTriggerExit2D(const engine::TriggerEvent2D& e) override {
    journal.push_back(name() + " exit " + OtherName(e));
  }
  static std::string OtherName(const engine::TriggerEvent2D& e) {
    return e.other() ? e.other()->name() : std::string("gone");
  }
};

struct PhysicsTest : ::testing::Test {
  engine::Engine engine;
  Journal journal;
  // Frames only run hooks and destruction: the tests step the world themselves.
  PhysicsTest() { engine.time().timeScale = 0.0f; }

  engine::PhysicsWorld2D& world() { return engine::PhysicsWorld2D::Current(); }
  void Step() { world().Step(0.02f); }

  engine::GameObject& Object(const std::string& name, engine::Vector2 at, const char* layer = "Default") {
    engine::GameObject& g = engine::CreateObject(name);
    engine::TransformOf(g).SetPosition({at.x, at.y, 0.0f});
    engine::SetLayer(g, engine::LayerMask::NameToLayer(layer));
    return g;
  }
  engine::CircleCollider2D& Circle(const std::string& name, engine::Vector2 at, float radius, bool trigger,
                                   const char* layer = "Default") {
    engine::GameObject& g = Object(name, at, layer);
    engine::AddComponentTo<Probe>(g, journal);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(radius);
    c.SetIsTrigger(trigger);
    return c;
  }
  engine::BoxCollider2D& Box(const std::string& name, engine::Vector2 at, engine::Vector2 size, bool trigger,
                             const char* layer = "Default") {
    engine::GameObject& g = Object(name, at, layer);
    engine::AddComponentTo<Probe>(g, journal);
    auto& c = engine::AddComponentTo<engine::BoxCollider2D>(g);
    c.SetSize(size);
    c.SetIsTrigger(trigger);
    return c;
  }
  // Writes the transform only; pairs and queries follow at the next Step.
  static void MoveTo(engine::Component& c, engine::Vector2 at) {
    c.transform().SetPosition({at.x, at.y, 0.0f});
  }
  Journal Take() {
    Journal out = std::move(journal);
    // A moved-from vector is valid but its contents are unspecified, so this clear is what
    // guarantees that the next stage starts from an empty journal.
    journal.clear();
    return out;
  }
};

}  // namespace physicstest
