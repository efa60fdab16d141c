/*
 * Builds, combines, applies and inverts 4x4 transforms. The builders write through (row, col) and
 * count on a new Matrix4x4 being all zeros; rotation and scale go in the upper-left 3x3,
 * translation in column 3. The products and point methods read that layout with the vector on the
 * right, so in a * b the matrix b acts first. inverse() and determinant() share one cofactor
 * routine, which works on the flat array instead.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

void Matrix4x4::SetColumn(int col, Vector4 v) {
  for (int r = 0; r < 4; ++r) (*this)(r, col) = v[r];
}

// row must be 0 to 3 and is not checked. The elements of a row lie four floats apart in m, so a
// larger row would reach into the next column.
void Matrix4x4::SetRow(int row, Vector4 v) {
  for (int c = 0; c < 4; ++c) (*this)(row, c) = v[c];
}

// Expects a unit quaternion, since nothing here divides by its length. A 90 degree turn about z, q
// = (0, 0, 0.7071, 0.7071), gives zz = wz = 1, so the first column becomes (0, 1, 0) and the x
// axis maps to y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 r;
  r(0, 0) = 1.0f - (yy + zz);
  r(0, 1) = xy - wz;
  r(0, 2) = xz + wy;
  r(1, 0) = xy + wz;
  r(1, 1) = 1.0f - (xx + zz);
  r(1, 2) = yz - wx;
  r(2, 0) = xz - wy;
  r(2, 1) = yz + wx;
  r(2, 2) = 1.0f - (xx + yy);
  // Without this 1 the bottom row would be all zeros and MultiplyPoint would divide by 0.
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity;
  r(0, 3) = v.x;
  r(1, 3) = v.y;
  r(2, 3) = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r;
  r(0, 0) = v.x;
  r(1, 1) = v.y;
  r(2, 2) = v.z;
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  // Scaling the columns of the rotation equals Rotate * Scale without a full product. Scale
  // therefore acts along the local axes, before the turn: with position (10, 0, 0), 90 degrees
  // about z and scale (2, 1, 1), the point (1, 0, 0) goes to (0, 2, 0), then to (10, 2, 0).
  for (int row = 0; row < 3; ++row) {
    r(row, 0) *= scale.x;
    r(row, 1) *= scale.y;
    r(row, 2) *= scale.z;
  }
  r(0, 3) = position.x;
  r(1, 3) = position.y;
  r(2, 3) = position.z;
  return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      r(row, col) =
          a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

// No divide by w here. Column 3 is weighted by v.w, so w = 1 moves the vector by the translation
// and w = 0 leaves it out.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row) {
    r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  Vector3 r(a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3));
  // For an affine matrix the bottom row is (0, 0, 0, 1), so this is 1 and the result matches
  // MultiplyPoint3x4. A point for which the bottom row yields 0 gives infinities or NaN.
  const float w = 1.0f / (a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3));
  return r * w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

namespace {

// Cofactor expansion in double: cancellation in float would make near-singular
// transforms (tiny scales) invert badly.
struct Cofactors {
  // The adjugate, in the same layout as Matrix4x4::m; dividing it by det gives the inverse.
  double inv[16];
  double det;
};

Cofactors ComputeCofactors(const std::array<float, 16>& f) {
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = f[i];
  Cofactors c{};
  double* inv = c.inv;
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Row 0 of the adjugate times column 0 of the matrix. For Scale(2, 3, 4), inv[0] is 3 * 4 * 1 =
  // 12 and det is 2 * 12 = 24, so the inverse starts with 12 / 24 = 0.5.
  c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  return c;
}

}  // namespace

// Narrowing can round a tiny determinant to 0 although inverse() still works, because that tests
// the double.
float Matrix4x4::determinant() const { return static_cast<float>(ComputeCofactors(m).det); }

Matrix4x4 Matrix4x4::inverse() const {
  const Cofactors c = ComputeCofactors(m);
  // Only an exact 0 counts as singular. A uniform scale of 1e-16 has a determinant near 1e-48, too
  // small for a float but fine in double, and still inverts. Infinite or NaN elements also end up
  // here.
  if (c.det == 0.0 || !std::isfinite(c.det)) return zero;
  Matrix4x4 r;
  const double invDet = 1.0 / c.det;
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(c.inv[i] * invDet);
  return r;
}

}  // namespace engine
