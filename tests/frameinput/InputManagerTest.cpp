// The input manager: owner activation timing, the global block, device detection with
// the cursor and pointer warp, and the selection frame.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "content/input/InputContent.h"
#include "engine/core/AssetStore.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "game/HalcyFramework/Input/GlobalSelectBox.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"

namespace frameinput {
namespace {

class Owner : public Behaviour {};

struct InputManagerTest : InputFixture {
  HalcyInputManager* input = nullptr;
  Owner* a = nullptr;
  Owner* b = nullptr;
  InputManagerTest() {
    input = HalcyInputManager::instance();
    a = &engine::AddComponentTo<Owner>(engine::CreateObject("A"));
    b = &engine::AddComponentTo<Owner>(engine::CreateObject("B"));
    input->RegisterInputScript(a);
    input->RegisterInputScript(b);
  }
  // The frame at which a's flag first reads set, counting frames from 1; 0 if never within limit.
  int FramesUntilActive(int limit = 12) {
    for (int f = 1; f <= limit; ++f) {
      engine.Frame();
      if (input->IsInputScriptActive(a)) return f;
    }
    return 0;
  }
};

TEST_F(InputManagerTest, ActivationLandsOnTheFifthUpdateAndDeactivationAtOnce) {
  input->SetInputScriptActive(a, true);
  EXPECT_FALSE(input->IsInputScriptActive(a));
  EXPECT_EQ(5, FramesUntilActive());
  EXPECT_EQ(a, input->GetCurrentActiveScript());

  input->SetInputScriptActive(a, false);
  EXPECT_FALSE(input->IsInputScriptActive(a));
  EXPECT_EQ(nullptr, input->GetCurrentActiveScript());
}

TEST_F(InputManagerTest, PendingActivationIsCancelledRestartedOrKept) {
  // Deactivating two frames after the request cancels it for good.
  input->SetInputScriptActive(a, true);
  engine.RunFrames(2);
  input->SetInputScriptActive(a, false);
  EXPECT_EQ(0, FramesUntilActive());

  // A second request restarts the count.
  input->SetInputScriptActive(a, true);
  engine.RunFrames(2);
  input->SetInputScriptActive(a, true);
  EXPECT_EQ(5, FramesUntilActive());

  // Setting every owner inactive leaves a pending activation alone.
  input->SetInputScriptActive(a, false);
  input->SetInputScriptActive(a, true);
  engine.Frame();
  input->SetAllInputScriptActive(false);
  EXPECT_EQ(4, FramesUntilActive());
}

TEST_F(InputManagerTest, ThePressThatClosesAPopupDoesNotActOnTheScreenBelow) {
  // The screen a and a popup b over it both read "Cancel"; b hands ownership back on it.
  InputAction cancel("Cancel");
  cancel.AddBinding("<Keyboard>/escape");
  cancel.Enable();
  input->RegisterInputActionReference(a, &cancel);
  input->RegisterInputActionReference(b, &cancel);
  input->SetAllInputScriptActive(false);
  input->SetInputScriptActive(b, true);
  engine.RunFrames(5);
  ASSERT_TRUE(input->IsInputScriptActive(b));

  int screenActs = 0, popupCloses = 0;
  auto poll = [&] {
    if (input->IsInputScriptActive(b) && cancel.WasPressedThisFrame()) {
      ++popupCloses;
      input->SetInputScriptActive(b, false);
      input->SetInputScriptActive(a, true);
    }
    if (input->IsInputScriptActive(a) && cancel.IsPressed()) ++screenActs;
  };
  Key("escape", true);
  for (int frame = 0; frame < 4; ++frame) {  // held across the hand-over
    engine.Frame();
    poll();
  }
  EXPECT_EQ(1, popupCloses);
  EXPECT_EQ(0, screenActs);
  // Asked for after the update of the first frame: active in the fifth update after it.
  Key("escape", false);
  engine.Frame();
  EXPECT_FALSE(input->IsInputScriptActive(a));
  engine.Frame();
  EXPECT_TRUE(input->IsInputScriptActive(a));
}

TEST_F(InputManagerTest, RegistryMisuseWarnsAndDestroyedOrHiddenOwnersReadInactive) {
  input->RegisterInputScript(a);
  EXPECT_EQ(1, log.Count("Input script already registered", LogType::Warning));
  EXPECT_EQ(2u, input->registered().size());

  InputAction fire("Fire");
  input->RegisterInputActionReference(a, &fire);
  input->RegisterInputActionReference(a, &fire);
  EXPECT_EQ(1, log.Count("Input action reference already registered", LogType::Warning));

  input->SetAllInputScriptActive(true);
  EXPECT_TRUE(input->IsInputScriptActive(a));
  engine::SetActive(a->gameObject(), false);
  EXPECT_FALSE(input->IsInputScriptActive(a));
  engine::SetActive(a->gameObject(), true);

  // An owner destroyed without unregistering leaves an entry that reads inactive.
  Destroy(&b->gameObject());
  engine.Frame();
  ASSERT_EQ(2u, input->registered().size());
  EXPECT_FALSE(input->registered()[1].script.IsAlive());
  input->UnregisterInputScript(a);
  EXPECT_FALSE(input->IsInputScriptActive(a));
}

TEST_F(InputManagerTest, BlockAndUnblockRestoreExactlyTheEnabledActions) {
  InputAction move("Move"), fire("Fire"), pause("Pause");
  move.Enable();
  fire.Enable();  // pause stays disabled
  input->BlockAllInput();
  EXPECT_TRUE(input->IsInputBlocked());
  EXPECT_FALSE(move.enabled());
  EXPECT_FALSE(fire.enabled());

  pause.Enable();
  input->BlockAllInput();  // only warns: the list of the first block is kept
  EXPECT_EQ(1, log.Count("Input is already blocked", LogType::Warning));
  pause.Disable();

  // An active owner gets its own actions back while the block holds.
  input->RegisterInputActionReference(a, &fire);
  input->SetAllInputScriptActive(true);
  EXPECT_TRUE(input->IsInputScriptActive(a));
  EXPECT_TRUE(fire.enabled());
  EXPECT_FALSE(move.enabled());

  input->UnblockAllInput();
  EXPECT_FALSE(input->IsInputBlocked());
  EXPECT_TRUE(move.enabled());
  EXPECT_TRUE(fire.enabled());
  EXPECT_FALSE(pause.enabled());
  input->UnblockAllInput();
  EXPECT_EQ(1, log.Count("Input is not blocked", LogType::Warning));
  EXPECT_EQ(1, log.Count("All input blocked", LogType::Info));
  EXPECT_EQ(1, log.Count("All input unblocked", LogType::Info));
}

TEST_F(InputManagerTest, DeviceTypeFollowsTheLastDeviceUsed) {
  engine.Frame();
  ASSERT_EQ(Enum_InputType::Mouse, input->CurrentInputType());
  struct Step {
    const char* what;
    std::function<void(InputManagerTest&)> act;
    Enum_InputType expected;
  } steps[] = {
      // The switch to the gamepad warps the pointer to the centre (640, 360).
      {"stick 0.09 (squared 0.0081)", [](auto& t) { t.PadAxis("leftStickX", 0.09f); }, Enum_InputType::Mouse},
      {"stick 0.11", [](auto& t) { t.PadAxis("leftStickX", 0.11f); }, Enum_InputType::Gamepad},
      {"stick back to rest", [](auto& t) { t.PadAxis("leftStickX", 0.0f); }, Enum_InputType::Gamepad},
      {"mouse moved (2, 1): squared 5", [](auto& t) { t.MouseMove(642, 361); }, Enum_InputType::Gamepad},
      {"mouse moved (2, 2): squared 8", [](auto& t) { t.MouseMove(644, 363); }, Enum_InputType::Mouse},
      {"right stick", [](auto& t) { t.PadAxis("rightStickY", -0.5f); }, Enum_InputType::Gamepad},
      {"key and click in one frame",
       [](auto& t) {
         t.Key("space", true);
         t.MouseButton(true);
       },
       Enum_InputType::Keyboard},
      {"gamepad start", [](auto& t) { t.Pad("start", true); }, Enum_InputType::Gamepad},
      {"a touch is never detected", [](auto& t) { t.Touch(InputEvent::Kind::Down, 3, 100, 100); },
       Enum_InputType::Gamepad},
      {"right click", [](auto& t) { t.MouseButton(true, "right"); }, Enum_InputType::Mouse},
  };
  // Start from a resting pointer at a known place.
  MouseMove(300, 300);
  engine.Frame();
  input->SetInputType(Enum_InputType::Mouse);
  for (const Step& s : steps) {
    s.act(*this);
    engine.Frame();
    EXPECT_EQ(s.expected, input->CurrentInputType()) << s.what;
  }

  input->changeInputStyle = Enum_ChangeInputStyle::TouchOnly;
  engine.Frame();
  EXPECT_EQ(Enum_InputType::Touch, input->CurrentInputType());
}

// A screen reading the device in its Update (before the manager's own turn) sees the
// press that switched devices in that same frame, so that press is not taken for the mouse.
struct DeviceReader : Behaviour {
  std::vector<Enum_InputType> seen;
  void Update() override { seen.push_back(HalcyInputManager::instance()->CurrentInputType()); }
};

TEST_F(InputManagerTest, ReadersInUpdateSeeTheSwitchInTheFrameOfThePress) {
  DeviceReader& reader = engine::AddComponentTo<DeviceReader>(engine::CreateObject("reader"));
  MouseMove(300, 300);
  engine.Frame();
  struct Step {
    const char* what;
    std::function<void(InputManagerTest&)> act;
    Enum_InputType expected;
  } steps[] = {
      {"first key after the mouse", [](auto& t) { t.Key("escape", true); }, Enum_InputType::Keyboard},
      {"mouse moved", [](auto& t) { t.MouseMove(340, 340); }, Enum_InputType::Mouse},
      {"first pad press after the mouse", [](auto& t) { t.Pad("buttonEast", true); },
       Enum_InputType::Gamepad},
      {"click after the pad", [](auto& t) { t.MouseButton(true); }, Enum_InputType::Mouse},
  };
  for (const Step& s : steps) {
    reader.seen.clear();
    s.act(*this);
    engine.Frame();
    ASSERT_EQ(1u, reader.seen.size()) << s.what;
    EXPECT_EQ(s.expected, reader.seen[0]) << s.what;
    EXPECT_EQ(s.expected, input->CurrentInputType()) << s.what;
  }
}

TEST_F(InputManagerTest, SwitchingToTheGamepadHidesTheCursorAndWarpsThePointerOnce) {
  MouseMove(100, 100);
  engine.Frame();
  EXPECT_TRUE(Cursor::visible());
  Pad("buttonSouth", true);
  engine.Frame();
  EXPECT_FALSE(Cursor::visible());
  EXPECT_EQ(Vector2(640, 360), engine.input().mousePosition());

  // Staying on the gamepad does not warp again.
  InputSystem::WarpMouse(Vector2(10, 10));
  Pad("buttonSouth", false);
  Pad("buttonNorth", true);
  engine.Frame();
  EXPECT_EQ(Vector2(10, 10), engine.input().mousePosition());

  // Screens move the pointer out of the way by the warp type.
  input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::RightBottom);
  EXPECT_EQ(Vector2(1280, 720), engine.input().mousePosition());
  input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::LeftTop, false);
  EXPECT_EQ(Vector2(1280, 720), engine.input().mousePosition());

