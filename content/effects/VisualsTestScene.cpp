/*
 * Lays out a gallery of effects, one builder function per cell, as three scenes that share Build
 * and differ only in their screen passes. Build registers the templates, makes the camera, sets
 * the passes and then adds the background grid, the world-space cells and a UI canvas. The order
 * matters: cells load templates by address, and the header prints the state the passes have at
 * that moment. Small behaviours on timers keep restarting the bolts, damage labels and cracks,
 * while the other exhibits are driven by the game's own components.
 */
#include "content/effects/VisualsTestScene.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/effects/VisualTemplates.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Material.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/Visual/CrackEffectController.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Visual/DebugDraw.h"
#include "game/Visual/ElectricLinkController.h"
#include "game/Visual/ExpandingRingEffect.h"
#include "game/Visual/FlowingLine.h"
#include "game/Visual/LightningBoltVisual.h"
#include "game/Visual/MaterialOutlineController.h"
#include "game/Visual/PeriodicEffectSpawner.h"
#include "game/Visual/PostProcessVolume.h"
#include "game/Visual/RandomProjectileLauncher.h"
#include "game/Visual/RenderFeatureController.h"
#include "game/Visual/RobustConnector.h"
#include "game/Visual/RotatingDashedCircle.h"
#include "game/Visual/TextTypingEffect.h"
#include "game/Visual/UIGridRenderer.h"
#include "game/Visual/VolumeProfileControl.h"

namespace VisualsTestScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Color kBackground = engine::palette::kFieldStage;
using engine::palette::kAmber;
using engine::palette::kCyan;
using engine::palette::kGreen;
using engine::palette::kMagenta;
using engine::palette::kViolet;

// Default leaves the render features on with glitch and VHS off, Plain turns the features off, and
// Noise keeps them on and adds glitch and VHS.
enum class Passes { Default, Plain, Noise };

// Unlike the helper of the same name in the templates, this one requires a current engine.
std::shared_ptr<const engine::Sprite> Art(const char* address) {
  return engine::Engine::Current().assets().LoadSprite(address);
}

// The address must already have a template, which is why Build registers them before it makes any
// cell.
engine::Ref<GameObject> Template(const char* address) {
  return engine::Engine::Current().assets().LoadTemplate(address);
}

// Places centred text in world space, not on the canvas. Its order of 50 puts it over nodes (30)
// and lines (20) but under the damage labels (60).
engine::TextMesh& Label(const std::string& text, Vector3 at, float size, Color color,
                        const std::string& font = "Fonts/Mono") {
  GameObject& g = engine::CreateObject("Label");
  engine::TransformOf(g).SetPosition(at);
  auto& t = engine::AddComponentTo<engine::TextMesh>(g);
  t.SetText(text);
  t.SetFontAddress(font);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(engine::TextAlignment::Center);
  t.SetSortingOrder(50);
  return t;
}

// Makes a glowing marker and returns its sprite, from which callers take the transform that links
// and lines attach to. The order of 30 draws it over those lines, which hides their ends.
engine::SpriteRenderer& Node(const char* name, Vector3 at, Color color, float scale = 0.55f) {
  GameObject& g = engine::CreateObject(name);
  engine::TransformOf(g).SetPosition(at);
  engine::TransformOf(g).SetLocalScale({scale, scale, 1.0f});
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(g);
  sprite.SetSprite(Art(Addresses::kShardArt));
  sprite.SetColor(color);
  sprite.material()->SetFloat("_GlowAmount", 0.7f);
  sprite.SetSortingOrder(30);
  return sprite;
}

