// Sprites drawn through cameras: colour at known pixels, sorting, culling by layer and
// view, batching into few geometry calls, flips, render targets and overlay stacks.
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/core/ImageDecoder.h"
#include "engine/render/Photosensitivity.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTextures.h"

#include <cmath>
#include <string>

using drawtest::Near;
using drawtest::Pixel;
using drawtest::SolidSprite;
using engine::Color32;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

struct SpriteDraw : drawtest::DrawFixture {
  SpriteRenderer& MakeSprite(Color32 c, Vector3 at, int order = 0, int layer = 0) {
    GameObject& g = engine::CreateObject("sprite");
    engine::SetLayer(g, layer);
    engine::TransformOf(g).SetPosition(at);
    auto& sr = engine::AddComponentTo<SpriteRenderer>(g);
    sr.SetSprite(SolidSprite(c));
    sr.SetSortingOrder(order);
    return sr;
  }
};

TEST_F(SpriteDraw, SpriteColourLandsWhereTheCameraMapsIt) {
  MakeCamera();
  MakeSprite({255, 60, 172, 255}, Vector3(0, 0, 0));   // 1x1 unit at the centre = 18x18 px
  MakeSprite({60, 242, 255, 255}, Vector3(-6, 3, 0));  // left of centre, above
  const auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160, 90), {255, 60, 172, 255}));
  EXPECT_TRUE(Near(Pixel(image, 160 - 108, 90 - 54), {60, 242, 255, 255}));
  // Background elsewhere, and just outside the centre sprite's 18 px square.
  EXPECT_TRUE(Near(Pixel(image, 160 + 11, 90), Color32(engine::Color(0.03f, 0.05f, 0.09f, 1.0f))));
  EXPECT_TRUE(Near(Pixel(image, 5, 170), Color32(engine::Color(0.03f, 0.05f, 0.09f, 1.0f))));
}

TEST_F(SpriteDraw, SortingLayerThenOrderThenCreationDecidesWhatIsOnTop) {
  engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
  MakeCamera();
  struct Case {
    const char* what;
    int layerA, orderA, layerB, orderB;
    bool aOnTop;
  };
  const Case cases[] = {
      {"higher order wins", 0, 5, 0, 1, true},
      {"later creation wins a tie", 0, 0, 0, 0, false},
      {"front layer beats any order", engine::SortingLayer::NameToID("Front"), -100, 0, 100, true},
      {"back layer loses to default", engine::SortingLayer::NameToID("Back"), 100, 0, -100, false},
  };
  for (const Case& c : cases) {
    auto& a = MakeSprite({255, 0, 0, 255}, Vector3(0, 0, 0), c.orderA);
    a.SetSortingLayerID(c.layerA);
    auto& b = MakeSprite({0, 0, 255, 255}, Vector3(0, 0, 0), c.orderB);
    b.SetSortingLayerID(c.layerB);
    const auto image = Capture();
    EXPECT_TRUE(Near(Pixel(image, 160, 90), c.aOnTop ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255)))
        << c.what;
    engine::Destroy(&a.gameObject());
    engine::Destroy(&b.gameObject());
    engine.Frame();
  }
  engine::SortingLayer::SetLayers({"Default"});
}

TEST_F(SpriteDraw, CullingMaskHidesLayersAndDisabledOrInactiveRenderersDrawNothing) {
  auto& cam = MakeCamera(engine::Color::black);
  auto& onLayer5 = MakeSprite({255, 255, 255, 255}, Vector3(0, 0, 0), 0, 5);
  auto& disabled = MakeSprite({255, 0, 0, 255}, Vector3(3, 0, 0));
  disabled.SetEnabled(false);
  auto& inactive = MakeSprite({0, 255, 0, 255}, Vector3(-3, 0, 0));
  engine::SetActive(inactive.gameObject(), false);
  cam.SetCullingMask(~(1 << 5));
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160, 90), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, 160 + 54, 90), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, 160 - 54, 90), {0, 0, 0, 255}));
  cam.SetCullingMask(-1);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160, 90), {255, 255, 255, 255}));
  (void)onLayer5;
}

