// Canvas drawing: where images land, order between overlay canvases, camera canvases
// and cameras (top cameras above overlays), ring images, canvas-group fades, rect-mask clipping, filled images, custom meshes
// and UI text.
#include <gtest/gtest.h>

#include "../render/DrawFixture.h"
#include "engine/core/Material.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/CanvasDrawing.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RawImage.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "engine/ui/rendering/TextMeasure.h"
#include "engine/ui/rendering/VertexHelper.h"

using drawtest::Near;
using drawtest::Pixel;
using namespace engine;

namespace {

// A triangle pointing up across its rectangle.
class Triangle : public Graphic {
 public:
  void OnPopulateMesh(VertexHelper& vh) override {
    vh.Clear();
    const Rect r = rectTransform()->rect();
    const Color32 c(color());
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, Vector2(0, 0));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, Vector2(1, 0));
    vh.AddVert(Vector3(r.x + r.width / 2, r.yMax(), 0), c, Vector2(0.5f, 1));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(0, 1, 7);  // names a missing vertex: dropped
  }
};

struct CanvasDraw : drawtest::DrawFixture {
  CanvasDraw() { InstallCanvasDrawing(*system); }

  // A root canvas of the screen's size (what the UI layer's sizing does each frame).
  Canvas& MakeCanvas(int order = 0) {
    GameObject& g = engine::CreateUIObject("canvas");
    auto& c = engine::AddComponentTo<Canvas>(g);
    c.SetSortingOrder(order);
    auto* rt = static_cast<RectTransform*>(&engine::TransformOf(g));
    rt->SetSizeDelta(Vector2(kWidth, kHeight));
    return c;
  }
  // An element of the given size centred at (x, y) from the canvas centre, y up.
  template <class T>
  T& MakeElement(Transform& parent, float x, float y, float w, float h) {
    GameObject& g = engine::CreateUIObject("element", &parent);
    auto* rt = static_cast<RectTransform*>(&engine::TransformOf(g));
    rt->SetAnchoredPosition(Vector2(x, y));
    rt->SetSizeDelta(Vector2(w, h));
    return engine::AddComponentTo<T>(g);
  }
  // Screen pixel of a canvas point (canvas centre at the middle of the frame).
  static int Px(float x) { return static_cast<int>(static_cast<float>(kWidth) / 2.0f + x); }
  static int Py(float y) { return static_cast<int>(static_cast<float>(kHeight) / 2.0f - y); }
};

TEST_F(CanvasDraw, OverlayImagesLandAtTheirRectanglesAboveEveryCamera) {
  MakeCamera(Color::black);
  GameObject& s = engine::CreateObject("sprite");
  engine::AddComponentTo<SpriteRenderer>(s).SetSprite(
      drawtest::SolidSprite({255, 0, 0, 255}, 16, 16, 1.6f));  // 10 units
  auto& low = MakeCanvas(0);
  auto& high = MakeCanvas(5);
  MakeElement<Image>(high.transform(), 0, 0, 40, 40).SetColor(Color(0.24f, 0.55f, 1.0f));
  MakeElement<Image>(low.transform(), 10, 0, 40, 40).SetColor(Color(1.0f, 0.82f, 0.24f));
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(0)), Color32(Color(0.24f, 0.55f, 1.0f))));   // higher order on top
  EXPECT_TRUE(Near(Pixel(image, Px(25), Py(0)), Color32(Color(1.0f, 0.82f, 0.24f))));  // lower still shows
  EXPECT_TRUE(Near(Pixel(image, Px(60), Py(0)), {255, 0, 0, 255}));  // camera output under UI
  // Scale factor: canvas units to pixels.
  high.SetScaleFactor(2.0f);
  static_cast<RectTransform*>(&high.transform())->SetSizeDelta(Vector2(kWidth / 2.0f, kHeight / 2.0f));
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(35), Py(0)), Color32(Color(0.24f, 0.55f, 1.0f))));
}

TEST_F(CanvasDraw, CameraCanvasDrawsWithItsCameraUnderOverlays) {
  auto& cam = MakeCamera(Color::black);
  auto& camCanvas = MakeCanvas(100);
  camCanvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  camCanvas.SetWorldCamera(&cam);
  MakeElement<Image>(camCanvas.transform(), 0, 0, 40, 40).SetColor(Color::green);
  auto& overlay = MakeCanvas(-100);
  MakeElement<Image>(overlay.transform(), 15, 0, 20, 20).SetColor(Color::blue);
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(0)), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(15), Py(0)), {0, 0, 255, 255}));
  // Without its camera's output, a camera canvas is not drawn.
  cam.SetEnabled(false);
  image = Capture();
  EXPECT_FALSE(Near(Pixel(image, Px(0), Py(0)), {0, 255, 0, 255}));
}

