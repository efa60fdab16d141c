// The size presets' on-screen guide: what the last scan applied and found, in a box in the
// screen's top-left corner, drawn by the immediate overlay while `showGuide` is on.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Screen.h"
#include "engine/render/Palette.h"
#include "engine/runtime/NumberFormat.h"
#include "game/UI/Mobile/MobileUIScaler.h"

namespace {

// Zero and negative values both read "off", matching the 0 default of the presets' minimums.
std::string OneDecimalOrOff(float v) { return v > 0 ? engine::FormatFloat(v, "0.#") : std::string("off"); }

// Works on a record type with a `modified` flag. It counts the values currently overridden, not
// the elements tracked, so the guide can print both as "3/10".
template <class Record>
int CountModified(const std::vector<Record>& records) {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [](const Record& r) { return r.modified; }));
}

}  // namespace

// On a 1920x1080 screen the font is 1080 / 50 = 21 px by integer division and the width is
// min(1904, 40 * 21) = 840. Seven lines give a height of 1.35 * 21 * 7 + 10 = 208.45. Screens
// lower than 650 px stay at the 12 px font.
MobileUIScaler::GuideLayout MobileUIScaler::GuideGeometry(int screenWidth, int screenHeight, int lineCount) {
  GuideLayout g;
  g.fontSize = std::max(12, screenHeight / 50);
  const float width = std::min(static_cast<float>(screenWidth - 16), 40.0f * static_cast<float>(g.fontSize));
  const float height = 1.35f * static_cast<float>(g.fontSize) * static_cast<float>(lineCount) + 10;
  g.box = engine::Rect(8, 8, width, height);
  // The label sits 6 px inside the box at the sides and 5 px at top and bottom, so the 10 px added
  // to the height is padding and the text keeps its full 1.35 font sizes per line.
  g.label = engine::Rect(14, 13, width - 12, height - 10);
  return g;
}

// The text is cached by version. The stored version starts at the largest value and the live one
// at 0, so the first call builds. The returned reference points at the cached member, whose
// content changes with the next rebuild.
const std::string& MobileUIScaler::GuideText() {
  if (_guideTextVersion != _guideVersion) {
    _guideTextVersion = _guideVersion;
    _guideText = BuildGuideText();
    // The last line carries no newline, hence the 1 added to the count.
    _guideLines = 1 + static_cast<int>(std::count(_guideText.begin(), _guideText.end(), '\n'));
  }
  return _guideText;
}

// Reads the records and counters without changing them. Without a usable preset, or in a
// duplicate, the counters would say nothing useful, so one explaining line replaces the report.
std::string MobileUIScaler::BuildGuideText() const {
  if (_state == State::NoPreset) return "MobileUIScaler: preset list is empty (nothing applied)";
  if (_state == State::Duplicate) {
    const MobileUIScaler* owner = s_owner.Get();
    return "MobileUIScaler: inactive (another MobileUIScaler is applying: " +
           (owner ? engine::NameOf(owner->gameObject()) : std::string("?")) + ")";
  }
  // The preset list is public and may have shrunk since the preset was applied, and the index is
  // -1 before that, so the name falls back to "?".
  const bool validIndex = _appliedIndex >= 0 && _appliedIndex < static_cast<int>(presets.size());
  const std::string presetName = validIndex ? presets[static_cast<std::size_t>(_appliedIndex)].name : "?";
  int open = 0, shrunk = 0, settling = 0, atFloor = 0, pivotOutside = 0, ignored = 0, rootCanvas = 0, noArea = 0;
  float smallest = std::numeric_limits<float>::infinity();
  for (const PopupRecord& r : _popups) {
    // Records outlive the closing of a popup, so closed ones and those whose fit target is gone
    // are left out of the counts.
    if (!r.root || !r.wasActive) continue;
    ++open;
    if (r.modified && r.factor < 1) {
      ++shrunk;
      smallest = std::min(smallest, r.factor);
    }
    if (r.settling) ++settling;
    // These groups overlap with the ones above: a popup held at the floor is also counted as
    // shrunk, and it may still be settling.
    switch (r.result) {
      case FitResult::AtFloor: ++atFloor; break;
      case FitResult::PivotOutside: ++pivotOutside; break;
      case FitResult::Ignored: ++ignored; break;
      case FitResult::RootCanvas: ++rootCanvas; break;
      case FitResult::NoArea: ++noArea; break;
      default: break;
    }
  }
  std::string text = fmt::format("MobileUIScaler  preset [{}] {}\n", _appliedIndex, presetName);
  text += "scale x" + engine::FormatFloat(_appliedScale, "0.00") + "   min font " + OneDecimalOrOff(_appliedMinFont) +
          "   min touch " +
          (_appliedMinTouch > 0 ? engine::FormatFloat(_appliedMinTouch, "0.#") + " (on-screen ref px)"
                                : std::string("off")) +
          "\n";
  text += fmt::format("adjusted: scalers {}/{}   texts {}/{}   touch {}/{}\n", CountModified(_scalers), _scalers.size(),
                      CountModified(_texts), _texts.size(), CountModified(_hits), _hits.size());
  text += fmt::format("popup fit: {}   open {}   fitted {}", _appliedFit ? "on" : "off", open, shrunk);
  // `smallest` is still infinity when nothing is shrunk, so it is printed only behind this check.
  if (shrunk > 0) text += " (smallest x" + engine::FormatFloat(smallest, "0.00") + ")";
  text += fmt::format("   settling {}\n", settling);
  text += fmt::format("popup fit: at floor {}   pivot off-screen {}   given up {}   root canvas {}   no area {}\n",
                      atFloor, pivotOutside, ignored, rootCanvas, noArea);
  text += fmt::format("touch: below min by neighbours {}   waiting (scale moving) {}   no hit graphic {}   alpha test "
                      "skip {}\n",
                      _shortCount, _waitingCount, _noHitGraphic, _alphaSkipped);
  // A newline at the end here would make the box one line too tall, because the line count is
  // taken from the newlines.
  text += fmt::format("canvas: root {}   no scaler {}   other scale mode {}   world space (skipped) {}", _rootCanvases,
                      _rootsWithoutScaler, _otherModeScalers, _worldCanvases);
  return text;
}

// The duplicate and empty-preset states still paint, so the guide can explain on screen why
// nothing is applied.
void MobileUIScaler::PaintGuide(engine::ImmediateOverlay& overlay) {
  if (!showGuide || _state == State::Inactive) return;
  // This call must come before the geometry: it also refreshes `_guideLines`, from which the box
  // height is computed.
  const std::string& text = GuideText();
  const GuideLayout g = GuideGeometry(engine::Screen::width(), engine::Screen::height(), _guideLines);
  overlay.Box(g.box, engine::palette::WithAlpha(engine::palette::kPanelFill, 0.88f),
              engine::palette::WithAlpha(engine::palette::kCyan, 0.6f));
  overlay.Label(g.label, text, static_cast<float>(g.fontSize), engine::Color::white);
}
