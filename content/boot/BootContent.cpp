/*
 * Builds the launch, title and ending scenes in code, along with the loading and reboot overlays,
 * and registers the builders under their content addresses. Each scene builder makes a canvas, an
 * event system and a backdrop, then adds the scene component and hands it the pointers it needs.
 * The animated screens pair a widget tree with an animator controller whose clips address the
 * widgets by object name, so a name and its clip path must change together. Registration ends by
 * choosing the first scene, and a repeated call does nothing.
 */
#include "content/boot/BootContent.h"

#include <memory>
#include <string>

#include "content/boot/AchievementToastContent.h"
#include "content/boot/BootWidgets.h"
#include "content/boot/OptionsContent.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"
#include "game/Managers/LoadingManager.h"
#include "game/Managers/RebootManager.h"
#include "game/Managers/UI_LoadingTransition.h"
#include "game/Scene/CautionScene.h"
#include "game/Scene/RebootScene.h"
#include "game/Scene/TitleScene.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Screens/UI_Title.h"

namespace content {
namespace {

using namespace content::boot;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Plays the scene's music on its first frame (after the scene's own start steps, so the
// ending's stop of the old music comes first).
class SceneMusic : public HalcyBehaviour {
 public:
  std::string bgmKey;

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {
    if (played_) return;
    // The flag is set before the call, so the music is requested a single time however long the
    // scene runs.
    played_ = true;
    Velkor::SoundManager::instance()->PlayBGM(bgmKey, 0.5f);
  }

 private:
  bool played_ = false;
};

// The scene's input actions live as long as the scene.
class SceneActions : public engine::Behaviour {
 public:
  // These objects own the actions. The title scene receives plain pointers to them, so this
  // component has to stay on the canvas for as long as that scene reads input.
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
};

// The empty path means the object that carries the animator, so the clip fades the whole tree
// through its CanvasGroup. The curve runs from the value from at time 0 to the value to at the
// clip's end; Fade(name, 0, 1, 0.6f) goes from hidden to fully shown in 0.6 seconds.
std::shared_ptr<AnimationClip> Fade(const std::string& name, float from, float to, float seconds) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::EaseInOut(0, from, seconds, to));
  return clip;
}

std::shared_ptr<AnimationClip> Blink(const std::string& name, const std::string& path, float seconds) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->loop = true;
  // The loop starts and ends on 1, so it repeats without a jump. With 1.2 seconds the alpha is 1
  // at 0, 0.25 at 0.6 and 1 again at 1.2.
  AnimationCurve curve = AnimationCurve::EaseInOut(0, 1, seconds / 2, 0.25f);
  curve.AddKey(engine::Keyframe{seconds, 1});
  clip->SetCurve(path, "CanvasGroup", "alpha", curve);
  // The root's own group is held at 1, the value the opening fades end on, so only the object at
  // path blinks and the rest of the screen stays fully visible.
  clip->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::Constant(0, seconds, 1));
  return clip;
}

// Makes a transition that is taken when the named parameter is true or triggered. By default it
// does not wait for the running clip to finish, which lets a key press cut a blinking prompt
// short. An empty parameter name adds no condition.
engine::AnimatorStateTransition On(const std::string& to, const std::string& parameter,
                                   bool exitTime = false) {
  engine::AnimatorStateTransition t;
  t.destinationState = to;
  t.hasExitTime = exitTime;
  if (!parameter.empty()) t.conditions.push_back({AnimatorConditionMode::If, parameter, 0});
  return t;
}

// Makes a transition with no condition: the state is left when its clip has played through once,
// exit time 1 being the clip's end. The opening fades use it to move on to their idle states by
// themselves.
engine::AnimatorStateTransition AfterExit(const std::string& to) {
  engine::AnimatorStateTransition t;
  t.destinationState = to;
  t.hasExitTime = true;
  t.exitTime = 1;
  return t;
}

