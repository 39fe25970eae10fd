/*
 * Creates nodes for cubes and spheres, with mesh, renderer and collider. `CreatePrimitive` checks
 * the type and takes the mesh from `SharedMesh`, which builds it on first use. Both shapes are 1
 * across and centred on the origin, and the colliders are chosen to go with that size.
 */
#include "platform/engine/render/primitives.h"

#include <numbers>

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/renderer.h"

namespace kavo::engine {
namespace {

constexpr int32_t kSphereRings = 16;
constexpr int32_t kSphereSegments = 24;

void BuildCube(Mesh& mesh) {
    // Each face has its own four corners, so that its normals and uv are its own.
    const Vector3 normals[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (const Vector3& normal : normals) {
        // `up` must not be parallel to the normal, or the cross product would be zero and the face
        // would collapse to a line.
        const Vector3 up = std::abs(normal.y) > 0 ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 right = glm::cross(normal, up);
        const auto first = static_cast<int32_t>(mesh.m_vertices.size());
        // Bottom left, top left, top right, bottom right: clockwise from outside, as `MeshData`
        // wants its triangles. For normal (0, 0, -1), `right` is (1, 0, 0).
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            mesh.m_vertices.push_back(0.5f * normal + (corner.x - 0.5f) * right + (corner.y - 0.5f) * up);
            mesh.m_uv.push_back(corner);
            mesh.m_normals.push_back(normal);
        }
        // Two triangles share the diagonal from the first to the third corner; the second face
        // starts at vertex 4.
        mesh.m_triangles.insert(mesh.m_triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

void BuildSphere(Mesh& mesh) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Runs from the bottom pole to the top one, both included, which makes 17 rows.
    for (int32_t ring = 0; ring <= kSphereRings; ++ring) {
        const float v = static_cast<float>(ring) / kSphereRings;
        const float polar = v * kPi;
        // The last vertex repeats the position of the first with u 1 instead of 0, so the texture
        // does not run backwards across the seam. A row thus has 25 vertices.
        for (int32_t segment = 0; segment <= kSphereSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSphereSegments;
            const float azimuth = u * 2 * kPi;
            const Vector3 normal(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth));
            mesh.m_vertices.push_back(normal * 0.5f);
            mesh.m_normals.push_back(normal);
            mesh.m_uv.emplace_back(u, v);
        }
    }
    constexpr int32_t kRow = kSphereSegments + 1;
    for (int32_t ring = 0; ring < kSphereRings; ++ring) {
        for (int32_t segment = 0; segment < kSphereSegments; ++segment) {
            const int32_t a = ring * kRow + segment;
            // `a + kRow` is the vertex above `a`: ring 1, segment 2 gives 27, 52, 53 and 53, 28,
            // 27. At each pole a whole row lies in one point, so one triangle of the pair has no
            // area there.
            mesh.m_triangles.insert(mesh.m_triangles.end(), {a, a + kRow, a + kRow + 1, a + kRow + 1, a + 1, a});
        }
    }
}

// Primitives of one type share this mesh, so changing it through one node changes the others; use
// `Mesh::Copy` first. Any type but a cube gets the sphere, so callers check the type beforehand.
Ref<Mesh> SharedMesh(PrimitiveType type) {
    static Ref<Mesh> meshes[2];
    Ref<Mesh>& mesh = meshes[type == PrimitiveType::Cube ? 1 : 0];
    if (!mesh) {
        mesh = Create<Mesh>();
        mesh->SetName(std::string(EnumName(type)));
        type == PrimitiveType::Cube ? BuildCube(*mesh) : BuildSphere(*mesh);
        mesh->RecalculateBounds();
    }
    return mesh;
}

}  // namespace

Ref<Node> CreatePrimitive(PrimitiveType type) {
    // Checked before the node is created, so a bad type leaves nothing behind in the scene.
    if (type != PrimitiveType::Sphere && type != PrimitiveType::Cube)
        throw RangeError(fmt::format("no primitive of type {}", static_cast<int32_t>(type)));
    const Ref<Node> node = Node::Create(std::string(EnumName(type)));
    node->AddComponent<MeshFilter>()->m_mesh = SharedMesh(type);
    node->AddComponent<MeshRenderer>();
    if (type == PrimitiveType::Cube) {
        node->AddComponent<BoxCollider>();
    } else {
        const Ref<CapsuleCollider> sphere = node->AddComponent<CapsuleCollider>();
        // Equals the diameter of the sphere mesh, whose radius is 0.5.
        sphere->m_height = 1;
    }
    return node;
}

}  // namespace kavo::engine
