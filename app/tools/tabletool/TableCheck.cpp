/*
 * Cross-checks the game's data tables and returns one line of text for each problem found. Checker
 * decodes the tables through the caller's loader; if one fails to decode, only the decoding
 * problems are returned. Otherwise a fixed run of checks follows references between tables, such
 * as stats, currencies, enemies and modules, and tests values such as periods, shares and kill
 * goals. The checks add to one shared list and carry on after a find, so a single run reports many
 * problems. An empty list means nothing was found.
 */
#include "app/tools/tabletool/TableCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/tools/tabletool/TextMarkup.h"
#include "game/DataTable/DataTableList.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/EnemyType.h"
#include "game/DataTable/Enum/NodeType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Format/RecordDecodeError.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_Enemy.h"
#include "game/DataTable/Rows/DataTable_EnemyGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark_ModuleGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Resource_Packing.h"
#include "game/DataTable/Rows/DataTable_Text.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/Stat/StatId.h"

namespace {

// The drop-packing lookup holds one entry for every amount up to the largest band start, all
// built at start-up; beyond this a band start is a typing slip that would exhaust memory.
constexpr int kMaxPackingAmount = 100000;

// Holds the state of one run: the problem list grows in the order of the checks, and the currency
// sets are filled on the way. A second Run on the same object would repeat the old lines, since
// nothing clears these members.
class Checker {
 public:
  explicit Checker(DataTableLoader& tables) : tables_(tables) {}

  std::vector<std::string> Run() {
    // Must come first, because the later checks read the tables it loads. Those checks don't
    // depend on each other: the currency sets are both filled and used within CheckCurrencies.
    LoadAll();
    if (!failedTables_.empty()) return problems_;  // cross-checking half the data misleads
    CheckStats();
    CheckGlobal();
    CheckCurrencies();
    CheckTexts();
    CheckEnemies();
    CheckModes();
    CheckModules();
    CheckNodesAndTutorials();
    CheckPacking();
    return problems_;
  }