// The CanvasGroup sits on a wrapper object named Prompt, with the text as its child. The blinking
// clips find that wrapper by its name, so renaming it here would leave them without a target. The
// returned reference is the inner text, not the wrapper.
engine::Text& Prompt(Transform& parent, const std::string& text, Vector2 pos, Color color) {
  GameObject& g = engine::CreateUIObject("Prompt", &parent);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  engine::RectTransformOf(g)->SetSizeDelta(Vector2(900, 40));
  engine::AddComponentTo<engine::CanvasGroup>(g);
  return Label(text, engine::TransformOf(g), Vector2(0, 0), Vector2(900, 40), 20, color);
}

// A warning triangle drawn from thin bars.
void WarningMark(Transform& parent, Vector2 at, Color color) {
  GameObject& mark = engine::CreateUIObject("WarningMark", &parent);
  engine::RectTransformOf(mark)->SetAnchoredPosition(at);
  const float side = 120;
  auto bar = [&](Vector2 pos, float length, float angle) {
    GameObject& b = Rect("Edge", engine::TransformOf(mark), pos, Vector2(length, 5), color);
    engine::TransformOf(b).SetLocalEulerAngles(engine::Vector3(0, 0, angle));
  };
  // The bars form an equilateral triangle around the mark's centre. The base lies about 0.29 of
  // the side below it, and the slanted edges have their middles a quarter of the side outwards and
  // about half that base distance above it. With a side of 120 the three middles are (0, -34.8),
  // (-30, 16.8) and (30, 16.8).
  bar(Vector2(0, -side * 0.29f), side, 0);
  bar(Vector2(-side * 0.25f, side * 0.14f), side, 60);
  bar(Vector2(side * 0.25f, side * 0.14f), side, -60);
  Rect("Stem", engine::TransformOf(mark), Vector2(0, 2), Vector2(8, 40), color);
  Rect("Dot", engine::TransformOf(mark), Vector2(0, -24), Vector2(8, 8), color);
}

// The warning lives under one body object whose animator runs three states: fade in, blink the
// prompt, fade out. The step from opening to idle happens by itself; the step to the end waits for
// the Input parameter on the animator that is handed to CautionScene.
void BuildCaution() {
  GameObject& canvas = MakeCanvas("Canvas", 0);
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  Field(engine::TransformOf(canvas));
  GameObject& body = Stretch("Caution", engine::TransformOf(canvas));
  // The body starts invisible, matching the first key of the opening fade, so the warning does not
  // flash up before the animation begins.
  engine::AddComponentTo<engine::CanvasGroup>(body).SetAlpha(0);
  Transform& t = engine::TransformOf(body);
  GameObject& panel = Rect("Panel", t, Vector2(0, 10), Vector2(900, 470), kPanel);
  Outline(panel, kAmber, 2);
  Rect("Accent", engine::TransformOf(panel), Vector2(0, 232), Vector2(900, 6), kAmber);
  WarningMark(engine::TransformOf(panel), Vector2(0, 140), kAmber);
  Label("PHOTOSENSITIVITY WARNING", engine::TransformOf(panel), Vector2(0, 40), Vector2(860, 50), 34, kAmber);
  const char* lines[] = {
      "A very small share of people may have seizures when exposed to flashing lights",
      "or patterns. This game shows bright flashes, fast motion and screen effects.",
      "Stop playing at once if you feel dizzy, see altered vision or feel unwell.",
      "Flash strength can be lowered in OPTIONS > PHOTOSENSITIVITY.",
  };
  // Rows are placed from the panel's centre downwards, 32 apart: -20, -52, -84 and -116. The
  // panel's lower edge is at -235, so a few more lines would still fit.
  float y = -20;
  for (const char* line : lines) {
    Label(line, engine::TransformOf(panel), Vector2(0, y), Vector2(860, 28), 18, kDim);
    y -= 32;
  }
  // The prompt hangs from the body, beside the panel and not inside it. That puts it directly
  // under the object with the animator, where the path Prompt resolves, and lets the body's fades
  // cover it too.
  engine::Text& prompt = Prompt(t, "PRESS ANY KEY TO CONTINUE", Vector2(0, -280), kCyan);
  const std::string promptPath = "Prompt";
  (void)prompt;

  auto controller = std::make_shared<AnimatorController>();
  controller->name = "PSE_caution";
  controller->AddParameter("Input", AnimatorControllerParameterType::Bool);
  controller->AddState("PSE_caution_open", Fade("PSE_caution_open", 0, 1, 0.6f))
      .transitions.push_back(AfterExit("PSE_caution_idle"));
  // This clip loops, so the warning stays up for as long as the Input parameter remains false.
  controller->AddState("PSE_caution_idle", Blink("PSE_caution_idle", promptPath, 1.2f))
      .transitions.push_back(On("PSE_caution_end", "Input"));
  // The closing state has no transition out, so the faded screen is where the animation rests.
  controller->AddState("PSE_caution_end", Fade("PSE_caution_end", 1, 0, 0.5f));
  engine::Animator& animator = engine::AddComponentTo<engine::Animator>(body);
  animator.SetController(controller);

  // On a phone the warning shrinks, when it must, to stay whole inside the safe area.
  FitToScreenOnPhone(body);
  CautionScene& scene = engine::AddComponentTo<CautionScene>(canvas);
  scene._animator = &animator;
}

