/*
 * Base fixture that puts characters into a running engine without booting a scene. The constructor
 * fixes the random seed and empties the stat layers before it creates the managers, and derived
 * fixtures build on that. MakePlayer writes the stats first, then builds the object and runs a
 * frame; MakeEnemy assigns the stats, applies them with InitStatus and runs no frame. Tests that
 * change an enemy's data afterwards have to call InitStatus again.
 */
#pragma once
// A stage in miniature: an engine, a run controller, run statistics and the player's stat
// layers handed in directly (no tables, no saves), plus makers for the player and enemies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/jobs/ParallelFor.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Stat/PlayerStat.h"

// An enemy kind with no behaviour of its own: the base rules alone.
struct PlainEnemy : EnemyCharacterBehaviour {
  void OnUpdate(float) override {}
};

// An empty list still gives a real sheet without values, never a null one.
inline StatSheet MakeSheet(std::initializer_list<std::pair<StatId, double>> values) {
  auto sheet = std::make_shared<StatBase>();
  for (const auto& [id, v] : values) sheet->SetStat(static_cast<int>(id), StatValue(BigDouble(v)));
  return sheet;
}

struct CharacterFixture : ::testing::Test {
  // Declared first, so it is built before the managers and destroyed after the other members; the
  // raw pointers below are borrowed from it and not deleted here.
  engine::Engine engine;
  IngameManager* run = nullptr;
  StatisticsManager* stats = nullptr;
  EnemyManager* manager = nullptr;
  engine::ScopedSerialJobs serialJobs;

  CharacterFixture() {
    engine::Random::InitState(7);
    // Has to be off before a player component is added, because the tests hand in the layers
    // themselves.
    PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
    SetStats({});
    run = &engine::AddComponentTo<IngameManager>(engine::CreateObject("IngameManager"));
    stats = &engine::AddComponentTo<StatisticsManager>(engine::CreateObject("StatisticsManager"));
    manager = &engine::AddComponentTo<EnemyManager>(engine::CreateObject("EnemyManager"));
  }

  // The base layer; the other layers stay empty.
  static void SetStats(std::initializer_list<std::pair<StatId, double>> values) {
    // Replaces whole sheets, so a later call drops what an earlier one set: after MakePlayer, a
    // call with only a RAM rate leaves no health base behind.
    PlayerStat& layers = *PlayerStat::instance();
    layers.Stat_Base(MakeSheet(values));
    layers.Node_Stat(MakeSheet({}));
    layers.Overclock_Stat(MakeSheet({}));
    layers.CommonModule_Stat(MakeSheet({}));
    // The combined sheet is given the same values directly, as a second sheet of its own, instead
    // of being summed from the layers.
    layers.PlayerCharacterStat = MakeSheet(values);
  }

  PlayerCharacterBehaviour& MakePlayer(double hp, double def = 0) {
    // Written before the component exists, since the constructor left the layers empty. Rates of 1
    // keep the bases as given, so MakePlayer(1000) starts with 1000 health.
    SetStats({{StatId::stat_common_hp_base, hp},
              {StatId::stat_common_hp_rate, 1},
              {StatId::stat_common_def_base, def},
              {StatId::stat_common_def_rate, 1},
              {StatId::stat_common_movespeed, 5}});
    engine::GameObject& go = engine::CreateObject("Player");
    engine::SetTag(go, "Player");
    engine::SetLayer(go, engine::LayerMask::NameToLayer("PlayerBody"));
    auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(go);
    engine::AddComponentTo<engine::CircleCollider2D>(go).SetRadius(0.4f);
    engine::AddComponentTo<CollisionTriggerBody>(go).characterType = Enum_CharacterType::Player;
    run->player = &player;
    // The player has lived through one frame when the caller gets it.
    engine.Frame();
    return player;
  }

  template <class T = PlainEnemy>
  T& MakeEnemy(double hp, engine::Vector3 at = {}) {
    engine::GameObject& go = engine::CreateObject("Enemy");
    engine::SetLayer(go, engine::LayerMask::NameToLayer("EnemyBody"));
    engine::TransformOf(go).SetPosition(at);
    auto& enemy = engine::AddComponentTo<T>(go);
    auto& col = engine::AddComponentTo<engine::CircleCollider2D>(go);
    col.SetRadius(0.5f);
    col.SetIsTrigger(true);
    engine::AddComponentTo<CollisionTriggerBody>(go).characterType = Enum_CharacterType::Enemy;
    // Correction factors of 1 leave the numbers as they are; the 10 damage is what contact tests
    // count per bite.
    enemy.enemyStat = EnemyStat(EnemyStat::Args{.maxHp = BigDouble(hp),
                                                .hpCorrect = 1,
                                                .Dmg = BigDouble(10),
                                                .dmgCorrect = 1,
                                                .Def = BigDouble(0),
                                                .defCorrect = 1});
    enemy.InitStatus();
    return enemy;
  }
};
