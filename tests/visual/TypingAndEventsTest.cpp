// Typewriter timing and sound interval, the typewriter shorthands with their completion
// actions, the blink cursor, the key mapper, effect spawns
// from event parameters and event dispatch by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/Visual/AnimationEventHelper.h"
#include "game/Visual/AnimationEventTextMapper.h"
#include "game/Visual/TextTypingEffect.h"
#include "game/Visual/TypeWriterExtensions.h"

using REZAL::TextTypingEffect;

namespace {

// These tests run text effects and effect spawns through a simulated 60-frame engine and check
// them after chosen numbers of frames. The first fixture puts a sound source, a text and a typing
// effect on one label; its tests start the effect directly, through the typewriter shorthands or
// through the key mapper, then read the label's visible characters, its text and the count of
// playing sounds. The second fixture gives a helper deliberate gaps among its effects and spawn
// points, then drives it by direct calls and by a named event. Timings that fall on a frame
// boundary are checked with a tolerance or a few frames past it.
struct TypingTest : ::testing::Test {
  engine::Engine engine;  // 60 frames per second
  engine::AudioEngine audio{engine, engine::AudioBackendKind::Null};
  std::shared_ptr<engine::AudioClip> clip = [] {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "type";
    c->channels = 1;
    c->frequency = 1000;
    c->samples.assign(5000, 0.0f);  // 5 s: every one-shot is still playing when counted
    return c;
  }();
  engine::Text* text = nullptr;
  TextTypingEffect* typing = nullptr;

