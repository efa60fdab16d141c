/*
 * Gives each asset address a compile-time constant, so a misspelt name fails to compile where a
 * misspelt string would only fail at load time. The constants are inline, so every source file
 * that includes them shares one definition. Two of them are not finished addresses: formatting
 * kExtraPhaseShiftPattern with 3 gives a name ending in _03 and with 10 one ending in _10, and
 * kCurrencyPickupPrefix followed by "Bit" ends in Currency_Bit. They are plain char pointers, so
 * compare them by their text and not with == between two pointers.
 */
#pragma once
// Every asset address the code names, each written once: the content that builds an asset
// (content/) and the game code that loads it read the same constant. It sits at the bottom
// of the game so both reach it. Addresses the tables name are listed in
// content/ASSET-ADDRESSES.txt.
//
//   ContentRegistry::RegisterScene(Addresses::kSectorScene, BuildSector);
//   co_await SceneEntry::Enter(Addresses::kSectorScene);
namespace Addresses {

// Scenes.
inline constexpr const char* kCautionScene = "Assets/Content/Scenes/CautionScene";
// This address is kTitleScene's with _First added, so a prefix or substring match on the shorter
// one also hits this scene. Compare whole addresses.
inline constexpr const char* kTitleSceneFirst = "Assets/Content/Scenes/TitleScene_First";
inline constexpr const char* kTitleScene = "Assets/Content/Scenes/TitleScene";
inline constexpr const char* kRebootScene = "Assets/Content/Scenes/RebootScene";
// The one scene here that sits in a subfolder, TestBed, so joining the Scenes folder and a scene
// name does not produce every scene address.
inline constexpr const char* kNodeScene = "Assets/Content/Scenes/TestBed/Test_NodeScene";
// The address starts its last part with Mode, as kInfinityScene's does, while the overclock,
// benchmark and extra stage scenes have no such prefix. Use the constant rather than building the
// path from a mode's name.
inline constexpr const char* kSectorScene = "Assets/Content/Scenes/ModeSectorScene";
inline constexpr const char* kOverclockScene = "Assets/Content/Scenes/OverclockScene";
inline constexpr const char* kBenchmarkScene = "Assets/Content/Scenes/BenchmarkScene";
inline constexpr const char* kExtraStageScene = "Assets/Content/Scenes/ExtraStageScene";
inline constexpr const char* kInfinityScene = "Assets/Content/Scenes/ModeInfinityScene";
inline constexpr const char* kDummyStageScene = "Assets/Content/Scenes/DummyStageScene";

// Hub and menu popups.
inline constexpr const char* kOptionPopup = "Assets/Content/Prefabs/UI/UI_Option";
// The suffix is lower case here, unlike the capitalised endings of the popups around it; keep the
// case when the text is copied elsewhere.
inline constexpr const char* kOptionResetNotice = "Assets/Content/Prefabs/UI/UI_Option_reset";
inline constexpr const char* kStatusPopup = "Assets/Content/Prefabs/UI/UI_Status";
inline constexpr const char* kMenuPopup = "Assets/Content/Prefabs/UI/UI_Menu";
// The sector's selection popup has no mode name in its address, only ModeSelect, whereas the
// benchmark and overclock ones below spell theirs out.
inline constexpr const char* kSectorSelectPopup = "Assets/Content/Prefabs/UI/UI_ModeSelect_Level";
// Spelled BenchMark with a capital M, as in the benchmark's result and pause popups, but Benchmark
// in the scene and attack template addresses. A case-sensitive search for one spelling misses the
// other.
inline constexpr const char* kBenchmarkSelectPopup = "Assets/Content/Prefabs/UI/UI_Mode_BenchMark_Level";
inline constexpr const char* kOverclockSelectPopup = "Assets/Content/Prefabs/UI/UI_Mode_Overclock_Level";
// Not the same asset as kOverclockStatDescription: this address has Mode_Overclock in it, the
// other OverClock and StatDescription.
inline constexpr const char* kOverclockDescriptionCard =
    "Assets/Content/Prefabs/UI/UI_Mode_Overclock_Description";
inline constexpr const char* kModulePanel = "Assets/Content/Prefabs/UI/UI_Module_Panel";
inline constexpr const char* kDataMiningPopup = "Assets/Content/Prefabs/UI/UI_DataMining";
inline constexpr const char* kDemoThanksPopup = "Assets/Content/Prefabs/UI/UI_Node_DemoThanks";
inline constexpr const char* kAchievementToast = "Assets/Content/Prefabs/UI/UI_Achievement_Toast";
inline constexpr const char* kTutorialFrame = "Assets/Content/Prefabs/UI/UI_Tutorial_Frame";
inline constexpr const char* kAchievementPopup = "Assets/Content/Prefabs/UI/UI_Achievement_Popup";
// The loading and reboot canvases are in the Base subfolder, while kLoadingTransition and
// kRebootAnimation sit directly under UI.
inline constexpr const char* kLoadingCanvas = "Assets/Content/Prefabs/UI/Base/LoadingCanvas";
inline constexpr const char* kLoadingTransition = "Assets/Content/Prefabs/UI/LoadingTransition";
inline constexpr const char* kRebootCanvas = "Assets/Content/Prefabs/UI/Base/RebootCanvas";
inline constexpr const char* kRebootAnimation = "Assets/Content/Prefabs/UI/Loading_RebootAnimation";
// The .prefab ending is part of this address, though most popups here have none. Neither add nor
// strip an extension by rule: of the two mobile prefabs below, the joystick has one and the scaler
// does not.
inline constexpr const char* kGlobalSelectBox = "Assets/Content/Prefabs/UI/GlobalSelectBox.prefab";
inline constexpr const char* kMobileJoystick = "Assets/Content/Prefabs/MobileJoystick.prefab";
inline constexpr const char* kMobileUIScaler = "Assets/Content/Prefabs/MobileUIScaler";

// The run's result and pause popups, per mode (the benchmark's clear and over are one).
inline constexpr const char* kSectorClearPopup = "Assets/Content/Prefabs/UI/UI_Sector_Clear";
// A run that is over shows as Deploy in the address, not Over. The overclock, extra stage and
// infinity modes follow the same pattern, so search for Deploy when looking for these prefabs by
// path.
inline constexpr const char* kSectorOverPopup = "Assets/Content/Prefabs/UI/UI_Sector_Deploy";
inline constexpr const char* kSectorPausePopup = "Assets/Content/Prefabs/UI/UI_Sector_Pause";
// The result, pause and stat popups of this mode write OverClock with a capital C, while the
// selection popup and the scene write Overclock.
inline constexpr const char* kOverclockClearPopup = "Assets/Content/Prefabs/UI/UI_OverClock_Clear";
inline constexpr const char* kOverclockOverPopup = "Assets/Content/Prefabs/UI/UI_OverClock_Deploy";
inline constexpr const char* kOverclockPausePopup = "Assets/Content/Prefabs/UI/UI_OverClock_Pause";
inline constexpr const char* kOverclockStatDescription =
    "Assets/Content/Prefabs/UI/UI_OverClock_StatDescription";
// Serves both outcomes of a benchmark run, so there is no Deploy address to pair with it as the
// other modes have.
inline constexpr const char* kBenchmarkCompletePopup = "Assets/Content/Prefabs/UI/UI_BenchMark_Complete";
inline constexpr const char* kBenchmarkPausePopup = "Assets/Content/Prefabs/UI/UI_BenchMark_Pause";
inline constexpr const char* kExtraStageClearPopup = "Assets/Content/Prefabs/UI/UI_ExtraStage_Clear";
inline constexpr const char* kExtraStageOverPopup = "Assets/Content/Prefabs/UI/UI_ExtraStage_Deploy";
inline constexpr const char* kExtraStagePausePopup = "Assets/Content/Prefabs/UI/UI_ExtraStage_Pause";
// The dummy stage has a pause popup but no clear or over popup among these constants.
inline constexpr const char* kDummyPausePopup = "Assets/Content/Prefabs/UI/UI_Dummy_Pause";
inline constexpr const char* kInfinityClearPopup = "Assets/Content/Prefabs/UI/UI_Infinity_Clear";
inline constexpr const char* kInfinityOverPopup = "Assets/Content/Prefabs/UI/UI_Infinity_Deploy";
inline constexpr const char* kInfinityPausePopup = "Assets/Content/Prefabs/UI/UI_Infinity_Pause";
// The extra stage's phase banners, numbered 01..10 (fmt pattern).
inline constexpr const char* kExtraPhaseShiftPattern = "Assets/Content/Prefabs/UI/UI_ExtraPhaseShift_{:02}";

// Characters and pickups.
inline constexpr const char* kPlayerTemplate = "Assets/Content/Prefabs/Character/Player";
// The enemy addresses from here to the target dummy carry an Enemy_ prefix that the constant names
// leave out: kWormTemplate ends in Enemy_Worm.
inline constexpr const char* kMalwareTemplate = "Assets/Content/Prefabs/Character/Enemy_Malware";
inline constexpr const char* kRansomTemplate = "Assets/Content/Prefabs/Character/Enemy_Ransom";
inline constexpr const char* kWormTemplate = "Assets/Content/Prefabs/Character/Enemy_Worm";
inline constexpr const char* kTrojanTemplate = "Assets/Content/Prefabs/Character/Enemy_Trojan";
inline constexpr const char* kSpybotTemplate = "Assets/Content/Prefabs/Character/Enemy_Spybot";
inline constexpr const char* kRootkitTemplate = "Assets/Content/Prefabs/Character/Enemy_Rootkit";
inline constexpr const char* kFirewallTemplate = "Assets/Content/Prefabs/Character/Enemy_Firewall";
inline constexpr const char* kRepeaterTemplate = "Assets/Content/Prefabs/Character/Enemy_Repeater";
inline constexpr const char* kTargetDummyTemplate = "Assets/Content/Prefabs/Character/Enemy_TargetDummy";
// Kept in the Character folder with the enemies, but without their Enemy_ prefix, so a match on
// that prefix passes it by.
inline constexpr const char* kBenchmarkAttackTemplate = "Assets/Content/Prefabs/Character/Benchmark_Attack";
inline constexpr const char* kModuleBoxPickup = "Assets/Content/Prefabs/Item/ModuleBox";
// Shares the Currency folder with the currency pickups, yet its last part does not begin with
// Currency_, so the prefix below can never produce it. kModuleBoxPickup is a different asset, in
// the Item folder.
inline constexpr const char* kModuleDropBox = "Assets/Content/Prefabs/Currency/Module_Box";
// A currency pickup is this prefix and the currency's name ("Bit", "Byte", ...).
inline constexpr const char* kCurrencyPickupPrefix = "Assets/Content/Prefabs/Currency/Currency_";

// Weapons and their attack parts.
inline constexpr const char* kProjectileWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Projectile";
// The additional and fragment suffixes are lower case for these weapon prefabs, but capitalised in
// kExplosionAdditionalEffect and kProjectileFragmentArt.
inline constexpr const char* kProjectileAdditional =
    "Assets/Content/Prefabs/Weapon/Weapon_Projectile_additional";
inline constexpr const char* kProjectileFragment = "Assets/Content/Prefabs/Weapon/Weapon_Projectile_fragment";
inline constexpr const char* kDeadboltWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Deadbolt";
inline constexpr const char* kExplosionWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Explosion";
inline constexpr const char* kGrenadeWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Grenade";
inline constexpr const char* kElectricWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Electric";
inline constexpr const char* kStaticWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Static";
inline constexpr const char* kCorrosionWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Corrosion";
inline constexpr const char* kPoisonWeapon = "Assets/Content/Prefabs/Weapon/Weapon_Poison";
// An area rather than a weapon prefab by its address: it shares the folder but lacks the Weapon_
// prefix.
inline constexpr const char* kExplosionArea = "Assets/Content/Prefabs/Weapon/ExplosionArea";

// Effects.
inline constexpr const char* kProjectileHitEffect = "Assets/Content/Effect/VFX_Hit_Projectile";
inline constexpr const char* kExplosionHitEffect = "Assets/Content/Effect/VFX_Hit_Explosion";
inline constexpr const char* kElectricHitEffect = "Assets/Content/Effect/VFX_Hit_Electric";
// The projectile, explosion and electric hit effects have Hit_ in their addresses; this one does
// not, although its constant is named like them.
inline constexpr const char* kPoisonHitEffect = "Assets/Content/Effect/VFX_Poison";
inline constexpr const char* kCorrosionMark = "Assets/Content/Effect/VFX_Corrosion";
inline constexpr const char* kCorrosionWaveEffect = "Assets/Content/Effect/VFX_CorrosionWave";
// Separate from kExplosionHitEffect above, whose address differs only by Hit_; swapping the two
// still compiles, since both are plain strings.
inline constexpr const char* kExplosionEffect = "Assets/Content/Effect/VFX_Explosion";
inline constexpr const char* kExplosionAdditionalEffect = "Assets/Content/Effect/VFX_Explosion_Additional";
// Three constants end in LightningBolt: this one under Effect, kLightningBolt under
// Prefabs/Effects with a .prefab ending, and kBoltArt under Art/Effects. They are separate
// addresses and not interchangeable.
inline constexpr const char* kLightningEffect = "Assets/Content/Effect/VFX_LightningBolt";
inline constexpr const char* kDustExplosionEffect = "Assets/Content/Effect/VFX_DustExplosion";
inline constexpr const char* kModuleImpactEffect = "Assets/Content/Effect/VFX_Module_Impact";
inline constexpr const char* kVacuumEffect = "Assets/Content/Effect/VFX_Module_Vacuum";
inline constexpr const char* kBlowEffect = "Assets/Content/Effect/VFX_Module_Blow";
// From here to the end of the group the addresses leave the Effect folder for Prefabs and carry
// the .prefab extension.
inline constexpr const char* kDamageText = "Assets/Content/Prefabs/Debug/Debug_Damage.prefab";
inline constexpr const char* kLightningBolt = "Assets/Content/Prefabs/Effects/LightningBolt.prefab";
inline constexpr const char* kExpandingRing = "Assets/Content/Prefabs/Effects/ExpandingRing.prefab";
inline constexpr const char* kDataShard = "Assets/Content/Prefabs/Effects/DataShard.prefab";
inline constexpr const char* kDash = "Assets/Content/Prefabs/Effects/Dash.prefab";

// Art (content/art/<path>.svg).
inline constexpr const char* kBoltArt = "Assets/Content/Art/Effects/LightningBolt";
// The path in the note above is the part after Art/, so this address belongs to
// content/art/Effects/Ring.svg. The address itself has no extension.
inline constexpr const char* kRingArt = "Assets/Content/Art/Effects/Ring";
inline constexpr const char* kCrackArt = "Assets/Content/Art/Effects/CrackNoise";
inline constexpr const char* kFlowArt = "Assets/Content/Art/Effects/FlowLine";
// kDash is the prefab and this is the art; both end in Dash, and the type system cannot tell them
// apart.
inline constexpr const char* kDashArt = "Assets/Content/Art/Effects/Dash";
inline constexpr const char* kShardArt = "Assets/Content/Art/Effects/Shard";
inline constexpr const char* kPixelArt = "Assets/Content/Art/Effects/Pixel";
inline constexpr const char* kDamageTickArt = "Assets/Content/Art/Effects/DamageTick";
inline constexpr const char* kSelectFrameArt = "Assets/Content/Art/UI/SelectFrame";
inline constexpr const char* kJoystickRingArt = "Assets/Content/Art/UI/JoystickRing";
inline constexpr const char* kJoystickKnobArt = "Assets/Content/Art/UI/JoystickKnob";
inline constexpr const char* kCursorArt = "Assets/Content/Art/UI/Cursor";
inline constexpr const char* kWeaponPlayerArt = "Assets/Content/Art/Weapon/Player";
inline constexpr const char* kWeaponTargetArt = "Assets/Content/Art/Weapon/Target";
inline constexpr const char* kProjectileArt = "Assets/Content/Art/Weapon/Projectile";
// Written with a capital F, unlike the weapon prefab of the same name.
inline constexpr const char* kProjectileFragmentArt = "Assets/Content/Art/Weapon/Projectile_Fragment";
inline constexpr const char* kDeadboltArt = "Assets/Content/Art/Weapon/Deadbolt";

// Music and sound effects (content/sound/<path>.json).
inline constexpr const char* kHubMusic = "Assets/Content/Sound/BGM/Hub";
// Music addresses go through the BGM folder and effects through SFX. Following the note above,
// this one belongs to content/sound/BGM/Ending.json.
inline constexpr const char* kEndingMusic = "Assets/Content/Sound/BGM/Ending";
inline constexpr const char* kStageMusic = "Assets/Content/Sound/BGM/Stage";
inline constexpr const char* kBossMusic = "Assets/Content/Sound/BGM/Boss";
inline constexpr const char* kShotSound = "Assets/Content/Sound/SFX/Shot";
inline constexpr const char* kHitSound = "Assets/Content/Sound/SFX/Hit";
inline constexpr const char* kProjectileFadeSound = "Assets/Content/Sound/SFX/Projectile_Fade";
inline constexpr const char* kExplosionSound = "Assets/Content/Sound/SFX/Explosion";
inline constexpr const char* kEnemyDestroySound = "Assets/Content/Sound/SFX/Enemy_Destroy";
// The words are reversed against the constant name: the address ends in Hit_Player, which also
// begins with the whole of kHitSound's address, so only a full comparison separates the two.
inline constexpr const char* kPlayerHitSound = "Assets/Content/Sound/SFX/Hit_Player";
inline constexpr const char* kGrenadeChargeSound = "Assets/Content/Sound/SFX/Grenade_Charge";
inline constexpr const char* kElectricSound = "Assets/Content/Sound/SFX/Electric";
inline constexpr const char* kCorrosionSound = "Assets/Content/Sound/SFX/Corrosion";

// Settings assets.
inline constexpr const char* kGameAudioMixer = "Assets/Content/Scriptables/GameAudioMixer.mixer";
// These settings addresses keep their file extensions, .asset here and .mixer for the audio mixer,
// and the word before Scriptable is singular even where the constant is plural.
inline constexpr const char* kCursorSettings = "Assets/Content/Scriptables/CursorSettingScriptable.asset";
inline constexpr const char* kMobileInputSettings =
    "Assets/Content/Scriptables/MobileInputSettingScriptable.asset";
inline constexpr const char* kEnemyMaterialProperties =
    "Assets/Content/Scriptables/EnemyMaterialPropertyScriptable.asset";

}  // namespace Addresses
