#pragma once
// The extra-stage, infinity and training stage scenes with their popups:
// "Assets/Content/Scenes/ExtraStageScene", "Assets/Content/Scenes/ModeInfinityScene" and
// "Assets/Content/Scenes/DummyStageScene".
namespace content {
void RegisterExtraStageContent();
void RegisterInfinityContent();
void RegisterDummyStageContent();
inline void RegisterModeStageContent() {
  RegisterExtraStageContent();
  RegisterInfinityContent();
  RegisterDummyStageContent();
}
}  // namespace content