 private:
  template <typename... Args>
  void Problem(fmt::format_string<Args...> format, Args&&... args) {
    problems_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void LoadAll() {
    // The generic lambda is called with a descriptor for each table. Loading one file at a time
    // inside its own try means a table that fails does not hide failures in the rest.
    ForEachDataTable([&](auto descriptor) {
      try {
        tables_.LoadAllData({std::string(descriptor.fileName)});
      } catch (const std::exception& e) {
        failedTables_.insert(std::string(descriptor.fileName));
        Problem("{}: does not decode: {}", descriptor.fileName, e.what());
      }
    });
  }

  // "row 5" in a keyed table (group -1), "row 2/5" (GroupID/ID) in a grouped one.
  static std::string RowName(int group, int id) {
    return group < 0 ? fmt::format("row {}", id) : fmt::format("row {}/{}", group, id);
  }

  bool HasStat(int id) { return tables_.Stat().contains(id); }

  // A stat-id column: 0 or less means "no bonus"; anything else must name a stat row.
  void StatRef(std::string_view table, int group, int id, std::string_view column, int statId) {
    if (statId > 0 && !HasStat(statId)) {
      Problem("{}: {} column {} names stat {}, which has no stat row", table, RowName(group, id), column,
              statId);
    }
  }

  void CheckStats() {
    // Goes from the code's list to the table, so a stat row whose id the list lacks is not
    // reported.
    for (const auto& info : kStatIdList) {
      if (!HasStat(info.id)) Problem("stat.bytes: no row for stat id {} ({})", info.id, info.name);
    }
  }

  void CheckGlobal() {
    if (!tables_.Global().contains(1)) Problem("global.bytes: no row with ID 1");
  }

  void NeedCurrency(CurrencyType kind, std::string_view user) {
    if (kind == CurrencyType::None) return;
    // The insert runs only when the kind is missing, and succeeds only the first time, so a kind
    // that ten rows need gives one line. currencyKinds_ must be filled before the first call, or
    // each kind would look missing.
    if (!currencyKinds_.contains(kind) && reportedKinds_.insert(kind).second) {
      Problem("currency.bytes: no row of Currency_Type {} ({}), needed by {}", static_cast<int>(kind),
              EnumName(kind).empty() ? "?" : EnumName(kind), user);
    }
  }

  void CheckCurrencies() {
    std::set<CurrencyType> seen;
    for (const auto& [id, row] : tables_.Currency()) {
      if (!seen.insert(row->Currency_Type).second) {
        Problem("currency.bytes: row {} repeats Currency_Type {}", id, static_cast<int>(row->Currency_Type));
      }
    }
    currencyKinds_ = seen;
    // The balances every new game creates are shown with their currency rows.
    for (CurrencyType kind : {CurrencyType::Bit, CurrencyType::Byte, CurrencyType::RAM, CurrencyType::Cache,
                              CurrencyType::Script}) {
      NeedCurrency(kind, "the saved balances");
    }
    for (const auto& [group, rows] : tables_.Enemy()) {
      for (const auto& [id, row] : rows) {
        const auto drop = row->DropCurrency;
        // Only these three kinds are looked up for a drop; an enemy row with another DropCurrency
        // is passed over here.
        if (drop == CurrencyType::Bit || drop == CurrencyType::Byte || drop == CurrencyType::RAM) {
          NeedCurrency(drop, fmt::format("enemy.bytes row {}/{}", group, id));
        }
      }
    }
    for (const auto& [group, rows] : tables_.Node()) {
      for (const auto& [id, row] : rows)
        NeedCurrency(row->currency_type, fmt::format("node.bytes row {}/{}", group, id));
    }
    for (const auto& [group, rows] : tables_.Module()) {
      for (const auto& [id, row] : rows) {
        NeedCurrency(row->Currency_type, fmt::format("module.bytes row {}/{}", group, id));
        NeedCurrency(row->UpgradeCurrenyType, fmt::format("module.bytes row {}/{}", group, id));
      }
    }
  }

  void CheckTexts() {
    const auto& text = tables_.Text();
    for (const auto& member : EnumMembers<TextEnum>::Members()) {
      if (!text.contains(static_cast<int>(member.value))) {
        Problem("text.bytes: no row for text id {} ({})", static_cast<int>(member.value), member.name);
      }
    }
    for (const auto& [id, row] : text) CheckTextCells(id, *row);
    for (const auto& [group, rows] : tables_.Mode_ExtraStage()) {
      // Only the group's first row is read, and front() needs the group to have one. A null cell
      // is caught before the name lookup and printed as "null".
      const auto& first = *rows.front().second;
      if (!first.result_TextEnum || !EnumFromName<TextEnum>(*first.result_TextEnum)) {
        Problem("mode_extrastage.bytes: group {} result_TextEnum \"{}\" names no text id", group,
                first.result_TextEnum.value_or("null"));
      }
    }
  }

  // Every language is written out: no empty cell, and no cell copied from another language
  // unless it is a proper name (one short word such as "Bit" or "Malware").
  void CheckTextCells(int id, const DataTable_Text& row) {
    // The cells are pointers into the row, so no text is copied and a null cell stays distinct
    // from an empty one. Their order matters: the first one with text becomes the reference in
    // CheckTextMarkup.
    const std::pair<const char*, const std::optional<std::string>*> cells[] = {
        {"ko", &row.ko},       {"en", &row.en}, {"ja", &row.ja},
        {"zh_CN", &row.zh_CN}, {"ru", &row.ru}, {"pt_BR", &row.pt_BR}};
    for (const auto& [language, cell] : cells) {
      if (!*cell || (*cell)->empty()) Problem("text.bytes: text id {} has no {} text", id, language);
    }
    // size() counts bytes, not letters, so a script with several bytes to a letter reaches 12
    // sooner. "Malware" at 7 bytes may repeat; "Game Over" may not, because of its space.
    auto properName = [](const std::string& t) { return t.size() <= 12 && t.find(' ') == std::string::npos; };
    for (std::size_t a = 0; a < std::size(cells); ++a) {
      // Starting at a + 1 compares each of the 15 pairs once. A text shared by three languages
      // still gives three lines, one for each pair.
      for (std::size_t b = a + 1; b < std::size(cells); ++b) {
        const auto& x = *cells[a].second;
        const auto& y = *cells[b].second;
        if (x && y && !x->empty() && *x == *y && !properName(*x)) {
          Problem("text.bytes: text id {} has the same {} and {} text \"{}\"", id, cells[a].first,
                  cells[b].first, *x);
        }
      }
    }
    CheckTextMarkup(id, cells);
  }

  static std::string PieceList(const std::set<std::string>& pieces) {
    return pieces.empty() ? "none" : fmt::format("{}", fmt::join(pieces, " "));
  }

  // The panels swap each keyword link for the text named by its first member and list both
  // members' texts, and a name that is no member stops them with an error; every language
  // must also fill the same placeholders, or one shows a raw "#key#" or loses a value.
  template <std::size_t N>
  void CheckTextMarkup(int id, const std::pair<const char*, const std::optional<std::string>*> (&cells)[N]) {
    // The first language with text becomes the reference, and each later one is compared with it
    // alone. If only English differs from Korean, English gets one line; if Korean is the odd one
    // out, each of the others gets a line.
    const char* referenceLanguage = nullptr;
    TextMarkup reference;
    std::set<std::string> reportedNames;  // a bad name once per row, not once per language
    for (const auto& [language, cell] : cells) {
      if (!*cell || (*cell)->empty()) continue;  // reported above
      TextMarkup markup = TextMarkup::Read(**cell);
      for (const auto& [title, description] : markup.links) {
        for (const std::string& name : {title, description}) {
          // The name is inserted only when it is no member, so the set holds bad names alone and a
          // second sight of one stays silent, even in another language.
          if (!EnumFromName<TextEnum>(name) && reportedNames.insert(name).second) {
            Problem("text.bytes: text id {} {} text links @{}/{}@, but {} names no text id", id, language,
                    title, description, name);
          }
        }
      }
      if (!markup.colourTagsBalanced)
        Problem("text.bytes: text id {} {} text has unpaired colour tags", id, language);
      if (!referenceLanguage) {
        referenceLanguage = language;
        reference = std::move(markup);
      } else if (markup.pieces != reference.pieces) {
        Problem("text.bytes: text id {} {} text has the placeholders and links {}, but its {} text has {}",
                id, language, PieceList(markup.pieces), referenceLanguage, PieceList(reference.pieces));
      }
    }
  }

  bool HasEnemy(int group) { return tables_.Enemy().contains(group); }
  // A group can hold rows of several types; one Normal row among them is enough. A missing group
  // gives false as well, so NeedEnemy asks HasEnemy first to tell the two cases apart in its
  // message.
  bool HasNormalEnemy(int group) {
    const auto* rows = tables_.Enemy().TryGet(group);
    if (!rows) return false;
    for (const auto& [id, row] : *rows) {
      if (row->Enemy_Type == EnemyType::Normal) return true;
    }
    return false;
  }

  void NeedSpawnList(std::string_view table, int group, int id, std::string_view column, int list) {
    if (!tables_.EnemyGroup().contains(list)) {
      Problem("{}: {} column {} names enemy group {}, which has no rows", table, RowName(group, id), column,
              list);
    }
  }

  void NeedEnemy(std::string_view table, int group, int id, std::string_view column, int enemy, bool normal) {
    if (!HasEnemy(enemy)) {
      Problem("{}: {} column {} names enemy {}, which has no rows", table, RowName(group, id), column, enemy);
    } else if (normal && !HasNormalEnemy(enemy)) {
      Problem("{}: {} column {} names enemy {}, which has no Normal row", table, RowName(group, id), column,
              enemy);
    }
  }

  void Period(std::string_view table, int group, int id, std::string_view column, double value) {
    // Written as !(value > 0) rather than value <= 0 so that NaN, for which both comparisons are
    // false, is reported too.
    if (!(value > 0))
      Problem("{}: {} column {} is {}, must be above 0", table, RowName(group, id), column, value);
  }

  void CheckEnemies() {
    for (const auto& [list, entries] : tables_.EnemyGroup()) {
      for (const auto& [id, row] : entries) {
        if (row->Release != 1) continue;  // only released entries spawn
        NeedEnemy("enemygroup.bytes", list, id, "EnemyID", row->EnemyID, false);
        if (row->Share <= 0)
          Problem("enemygroup.bytes: row {}/{} Share is {}, must be above 0", list, id, row->Share);
      }
    }
  }

  void CheckModes() {
    // Group -1 marks a table keyed by ID alone, which RowName prints without a group. With the
    // rounding below, a Correct_Cycle of 0.5 becomes 0 and is reported, while 0.6 becomes 1 and
    // passes.
    for (const auto& [id, row] : tables_.Mode_Sector()) {
      NeedSpawnList("mode_sector.bytes", -1, id, "Enm_GroupID", row->Enm_GroupID);
      NeedEnemy("mode_sector.bytes", -1, id, "Boss_ID", row->Boss_ID, true);
      // The period is rounded half to even to whole seconds before use.
      Period("mode_sector.bytes", -1, id, "Correct_Cycle (rounded)",
             std::nearbyint(row->Correct_Cycle.ToFloat()));
    }
    for (const auto& [group, rows] : tables_.Mode_Overclock()) {
      for (const auto& [id, row] : rows) {
        NeedSpawnList("mode_overclock.bytes", group, id, "EnemyGroup_ID", row->EnemyGroup_ID);
        Period("mode_overclock.bytes", group, id, "monster_spawn_interval", row->monster_spawn_interval);
        // The level spawns exactly its total and has no bosses, so that is every kill there is.
        if (IsKillGoal(row->function) && row->killcount > row->monster_spawn_total) {
          // A goal of 120 kills against a total of 100 lands here; 100 against 100 passes. The
          // function cell is dereferenced below without a test of its own, which holds because
          // IsKillGoal is false for an empty optional.
          Problem(
              "mode_overclock.bytes: row {}/{} killcount {} is above monster_spawn_total {}, so its {} goal "
              "cannot be met",
              group, id, row->killcount, row->monster_spawn_total, *row->function);
        }
        for (auto [column, stat] :
             {std::pair{"stat_ID_01", row->stat_ID_01}, std::pair{"stat_ID_02", row->stat_ID_02},
              std::pair{"stat_ID_03", row->stat_ID_03}, std::pair{"stat_ID_04", row->stat_ID_04}}) {
          StatRef("mode_overclock.bytes", group, id, column, stat);
        }
      }
    }
    for (const auto& [group, rows] : tables_.Mode_ExtraStage()) {
      for (const auto& [id, row] : rows) {
        NeedSpawnList("mode_extrastage.bytes", group, id, "EnemyGroup_ID", row->EnemyGroup_ID);
        for (auto [column, boss] :
             {std::pair{"Boss_ID_01", row->Boss_ID_01}, std::pair{"Boss_ID_02", row->Boss_ID_02},
              std::pair{"Boss_ID_03", row->Boss_ID_03}, std::pair{"Boss_ID_04", row->Boss_ID_04}}) {
          // A boss cell of 0 or less means no boss. Unlike the boss of a sector or the enemy of a
          // benchmark, this one needs no Normal row.
          if (boss > 0) NeedEnemy("mode_extrastage.bytes", group, id, column, boss, false);
        }
      }
      CheckExtraStageKillGoals(group, rows);
    }
    for (const auto& [id, row] : tables_.Mode_Benchmark()) {
      NeedEnemy("mode_benchmark.bytes", -1, id, "EnemyID", row->EnemyID, true);
      if (!tables_.Mode_Benchmark_ModuleGroup().contains(row->ModuleDropGroupID)) {
        Problem(
            "mode_benchmark.bytes: row {} column ModuleDropGroupID names module group {}, which has no rows",
            id, row->ModuleDropGroupID);
      }
      Period("mode_benchmark.bytes", -1, id, "Attack_Cycle_Min", row->Attack_Cycle_Min);
      Period("mode_benchmark.bytes", -1, id, "Attack_Cycle_Max", row->Attack_Cycle_Max);
    }
  }

  static bool IsKillGoal(const std::optional<std::string>& function) {
    // Comparing an empty optional with a string gives false, so a true result also proves that
    // function holds a value. The callers rely on that when they print it.
    return function == "Killall" || function == "KillallTime";
  }

  // The phases run in ID order and share one running spawn count: each phase's total caps
  // that count, so a phase spawns only what its total leaves above the highest total before
  // it. Kills count from the phase's goal set-up and a boss death is a kill too.
  template <typename Rows>
  void CheckExtraStageKillGoals(int group, const Rows& rows) {
    // The pointers are borrowed from the rows, which outlive this call. Sorting them leaves the
    // table as it is and makes the running count follow ID order, whatever order the rows are
    // stored in.
    std::vector<const DataTable_Mode_ExtraStage*> phases;
    for (const auto& [id, row] : rows) phases.push_back(row.get());
    std::sort(phases.begin(), phases.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
    // For totals of 30, 50 and 40, the phases can spawn 30, then 50 - 30 = 20, then none, since 40
    // is below the 50 already reached. With one boss the third phase offers 1 kill, so a killcount
    // of 2 is reported. The 64-bit type keeps the subtraction from overflowing.
    std::int64_t spawnedBefore = 0;
    for (const auto* phase : phases) {
      const bool spawns = phase->monster_spawn_interval > 0;  // no spawning at all otherwise
      const std::int64_t own =
          spawns ? std::max<std::int64_t>(0, phase->monster_spawn_total - spawnedBefore) : 0;
      int bosses = 0;
      for (int boss : {phase->Boss_ID_01, phase->Boss_ID_02, phase->Boss_ID_03, phase->Boss_ID_04})
        bosses += boss > 0;
      if (IsKillGoal(phase->function) && phase->killcount > own + bosses) {
        Problem(
            "mode_extrastage.bytes: row {}/{} killcount {} is above the {} kills the phase offers ({} of "
            "monster_spawn_total {} above the earlier phases' {}, and {} boss(es)), so its {} goal cannot be "
            "met",
            group, phase->ID, phase->killcount, own + bosses, own, phase->monster_spawn_total, spawnedBefore,
            bosses, *phase->function);
      }
      // Runs after the check, so a phase is not measured against its own total. A phase that does
      // not spawn leaves the count alone, and max keeps a smaller total from lowering it.
      if (spawns) spawnedBefore = std::max<std::int64_t>(spawnedBefore, phase->monster_spawn_total);
    }
  }

  void CheckModules() {
    for (const auto& [list, entries] : tables_.Mode_Benchmark_ModuleGroup()) {
      for (const auto& [id, row] : entries) {
        if (!tables_.Module().contains(row->Module_ID)) {
          Problem("mode_benchmark_modulegroup.bytes: row {}/{} names module {}, which has no rows", list, id,
                  row->Module_ID);
        }
        if (row->Share <= 0) {
          Problem("mode_benchmark_modulegroup.bytes: row {}/{} Share is {}, must be above 0", list, id,
                  row->Share);
        }
      }
    }
    for (const auto& [group, rows] : tables_.Module()) {
      for (const auto& [id, row] : rows) {
        for (auto [column, stat] :
             {std::pair{"stat_ID_01", row->stat_ID_01}, std::pair{"stat_ID_02", row->stat_ID_02},
              std::pair{"stat_ID_03", row->stat_ID_03}}) {
          StatRef("module.bytes", group, id, column, stat);
        }
      }
    }
    for (const auto& [id, row] : tables_.Weapon()) {
      for (auto [column, stat] :
           {std::pair{"stat_ID_01", row->stat_ID_01}, std::pair{"stat_ID_02", row->stat_ID_02},
            std::pair{"stat_ID_03", row->stat_ID_03}, std::pair{"stat_ID_04", row->stat_ID_04},
            std::pair{"stat_ID_05", row->stat_ID_05}, std::pair{"stat_ID_06", row->stat_ID_06}}) {
        StatRef("weapon.bytes", -1, id, column, stat);
      }
    }
  }

  void CheckNodesAndTutorials() {
    for (const auto& [group, rows] : tables_.Node()) {
      // The first row stands for the whole group below: its stat is what the other rows must
      // match, and its kind is the node's. front() needs a group with at least one row.
      const auto& [firstId, first] = rows.front();
      for (const auto& [id, row] : rows) {
        // Stricter than StatRef: a stat_ID of 0 or less gets no exemption here. A row whose stat
        // is both unknown and unlike the first row's gives two lines.
        if (!HasStat(row->stat_ID)) {
          Problem("node.bytes: row {}/{} column stat_ID names stat {}, which has no stat row", group, id,
                  row->stat_ID);
        }
        // The cell sums the bought levels' values as one bonus of the current row's stat.
        if (row->stat_ID != first->stat_ID) {
          Problem(
              "node.bytes: row {}/{} column stat_ID names stat {}, but the group's first row {} names stat "
              "{}",
              group, id, row->stat_ID, firstId, first->stat_ID);
        }
      }
      // The node's kind is its first row's; a click buys only stat and toggle nodes.
      const NodeType kind = first->node_type;
      // An unreleased group may start with a kind that cannot be bought; only a Release above 0
      // makes that a problem.
      if (first->Release > 0 && kind != NodeType::stat && kind != NodeType::toggle) {
        Problem(
            "node.bytes: group {} is released, but its first row {} has node_type {} ({}), which the node "
            "scene never buys",
            group, firstId, static_cast<int>(kind), EnumName(kind).empty() ? "?" : EnumName(kind));
      }
    }
    for (const auto& [group, rows] : tables_.Tutorial()) {
      // Only the group's first row is read for the node, and 0 or less there counts as no node.
      const int node = rows.front().second->node_ID;
      if (node > 0 && !tables_.Node().contains(node)) {
        Problem("tutorial.bytes: group {} node_ID names node {}, which has no rows", group, node);
      }
    }
  }

  void CheckPacking() {
    for (const auto& [id, row] : tables_.Resource_Packing()) {
      // A drop of amount A becomes A div value items: a value of 0 or less cannot split it.
      if (row->Resource_ValuePerUnit <= 0) {
        Problem("resource_packing.bytes: row {} Resource_ValuePerUnit is {}, must be above 0", id,
                row->Resource_ValuePerUnit);
      }
      // The cap itself passes: 100000 is accepted and 100001 is reported. The largest band start
      // alone sets the size of the lookup, so a single row above the cap is enough to matter.
      if (row->Resource_SpawnCount > kMaxPackingAmount) {
        Problem(
            "resource_packing.bytes: row {} Resource_SpawnCount is {}, above the cap of {}: the drop lookup "
            "holds one entry for every amount up to it",
            id, row->Resource_SpawnCount, kMaxPackingAmount);
      }
    }
  }

  // Borrowed from the caller, who must keep it alive during the run; nothing here unloads the
  // tables afterwards.
  DataTableLoader& tables_;
  std::vector<std::string> problems_;
  std::set<std::string> failedTables_;
  std::set<CurrencyType> currencyKinds_;
  std::set<CurrencyType> reportedKinds_;  // one line per missing kind, naming its first user
};

}  // namespace

// Each call builds a new Checker, so no problem or currency kind carries over from an earlier run.
std::vector<std::string> TableCheck::Run(DataTableLoader& tables) { return Checker(tables).Run(); }