TEST_F(CanvasDraw, ATopCameraDrawsItsCanvasOverOverlaysWithoutClearingAndWithoutSceneCameras) {
  auto& scene = MakeCamera(Color::black);
  auto& overlay = MakeCanvas(1000);
  MakeElement<Image>(overlay.transform(), 0, 0, 60, 60).SetColor(Color::blue);
  GameObject& eye = engine::CreateObject("top camera");
  auto& top = engine::AddComponentTo<Camera>(eye);
  top.SetAboveOverlays(true);
  top.SetBackgroundColor(Color::red);  // never cleared to
  top.SetCullingMask(0);
  auto& topCanvas = MakeCanvas(-1000);
  topCanvas.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  topCanvas.SetWorldCamera(&top);
  MakeElement<Image>(topCanvas.transform(), 0, 0, 20, 20).SetColor(Color::green);
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(0)), {0, 255, 0, 255}));   // above the overlay canvas
  EXPECT_TRUE(Near(Pixel(image, Px(20), Py(0)), {0, 0, 255, 255}));  // the overlay still shows around it
  EXPECT_TRUE(Near(Pixel(image, Px(100), Py(0)), {0, 0, 0, 255}));   // the scene camera's clear
  scene.SetEnabled(false);  // a scene without a camera
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(0)), {0, 255, 0, 255}));
}

TEST_F(CanvasDraw, AnImageWithTheRingMaterialDrawsItsBandInsteadOfItsRectangle) {
  auto& canvas = MakeCanvas();
  auto& image = MakeElement<Image>(canvas.transform(), 0, 0, 100, 100);
  auto ring = std::make_shared<Material>("Ring");
  ring->SetFloat("_Radius", 0.6f);     // 30 units out
  ring->SetFloat("_Thickness", 0.2f);  // 10 wide
  ring->SetColor("_Color", Color::green);
  image.SetMaterial(ring);
  auto shot = Capture();
  EXPECT_TRUE(Near(Pixel(shot, Px(30), Py(0)), {0, 255, 0, 255}, 6));
  EXPECT_TRUE(Near(Pixel(shot, Px(0), Py(-30)), {0, 255, 0, 255}, 6));
  EXPECT_TRUE(Near(Pixel(shot, Px(0), Py(0)), {0, 0, 0, 255}, 6));   // the middle stays clear
  EXPECT_TRUE(Near(Pixel(shot, Px(49), Py(49)), {0, 0, 0, 255}, 6));  // so does the corner
  ring->SetFloat("_Thickness", 0.0f);  // no width: nothing
  image.SetVerticesDirty();
  shot = Capture();
  EXPECT_TRUE(Near(Pixel(shot, Px(30), Py(0)), {0, 0, 0, 255}, 6));
}

TEST_F(CanvasDraw, GroupsFadeAndMasksClipTheirSubtrees) {
  auto& canvas = MakeCanvas();
  auto& panel = MakeElement<Image>(canvas.transform(), -60, 0, 60, 60);
  panel.SetColor(Color::white);
  auto& group = engine::AddComponentTo<CanvasGroup>(panel.gameObject());
  group.SetAlpha(0.5f);
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(-60), Py(0)), {128, 128, 128, 255}, 4));  // white at half over black
  group.SetAlpha(0.0f);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(-60), Py(0)), {0, 0, 0, 255}));

  // A 40x40 mask with a child twice its size: only the inside is drawn.
  auto& maskImage = MakeElement<Image>(canvas.transform(), 60, 0, 40, 40);
  maskImage.SetColor(Color(0, 0, 0, 0));
  auto& mask = engine::AddComponentTo<RectMask2D>(maskImage.gameObject());
  auto& child = MakeElement<Image>(maskImage.transform(), 0, 0, 80, 80);
  child.SetColor(Color::red);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(60), Py(0)), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(60 + 30), Py(0)), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(60), Py(30)), {0, 0, 0, 255}));
  // The raycast test agrees (screen points count from the bottom).
  EXPECT_TRUE(RectMask2D::IsVisibleAt(child.gameObject(), Vector2(Px(60), kHeight - Py(0))));
  EXPECT_FALSE(RectMask2D::IsVisibleAt(child.gameObject(), Vector2(Px(90), kHeight - Py(0))));
  mask.SetEnabled(false);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(60 + 30), Py(0)), {255, 0, 0, 255}));
}