// One title menu entry: a dim frame that swaps for a lit one while highlighted.
engine::Button& MenuButton(const std::string& caption, TextEnum text, Transform& parent, Vector2 pos) {
  const Vector2 size(360, 60);
  // The row holds the place in the menu, while the button fills it from the row's centre. Moving
  // an entry therefore means changing only the row's position.
  GameObject& row = engine::CreateUIObject("Row " + caption, &parent);
  engine::RectTransformOf(row)->SetAnchoredPosition(pos);
  engine::RectTransformOf(row)->SetSizeDelta(size);
  GameObject& g = Rect("Button " + caption, engine::TransformOf(row), Vector2(0, 0), size, kChrome);
  engine::Image& face = *engine::FindComponent<engine::Image>(g);
  // Rect turns pointer hits off, so the face has to turn them back on for the button to be hovered
  // or clicked. The outlines, labels and glow above it stay out of the way of the pointer.
  face.SetRaycastTarget(true);
  GameObject& plain = Stretch("Plain", engine::TransformOf(g));
  Outline(plain, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  Translate(Label(caption, engine::TransformOf(plain), Vector2(0, 0), size, 24, kDim), text);
  GameObject& lit = Stretch("Lit", engine::TransformOf(g));
  Rect("Glow", engine::TransformOf(lit), Vector2(0, 0), size, Color(kCyan.r, kCyan.g, kCyan.b, 0.16f));
  Outline(lit, kCyan, 2);
  Rect("Marker", engine::TransformOf(lit), Vector2(-size.x / 2 + 10, 0), Vector2(6, 36), kCyan);
  Translate(Label(caption, engine::TransformOf(lit), Vector2(0, 0), size, 26, kCyan), text);
  // Both looks are built in full and lie on the same face, the lit one hidden at first. A
  // highlight is then a matter of showing one object and hiding the other, with no change to the
  // layout.
  engine::SetActive(lit, false);
  engine::Button& b = engine::AddComponentTo<engine::Button>(g);
  b.SetTargetGraphic(&face);
  UIButtonTransition_ObjectSwap& swap = engine::AddComponentTo<UIButtonTransition_ObjectSwap>(g);
  swap.originalObject = &plain;
  swap.transitionObject = &lit;
  // UI_Title drives the highlight itself, from hover and from the keys.
  swap.isEnterOn = false;
  swap.isExitOn = false;
  swap.ignoreEnterOn = true;
  swap.ignoreExitOn = true;
  return b;
}

// The order matters towards the end: the widgets are built first, then gathered for phones, and
// the scene component comes after the menu and the input actions whose pointers it is given.
void BuildTitle() {
  GameObject& canvas = MakeCanvas("Canvas", 0);
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  Transform& root = engine::TransformOf(canvas);
  Field(root);
  // Circuit traces behind the logo.
  for (int i = 0; i < 6; ++i) {
    // Six lines step down by 22 from 250 to 140, cyan on the left and magenta on the right,
    // mirrored around the logo.
    const float y = 250 - 22.0f * static_cast<float>(i);
    Rect("Trace", root, Vector2(-470, y), Vector2(220, 2), Color(kCyan.r, kCyan.g, kCyan.b, 0.25f));
    Rect("Trace", root, Vector2(470, y), Vector2(220, 2), Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.25f));
  }
  Label("HALCY", root, Vector2(0, 200), Vector2(900, 130), 120, kCyan);
  Label("S Y S T E M   D E F E N S E   P R O T O C O L", root, Vector2(0, 112), Vector2(900, 30), 18,
        kMagenta);
  Rect("Rule", root, Vector2(0, 88), Vector2(520, 2), Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));

  // Entry positions count from this object, which sits at -90. The buttons at 70, -4 and -78 end
  // up at -20, -94 and -168 on the canvas; steps of 74 with buttons 60 high leave gaps of 14.
  GameObject& menu = engine::CreateUIObject("Menu", &root);
  engine::RectTransformOf(menu)->SetAnchoredPosition(Vector2(0, -90));
  engine::Button& start =
      MenuButton("START", TextEnum::UI_title_start, engine::TransformOf(menu), Vector2(0, 70));
  engine::Button& option =
      MenuButton("OPTIONS", TextEnum::UI_title_option, engine::TransformOf(menu), Vector2(0, -4));
  engine::Button& exit =
      MenuButton("EXIT", TextEnum::UI_title_exit, engine::TransformOf(menu), Vector2(0, -78));
  Label("ARROWS / STICK  SELECT      ENTER / A  CONFIRM", root, Vector2(0, -320), Vector2(900, 24), 15, kDim);
  Label("v0.1", root, Vector2(590, -335), Vector2(80, 20), 14, kDim, engine::TextAlignment::Right);

  UI_Title& title = engine::AddComponentTo<UI_Title>(menu);
  title.btn_Start = &start;
  title.btn_Option = &option;
  title.btn_Exit = &exit;

  SceneActions& actions = engine::AddComponentTo<SceneActions>(canvas);
  // Menu movement uses the shared move bindings, while confirming accepts enter, space or the
  // gamepad's south button.
  actions.navigate->AddMoveBindings();
  actions.submit->AddBinding("<Keyboard>/enter");
  actions.submit->AddBinding("<Keyboard>/space");
  actions.submit->AddBinding("<Gamepad>/buttonSouth");
  // This moves only the children that exist when it is called, so it must follow the last widget
  // added to the canvas. The objects are moved, not rebuilt, and the button pointers stored in the
  // menu above stay valid.
  FitChildrenToScreenOnPhone(root);
  TitleScene& scene = engine::AddComponentTo<TitleScene>(canvas);
  scene.ui_Title = &title;
  // Plain pointers into the SceneActions component on the same canvas; the scene does not take
  // ownership of them.
  scene.input_Navigate = actions.navigate.get();
  scene.input_Submit = actions.submit.get();
  engine::AddComponentTo<SceneMusic>(canvas).bgmKey = Addresses::kHubMusic;
}

