/*
 * Registers the engine's cameras, assets, renderers, physics and players with a script module so
 * that Lua code can use them. BindSystems is the only entry point; it passes one module through
 * the five helpers in turn. Field exposes a data member directly, while Property and Method go
 * through functions, and a Property given just a getter cannot be assigned. The quoted names are
 * what scripts see, so changing one breaks scripts, whereas the C++ members behind them can be
 * renamed freely.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/device.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/register.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/font.h"
#include "platform/engine/render/property_block.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/video/video_player.h"
#include "platform/script/module.h"

namespace kavo::engine {
namespace {

void BindCamera(script::Module& lua) {
    lua.Enum<CameraRenderType>("CameraRenderType");
    lua.Enum<PlayState>("PlayState");
    // An assignment from Lua to a setting bound with Field runs no Camera code, so nothing checks
    // its range here; a bad value shows up only where the member is read. pixelRect goes through
    // SetPixelRect, while rect writes m_rect directly.
    lua.Class<Camera, Component>("Camera")
        .StaticProperty("main", &Camera::Main)
        .Field("depth", &Camera::m_depth)
        .Field("cullingMask", &Camera::m_culling_mask)
        .Field("eventMask", &Camera::m_event_mask)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographic_size)
        .Field("fieldOfView", &Camera::m_field_of_view)
        .Field("near", &Camera::m_near)
        .Field("far", &Camera::m_far)
        .Field("rect", &Camera::m_rect)
        .Field("background", &Camera::m_background)
        .Property("pixelRect", &Camera::PixelRect, &Camera::SetPixelRect)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Field("targetTexture", &Camera::m_target_texture)
        .Field("useOcclusionCulling", &Camera::m_use_occlusion_culling)
        .Property("aspect", &Camera::Aspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay);
    lua.Namespace("Screen").StaticProperty("width", &Screen::Width).StaticProperty("height", &Screen::Height);
}

void BindAssets(script::Module& lua) {
    lua.Enum<FilterMode>("FilterMode");
    lua.Enum<TextureWrapMode>("TextureWrapMode");
    // Width and height have getters only, so a script can change how a texture is filtered and
    // wrapped but not its size.
    lua.Class<Texture, Object>("Texture")
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Field("filterMode", &Texture::m_filter_mode)
        .Field("wrapMode", &Texture::m_wrap_mode)
        .StaticProperty("whiteTexture", &Texture::White);
    // New is a lambda because a constructor reached through a template has no function of its own
    // to bind; 24 is the depth used when a script passes only width and height. The Create method
    // below is the member function, not that template.
    lua.Class<RenderTexture, Texture>("RenderTexture")
        .Static(
            "New",
            [](int32_t width, int32_t height, int32_t depth) { return Create<RenderTexture>(width, height, depth); },
            24)
        .Method("Create", &RenderTexture::Create)
        .Method("Release", &RenderTexture::Release)
        .Method("IsCreated", &RenderTexture::IsCreated);
    lua.Class<Sprite, Object>("Sprite")
        .ReadOnlyField("texture", &Sprite::m_texture)
        .ReadOnlyField("rect", &Sprite::m_rect);
    lua.Class<Atlas, Object>("Atlas").Property("texture", &Atlas::GetTexture);
    // Bound without members: a script can hold a font and pass it on, but reads nothing from it
    // beyond what Object offers.
    lua.Class<Font, Object>("Font");
    lua.Class<Shader, Object>("Shader").Static("Find", &Shader::Find).Static("PropertyToID", &PropertyToId);
    lua.Class<Material, Object>("Material")
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue);
    // Lua cannot supply a template argument, so both loaders are instantiated for Object; a
    // narrower type would need another instantiation under another name.
    lua.Class<Bundle, Object>("Bundle")
        .Method("Contains", &Bundle::Contains)
        .Method("LoadAsset", &Bundle::LoadAsset<Object>)
        .Method("LoadAllAssets", &Bundle::LoadAllAssets<Object>)
        .Method("Unload", &Bundle::Unload);
}

void BindRenderers(script::Module& lua) {
    // The two material properties differ in their getters but share SetMaterial, so assigning
    // either has the same effect.
    lua.Class<Renderer, Component>("Renderer")
        .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetMaterial)
        .Field("sortingOrder", &Renderer::m_sorting_order);
    lua.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color);
}

void BindPhysics(script::Module& lua) {
    lua.Class<Collider, Component>("Collider").Property("bounds", &Collider::WorldBounds);
    // A hit has no engine base class and is bound by value, as plain data rather than an object
    // handle. Its fields are read-only, so a script cannot alter a result.
    lua.Class<RaycastHit>("RaycastHit")
        .ByValue()
        .ReadOnlyField("collider", &RaycastHit::m_collider)
        .ReadOnlyField("point", &RaycastHit::m_point)
        .ReadOnlyField("normal", &RaycastHit::m_normal)
        .ReadOnlyField("distance", &RaycastHit::m_distance);
}

// TrailRenderer, bound here, names Renderer as its base, which BindRenderers has registered by
// then; keep that order when moving the calls in BindSystems.
void BindPlayers(script::Module& lua) {
    // The lambda for Play gives scripts one fixed signature: a state name and a normalized time
    // that may be missing. StateNameHash is a free function, bound as a static of Animator.
    lua.Class<Animator, Component>("Animator")
        .Field("speed", &Animator::m_speed)
        .Method("Play", [](Animator& self, const std::string& state,
                           std::optional<float> normalized_time) { self.Play(state, normalized_time); })
        .Property("layerCount", &Animator::LayerCount)
        .Method("GetLayerIndex", &Animator::LayerIndex)
        .Method("GetLayerName", &Animator::LayerName)
        .Method("GetLayerWeight", &Animator::LayerWeight)
        .Method("SetLayerWeight", &Animator::SetLayerWeight)
        .Method("IsInTransition", &Animator::IsInTransition)
        .Static("StateNameHash", &StateNameHash)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetFloat", &Animator::SetFloat);
    // Bound with Field, so scripts can assign the length, unlike AudioClip.length and
    // TimelineAsset.duration, which have getters only.
    lua.Class<AnimationClip, Object>("AnimationClip").Field("length", &AnimationClip::m_length);
    lua.Class<ClipPlayer, Component>("ClipPlayer")
        .Property("clipCount", &ClipPlayer::ClipCount)
        .Method("GetClip", &ClipPlayer::GetClip)
        .Method("Play", &ClipPlayer::Play, std::string_view())
        .Method("Stop", &ClipPlayer::Stop)
        .Method("IsPlaying", &ClipPlayer::IsPlaying, std::string_view());
    lua.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::m_time)
        .Field("emitting", &TrailRenderer::m_emitting)
        .Method("Clear", &TrailRenderer::Clear);
    lua.Class<TimelineAsset, Object>("TimelineAsset").Property("duration", &TimelineAsset::Duration);
    // The setter for time lets scripts seek; duration and state can only be read.
    lua.Class<PlayableDirector, Component>("PlayableDirector")
        .Property("time", &PlayableDirector::Time, &PlayableDirector::SetTime)
        .Property("duration", &PlayableDirector::Duration)
        .Property("state", &PlayableDirector::State)
        .Property("playableAsset", &PlayableDirector::Asset, &PlayableDirector::SetAsset)
        .Method("Play", &PlayableDirector::Play)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Resume", &PlayableDirector::Resume)
        .Method("Stop", &PlayableDirector::Stop)
        .Method("Bind", &PlayableDirector::Bind)
        .Method("SetGenericBinding", &PlayableDirector::SetGenericBinding)
        .Method("GetGenericBinding", &PlayableDirector::GetGenericBinding);
    lua.Class<AudioClip, Object>("AudioClip").Property("length", &AudioClip::Length);
    lua.Class<AudioSource, Component>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::m_loop)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop);
    // Scripts cannot seek through this binding, nor set a URL or a clip, so the source has to be
    // chosen elsewhere. Play prepares by itself, but isPlaying stays false until an update has
    // finished the preparation.
    lua.Class<VideoPlayer, Component>("VideoPlayer")
        .Field("loop", &VideoPlayer::m_loop)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("time", &VideoPlayer::PlaybackTime)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace

void BindSystems(script::Module& lua) {
    BindCamera(lua);
    BindAssets(lua);
    BindRenderers(lua);
    BindPhysics(lua);
    BindPlayers(lua);
}

}  // namespace kavo::engine
