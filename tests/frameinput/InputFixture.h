// The shared canvas fixture on a desktop, and a log recorder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "tests/support/CanvasFixture.h"

namespace frameinput {

using namespace engine;

struct LogRecorder {
  std::vector<LogMessage> lines;
  int id;
  LogRecorder() : id(Log::AddListener([this](const LogMessage& m) { lines.push_back(m); })) {}
  ~LogRecorder() { Log::RemoveListener(id); }
  int Count(const std::string& part, LogType type) const {
    int n = 0;
    for (const LogMessage& m : lines)
      if (m.type == type && m.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

// Always a desktop unless a test says otherwise.
struct InputFixture : CanvasFixture {
  LogRecorder log;

  InputFixture() : CanvasFixture(/*desktop=*/true) {}
  ~InputFixture() override { Platform::SimulateDesktop(); }
};

}  // namespace frameinput
