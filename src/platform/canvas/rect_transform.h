#pragma once

#include <array>
#include <optional>

#include "platform/engine/component.h"

namespace kavo::canvas {

struct TemplateFields;

/// A second base class for components that follow the size of their node's rectangle.
class DimensionsListener {
public:
    virtual void OnDimensionsChanged() = 0;

protected:
    ~DimensionsListener() = default;
};

/// Gives its node a rectangle that is anchored in the parent's. Anchors and pivot are fractions from the bottom left.
/// The anchored position is another view of the node's local position: setting either changes the other.
class RectTransform final : public engine::Component {
public:
    /// In the node's space.
    Rect GetRect() const;
    Vector2 Size() const;

    /// The size, less the span between the anchors.
    Vector2 SizeDelta() const { return m_size_delta; }
    void SetSizeDelta(Vector2 size);
    /// Sets the size delta that gives this size.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 AnchorMin() const { return m_anchor_min; }
    Vector2 AnchorMax() const { return m_anchor_max; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    /// The rectangle's bottom left, top left, top right and bottom right, in the world.
    std::array<Vector3, 4> WorldCorners() const;

    /// Where a ray meets the node's plane, in the node's space.
    std::optional<Vector2> LocalPointOf(const Ray& ray) const;

    void OnCreate() override { Arrange(); }
    void OnParentChanged() override { Arrange(); }

private:
    friend struct TemplateFields;

    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return (m_anchor_max - m_anchor_min) * ParentRect().Size(); }
    /// Follows a change of this rectangle or its parent's, and passes it on.
    void Arrange();

    Vector2 m_anchor_min{0.5f};
    Vector2 m_anchor_max{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_size_delta{100};
    /// An anchored position that the node does not have yet.
    std::optional<Vector2> m_wanted_position;
    /// The anchor point, in the parent's space, that the node's position includes.
    Vector2 m_anchor_point{0};
    std::optional<Rect> m_arranged;
};

}  // namespace kavo::canvas
