/*
 * Creates, converts and blends rotations, taking and returning degrees while working in radians
 * inside. Conversions to and from directions or Euler angles pass through a 3x3 Basis, and
 * whatever comes back through fromBasis is normalised on the way out. The clamped blends only
 * limit t and hand over to their unclamped versions. SlerpUnclamped in turn falls back to
 * LerpUnclamped for close rotations, and RotateTowards is a slerp whose factor comes from Angle.
 * Most formulas assume unit quaternions as input.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// A 3x3 rotation matrix, m[row][column].
struct Basis {
    float m[3][3];
};

// The same terms as in Matrix4x4::TRS, without scale. Column c is where the rotation sends axis c;
// a q that is not of unit length gives a matrix that is not a pure rotation.
Basis toBasis(Quaternion q) {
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
    Basis b;
    b.m[0][0] = 1.0f - (yy + zz);
    b.m[1][0] = xy + wz;
    b.m[2][0] = xz - wy;
    b.m[0][1] = xy - wz;
    b.m[1][1] = 1.0f - (xx + zz);
    b.m[2][1] = yz + wx;
    b.m[0][2] = xz + wy;
    b.m[1][2] = yz - wx;
    b.m[2][2] = 1.0f - (xx + yy);
    return b;
}

// The columns must be perpendicular unit vectors forming a right-handed set, otherwise fromBasis
// has no rotation to extract.
Basis fromColumns(Vector3 c0, Vector3 c1, Vector3 c2) {
    Basis b;
    for (int r = 0; r < 3; ++r) {
        b.m[r][0] = c0[r];
        b.m[r][1] = c1[r];
        b.m[r][2] = c2[r];
    }
    return b;
}

// Shoemake's method: pick the largest of w, x, y, z to divide by.
Quaternion fromBasis(const Basis& b) {
    Quaternion q;
    const float trace = b.m[0][0] + b.m[1][1] + b.m[2][2];
    // The trace equals 4w² - 1, so a positive one means |w| > 0.5 and root > 1, a safe divisor.
    if (trace > 0.0f) {
        float root = std::sqrt(trace + 1.0f);
        q.w = 0.5f * root;
        root = 0.5f / root;
        q.x = (b.m[2][1] - b.m[1][2]) * root;
        q.y = (b.m[0][2] - b.m[2][0]) * root;
        q.z = (b.m[1][0] - b.m[0][1]) * root;
    } else {
        // Cyclic successor of each axis, which keeps the signs of the differences below right for
        // every choice of i.
        static constexpr int next[3] = {1, 2, 0};
        int i = 0;
        if (b.m[1][1] > b.m[0][0]) i = 1;
        if (b.m[2][2] > b.m[i][i]) i = 2;
        const int j = next[i];
        const int k = next[j];
        // For a rotation this is twice the largest of |x|, |y|, |z| and at least 1 here. A half
        // turn about y has the diagonal -1, 1, -1: i = 1, root = 2, so y = 1 and the rest are 0.
        float root = std::sqrt(b.m[i][i] - b.m[j][j] - b.m[k][k] + 1.0f);
        float xyz[3];
        xyz[i] = 0.5f * root;
        root = 0.5f / root;
        q.w = (b.m[k][j] - b.m[j][k]) * root;
        xyz[j] = (b.m[j][i] + b.m[i][j]) * root;
        xyz[k] = (b.m[k][i] + b.m[i][k]) * root;
        q.x = xyz[0];
        q.y = xyz[1];
        q.z = xyz[2];
    }
    return Quaternion::Normalize(q);
}

// Rotation taking unit vector from onto unit vector to (Moeller and Hughes, "Efficiently building a
// matrix to rotate one vector to another"). Handles (anti)parallel vectors by a reflection pair.
Basis fromToBasis(Vector3 from, Vector3 to) {
    Basis b;
    const float e = Vector3::Dot(from, to);
    const float f = std::fabs(e);
    // The general branch divides by 1 + e, which vanishes for opposite vectors, so nearly parallel
    // and nearly opposite pairs go through here.
    if (f > 1.0f - 1e-6f) {
        // The axis closest to perpendicular to from.
        Vector3 axis;
        // Picking the coordinate axis where from is smallest keeps u and v well away from zero
        // length, so c1 and c2 stay bounded.
        const float ax = std::fabs(from.x), ay = std::fabs(from.y), az = std::fabs(from.z);
        if (ax < ay) {
            axis = ax < az ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f);
        } else {
            axis = ay < az ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(0.0f, 0.0f, 1.0f);
        }
        const Vector3 u = axis - from;
        const Vector3 v = axis - to;
        const float c1 = 2.0f / Vector3::Dot(u, u);
        const float c2 = 2.0f / Vector3::Dot(v, v);
        const float c3 = c1 * c2 * Vector3::Dot(u, v);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Product of two reflections: the first swaps from and axis, the second swaps axis
                // and to. For +z to -z the axis is +y, and the result is the diagonal 1, -1, -1, a
                // half turn about x.
                b.m[i][j] = -c1 * u[i] * u[j] - c2 * v[i] * v[j] + c3 * v[i] * u[j];
            }
            b.m[i][i] += 1.0f;
        }
    } else {
        // The length of v is the sine of the angle and e its cosine, so the matrix needs no
        // trigonometry: e * I, plus the cross-product matrix of v, plus h * v * vᵀ.
        const Vector3 v = Vector3::Cross(from, to);
        const float h = 1.0f / (1.0f + e);
        const float hvx = h * v.x;
        const float hvz = h * v.z;
        const float hvxy = hvx * v.y;
        const float hvxz = hvx * v.z;
        const float hvyz = hvz * v.y;
        b.m[0][0] = e + hvx * v.x;
        b.m[0][1] = hvxy - v.z;
        b.m[0][2] = hvxz + v.y;
        b.m[1][0] = hvxy + v.z;
        b.m[1][1] = e + h * v.y * v.y;
        b.m[1][2] = hvyz - v.x;
        b.m[2][0] = hvxz - v.y;
        b.m[2][1] = hvyz + v.x;
        b.m[2][2] = e + hvz * v.z;
    }
    return b;
}

// Adds or removes a single turn, which is enough for the -180..180 that Asin and Atan2 deliver:
// -90 becomes 270.
float makePositive(float degrees) {
    constexpr float negativeFlip = -0.0001f * Mathf::Rad2Deg;
    constexpr float positiveFlip = 360.0f + negativeFlip;
    if (degrees < negativeFlip) return degrees + 360.0f;
    if (degrees > positiveFlip) return degrees - 360.0f;
    return degrees;
}

}  // namespace

// Half angles, because a quaternion stores the sine and cosine of half the turn: Euler(90, 0, 0)
// is about (0.7071, 0, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float cX = Mathf::Cos(hx), sX = Mathf::Sin(hx);
    const float cY = Mathf::Cos(hy), sY = Mathf::Sin(hy);
    const float cZ = Mathf::Cos(hz), sZ = Mathf::Sin(hz);
    // qy * qx * qz written out.
    return {cY * sX * cZ + sY * cX * sZ, sY * cX * cZ - cY * sX * sZ, cY * cX * sZ - sY * sX * cZ,
            cY * cX * cZ + sY * sX * sZ};
}

Vector3 Quaternion::eulerAngles() const {
    const Basis b = toBasis(*this);
    float ex, ey, ez;
    // Decomposition for the y-x-z product (Eberly, "Euler Angle Formulas"), with some slack for
    // imprecision near the poles, where only ey - ez or ey + ez is defined and ez is taken as 0.
    if (b.m[1][2] < 0.999f) {
        if (b.m[1][2] > -0.999f) {
            // Element [1][2] is -sin(x) for this order. The 0.999 limits mean that an x within
            // about 2.6 degrees of a pole is reported as exactly 90 or 270.
            ex = Mathf::Asin(-b.m[1][2]);
            ey = Mathf::Atan2(b.m[0][2], b.m[2][2]);
            ez = Mathf::Atan2(b.m[1][0], b.m[1][1]);
        } else {
            ex = Mathf::PI * 0.5f;
            // With x at 90 degrees, [0][1] and [0][0] are the sine and cosine of y - z, so the
            // whole remaining turn goes into y. The opposite pole does the same with y + z.
            ey = Mathf::Atan2(b.m[0][1], b.m[0][0]);
            ez = 0.0f;
        }
    } else {
        ex = -Mathf::PI * 0.5f;
        ey = Mathf::Atan2(-b.m[0][1], b.m[0][0]);
        ez = 0.0f;
    }
    return {makePositive(ex * Mathf::Rad2Deg), makePositive(ey * Mathf::Rad2Deg), makePositive(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float mag = axis.magnitude();
    // Written as a negated comparison so that a NaN length also ends in identity; the other length
    // checks use the same form.
    if (!(mag > 1e-6f)) return identity();
    axis /= mag;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const float mag = forward.magnitude();
    if (!(mag > 1e-5f)) return identity();
    const Vector3 z = forward / mag;
    Vector3 x = Vector3::Cross(upwards, z);
    const float xMag = x.magnitude();
    // The cross product vanishes when upwards is parallel to z or zero, leaving the roll
    // undefined. Looking along (0, 5, 0) with the default up ends here.
    if (!(xMag > 1e-5f)) return fromBasis(fromToBasis(Vector3::forward(), z));
    x /= xMag;
    // Already of unit length, as z and x are perpendicular unit vectors.
    const Vector3 y = Vector3::Cross(z, x);
    return fromBasis(fromColumns(x, y, z));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const float fromMag = fromDirection.magnitude();
    const float toMag = toDirection.magnitude();
    if (!(fromMag > 1e-5f) || !(toMag > 1e-5f)) return identity();
    return fromBasis(fromToBasis(fromDirection / fromMag, toDirection / toMag));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Take the short way round.
    if (dot < 0.0f) {
        // q and -q are the same rotation, so b may be negated; dot must change sign with it to
        // stay the cosine used below.
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    if (dot < 0.95f) {
        const float angle = Mathf::Acos(dot);
        // dot lies in 0..0.95 here, so the angle is between about 18 and 90 degrees and its sine
        // is never near zero.
        const float invSin = 1.0f / Mathf::Sin(angle);
        const float sinT = Mathf::Sin(angle * t);
        const float sinOneMinusT = Mathf::Sin(angle * (1.0f - t));
        return {(a.x * sinOneMinusT + b.x * sinT) * invSin, (a.y * sinOneMinusT + b.y * sinT) * invSin,
                (a.z * sinOneMinusT + b.z * sinT) * invSin, (a.w * sinOneMinusT + b.w * sinT) * invSin};
    }
    // Nearly the same rotation: a normalised lerp is as good and stays stable.
    return LerpUnclamped(a, b, t);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    Quaternion r;
    // Repeats the sign choice for direct callers; after SlerpUnclamped has flipped b, the other
    // branch runs.
    if (Dot(a, b) < 0.0f) {
        r = {a.x + t * (-b.x - a.x), a.y + t * (-b.y - a.y), a.z + t * (-b.z - a.z), a.w + t * (-b.w - a.w)};
    } else {
        r = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)};
    }
    // A straight blend cuts inside the unit sphere: halfway between perpendicular quaternions the
    // length is only about 0.707.
    return Normalize(r);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and returns the target exactly.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; with 20 to go it is capped at 1, so the
    // target is not overshot. A negative limit turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
    // Acos outside its domain.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 90.
    // Differences below about 0.16 degrees count as 0, so RotateTowards snaps to its target there.
    return dot > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