TEST_F(SpriteDraw, SpritesSharingATextureBatchIntoOneCall) {
  MakeCamera();
  auto shared = SolidSprite({255, 210, 60, 255});
  for (int i = 0; i < 200; ++i) {
    auto& s = MakeSprite({0, 0, 0, 255}, Vector3(static_cast<float>(i % 20) * 0.8f - 7.6f,
                                                 std::floor(static_cast<float>(i) / 20.0f) - 4.5f, 0));
    s.SetSprite(shared);
  }
  Capture();
  EXPECT_EQ(system->lastFrame().renderersDrawn, 200);
  EXPECT_EQ(system->lastFrame().drawCalls, 1);
  // Alternating textures at the same order cannot batch; sorting keeps their order.
  auto other = SolidSprite({60, 140, 255, 255});
  auto& a = MakeSprite({0, 0, 0, 255}, Vector3(0, 0, 0), 10);
  a.SetSprite(other);
  auto& b = MakeSprite({0, 0, 0, 255}, Vector3(0, 0, 0), 11);
  b.SetSprite(shared);
  Capture();
  EXPECT_EQ(system->lastFrame().drawCalls, 3);
}

TEST_F(SpriteDraw, FlipMirrorsTheTexture) {
  MakeCamera();
  // Left half red, right half blue.
  auto tex = std::make_shared<engine::Texture2D>();
  tex->width = 16;
  tex->height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool left = x < 8;
      tex->pixels.insert(tex->pixels.end(),
                         {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = tex;
  sprite->rect = engine::Rect(0, 0, 16, 4);
  sprite->pixelsPerUnit = 2.0f;  // 8 x 2 world units
  auto& sr = MakeSprite({0, 0, 0, 255}, Vector3(0, 0, 0));
  sr.SetSprite(sprite);
  auto image = Capture();
  EXPECT_GT(Pixel(image, 160 - 40, 90).r, 200);
  EXPECT_GT(Pixel(image, 160 + 40, 90).b, 200);
  sr.SetFlipX(true);
  image = Capture();
  EXPECT_GT(Pixel(image, 160 - 40, 90).b, 200);
  EXPECT_GT(Pixel(image, 160 + 40, 90).r, 200);
}

TEST_F(SpriteDraw, TargetTextureCameraAndOverlayStack) {
  auto& base = MakeCamera(engine::Color::black);
  // An overlay camera offset so its sprite appears to the right; it clears nothing.
  GameObject& og = engine::CreateObject("overlay");
  engine::TransformOf(og).SetPosition(Vector3(-4, 0, -10));
  auto& overlay = engine::AddComponentTo<engine::Camera>(og);
  overlay.SetRenderType(engine::Camera::RenderType::Overlay);
  overlay.SetCullingMask(1 << 3);
  base.SetCullingMask(~(1 << 3));
  base.AddToStack(&overlay);
  MakeSprite({255, 0, 0, 255}, Vector3(0, 0, 0));
  MakeSprite({0, 255, 0, 255}, Vector3(0, 0, 0), 0, 3);
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160, 90), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, 160 + 72, 90), {0, 255, 0, 255}));
  // Unstacked, the overlay camera draws nothing.
  base.ClearStack();
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160 + 72, 90), {0, 0, 0, 255}));

  // A camera with a target draws there, not on the screen.
  auto target = std::make_shared<engine::RenderTexture>(64, 64);
  GameObject& tg = engine::CreateObject("target cam");
  engine::TransformOf(tg).SetPosition(Vector3(0, 0, -10));
  auto& tcam = engine::AddComponentTo<engine::Camera>(tg);
  tcam.SetBackgroundColor(engine::Color::white);
  tcam.SetTargetTexture(target);
  tcam.SetDepth(-5);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 5, 5), {0, 0, 0, 255}));
  EXPECT_EQ(tcam.pixelWidth(), 64);
}

}  // namespace

namespace {

TEST_F(SpriteDraw, ReducedPhotosensitivityShowsAtMostThreeFlashesASecond) {
  MakeCamera(engine::Color::black);
  auto& sr = MakeSprite({40, 40, 40, 255}, Vector3(0, 0, 0));
  engine::Photosensitivity::SetReduced(true);
  engine::Photosensitivity::limiter().Reset();
  int shown = 0;
  // A flash switched on every other frame for one second: 30 onsets asked for.
  for (int frame = 0; frame < 60; ++frame) {
    engine::MaterialPropertyBlock block;
    block.SetFloat("_FlashAmount", frame % 2 == 0 ? 1.0f : 0.0f);
    sr.SetPropertyBlock(block);
    engine.Frame();
    if (Pixel(Capture(), 160, 90).r > 80) ++shown;
  }
  engine::Photosensitivity::SetReduced(false);
  engine::Photosensitivity::limiter().Reset();
  EXPECT_GE(shown, 1);
  EXPECT_LE(shown, 3);
}

}  // namespace

