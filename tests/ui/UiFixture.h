// The shared canvas fixture and a recorder of pointer and drag events.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystems/EventHandlers.h"
#include "tests/support/CanvasFixture.h"

namespace uitest {

using namespace engine;

// Writes the name of every event it receives.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Not owned. Several recorders can share one list to keep their events in order of arrival; it
  // must outlive the events sent here. While null, events are dropped.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // A tag of "a" and a press give "a:down", so entries from different objects in one list can be
  // told apart.
  void Add(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Adds nothing to the canvas fixture; test files alias it to name their own suites, so a change
// here reaches those suites together.
struct UiFixture : CanvasFixture {};

}  // namespace uitest