  TypingTest() {
    auto& g = engine::CreateUIObject("Label");
    engine::AddComponentTo<engine::AudioSource>(g);
    text = &engine::AddComponentTo<engine::Text>(g);
    typing = &engine::AddComponentTo<TextTypingEffect>(g);
  }
  // The reveal limit may exceed the text, so it is capped at the character count: a limit of 99 on
  // ten characters reads as 10, which means fully shown.
  int visible() const {
    return std::min(text->maxVisibleCharacters(), static_cast<int>(text->characterCount()));
  }
};

TEST_F(TypingTest, TenCharactersAtFiftyMillisecondsTakeHalfASecondWithASoundEveryTenth) {
  typing->StartTyping("ABCDEFGHIJ", 0.05f, clip, 0.1f, false, "_", 0.5f);
  EXPECT_TRUE(typing->IsTyping());
  EXPECT_EQ(visible(), 0);
  EXPECT_EQ(audio.ActiveOneShotCount(), 1);  // the first plays in the frame typing starts
  engine.RunFrames(15);                      // 0.25 s
  // 0.25 s at 0.05 s a character falls exactly on the fifth one, so frame rounding may put the
  // count one either way.
  EXPECT_NEAR(visible(), 5, 1);
  engine.RunFrames(13);  // 0.4667 s: not all yet
  EXPECT_LT(visible(), 10);
  engine.RunFrames(4);  // past 0.5 s
  EXPECT_EQ(visible(), 10);
  EXPECT_FALSE(typing->IsTyping());
  // Sounds fall due at 0, 0.1, 0.2, 0.3 and 0.4 s, which makes five; the margin covers one landing
  // on the 0.5 s boundary.
  EXPECT_NEAR(audio.ActiveOneShotCount(), 5, 1);
  const int played = audio.ActiveOneShotCount();
  engine.RunFrames(30);
  EXPECT_EQ(audio.ActiveOneShotCount(), played);  // the sound stops with the typing
}

TEST_F(TypingTest, ZeroDelayShowsAllAtOnceWithoutSound) {
  // The text must be complete when the call returns, as no frame has run before the next two
  // checks. The frames after them give a late sound the chance to show up.
  typing->StartTyping("ABCDEFGHIJ", 0.0f, clip, 0.1f, false, "_", 0.5f);
  EXPECT_EQ(visible(), 10);
  EXPECT_FALSE(typing->IsTyping());
  engine.RunFrames(3);
  EXPECT_EQ(audio.ActiveOneShotCount(), 0);
}

TEST_F(TypingTest, TheCursorBlinksAfterTypingAndStopRestoresTheText) {
  typing->StartTyping("OK", 0.0f, nullptr, 0.1f, true, "_", 0.5f);
  EXPECT_TRUE(typing->IsBlinking());
  EXPECT_EQ(text->text(), "OK_");
  // 30 frames are exactly one cursor interval, so the extra frame puts the check just past the
  // switch. The next 30 frames keep that margin, at about 1.02 s against the second switch at 1 s.
  engine.RunFrames(31);  // 0.5 s later the cursor is off
  EXPECT_EQ(text->text(), "OK");
  engine.RunFrames(30);
  EXPECT_EQ(text->text(), "OK_");
  typing->SkipTyping();  // typing is over: nothing happens
  EXPECT_TRUE(typing->IsBlinking());
  typing->StopAllEffects();
  EXPECT_FALSE(typing->IsBlinking());
  EXPECT_EQ(text->text(), "OK");
  engine.RunFrames(40);
  EXPECT_EQ(text->text(), "OK");
}

TEST_F(TypingTest, SkipRevealsEverythingAndStartsNoBlink) {
  // The blink is requested here, so its absence later is due to the skip and not to the arguments.
  typing->StartTyping("ABCDEFGHIJ", 0.05f, nullptr, 0.1f, true, "_", 0.5f);
  engine.RunFrames(3);
  typing->SkipTyping();
  EXPECT_EQ(visible(), 10);
  EXPECT_FALSE(typing->IsTyping());
  // 40 frames are about 0.67 s, longer than both the 0.45 s of typing that was left and the cursor
  // interval, so a reveal or blink that survived the skip would have had time to act.
  engine.RunFrames(40);
  EXPECT_FALSE(typing->IsBlinking());
  EXPECT_EQ(text->text(), "ABCDEFGHIJ");
}

TEST_F(TypingTest, TypeWriterRevealsAtItsSpeedAndCallsBackOnce) {
  text->SetText("ABCDEFGHIJ");
  int done = 0;
  // This overload takes no text and reveals what the label already holds, which is why the text is
  // set first.
  TextLabelExtensions::DoPlayTypeWriter(*text, 20.0f, [&] { ++done; });  // 20 a second: 0.5 s
  engine.RunFrames(15);
  EXPECT_NEAR(visible(), 5, 1);
  EXPECT_EQ(done, 0);
  engine.RunFrames(20);
  EXPECT_EQ(visible(), 10);
  EXPECT_EQ(done, 1);
  engine.RunFrames(30);
  EXPECT_EQ(done, 1);
  // A new text replaces the running one, whose action then never runs.
  int first = 0, second = 0;
  // No frame runs between the two calls, so the first reveal can't finish before it is replaced.
  // The 40 frames that follow outlast the 0.3 s it needed as well as the 0.4 s of the second.
  TextLabelExtensions::DoPlayTypeWriter(*text, "ONE", 10.0f, [&] { ++first; });
  TextLabelExtensions::DoPlayTypeWriter(*text, "TWO!", 10.0f, [&] { ++second; });
  engine.RunFrames(40);
  EXPECT_EQ(text->text(), "TWO!");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TypingTest, TypeWriterSkipShowsAllAtOnceWithOrWithoutItsCallback) {
  for (const bool withCallbacks : {true, false}) {
    int done = 0;
    // Ten characters at 5 a second need 2 s, so three frames leave the reveal far from done. The
    // action captures a counter local to this pass, so the frames that could still run it must
    // stay inside the loop body.
    TextLabelExtensions::DoPlayTypeWriter(*text, "ABCDEFGHIJ", 5.0f, [&] { ++done; });
    engine.RunFrames(3);
    ASSERT_LT(visible(), 10);
    TextLabelExtensions::SkipTypeWriter(*text, withCallbacks);
    EXPECT_EQ(visible(), 10);
    EXPECT_FALSE(typing->IsTyping());
    // 200 frames are about 3.3 s, past the natural end of the reveal, so an action that the skip
    // left pending, or ran a second time, would change the count.
    engine.RunFrames(200);
    EXPECT_EQ(done, withCallbacks ? 1 : 0) << "with callbacks: " << withCallbacks;
  }
  // A label without a reveal component is left alone.
  auto& plain = engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Plain"));
  plain.SetText("as is");
  bool called = false;
  // The completion action is dropped as well, even by a skip that asks for callbacks, so a caller
  // can't rely on it for such a label.
  TextLabelExtensions::DoPlayTypeWriter(plain, 1.0f, [&] { called = true; });
  TextLabelExtensions::SkipTypeWriter(plain, true);
  EXPECT_EQ(plain.text(), "as is");
  EXPECT_FALSE(called);
}

TEST_F(TypingTest, MapperStopsThePreviousLabelAndWarnsOnAnUnknownKey) {
  auto& holder = engine::CreateObject("Mapper");
  // The holder stays inactive while its fields are filled, because the key map is built on waking
  // and needs the mapping to be in the list by then.
  engine::SetActive(holder, false);
  auto& mapper = engine::AddComponentTo<REZAL::AnimationEventTextMapper>(holder);
  REZAL::AnimationEventTextMapper::TextMapping mapping;
  mapping.key = "intro";
  mapping.targetText = typing;
  mapper.textMappings.push_back(mapping);
  mapper.blinkCursorAfterTyping = true;
  engine::SetActive(holder, true);  // wakes: builds the key map

  mapper.TypeTextByKey("intro");
  EXPECT_EQ(mapper.currentlyActiveText.Get(), typing);
  engine.RunFrames(2);
  engine::LogCapture log;
  // A failed lookup still ends the effects of the label started by the previous key, so an unknown
  // key is not a call without effect.
  mapper.TypeTextByKey("missing");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Text mapping key not found: missing"));
  EXPECT_FALSE(typing->IsTyping());
  EXPECT_FALSE(typing->IsBlinking());
}

struct EffectSpawnTest : ::testing::Test {
  engine::Engine engine;
  REZAL::AnimationEventHelper* helper = nullptr;
  engine::Transform* point = nullptr;

