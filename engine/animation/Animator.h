#pragma once
// Plays an AnimatorController on its object: one layer, the current state and (during
// a cross-fade) the next one, parameters, transitions, clip curves applied to the
// object and its children, and clip events, each fired once per pass of its time.
// Animators on active objects advance in the frame loop's Animation slot, on the scaled
// delta or (UpdateMode::UnscaledTime) the real one, times speed.
//
// Enabling starts the default state with the parameters at their defaults (unless
// keepAnimatorStateOnDisable). Unknown parameter or state names are logged once and
// change nothing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  // Time in the state over the clip length: 1 is the end of the first pass; it keeps
  // growing (loops count up, a clip that does not loop holds its last pose).
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of the clip
  float speed = 1.0f;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts over in the default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Multiplies the time step; 0 or less holds the pose.
  float speed = 1.0f;
  UpdateMode updateMode = UpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Layer 0 is the only layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Jumps to the state at once (no cross-fade), at the normalized time.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
  // Cross-fades to the state over `seconds`.
  void CrossFadeInFixedTime(const std::string& stateName, float seconds);
  // Length in seconds of the controller's clip of that name; 0 when there is none.
  float GetClipLength(const std::string& clipName) const;

  // One step of `deltaTime` seconds (before speed). The frame loop calls it.
  void Advance(float deltaTime);
  // Every enabled animator on an active object, by its update mode.
  static void UpdateAll(float scaledDelta, float unscaledDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Bound {
    int curve = -1;  // index into the clip's curves or spriteCurves
    bool sprite = false;
    bool active = false;
    Ref<Component> component;
    Ref<GameObject> object;
    const void* property = nullptr;
  };
  struct BlendValue {
    const Bound* bound;
    float value;
    float weight;
  };
  struct Playing {
    int state = -1;
    double time = 0.0;  // seconds into the state, before wrapping
    std::vector<Bound> bound;
    bool resolved = false;
  };

  void Reset();
  void Enter(Playing& p, int state, float normalizedTime);
  void Resolve(Playing& p);
  float LengthOf(const Playing& p) const;
  void FireEvents(const Playing& p, double from, double to);
  void Apply();
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  bool StartTransition(const AnimatorStateTransition& t);
  void CheckTransitions(double previousTime);
  Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* op);
  const Param* FindParam(const std::string& name) const;
  void WarnOnce(const std::string& text) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::pair<std::string, Param>> params_;
  Playing current_;
  Playing next_;
  double fadeElapsed_ = 0.0;
  double fadeDuration_ = 0.0;
  bool initialized_ = false;
  mutable std::set<std::string> warned_;
  std::vector<BlendValue> scratch_;
};

}  // namespace engine
