#pragma once
// The art style sheet's palette (content/art/STYLE.md), one meaning per colour: every scene,
// template and widget built in code takes its colours from here, so a change of the sheet is
// one edit. Values are the sheet's hex colours over 255, to three places.
//
//   sprite.SetColor(palette::WithAlpha(palette::kCyan, 0.5f));
#include "engine/math/Color.h"

namespace engine::palette {

// The field: stages and menus.
inline constexpr Color kFieldStage{0.027f, 0.043f, 0.078f};  // #070B14
inline constexpr Color kFieldMenu{0.051f, 0.082f, 0.149f};   // #0D1526

inline constexpr Color kCyan{0.235f, 0.949f, 1.0f};     // #3CF2FF the player, its attacks, accents, the grid
inline constexpr Color kMagenta{1.0f, 0.235f, 0.675f};  // #FF3CAC enemies
inline constexpr Color kRedOrange{1.0f, 0.353f, 0.235f};  // #FF5A3C the stronger enemy of a pair
inline constexpr Color kViolet{0.608f, 0.361f, 1.0f};     // #9B5CFF bosses, alter variants
inline constexpr Color kGreen{0.486f, 1.0f, 0.42f};       // #7CFF6B Bit, bonus text
inline constexpr Color kYellow{1.0f, 0.824f, 0.235f};     // #FFD23C Byte
inline constexpr Color kBlue{0.235f, 0.549f, 1.0f};       // #3C8CFF RAM
inline constexpr Color kOrange{1.0f, 0.608f, 0.235f};     // #FF9B3C Cache
inline constexpr Color kPinkWhite{1.0f, 0.784f, 0.941f};  // #FFC8F0 Script
inline constexpr Color kAmber{1.0f, 0.69f, 0.235f};       // #FFB03C warning, low bars
inline constexpr Color kError{1.0f, 0.251f, 0.376f};      // #FF4060 error, critical bars

// UI chrome and text.
inline constexpr Color kPanelFill{0.102f, 0.133f, 0.2f};  // #1A2233 (85-90 % opaque on panels)
inline constexpr Color kTrack{0.173f, 0.227f, 0.322f};    // #2C3A52 tracks, dividers, borders
inline constexpr Color kSmallText{0.6f, 0.678f, 0.8f};    // #99ADCC small text

constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace engine::palette
