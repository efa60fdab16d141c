// The immediate overlay: boxes and labels in screen pixels from the top-left, over
// everything a camera drew, only while a painter paints them.
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/render/ImmediateOverlay.h"

namespace drawtest {
namespace {

using engine::Color;
using engine::Color32;
using engine::ImmediateOverlay;
using engine::Rect;

struct ImmediateOverlayTest : DrawFixture {};

TEST_F(ImmediateOverlayTest, BoxesAndLabelsDrawFromTheTopLeftOverTheCameraAndGoWithTheirPainter) {
  MakeCamera(Color(0, 0, 0, 1));
  const Color fill(0.2f, 0.3f, 0.4f, 1), edge(0, 1, 1, 1);
  const int id = ImmediateOverlay::AddPainter([&](ImmediateOverlay& o) {
    o.Box(Rect(8, 8, 100, 40), fill, edge);
    o.Label(Rect(14, 13, 88, 30), "MMMM\nMMMM", 12, Color::white);
    o.Label(Rect(200, 100, 10, 10), "MMMMMMMM", 12, Color::white);  // clipped to its box
  });
  engine::Texture2D image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 8, 30), Color32(edge))) << "the box's 1 px edge";
  EXPECT_TRUE(Near(Pixel(image, 107, 30), Color32(edge)));
  EXPECT_TRUE(Near(Pixel(image, 60, 44), Color32(fill)));
  EXPECT_TRUE(Near(Pixel(image, 150, 150), Color32(0, 0, 0, 255))) << "nothing beyond the box";
  // The label's glyphs: some bright pixels in the first two text lines, none below them.
  int bright = 0, belowText = 0, pastClip = 0;
  for (int y = 13; y < 48; ++y)
    for (int x = 14; x < 102; ++x) {
      const Color32 p = Pixel(image, x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++(y < 43 ? bright : belowText);
    }
  for (int y = 95; y < 120; ++y)
    for (int x = 211; x < 300; ++x)
      if (Pixel(image, x, y).r > 200) ++pastClip;
  EXPECT_GT(bright, 20);
  EXPECT_EQ(belowText, 0);
  EXPECT_EQ(pastClip, 0);

  ImmediateOverlay::RemovePainter(id);
  image = Capture();
  EXPECT_TRUE(Near(Pixel(image, 60, 44), Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace drawtest
