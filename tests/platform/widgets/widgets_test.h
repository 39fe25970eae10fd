/*
 * Sets up the scene that the widget tests share: a root, a camera that sees layer 0 alone, and an
 * atlas with one sprite. The Add helpers hang a new node under a parent, on the parent's layer at
 * that moment, and give back the component, whose node can then serve as the next parent.
 */
#pragma once

#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/bounds.h"
#include "platform/widgets/event_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "platform/widgets/sprite_widget.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace kavo::widgets {

/// A root and a camera on a screen where one UI unit is two pixels.
class WidgetsTest : public test::EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 2;

    WidgetsTest() {
        // At 2 pixels to the unit this is 750 by 1334 units, and Pixel counts on that.
        engine::Screen::SetResolution(1500, 2668);
        m_root = Node::Create("root");
        m_root->AddComponent<Root>();
        m_camera = AddCamera(m_root, 0);
        m_atlas = engine::Create<engine::Atlas>();
        m_atlas->SetTexture(engine::Create<engine::Texture>(64, 64));
        // 32 by 16 from the corner of the texture, with borders of 4; the sliced and tiled quads
        // are checked against these numbers.
        m_atlas->SetSprites({{"frame", 0, 0, 32, 16, Vector4(4)}});
    }

    /// The screen position of a point in the root's space.
    static Vector2 Pixel(float x, float y) { return EventCamera::ScreenSize() / 2.0f + Vector2(x, y) * kPixelsPerUnit; }

    template <class T>
    static Ref<T> Add(Ref<Node> parent, Vector2 position = {}) {
        const Ref<Node> node = Node::Create("node", parent);
        node->SetLayer(parent->Layer());
        node->SetLocalPosition({position, 0});
        return node->AddComponent<T>();
    }

    static Ref<engine::Camera> AddCamera(Ref<Node> parent, int32_t layer) {
        const auto camera = Add<engine::Camera>(parent);
        camera->m_orthographic = true;
        camera->m_orthographic_size = 1;
        // Camera and widgets both stand at z 0, so the near plane has to lie behind the camera for
        // it to see them.
        camera->m_near = -10;
        camera->m_depth = static_cast<float>(layer);
        camera->m_culling_mask = engine::LayerMask(layer);
        camera->GetNode()->AddComponent<EventCamera>();
        return camera;
    }

    /// A sprite of 100 by 100 with a collider.
    Ref<SpriteWidget> AddBox(Ref<Node> parent, Vector2 position = {}, int32_t depth = 0) const {
        const auto sprite = Add<SpriteWidget>(parent, position);
        sprite->SetAtlas(m_atlas);
        sprite->SetSpriteName("frame");
        sprite->SetDepth(depth);
        sprite->GetNode()->AddComponent<engine::BoxCollider>();
        // The fit comes after the collider exists and the sprite is chosen.
        FitCollider(sprite->GetNode());
        return sprite;
    }

    static Ref<Panel> AddClipPanel(Ref<Node> parent, float width, float height) {
        const auto panel = Add<Panel>(parent);
        panel->SetClipping(Clipping::Soft);
        // Centre and size: a height of 400 reaches from -200 to 200.
        panel->SetBaseClipRegion({0, 0, width, height});
        return panel;
    }

    Ref<Node> m_root;
    Ref<engine::Camera> m_camera;
    Ref<engine::Atlas> m_atlas;
};

}  // namespace kavo::widgets
