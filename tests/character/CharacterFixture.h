#pragma once
// A stage in miniature: an engine, a run controller, run statistics and the player's stat
// layers handed in directly (no tables, no saves), plus makers for the player and enemies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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

inline StatSheet MakeSheet(std::initializer_list<std::pair<StatId, double>> values) {
  auto sheet = std::make_shared<StatBase>();
  for (const auto& [id, v] : values) sheet->SetStat(static_cast<int>(id), StatValue(BigDouble(v)));
  return sheet;
}

struct CharacterFixture : ::testing::Test {
  engine::Engine engine;
  IngameManager* run = nullptr;
  StatisticsManager* stats = nullptr;
  EnemyManager* manager = nullptr;
  engine::ScopedSerialJobs serialJobs;

  CharacterFixture() {
    engine::Random::InitState(7);
    PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
    SetStats({});
    run = &engine::GameObject::Create("IngameManager").AddComponent<IngameManager>();
    stats = &engine::GameObject::Create("StatisticsManager").AddComponent<StatisticsManager>();
    manager = &engine::GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
  }

  // The base layer; the other layers stay empty.
  static void SetStats(std::initializer_list<std::pair<StatId, double>> values) {
    PlayerStat& layers = *PlayerStat::instance();
    layers.Stat_Base(MakeSheet(values));
    layers.Node_Stat(MakeSheet({}));
    layers.Overclock_Stat(MakeSheet({}));
    layers.CommonModule_Stat(MakeSheet({}));
    layers.PlayerCharacterStat = MakeSheet(values);
  }

  PlayerCharacterBehaviour& MakePlayer(double hp, double def = 0) {
    SetStats({{StatId::stat_common_hp_base, hp},
              {StatId::stat_common_hp_rate, 1},
              {StatId::stat_common_def_base, def},
              {StatId::stat_common_def_rate, 1},
              {StatId::stat_common_movespeed, 5}});
    engine::GameObject& go = engine::GameObject::Create("Player");
    go.SetTag("Player");
    go.SetLayer(engine::LayerMask::NameToLayer("PlayerBody"));
    auto& player = go.AddComponent<PlayerCharacterBehaviour>();
    go.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    go.AddComponent<CollisionTriggerBody>().characterType = Enum_CharacterType::Player;
    run->player = &player;
    engine.Frame();
    return player;
  }

  template <class T = PlainEnemy>
  T& MakeEnemy(double hp, engine::Vector3 at = {}) {
    engine::GameObject& go = engine::GameObject::Create("Enemy");
    go.SetLayer(engine::LayerMask::NameToLayer("EnemyBody"));
    go.transform().SetPosition(at);
    auto& enemy = go.AddComponent<T>();
    auto& col = go.AddComponent<engine::CircleCollider2D>();
    col.SetRadius(0.5f);
    col.SetIsTrigger(true);
    go.AddComponent<CollisionTriggerBody>().characterType = Enum_CharacterType::Enemy;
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
