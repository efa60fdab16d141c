/*
 * Builds a still scene that puts sprites, material effects, lines, world text and overlay UI side
 * by side in one picture. The art is inline SVG: SvgSprite decodes it, and Build hands the results
 * to small helpers that create one object each. Build runs top to bottom as a plain list, and
 * later parts reuse earlier locals, such as the sprites, the panel and the render texture shared
 * by the second camera and the UI. Nothing here updates per frame, so positions, fill amounts and
 * their captions are fixed literals that have to agree with each other.
 */
#include "engine/demos/DrawingTestScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/ImageDecoder.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/RawImage.h"

namespace engine {

namespace {

// Art of the demo, in the game's style: dark fills, bright outlines.
constexpr const char* kPlayerSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<path d="M32 6 L56 54 L32 42 L8 54 Z" fill="#0B2A33" stroke="#3CF2FF" stroke-width="3" stroke-linejoin="round"/>
<circle cx="32" cy="34" r="6" fill="#E8FFFF"/></svg>)";
constexpr const char* kMalwareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<path d="M32 2 L38 20 L56 10 L46 28 L62 32 L46 36 L56 54 L38 44 L32 62 L26 44 L8 54 L18 36 L2 32 L18 28 L8 10 L26 20 Z"
 fill="#3A0B27" stroke="#FF3CAC" stroke-width="3" stroke-linejoin="round"/>
<circle cx="32" cy="32" r="8" fill="#FF3CAC"/></svg>)";
constexpr const char* kBitSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">
<rect x="6" y="6" width="20" height="20" fill="#7CFF6B" stroke="#D8FFD0" stroke-width="2"/></svg>)";
constexpr const char* kByteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">
<path d="M16 3 L29 16 L16 29 L3 16 Z" fill="#FFD23C" stroke="#FFF2C0" stroke-width="2"/></svg>)";
constexpr const char* kBoltSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 16" width="48" height="16">
<rect x="2" y="5" width="44" height="6" rx="3" fill="#FFFFFF" stroke="#3CF2FF" stroke-width="2"/></svg>)";
// The stroke is centred on the radius, so it reaches 42 + 5 = 47 and leaves 3 units of margin
// inside the 100-unit box. It is white so that the track and the fill can each colour the same
// sprite.
constexpr const char* kRingSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">
<circle cx="50" cy="50" r="42" fill="none" stroke="#FFFFFF" stroke-width="10"/></svg>)";
// A panel with a 45-degree notch at the top-left, nine-sliced with 16 px borders.
constexpr const char* kPanelSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="48" height="48">
<path d="M13 1 L47 1 L47 47 L1 47 L1 13 Z" fill="#1A2233" fill-opacity="0.86" stroke="#3CF2FF" stroke-width="2"/></svg>)";

// Decodes SVG text into a sprite that covers the whole decoded image. Returns null when decoding
// fails, and the callers pass that on to the renderers unchecked. The ppu value sets the world
// size: 64 pixels at 64 per unit make a sprite one unit wide before scaling.
std::shared_ptr<const Sprite> SvgSprite(const std::string& name, const char* svg, float ppu,
                                        Vector4 border = {}) {
  const std::string text(svg);
  auto tex = ImageDecoder::Decode(text.data(), text.size(), name);
  if (!tex) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->name = name;
  // The size has to be read here, because the next statement moves the decoded texture away.
  s->rect = Rect(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
  s->texture = std::make_shared<const Texture2D>(std::move(*tex));
  s->pixelsPerUnit = ppu;
  s->border = border;
  // Keeps the sprite's own copy of the markup, so it does not depend on the caller's pointer.
  s->svgSource = std::make_shared<const std::string>(text);
  return s;
}

// Creates a root object with a sprite, turned by angle degrees about z. The renderer is returned
// so that callers can add material values, tint or blend mode.
SpriteRenderer& Sprite2D(const std::string& name, const std::shared_ptr<const Sprite>& sprite, Vector3 at,
                         float angle = 0.0f, float scale = 1.0f) {
  GameObject& g = engine::CreateObject(name);
  engine::TransformOf(g).SetPosition(at);
  engine::TransformOf(g).SetLocalEulerAngles(Vector3(0, 0, angle));
  engine::TransformOf(g).SetLocalScale(Vector3(scale, scale, 1));
  auto& sr = engine::AddComponentTo<SpriteRenderer>(g);
  sr.SetSprite(sprite);
  return sr;
}

// Creates a world-space label. Its sorting order of 50 is far above the grid's -100, so the grid
// lines do not cross the digits. The text may carry markup such as the bold tag used below.
void WorldText(const std::string& text, Vector3 at, float size, Color color,
               const std::string& font = "Fonts/Mono") {
  GameObject& g = engine::CreateObject("Label");
  engine::TransformOf(g).SetPosition(at);
  auto& t = engine::AddComponentTo<TextMesh>(g);
  t.SetText(text);
  t.SetFontAddress(font);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetSortingOrder(50);
}

// Creates a UI child and places it by anchors. With equal anchors, size is the rect's own size;
// with stretched anchors it is added to the parent's size, so negative values inset the child. The
// cast relies on CreateUIObject giving its objects a RectTransform.
RectTransform& Ui(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 pos, Vector2 size) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  auto* rt = static_cast<RectTransform*>(&engine::TransformOf(g));
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return *rt;
}

