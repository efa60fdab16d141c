// Lines: colour gradient and width along the line, the closing edge of a loop, and
// rounded corners filling the outer gap that a plain band leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawFixture.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

using drawtest::Pixel;
using namespace engine;

namespace {

struct LineDraw : drawtest::DrawFixture {
  LineRenderer& MakeLine(std::vector<Vector3> points) {
    auto& line = engine::AddComponentTo<LineRenderer>(engine::CreateObject("line"));
    line.SetPositions(std::move(points));
    return line;
  }
};

TEST_F(LineDraw, GradientAndWidthFollowTheLength) {
  MakeCamera(Color::black);
  auto& line = MakeLine({Vector3(-8, 0, 0), Vector3(8, 0, 0)});
  line.SetColors(Color::red, Color::blue);
  line.SetWidths(2.0f, 0.2f);  // 36 px at the start, under 4 px at the end
  const auto image = Capture();
  const Color32 start = Pixel(image, 160 - 140, 90), end = Pixel(image, 160 + 140, 90);
  EXPECT_GT(start.r, 200);
  EXPECT_LT(start.b, 60);
  EXPECT_GT(end.b, 200);
  EXPECT_LT(end.r, 60);
  EXPECT_GT(Pixel(image, 160 - 140, 90 - 12).r, 150);  // wide at the start
  EXPECT_LT(Pixel(image, 160 + 140, 90 - 12).b, 20);   // narrow at the end
}

TEST_F(LineDraw, LoopClosesAndRoundCornersFillTheOuterGap) {
  MakeCamera(Color::black);
  // A square of side 6 (108 px), corners at (±3, ±3).
  auto& line = MakeLine({Vector3(-3, -3, 0), Vector3(3, -3, 0), Vector3(3, 3, 0), Vector3(-3, 3, 0)});
  line.SetWidthMultiplier(0.5f);
  auto image = Capture();
  EXPECT_LT(Pixel(image, 160 - 54, 90).r, 20);  // left edge missing while open
  line.SetLoop(true);
  image = Capture();
  EXPECT_GT(Pixel(image, 160 - 54, 90).r, 200);
  // Mitred corner: the outer corner point is covered.
  EXPECT_GT(Pixel(image, 160 + 54 + 3, 90 - 54 - 3).r, 200);
  line.SetNumCornerVertices(4);
  image = Capture();
  EXPECT_GT(Pixel(image, 160 + 54 + 3, 90 - 54 - 1).r, 200);  // rounded: near the corner still ink
  EXPECT_LT(Pixel(image, 160 + 54 + 4, 90 - 54 - 4).r, 60);   // the square corner tip is cut off
}

}  // namespace

namespace {

TEST_F(LineDraw, DebugLinesDrawOnlyWhenAskedFor) {
  MakeCamera(Color::black);
  DebugDraw::Line(Vector3(-5, 0, 0), Vector3(5, 0, 0), Color::green, 10.0f);
  // The 1 px line lies on the row boundary at y 90: one of the two rows shows it.
  auto image = Capture();
  EXPECT_LT(std::max(Pixel(image, 160, 89).g, Pixel(image, 160, 90).g), 20);
  system->SetDrawDebugLines(true);
  image = Capture();
  EXPECT_GT(std::max(Pixel(image, 160, 89).g, Pixel(image, 160, 90).g), 150);
  DebugDraw::Clear();
}

}  // namespace

// A scrolled line hands SDL uvs outside 0..1; that must not blank the frame's other
// textured draws, which share the frame's vertex list.
TEST_F(LineDraw, AScrolledLineLeavesOtherTexturedDrawsAlone) {
  MakeCamera();
  auto& line = engine::AddComponentTo<LineRenderer>(engine::CreateObject("scrolled"));
  line.SetPositions({Vector3(-6, -3, 0), Vector3(6, -3, 0)});
  line.SetWidthMultiplier(0.5f);
  line.SetTexture(drawtest::SolidSprite({255, 255, 255, 255}));
  line.material()->SetVector("_MainTex_ST", Vector4(3, 1, -2.5f, 0));
  auto& g = engine::CreateObject("sprite");
  engine::TransformOf(g).SetPosition(Vector3(0, 2, 0));
  auto& sprite = engine::AddComponentTo<SpriteRenderer>(g);
  sprite.SetSprite(drawtest::SolidSprite({255, 60, 172, 255}));
  sprite.SetSortingOrder(5);  // drawn after the line
  const auto image = Capture();
  EXPECT_TRUE(drawtest::Near(Pixel(image, 160, 90 - 36), {255, 60, 172, 255}));
}
