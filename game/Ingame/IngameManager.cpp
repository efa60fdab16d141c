#include "game/Ingame/IngameManager.h"

#include <algorithm>

namespace {
std::uint32_t nextRunId = 0;
}

void IngameManager::Awake() {
  CreateInstance();
  runId_ = ++nextRunId;
}

void IngameManager::AddCurrency(CurrencyType type, int amount) {
  if (IsDecided()) return;
  currency_[type] += amount;
}

void IngameManager::AddForceCurrency(CurrencyType type, int amount) { currency_[type] += amount; }

void IngameManager::AddModuleToInventory(int moduleId, int amount) { modules_[moduleId] += amount; }

std::int64_t IngameManager::Currency(CurrencyType type) const {
  auto it = currency_.find(type);
  return it == currency_.end() ? 0 : it->second;
}

int IngameManager::ModuleCount(int moduleId) const {
  auto it = modules_.find(moduleId);
  return it == modules_.end() ? 0 : it->second;
}

bool IngameManager::IsRare(CurrencyType type) {
  return type == CurrencyType::RAM || type == CurrencyType::Cache || type == CurrencyType::Script ||
         type == CurrencyType::Unknown;
}

void IngameManager::RegisterItemDrop(engine::Behaviour& item, CurrencyType type) {
  auto& set = IsRare(type) ? rareItems_ : ordinaryItems_;
  auto same = [&item](const engine::Ref<engine::Behaviour>& r) { return r.Get() == &item; };
  if (std::find_if(set.begin(), set.end(), same) == set.end()) set.emplace_back(&item);
}

void IngameManager::UnregisterItemDrop(engine::Behaviour& item) {
  auto same = [&item](const engine::Ref<engine::Behaviour>& r) { return r.Get() == &item; };
  for (auto* set : {&rareItems_, &ordinaryItems_}) {
    auto it = std::find_if(set->begin(), set->end(), same);
    if (it != set->end()) {
      *it = set->back();
      set->pop_back();
    }
  }
}

void IngameManager::SetAppearBoss(engine::Behaviour& boss) {
  appearedBoss = &boss;
  isAppearBoss = true;
}

void IngameManager::AddModuleBenchmark(int level, int /*dropId*/, engine::Vector3 /*position*/) {
  lastModuleLevel = std::max(lastModuleLevel, level);
  ++moduleBenchmarkDrops;
}