// Only the backdrop, the scene component and the ending music are set up here. The ending's text
// and its animation are built by BuildRebootAnimation, as a template registered under
// RebootManager's path.
void BuildReboot() {
  GameObject& canvas = MakeCanvas("Canvas", 0);
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  Field(engine::TransformOf(canvas));
  engine::AddComponentTo<RebootScene>(canvas);
  engine::AddComponentTo<SceneMusic>(canvas).bgmKey = Addresses::kEndingMusic;
}

// Shared by the loading and reboot overlays, which pass 1000 and 900 as the order, so loading
// sorts above the reboot screen. The raycaster is what lets a graphic inside, such as the loading
// veil, catch clicks.
void BuildOverlayCanvas(GameObject& root, int order) {
  engine::Canvas& c = engine::AddComponentTo<engine::Canvas>(root);
  c.SetSortingOrder(order);
  FitLayoutOnPhone(engine::AddComponentTo<engine::CanvasScaler>(root));
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
}

// The loading overlay's canvas with a camera of its own beside it (a camera under the canvas
// would be carried along by the canvas's own placement in front of it). The camera draws
// after every scene's cameras and screen UI, so the overlay covers them all and shows in a
// scene with no camera at all.
void BuildLoadingCanvas(GameObject& root) {
  GameObject& eye = engine::CreateObject("LoadingCamera", &engine::TransformOf(root));
  engine::Camera& camera = engine::AddComponentTo<engine::Camera>(eye);
  camera.SetOrthographic(true);
  camera.SetCullingMask(0);  // nothing of the world: its canvas only
  camera.SetDepth(100.0f);
  camera.SetAboveOverlays(true);
  GameObject& overlay = engine::CreateUIObject("Overlay", &engine::TransformOf(root));
  BuildOverlayCanvas(overlay, 1000);
  engine::Canvas& canvas = *engine::FindComponent<engine::Canvas>(overlay);
  // The shared builder leaves the canvas in its default mode. It is switched here so that the
  // camera made above draws it, which is what gives the overlay its place after the scenes' own
  // cameras.
  canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(&camera);
  canvas.SetPlaneDistance(1.0f);
}

