// A headless engine on the simulated phone (2400x1080, safe area 96/40/96/0 px) with one
// 1280x720 root canvas fitted by Expand, and a log recorder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace mobileui {

using namespace engine;

struct LogRecorder {
  std::vector<LogMessage> lines;
  int id;
  LogRecorder() : id(Log::AddListener([this](const LogMessage& m) { lines.push_back(m); })) {}
  ~LogRecorder() { Log::RemoveListener(id); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const LogMessage& m : lines)
      if (m.type == LogType::Warning && m.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

struct PhoneFixture : ::testing::Test {
  LogRecorder log;
  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;

  explicit PhoneFixture(int width = Platform::kPhoneWidth, int height = Platform::kPhoneHeight) {
    Platform::SimulatePhone(width, height);
    canvasObject = &GameObject::CreateUI("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    scaler = &canvasObject->AddComponent<CanvasScaler>();
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    canvasObject->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
  }
  ~PhoneFixture() override { Platform::SimulateDesktop(); }

  // An element centred at pos (canvas units from the canvas centre), with an image.
  GameObject& Box(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    GameObject& g = GameObject::CreateUI(name, parent ? parent : &canvasObject->transform());
    g.rectTransform()->SetSizeDelta(size);
    g.rectTransform()->SetAnchoredPosition(pos);
    g.AddComponent<Image>();
    return g;
  }
  GameObject& StretchBox(const std::string& name, Transform& parent) {
    GameObject& g = GameObject::CreateUI(name, &parent);
    g.rectTransform()->SetAnchorMin(Vector2(0, 0));
    g.rectTransform()->SetAnchorMax(Vector2(1, 1));
    g.rectTransform()->SetSizeDelta(Vector2(0, 0));
    return g;
  }
  Rect CanvasRect() const { return canvasObject->rectTransform()->rect(); }
  void Step(float seconds = 1.0f / 60) { engine.Frame(seconds); }
  // A frame's delta counts from the next frame on: lets `seconds` pass, then runs a frame.
  void Wait(float seconds) {
    engine.Frame(seconds);
    engine.Frame(1.0f / 60);
  }
};

}  // namespace mobileui
