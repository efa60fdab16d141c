/*
 * Turns a fixed English caption into the id of its text-table entry by a binary search through a
 * constant table. A lookup compares string views over literals, so it allocates nothing and
 * changes no state. CaptionText takes the first entry not below the caption, then checks that this
 * entry really is the caption. All of this relies on the table staying in byte order, where a
 * space comes before letters and capitals come before small letters. A new caption must go in at
 * its byte-order place, or lookups of it and of its neighbours may miss.
 */
#include "content/boot/CaptionTexts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace content::boot {
namespace {

// Sorted by caption, for a binary search.
constexpr std::pair<std::string_view, TextEnum> kCaptions[] = {
    {"A very small share of people may have seizures when exposed to flashing lights",
     TextEnum::UI_caption_pse_line1},
    {"ALL SECTORS RESTORED", TextEnum::UI_caption_all_sectors_restored},
    {"ARROWS  CHOOSE      ENTER / A  DEPLOY      ESC / B  CLOSE", TextEnum::UI_caption_keys_choose_deploy},
    {"ARROWS / STICK  SELECT      ENTER / A  CONFIRM", TextEnum::UI_caption_keys_select_confirm},
    {"ARROWS / STICKS  SCROLL      ESC / B  CLOSE", TextEnum::UI_caption_keys_scroll},
    {"BACK", TextEnum::UI_caption_back},
    {"BENCHMARK", TextEnum::UI_node_mode_benchmark},
    {"BENCHMARK COMPLETE", TextEnum::UI_BenchMark_Complete_01},
    {"BEST", TextEnum::UI_caption_best},
    {"BIT REWARD", TextEnum::UI_caption_bit_reward},
    {"BOSS", TextEnum::UI_caption_boss},
    {"BOSS SIGNAL INCOMING", TextEnum::UI_caption_boss_incoming},
    {"CLICK OUTSIDE OR B  CLOSE", TextEnum::UI_caption_click_outside_close},
    {"CONNECTION LOST", TextEnum::UI_Sector_Deploy_01},
    {"CORE GAINS UNLOCKED", TextEnum::UI_caption_core_gains},
    {"CORRUPTION", TextEnum::UI_badsector_corrupt},
    {"DAMAGE", TextEnum::UI_caption_damage},
    {"DEPLOY", TextEnum::UI_badsector_deploy},
    {"DESCENT", TextEnum::UI_caption_descent},
    {"DISCONNECT", TextEnum::UI_badsector_disconnect},
    {"DUMMY HP", TextEnum::UI_caption_dummy_hp},
    {"EARNED THIS RUN", TextEnum::UI_caption_earned},
    {"ELIMINATE", TextEnum::UI_caption_eliminate},
    {"ELIMINATE IN TIME", TextEnum::UI_caption_eliminate_in_time},
    {"ENTER / A  START      ESC / B  CLOSE", TextEnum::UI_caption_keys_start},
    {"ESC: PAUSE", TextEnum::UI_caption_pause_key},
    {"EXIT TO TITLE", TextEnum::UI_menu_exit},
    {"EXTRA STAGE", TextEnum::UI_caption_extra_stage},
    {"EXTRA STAGE CLEARED", TextEnum::UI_caption_extra_cleared},
    {"Enable a weapon to deploy", TextEnum::UI_caption_enable_weapon},
    {"FIRST RUN", TextEnum::UI_caption_first_run},
    {"Flash strength can be lowered in OPTIONS > PHOTOSENSITIVITY.", TextEnum::UI_caption_pse_line4},
    {"HIGH RECORD", TextEnum::UI_benchmark_highrecord},
    {"HITS", TextEnum::UI_caption_hits},
    {"HOLD OUT - HITS LEFT", TextEnum::UI_caption_hold_out},
    {"HOLD THE LINE", TextEnum::UI_caption_hold_the_line},
    {"HOLD TO CLEAR", TextEnum::UI_caption_hold_to_clear},
    {"INFINITY", TextEnum::UI_caption_infinity},
    {"INTEGRITY", TextEnum::UI_caption_integrity},
    {"LAST RECORD", TextEnum::UI_benchmark_lastattempt},
    {"LIMIT", TextEnum::UI_caption_limit},
    {"LOADING", TextEnum::UI_loading},
    {"LOOP COMPLETE", TextEnum::UI_caption_loop_complete},
    {"MENU", TextEnum::UI_caption_menu},
    {"MODULES", TextEnum::UI_caption_modules},
    {"NEXT LEVEL", TextEnum::UI_caption_next_level},
    {"NEXT SECTOR", TextEnum::UI_caption_next_sector},
    {"NO DATA RECOVERED", TextEnum::UI_caption_no_data_recovered},
    {"NODE TREE", TextEnum::UI_caption_node_tree},
    {"NOTHING IS BANKED IN AN OVERCLOCK", TextEnum::UI_caption_overclock_no_bank},
    {"NOTHING RECOVERED", TextEnum::UI_caption_nothing_recovered},
    {"OVERCLOCK", TextEnum::UI_node_mode_overclock_name},
    {"OVERCLOCK FAILED", TextEnum::UI_OverClock_Deploy_01},
    {"OVERCLOCK STABLE", TextEnum::UI_caption_overclock_stable},
    {"PAUSED", TextEnum::UI_menu_paused},
    {"PHASE SHIFT", TextEnum::UI_caption_phase_shift},
    {"PHOTOSENSITIVITY WARNING", TextEnum::UI_caption_pse_warning},
    {"PRESS ANY KEY TO CONTINUE", TextEnum::UI_caption_press_any_key},
    {"PRESS ANY KEY TO REBOOT", TextEnum::UI_caption_press_to_reboot},
    {"PURGE BEFORE TIMEOUT", TextEnum::UI_caption_purge_before_timeout},
    {"PURGE TARGETS", TextEnum::UI_caption_purge_targets},
    {"PURGED", TextEnum::UI_caption_purged},
    {"REBOOT", TextEnum::UI_caption_reboot},
    {"REBOOTING", TextEnum::UI_caption_rebooting},
    {"REDEPLOY", TextEnum::UI_caption_redeploy},
    {"REMAINING", TextEnum::UI_caption_remaining},
    {"REPLAY", TextEnum::UI_caption_replay},
    {"REROUTING PROCESS MEMORY", TextEnum::UI_caption_rerouting_memory},
    {"RESUME", TextEnum::UI_menu_resume},
    {"RETRY", TextEnum::UI_caption_retry},
    {"RUN AGAIN", TextEnum::UI_caption_run_again},
    {"S Y S T E M   D E F E N S E   P R O T O C O L", TextEnum::UI_caption_subtitle},
    {"SECTOR", TextEnum::UI_badsector_sector},
    {"SECTOR CLEARED", TextEnum::UI_Sector_Clear_01},
    {"SETTINGS", TextEnum::UI_menu_settings},
    {"SPAWN", TextEnum::UI_caption_spawn},
    {"STATUS", TextEnum::UI_caption_status},
    {"STAY UNTOUCHED", TextEnum::UI_caption_stay_untouched},
    {"SURVIVE", TextEnum::UI_caption_survive},
    {"Stop playing at once if you feel dizzy, see altered vision or feel unwell.",
     TextEnum::UI_caption_pse_line3},
    {"TAB / SELECT: PANEL", TextEnum::UI_caption_panel_keys},
    {"TARGET", TextEnum::UI_caption_target},
    {"TARGETS HOLD - SIMULATION SUSPENDED", TextEnum::UI_caption_simulation_suspended},
    {"THE CORE THROTTLED BACK", TextEnum::UI_caption_core_throttled},
    {"THREAT PATTERN REWRITING - STAND BY", TextEnum::UI_caption_threat_rewriting},
    {"TIMEOUT", TextEnum::UI_caption_timeout},
    {"TRAINING", TextEnum::UI_caption_training},
    {"TRAINING PAUSED", TextEnum::UI_caption_training_paused},
    {"WEAPON BRANCH", TextEnum::UI_node_branch_weapon_name},
    {"hold 3 s", TextEnum::UI_caption_hold_3s},
    {"or patterns. This game shows bright flashes, fast motion and screen effects.",
     TextEnum::UI_caption_pse_line2},
};

}  // namespace

