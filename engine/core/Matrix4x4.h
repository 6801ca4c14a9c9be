#pragma once
// A 4x4 matrix for column vectors (p' = M * p). Element mRC is row R, column
// C. The fields are laid out column by column (m00, m10, m20, m30, m01, ...), so the object is the
// column-major float[16] that OpenGL expects; operator[](i) indexes in that order, operator()(row, col)
// by row and column.

#include <cassert>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    // The zero matrix.
    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Column-major index 0..15.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 16);
        return this->*fields[index];
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 16);
        return this->*fields[index];
    }
    constexpr float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    constexpr float operator()(int row, int column) const { return (*this)[row + column * 4]; }

    constexpr Vector4 GetColumn(int index) const {
        const Matrix4x4& m = *this;
        return {m(0, index), m(1, index), m(2, index), m(3, index)};
    }
    constexpr void SetColumn(int index, Vector4 column) {
        Matrix4x4& m = *this;
        m(0, index) = column.x;
        m(1, index) = column.y;
        m(2, index) = column.z;
        m(3, index) = column.w;
    }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // OpenGL-style projections (clip z from -1 at near to 1 at far).
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    // The rotation part of a TRS matrix (from the directions of its z and y columns).
    Quaternion rotation() const;
    // The lengths of the first three columns: the scale of a TRS matrix without shear or reflection.
    Vector3 lossyScale() const;

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // A point through the full matrix, divided by the resulting w.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
        const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
        const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
        const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
        return {x * w, y * w, z * w};
    }
    // A point through an affine matrix (the bottom row is ignored).
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // A direction: the upper 3x3 only, no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

private:
    static constexpr float Matrix4x4::*fields[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
        &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
        &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
};

}  // namespace engine
