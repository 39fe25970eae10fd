/*
 * Finds where rays enter colliders and tells watchers about trigger overlaps. The general Raycast
 * works on the local bounds as a box in the node's space, while a capsule is tested in world space
 * as a cylinder with two spheres. For contacts, WatchContacts enlists a collider, and
 * ReportContacts has each active watcher compare its present overlaps with those of its last
 * update.
 */
#include "platform/engine/physics/collider.h"

#include "base/console.h"
#include "platform/engine/physics/simulation.h"

namespace kavo::engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::vector<Ref<Collider>> g_watchers;

/// The distance at which the ray enters a sphere, or the endless cylinder around `axis` when that is not zero.
std::optional<float> EnterRound(const Ray& ray, Vector3 center, Vector3 axis, float radius) {
    // Removes the part along the axis, which reduces the cylinder to a circle. A zero axis removes
    // nothing and leaves the sphere.
    const auto across = [axis](Vector3 vector) { return vector - axis * glm::dot(vector, axis); };
    const Vector3 offset = across(ray.origin - center);
    const Vector3 direction = across(ray.direction);
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
    // With a at 0 the ray runs along the cylinder and never crosses its side; a negative
    // discriminant means that it passes by.
    if (a == 0 || discriminant < 0)
        return std::nullopt;
    // The smaller root is the entry. From z = -5 along +z towards a unit sphere at the origin, a =
    // 1, b = -5 and the discriminant is 1, giving 4.
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.Extents() + b.Extents()));
}

}  // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
    Matrix4 to_world = GetNode()->LocalToWorld();
    Bounds box = LocalBounds();
    // An axis without scale flattens the box, and must not flatten the ray with it.
    for (int axis = 0; axis < 3; ++axis) {
        if (Vector3(to_world[axis]) == Vector3(0)) {
            to_world[axis] = Vector4(glm::mat3_cast(GetNode()->Rotation())[axis], 0);
            box.center[axis] = box.size[axis] = 0;
        }
    }
    const glm::mat3 to_local = glm::inverse(glm::mat3(to_world));
    const Vector3 origin = to_local * (ray.origin - Vector3(to_world[3])) - box.center;
    // Not normalized again, so that distances along the ray stay in world units.
    const Vector3 direction = to_local * ray.direction;

    float enter = -kInfinity;
    float leave = kInfinity;
    Vector3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = box.Extents()[axis];
        if (direction[axis] == 0) {
            // A ray parallel to these two faces must run strictly between them. Division by zero
            // is avoided, and a ray within the plane of a flat box misses.
            if (!(std::abs(origin[axis]) < extent))
                return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        if (const float near = (side * extent - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            // A row of the inverse matrix, which stays perpendicular to the face under uneven
            // scale.
            normal = glm::transpose(to_local)[axis] * side;
        }
        leave = std::min(leave, (-side * extent - origin[axis]) / direction[axis]);
    }
    // A negative entry means that the ray starts inside or past the box. Equality passes, since a
    // flat box is entered and left at the same distance.
    if (enter < 0 || enter > leave)
        return std::nullopt;
    return RaycastHit{this, ray.PointAt(enter), glm::normalize(normal), enter};
}

void Collider::WatchContacts(const ContactListener& on_enter, const ContactListener& on_exit) {
    m_on_enter += on_enter;
    m_on_exit += on_exit;
    if (std::ranges::count(g_watchers, Ref(this)) == 0)
        g_watchers.emplace_back(this);
}

void Collider::ReportContacts() {
    if (!Physics::g_auto_simulation)
        return;
    std::erase_if(g_watchers, [](Ref<Collider> watcher) { return !watcher; });
    // By index and with a copied handle, because a listener may enlist another watcher and so move
    // the list.
    for (size_t i = 0; i < g_watchers.size(); ++i)
        if (const Ref<Collider> watcher = g_watchers[i]; watcher && watcher->IsActiveAndEnabled())
            watcher->UpdateContacts();
}

void Collider::UpdateContacts() {
    const Bounds bounds = WorldBounds();
    std::vector<Ref<Collider>> now;
    for (const Ref<Collider> other : AllEnabled())
        if (other->GetNode() != GetNode() && (m_is_trigger || other->m_is_trigger) &&
            Overlap(bounds, other->WorldBounds()))
            now.push_back(other);

    // Stored before any listener runs; the loops below use local lists, which a listener cannot
    // change. With {A, B} before and {B, C} now, A's exit is told first, then C's entry.
    const std::vector<Ref<Collider>> before = std::exchange(m_contacts, now);
    const auto tell = [](const ContactListener& listener, const auto& of, const auto& except) {
        for (const Ref<Collider> other : of)
            if (other && std::ranges::count(except, other) == 0)
                console::Guarded([&] { listener(other); });
    };
    tell(m_on_exit, before, now);
    tell(m_on_enter, now, before);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size(2 * m_radius);
    // A height below the diameter is raised to it, so the bounds then hold a sphere.
    size[Clamp(m_direction, 0, 2)] = std::max(m_height, 2 * m_radius);
    return {m_center, size};
}

std::optional<RaycastHit> CapsuleCollider::Raycast(const Ray& ray) {
    const int32_t along = Clamp(m_direction, 0, 2);
    const Vector3 scale = glm::abs(GetNode()->LossyScale());
    // The cross-section stays round under uneven scale by taking the larger factor. With radius
    // 0.5, height 2, the y axis and scale (1, 3, 2), the radius is 1 and the reach, half the
    // spine's length, is 2.
    const float radius = m_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float reach = std::max(m_height * scale[along] / 2 - radius, 0.0f);
    const Vector3 axis = glm::mat3_cast(GetNode()->Rotation())[along];
    const Vector3 center = GetNode()->TransformPoint(m_center);
    const auto from_spine = [&](Vector3 point) {
        return point - center - axis * Clamp(glm::dot(point - center, axis), -reach, reach);
    };
    // Needed because a ray starting inside the capsule can still enter one of the end spheres from
    // outside it.
    if (glm::length(from_spine(ray.origin)) < radius)
        return std::nullopt;

    float nearest = kInfinity;
    if (const auto side = EnterRound(ray, center, axis, radius))
        if (std::abs(glm::dot(ray.PointAt(*side) - center, axis)) <= reach)
            nearest = *side;
    for (const float end : {-reach, reach})
        nearest = std::min(nearest, EnterRound(ray, center + axis * end, Vector3(0), radius).value_or(kInfinity));
    if (nearest == kInfinity)
        return std::nullopt;
    return RaycastHit{this, ray.PointAt(nearest), Normalized(from_spine(ray.PointAt(nearest))), nearest};
}

}  // namespace kavo::engine
