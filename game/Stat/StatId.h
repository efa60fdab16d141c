#pragma once
// The stats of a stat sheet: field name and stat id of each, in sheet order.
// The stat id is the key shared by the stat table and every stat-id column of the
// node, module, weapon and overclock tables. Needs nothing but the standard library and
// the attack types (whose header lists the weapon kinds' unlock stats), so the table
// checker can use it too.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/DataTable/Enum/AttackType.h"

// X(field name, stat id), in field order. Order is stat-id order except that the extra
// weapons' own stats (800..1120) come after the data-mining stats and before the
// extra-weapon unlocks: they were appended to the sheet when the extras were added. The
// weapon kinds' unlocks come from the attack types' list, in kind order.
#define HALCY_STAT_FIELDS(X)                 \
  X(monster_spawn_interval, 10)              \
  X(monster_spawn_max, 20)                   \
  X(monster_spawnrate_enhance, 30)           \
  X(monster_spawnrate_alter, 40)             \
  X(monster_spawnrate_corrupt, 50)           \
  X(resource_collect_range, 60)              \
  X(resource_bit_amount, 70)                 \
  X(resource_bit_add, 80)                    \
  X(resource_bit_rate, 90)                   \
  X(resource_byte_amount, 100)               \
  X(resource_byte_add, 110)                  \
  X(resource_byte_rate, 120)                 \
  X(resource_ram_amount, 130)                \
  X(resource_ram_add, 140)                   \
  X(resource_ram_rate, 150)                  \
  X(resource_cache_amount, 160)              \
  X(resource_cache_add, 170)                 \
  X(resource_cache_rate, 180)                \
  X(resource_script_amount, 190)             \
  X(resource_script_add, 200)                \
  X(resource_script_rate, 210)               \
  X(resource_drop_add, 220)                  \
  X(resource_drop_rate, 230)                 \
  X(resource_product_add, 240)               \
  X(resource_product_rate, 250)              \
  X(modifier_atkspd, 260)                    \
  X(modifier_dmg, 270)                       \
  X(modifier_fixdmg, 280)                    \
  X(stat_common_damage_base, 290)            \
  X(stat_common_damage_add, 300)             \
  X(stat_common_damage_rate, 310)            \
  X(stat_common_fixdamage_base, 320)         \
  X(stat_common_fixdamage_add, 330)          \
  X(stat_common_fixdamage_rate, 340)         \
  X(stat_common_damage_defignore, 350)       \
  X(stat_common_atkspeed_base, 360)          \
  X(stat_common_atkspeed_add, 370)           \
  X(stat_common_atkspeed_rate, 380)          \
  X(stat_common_critrate_base, 390)          \
  X(stat_common_critrate_add, 400)           \
  X(stat_common_critdmg_base, 410)           \
  X(stat_common_critdmg_add, 420)            \
  X(stat_common_hp_base, 430)                \
  X(stat_common_hp_add, 440)                 \
  X(stat_common_hp_rate, 450)                \
  X(stat_common_def_base, 460)               \
  X(stat_common_def_add, 470)                \
  X(stat_common_def_rate, 480)               \
  X(stat_common_movespeed, 490)              \
  X(stat_common_distance, 500)               \
  X(stat_common_pierce, 510)                 \
  X(stat_common_knockback, 520)              \
  X(stat_common_area, 530)                   \
  X(stat_projectile_speed, 540)              \
  X(stat_projectile_add, 550)                \
  X(stat_projectile_angle, 560)              \
  X(stat_projectile_homing, 570)             \
  X(stat_projectile_lifetime, 580)           \
  X(stat_projectile_damage_add, 581)         \
  X(stat_projectile_damage_rate, 582)        \
  X(stat_projectile_stkspeed, 583)           \
  X(stat_projectile_distance, 584)           \
  X(stat_projectile_knockback, 585)          \
  X(stat_projectile_damage_cycle, 586)       \
  X(stat_explosion_waittime, 590)            \
  X(stat_explosion_rangedrop_rate, 600)      \
  X(stat_explosion_extra_count, 610)         \
  X(stat_explosion_extra_interval, 620)      \
  X(stat_explosion_extra_dmg_rate, 621)      \
  X(stat_explosion_damage_add, 622)          \
  X(stat_explosion_damage_rate, 623)         \
  X(stat_explosion_stkspeed, 624)            \
  X(stat_explosion_area, 625)                \
  X(stat_explosion_knockback, 626)           \
  X(stat_corrosion_maxstack, 630)            \
  X(stat_corrosion_duration, 640)            \
  X(stat_corrosion_dmg_interval, 650)        \
  X(stat_corrosion_damage_add, 651)          \
  X(stat_corrosion_damage_rate, 652)         \
  X(stat_corrosion_stkspeed, 653)            \
  X(stat_corrosion_area, 654)                \
  X(stat_corrosion_knockback, 655)           \
  X(stat_electric_chaincount, 660)           \
  X(stat_electric_distance, 670)             \
  X(stat_electric_chaintarget, 680)          \
  X(stat_electric_dmgdrop, 690)              \
  X(stat_electric_shock, 700)                \
  X(stat_electric_angle, 710)                \
  X(stat_electric_damage_add, 711)           \
  X(stat_electric_damage_rate, 712)          \
  X(stat_electric_stkspeed, 713)             \
  X(stat_electric_range, 714)                \
  X(stat_electric_knockback, 715)            \
  X(use_weapon_count, 9999)                  \
  HALCY_WEAPON_KIND_UNLOCK_STATS(X)          \
  X(unlock_ui_garbagecollector, 14000)       \
  X(unlock_ui_moduleslot, 15000)             \
  X(module_MaxCurrentWatt, 15010)            \
  X(module_Watt_add, 15020)                  \
  X(module_Slot_default, 15030)              \
  X(module_Slot_add, 15040)                  \
  X(module_reward_default, 15050)            \
  X(module_reward_add, 15060)                \
  X(module_benchmark_DescentDuration, 15070) \
  X(unlock_mode_benchmark, 16000)            \
  X(unlock_mode_overclock, 17000)            \
  X(resource_conversion_bit2mb, 20000)       \
  X(resource_conversion_byte2mb, 20010)      \
  X(resource_conversion_mb2cache, 20020)     \
  X(resource_generate_cache_speed, 20030)    \
  X(resource_limit_amount, 20040)            \
  X(unlock_mode_datamining, 21000)           \
  X(resource_datamining_speed, 21010)        \
  X(resource_datamining_yield, 21020)        \
  X(resource_datamining_cost, 21030)         \
  X(resource_datamining_bit2cache, 21040)    \
  X(resource_datamining_capacity, 21050)     \
  X(stat_deadbolt_rate, 800)                 \
  X(stat_deadbolt_count, 810)                \
  X(stat_grenade_atkspd, 900)                \
  X(stat_grenade_speed, 910)                 \
  X(stat_grenade_decelate, 920)              \
  X(stat_grenade_delaytime, 930)             \
  X(stat_grenade_extra_count, 940)           \
  X(stat_grenade_waittime, 950)              \
  X(stat_poison_rate, 1000)                  \
  X(stat_static_rate, 1100)                  \
  X(stat_static_chaincount, 1110)            \
  X(stat_static_chaintarget, 1120)           \
  X(unlock_weapon_extra_deadbolt, 22000)     \
  X(unlock_weapon_extra_grenade, 22010)      \
  X(unlock_weapon_extra_poison, 22020)       \
  X(unlock_weapon_extra_static, 22030)