// Matches the whole caption exactly, including letter case, punctuation and runs of spaces: "BACK"
// is found, "Back" is not, and the key hints need their double and sixfold spaces just as the
// table has them. A caption that is not listed, the empty one included, gives an empty optional,
// so the caller decides what to show then.
std::optional<TextEnum> CaptionText(std::string_view caption) {
  // One past the last entry: the limit of the search and also its "nothing found" result, so it
  // must not be read through.
  const auto* end = std::end(kCaptions);
  // Halves the range at each step, so about seven comparisons cover the table. The lambda takes an
  // entry on the left and a bare caption on the right, the way lower_bound calls it, so no pair
  // has to be built for the search. It must keep the order the table is sorted in: "EXTRA STAGE
  // CLEARED" stands before "Enable a weapon to deploy" because X (88) is below n (110), and "BOSS"
  // before "BOSS SIGNAL INCOMING" because a prefix sorts first.
  const auto* it = std::lower_bound(std::begin(kCaptions), end, caption,
                                    [](const auto& entry, std::string_view c) { return entry.first < c; });
  // lower_bound gives a place even when nothing matches, so both tests are needed. "BOSS RUSH"
  // stops at "BOSS SIGNAL INCOMING" and fails the comparison; "zoom" sorts after the last entry
  // and gives end, which is tested first because it->first would then read beyond the table.
  if (it == end || it->first != caption) return std::nullopt;
  return it->second;
}

}  // namespace content::boot
