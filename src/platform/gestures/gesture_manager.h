#pragma once

#include <memory>
#include <vector>

#include "platform/engine/listed.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/gestures/recognizer.h"

namespace kavo::gestures {

/// Feeds the touches to the recognisers that are registered with it.
class GestureManager final : public engine::Listed<GestureManager> {
public:
    /// Empty when the scene has none.
    static Ref<GestureManager> Existing();
    /// Makes one when the scene has none.
    static Ref<GestureManager> Instance();

    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    /// Resets it and forgets its masks.
    void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    bool HasGesture(const std::shared_ptr<GestureRecognizer>& gesture) const;

    /// A gesture with masks takes only the touches that begin inside one of them.
    void AddMask(Ref<engine::Collider2D> mask, const std::shared_ptr<GestureRecognizer>& gesture);
    void RemoveMask(Ref<engine::Collider2D> mask, const std::shared_ptr<GestureRecognizer>& gesture);

    void OnUpdate() override;
    void OnListedDisable() override;

private:
    struct Mask {
        bool operator==(const Mask&) const = default;

        Ref<engine::Collider2D> m_area;
        std::shared_ptr<GestureRecognizer> m_gesture;
    };

    bool MayBegin(const GestureRecognizer& gesture, Vector2 position) const;
    bool IsBlocked(const GestureRecognizer& gesture) const;

    std::vector<std::shared_ptr<GestureRecognizer>> m_gestures;
    std::vector<Mask> m_masks;
};

}  // namespace kavo::gestures