#define HALCY_STAT_COUNT_ONE(name, id) +1
inline constexpr std::size_t kStatCount = 0 HALCY_STAT_FIELDS(HALCY_STAT_COUNT_ONE);
#undef HALCY_STAT_COUNT_ONE

// Stat ids by field name: StatId::stat_common_damage_add is 300.
enum class StatId : int {
#define HALCY_STAT_ENUM(name, id) name = id,
  HALCY_STAT_FIELDS(HALCY_STAT_ENUM)
#undef HALCY_STAT_ENUM
};

struct StatIdInfo {
  int id;
  std::string_view name;
};

// Every stat id with its field name, in field order.
inline constexpr std::array<StatIdInfo, kStatCount> kStatIdList = {{
#define HALCY_STAT_INFO(name, id) StatIdInfo{id, #name},
    HALCY_STAT_FIELDS(HALCY_STAT_INFO)
#undef HALCY_STAT_INFO
}};

namespace stat_id_detail {
// 0-based field places, one enumerator per field.
enum Place : int {
#define HALCY_STAT_PLACE(name, id) name,
  HALCY_STAT_FIELDS(HALCY_STAT_PLACE)
#undef HALCY_STAT_PLACE
      PlaceCount
};
static_assert(PlaceCount == static_cast<int>(kStatCount));
}  // namespace stat_id_detail

// The 0-based field place of a stat id, or -1 when the id names no stat. A switch over
// constants (a listed id twice would not compile), so nothing is searched at run time.
constexpr int StatFieldIndex(int statId) noexcept {
  switch (statId) {
#define HALCY_STAT_CASE(name, id) \
  case id: return stat_id_detail::name;
    HALCY_STAT_FIELDS(HALCY_STAT_CASE)
#undef HALCY_STAT_CASE
    default: return -1;
  }
}

constexpr bool IsStatId(int statId) noexcept { return StatFieldIndex(statId) >= 0; }
