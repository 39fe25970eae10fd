/*
 * Tells the engine its component classes, the asset files it can load and the functions to run in
 * a frame. RegisterEngine() is the way in: it binds the script module, hands over two frame
 * handlers and then calls one function per area. Those functions take no arguments and leave their
 * results with RegisterClass(), RegisterAssetKind() and EveryFrame(). A Field binds a name
 * straight to a member, a Property to a getter and a setter. The quoted names do not depend on the
 * C++ ones, so renaming a member leaves them as they are.
 */
#include "platform/engine/register.h"

#include <fmt/format.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/animation/particle_system.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/animation/timeline.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/record_asset.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/collider_2d.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_assets.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/static_batching.h"
#include "platform/engine/video/video_player.h"

namespace kavo::engine {
namespace {

using Application::EveryFrame;
using Application::Phase;

void RegisterCamera() {
    // These are all plain fields, so no setter runs when one is written through its name. Code
    // that caches something computed from them gets no notice from here.
    RegisterClass<Camera>("Camera")
        .Field("depth", &Camera::m_depth)
        .Field("culling_mask", &Camera::m_culling_mask)
        .Field("event_mask", &Camera::m_event_mask)
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographic_size", &Camera::m_orthographic_size)
        .Field("field_of_view", &Camera::m_field_of_view)
        .Field("near", &Camera::m_near)
        .Field("far", &Camera::m_far)
        .Field("rect", &Camera::m_rect)
        .Field("clear", &Camera::m_clear)
        .Field("background", &Camera::m_background)
        .Field("render_type", &Camera::m_render_type)
        .Field("stack", &Camera::m_stack)
        .Field("target_texture", &Camera::m_target_texture)
        .Field("use_occlusion_culling", &Camera::m_use_occlusion_culling)
        .Field("rendering_path", &Camera::m_rendering_path);
    // Added once for the engine and not per camera.
    EveryFrame(Phase::Draw, RenderCameras);
}

void RegisterRenderers() {
    // The renderers below pass this class as their second argument and list only what they add, so
    // what they have in common belongs here. Materials and the sorting layer go through setters,
    // while sorting_order is written directly.
    RegisterClass<Renderer>("Renderer")
        .Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial)
        .Property("materials", &Renderer::SharedMaterials, &Renderer::SetMaterials)
        .Property("sorting_layer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Field("sorting_order", &Renderer::m_sorting_order);
    // Registered without Renderer as its base, so it has a mesh but no material or sorting
    // entries.
    RegisterClass<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::m_mesh);
    RegisterClass<MeshRenderer, Renderer>("MeshRenderer").Field("mesh", &MeshRenderer::m_mesh);
    RegisterClass<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer").Field("mesh", &SkinnedMeshRenderer::m_mesh);
    // A copy has no parts: its sources, whose batch is not copied with them, draw themselves.
    RegisterClass<CombinedMeshRenderer, Renderer>("CombinedMeshRenderer");
    RegisterClass<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color)
        .Field("draw_mode", &SpriteRenderer::m_draw_mode)
        .Field("size", &SpriteRenderer::m_size)
        .Field("flip_x", &SpriteRenderer::m_flip_x)
        .Field("flip_y", &SpriteRenderer::m_flip_y);
    // The two colours, two widths and the width multiplier have the same names in TrailRenderer,
    // but are bound to separate members there. A rename has to be made in both lists to keep them
    // alike.
    RegisterClass<LineRenderer, Renderer>("LineRenderer")
        .Field("positions", &LineRenderer::m_positions)
        .Field("world_space", &LineRenderer::m_world_space)
        .Field("start_color", &LineRenderer::m_start_color)
        .Field("end_color", &LineRenderer::m_end_color)
        .Field("start_width", &LineRenderer::m_start_width)
        .Field("end_width", &LineRenderer::m_end_width)
        .Field("width_multiplier", &LineRenderer::m_width_multiplier)
        .Field("loop", &LineRenderer::m_loop);
    RegisterClass<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::m_time)
        .Field("min_vertex_distance", &TrailRenderer::m_min_vertex_distance)
        .Field("emitting", &TrailRenderer::m_emitting)
        .Field("start_color", &TrailRenderer::m_start_color)
        .Field("end_color", &TrailRenderer::m_end_color)
        .Field("start_width", &TrailRenderer::m_start_width)
        .Field("end_width", &TrailRenderer::m_end_width)
        .Field("width_multiplier", &TrailRenderer::m_width_multiplier);
    RegisterClass<ParticleRenderer, Renderer>("ParticleRenderer")
        .Field("render_mode", &ParticleRenderer::m_render_mode)
        .Field("length_scale", &ParticleRenderer::m_length_scale)
        .Field("velocity_scale", &ParticleRenderer::m_velocity_scale)
        .Field("camera_velocity_scale", &ParticleRenderer::m_camera_velocity_scale);
    // The registered name light_type differs from the member m_type, so a search for one does not
    // find the other.
    RegisterClass<Light>("Light")
        .Field("light_type", &Light::m_type)
        .Field("color", &Light::m_color)
        .Field("intensity", &Light::m_intensity)
        .Field("culling_mask", &Light::m_culling_mask);
}

