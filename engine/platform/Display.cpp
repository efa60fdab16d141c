/*
 * Answers questions about the display and changes the window's mode and size, using SDL when a
 * window exists and recorded values otherwise. Display queries go through RealWindow, which a
 * simulated report switches off, while window mode and size go to NativeWindow even during a
 * simulation. SetResolution and SetWindowedSize store the windowed size that SetWindowMode
 * restores on leaving full-screen. An HDR request waits in g_hdrRequest until ApplyPendingHdr
 * consumes it.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

WindowMode g_mode = WindowMode::Windowed;
// Only the width and height matter here; the refresh rate stays 0/1, unknown.
Resolution g_windowed{Screen::kDefaultWidth, Screen::kDefaultHeight, 0, 1};
std::optional<DisplayReport> g_simulated;
// Empty means nothing is pending; a held false is a pending request to turn HDR off.
std::optional<bool> g_hdrRequest;

// The real display is asked only while a window exists (SDL's video is up then) and no
// report stands in for it.
SDL_Window* RealWindow() { return g_simulated ? nullptr : NativeWindow(); }

// Returns a copy of the simulated report, or builds one from the Screen size at 60 Hz with no
// density and no HDR.
DisplayReport Recorded() {
  if (g_simulated) return *g_simulated;
  DisplayReport r;
  r.current = {Screen::width(), Screen::height(), 60, 1};
  return r;
}

Resolution FromMode(const SDL_DisplayMode& m) {
  return {m.w, m.h, static_cast<unsigned>(std::max(m.refresh_rate, 0)), 1};
}

// SDL returns a negative index on failure; the first display is used then.
int DisplayIndex(SDL_Window* w) { return std::max(SDL_GetWindowDisplayIndex(w), 0); }

}  // namespace

HdrOutput Display::hdrOutput() {
  const DisplayReport r = Recorded();
  // Active is masked by available, so a report claiming active HDR without support reads as off.
  return {r.hdrAvailable, r.hdrAvailable && r.hdrActive, g_hdrRequest.has_value()};
}

void Display::RequestHdrOutput(bool on) {
  if (!Recorded().hdrAvailable) return;
  // A second request before the next update replaces the first.
  g_hdrRequest = on;
}

void Display::ApplyPendingHdr() {
  if (!g_hdrRequest) return;
  if (g_simulated) g_simulated->hdrActive = *g_hdrRequest;
  g_hdrRequest.reset();
}

std::vector<Resolution> Display::resolutions() {
  std::vector<Resolution> out;
  if (SDL_Window* w = RealWindow()) {
    const int index = DisplayIndex(w);
    const int n = SDL_GetNumDisplayModes(index);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m{};
      if (SDL_GetDisplayMode(index, i, &m) == 0) out.push_back(FromMode(m));
    }
    // Keeps the list from being empty when SDL lists no modes.
    if (out.empty()) out.push_back(currentResolution());
  } else {
    DisplayReport r = Recorded();
    out = r.resolutions.empty() ? std::vector<Resolution>{r.current} : r.resolutions;
  }
  std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width > b.width;
    if (a.height != b.height) return a.height > b.height;
    return a.refreshRate() > b.refreshRate();
  });
  // unique drops only neighbouring equals, so it relies on the sort above: 1920x1080 at 60, 144
  // and 60 Hz becomes 144, 60, 60 and then 144, 60.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

Resolution Display::currentResolution() {
  if (SDL_Window* w = RealWindow()) {
    SDL_DisplayMode m{};
    if (SDL_GetCurrentDisplayMode(DisplayIndex(w), &m) == 0) return FromMode(m);
    // When SDL cannot tell the mode, the window's own size stands in, with an unknown refresh
    // rate.
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    return {width, height, 0, 1};
  }
  return Recorded().current;
}

float Display::reportedDpi() {
  float dpi = 0;
  if (SDL_Window* w = RealWindow()) {
    if (SDL_GetDisplayDPI(DisplayIndex(w), &dpi, nullptr, nullptr) != 0) dpi = 0;
  } else {
    dpi = Recorded().dpi;
  }
  // Folds NaN, infinite, zero and negative densities into 0, the single value dpi() tests for its
  // fallback.
  return std::isfinite(dpi) && dpi > 0 ? dpi : 0.0f;
}

float Display::dpi(float fallback) {
  const float reported = reportedDpi();
  return reported > 0 ? reported : fallback;
}

WindowMode Display::windowMode() {
  if (SDL_Window* w = NativeWindow()) {
    const Uint32 flags = SDL_GetWindowFlags(w);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the full mask is
    // compared first; in the other order borderless would read as exclusive full-screen.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
      return WindowMode::Borderless;
    if (flags & SDL_WINDOW_FULLSCREEN) return WindowMode::Fullscreen;
    return WindowMode::Windowed;
  }
  return g_mode;
}

void Display::SetWindowMode(WindowMode mode) {
  g_mode = mode;
  if (SDL_Window* w = NativeWindow()) {
    Uint32 flag = 0;
    if (mode == WindowMode::Fullscreen) flag = SDL_WINDOW_FULLSCREEN;
    if (mode == WindowMode::Borderless) flag = SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A flag of 0 leaves full-screen. This comes before the resize so that the stored size is
    // applied to a windowed window.
    SDL_SetWindowFullscreen(w, flag);
    if (mode == WindowMode::Windowed) SDL_SetWindowSize(w, g_windowed.width, g_windowed.height);
  } else if (mode == WindowMode::Windowed && !Platform::IsMobile()) {
    // Without a window the screen is what the window would be.
    Screen::SetSize(g_windowed.width, g_windowed.height);
  }
}

Resolution Display::windowedSize() { return g_windowed; }

void Display::SetWindowedSize(int width, int height) {
  g_windowed.width = std::max(width, 1);
  g_windowed.height = std::max(height, 1);
  // In a full-screen mode the size is only remembered; the next switch to Windowed applies it.
  if (windowMode() != WindowMode::Windowed) return;
  if (SDL_Window* w = NativeWindow()) {
    SDL_SetWindowSize(w, g_windowed.width, g_windowed.height);
  } else if (!Platform::IsMobile()) {
    Screen::SetSize(g_windowed.width, g_windowed.height);
  }
}

void Display::SetResolution(int width, int height, WindowMode mode) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Stored before SetWindowMode runs, because that call reads g_windowed to size the window.
  if (mode == WindowMode::Windowed) {
    g_windowed.width = width;
    g_windowed.height = height;
  }
  if (SDL_Window* w = NativeWindow(); w && mode == WindowMode::Fullscreen) {
    SDL_DisplayMode want{}, got{};
    want.w = width;
    want.h = height;
    // Picks the supported mode nearest to the request and sets it before the switch to full-screen
    // below. If SDL finds none, the window keeps the display mode it had.
    if (SDL_GetClosestDisplayMode(DisplayIndex(w), &want, &got)) SDL_SetWindowDisplayMode(w, &got);
  }
  SetWindowMode(mode);
}

void Display::SetSimulated(std::optional<DisplayReport> report) {
  g_simulated = std::move(report);
  // Drops a request made against the previous report, so it cannot change the new one.
  g_hdrRequest.reset();
}
bool Display::IsSimulated() { return g_simulated.has_value(); }

}  // namespace engine
