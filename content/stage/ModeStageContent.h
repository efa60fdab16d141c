#pragma once
// The extra-stage, infinity and training stage scenes with their popups:
// Addresses::kExtraStageScene, Addresses::kInfinityScene and
// Addresses::kDummyStageScene.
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
