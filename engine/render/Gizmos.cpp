/*
 * Hands each debug shape to one replaceable receiver, stamping it with the colour and matrix
 * current at the call, so both must be set before drawing.
 */
#include "engine/render/Gizmos.h"

#include <utility>

namespace engine {

namespace {
Gizmos::Sink& sink() {
    static Gizmos::Sink s;
    return s;
}
} // namespace

void Gizmos::setSink(Sink s) { sink() = std::move(s); }

void Gizmos::emit(Shape::Kind kind, Vector3 a, Vector3 b) {
    // With no receiver the call ends before a shape is built.
    if (!sink()) return;
    Shape shape;
    shape.kind = kind;
    shape.a = a;
    shape.b = b;
    shape.color = color;
    shape.matrix = matrix;
    sink()(shape);
}

void Gizmos::drawLine(Vector3 from, Vector3 to) { emit(Shape::Kind::Line, from, to); }
void Gizmos::drawWireCube(Vector3 center, Vector3 size) { emit(Shape::Kind::WireCube, center, size); }
void Gizmos::drawCube(Vector3 center, Vector3 size) { emit(Shape::Kind::Cube, center, size); }

} // namespace engine
