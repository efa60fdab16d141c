// The on-screen stick: dead zone and rim, activation area, pointer ownership, release on
// pause, the duplicate rule for Current, and the safe-area fit of its anchors.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/VirtualJoystick.h"

namespace frameinput {
namespace {

using K = InputEvent::Kind;

struct VirtualJoystickTest : InputFixture {
  VirtualJoystick* stick = nullptr;
  RectTransform* ring = nullptr;
  RectTransform* knob = nullptr;

  // A stick filling the canvas, its ring of 220 centred on the screen (640, 360), with
  // a knob; the root's image takes every press. Built inactive so it wakes complete.
  VirtualJoystick& Make(const char* name, Enum_JoystickMode mode, float deadZone,
                        Vector2 anchorMax = Vector2(1, 1), bool respectSafeArea = false) {
    GameObject& root = engine::CreateUIObject(name, &engine::TransformOf(*canvasObject));
    engine::SetActive(root, false);
    RectTransform& rt = *engine::RectTransformOf(root);
    rt.SetAnchorMin(Vector2(0, 0));
    rt.SetAnchorMax(anchorMax);
    rt.SetSizeDelta(Vector2(0, 0));
    engine::AddComponentTo<Image>(root).SetColor(Color(0, 0, 0, 0));
    GameObject& bg = engine::CreateUIObject("Background", &rt);
    engine::RectTransformOf(bg)->SetSizeDelta(Vector2(220, 220));
    GameObject& k = engine::CreateUIObject("Knob", engine::RectTransformOf(bg));
    engine::RectTransformOf(k)->SetSizeDelta(Vector2(96, 96));
    VirtualJoystick& v = engine::AddComponentTo<VirtualJoystick>(root);
    v.background = engine::RectTransformOf(bg);
    v.knob = engine::RectTransformOf(k);
    v.mode = mode;
    v.deadZone = deadZone;
    v.respectSafeArea = respectSafeArea;
    engine::SetActive(root, true);
    Canvas::ForceUpdateCanvases();
    return v;
  }
  void Use(VirtualJoystick& v) {
    stick = &v;
    ring = v.background.Get();
    knob = v.knob.Get();
  }
};

TEST_F(VirtualJoystickTest, DeadZoneAndRimShapeTheValue) {
  struct Case {
    float deadZone;
    float dx;
    float value;  // x of the value
    float knobX;
  } cases[] = {
      {0.1f, 9, 0, 9},       {0.1f, 49.5f, 0.5f, 49.5f}, {0.1f, 200, 1, 90}, {0.1f, -200, -1, -90},
      {0.99995f, 89, 0, 89}, {0.99995f, 200, 1, 90},     {1.0f, 200, 0, 90}, {1.5f, 200, 0, 90},
  };
  int n = 0;
  for (const Case& c : cases) {
    Use(Make(("Stick" + std::to_string(n++)).c_str(), Enum_JoystickMode::Fixed, c.deadZone));
    // Pressed at the centre, then dragged: the stick follows from the first pixel.
    Touch(K::Down, 0, 640, 360);
    engine.Frame();
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_EQ(Vector2(0, 0), stick->Value());
    Touch(K::Move, 0, 640 + c.dx, 360);
    engine.Frame();
    EXPECT_NEAR(c.value, stick->Value().x, 1e-5f) << c.deadZone << " " << c.dx;
    EXPECT_EQ(0.0f, stick->Value().y);
    EXPECT_NEAR(c.knobX, knob->anchoredPosition().x, 1e-3f) << c.dx;
    Touch(K::Up, 0, 640 + c.dx, 360);
    engine.Frame();
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(Vector2(0, 0), knob->anchoredPosition());
    Destroy(&stick->gameObject());
    engine.Frame();
  }
}

TEST_F(VirtualJoystickTest, OnlyTheOwningFingerInsideTheAreaDrivesTheStick) {
  Use(Make("Stick", Enum_JoystickMode::Floating, 0.1f));
  GameObject& area = engine::CreateUIObject("Area", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(area)->SetSizeDelta(Vector2(400, 720));
  engine::RectTransformOf(area)->SetPosition(Vector3(200, 360, 0));
  stick->activationArea = engine::RectTransformOf(area);

  Touch(K::Down, 0, 900, 300);  // outside the area
  engine.Frame();
  EXPECT_FALSE(stick->IsPressed());
  Touch(K::Up, 0, 900, 300);
  engine.Frame();

  // Floating: the ring comes under the finger.
  Touch(K::Down, 1, 200, 200);
  engine.Frame();
  ASSERT_TRUE(stick->IsPressed());
  EXPECT_EQ(Vector3(200, 200, 0), ring->position());
  Touch(K::Move, 1, 290, 200);
  engine.Frame();
  EXPECT_NEAR(1.0f, stick->Value().x, 1e-5f);

  // A second finger neither takes over nor, lifted, lets go.
  Touch(K::Down, 2, 250, 400);
  engine.Frame();
  Touch(K::Move, 2, 250, 500);
  engine.Frame();
  Touch(K::Up, 2, 250, 500);
  engine.Frame();
  EXPECT_TRUE(stick->IsPressed());
  EXPECT_NEAR(1.0f, stick->Value().x, 1e-5f);

  // Pausing lets go and returns the ring and knob.
  HalcyBehaviour::BehaviourUpdateStop = true;
  engine.Frame();
  HalcyBehaviour::BehaviourUpdateStop = false;
  EXPECT_FALSE(stick->IsPressed());
  EXPECT_EQ(Vector2(0, 0), stick->Value());
  EXPECT_EQ(Vector2(0, 0), knob->anchoredPosition());
  EXPECT_EQ(Vector2(0, 0), ring->anchoredPosition());
  Touch(K::Up, 1, 290, 200);
  engine.Frame();

  // While input is blocked a press is ignored.
  HalcyInputManager::instance()->BlockAllInput();
  Touch(K::Down, 3, 200, 200);
  engine.Frame();
  EXPECT_FALSE(stick->IsPressed());
}

TEST_F(VirtualJoystickTest, TheStickEnabledLastIsCurrentAndDuplicatesWarnOnce) {
  VirtualJoystick& first = Make("First", Enum_JoystickMode::Fixed, 0.1f);
  EXPECT_EQ(&first, VirtualJoystick::Current());
  VirtualJoystick& second = Make("Second", Enum_JoystickMode::Fixed, 0.1f);
  EXPECT_EQ(&second, VirtualJoystick::Current());
  engine::SetActive(second.gameObject(), false);
  EXPECT_EQ(nullptr, VirtualJoystick::Current());
  engine::SetActive(second.gameObject(), true);
  EXPECT_EQ(1, log.Count("켜진 조이스틱이 2개 이상입니다 ('First'", LogType::Warning));

  // Without a ring it takes no input and never becomes Current.
  GameObject& bare = engine::CreateUIObject("Bare", &engine::TransformOf(*canvasObject));
  engine::SetActive(bare, false);
  engine::AddComponentTo<VirtualJoystick>(bare);
  engine::SetActive(bare, true);
  EXPECT_FALSE(engine::FindComponent<VirtualJoystick>(bare)->isConfigured());
  EXPECT_EQ(&second, VirtualJoystick::Current());
  EXPECT_EQ(1, log.Count("'Bare'의 Background가 비어 있어", LogType::Warning));
}

TEST_F(VirtualJoystickTest, AnchorsKeepTheirMeaningInsideTheSafeArea) {
  Use(Make("Stick", Enum_JoystickMode::Fixed, 0.1f, Vector2(0.5f, 0.5f), true));
  RectTransform& rt = *engine::RectTransformOf(stick->gameObject());
  Screen::SetSafeAreaInsets(100, 0, 0, 0);
  engine.Frame();
  EXPECT_NEAR(100.0f / 1280.0f, rt.anchorMin().x, 1e-6f);
  EXPECT_NEAR(100.0f / 1280.0f + (1180.0f / 1280.0f) * 0.5f, rt.anchorMax().x, 1e-6f);
  EXPECT_NEAR(0.5f, rt.anchorMax().y, 1e-6f);

  stick->respectSafeArea = false;
  engine.Frame();
  Screen::SetSafeAreaInsets(0, 0, 0, 0);
  EXPECT_EQ(Vector2(0, 0), rt.anchorMin());
  EXPECT_EQ(Vector2(0.5f, 0.5f), rt.anchorMax());  // the anchors it woke with
}

}  // namespace
}  // namespace frameinput
