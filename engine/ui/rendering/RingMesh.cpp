/*
 * Builds a ring as three concentric bands that meet edge to edge: an inner halo, the solid band
 * and an outer halo. PopulateRingMesh takes the sizes and colours from the material and the image,
 * and AddBand appends each band to the same mesh, with the fade coming from different colours on
 * its two rims.
 */
#include "engine/ui/rendering/RingMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Material.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

constexpr int kSegments = 64;
constexpr float kHalo = 2.0f;  // halo width on each side, in band widths

void AddBand(VertexHelper& vh, Vector2 centre, float inner, float outer, Color32 innerColor, Color32 outerColor) {
  const int start = vh.currentVertCount();
  // Runs to kSegments inclusive: the last pair of vertices lies on the first, so 65 pairs close 64
  // segments without wrapping indices.
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kSegments);
    const float cs = std::cos(a), sn = std::sin(a);
    vh.AddVert(Vector3(centre.x + cs * inner, centre.y + sn * inner, 0), innerColor, Vector2());
    vh.AddVert(Vector3(centre.x + cs * outer, centre.y + sn * outer, 0), outerColor, Vector2());
  }
  for (int i = 0; i < kSegments; ++i) {
    const int k = start + 2 * i;
    vh.AddTriangle(k, k + 1, k + 2);
    vh.AddTriangle(k + 1, k + 3, k + 2);
  }
}

}  // namespace

bool PopulateRingMesh(const Image& image, VertexHelper& vh) {
  const Material* m = image.material().get();
  if (m == nullptr || !m->HasFloat("_Radius")) return false;
  vh.Clear();
  const RectTransform* rt = image.rectTransform();
  // True with an empty mesh still claims the image as a ring; false leaves vh untouched.
  if (rt == nullptr) return true;
  const Rect r = rt->rect();
  const float unit = std::min(std::abs(r.width), std::abs(r.height)) * 0.5f;
  const float radius = m->GetFloat("_Radius") * unit;
  const float half = m->GetFloat("_Thickness") * unit * 0.5f;
  Color color = m->HasColor("_Color") ? m->GetColor("_Color") : Color::white;
  const Color tint = image.color();
  color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
  if (!(radius > 0.0f) || !(half > 0.0f) || !(color.a > 0.0f)) return true;
  const Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  Color halo = color;
  halo.a *= 0.45f;
  Color clear = color;
  clear.a = 0.0f;
  // With radius 40 and half 5, the band spans 35 to 45 and spread is 20, so the halos span 15 to
  // 35 and 45 to 65.
  const float inner = std::max(radius - half, 0.0f), outer = radius + half, spread = half * 2.0f * kHalo;
  AddBand(vh, centre, std::max(inner - spread, 0.0f), inner, Color32(clear), Color32(halo));
  AddBand(vh, centre, inner, outer, Color32(color), Color32(color));
  AddBand(vh, centre, outer, outer + spread, Color32(halo), Color32(clear));
  return true;
}

}  // namespace engine
