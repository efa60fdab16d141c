/*
 * Turns a node row into display text with two scans from left to right. ProcessTemplateText fills
 * the '#' parts from the map that CreateNodeDataValueMap makes, and ParseSpecialDescription
 * resolves '@' parts, including those that came in with a filled value when it is given that
 * result. Both scans copy whatever does not match as it stands, and neither rescans the text it
 * has inserted.
 */
#include "game/UI/NodeTree/NodeDescriptionText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/DataTable/Enum/NodeType.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Localization/GlobalText.h"

namespace {

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Accepts a text only if it is a number from end to end: "0.25" parses, while "5 s" and an empty
// text give nullopt. A leading plus is skipped by hand because std::from_chars does not take one.
std::optional<float> ParseFloat(const std::string& s) {
  float value = 0.0f;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

NodeValueMap CreateNodeDataValueMap(const DataTable_Node& row, const KeyedTable<DataTable_Stat>& stats) {
  NodeValueMap map;
  map["node_id"] = std::to_string(row.ID);
  map["node_name"] = GlobalText::GetGlobal(row.node_name);
  map["node_description"] = GlobalText::GetGlobal(row.node_description);
  map["node_level"] = std::to_string(row.node_level);
  map["node_type"] = std::string(EnumName(row.node_type));
  if (const auto* stat = stats.TryGet(row.stat_ID)) {
    map["stat_ID"] = GlobalText::GetGlobal((*stat)->description);
  } else {
    engine::Log::Error(fmt::format("[UI_Node_Slot_Default] stat {} of node {} is not in the stat table",
                                   row.stat_ID, row.ID));
    // The ID takes the place of the missing description, so a "#stat_ID#" part still finds a
    // value.
    map["stat_ID"] = std::to_string(row.stat_ID);
  }
  // Numbers are stored as text too; a percent part reads them back with ParseFloat.
  map["stat_Value"] = engine::FormatFloat(row.stat_Value);
  map["currency_type"] = std::string(EnumName(row.currency_type));
  map["Currency_Value"] = engine::FormatFloat(row.Currency_Value);
  map["icon_path"] = row.icon_path.value_or("");
  return map;
}

std::string ProcessTemplateText(const std::string& templateText, const NodeValueMap& values) {
  std::string out;
  out.reserve(templateText.size());
  std::size_t i = 0;
  const std::size_t n = templateText.size();
  while (i < n) {
    // A '#' opens a variable only before a letter or underscore, so "#1" and a '#' at the very end
    // are plain text.
    if (templateText[i] != '#' || i + 1 >= n || !IsNameStart(templateText[i + 1])) {
      out += templateText[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < n && IsNameChar(templateText[end])) ++end;
    if (end >= n || templateText[end] != '#') {
      // Only the '#' is copied, and the scan resumes right behind it. In "#a #node_level#" the
      // first '#' and "a " stay as text and node_level is still filled.
      out += templateText[i++];
      continue;
    }
    const std::string name = templateText.substr(i + 1, end - i - 1);
    std::size_t matchEnd = end + 1;
    const bool percent = matchEnd < n && templateText[matchEnd] == '%';
    if (percent) ++matchEnd;
    const auto it = values.find(name);
    if (it == values.end()) {
      engine::Log::Warning(fmt::format("Template variable '{}' not found in node data mapping.", name));
      out.append(templateText, i, matchEnd - i);
    } else if (percent) {
      const std::optional<float> number = ParseFloat(it->second);
      // For "#stat_Value#%" with the value "0.25" this adds "25%". matchEnd already lies behind
      // the template's own '%', so the sign is not copied a second time.
      out += number ? engine::FormatFloat(*number * 100.0f) + "%" : it->second;
    } else {
      out += it->second;
    }
    i = matchEnd;
  }
  return out;
}

SpecialDescription ParseSpecialDescription(const std::string& text) {
  SpecialDescription result;
  result.text.reserve(text.size());
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    // "@first/second@", neither part empty nor holding '@' or '/'.
    std::size_t slash = std::string::npos;
    std::size_t close = std::string::npos;
    // In "@a/b@" at i = 0, j stops at 2 and k at 4, giving the title "a" and the description "b".
    // Both slash and close are set only on a full match, so testing close alone is enough below.
    if (text[i] == '@') {
      std::size_t j = i + 1;
      while (j < n && text[j] != '@' && text[j] != '/') ++j;
      if (j < n && text[j] == '/' && j > i + 1) {
        std::size_t k = j + 1;
        while (k < n && text[k] != '@' && text[k] != '/') ++k;
        if (k < n && text[k] == '@' && k > j + 1) {
          slash = j;
          close = k;
        }
      }
    }
    if (close == std::string::npos) {
      // One character at a time, so an '@' that failed to close a part can still open the next:
      // "@a@b/c@" leaves "@a" as text and then matches "@b/c@".
      result.text += text[i++];
      continue;
    }
    std::string title = text.substr(i + 1, slash - i - 1);
    std::string description = text.substr(slash + 1, close - slash - 1);
    const std::optional<TextEnum> titleText = EnumFromName<TextEnum>(title);
    if (!titleText) {
      engine::Log::Error(fmt::format(
          "[UI_Node_Slot_Default] '{}' names no text; the description keeps it as written", title));
      result.text.append(text, i, close + 1 - i);
    } else {
      result.text += GlobalText::GetGlobal(*titleText);
      // The title's text goes in at each occurrence, but an equal pair is listed once; the same
      // title with another description is a new entry. Both strings are moved from here, so
      // nothing after this may read them.
      std::pair<std::string, std::string> key{std::move(title), std::move(description)};
      if (std::find(result.keys.begin(), result.keys.end(), key) == result.keys.end())
        result.keys.push_back(std::move(key));
    }
    i = close + 1;
  }
  return result;
}
