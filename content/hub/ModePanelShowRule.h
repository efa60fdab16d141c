#pragma once
// A hub mode panel's gate: shows its panel while the rule holds, re-read whenever the hub
// refreshes (a purchase, a toggle), so a panel appears the moment its unlock is bought.
#include <functional>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/Services/RefreshManager.h"

namespace content {

class ModePanelShowRule : public HalcyBehaviour, public IRefreshable {
 public:
  std::function<bool()> rule;
  engine::Ref<engine::GameObject> panel;
  void Refresh() override {
    const bool shown = rule && rule();
    if (panel && engine::ActiveSelf(*panel) != shown) engine::SetActive(*panel, shown);
  }

 protected:
  void OnStart() override {
    RefreshManager::instance()->RegisterRefreshable(gameObject());
    Refresh();
  }
  void OnUpdate(float /*deltaTime*/) override {}
  void OnOnDestroy() override {
    RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
  }
};

}  // namespace content