TEST_F(CanvasDraw, AStencilMaskClipsToItsGraphicAndCanHideIt) {
  auto& canvas = MakeCanvas();
  auto& face = MakeElement<Image>(canvas.transform(), 0, 0, 40, 40);
  face.SetColor(Color::blue);
  auto& mask = engine::AddComponentTo<Mask>(face.gameObject());
  auto& child = MakeElement<Image>(face.transform(), 10, 0, 80, 20);
  child.SetColor(Color::red);
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(10), Py(0)), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(15)), {0, 0, 255, 255})) << "the mask graphic shows";
  EXPECT_TRUE(Near(Pixel(image, Px(30), Py(0)), {0, 0, 0, 255})) << "the child is cut at the mask's edge";
  EXPECT_FALSE(mask.IsRaycastLocationValid(Vector2(Px(30), kHeight - Py(0)), nullptr));
  EXPECT_TRUE(mask.IsRaycastLocationValid(Vector2(Px(10), kHeight - Py(0)), nullptr));

  mask.SetShowMaskGraphic(false);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(15)), {0, 0, 0, 255})) << "only its clip remains";
  EXPECT_TRUE(Near(Pixel(image, Px(30), Py(0)), {0, 0, 0, 255}));
  // Without an active graphic there is nothing to clip by.
  face.SetEnabled(false);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(30), Py(0)), {255, 0, 0, 255}));
  EXPECT_TRUE(mask.IsRaycastLocationValid(Vector2(Px(30), kHeight - Py(0)), nullptr));
}

TEST_F(CanvasDraw, FilledImagesAndCustomMeshes) {
  auto& canvas = MakeCanvas();
  auto& bar = MakeElement<Image>(canvas.transform(), -60, 40, 100, 20);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillAmount(0.5f);
  auto& ring = MakeElement<Image>(canvas.transform(), -60, -40, 60, 60);
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  ring.SetFillOrigin(2);
  ring.SetFillAmount(0.25f);  // from the top, clockwise: the top-right quarter
  auto& tri = MakeElement<Triangle>(canvas.transform(), 80, 0, 60, 60);
  tri.SetColor(Color::green);
  const auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(-60 - 30), Py(40)), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(-60 + 30), Py(40)), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(-60 + 15), Py(-40 + 15)), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(-60 - 15), Py(-40 + 15)), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(-60 + 15), Py(-40 - 15)), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(80), Py(-20)), {0, 255, 0, 255}));    // wide base
  EXPECT_TRUE(Near(Pixel(image, Px(80 + 25), Py(25)), {0, 0, 0, 255}));  // beside the apex
}

TEST_F(CanvasDraw, UiTextDrawsCjkAndMeasuresLikeItDraws) {
  auto& canvas = MakeCanvas();
  auto& text = MakeElement<Text>(canvas.transform(), 0, 0, 200, 60);
  text.SetText("<color=#7CFF6B>中文</color>");
  text.SetFontAddress("Fonts/zh");
  text.SetFontSize(40);
  text.SetAlignment(TextAlignment::Center);
  const auto image = Capture();
  int green = 0;
  for (int y = Py(25); y < Py(-25); ++y)
    for (int x = Px(-50); x < Px(50); ++x)
      if (Pixel(image, x, y).g > 200 && Pixel(image, x, y).r < 160) ++green;
  EXPECT_GT(green, 100);
  const Vector2 size = TextPreferredSize(text);
  EXPECT_NEAR(size.x, 80.0f, 6.0f);  // two full-width characters at 40
  EXPECT_GT(size.y, 40.0f);
}

}  // namespace

namespace {

TEST_F(CanvasDraw, RawImageShowsWhatACameraDrewIntoItsTarget) {
  MakeCamera(Color::black);
  // A camera drawing a red sprite on blue into a 64x64 target, shown by a raw image.
  auto target = std::make_shared<RenderTexture>(64, 64);
  GameObject& tg = engine::CreateObject("minimap camera");
  engine::TransformOf(tg).SetPosition(Vector3(100, 0, -10));
  auto& tcam = engine::AddComponentTo<Camera>(tg);
  tcam.SetOrthographicSize(2.0f);
  tcam.SetBackgroundColor(Color::blue);
  tcam.SetTargetTexture(target);
  GameObject& s = engine::CreateObject("far sprite");
  engine::TransformOf(s).SetPosition(Vector3(100, 0, 0));
  engine::AddComponentTo<SpriteRenderer>(s).SetSprite(
      drawtest::SolidSprite({255, 0, 0, 255}, 16, 16, 16.0f));  // 1 unit
  auto& canvas = MakeCanvas();
  auto& raw = MakeElement<RawImage>(canvas.transform(), 0, 0, 128, 128);
  raw.SetRenderTexture(target);
  const auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(0), Py(0)), {255, 0, 0, 255}));    // the sprite in the middle
  EXPECT_TRUE(Near(Pixel(image, Px(50), Py(50)), {0, 0, 255, 255}));  // the target's background
  // The uv rect picks a part: its left quarter holds only background.
  raw.SetUvRect(Rect(0, 0, 0.25f, 1));
  EXPECT_TRUE(Near(Pixel(Capture(), Px(0), Py(0)), {0, 0, 255, 255}));
}

}  // namespace

