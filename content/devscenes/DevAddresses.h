#pragma once
// The development scenes and the prototype templates they build, each address written once.
namespace content::dev {

inline constexpr const char* kEnemiesScene = "Dev/TestScenes/PrototypeEnemies";
inline constexpr const char* kArrangersScene = "Dev/TestScenes/Arrangers";

inline constexpr const char* kMalware = "Dev/Prototypes/Malware";
inline constexpr const char* kRansom = "Dev/Prototypes/Ransom";
inline constexpr const char* kSpybot = "Dev/Prototypes/Spybot";
inline constexpr const char* kScarecrow = "Dev/Prototypes/Scarecrow";
inline constexpr const char* kTrojan = "Dev/Prototypes/Trojan";
inline constexpr const char* kWorm = "Dev/Prototypes/Worm";
inline constexpr const char* kRansomLine = "Dev/Prototypes/RansomLine";
inline constexpr const char* kSpybotShot = "Dev/Prototypes/SpybotShot";
inline constexpr const char* kBurstEffect = "Dev/Prototypes/BurstEffect";
inline constexpr const char* kBitPickup = "Dev/Prototypes/BitPickup";
inline constexpr const char* kGridCell = "Dev/Prototypes/GridCell";
inline constexpr const char* kDeathEffect = "Dev/Prototypes/DeathEffect";

}  // namespace content::dev
