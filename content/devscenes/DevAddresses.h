/*
 * Holds the string keys under which development scenes and templates are registered and later
 * loaded. Registering code and loading code use the same constant, so a misspelt name fails to
 * compile instead of failing a lookup at run time. The constants are inline, so any number of
 * source files can include them without duplicate definitions.
 */
#pragma once
// The development scenes and the prototype templates they build, each address written once.
namespace content::dev {

// Scene keys share the Dev/TestScenes/ prefix and are passed to RegisterScene along with a build
// function. Each must stay unique, as it is what tells one scene from another.
inline constexpr const char* kEnemiesScene = "Dev/TestScenes/PrototypeEnemies";
inline constexpr const char* kArrangersScene = "Dev/TestScenes/Arrangers";
inline constexpr const char* kWeaponsScene = "Dev/TestScenes/Weapons";
inline constexpr const char* kAreaAttacksScene = "Dev/TestScenes/AreaAttacks";
inline constexpr const char* kCameraBossScene = "Dev/TestScenes/CameraBoss";
inline constexpr const char* kFunctionTestScene = "Dev/TestScenes/FunctionTest";

// Template keys have their own Dev/Prototypes/ prefix, which keeps them apart from the scene keys.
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
// Registered by the arrangers scene's own Build, just before it loads the cell.
inline constexpr const char* kGridCell = "Dev/Prototypes/GridCell";
inline constexpr const char* kDeathEffect = "Dev/Prototypes/DeathEffect";
inline constexpr const char* kAimedShot = "Dev/Prototypes/AimedShot";
inline constexpr const char* kHomingTestShot = "Dev/Prototypes/HomingTestShot";
inline constexpr const char* kShotSpark = "Dev/Prototypes/ShotSpark";
inline constexpr const char* kChainBolt = "Dev/Prototypes/ChainBolt";
inline constexpr const char* kChainHit = "Dev/Prototypes/ChainHit";
inline constexpr const char* kShockMark = "Dev/Prototypes/ShockMark";
// The aura takes this one as its field and kCorrosionMark as the visual on enemies.
inline constexpr const char* kCorrosionField = "Dev/Prototypes/CorrosionField";
inline constexpr const char* kCorrosionPulse = "Dev/Prototypes/CorrosionPulse";
inline constexpr const char* kCorrosionMark = "Dev/Prototypes/CorrosionMark";
inline constexpr const char* kExplosion = "Dev/Prototypes/Explosion";
inline constexpr const char* kExplosionBurst = "Dev/Prototypes/ExplosionBurst";
inline constexpr const char* kReadoutTarget = "Dev/Prototypes/ReadoutTarget";
inline constexpr const char* kTestCharacter = "Dev/Prototypes/TestCharacter";
inline constexpr const char* kTestBoss = "Dev/Prototypes/TestBoss";
// Loaded by the camera and boss scene as the effect of the boss's entrance.
inline constexpr const char* kBossArrival = "Dev/Prototypes/BossArrival";

}  // namespace content::dev