  MouseMove(500, 500);
  engine.Frame();
  EXPECT_TRUE(Cursor::visible());
}

TEST_F(InputManagerTest, OnAPhoneTheCursorAndPointerAreNeverTouched) {
  InputSystem::WarpMouse(Vector2(7, 7));
  Platform::SetMobile(true);
  Cursor::SetVisible(false);
  input->SetInputType(Enum_InputType::Mouse);
  engine.RunFrames(2);
  input->WarpMouseToScreenCenter();
  EXPECT_FALSE(Cursor::visible());
  EXPECT_EQ(Vector2(7, 7), engine.input().mousePosition());
  Cursor::SetVisible(true);
}

struct SelectBoxTest : InputManagerTest {
  SelectableRectTransform* marker = nullptr;
  SelectBoxTest() {
    content::RegisterInputContent();
    GameObject& button = Box("Button", 640, 360, 240, 60);
    marker = &engine::AddComponentTo<SelectableRectTransform>(button);
    marker->rectTransform = engine::RectTransformOf(button);
  }
  float Alpha() { return input->GetGlobalSelectBox()->img->color().a; }
};

TEST_F(SelectBoxTest, FrameWithoutTemplateIsAnErrorAndNothingElse) {
  input->MakeGlobalSelectBox(marker);
  EXPECT_EQ(nullptr, input->GetGlobalSelectBox());
  EXPECT_EQ(1, log.Count("GlobalSelectBox template is not loaded", LogType::Error));
}