// Frames around each exhibit: dark translucent cells with a thin border.
void Cell(Vector3 centre, Vector2 size, const std::string& title) {
  GameObject& g = engine::CreateObject("Cell");
  auto& border = engine::AddComponentTo<engine::LineRenderer>(g);
  // Two opposite corners, top left and bottom right, are cut off by notch. For a 4 by 3.9 cell the
  // outline starts at (-1.75, 1.95) from the centre and ends at (-2, 1.7); the loop closes the
  // last cut.
  const float hx = size.x / 2, hy = size.y / 2, notch = 0.25f;
  border.SetPositions({centre + Vector3(-hx + notch, hy, 0), centre + Vector3(hx, hy, 0),
                       centre + Vector3(hx, -hy + notch, 0), centre + Vector3(hx - notch, -hy, 0),
                       centre + Vector3(-hx, -hy, 0), centre + Vector3(-hx, hy - notch, 0)});
  border.SetLoop(true);
  border.SetWidthMultiplier(0.025f);
  border.SetColors(Color(kCyan.r, kCyan.g, kCyan.b, 0.35f), Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  border.SetSortingOrder(-50);
  // The title sits just inside the bottom edge, at y -1.67 from the centre of a cell 3.9 high, so
  // exhibits should stay above that.
  Label(title, centre + Vector3(0, -hy + 0.28f, 0), 0.2f, Color(0.75f, 0.85f, 0.95f, 0.9f));
}

// Re-fires the chain's bolts so a bolt is always on screen.
struct BoltChainDemo : engine::Behaviour {
  // Neighbours in this list are joined, so three nodes give two bolts per firing and the order of
  // adding sets the path.
  std::vector<engine::Ref<engine::Transform>> nodes;
  engine::Ref<GameObject> bolt;
  float every = 0.12f;
  // Starts above the interval, so the first Update fires at once.
  float timer = 1.0f;
  void Update() override {
    timer += engine::Time::deltaTime();
    if (timer < every) return;
    timer = 0.0f;
    // Written as i + 1 < size because the size is unsigned: with an empty list, size() - 1 would
    // wrap to a huge number.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
      // Nodes may be destroyed while the demo runs; a pair with a missing end is skipped and the
      // others still fire.
      if (!nodes[i] || !nodes[i + 1]) continue;
      // The bolt is made at the origin because its course comes from the two world positions given
      // to Initialize. A failed spawn or a template without the bolt component is ignored.
      GameObject* made = engine::Instantiate(bolt, Vector3(), engine::Quaternion::identity);
      if (auto* b = made ? engine::FindComponent<rezal::LightningBoltVisual>(*made) : nullptr)
        b->Initialize(nodes[i]->position(), nodes[i + 1]->position());
    }
  }
};

// A burst of hits of every kind, one label each.
struct DamageNumberDemo : engine::Behaviour {
  engine::Ref<GameObject> label;
  Vector3 origin;
  // Far above the 0.3 second interval, so the first label appears on the first Update.
  float timer = 10.0f;
  // Counts the hits made so far; its remainder picks the row of the table.
  int next = 0;
  void Update() override {
    timer += engine::Time::deltaTime();
    if (timer < 0.3f) return;
    timer = 0.0f;
    // The arguments of one SetDamage call, and where its label appears relative to origin.
    struct Hit {
      AttackType type;
      double damage;
      double fixed;
      bool crit;
      bool critFixed;
      const char* extra;
      Vector3 offset;
    };
    // Built once, on the first hit. The rows vary the inputs one by one: a crit on the main
    // damage, a crit on the fixed damage, fixed damage of zero, and an extra text. The offsets
    // differ so that successive labels don't cover each other.
    static const std::array<Hit, 5> hits{{
        {AttackType::Projectile, 12.34, 5.0, true, false, "", {-0.75f, 0.55f, 0}},
        {AttackType::Explosion, 48.0, 0.0, false, false, "", {0.7f, -0.05f, 0}},
        {AttackType::Corrosion, 3.5, 1.25, false, false, "3 Stack", {-0.55f, -1.0f, 0}},
        {AttackType::Electric, 22.0, 2.0, false, true, "", {0.75f, 0.95f, 0}},
        {AttackType::Common, 7.0, 0.0, false, false, "", {0.1f, -0.55f, 0}},
    }};
    // Runs through the table in order and wraps: with five rows the sixth hit uses row 0 again, so
    // a full round takes about 1.5 seconds.
    const Hit& hit = hits[static_cast<std::size_t>(next++ % static_cast<int>(hits.size()))];
    GameObject* made = engine::Instantiate(label, origin + hit.offset, engine::Quaternion::identity);
    if (auto* d = made ? engine::FindComponent<DebugDamageText>(*made) : nullptr) {
      d->color = Color(0.9f, 0.95f, 1.0f, 1.0f);
      d->SetDamage(hit.type, BigDouble(hit.damage), BigDouble(hit.fixed), hit.crit, hit.critFixed, hit.extra);
    }
  }
};

