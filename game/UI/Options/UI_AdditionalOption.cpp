/*
 * Connects four option widgets to the options save record. At start it installs an action on each
 * widget, then loads the stored values into them silently. From then on a change runs from the
 * widget through its action into the record and is saved at once. The noise toggle also refreshes
 * the scene's volume profile.
 */
#include "game/UI/Options/UI_AdditionalOption.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Visual/VolumeProfileControl.h"

void UI_AdditionalOption::OnStart() {
  // The panel lives in a popup template, which cannot point at the scene's volume switch.
  if (!volumeProfileControl) {
    const auto found = engine::Engine::Current().world().FindObjectsByType<VolumeProfileControl>();
    // The first switch found is used; with none in the world the noise option is still saved, just
    // without a refresh.
    if (!found.empty()) volumeProfileControl = found.front();
  }
  engine::Ref<UI_AdditionalOption> self(this);
  if (btn_DPSCounter)
    btn_DPSCounter->SetOnValueChangedAction([](bool on) {
      SaveDataManager::instance().Options().isDPSCounter = on;
      SaveDataManager::instance().SaveOptionsData();
    });
  if (btn_DamageDebug)
    btn_DamageDebug->SetOnValueChangedAction([](bool on) {
      SaveDataManager::instance().Options().isDamageDebug = on;
      SaveDataManager::instance().SaveOptionsData();
    });
  if (btn_NoiseEffect)
    btn_NoiseEffect->SetOnValueChangedAction([self](bool on) {
      SaveDataManager::instance().Options().isNoiseEffect = on;
      SaveDataManager::instance().SaveOptionsData();
      if (self && self->volumeProfileControl) self->volumeProfileControl->RefreshVolumeProfile();
    });
  if (slider_GameSpeed)
    slider_GameSpeed->SetOnValueChangedAction([](float v) {
      SaveDataManager::instance().Options().gameSpeedRate = v;
      SaveDataManager::instance().SaveOptionsData();
    });
  // Loading without notification keeps the start of the panel from writing and saving the record
  // again.
  const Save_Options& options = SaveDataManager::instance().Options();
  if (btn_NoiseEffect) btn_NoiseEffect->SetValueWithoutNotify(options.isNoiseEffect);
  if (slider_GameSpeed) slider_GameSpeed->SetValueWithoutNotify(options.gameSpeedRate);
  if (btn_DamageDebug) btn_DamageDebug->SetValueWithoutNotify(options.isDamageDebug);
  if (btn_DPSCounter) btn_DPSCounter->SetValueWithoutNotify(options.isDPSCounter);
}
