#pragma once
// The markup of one localized text that the game reads back out of it: "#name#" template
// placeholders (with their "%" suffix, which turns the value into a percentage), "{n}"
// format items, "@title/description@" keyword links, and whether its colour tags pair up.
// Every translation of a text must carry the same markup, or a language shows a raw
// placeholder or loses a value.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TextMarkup {
  // Each piece as the game matches it: "#stat_v_01#", "#stat_v_01#%", "{0}" (index only,
  // whatever its format), "@info_pierce/info_pierce_description@".
  std::set<std::string> pieces;
  // The two member names of each keyword link, in text order.
  std::vector<std::pair<std::string, std::string>> links;
  // No "</color>" before its "<color...>", and none left open at the end.
  bool colourTagsBalanced = true;

  static TextMarkup Read(std::string_view text);
};
