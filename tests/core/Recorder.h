/*
 * Turns each hook into one journal entry through Note, so a test can compare the exact order of
 * calls across several objects that share a journal. Update and OnDestroy record first and then
 * run an optional callback, which lets a test act from inside the hook.
 */
#pragma once
// A behaviour that writes every hook it receives into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  // False silences only the three per-frame hooks; onUpdate still runs.
  bool recordFrames = true;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    if (recordFrames) Note("FixedUpdate");
  }
  void Update() override {
    if (recordFrames) Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (recordFrames) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy();
  }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus:true" : "Focus:false"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause:true" : "Pause:false"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_.empty() ? hook : label_ + "." + hook); }
  // Held by reference, so the journal must outlive the recorder, its teardown hooks included.
  Journal& journal_;
  std::string label_;
};

}  // namespace coretest
