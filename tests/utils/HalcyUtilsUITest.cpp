// Currency counts, sprites loaded into images, and pointer callbacks on event triggers.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Utils/EventTriggerExtensions.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "tests/support/TempFolder.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;

namespace {

// Counts above zero show the object and write the number with thousands separators. Zero and
// negative counts hide the object and leave its text alone.
TEST(HalcyUtilsUI, CurrencyCountHidesNothingAndShowsThousands) {
  engine::Engine engine;
  engine::Text& text = engine::AddComponentTo<engine::Text>(engine::CreateUIObject("count"));
  struct Case {
    int32_t count;
    bool shown;
    const char* text;
  };
  // The order of the cases matters: a hidden count is expected to keep the text of the shown count
  // before it, so 0 still reads "1,500" and -3 still reads "7".
  for (const Case& c : {Case{1500, true, "1,500"}, Case{0, false, "1,500"}, Case{7, true, "7"},
                        Case{-3, false, "7"}, Case{2147483647, true, "2,147,483,647"}}) {
    HalcyUtils::SetCurrencyCount(&text, c.count);
    EXPECT_EQ(engine::ActiveSelf(text.gameObject()), c.shown) << c.count;
    EXPECT_EQ(text.text(), c.text) << c.count;
  }
  HalcyUtils::SetCurrencyCount(nullptr, 5);  // nothing to show it in: no crash
}

// Gives each test a temporary content folder, an engine reading from it and one image. The folder
// is declared before the engine, so it is destroyed after it and outlives any use the engine makes
// of it. The image pointer does not own its object.
struct ImageSprites : ::testing::Test {
  TempFolder content;
  std::unique_ptr<engine::Engine> engine;
  engine::Image* image = nullptr;
  int results = 0;

  void SetUp() override {
    std::filesystem::create_directories(content.path() / "UI");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the engine is created. The width of 4 is checked again after loading.
    std::ofstream(content.path() / "UI/coin.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
                                                     "height=\"4\"><rect width=\"4\" height=\"4\" "
                                                     "fill=\"#ffcc00\"/></svg>";
    engine::EngineConfig config;
    config.contentDir = content.path();
    engine = std::make_unique<engine::Engine>(config);
    image = &engine::AddComponentTo<engine::Image>(engine::CreateUIObject("icon"));
  }
  // Starts a load and lets it run on its own; nothing waits for the result here. The image changes
  // only as frames are run, and the callback captures this, so the fixture must outlive the load.
  void Load(const std::string& path, engine::CancellationToken token = {}) {
    HalcyUtils::SetImageSprite(image, path, std::move(token), [this] { ++results; }).Forget();
  }
  void Frames(int n = 3) { engine->RunFrames(n); }
};

TEST_F(ImageSprites, ASpriteIsPutInAndItsObjectShown) {
  // Hidden first, so the later check proves that a successful load is what shows the object.
  engine::SetActive(image->gameObject(), false);
  Load("Assets/Content/UI/coin.svg");
  EXPECT_EQ(image->sprite(), nullptr) << "the load completes on a later frame";
  Frames();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->texture->width, 4);
  EXPECT_TRUE(engine::ActiveSelf(image->gameObject()));
  EXPECT_EQ(results, 1);
}

TEST_F(ImageSprites, FailuresAreLoggedAndLeaveTheImageAsItWas) {
  LogCapture capture;
  Load("Assets/Content/UI/coin.svg");
  Frames();
  // Remembers a sprite that did load, so that the failed load after it can be shown not to replace
  // or clear it.
  const auto before = image->sprite();

  // The log line keeps the path as it was asked for, while the inner message names the sprite
  // without its extension.
  Load("Assets/Content/UI/none.png");
  Frames();
  EXPECT_TRUE(capture.Contains(
      LogType::Error,
      "Assets/Content/UI/none.png path not exist : Sprite 'Assets/Content/UI/none' not found\r\n"));
  EXPECT_EQ(image->sprite(), before);
  EXPECT_TRUE(engine::ActiveSelf(image->gameObject()));

  engine::CancellationTokenSource cancel;
  Load("Assets/Content/UI/coin.svg", cancel.Token());
  // Cancelled after the load was started but before a frame has run. The cancellation ends as a
  // logged error and does not escape as an exception.
  cancel.Cancel();
  Frames();
  EXPECT_TRUE(capture.Contains(LogType::Error, "UI/coin.svg path not exist : The operation was canceled."));

  Load("../outside.png");
  Frames();
  EXPECT_TRUE(capture.Contains(LogType::Error,
                               "../outside.png path not exist : Asset address '../outside.png' refused"));

  // The image goes away while its sprite is on the way: asked for and destroyed in one frame.
  struct LoadThenDestroy : engine::Behaviour {
    std::function<void()> act;
    void Update() override {
      // The exchange empties act before calling it, so the action runs once although Update is
      // called again on the following frames.
      if (act) std::exchange(act, nullptr)();
    }
  };
  // The action is assigned after the component is added and runs inside the next frame's Update,
  // which puts the load and the destruction in the same frame.
  engine::AddComponentTo<LoadThenDestroy>(engine::CreateObject("driver")).act = [this] {
    Load("Assets/Content/UI/coin.svg");
    // The fixture's image pointer must not be used once these frames have run.
    engine::Destroy(&image->gameObject());
  };
  Frames();
  EXPECT_TRUE(capture.Contains(LogType::Error, "the image was destroyed before the sprite arrived"));
  // Five loads were started: one that worked, a missing file, a cancelled one, a refused address
  // and a destroyed image.
  EXPECT_EQ(results, 5) << "the result action runs whatever happened";
}

// Callbacks that take pointer data are registered both as a plain function and as a shared event,
// then fired through the trigger's own handlers.
TEST(EventTriggerExtensionsTest, PointerCallbacksGetThePointerData) {
  engine::Engine engine;
  auto& trigger = engine::AddComponentTo<engine::EventTrigger>(engine::CreateUIObject("button"));
  std::vector<std::string> seen;
  EventTriggerExtensions::AddEntry(
      trigger, engine::EventTriggerType::PointerClick,
      [&](engine::PointerEventData& d) { seen.push_back("click " + std::to_string(d.clickCount)); });
  auto shared = std::make_shared<engine::Event<engine::PointerEventData&>>();
  shared->AddListener(
      [&](engine::PointerEventData& d) { seen.push_back("enter " + std::to_string(d.pointerId)); });
  EventTriggerExtensions::AddEntry(trigger, engine::EventTriggerType::PointerEnter, shared);
  shared.reset();  // the entry keeps the event alive
  // Select events carry BaseEventData, not pointer data. Adding such an entry is accepted, but
  // when it fires the callback is skipped and a warning is logged.
  EventTriggerExtensions::AddEntry(trigger, engine::EventTriggerType::Select,
                                   [&](engine::PointerEventData&) { seen.push_back("select"); });
  ASSERT_EQ(trigger.triggers().size(), 3u);

  engine::PointerEventData pointer;
  // Each callback reads a different field, so the expected texts show that the caller's data
  // reaches both of them.
  pointer.clickCount = 2;
  pointer.pointerId = 7;
  trigger.OnPointerClick(pointer);
  trigger.OnPointerEnter(pointer);
  LogCapture capture;
  engine::BaseEventData selection;
  trigger.OnSelect(selection);
  EXPECT_EQ(seen, (std::vector<std::string>{"click 2", "enter 7"}));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "carries no pointer data"));
}

}  // namespace