void RegisterAnimation() {
    // The suffix picks the loader. A loader gets the file's bytes, path and name, and returns the
    // finished asset.
    RegisterAssetKind<AnimationClip>(".clip.json", [](const AssetFile& file) {
        const auto clip = LoadRecordAsset<AnimationClip>(file);
        std::vector<std::string> methods;
        // Names are gathered in the order of the events and with duplicates; a clip without events
        // passes on an empty list.
        for (const AnimationEvent& event : clip->m_events)
            methods.push_back(event.m_method);
        // The first argument says where the names came from: path "a.clip.json" and name "a" give
        // "a.clip.json: the clip 'a'".
        ReportUnreachableMethods(fmt::format("{}: the clip '{}'", file.m_path, file.m_name), methods);
        return clip;
    });
    RegisterAssetKind<AnimatorController>(".controller.json", [](const AssetFile& file) {
        const auto controller = LoadRecordAsset<AnimatorController>(file);
        // Runs before the controller is returned, so whoever asked for the asset gets it only
        // after this check has run. An exception from it would leave the loader in place of an
        // asset.
        controller->Validate();
        return controller;
    });
    RegisterClass<Animator>("Animator")
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::m_speed)
        .Field("update_mode", &Animator::m_update_mode);
    RegisterClass<ClipPlayer>("ClipPlayer")
        .Field("clips", &ClipPlayer::m_clips)
        .Field("clip", &ClipPlayer::m_clip)
        .Field("play_automatically", &ClipPlayer::m_play_automatically);
    // `animation` comes last: wherever the entries are applied in this order, loop and time_scale
    // are already set when SetAnimationName() runs.
    RegisterClass<SkeletonAnimation>("SkeletonAnimation")
        .Field("loop", &SkeletonAnimation::m_loop)
        .Field("time_scale", &SkeletonAnimation::m_time_scale)
        .Property("animation", &SkeletonAnimation::AnimationName, &SkeletonAnimation::SetAnimationName);
    RegisterAssetKind<TimelineAsset>(".timeline.json", [](const AssetFile& file) {
        const auto timeline = LoadRecordAsset<TimelineAsset>(file);
        // Build() runs on the freshly loaded record, before its markers are looked at and before
        // the asset is handed out.
        timeline->Build();
        // Reports per track and not per timeline, so that the message can name the track: three
        // tracks make three reports, even where a track has no markers.
        for (const TimelineTrackData& track : timeline->m_tracks) {
            std::vector<std::string> methods;
            for (const TimelineMarker& marker : track.m_markers)
                methods.push_back(marker.m_method);
            ReportUnreachableMethods(fmt::format("{}: the track '{}'", file.m_path, track.m_name), methods);
        }
        return timeline;
    });
    // As with SkeletonAnimation, the entry with a setter follows the plain field.
    RegisterClass<PlayableDirector>("PlayableDirector")
        .Field("play_on_awake", &PlayableDirector::m_play_on_awake)
        .Property("asset", &PlayableDirector::Asset, &PlayableDirector::SetAsset);
    // The first of three handlers that the functions here add to Phase::Animation. Particles and
    // collider contacts follow, in the order in which RegisterEngine() calls their functions, so
    // moving those calls changes the order in which the handlers are added.
    EveryFrame(Phase::Animation, Animator::UpdateAll);
}

void RegisterParticles() {
    // The entries do not depend on each other: start_color_min has its name whatever
    // start_color_mode holds, and emission_rate whether or not emission_enabled is set.
    RegisterClass<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::m_duration)
        .Field("loop", &ParticleSystem::m_loop)
        .Field("play_on_awake", &ParticleSystem::m_play_on_awake)
        .Field("simulation_speed", &ParticleSystem::m_simulation_speed)
        .Field("use_unscaled_time", &ParticleSystem::m_use_unscaled_time)
        .Field("max_particles", &ParticleSystem::m_max_particles)
        .Field("start_delay", &ParticleSystem::m_start_delay)
        .Field("start_lifetime", &ParticleSystem::m_start_lifetime)
        .Field("start_size", &ParticleSystem::m_start_size)
        .Field("start_speed", &ParticleSystem::m_start_speed)
        .Field("gravity_modifier", &ParticleSystem::m_gravity_modifier)
        .Field("start_color_mode", &ParticleSystem::m_start_color_mode)
        .Field("start_color", &ParticleSystem::m_start_color)
        .Field("start_color_min", &ParticleSystem::m_start_color_min)
        .Field("emission_enabled", &ParticleSystem::m_emission_enabled)
        .Field("emission_rate", &ParticleSystem::m_emission_rate)
        .Field("velocity_over_lifetime", &ParticleSystem::m_velocity_over_lifetime)
        .Field("force_over_lifetime", &ParticleSystem::m_force_over_lifetime)
        .Field("shape", &ParticleSystem::m_shape);
    // One handler for all systems; use_unscaled_time and simulation_speed are settings of a
    // system, not of this call.
    EveryFrame(Phase::Animation, ParticleSystem::UpdateAll);
}