namespace {

TEST_F(SpriteDraw, VectorSpritesRasteriseAtTheDensityTheyAreDrawnAt) {
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" width="16" height="16">)"
      R"(<rect x="0" y="0" width="16" height="16" fill="#FF3CAC"/></svg>)";
  auto decoded = engine::ImageDecoder::Decode(svg.data(), svg.size(), "square");
  ASSERT_TRUE(decoded);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<const engine::Texture2D>(std::move(*decoded));
  sprite->rect = engine::Rect(0, 0, 16, 16);
  sprite->svgSource = std::make_shared<const std::string>(svg);
  struct Case {
    float scale;
    int expectedWidth;
  };
  // Half-octave steps: near 1 stays at the natural size; huge scales stop at 2048 px.
  for (const Case c :
       {Case{1.0f, 16}, Case{1.1f, 16}, Case{1.5f, 23}, Case{4.0f, 64}, Case{0.5f, 8}, Case{1000.0f, 2048}})
    EXPECT_EQ(engine::SpriteTextures::For(sprite, c.scale).texture.width(), c.expectedWidth) << c.scale;
  EXPECT_EQ(engine::SpriteTextures::For(sprite, 4.0f).texture.width(), 64);
  // The same density gives the cached raster, not a new one.
  EXPECT_EQ(engine::SpriteTextures::For(sprite, 4.0f).texture,
            engine::SpriteTextures::For(sprite, 4.1f).texture);
  // Bitmaps never change.
  auto bitmap = SolidSprite({1, 2, 3, 255});
  EXPECT_EQ(engine::SpriteTextures::For(bitmap, 4.0f).texture.width(), 16);
}

}  // namespace

namespace {

TEST_F(SpriteDraw, ARotatedCameraTurnsTheView) {
  auto& cam = MakeCamera(engine::Color::black);
  MakeSprite({0, 255, 0, 255}, Vector3(0, 3, 0));
  // Turned a quarter to the left, the camera's right points up the world's y axis.
  cam.transform().SetLocalEulerAngles(Vector3(0, 0, 90));
  const auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160 + 54, 90), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(Pixel(image, 160, 90 - 54), {0, 0, 0, 255}));
}

}  // namespace

// A sprite keeps what it built between frames; every change that moves or recolours it
// shows in the next frame: its own move, a parent's move, a new colour, a material value
// changed in place, a property block and a new sprite.
TEST_F(SpriteDraw, ChangesAfterADrawnFrameShowInTheNext) {
  MakeCamera();
  const Color32 pink{255, 60, 172, 255}, cyan{60, 242, 255, 255};
  SpriteRenderer& sr = MakeSprite(pink, Vector3(0, 0, 0));
  GameObject& parent = engine::CreateObject("parent");
  EXPECT_TRUE(Near(Pixel(Capture(), 160, 90), pink));

  sr.transform().SetPosition(Vector3(-4, 0, 0));  // 72 px to the left
  auto image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160 - 72, 90), pink));
  EXPECT_FALSE(Near(Pixel(image, 160, 90), pink));

  sr.transform().SetParent(&engine::TransformOf(parent));
  engine::TransformOf(parent).SetPosition(Vector3(4, 2, 0));  // the sprite now stands at (0, 2)
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160, 90 - 36), pink));
  EXPECT_FALSE(Near(Pixel(image, 160 - 72, 90), pink));

  sr.SetColor(engine::Color(0.5f, 1, 1, 1));
  EXPECT_TRUE(Near(Pixel(Capture(), 160, 90 - 36), {128, 60, 172, 255}));
  sr.SetColor(engine::Color::white);

  auto material = std::make_shared<engine::Material>("tinted");
  sr.SetSharedMaterial(material);
  EXPECT_TRUE(Near(Pixel(Capture(), 160, 90 - 36), pink));
  material->SetColor("_Color", engine::Color(1, 0, 1, 1));  // changed in place, not reassigned
  EXPECT_TRUE(Near(Pixel(Capture(), 160, 90 - 36), {255, 0, 172, 255}));

  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", engine::Color(0, 1, 1, 1));
  sr.SetPropertyBlock(block);
  EXPECT_TRUE(Near(Pixel(Capture(), 160, 90 - 36), {0, 60, 172, 255}));
  sr.SetPropertyBlock(engine::MaterialPropertyBlock());

  sr.SetSprite(SolidSprite(cyan, 32, 32));  // twice the size: 36 px across
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 160 + 15, 90 - 36), {60, 0, 255, 255}));
}
