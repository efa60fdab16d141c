#pragma once
// Shows the glitch and VHS overrides of the global volume when the noise option is on
// and the highest cleared extra stage asks for them; the additional-options popup calls
// RefreshVolumeProfile after it stores the option.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Visual/PostProcessVolume.h"

class VolumeProfileControl : public engine::Behaviour {
 public:
  static constexpr const char* kGlitch = "Glitch";
  static constexpr const char* kVhs = "VHS";

  engine::Ref<PostProcessVolume> volume_CRT;  // set in the scene; not driven here
  engine::Ref<PostProcessVolume> volume_Global;

  void RefreshVolumeProfile();
  void SetGlitchActive(bool value);
  void SetVhsActive(bool value);
  bool IsGlitchActive() const;
  bool IsVhsActive() const;
  void ToggleGlitch() { SetGlitchActive(!IsGlitchActive()); }
  void ToggleVhs() { SetVhsActive(!IsVhsActive()); }

 protected:
  void Start() override { RefreshVolumeProfile(); }

 private:
  const VolumeProfile* Profile() const;
};
