// What the input framework draws, end to end through the renderer: the selection frame
// over a focused button while a gamepad is used, and the stick's ring and knob from its
// template. HALCY_SCREENSHOT_DIR, when set, receives the frame as input-demo.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "InputFixture.h"
#include "content/input/InputContent.h"
#include "engine/core/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/CanvasDrawing.h"
#include "game/HalcyFramework/Input/GlobalSelectBox.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Input/VirtualJoystick.h"

namespace frameinput {
namespace {

Color32 PixelAt(const Texture2D& image, int x, int screenY) {
  const int y = image.height - 1 - screenY;  // image rows run top to bottom
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

bool Cyanish(Color32 p) { return p.g > 150 && p.b > 150 && p.r < 150; }

struct InputDrawingTest : InputFixture {
  std::unique_ptr<RenderSystem> system;
  InputDrawingTest() {
    content::RegisterInputContent();
    system = std::make_unique<RenderSystem>(engine, RenderDevice::CreateOffscreen(1280, 720));
    InstallCanvasDrawing(*system);
    GameObject& cam = engine::CreateObject("Main Camera");
    engine::SetTag(cam, Camera::kMainCameraTag);
    engine::TransformOf(cam).SetPosition(Vector3(0, 0, -10));
    engine::AddComponentTo<Camera>(cam).SetBackgroundColor(Color(0.051f, 0.082f, 0.149f));
  }
  ~InputDrawingTest() override { system.reset(); }

  GameObject& Button(const std::string& label, float x, float y) {
    GameObject& b = Box(label, x, y, 300, 64);
    engine::FindComponent<Image>(b)->SetColor(Color(0.173f, 0.227f, 0.322f, 1));
    GameObject& t = engine::CreateUIObject("Label", engine::RectTransformOf(b));
    engine::RectTransformOf(t)->SetSizeDelta(Vector2(300, 64));
    Text& text = engine::AddComponentTo<Text>(t);
    text.SetText(label);
    text.SetFontSize(26);
    text.SetAlignment(TextAlignment::Center);
    text.SetColor(Color(0.86f, 0.95f, 1.0f));
    auto& marker = engine::AddComponentTo<SelectableRectTransform>(b);
    marker.rectTransform = engine::RectTransformOf(b);
    return b;
  }
};

TEST_F(InputDrawingTest, SelectionFrameAndStickShowInTheGameStyle) {
  HalcyInputManager* input = HalcyInputManager::instance();
  input->InitInput();
  GameObject& panel = Box("Panel", 880, 360, 420, 400);
  engine::FindComponent<Image>(panel)->SetColor(Color(0.102f, 0.133f, 0.2f, 0.92f));
  GameObject& deploy = Button("DEPLOY", 880, 470);
  Button("MODULES", 880, 370);
  Button("OPTIONS", 880, 270);
  input->MakeGlobalSelectBox(engine::FindComponent<SelectableRectTransform>(deploy));

  GameObject* stickObject =
      Instantiate(engine.assets().LoadTemplate("Assets/Content/Prefabs/MobileJoystick.prefab"),
                  &engine::TransformOf(*canvasObject));
  ASSERT_NE(nullptr, stickObject);
  auto* stick = engine::FindComponent<VirtualJoystick>(*stickObject);
  ASSERT_NE(nullptr, stick);
  ASSERT_TRUE(stick->isConfigured());
  engine.Frame();

  // The gamepad is in use: the frame shows; a finger holds the stick up and to the right.
  Pad("buttonSouth", true);
  Touch(InputEvent::Kind::Down, 0, 260, 240);
  engine.Frame();
  Touch(InputEvent::Kind::Move, 0, 320, 300);
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(stick->IsPressed());
  EXPECT_GT(stick->Value().x, 0.5f);
  EXPECT_GT(stick->Value().y, 0.5f);

  const Texture2D image = *system->CaptureFrame();
  if (const char* dir = std::getenv("HALCY_SCREENSHOT_DIR")) {
    std::filesystem::create_directories(dir);
    WritePng(image, std::filesystem::path(dir) / "input-demo.png");
  }
  // The frame's top edge just above the DEPLOY button, away from its labels.
  bool frameEdge = false;
  for (int y = 496; y <= 506; ++y) frameEdge = frameEdge || Cyanish(PixelAt(image, 880, y));
  EXPECT_TRUE(frameEdge);
  // The ring's rim left of where the finger pressed (the ring centres under the press).
  bool rim = false;
  for (int x = 150; x <= 162; ++x) rim = rim || Cyanish(PixelAt(image, x, 240));
  EXPECT_TRUE(rim);
  // The knob's white core, moved towards the finger.
  const Vector2 core = Vector2(260, 240) + stick->Value().normalized() * 90.0f;
  const Color32 c = PixelAt(image, static_cast<int>(core.x), static_cast<int>(core.y));
  EXPECT_GT(c.r + c.g + c.b, 600);
}

}  // namespace
}  // namespace frameinput
