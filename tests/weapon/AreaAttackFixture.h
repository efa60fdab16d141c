#pragma once
// The stage of the area attacks: the scene fixture plus an inert weapon of a given row whose
// function data the attack objects carry, and helpers that build the attack objects.
#include "engine/core/ObjectCalls.h"
#include "game/Weapon/AttackType/CorrosionBase.h"
#include "game/Weapon/AttackType/ElectricBase.h"
#include "game/Weapon/AttackType/ExplosionBase.h"
#include "tests/weapon/SceneFixture.h"

namespace weapontest {

struct AreaTest : SceneTest {
  // A weapon that never attacks by itself: only its stats and function data are used.
  WeaponBase& Inert(int row, std::initializer_list<std::pair<int, double>> stats,
                    std::initializer_list<std::pair<int, int>> modules = {}) {
    engine::GameObject& g = engine::CreateObject("Weapon", &player->transform());
    auto& w = engine::AddComponentTo<WeaponBase>(g);
    w.SetOwner(player);
    w.SetWeaponData(row);
    StatBase base = Sheet({{310, 1.0}, {340, 1.0}, {380, 1.0}});
    for (const auto& [id, v] : stats) base.SetStat(id, BaseValue(v));
    w.SetStatBase(&base);
    w.SetNodeStat(nullptr);
    w.SetOverclockStat(nullptr);
    for (const auto& [group, id] : modules) w.EquipModuleByData(group, id);
    w.RefreshTotalStat();
    return w;
  }
  static double Taken(const EnemyCharacterBehaviour& e) { return (e.maxHealth - e.currentHealth).ToDouble(); }
};

}  // namespace weapontest
