/*
 * Stores a node's placement relative to its parent and works out the world placement on demand.
 * The local setters mark the node and its subtree as moved only when the value differs, and
 * LocalToWorld rebuilds a marked matrix from the parent's. The world setters convert into the
 * parent's space and then go through the local ones.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/node.h"
#include "platform/engine/placement_epoch.h"

namespace kavo::engine {
namespace {

// A zero scale gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vector3 Reciprocal(Vector3 scale) {
    return glm::mix(1.0f / scale, Vector3(0), glm::equal(scale, Vector3(0)));
}

}  // namespace

uint64_t detail::g_placement_epoch = 0;

// A node that has moved has no descendant that has not, so the walk can stop there. A node that was placed and now
// needs placing again changes the epoch: until then its place, and its ancestors', stood still.
void Node::MarkMoved() {
    if (std::exchange(m_moved, true))
        return;
    ++detail::g_placement_epoch;
    for (Node* child : m_children)
        child->MarkMoved();
}

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_position, position) != position)
        MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    // Rotations are inverted by conjugation elsewhere here, which holds only for unit quaternions.
    rotation = glm::normalize(rotation);
    if (std::exchange(m_rotation, rotation) != rotation)
        MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_scale, scale) != scale)
        MarkMoved();
}

Quaternion Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vector3 Node::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_scale : m_scale;
}

bool Node::IsPlaneCollapsed() const {
    const Matrix4& world = LocalToWorld();
    return glm::cross(Vector3(world[0]), Vector3(world[1])) == Vector3(0);
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

const Matrix4& Node::LocalToWorld() const {
    // The rebuild brings the parent up to date too, so an unmarked node has no marked ancestor.
    // MarkMoved relies on this when it stops early.
    if (std::exchange(m_moved, false)) {
        Matrix4 local = glm::scale(glm::mat4_cast(m_rotation), m_scale);
        local[3] = Vector4(m_position, 1);
        m_world = m_parent ? m_parent->LocalToWorld() * local : local;
        ++m_placement_version;
    }
    return m_world;
}

Matrix4 Node::WorldToLocal() const {
    // Undoes the steps of LocalToWorld in reverse: a point is shifted by -m_position first, then
    // turned back, then unscaled.
    const Matrix4 unscale = glm::scale(Matrix4(1), Reciprocal(m_scale));
    const Matrix4 inverse = glm::translate(unscale * glm::mat4_cast(glm::conjugate(m_rotation)), -m_position);
    return m_parent ? inverse * m_parent->WorldToLocal() : inverse;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 in_parent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return glm::conjugate(m_rotation) * (in_parent - m_position) * Reciprocal(m_scale);
}

uint32_t Node::PlacementVersion() const {
    // Called for its effect: the version counts rebuilds, so a pending move must be worked out
    // first.
    LocalToWorld();
    return m_placement_version;
}

}  // namespace kavo::engine