// Cracks the block again and again.
struct CrackLoop : engine::Behaviour {
  engine::Ref<REZAL::CrackEffectController> crack;
  float timer = 0.0f;
  // Starts the first crack right away; the timer alone would leave the block whole for 2.6
  // seconds.
  void Start() override {
    if (crack) crack->StartCrackEffect();
  }
  void Update() override {
    timer += engine::Time::deltaTime();
    // Longer than the 2 second duration that CrackCell sets, so the finished crack stays visible
    // for about 0.6 seconds before the next round.
    if (timer < 2.6f) return;
    timer = 0.0f;
    if (crack) {
      // The reset must come first, so that each round begins from an uncracked block.
      crack->ResetEffect();
      crack->StartCrackEffect();
    }
  }
};

void SetUpPasses(Passes passes) {
  // The passes are global, not part of a scene, so settings left by an earlier scene would
  // otherwise carry over into this one.
  engine::ScreenPasses::ResetAll();
  RenderFeatureController& features = *RenderFeatureController::instance();
  features.SetRenderFeatureEnabled(passes != Passes::Plain);
  // Passes are found by name and may be absent, in which case the setting is skipped.
  if (engine::ScreenPass* s = engine::ScreenPasses::Find("Scanlines")) s->SetIntensity(0.3f);
  GameObject& volumeObject = engine::CreateObject("Global Volume");
  auto& volume = engine::AddComponentTo<PostProcessVolume>(volumeObject);
  // The profile must list both effects before the control below is asked to switch them.
  volume.profile = std::make_shared<VolumeProfile>(
      std::vector<std::string>{VolumeProfileControl::kGlitch, VolumeProfileControl::kVhs});
  auto& control = engine::AddComponentTo<VolumeProfileControl>(volumeObject);
  control.volume_Global = &volume;
  // The demo shows the passes directly rather than through saved progress.
  control.SetEnabled(false);
  // Set explicitly in all three variants, so glitch and VHS are switched off as well as on.
  control.SetGlitchActive(passes == Passes::Noise);
  control.SetVhsActive(passes == Passes::Noise);
  if (passes == Passes::Noise) {
    if (engine::ScreenPass* g = engine::ScreenPasses::Find("Glitch")) g->SetIntensity(0.35f);
    if (engine::ScreenPass* v = engine::ScreenPasses::Find("VHS")) v->SetIntensity(0.35f);
  }
}

// Gives a line such as "Scanlines ON   Glow ON   Glitch OFF   VHS OFF". A pass that isn't found
// counts as OFF.
std::string PassLine() {
  std::string line;
  for (const char* name : {"Scanlines", "Glow", "Glitch", "VHS"}) {
    const engine::ScreenPass* p = engine::ScreenPasses::Find(name);
    if (!line.empty()) line += "   ";
    line += std::string(name) + (p && p->active() ? " ON" : " OFF");
  }
  return line;
}

// Draws 19 vertical and 11 horizontal lines, one unit apart. They reach y -5 and 5, the edges of
// the view at the camera's orthographic size of 5, and their order of -100 keeps them behind
// everything else here.
void Background() {
  for (int i = -9; i <= 9; ++i) {
    auto& v = engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Grid"));
    v.SetPositions({Vector3(static_cast<float>(i), -5, 0), Vector3(static_cast<float>(i), 5, 0)});
    v.SetWidthMultiplier(0.0f);
    v.SetColors(Color(kCyan.r, kCyan.g, kCyan.b, 0.06f), Color(kCyan.r, kCyan.g, kCyan.b, 0.06f));
    v.SetSortingOrder(-100);
  }
  for (int j = -5; j <= 5; ++j) {
    auto& h = engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Grid"));
    h.SetPositions({Vector3(-9, static_cast<float>(j), 0), Vector3(9, static_cast<float>(j), 0)});
    h.SetWidthMultiplier(0.0f);
    h.SetColors(Color(kCyan.r, kCyan.g, kCyan.b, 0.06f), Color(kCyan.r, kCyan.g, kCyan.b, 0.06f));
    h.SetSortingOrder(-100);
  }
}

void BoltCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "LIGHTNING BOLT  /  ELECTRIC LINK");
  auto& demo = engine::AddComponentTo<BoltChainDemo>(engine::CreateObject("Bolt Chain"));
  demo.bolt = Template(Addresses::kLightningBolt);
  const Vector3 points[] = {c + Vector3(-1.5f, 1.1f, 0), c + Vector3(-0.3f, 0.45f, 0),
                            c + Vector3(1.4f, 1.2f, 0)};
  // Added from left to right, so the bolts run from the first node to the middle one and on to the
  // last.
  for (const Vector3& p : points) demo.nodes.emplace_back(&Node("Chain Node", p, kMagenta).transform());
  // A link sprite stretched between two nodes below the chain.
  auto& a = Node("Link A", c + Vector3(-1.4f, -0.65f, 0), kViolet, 0.45f);
  auto& b = Node("Link B", c + Vector3(1.4f, -0.9f, 0), kViolet, 0.45f);
  GameObject& link = engine::CreateObject("Electric Link");
  auto& linkSprite = engine::AddComponentTo<engine::SpriteRenderer>(link);
  linkSprite.SetSprite(Art(Addresses::kFlowArt));
  linkSprite.SetColor(Color(0.8f, 0.95f, 1.0f, 0.9f));
  linkSprite.SetBlendMode(engine::BlendMode::Additive);
  linkSprite.SetSortingOrder(25);
  engine::TransformOf(link).SetLocalScale({1.0f, 0.6f, 1.0f});
  auto& controller = engine::AddComponentTo<ElectricLinkController>(link);
  // The link gets references to the two nodes, not their positions, so it can follow them if they
  // move.
  controller.targetA = &a.transform();
  controller.targetB = &b.transform();
}

void FlowCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "FLOWING LINE");
  auto& enemy = Node("Drainer", c + Vector3(-1.3f, 0.7f, 0), kMagenta, 0.8f);
  auto& player = Node("Player", c + Vector3(1.3f, -0.6f, 0), kCyan, 0.7f);
  GameObject& g = engine::CreateObject("Tether");
  auto& line = engine::AddComponentTo<engine::LineRenderer>(g);
  // Drawn untextured: the software renderer can't wrap a scrolled texture along a strip.
  line.SetWidthMultiplier(0.12f);
  line.SetBlendMode(engine::BlendMode::Additive);
  line.SetSortingOrder(20);
  // The colours at both ends match the nodes there, magenta for the drainer and cyan for the
  // player, so swapping startPoint and endPoint means reversing these keys too.
  const engine::GradientColorKey colours[] = {{kMagenta, 0.0f}, {kAmber, 0.5f}, {kCyan, 1.0f}};
  const engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.7f, 0.25f}, {1.0f, 1.0f}};
  engine::Gradient gradient;
  gradient.SetKeys(colours, alphas);
  line.SetColorGradient(gradient);
  auto& flow = engine::AddComponentTo<rezal::FlowingLine>(g);
  flow.startPoint = &enemy.transform();
  flow.endPoint = &player.transform();
  flow.scrollSpeed = 1.5f;
}

void ConnectorCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "ROBUST CONNECTOR");
  auto& from = Node("Port A", c + Vector3(-1.4f, 1.0f, 0), kGreen, 0.4f);
  auto& to = Node("Port B", c + Vector3(1.4f, -0.8f, 0), kGreen, 0.4f);
  auto& from2 = Node("Port C", c + Vector3(-1.4f, -1.0f, 0), kAmber, 0.4f);
  auto& to2 = Node("Port D", c + Vector3(1.4f, 0.9f, 0), kAmber, 0.4f);
  // One connector runs down from the upper left and the other up from the lower left, so the two
  // cross in the cell. Colours are matched to pairs by index, so both arrays must keep the same
  // order.
  const std::array<std::pair<engine::Transform*, engine::Transform*>, 2> pairs{
      {{&from.transform(), &to.transform()}, {&from2.transform(), &to2.transform()}}};
  const std::array<Color, 2> colours{kGreen, kAmber};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    GameObject& g = engine::CreateObject("Connector");
    auto& line = engine::AddComponentTo<engine::LineRenderer>(g);
    line.SetWidthMultiplier(0.06f);
    line.SetColors(colours[i], Color(colours[i].r, colours[i].g, colours[i].b, 0.6f));
    line.SetSortingOrder(20);
    auto& connector = engine::AddComponentTo<RobustConnector>(g);
    connector.startPoint = pairs[i].first;
    connector.endPoint = pairs[i].second;
    connector.cornerRadius = 0.45f;
  }
}

