#pragma once

#include <functional>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/listed.h"

namespace kavo::engine {

KAVO_ENUM(CameraRenderType, Base, Overlay);
KAVO_ENUM(CameraClear, Skybox = 1, SolidColor, Depth, Nothing);
KAVO_ENUM(RenderingPath, UsePlayerSettings = -1, VertexLit, Forward, DeferredLighting, DeferredShading);

class RenderTexture;

inline constexpr int32_t kAllLayers = -1;

constexpr int32_t LayerMask(int32_t layer) {
    return static_cast<int32_t>(uint32_t{1} << (layer & 31));
}
constexpr bool MaskHasLayer(int32_t mask, int32_t layer) {
    return (mask & LayerMask(layer)) != 0;
}

/// Looks along its node's +z; the node's scale plays no part. Screen points are pixels and viewport points fractions,
/// both from the bottom left, and their z is the distance in front of the camera.
class Camera final : public Listed<Camera> {
public:
    /// The enabled camera on a node tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Ref<Camera>> AllByDepth();
    /// The enabled base cameras by depth, each followed by the enabled overlay cameras of its stack; a camera that
    /// renders into a texture is not among them.
    static std::vector<Ref<Camera>> DrawOrder();

    /// The viewport on the screen, in pixels.
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    /// Width over height: the one set, else the target texture's, else the viewport's.
    float Aspect() const;
    /// A positive aspect overrides the viewport's until `ResetAspect`.
    void SetAspect(float aspect) { m_aspect = aspect > 0 && std::isfinite(aspect) ? aspect : 0; }
    void ResetAspect() { m_aspect = 0; }
    bool Sees(int32_t layer) const { return MaskHasLayer(m_culling_mask, layer); }
    /// Whether any of the box may be inside what the camera shows.
    bool Sees(const Bounds& world) const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    /// A ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint({screen, 0})); }

    float m_depth = 0;
    int32_t m_culling_mask = kAllLayers;
    int32_t m_event_mask = kAllLayers;
    bool m_orthographic = false;
    /// Half the height of the view.
    float m_orthographic_size = 5;
    /// Vertical, in degrees.
    float m_field_of_view = 60;
    /// May be negative on an orthographic camera.
    float m_near = 0.3f;
    float m_far = 1000;
    /// The viewport, as fractions of the screen.
    Rect m_rect{0, 0, 1, 1};
    /// An overlay camera never clears the colour.
    CameraClear m_clear = CameraClear::SolidColor;
    Color m_background = kBlack;
    CameraRenderType m_render_type = CameraRenderType::Base;
    std::vector<Ref<Camera>> m_stack;

    /// After each frame that the camera took part in, whether or not there is a display.
    Action m_on_rendered;
    /// What it renders into instead of the screen.
    Ref<RenderTexture> m_target_texture;
    bool m_use_occlusion_culling = true;
    RenderingPath m_rendering_path = RenderingPath::UsePlayerSettings;
    bool m_allow_hdr = false;
    bool m_allow_msaa = false;

private:
    float m_aspect = 0;

    /// Half the width and height of the view at a distance.
    Vector2 HalfView(float distance) const;
};

/// Who turns the cameras of a frame, in their order, into a picture. Without one nothing is drawn.
using Painter = std::function<void(const std::vector<Ref<Camera>>&)>;
void SetPainter(Painter painter);
/// The frame's drawing step.
void RenderCameras();

}  // namespace kavo::engine
