#pragma once
// The framework's shared constants: reference UI sizes, physics layer and tag names, the
// module-function keys the weapon and module code uses, a settings address; and the
// handheld-console check.
#include "game/HalcyFramework/Base/ContentAddresses.h"
namespace HalcyStatic {

inline const float UI_BaseSizeX = 1280.0f;
inline const float UI_BaseSizeY = 720.0f;
inline const float UI_MaxSizeX = 1680.0f;
inline const float UI_MaxSizeY = 720.0f;
inline const float BottomUI_Expand = 554.0f;
inline const float BottomUI_Normal = 428.0f;

inline constexpr const char* LAYER_ENEMY_ATTACK = "EnemyAttack";
inline constexpr const char* LAYER_PLAYER_ATTACK = "PlayerAttack";
inline constexpr const char* LAYER_ENEMY_BODY = "EnemyBody";
inline constexpr const char* LAYER_PLAYER_BODY = "PlayerBody";
inline constexpr const char* LAYER_ENEMY_REPEATER = "Repeater";
inline constexpr const char* LAYER_DROP_ITEM = "DropItem";
inline constexpr const char* TAG_ENEMY = "Enemy";
inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* PATH_ENEMY_MATERIAL_PROPERTY = Addresses::kEnemyMaterialProperties;

// Module-function keys; each text is its own name.
inline constexpr const char* BypassUnit = "BypassUnit";
inline constexpr const char* SoftcalcUnit = "SoftcalcUnit";
inline constexpr const char* Overdrive = "Overdrive";
inline constexpr const char* Sniper = "Sniper";
inline constexpr const char* SuperKnockback = "SuperKnockback";
inline constexpr const char* Impact = "Impact";
inline constexpr const char* Stalker = "Stalker";
inline constexpr const char* SuperPiercing = "SuperPiercing";
inline constexpr const char* fragment = "fragment";
inline constexpr const char* Vaccum = "Vaccum";
inline constexpr const char* Dropper = "Dropper";
inline constexpr const char* Concentrator = "Concentrator";
inline constexpr const char* Contagion = "Contagion";
inline constexpr const char* DustExplosion = "DustExplosion";
inline constexpr const char* LightningRod = "LightningRod";
inline constexpr const char* ElectroMagnet = "ElectroMagnet";
inline constexpr const char* Blow = "Blow";
inline constexpr const char* Repeater = "Repeater";

// This build never runs on a handheld console.
bool IsSteamDeck();
// True when "SteamDeck" or "STEAM_DECK" is "1" in the environment.
bool IsSteamDeckByEnvironment();

}  // namespace HalcyStatic