TEST_F(SelectBoxTest, FrameFitsItsMarkerAndShowsOnlyForKeyboardAndGamepad) {
  input->InitInput();
  input->MakeGlobalSelectBox(marker);
  GlobalSelectBox* box = input->GetGlobalSelectBox();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(&marker->transform(), box->transform().parent());
  EXPECT_EQ(Vector2(240, 60), box->rectTransform->sizeDelta());
  EXPECT_EQ(Vector2(0, 0), box->rectTransform->anchoredPosition());
  EXPECT_EQ(0.0f, Alpha());  // the mouse is in use

  Pad("buttonSouth", true);
  engine.Frame();
  EXPECT_EQ(1.0f, Alpha());
  MouseMove(900, 100);
  engine.Frame();
  EXPECT_EQ(0.0f, Alpha());

  // A new frame replaces the old one; not gamepad-only, it shows for the mouse too, and the
  // new colour is shared by frames made afterwards.
  const Color amber(1.0f, 0.69f, 0.235f, 1.0f);
  input->MakeGlobalSelectBox(marker, amber, false);
  engine.Frame();
  EXPECT_EQ(1.0f, Alpha());
  EXPECT_EQ(1u, marker->transform().children().size());
  input->MakeGlobalSelectBox(marker);
  EXPECT_EQ(amber.r, input->GetGlobalSelectBox()->img->color().r);

  // Under an object without a marker the frame keeps the template's size.
  GameObject& plain = Box("Plain", 200, 200, 50, 50);
  GameObject* made = Instantiate(engine.assets().LoadTemplate(HalcyInputManager::GLOBAL_SELECT_BOX_PATH),
                                 &engine::TransformOf(plain));
  GlobalSelectBox* copy = engine::FindComponent<GlobalSelectBox>(*made);
  copy->AutoSizeFit();
  EXPECT_EQ(Vector2(160, 64), copy->rectTransform->sizeDelta());

  input->DestroyGlobalSelectBox();
  EXPECT_EQ(nullptr, input->GetGlobalSelectBox());
}

}  // namespace
}  // namespace frameinput
