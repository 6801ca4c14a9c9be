/*
 * Builds transform and projection matrices and does the heavier matrix algebra: product,
 * transpose, determinant and inverse. Determinant and inverse both start from the same table of
 * 2x2 sub-determinants, so the inverse gets its divisor without a second expansion. Going the
 * other way, rotation and scale are read back from the columns that TRS writes, with
 * Quaternion::LookRotation turning two of them into a quaternion. Results are new values, and the
 * operands are left unchanged.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

// Expects a unit q, as nothing normalises it here. Each rotation column is multiplied by one scale
// component, which equals rotation * scale without a full matrix product. A 90 degree turn about z
// has zz = 1 and wz = 1, so column 0 becomes (0, scale.x, 0): +x lands on +y.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    const float x = q.x * 2.0f;
    const float y = q.y * 2.0f;
    const float z = q.z * 2.0f;
    const float xx = q.x * x;
    const float yy = q.y * y;
    const float zz = q.z * z;
    const float xy = q.x * y;
    const float xz = q.x * z;
    const float yz = q.y * z;
    const float wx = q.w * x;
    const float wy = q.w * y;
    const float wz = q.w * z;
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * scale.x;
    m.m10 = (xy + wz) * scale.x;
    m.m20 = (xz - wy) * scale.x;
    m.m01 = (xy - wz) * scale.y;
    m.m11 = (1.0f - (xx + zz)) * scale.y;
    m.m21 = (yz + wx) * scale.y;
    m.m02 = (xz + wy) * scale.z;
    m.m12 = (yz - wx) * scale.z;
    m.m22 = (1.0f - (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

// Needs a nonzero fov and aspect, and zNear different from zFar, since all of them end up in
// divisors.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / Mathf::Tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    // Makes clip w equal to -z, so the view looks down -z; m33 must stay 0 for this. With near 1
    // and far 3, m22 = -2 and m23 = -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

// Maps each range linearly onto -1..1, so opposite bounds must differ. For left 0 and right 800,
// m00 = 0.0025 and m03 = -1, which sends x = 800 to 1. The z scale is negative because visible
// points lie at -zNear to -zFar.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = lhs(row, 0) * rhs(0, col) + lhs(row, 1) * rhs(1, col) + lhs(row, 2) * rhs(2, col) +
                          lhs(row, 3) * rhs(3, col);
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    }
    return r;
}

namespace {

// Cofactor expansion over 2x2 sub-determinants of the top and bottom row pairs; shared by determinant
// and inverse.
struct Minors {
    // Column pairs in the order 01, 02, 03, 12, 13, 23, for c0..c5 as well, so s[i] and c[5 - i]
    // cover complementary columns.
    float s0, s1, s2, s3, s4, s5;  // top two rows
    float c0, c1, c2, c3, c4, c5;  // bottom two rows
};

Minors minors(const Matrix4x4& m) {
    Minors n;
    n.s0 = m.m00 * m.m11 - m.m10 * m.m01;
    n.s1 = m.m00 * m.m12 - m.m10 * m.m02;
    n.s2 = m.m00 * m.m13 - m.m10 * m.m03;
    n.s3 = m.m01 * m.m12 - m.m11 * m.m02;
    n.s4 = m.m01 * m.m13 - m.m11 * m.m03;
    n.s5 = m.m02 * m.m13 - m.m12 * m.m03;
    n.c5 = m.m22 * m.m33 - m.m32 * m.m23;
    n.c4 = m.m21 * m.m33 - m.m31 * m.m23;
    n.c3 = m.m21 * m.m32 - m.m31 * m.m22;
    n.c2 = m.m20 * m.m33 - m.m30 * m.m23;
    n.c1 = m.m20 * m.m32 - m.m30 * m.m22;
    n.c0 = m.m20 * m.m31 - m.m30 * m.m21;
    return n;
}

float determinantOf(const Minors& n) {
    // Laplace expansion: each top minor times the bottom minor of the other two columns. The signs
    // follow the column pairs, so they depend on the numbering in Minors.
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

}  // namespace

float Matrix4x4::determinant() const { return determinantOf(minors(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& m = *this;
    const Minors n = minors(m);
    const float det = determinantOf(n);
    // The isfinite test also catches NaN and overflow from huge elements, so callers get the zero
    // matrix instead of NaNs.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    const float inv = 1.0f / det;
    Matrix4x4 r;
    // Adjugate divided by the determinant. For a diagonal of 2, 4, 5, 1, s0 = 8 and c5 = 5 give
    // det = 40, and m00 = 4 * 5 / 40 = 0.5.
    r.m00 = (m.m11 * n.c5 - m.m12 * n.c4 + m.m13 * n.c3) * inv;
    r.m01 = (-m.m01 * n.c5 + m.m02 * n.c4 - m.m03 * n.c3) * inv;
    r.m02 = (m.m31 * n.s5 - m.m32 * n.s4 + m.m33 * n.s3) * inv;
    r.m03 = (-m.m21 * n.s5 + m.m22 * n.s4 - m.m23 * n.s3) * inv;
    r.m10 = (-m.m10 * n.c5 + m.m12 * n.c2 - m.m13 * n.c1) * inv;
    r.m11 = (m.m00 * n.c5 - m.m02 * n.c2 + m.m03 * n.c1) * inv;
    r.m12 = (-m.m30 * n.s5 + m.m32 * n.s2 - m.m33 * n.s1) * inv;
    r.m13 = (m.m20 * n.s5 - m.m22 * n.s2 + m.m23 * n.s1) * inv;
    r.m20 = (m.m10 * n.c4 - m.m11 * n.c2 + m.m13 * n.c0) * inv;
    r.m21 = (-m.m00 * n.c4 + m.m01 * n.c2 - m.m03 * n.c0) * inv;
    r.m22 = (m.m30 * n.s4 - m.m31 * n.s2 + m.m33 * n.s0) * inv;
    r.m23 = (-m.m20 * n.s4 + m.m21 * n.s2 - m.m23 * n.s0) * inv;
    r.m30 = (-m.m10 * n.c3 + m.m11 * n.c1 - m.m12 * n.c0) * inv;
    r.m31 = (m.m00 * n.c3 - m.m01 * n.c1 + m.m02 * n.c0) * inv;
    r.m32 = (-m.m30 * n.s3 + m.m31 * n.s1 - m.m32 * n.s0) * inv;
    r.m33 = (m.m20 * n.s3 - m.m21 * n.s1 + m.m22 * n.s0) * inv;
    return r;
}

Quaternion Matrix4x4::rotation() const {
    // LookRotation normalises the columns itself, so positive scale need not be divided out first.
    const Vector4 forward = GetColumn(2);
    const Vector4 upwards = GetColumn(1);
    return Quaternion::LookRotation(Vector3(forward.x, forward.y, forward.z), Vector3(upwards.x, upwards.y, upwards.z));
}

// Lengths carry no sign: a scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

}  // namespace engine