// Builds all of the scene's UI, not just the grid: the canvas, the grid panel, the ring panel, the
// typed title and the line of pass states.
void GridPanel(Passes passes) {
  GameObject& canvasObject = engine::CreateUIObject("Canvas");
  auto& canvas = engine::AddComponentTo<engine::Canvas>(canvasObject);
  canvas.SetSortingOrder(10);
  engine::AddComponentTo<engine::CanvasScaler>(canvasObject);
  auto* root = engine::FindComponent<engine::RectTransform>(canvasObject);

  // A dark panel hung from the top-right corner.
  auto panelAt = [&](const char* name, Vector2 position, Vector2 size) {
    GameObject& panel = engine::CreateUIObject(name, root);
    auto* r = engine::FindComponent<engine::RectTransform>(panel);
    // Anchors and pivot are all the top right corner, so positions are negative: {-24, -80} puts
    // the panel's corner 24 units left of and 80 below the canvas corner.
    r->SetAnchorMin({1, 1});
    r->SetAnchorMax({1, 1});
    r->SetPivot({1, 1});
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    auto& fill = engine::AddComponentTo<engine::Image>(panel);
    fill.SetColor(Color(0.102f, 0.133f, 0.2f, 0.85f));
    fill.SetRaycastTarget(false);
    return r;
  };
  engine::RectTransform* rect = panelAt("Grid Panel", {-24, -80}, {248, 262});

  GameObject& gridObject = engine::CreateUIObject("Grid", rect);
  auto* gridRect = engine::FindComponent<engine::RectTransform>(gridObject);
  gridRect->SetAnchoredPosition({0, 14});
  gridRect->SetSizeDelta({200, 200});
  auto& grid = engine::AddComponentTo<UIGridRenderer>(gridObject);
  grid.autoOptimizeCanvas = false;
  grid.pixelSprite = Art(Addresses::kPixelArt);
  // Eight cells of 25 make 200, the size given to the grid's rect above; change them together.
  grid.gridSize = {8, 8};
  grid.gridSpacing = {25.0f, 25.0f};
  grid.lineWidth = 1.0f;
  grid.gridColor = Color(kCyan.r, kCyan.g, kCyan.b, 0.45f);
  // The component was added before its fields were set. Switching it off and on repeats whatever
  // it does on being enabled, now with these values.
  grid.SetEnabled(false);
  grid.SetEnabled(true);

  // Both anchors take the same point, so the text keeps its 240 by 24 box and pos is measured from
  // that point of the parent.
  auto label = [&](engine::RectTransform* parent, const std::string& text, Vector2 pos, float size,
                   Color colour, Vector2 anchor) {
    GameObject& t = engine::CreateUIObject("Text", parent);
    auto* r = engine::FindComponent<engine::RectTransform>(t);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta({240, 24});
    auto& text2 = engine::AddComponentTo<engine::Text>(t);
    text2.SetText(text);
    text2.SetFontSize(size);
    text2.SetColor(colour);
    text2.SetFontAddress("Fonts/Mono");
    text2.SetAlignment(engine::TextAlignment::Center);
    text2.SetRaycastTarget(false);
    return &text2;
  };
  label(rect, "UI GRID RENDERER", {0, 16}, 14, Color(0.75f, 0.85f, 0.95f, 0.9f), {0.5f, 0});

  // The ring on a UI image, in the header: its material's radius grows over each ring's lifetime.
  engine::RectTransform* ringRect = panelAt("Ring Panel", {-284, -12}, {220, 60});
  // Two rings share one centre, and the magenta one takes twice as long as the cyan one, so they
  // show different radii.
  const std::pair<float, Color> rings[] = {{1.6f, kCyan}, {3.2f, kMagenta}};
  for (const auto& [seconds, colour] : rings) {
    GameObject& ringObject = engine::CreateUIObject("UI Ring", ringRect);
    auto* r = engine::FindComponent<engine::RectTransform>(ringObject);
    r->SetAnchoredPosition({56, 0});
    r->SetSizeDelta({56, 56});
    auto& image = engine::AddComponentTo<engine::Image>(ringObject);
    image.SetRaycastTarget(false);
    // Each ring needs its own material, because the effect changes the radius on it and a shared
    // one would tie both rings together.
    image.SetMaterial(std::make_shared<engine::Material>("Ring"));
    auto& ring = engine::AddComponentTo<REZAL::ExpandingRingEffect>(ringObject);
    ring.duration = seconds;
    ring.destroyOnEnd = false;
    ring.radiusMultiplier = 0.9f;
    ring.thickness = 0.1f;
    const engine::GradientColorKey keys[] = {{colour, 0.0f}, {colour, 1.0f}};
    const engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.25f, 1.0f}};
    ring.colorOverLifetime.SetKeys(keys, alphas);
  }
  label(ringRect, "UI RING", {-40, 0}, 14, Color(0.75f, 0.85f, 0.95f, 0.9f), {0.5f, 0.5f});

  // Header: the title types itself out; the pass line says what is drawn.
  GameObject& title = engine::CreateUIObject("Title", root);
  auto* titleRect = engine::FindComponent<engine::RectTransform>(title);
  titleRect->SetAnchorMin({0, 1});
  titleRect->SetAnchorMax({0, 1});
  titleRect->SetPivot({0, 1});
  titleRect->SetAnchoredPosition({28, -18});
  titleRect->SetSizeDelta({700, 40});
  auto& titleText = engine::AddComponentTo<engine::Text>(title);
  titleText.SetFontSize(30);
  titleText.SetColor(kCyan);
  titleText.SetFontAddress("Fonts/Sans");
  titleText.SetRaycastTarget(false);
  auto& typing = engine::AddComponentTo<REZAL::TextTypingEffect>(title);
  // The text goes to the typing effect and not to titleText, which is given only its style here.
  typing.StartTyping("EFFECTS  LAB  //  SIGNAL  CHECK", 0.02f, nullptr, 0.1f, true, "_", 0.4f);

  GameObject& state = engine::CreateUIObject("Pass State", root);
  auto* stateRect = engine::FindComponent<engine::RectTransform>(state);
  stateRect->SetAnchorMin({0, 1});
  stateRect->SetAnchorMax({0, 1});
  stateRect->SetPivot({0, 1});
  stateRect->SetAnchoredPosition({30, -56});
  stateRect->SetSizeDelta({900, 24});
  auto& stateText = engine::AddComponentTo<engine::Text>(state);
  stateText.SetFontSize(15);
  // Grey marks the plain variant; the other two use amber.
  stateText.SetColor(passes == Passes::Plain ? Color(0.6f, 0.68f, 0.8f, 1.0f) : kAmber);
  stateText.SetFontAddress("Fonts/Mono");
  // Read once while building, so SetUpPasses must have run before, and later changes to a pass
  // don't show up here.
  stateText.SetText("SCREEN PASSES:  " + PassLine());
  stateText.SetRaycastTarget(false);
}

void RingCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "EXPANDING RING");
  GameObject& spawnerObject = engine::CreateObject("Ring Spawner");
  engine::TransformOf(spawnerObject).SetPosition(c + Vector3(0, 0.25f, 0));
  auto& spawner = engine::AddComponentTo<REZAL::PeriodicEffectSpawner>(spawnerObject);
  spawner.templateToSpawn = Template(Addresses::kExpandingRing);
  // The ring template lasts 1.2 seconds, so with one ring every 0.4 seconds about three are
  // visible at a time.
  spawner.spawnInterval = 0.4f;
  spawner.timer = 0.0f;
  Node("Core", c + Vector3(0, 0.25f, 0), Color::white, 0.35f);
}

void CrackCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "CRACK  /  OUTLINE");
  GameObject& block = engine::CreateObject("Firewall Block");
  engine::TransformOf(block).SetPosition(c + Vector3(-0.75f, 0.3f, 0));
  engine::TransformOf(block).SetLocalScale({1.6f, 1.6f, 1.0f});
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(block);
  sprite.SetSprite(Art(Addresses::kShardArt));
  sprite.SetColor(Color(1.0f, 0.55f, 0.45f, 1.0f));
  sprite.material()->SetColor("_CrackColor", Color::white);
  sprite.SetSortingOrder(30);
  auto& crack = engine::AddComponentTo<REZAL::CrackEffectController>(block);
  crack.noiseTexture = Art(Addresses::kCrackArt);
  crack.duration = 2.0f;
  auto& loop = engine::AddComponentTo<CrackLoop>(block);
  // Must be set before the loop's Start runs: Start does nothing without it, and the first crack
  // would then wait for the timer.
  loop.crack = &crack;

  GameObject& outlined = engine::CreateObject("Outlined");
  engine::TransformOf(outlined).SetPosition(c + Vector3(1.0f, 0.3f, 0));
  engine::TransformOf(outlined).SetLocalScale({1.1f, 1.1f, 1.0f});
  auto& o = engine::AddComponentTo<engine::SpriteRenderer>(outlined);
  o.SetSprite(Art(Addresses::kShardArt));
  o.SetColor(kViolet);
  o.material()->SetColor("_OutlineColor", kViolet);
  o.SetSortingOrder(30);
  auto& outline = engine::AddComponentTo<REZAL::MaterialOutlineController>(outlined);
  outline.targetOutlineWidth = 3.3f;
}

void DamageCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "DAMAGE NUMBERS  /  DEBUG DRAW");
  GameObject& target = engine::CreateObject("Training Target");
  engine::TransformOf(target).SetPosition(c + Vector3(0, 0.1f, 0));
  auto& t = engine::AddComponentTo<engine::SpriteRenderer>(target);
  t.SetSprite(Art(Addresses::kRingArt));
  t.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  engine::TransformOf(target).SetLocalScale({0.6f, 0.6f, 1.0f});
  auto* draw = DebugDraw::AddOrGetDebugDraw(&target);
  // Positions include c because they are world coordinates. With a radius of 1.45 the circle ends
  // 1.35 below the cell's centre, clear of the title at 1.67 below.
  draw->DrawCircle("AttackDistance", c + Vector3(0, 0.1f, 0), 1.45f,
                   Color(kAmber.r, kAmber.g, kAmber.b, 0.7f), 48);
  draw->DrawLine("Aim", c + Vector3(-1.7f, -1.1f, 0), c + Vector3(0, 0.1f, 0),
                 Color(kAmber.r, kAmber.g, kAmber.b, 0.5f));
  auto& demo = engine::AddComponentTo<DamageNumberDemo>(target);
  demo.label = Template(DebugDamageText::kTemplateAddress);
  // Each hit's offset is added to this point, so the first label appears at (-0.75, 0.75) from the
  // cell's centre.
  demo.origin = c + Vector3(0, 0.2f, 0);
}

