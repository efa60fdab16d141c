// The reboot button: the ending starts after the full hold and not before; an early release
// eases the view back.
#include <gtest/gtest.h>

#include <cmath>

#include "game/UI/NodeTree/Button_Reboot.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct RebootFixture : uitest::UiFixture {
  GameObject& view = Box("View", 640, 360, 1000, 600);
  GameObject& buttonObject = Box("Reboot", 640, 360, 100, 100, &engine::TransformOf(view));
  Button_Reboot& button = engine::AddComponentTo<Button_Reboot>(buttonObject);
  int completions = 0;

  RebootFixture() {
    button.scrollViewRect = engine::RectTransformOf(view);
    button.onHoldComplete = [this] { ++completions; };
    engine.Frame();
  }
  void Seconds(float s) {
    for (long i = 0; i < std::lround(s * 60.0f); ++i) engine.Frame(1.0f / 60.0f);
  }
};

TEST_F(RebootFixture, FullHoldStartsTheEndingOnce) {
  const Vector2 rest = engine::RectTransformOf(view)->anchoredPosition();
  ClickAt(640, 360);  // a tap is far too short
  EXPECT_EQ(completions, 0);
  Seconds(0.5f);
  EXPECT_EQ(engine::RectTransformOf(view)->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(engine::RectTransformOf(view)->anchoredPosition(), rest);

  MouseMove(640, 360);
  MouseButton(true);
  Seconds(2.9f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_GT(engine::RectTransformOf(view)->localScale().x, 2.5f);
  button.Press();  // a second press while held changes nothing
  Seconds(0.15f);
  EXPECT_EQ(completions, 1);
  Seconds(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(RebootFixture, EarlyReleaseEasesBack) {
  const Vector2 rest = engine::RectTransformOf(view)->anchoredPosition();
  button.Release();  // no press, view at rest: nothing
  EXPECT_FALSE(button.IsPressed());
  button.Press();
  Seconds(2.9f);
  button.Release();
  Seconds(0.25f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine::RectTransformOf(view)->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(engine::RectTransformOf(view)->anchoredPosition(), rest);
  Seconds(1.0f);
  EXPECT_EQ(completions, 0);
}

}  // namespace
