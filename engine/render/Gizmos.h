#pragma once
// The debug-drawing channel of an authoring view: lines and boxes in world space, in the current
// colour and under the current drawing matrix. The game has no authoring view, so nothing renders
// these; what is drawn goes to the sink a tool or a test installs, and nowhere without one.

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class Gizmos {
public:
    struct Shape {
        enum class Kind { Line, WireCube, Cube };
        Kind kind = Kind::Line;
        Vector3 a;  // a line's start; a box's centre
        Vector3 b;  // a line's end; a box's size
        Color color;
        Matrix4x4 matrix;  // the drawing matrix in force
    };
    using Sink = std::function<void(const Shape&)>;

    static inline Color color = Color::white();
    static inline Matrix4x4 matrix = Matrix4x4::identity();

    // Installs the receiver of what is drawn (empty: drawing goes nowhere).
    static void setSink(Sink sink);
    static void drawLine(Vector3 from, Vector3 to);
    static void drawWireCube(Vector3 center, Vector3 size);
    static void drawCube(Vector3 center, Vector3 size);

private:
    static void emit(Shape::Kind kind, Vector3 a, Vector3 b);
};

} // namespace engine