// A transition's root: a UI element over the whole screen, faded out until its animation runs.
Transform& FullScreenFadeRoot(GameObject& root) {
  engine::RectTransform& rect = engine::AddRectTransform(root);
  // Anchors in opposite corners with no extra size make the rect follow its parent, so the root
  // covers the screen at whatever size the canvas has.
  rect.SetAnchorMin(Vector2(0, 0));
  rect.SetAnchorMax(Vector2(1, 1));
  rect.SetSizeDelta(Vector2(0, 0));
  engine::AddComponentTo<engine::CanvasGroup>(root).SetAlpha(0);
  return engine::TransformOf(root);
}

// The overlay has three states: hidden, fading in and fading out. The doStart and doEnd triggers
// choose between the last two, and the animator goes to UI_LoadingTransition, whose constants name
// those states.
void BuildLoadingTransition(GameObject& root) {
  Transform& t = FullScreenFadeRoot(root);
  GameObject& veil = Rect("Veil", t, Vector2(0, 0), Vector2(1280, 720), kField);
  engine::FindComponent<engine::Image>(veil)->SetRaycastTarget(true);  // no clicks through while covered
  // Nine thin lines, 80 apart, run from -320 to 320 over the veil.
  for (int j = -4; j <= 4; ++j)
    Rect("Scan", t, Vector2(0, 80.0f * static_cast<float>(j)), Vector2(1280, 1), kGrid);
  Label("LOADING", t, Vector2(0, 30), Vector2(600, 60), 40, kCyan);
  Rect("Track", t, Vector2(0, -20), Vector2(420, 4), Color(kCyan.r, kCyan.g, kCyan.b, 0.25f));
  GameObject& bar = Rect("Bar", t, Vector2(-210, -20), Vector2(0, 4), kCyan);
  // The bar starts with no width at the track's left end, which is half of 420 left of the centre.
  // With the pivot on its left side it grows only to the right; a centred pivot would make it
  // spread both ways and leave the track.
  engine::RectTransformOf(bar)->SetPivot(Vector2(0, 0.5f));
  Label("REROUTING PROCESS MEMORY", t, Vector2(0, -52), Vector2(600, 24), 15, kDim);

  auto open = Fade(UI_LoadingTransition::kStartState, 0, 1, 0.3f);
  // The fill follows the clip's time, not the progress of the load: it reaches the track's full
  // 420 in the same 0.3 seconds in which the veil becomes opaque.
  open->SetCurve("Bar", "RectTransform", "sizeDelta.x", AnimationCurve::EaseInOut(0, 0, 0.3f, 420));
  auto close = Fade(UI_LoadingTransition::kEndState, 1, 0, 0.3f);
  // The bar is held at full width while the veil fades, so it does not shrink on the way out.
  close->SetCurve("Bar", "RectTransform", "sizeDelta.x", AnimationCurve::Constant(0, 0.3f, 420));
  auto hidden = std::make_shared<AnimationClip>();
  hidden->name = "Hidden";
  hidden->length = 0.1f;
  // This holds the overlay at alpha 0 while no transition is running.
  hidden->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::Constant(0, 0.1f, 0));

  auto controller = std::make_shared<AnimatorController>();
  controller->name = "LoadingTransition";
  controller->AddParameter("doStart", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("doEnd", AnimatorControllerParameterType::Trigger);
  controller->AddState("Hidden", hidden);
  controller->AddState(UI_LoadingTransition::kStartState, open);
  controller->AddState(UI_LoadingTransition::kEndState, close);
  // Attached to any state and without an exit time, the triggers can be answered whatever clip is
  // running, for example a new start during the closing fade.
  controller->anyStateTransitions.push_back(On(UI_LoadingTransition::kStartState, "doStart"));
  controller->anyStateTransitions.push_back(On(UI_LoadingTransition::kEndState, "doEnd"));
  engine::Animator& animator = engine::AddComponentTo<engine::Animator>(root);
  // Unscaled time keeps the fade moving even when the game's time scale is 0.
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  animator.SetController(controller);
  engine::AddComponentTo<UI_LoadingTransition>(root).animator = &animator;
}