// Places text by its top-left corner, measured from the parent's top-left corner, so y is negative
// going down. Wrapping is off, which keeps each text on one line even when it is wider than its
// box.
Text& UiText(Transform& parent, const std::string& text, Vector2 pos, Vector2 size, float fontSize,
             Color color, const std::string& font = "") {
  auto& rt = Ui("Text", parent, {0, 1}, {0, 1}, pos, size);
  rt.SetPivot({0, 1});
  // Set again after the pivot change, so the final anchored position is pos whatever the pivot
  // setter did to it.
  rt.SetAnchoredPosition(pos);
  auto& t = engine::AddComponentTo<Text>(rt.gameObject());
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetFontAddress(font);
  t.SetEnableWordWrapping(false);
  return t;
}

void Build() {
  const Color cyan = palette::kCyan, magenta = palette::kMagenta, violet = palette::kViolet;
  const Color yellow = palette::kYellow, green = palette::kGreen;

  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, Camera::kMainCameraTag);
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  auto& cam = engine::AddComponentTo<Camera>(camObject);
  // Half the visible height: the view spans y from -5 to 5, and at 16:9 about 8.9 units to each
  // side. The grid's ranges of 9 and 5 are chosen to cover that.
  cam.SetOrthographicSize(5.0f);
  cam.SetBackgroundColor(palette::kFieldStage);
  cam.SetRenderPostProcessing(true);
  ScreenPasses::SetActive("Glow", true);
  ScreenPasses::SetActive("Scanlines", true);
  // Find can return null, in which case the intensity is simply left alone.
  if (ScreenPass* s = ScreenPasses::Find("Scanlines")) s->SetIntensity(0.25f);

  // Circuit grid: faint 1 px lines every world unit.
  for (int i = -9; i <= 9; ++i) {
    auto& v = engine::AddComponentTo<LineRenderer>(engine::CreateObject("Grid"));
    v.SetPositions({Vector3(static_cast<float>(i), -5, 0), Vector3(static_cast<float>(i), 5, 0)});
    // No world width is given here; the 1 px look depends on the renderer drawing zero-width lines
    // instead of dropping them.
    v.SetWidthMultiplier(0.0f);
    v.SetColors(Color(cyan.r, cyan.g, cyan.b, 0.08f), Color(cyan.r, cyan.g, cyan.b, 0.08f));
    v.SetSortingOrder(-100);
  }
  for (int j = -5; j <= 5; ++j) {
    auto& h = engine::AddComponentTo<LineRenderer>(engine::CreateObject("Grid"));
    h.SetPositions({Vector3(-9, static_cast<float>(j), 0), Vector3(9, static_cast<float>(j), 0)});
    h.SetWidthMultiplier(0.0f);
    h.SetColors(Color(cyan.r, cyan.g, cyan.b, 0.08f), Color(cyan.r, cyan.g, cyan.b, 0.08f));
    h.SetSortingOrder(-100);
  }

  // Each sprite is decoded once and shared: the malware one serves six objects below. At their
  // declared sizes the player and malware are one unit wide, the bit and byte 32 / 48, or about
  // 0.67, and the bolt 0.75 by 0.25.
  const auto player = SvgSprite("player", kPlayerSvg, 64);
  const auto malware = SvgSprite("malware", kMalwareSvg, 64);
  const auto bit = SvgSprite("bit", kBitSvg, 48);
  const auto byteSprite = SvgSprite("byte", kByteSvg, 48);
  const auto bolt = SvgSprite("bolt", kBoltSvg, 64);

  // Top row: player with glow, enemies with outline, flash and glow.
  auto& p = Sprite2D("Player", player, Vector3(-7.2f, 2.4f, 0), 0.0f, 1.3f);
  // The effects are set per renderer through material(). Objects sharing a sprite show different
  // effects only as long as each renderer gets a material of its own.
  p.material()->SetFloat("_GlowAmount", 0.8f);
  auto& outlined = Sprite2D("Malware Outline", malware, Vector3(-4.9f, 2.4f, 0), 12.0f, 1.2f);
  outlined.material()->SetFloat("_OutlineWidth", 2.0f);
  outlined.material()->SetColor("_OutlineColor", violet);
  auto& flashing = Sprite2D("Malware Flash", malware, Vector3(-2.6f, 2.4f, 0), -8.0f, 1.2f);
  // The flash goes through a property block instead of the material, so the scene exercises both
  // ways of passing shader values.
  MaterialPropertyBlock flash;
  flash.SetFloat("_FlashAmount", 0.65f);
  flashing.SetPropertyBlock(flash);
  auto& boss = Sprite2D("Malware Glow", malware, Vector3(-0.3f, 2.4f, 0), 20.0f, 1.2f);
  boss.material()->SetFloat("_GlowAmount", 1.0f);
  boss.material()->SetColor("_GlowColor", violet);

  // Middle row: cracked, dissolving, ringed.
  auto& cracked = Sprite2D("Malware Cracked", malware, Vector3(-7.2f, 0.0f, 0), 0.0f, 1.2f);
  cracked.material()->SetFloat("_CrackAmount", 0.8f);
  auto& dissolving = Sprite2D("Malware Dissolve", malware, Vector3(-4.9f, 0.0f, 0), 0.0f, 1.2f);
  dissolving.material()->SetFloat("_DissolveAmount", 0.35f);
  auto& ringed = Sprite2D("Ring", player, Vector3(-2.6f, 0.0f, 0), 0.0f, 0.8f);
  ringed.material()->SetFloat("_RingRadius", 0.85f);
  ringed.material()->SetFloat("_RingWidth", 0.08f);
  ringed.material()->SetColor("_RingColor", Color(cyan.r, cyan.g, cyan.b, 0.8f));
  auto& tinted = Sprite2D("Tinted", malware, Vector3(-0.3f, 0.0f, 0), 45.0f, 1.0f);
  tinted.SetColor(palette::kRedOrange);
  tinted.SetFlipX(true);

  // Bottom row: pickups and bolts.
  const float py = -2.3f;
  Sprite2D("Bit", bit, Vector3(-7.6f, py, 0)).material()->SetFloat("_GlowAmount", 0.7f);
  Sprite2D("Bit", bit, Vector3(-6.9f, py + 0.2f, 0)).material()->SetFloat("_GlowAmount", 0.7f);
  Sprite2D("Byte", byteSprite, Vector3(-6.1f, py, 0)).material()->SetFloat("_GlowAmount", 0.7f);
  Sprite2D("Byte", byteSprite, Vector3(-5.4f, py - 0.2f, 0)).material()->SetFloat("_GlowAmount", 0.7f);
  // Each bolt sits 0.9 to the right of and 0.15 above the last, a slope of about 9.5 degrees. That
  // nearly matches their 10 degree tilt, so the four read as one stream with small gaps.
  for (int i = 0; i < 4; ++i) {
    auto& b =
        Sprite2D("Bolt", bolt,
                 Vector3(-4.0f + 0.9f * static_cast<float>(i), py + 0.15f * static_cast<float>(i), 0), 10.0f);
    b.SetBlendMode(BlendMode::Additive);
  }

  // Lines: a looped gradient hexagon, a tapering wave, a jagged chain.
  auto& hex = engine::AddComponentTo<LineRenderer>(engine::CreateObject("Hexagon"));
  std::vector<Vector3> hexPts;
  for (int i = 0; i < 6; ++i) {
    // Steps of 60 degrees starting at 30, so i = 1 lands at 90 degrees and gives the top point
    // (-5, -3). The radii are 1.0 across and 0.6 up, around the centre (-5, -3.6), which makes the
    // hexagon flattened.
    const float a = static_cast<float>(i) * 1.0471976f + 0.5235988f;
    hexPts.emplace_back(-5.0f + std::cos(a) * 1.0f, -4.0f + std::sin(a) * 0.6f + 0.4f, 0.0f);
  }
  hex.SetPositions(hexPts);
  // Joins the sixth point back to the first; without it the outline would lack one edge.
  hex.SetLoop(true);
  hex.SetWidthMultiplier(0.08f);
  hex.SetColors(cyan, violet);
  hex.SetNumCornerVertices(3);
  auto& wave = engine::AddComponentTo<LineRenderer>(engine::CreateObject("Wave"));
  std::vector<Vector3> wavePts;
  // The inclusive bound gives 41 points, from x = -3 to x = 1. Each x is computed from i rather
  // than summed, so rounding errors do not build up.
  for (int i = 0; i <= 40; ++i) {
    const float x = -3.0f + static_cast<float>(i) * 0.1f;
    wavePts.emplace_back(x, -3.6f + std::sin(x * 3.0f) * 0.4f, 0.0f);
  }
  wave.SetPositions(wavePts);
  wave.SetWidths(0.22f, 0.02f);
  wave.SetColors(magenta, yellow);
  auto& chain = engine::AddComponentTo<LineRenderer>(engine::CreateObject("Chain"));
  chain.SetPositions({Vector3(-8.4f, -3.3f, 0), Vector3(-8.0f, -3.8f, 0), Vector3(-7.5f, -3.4f, 0),
                      Vector3(-7.1f, -4.1f, 0), Vector3(-6.6f, -3.6f, 0)});
  chain.SetWidthMultiplier(0.05f);
  chain.SetColors(Color::white, cyan);
  chain.SetBlendMode(BlendMode::Additive);

  // World text: damage numbers and a label.
  WorldText("1,250", Vector3(-4.9f, 3.55f, 0), 0.38f, yellow);
  WorldText("<b>CRIT 9,999</b>", Vector3(-0.3f, 3.55f, 0), 0.42f, palette::kRedOrange);
  WorldText("+128 Bit", Vector3(-6.5f, -1.55f, 0), 0.3f, green);
  WorldText("DEFENCE ONLINE", Vector3(-3.8f, -4.5f, 0), 0.4f, cyan, "Fonts/Sans");

  // Overlay canvas at the 1280x720 reference: a notched panel with six languages.
  GameObject& canvasObject = engine::CreateUIObject("Canvas");
  auto& canvas = engine::AddComponentTo<Canvas>(canvasObject);
  canvas.SetSortingOrder(10);
  engine::AddComponentTo<CanvasScaler>(canvasObject);
  // The panel is anchored to this rect, so it is given the reference size explicitly.
  static_cast<RectTransform*>(&engine::TransformOf(canvasObject))->SetSizeDelta(Vector2(1280, 720));
  // The notch takes up 13 px of the corner, which fits inside the 16 px border. Slicing therefore
  // keeps the corner's shape while the middle stretches to the panel's size. A larger notch would
  // need a larger border.
  const auto panelSprite = SvgSprite("panel", kPanelSvg, 100, Vector4(16, 16, 16, 16));
  // Anchored to the middle of the right edge. With a centred pivot the 460 px panel spans from 480
  // to 20 px left of that edge, and its height of 600 leaves 60 px above and below.
  auto& panel = Ui("Panel", engine::TransformOf(canvasObject), {1, 0.5f}, {1, 0.5f}, {-250, 0}, {460, 600});
  auto& panelImage = engine::AddComponentTo<Image>(panel.gameObject());
  panelImage.SetSprite(panelSprite);
  panelImage.SetType(Image::Type::Sliced);
  UiText(panel, "SYSTEM  LANGUAGES", {32, -28}, {400, 40}, 28, cyan, "Fonts/Sans");
  struct Line {
    const char* tag;
    const char* text;
    const char* font;
  };
  // Korean, Japanese and Chinese each name a font of their own, while English, Russian and
  // Portuguese share Fonts/Sans, which therefore has to cover Cyrillic as well as accented Latin.
  const Line lines[] = {
      {"ko", "시스템 방어 프로그램 가동", "Fonts/ko"},
      {"en", "Defence program online", "Fonts/Sans"},
      {"ja", "防衛プログラム起動", "Fonts/ja"},
      {"zh", "防御程序已启动", "Fonts/zh"},
      {"ru", "Защитная программа запущена", "Fonts/Sans"},
      {"pt", "Programa de defesa ativo", "Fonts/Sans"},
  };
  // The rows run from -88 down to -338 in steps of 50. After the loop y is -388, and the line
  // below the list uses it, so adding a language moves that line down too.
  float y = -88;
  for (const Line& l : lines) {
    UiText(panel, l.tag, {32, y}, {50, 30}, 16, Color(0.6f, 0.68f, 0.8f), "Fonts/Mono");
    UiText(panel, l.text, {80, y - 2}, {360, 34}, 20, Color::white, l.font);
    y -= 50;
  }
  UiText(panel, "<color=#7CFF6B>+15%</color> DAMAGE   <color=#FFB03C>2,048</color> Byte", {32, y - 6},
         {400, 30}, 18, Color(0.85f, 0.9f, 1.0f));
  // A live view from a second camera drawing into a render target, and a radial hold ring.
  auto view = std::make_shared<RenderTexture>(320, 180);
  GameObject& viewCamObject = engine::CreateObject("View Camera");
  // Centred on the upper sprite rows. A half height of 2.2 at 16:9 shows x from about -8.8 to -1.0
  // and y from -1.0 to 3.4. This camera gets no main-camera tag, so the first one keeps that role.
  engine::TransformOf(viewCamObject).SetPosition(Vector3(-4.9f, 1.2f, -10));
  auto& viewCam = engine::AddComponentTo<Camera>(viewCamObject);
  viewCam.SetOrthographicSize(2.2f);
  viewCam.SetBackgroundColor(Color(0.05f, 0.08f, 0.14f));
  viewCam.SetTargetTexture(view);
  auto& viewRect = Ui("View", panel, {0, 0}, {0, 0}, {124, 122}, {184, 104});
  auto& viewFrame = engine::AddComponentTo<Image>(viewRect.gameObject());
  viewFrame.SetColor(Color(cyan.r, cyan.g, cyan.b, 0.6f));
  // Stretched over the frame but 4 px smaller each way: 184x104 becomes 180x100, leaving a 2 px
  // cyan edge on every side.
  auto& viewInner = Ui("Feed", viewRect, {0, 0}, {1, 1}, {0, 0}, {-4, -4});
  engine::AddComponentTo<RawImage>(viewInner.gameObject()).SetRenderTexture(view);
  auto& ringBack = Ui("Hold Ring Track", panel, {0, 0}, {0, 0}, {360, 122}, {92, 92});
  auto& track = engine::AddComponentTo<Image>(ringBack.gameObject());
  track.SetSprite(SvgSprite("ring", kRingSvg, 100));
  track.SetColor(Color(0.17f, 0.23f, 0.32f));
  auto& ringFill = Ui("Hold Ring", ringBack, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& ring = engine::AddComponentTo<Image>(ringFill.gameObject());
  // Reuses the track's sprite instead of decoding the SVG again, so the two rings match exactly.
  ring.SetSprite(track.sprite());
  ring.SetColor(yellow);
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  ring.SetFillOrigin(2);
  // The caption below is a separate literal; change both together.
  ring.SetFillAmount(0.7f);
  UiText(ringBack, "70%", {0, -32}, {92, 30}, 20, Color::white, "Fonts/Mono")
      .SetAlignment(TextAlignment::Top);

  // With a centred pivot the bar runs from x = 32 to 428, in line with the texts at 32 and leaving
  // the same margin on the panel's right.
  auto& barBack = Ui("Bar", panel, {0, 0}, {0, 0}, {230, 50}, {396, 18});
  engine::AddComponentTo<Image>(barBack.gameObject()).SetColor(Color(0.17f, 0.23f, 0.32f));
  // Stretched to the bar's full size; the filled part comes from the fill amount, so 0.65 shows
  // about 257 of the 396 px.
  auto& barFill = Ui("Fill", barBack, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& fill = engine::AddComponentTo<Image>(barFill.gameObject());
  fill.SetColor(cyan);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillAmount(0.65f);
}

}  // namespace

void RegisterDrawingTestScene() {
  if (ContentRegistry::FindScene(kDrawingTestScene)) return;
  // Hands Build over to the registry instead of running it here, so registering creates no
  // objects.
  ContentRegistry::RegisterScene(kDrawingTestScene, [] { Build(); });
}

}  // namespace engine
