#pragma once

#include <optional>
#include <vector>

#include "platform/engine/listed.h"
#include "platform/engine/render/mesh.h"

namespace kavo::engine {

class Collider;

/// Where a ray met a collider. The default one is no hit.
struct RaycastHit {
    Ref<Collider> m_collider;
    Vector3 m_point{0};
    Vector3 m_normal{0};
    float m_distance = 0;
};

/// A shape that rays hit. There is no simulation: a collider is always where its node is.
class Collider : public Listed<Collider> {
public:
    Bounds WorldBounds() const { return TransformBounds(GetNode()->LocalToWorld(), LocalBounds()); }
    virtual Bounds LocalBounds() const = 0;

    /// Where the ray enters the shape; a ray that starts inside does not hit it. The direction has length 1.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray);

    /// From now on tells, once a frame, of other colliders whose bounds begin or cease to overlap this one's, when
    /// either of the two is a trigger.
    using ContactListener = Delegate<void(Ref<Collider>)>;
    void WatchContacts(const ContactListener& on_enter, const ContactListener& on_exit);
    /// The frame's step for that.
    static void ReportContacts();

    bool m_is_trigger = false;

private:
    void UpdateContacts();

    ContactListener m_on_enter;
    ContactListener m_on_exit;
    std::vector<Ref<Collider>> m_contacts;
};

/// It may have no depth, and its node may have no z scale.
class BoxCollider final : public Collider {
public:
    Bounds LocalBounds() const override { return {m_center, glm::abs(m_size)}; }

    Vector3 m_center{0};
    Vector3 m_size{1};
};

/// A sphere when the height is at most twice the radius.
class CapsuleCollider final : public Collider {
public:
    Bounds LocalBounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray) override;

    Vector3 m_center{0};
    float m_radius = 0.5f;
    /// From tip to tip.
    float m_height = 2;
    /// The long axis: 0 is x, 1 is y and 2 is z.
    int32_t m_direction = 1;
};

/// Rays hit the bounds of the mesh.
class MeshCollider final : public Collider {
public:
    Bounds LocalBounds() const override { return m_mesh ? m_mesh->m_bounds : Bounds(); }

    Ref<Mesh> m_mesh;
};

}  // namespace kavo::engine