// Three states play in order: the screen fades in over the game, the prompt blinks, and a second
// black layer runs a boot bar before the whole root fades away. The clips reach the Prompt, Boot
// and Boot/BootBar objects by path from the root.
void BuildRebootAnimation(GameObject& root) {
  Transform& t = FullScreenFadeRoot(root);
  Rect("Black", t, Vector2(0, 0), Vector2(1280, 720), Color(0.01f, 0.015f, 0.03f, 1));
  for (int j = -4; j <= 4; ++j)
    Rect("Scan", t, Vector2(0, 80.0f * static_cast<float>(j)), Vector2(1280, 1), kGrid);
  GameObject& frame = Rect("Frame", t, Vector2(0, 20), Vector2(760, 360), Color(0.05f, 0.07f, 0.12f, 0.9f));
  Outline(frame, kCyan, 2);
  Label("ALL SECTORS RESTORED", engine::TransformOf(frame), Vector2(0, 120), Vector2(720, 50), 36, kCyan);
  Label("THREAT LEVEL  0.00%", engine::TransformOf(frame), Vector2(0, 70), Vector2(720, 30), 20, kMagenta);
  const char* log[] = {"> kernel integrity ........ OK", "> firewall lattice ........ OK",
                       "> corrupted blocks ........ 0", "> system ready for a clean reboot"};
  // Log lines go down from 20 in steps of 30, the fourth landing at -70, inside a frame whose
  // lower edge is at -180.
  float y = 20;
  for (const char* line : log) {
    Label(line, engine::TransformOf(frame), Vector2(0, y), Vector2(560, 26), 18, kDim,
          engine::TextAlignment::Left);
    y -= 30;
  }
  Prompt(t, "PRESS ANY KEY TO REBOOT", Vector2(0, -230), kAmber);
  // Made last, this layer draws over the frame and the prompt. Its own group starts at 0, so it
  // stays unseen until the booting clip raises it, independently of the root's alpha.
  GameObject& boot = Stretch("Boot", t);
  engine::AddComponentTo<engine::CanvasGroup>(boot).SetAlpha(0);
  Rect("BootBlack", engine::TransformOf(boot), Vector2(0, 0), Vector2(1280, 720),
       Color(0.01f, 0.015f, 0.03f, 1));
  Label("REBOOTING", engine::TransformOf(boot), Vector2(0, 20), Vector2(600, 60), 44, kCyan);
  Rect("BootTrack", engine::TransformOf(boot), Vector2(0, -30), Vector2(480, 4),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.25f));
  GameObject& bar = Rect("BootBar", engine::TransformOf(boot), Vector2(-240, -30), Vector2(0, 4), kCyan);
  // As with the loading bar, a left pivot at the track's left end, -240 for a width of 480, makes
  // the bar fill towards the right.
  engine::RectTransformOf(bar)->SetPivot(Vector2(0, 0.5f));

  auto shutdown = Fade("Reboot_shutdown", 0, 1, 1.0f);
  auto idle = Blink("RebootAnim_Idle", "Prompt", 1.4f);
  auto booting = std::make_shared<AnimationClip>();
  booting->name = "Reboot_bootingEnd";
  booting->length = 2.4f;
  // The curves of this clip are staggered: the boot layer appears from 0 to 0.4, the bar fills
  // from 0.3 to 1.8, and the root fades out from 1.9 to 2.4. The last key falls on the clip's
  // length, so changing one of them means changing the other.
  AnimationCurve bootAlpha = AnimationCurve::EaseInOut(0, 0, 0.4f, 1);
  booting->SetCurve("Boot", "CanvasGroup", "alpha", bootAlpha);
  booting->SetCurve("Boot/BootBar", "RectTransform", "sizeDelta.x",
                    AnimationCurve::EaseInOut(0.3f, 0, 1.8f, 480));
  booting->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::EaseInOut(1.9f, 1, 2.4f, 0));

  auto controller = std::make_shared<AnimatorController>();
  controller->name = "RebootAnimation";
  // Setting this parameter to true ends the idle state: the transition below leaves
  // RebootAnim_Idle for the booting clip when it is set.
  controller->AddParameter("Idle", AnimatorControllerParameterType::Bool);
  controller->AddState("Reboot_shutdown", shutdown).transitions.push_back(AfterExit("RebootAnim_Idle"));
  controller->AddState("RebootAnim_Idle", idle).transitions.push_back(On("Reboot_bootingEnd", "Idle"));
  controller->AddState("Reboot_bootingEnd", booting);
  engine::Animator& animator = engine::AddComponentTo<engine::Animator>(root);
  // The ending also runs on unscaled time, so a stopped game clock does not freeze it.
  animator.updateMode = engine::Animator::UpdateMode::UnscaledTime;
  animator.SetController(controller);
}

}  // namespace

