// The store diagnostics' rig: the four developer components on one object, with the log
// lines they write shown on screen as they come (the store client is absent in this build,
// so every check reports it unsupported).
#include <deque>
#include <mutex>
#include <string>

#include "content/devtools/DevToolsAddresses.h"
#include "content/devtools/DevToolsKit.h"
#include "content/devtools/DevToolsSceneList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/render/Palette.h"
#include "game/DevTools/DetailedSteamDiagnostics.h"
#include "game/DevTools/QuickSteamTest.h"
#include "game/DevTools/SteamCloudUsageExample.h"
#include "game/DevTools/SteamDebugHelper.h"

namespace content::devtools {
namespace {
using engine::GameObject;
namespace palette = engine::palette;

// The newest log lines, one text per level, refreshed each frame.
class LogPanel : public engine::Behaviour {
 public:
  // Counts lines after splitting, not messages: one message of 30 lines leaves only its last 25 on
  // screen.
  static constexpr std::size_t kLines = 25;
  engine::Ref<engine::Text> text;

 protected:
  void Awake() override {
    // The callback only stores text under the mutex and leaves the text component to Update, so a
    // line logged on another thread doesn't touch the UI from there.
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      const std::lock_guard lock(mutex_);
      std::string rest = m.text;
      const char* mark = m.type == engine::LogType::Error ? "[E] " : m.type == engine::LogType::Warning ? "[W] " : "";
      // Splits the message at its newlines, with the mark in front of each piece: an error "a\nb"
      // becomes "[E] a" and "[E] b". On the last piece find returns npos, substr takes all that is
      // left and the loop ends, so even an empty message adds one entry.
      for (std::size_t cut = rest.find('\n'); ; cut = rest.find('\n')) {
        lines_.push_back(mark + rest.substr(0, cut));
        if (cut == std::string::npos) break;
        rest.erase(0, cut + 1);
      }
      while (lines_.size() > kLines) lines_.pop_front();
      changed_ = true;
    });
  }
  // The listener captures this, so it must be gone before the panel is, or the next log line would
  // write to a dead object.
  void OnDestroy() override { engine::Log::RemoveListener(listener_); }
  void Update() override {
    const std::lock_guard lock(mutex_);
    // The text is rebuilt only when a line has arrived since the last frame.
    if (!changed_) return;
    changed_ = false;
    std::string all;
    for (const std::string& l : lines_) all += l + "\n";
    if (auto* t = text.Get()) t->SetText(all);
  }

 private:
  int listener_ = 0;
  std::mutex mutex_;
  std::deque<std::string> lines_;
  bool changed_ = false;
};

void Build() {
  engine::Transform& root = BuildUIRig(
      "STORE DIAGNOSTICS", "the store client is absent here  //  call StoreDiagnostics SteamDebugHelper ShowTroubleshootingTips");
  GameObject& panel = Panel("LogPanel", root, {0, -10}, {1220, 600}, palette::kCyan);
  PlainText(engine::TransformOf(panel), "DEVELOPER LOG", {0, 282}, {1180, 28}, 18, palette::kCyan);
  // Added before the four tools, so that its listener can be in place when they start to log.
  auto& log = engine::AddComponentTo<LogPanel>(panel);
  log.text = &PlainText(engine::TransformOf(panel), "", {0, -14}, {1180, 556}, 14, palette::kSmallText,
                        engine::TextAlignment::TopLeft);
  GameObject& tools = engine::CreateObject("StoreDiagnostics");
  engine::AddComponentTo<DetailedSteamDiagnostics>(tools);
  engine::AddComponentTo<SteamDebugHelper>(tools);
  engine::AddComponentTo<SteamCloudUsageExample>(tools);
  engine::AddComponentTo<QuickSteamTest>(tools);
}
}  // namespace

void RegisterStoreDiagnosticsScene() { engine::ContentRegistry::RegisterScene(kStoreDiagnosticsScene, Build); }

}  // namespace content::devtools