  EffectSpawnTest() {
    engine::ContentRegistry::RegisterTemplate(
        "Assets/Content/Tests/VisualSpark.prefab",
        [](engine::GameObject& root) { engine::SetName(root, "Spark"); });
    auto& g = engine::CreateObject("Caster");
    engine::TransformOf(g).SetPosition({2, 3, 0});
    helper = &engine::AddComponentTo<REZAL::AnimationEventHelper>(g);
    const auto spark = engine.assets().LoadTemplate("Assets/Content/Tests/VisualSpark.prefab");
    // Index 1 is in range but empty, which lets the tests tell an empty slot from an index outside
    // the list. The spawn points below have the same gap.
    helper->effectTemplates = {spark, engine::Ref<engine::GameObject>(), spark};
    point = &engine::TransformOf(engine::CreateObject("Muzzle"));
    helper->effectSpawnPoints = {point, engine::Ref<engine::Transform>()};
  }
  // The registry is reached through static calls and not through the engine member, so the
  // template is removed here to keep it out of later tests.
  ~EffectSpawnTest() override { engine::ContentRegistry::Clear(); }
};

TEST_F(EffectSpawnTest, ParametersSpawnUnderTheirPointOrLogTheirError) {
  // The first number picks the effect and the second the spawn point; spaces around either are
  // accepted.
  engine::GameObject* made = helper->Anim_PlayEffectAtPoint(" 2 ; 0 ");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(engine::TransformOf(*made).parent(), point);

  // The rows go from an empty string through a wrong number of parts and non-numeric parts to
  // indices out of range and empty slots. The expected texts follow the helper's own messages, so
  // rewording one there breaks its row.
  const struct {
    const char* parameters;
    const char* error;
  } bad[] = {
      {"", "파라미터가 비어있습니다"},
      {"2", "형식이 잘못되었습니다"},
      {"2;0;1", "형식이 잘못되었습니다"},
      {"a;0", "첫 번째 파라미터"},
      {"2;x", "두 번째 파라미터"},
      {"5;0", "이펙트 인덱스가 잘못되었습니다: 5"},
      {"2;-1", "생성 위치 인덱스가 잘못되었습니다: -1"},
      {"1;0", "1번 인덱스의 이펙트 프리팹이 비어있습니다"},
      {"0;1", "1번 인덱스의 생성 위치(Transform)가 비어있습니다"},
  };
  for (const auto& c : bad) {
    // Each row gets its own capture, so a message logged for an earlier row can't satisfy a later
    // one.
    engine::LogCapture log;
    EXPECT_EQ(helper->Anim_PlayEffectAtPoint(c.parameters), nullptr) << c.parameters;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.parameters;
  }
  // The one child is from the valid call above; none of the nine bad rows added another.
  EXPECT_EQ(point->childCount(), 1);

  // Spawning by index alone uses the helper's own position and leaves the effect without a parent.
  made = helper->Anim_PlayEffectByIndex(0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(engine::TransformOf(*made).position(), engine::Vector3(2, 3, 0));
  EXPECT_EQ(engine::TransformOf(*made).parent(), nullptr);
}

TEST_F(EffectSpawnTest, AnimationEventsReachTheOperationsByName) {
  engine::AnimationEvent e;
  e.functionName = "Anim_PlayEffectAtPoint";
  e.stringParameter = "0;0";
  // The event goes to the object that carries the helper, and its string parameter becomes the
  // argument of the named operation.
  EXPECT_TRUE(engine::AnimationBindings::SendEvent(helper->gameObject(), e));
  EXPECT_EQ(point->childCount(), 1);
}

}  // namespace