void SpawnerCell(Vector3 c) {
  Cell(c, {4.0f, 3.9f}, "DASHED CIRCLE  /  PROJECTILES");
  GameObject& holder = engine::CreateObject("Core Holder");
  engine::TransformOf(holder).SetPosition(c + Vector3(0, 0.25f, 0));
  Node("Player Core", c + Vector3(0, 0.25f, 0), kCyan, 0.6f);
  // The circle is a child of the holder and takes its place from it. The core is a separate
  // object, so turning the circle doesn't turn the core.
  GameObject& circle = engine::CreateObject("Dashed Circle", &engine::TransformOf(holder));
  auto& dashes = engine::AddComponentTo<REZAL::RotatingDashedCircle>(circle);
  dashes.dashTemplate = Template(Addresses::kDash);
  dashes.dashCount = 6;
  dashes.radius = 1.05f;
  dashes.dashWidth = 0.6f;
  dashes.dashHeight = 0.55f;
  dashes.rotationSpeed = 40.0f;

  GameObject& launcherObject = engine::CreateObject("Launcher");
  engine::TransformOf(launcherObject).SetPosition(c + Vector3(0, 0.25f, 0));
  auto& launcher = engine::AddComponentTo<REZAL::RandomProjectileLauncher>(launcherObject);
  // The launcher relies on two registered templates, the shard it throws and the expanding ring it
  // uses as the explosion.
  launcher.projectileTemplate = Template(Addresses::kDataShard);
  launcher.is2DMode = true;
  launcher.launchSpeed = 1.5f;
  launcher.decelerationPerTenth = 0.07f;
  launcher.projectileLifetime = 2.2f;
  launcher.enableBlinkEffect = true;
  launcher.blinkColor = Color::white;
  launcher.blinkIntervalRange = {0.3f, 0.08f};
  launcher.explosionEffectTemplate = Template(Addresses::kExpandingRing);
  launcher.explosionScale = 0.5f;
  launcher.launchInterval = 0.3f;
  // Called only after the fields above are set, so the automatic launches use these values and not
  // the defaults.
  launcher.StartAutoLaunch();
  // Four extra shards at once, so the cell isn't nearly empty at the start. Later, a 2.2 second
  // lifetime and a launch every 0.3 seconds keep about seven in flight.
  for (int i = 0; i < 4; ++i) launcher.Launch();
}

void Build(Passes passes) {
  // Harmless to repeat when a second variant is built, as addresses already registered are
  // skipped.
  VisualTemplates::Register();
  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, engine::Camera::kMainCameraTag);
  // Stands back from the z 0 plane on which the cells lie, so that they are in front of the
  // camera.
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  auto& cam = engine::AddComponentTo<engine::Camera>(camObject);
  cam.SetOrthographicSize(5.0f);
  cam.SetBackgroundColor(kBackground);
  // On in the plain variant too; there the passes are held back by the render features that
  // SetUpPasses turns off.
  cam.SetRenderPostProcessing(true);
  SetUpPasses(passes);

  Background();
  // With cells 3.9 high the top row spans y -0.4 to 3.5 and the bottom row -4.5 to -0.6. That
  // leaves a gap of 0.2 between them and room for the header above.
  const float top = 1.55f, bottom = -2.55f;
  // Limits the scene to chosen cells, for example VIS_ONLY=bolt,ring. Unset builds them all.
  const char* only = std::getenv("VIS_ONLY");
  auto want = [&](const char* n) {
    // A plain, case-sensitive substring search, so separators don't matter and "connector" also
    // selects "conn". A value that matches nothing leaves just the camera, passes and background.
    return only == nullptr || std::string(only).find(n) != std::string::npos;
  };
  if (want("bolt")) BoltCell({-6.55f, top, 0});
  if (want("flow")) FlowCell({-2.35f, top, 0});
  if (want("conn")) ConnectorCell({1.85f, top, 0});
  if (want("ring")) RingCell({-6.55f, bottom, 0});
  if (want("crack")) CrackCell({-2.35f, bottom, 0});
  if (want("damage")) DamageCell({1.85f, bottom, 0});
  if (want("spawn")) SpawnerCell({6.45f, bottom, 0});
  // Leaving out "grid" also removes the title, the UI rings and the line of pass states, since
  // they are built in the same function.
  if (want("grid")) GridPanel(passes);
}

}  // namespace

// The registered builders take no arguments, so each lambda fixes the variant for its address.
void Register() {
  engine::ContentRegistry::RegisterScene(kAddress, [] { Build(Passes::Default); });
  engine::ContentRegistry::RegisterScene(kPlainAddress, [] { Build(Passes::Plain); });
  engine::ContentRegistry::RegisterScene(kNoiseAddress, [] { Build(Passes::Noise); });
}

}  // namespace VisualsTestScene
