#pragma once
// The effect templates of this folder, registered by address: the electric chain's bolt,
// the expanding ring, the damage-debug label, the decorative shard projectile and the
// dash of a dashed circle.
namespace VisualTemplates {

inline constexpr const char* kLightningBolt = "Assets/Content/Prefabs/Effects/LightningBolt.prefab";
inline constexpr const char* kExpandingRing = "Assets/Content/Prefabs/Effects/ExpandingRing.prefab";
inline constexpr const char* kDataShard = "Assets/Content/Prefabs/Effects/DataShard.prefab";
inline constexpr const char* kDash = "Assets/Content/Prefabs/Effects/Dash.prefab";
// The damage label lives at DebugDamageText::kTemplateAddress.

inline constexpr const char* kBoltArt = "Assets/Content/Art/Effects/LightningBolt";
inline constexpr const char* kRingArt = "Assets/Content/Art/Effects/Ring";
inline constexpr const char* kCrackArt = "Assets/Content/Art/Effects/CrackNoise";
inline constexpr const char* kFlowArt = "Assets/Content/Art/Effects/FlowLine";
inline constexpr const char* kDashArt = "Assets/Content/Art/Effects/Dash";
inline constexpr const char* kShardArt = "Assets/Content/Art/Effects/Shard";
inline constexpr const char* kPixelArt = "Assets/Content/Art/Effects/Pixel";
inline constexpr const char* kDamageTickArt = "Assets/Content/Art/Effects/DamageTick";

// Safe to call more than once.
void Register();

}  // namespace VisualTemplates