void RegisterAudio() {
    // Both suffixes share one loader, which passes on the bytes but not the suffix.
    // AudioClip::FromFile() therefore has to tell the formats apart by their content.
    for (const char* suffix : {".wav", ".ogg"})
        RegisterAssetKind<AudioClip>(suffix, [](const AssetFile& file) { return AudioClip::FromFile(file.m_bytes); });
    // Has no settings, but still needs registering to be known by its name.
    RegisterClass<AudioListener>("AudioListener");
    // Clip and volume go through setters, so AudioSource can act on a change at once. The rest are
    // plain members, and a change to them has an effect only when they are next read.
    RegisterClass<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::m_loop)
        .Field("mute", &AudioSource::m_mute)
        .Field("play_on_awake", &AudioSource::m_play_on_awake)
        .Field("spatial_blend", &AudioSource::m_spatial_blend)
        .Field("min_distance", &AudioSource::m_min_distance)
        .Field("max_distance", &AudioSource::m_max_distance)
        .Field("rolloff_mode", &AudioSource::m_rolloff_mode)
        .Field("doppler_level", &AudioSource::m_doppler_level)
        .Field("spread", &AudioSource::m_spread);
    // At the start of the frame, so that a source is not charged the time that passed before it began.
    EveryFrame(Phase::Input, AudioSource::UpdateAll);
}

void RegisterVideo() {
    RegisterAssetKind<VideoClip>(".video", [](const AssetFile& file) { return VideoClip::FromFile(file.m_bytes); });
    // Clip and url are separate properties with a setter each. Where both are given and applied in
    // this order, SetUrl() runs after SetClip().
    RegisterClass<VideoPlayer>("VideoPlayer")
        .Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip)
        .Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
        .Field("loop", &VideoPlayer::m_loop)
        .Field("play_on_awake", &VideoPlayer::m_play_on_awake);
}

void RegisterPhysics() {
    // Comes before the shapes that name it as their base; is_trigger is listed here once for the
    // box, the capsule and the mesh.
    RegisterClass<Collider>("Collider").Field("is_trigger", &Collider::m_is_trigger);
    RegisterClass<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::m_center)
        .Field("size", &BoxCollider::m_size);
    RegisterClass<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
    RegisterClass<MeshCollider, Collider>("MeshCollider").Field("mesh", &MeshCollider::m_mesh);
    // Mass is a property so that a value written by name passes through SetMass(), which keeps it
    // in range; a plain field would bypass that. Constraints are the combined bits as a number: 46
    // is FreezePosition (14) with FreezeRotationY (32). The velocities and the stored force have
    // no names here. No handler is added for bodies, since nothing simulates them.
    RegisterClass<Rigidbody>("Rigidbody")
        .Field("kinematic", &Rigidbody::m_kinematic)
        .Field("use_gravity", &Rigidbody::m_use_gravity)
        .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Field("drag", &Rigidbody::m_drag)
        .Field("angular_drag", &Rigidbody::m_angular_drag)
        .Field("constraints", &Rigidbody::m_constraints);
    // Does not name Collider as its base, so is_trigger is not among its entries.
    RegisterClass<Collider2D>("Collider2D").Field("points", &Collider2D::m_points);
    // Added whatever Physics::g_auto_simulation holds at this point. That switch can change while
    // the program runs, so it has no place in the registration.
    EveryFrame(Phase::Animation, Collider::ReportContacts);
}

}  // namespace

// Every call hands all the handlers to EveryFrame() again, so call this once, at start-up. Only
// the three binders use `lua`; the functions after them do not see the module.
void RegisterEngine(script::Module& lua) {
    BindMaths(lua);
    BindScene(lua);
    BindSystems(lua);
    // Added ahead of AudioSource::UpdateAll, which RegisterAudio() puts in the same phase further
    // down.
    EveryFrame(Phase::Input, Input::BeginFrame);
    EveryFrame(Phase::BeforeGui, Gui::BeginPass);
    RegisterRenderAssets();
    RegisterCamera();
    RegisterRenderers();
    RegisterAnimation();
    RegisterParticles();
    RegisterAudio();
    RegisterVideo();
    RegisterPhysics();
}

}  // namespace kavo::engine
