#pragma once
// The display and the window on it: resolutions, window mode, refresh rate and density.
// With a window (NativeWindow) the answers come from SDL and the setters act on the
// window; without one (headless runs, tests, before the renderer opens it) every setter
// only records the value and every query answers from the record, so callers never need
// to know which case they are in. Main thread only.
#include <optional>
#include <vector>

namespace engine {

enum class WindowMode { Windowed, Fullscreen, Borderless };

struct Resolution {
  int width = 0;
  int height = 0;
  // The refresh rate as a ratio, as displays report it (59.94 Hz is 60000/1001); 0/1 unknown.
  unsigned numerator = 0;
  unsigned denominator = 1;
  double refreshRate() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
  bool operator==(const Resolution&) const = default;
};

// What a display reports; tests and the phone simulation stand one in for the real display.
struct DisplayReport {
  Resolution current{1280, 720, 60, 1};
  std::vector<Resolution> resolutions;  // empty: just `current`
  float dpi = 0;                        // 0: the display reports no density
  // HDR output: whether the display can and does show it (SDL reports neither; desktop: off).
  bool hdrAvailable = false;
  bool hdrActive = false;
};

// The display's HDR output state; a requested change is pending until it takes effect.
struct HdrOutput {
  bool available = false;
  bool active = false;
  bool changePending = false;
};

class Display {
 public:
  // Used where the display reports no density (desktop screens commonly sit near it).
  static constexpr float kFallbackDpi = 96;

  // The display's modes, largest first, without duplicates.
  static std::vector<Resolution> resolutions();
  // The display's current mode (its desktop mode when the window is not full-screen).
  static Resolution currentResolution();
  // The refresh rate of the current mode; 0/1 when unknown.
  static Resolution refreshRate() { return currentResolution(); }
  // The density the display reports, 0 when it reports none.
  static float reportedDpi();
  // The density, or `fallback` when the display reports none (0, negative or NaN).
  static float dpi(float fallback = kFallbackDpi);

  static HdrOutput hdrOutput();
  // Asks for HDR output on or off (nothing without HDR support); it takes effect at the
  // next frame's display update (ApplyPendingHdr).
  static void RequestHdrOutput(bool on);
  static void ApplyPendingHdr();

  static WindowMode windowMode();
  static void SetWindowMode(WindowMode mode);
  // The size of the window while windowed (sizes below 1 become 1).
  static Resolution windowedSize();
  static void SetWindowedSize(int width, int height);
  // Sets the window mode and the size: the window's size when windowed, the display
  // mode for exclusive full-screen; borderless always covers the display.
  static void SetResolution(int width, int height, WindowMode mode);

  // Stands a report in for the real display (nothing: the real display again).
  static void SetSimulated(std::optional<DisplayReport> report);
  static bool IsSimulated();
};

}  // namespace engine
