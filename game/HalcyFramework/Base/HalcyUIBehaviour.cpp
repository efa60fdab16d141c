/*
 * Runs the UI hooks on the engine's own deltas, gated only by updateStop. Start prepares buttons,
 * then elements, then calls OnStart and the first OnOnEnable, so later hooks find the element
 * initialised.
 */
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"

bool HalcyUIBehaviour::updateStop = false;

namespace {
const bool kResetRegistered =
    engine::RuntimeInitialize::Register(engine::InitializePhase::StaticReset, "HalcyUIBehaviour statics",
                                        [] { HalcyUIBehaviour::updateStop = false; });
}  // namespace

void HalcyUIBehaviour::InitUIElement() {
  OnInitUIElement();
  // Start tests this flag; a second direct call here would still run the hook again.
  _is_init_ui = true;
}

void HalcyUIBehaviour::DelayedReleaseObject(int closeCode) {
  // Repeated requests while a release is pending are dropped, along with their close code.
  if (IEnumerator_ReleaseObject.IsRunning()) return;
  IEnumerator_ReleaseObject = StartRoutine(Routine_DelayedReleaseObjecct(closeCode));
}

engine::Routine HalcyUIBehaviour::Routine_DelayedReleaseObjecct(int /*closeCode*/) {
  co_await engine::WaitForEndOfFrame();
  ReleaseObject();
}

void HalcyUIBehaviour::Awake() { OnAwake(); }

void HalcyUIBehaviour::OnEnable() {
  if (_is_start) OnOnEnable();
}

void HalcyUIBehaviour::Start() {
  OnInitButton();
  if (!_is_init_ui) {
    OnInitUIElement();
    _is_init_ui = true;
  }
  OnStart();
  if (!_is_start) OnOnEnable();
  _is_start = true;
}

void HalcyUIBehaviour::OnDisable() {
  // ReleaseObject sets isDestroyed first, so a released element gets OnOnDestroy without
  // OnOnDisable.
  if (!isApplicationQuitting && !isDestroyed) OnOnDisable();
}

void HalcyUIBehaviour::OnDestroy() {
  if (!isApplicationQuitting) OnOnDestroy();
}

void HalcyUIBehaviour::Update() {
  const float d = engine::Time::deltaTime();
  // Stored even while updates are stopped, so the field stays current for readers.
  behaviourDeltaTime = d;
  if (!updateStop) OnUpdate(d);
}

void HalcyUIBehaviour::LateUpdate() {
  if (!updateStop) OnLateUpdate(behaviourDeltaTime);
}

void HalcyUIBehaviour::FixedUpdate() {
  const float f = engine::Time::fixedDeltaTime();
  behaviourFixedDeltaTime = f;
  if (!updateStop) OnFixedUpdate(f);
}
