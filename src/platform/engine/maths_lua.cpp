/*
 * Registers the maths types with a script module, so that Lua code can build and combine them. The
 * vector types share one template that binds their common members and returns the class builder,
 * to which the caller adds constructors and the remaining components. Rotations, colours and boxes
 * have a function of their own, and BindMaths runs them in turn. Most entries forward to the C++
 * functions, so clamping and zero handling are the same on both sides.
 */
#include <fmt/format.h>

#include "platform/engine/maths.h"
#include "platform/engine/register.h"
#include "platform/script/module.h"

namespace kavo::engine {
namespace {

// Reads the components as an array that starts at x, so they must be adjacent floats. (1.5, 2.5)
// prints with its brackets and comma.
template <class Vector>
std::string VectorText(Vector vector) {
    return fmt::format("({})", fmt::join(&vector.x, &vector.x + Vector::length(), ", "));
}

template <class Vector>
script::ClassBuilder<Vector> BindVector(script::Module& lua, const char* name) {
    // `__mul` is registered twice so that a number may stand on either side. `__eq` has a
    // tolerance: vectors 0.000005 apart differ by 2.5e-11 squared and count as equal. Lerp clamps
    // t, so a t of 2 returns the second vector. Division does not test for zero and then yields
    // infinities or NaN.
    return lua.Class<Vector>(name)
        .ByValue()
        .Field("x", &Vector::x)
        .Field("y", &Vector::y)
        .Property("magnitude", [](Vector v) { return glm::length(v); })
        .Property("sqrMagnitude", [](Vector v) { return glm::dot(v, v); })
        .StaticProperty("zero", [] { return Vector(0); })
        .StaticProperty("one", [] { return Vector(1); })
        .Static("Dot", [](Vector a, Vector b) { return glm::dot(a, b); })
        .Static("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
        .Static("Lerp", [](Vector a, Vector b, float t) { return Lerp(a, b, t); })
        .Method("__add", [](Vector a, Vector b) { return a + b; })
        .Method("__sub", [](Vector a, Vector b) { return a - b; })
        .Method("__mul", [](Vector v, float factor) { return v * factor; })
        .Method("__mul", [](float factor, Vector v) { return v * factor; })
        .Method("__div", [](Vector v, float divisor) { return v / divisor; })
        .Method("__unm", [](Vector v) { return -v; })
        .Method("__eq", [](Vector a, Vector b) { return glm::dot(a - b, a - b) < 1e-10f; })
        .Method("__tostring", &VectorText<Vector>);
}

void BindVectors(script::Module& lua) {
    // Normalized is overloaded, and Pick names the parameter types that select one version.
    BindVector<Vector2>(lua, "Vector2")
        .Constructor<float, float>(0, 0)
        .Property("normalized", script::Pick<Vector2>(&Normalized));
    // Angle also has a quaternion overload, so both parameter types are spelled out.
    BindVector<Vector3>(lua, "Vector3")
        .Constructor<float, float, float>(0, 0, 0)
        .Field("z", &Vector3::z)
        .Property("normalized", script::Pick<Vector3>(&Normalized))
        .Static("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
        .Static("Angle", script::Pick<Vector3, Vector3>(&Angle));
    BindVector<Vector4>(lua, "Vector4")
        .Constructor<float, float, float, float>(0, 0, 0, 0)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
}

void BindRotation(script::Module& lua) {
    // The C++ constructor takes w first while scripts pass x, y, z, w, so New reorders them; its
    // trailing 0, 0, 0, 1 is the identity. New does not normalise, but eulerAngles normalises its
    // own copy. A function pointer carries no default arguments, which is why `up` is given again
    // for LookRotation. In a product of two rotations the right one acts first.
    lua.Class<Quaternion>("Quaternion")
        .ByValue()
        .Static(
            "New", [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, 0, 0, 0, 1)
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Property("eulerAngles", &ToEuler)
        .StaticProperty("identity", [] { return Quaternion(); })
        .Static("Euler", [](float x, float y, float z) { return FromEuler({x, y, z}); })
        .Static("AngleAxis", &AngleAxis)
        .Static("LookRotation", &LookRotation, /*up=*/Vector3(0, 1, 0))
        .Static("Slerp", &Slerp)
        .Method("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Method("__mul", [](Quaternion rotation, Vector3 v) { return rotation * v; })
        .Method("__eq", script::Pick<Quaternion, Quaternion>(&Approximately));
}

void BindColor(script::Module& lua) {
    // Colours compare exactly, unlike vectors and rotations. The text form goes through a Vector4
    // to share VectorText and puts RGBA before the bracket.
    lua.Class<Color>("Color")
        .ByValue()
        .Constructor<float, float, float, float>(0, 0, 0, 1)
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .StaticProperty("white", [] { return kWhite; })
        .StaticProperty("black", [] { return kBlack; })
        .StaticProperty("clear", [] { return kClear; })
        .Static("Lerp", [](Color a, Color b, float t) { return Lerp(a, b, t); })
        .Method("__eq", [](Color a, Color b) { return a == b; })
        .Method("__tostring", [](Color c) { return "RGBA" + VectorText(Vector4(c.r, c.g, c.b, c.a)); });
}

void BindBoxes(script::Module& lua) {
    // Rectangles that merely share an edge do not overlap: with (0, 0, 10, 10) and (10, 0, 5, 5)
    // the test 10 < 10 fails.
    lua.Class<Rect>("Rect")
        .ByValue()
        .Constructor<float, float, float, float>(0, 0, 0, 0)
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps);
    // The constructor takes centre and size, not two corners: centre 0 and size 2 on each axis
    // span -1 to 1. The corners are computed from these two fields on reading.
    lua.Class<Bounds>("Bounds")
        .ByValue()
        .Constructor<Vector3, Vector3>()
        .Field("center", &Bounds::center)
        .Field("size", &Bounds::size)
        .Property("extents", &Bounds::Extents)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max);
    // GetPoint measures in lengths of the direction, which is not normalised: from the origin
    // along (0, 0, 2), a distance of 3 gives (0, 0, 6).
    lua.Class<Ray>("Ray")
        .ByValue()
        .Field("origin", &Ray::origin)
        .Field("direction", &Ray::direction)
        .Method("GetPoint", &Ray::PointAt);
}

}  // namespace

void BindMaths(script::Module& lua) {
    BindVectors(lua);
    BindRotation(lua);
    BindColor(lua);
    BindBoxes(lua);
}

}  // namespace kavo::engine