// The builders are only stored here under their addresses; the scenes and templates themselves are
// put together when the registry runs them.
void RegisterBootContent() {
  using engine::ContentRegistry;
  // The caution scene's entry doubles as the mark that registration has been done, so it must stay
  // among the scenes registered here.
  if (ContentRegistry::FindScene(Addresses::kCautionScene)) return;
  ContentRegistry::RegisterScene(Addresses::kCautionScene, BuildCaution);
  // Both title addresses share one builder, so a change to the title screen shows up in both
  // scenes.
  ContentRegistry::RegisterScene(Addresses::kTitleSceneFirst, BuildTitle);
  ContentRegistry::RegisterScene(Addresses::kTitleScene, BuildTitle);
  ContentRegistry::RegisterScene(Addresses::kRebootScene, BuildReboot);
  ContentRegistry::RegisterTemplate(LoadingManager::canvasTemplatePath, BuildLoadingCanvas);
  ContentRegistry::RegisterTemplate(LoadingManager::templateObjectPath, BuildLoadingTransition);
  // A template builder receives only its root object, so this lambda supplies the sorting order.
  ContentRegistry::RegisterTemplate(RebootManager::canvasTemplatePath,
                                    [](GameObject& g) { BuildOverlayCanvas(g, 900); });
  ContentRegistry::RegisterTemplate(RebootManager::templateObjectPath, BuildRebootAnimation);
  RegisterOptionsContent();
  RegisterAchievementToastContent();
  ContentRegistry::SetFirstScene(Addresses::kCautionScene);
}

}  // namespace content
