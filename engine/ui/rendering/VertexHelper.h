#pragma once
// The mesh a UI graphic fills when it is rebuilt (Graphic::OnPopulateMesh): vertices in
// the element's local rectangle space (the pivot is the origin, y up, canvas units) and
// triangles indexing them. The canvas drawer maps them to the screen, applies the
// canvas group alpha and the clip of enclosing masks.
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;  // 0..1, origin bottom-left of the texture (flipped when drawn)
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(Vector3 position, Color32 color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  // Indices refer to vertices added so far; a triangle naming a missing one is dropped when drawn.
  void AddTriangle(int i0, int i1, int i2) { indices_.insert(indices_.end(), {i0, i1, i2}); }
  // Four corners around the quad (bottom-left, top-left, top-right, bottom-right).
  void AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad) vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  void PopulateUIVertex(UIVertex& out, int i) const { out = vertices_[static_cast<std::size_t>(i)]; }
  void SetUIVertex(const UIVertex& v, int i) { vertices_[static_cast<std::size_t>(i)] = v; }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
