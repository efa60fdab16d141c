// A headless engine on the simulated phone (2400x1080, safe area 96/40/96/0 px) with one
// 1280x720 root canvas fitted by Expand, and a log recorder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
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
    canvasObject = &engine::CreateUIObject("Canvas");
    canvas = &engine::AddComponentTo<Canvas>(*canvasObject);
    scaler = &engine::AddComponentTo<CanvasScaler>(*canvasObject);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    engine::AddComponentTo<GraphicRaycaster>(*canvasObject);
    Canvas::ForceUpdateCanvases();
  }
  ~PhoneFixture() override { Platform::SimulateDesktop(); }

  // An element centred at pos (canvas units from the canvas centre), with an image.
  GameObject& Box(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
    GameObject& g = engine::CreateUIObject(name, parent ? parent : &engine::TransformOf(*canvasObject));
    engine::RectTransformOf(g)->SetSizeDelta(size);
    engine::RectTransformOf(g)->SetAnchoredPosition(pos);
    engine::AddComponentTo<Image>(g);
    return g;
  }
  GameObject& StretchBox(const std::string& name, Transform& parent) {
    GameObject& g = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(g)->SetAnchorMin(Vector2(0, 0));
    engine::RectTransformOf(g)->SetAnchorMax(Vector2(1, 1));
    engine::RectTransformOf(g)->SetSizeDelta(Vector2(0, 0));
    return g;
  }
  Rect CanvasRect() const { return engine::RectTransformOf(*canvasObject)->rect(); }
  void Step(float seconds = 1.0f / 60) { engine.Frame(seconds); }
  // A frame's delta counts from the next frame on: lets `seconds` pass, then runs a frame.
  void Wait(float seconds) {
    engine.Frame(seconds);
    engine.Frame(1.0f / 60);
  }
};

}  // namespace mobileui