namespace {

TEST_F(CanvasDraw, UiTextIsLaidOutAgainAfterEveryChange) {
  auto& canvas = MakeCanvas();
  auto& text = MakeElement<Text>(canvas.transform(), 0, 0, 300, 80);
  text.SetText("HHHH");
  text.SetFontSize(60);
  text.SetColor(Color::green);
  text.SetAlignment(TextAlignment::Center);
  auto count = [&](auto pred) {
    const auto image = Capture();
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += pred(Pixel(image, x, y)) ? 1 : 0;
    return n;
  };
  auto green = [](Color32 p) { return p.g > 200 && p.r < 80; };
  auto red = [](Color32 p) { return p.r > 200 && p.g < 80; };
  const int wide = count(green);
  EXPECT_GT(wide, 200);
  count(green);  // a second, cached frame
  text.SetColor(Color::red);
  EXPECT_EQ(count(green), 0);
  EXPECT_GT(count(red), 200);
  text.SetText("H");
  EXPECT_LT(count(red), wide / 2);
  // A new box size re-lays out too: wrapping onto more lines moves ink downwards.
  static_cast<RectTransform*>(&text.transform())->SetSizeDelta(Vector2(10, 80));
  text.SetText("H H");
  EXPECT_GT(count(red), 0);
}

}  // namespace

namespace {

TEST_F(CanvasDraw, TiledAndSlicedImagesKeepTheSpritesPixelSize) {
  auto& canvas = MakeCanvas();
  // A 10x10 sprite at 100 px per unit: left half red, right half blue.
  auto tex = std::make_shared<Texture2D>();
  tex->width = tex->height = 10;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      tex->pixels.insert(tex->pixels.end(),
                         {std::uint8_t(x < 5 ? 255 : 0), 0, std::uint8_t(x < 5 ? 0 : 255), 255});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = tex;
  sprite->rect = Rect(0, 0, 10, 10);
  auto& tiled = MakeElement<Image>(canvas.transform(), -50, 0, 40, 20);
  tiled.SetSprite(sprite);
  tiled.SetType(Image::Type::Tiled);
  // Sliced with 4 px borders and no centre: the middle stays empty.
  sprite->border = Vector4(4, 4, 4, 4);
  auto& sliced = MakeElement<Image>(canvas.transform(), 60, 0, 60, 60);
  sliced.SetSprite(sprite);
  sliced.SetType(Image::Type::Sliced);
  sliced.SetFillCenter(false);
  const auto image = Capture();
  // Tiles repeat every 10 px: red, blue, red, blue ... along the row.
  for (int tile = 0; tile < 4; ++tile) {
    EXPECT_GT(Pixel(image, Px(-70 + tile * 10 + 2), Py(0)).r, 200) << tile;
    EXPECT_GT(Pixel(image, Px(-70 + tile * 10 + 7), Py(0)).b, 200) << tile;
  }
  EXPECT_GT(Pixel(image, Px(60 - 28), Py(0)).r, 200);              // left border, 4 px wide
  EXPECT_GT(Pixel(image, Px(60 + 28), Py(0)).b, 200);              // right border
  EXPECT_TRUE(Near(Pixel(image, Px(60), Py(0)), {0, 0, 0, 255}));  // no centre
}

}  // namespace

namespace {

// A uv range past 0..1 repeats the texture (the device itself draws nothing for such uvs).
TEST_F(CanvasDraw, RawImageRepeatsItsTextureForAUvRangePastOne) {
  MakeCamera(Color::black);
  auto texture = std::make_shared<Texture2D>();
  texture->width = 8;
  texture->height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)  // the left half red, the right half blue
      texture->pixels.insert(texture->pixels.end(), {x < 4 ? std::uint8_t{255} : std::uint8_t{0}, 0,
                                                     x < 4 ? std::uint8_t{0} : std::uint8_t{255}, 255});
  auto& canvas = MakeCanvas();
  auto& raw = MakeElement<RawImage>(canvas.transform(), 0, 0, 128, 128);
  raw.SetTexture(texture);
  raw.SetUvRect(Rect(0, 0, 2, 1));
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(-56), Py(0)), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(-8), Py(0)), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(8), Py(0)), {255, 0, 0, 255})) << "the second copy";
  EXPECT_TRUE(Near(Pixel(image, Px(56), Py(0)), {0, 0, 255, 255}));
  // Flowed by half a copy: the blue half comes first.
  raw.SetUvRect(Rect(-0.5f, 0, 1, 1));
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, Px(-40), Py(0)), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(Pixel(image, Px(40), Py(0)), {255, 0, 0, 255}));
}

}  // namespace
