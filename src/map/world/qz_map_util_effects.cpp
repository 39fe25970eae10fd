/*
 * Gives the world map its moving and visual effects: march footprints, the shared march material,
 * camera shake, grass scaling, linear moves and monster animations. SetMoveFootprint is the most
 * involved: it picks a one-sprite or two-sprite layout by distance, takes the sprites from the
 * table behind SetMapSprite, and then uses either a ready-made material from
 * MarchMoveFootMaterials or parameters set on the sprite's own material. The march material is
 * kept between calls, so InitMapMarchMaterial has to run before SetMapMarchMaterial hands it out.
 */
#include <cmath>

#include "core/log/stamped_log.h"
#include "map/world/map_effects.h"
#include "map/world/qz_map_util.h"
#include "map/world/world_map_fog.h"
#include "map/world/world_map_fog_state.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/node.h"
#include "platform/engine/render/primitives.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/shortcuts.h"
#include "platform/widgets/root.h"
#include "ui/facade/rivo/buttons.h"

namespace kavo {

// While this is null, FootMaterial gives null too, and footprints fall back to parameters on their
// own materials.
Ref<MarchMoveFootMaterials> MarchMoveFootMaterials::Instance;

namespace {

/// How long a shake lasts for each second asked.
constexpr float kShakeStretch = 2.4f;

// Holds one material for all marches. It keeps its reference until InitMapMarchMaterial replaces
// it, or empties it when given a null node or one without a sprite renderer.
Ref<engine::Material>& MarchMaterial() {
    static Ref<engine::Material> material;
    return material;
}

Ref<engine::Material> FootMaterial(bool single, int32_t speed, int32_t fade_dir) {
    const Ref<MarchMoveFootMaterials> materials = MarchMoveFootMaterials::Instance;
    return materials ? materials->GetMoveFootMaterial(single, speed, fade_dir) : nullptr;
}

// Returns the Ref itself once Require has accepted it, for callers that keep the object instead of
// using it on the spot.
template <class T>
Ref<T> Found(Ref<T> object, std::string_view what) {
    Require(object, what);
    return object;
}

Ref<engine::SpriteRenderer> SpriteOf(Ref<Node> node) {
    return Found(Require(node, "the footprint sprite").GetComponent<engine::SpriteRenderer>(),
                 "the footprint's sprite renderer");
}

/// Zero without a sprite, as when the table did not know its name: the trail's stretch is then left as it was.
float SpriteWidth(const Ref<engine::SpriteRenderer>& sprite) {
    return sprite->m_sprite ? sprite->m_sprite->m_rect.Size().x : 0;
}

}  // namespace

// Materials must be listed in a fixed order. Entries 0 and 1 are the single footprints for speeds
// -1 and -3; entries 2 to 5 are the paired ones, ordered by fade_dir and then by speed. For
// example, a pair with speed -3 and fade_dir 1 gives 2 + 1 + 2 = 5. Another speed or direction
// gives null, which sends the caller to its own material.
Ref<engine::Material> MarchMoveFootMaterials::GetMoveFootMaterial(bool single, int32_t speed, int32_t fade_dir) const {
    if (Materials.empty())
        return nullptr;
    int32_t index = -1;
    if (single && speed == -1)
        index = 0;
    else if (single && speed == -3)
        index = 1;
    else if (!single && (speed == -1 || speed == -3) && (fade_dir == 0 || fade_dir == 1))
        index = 2 + (speed == -3 ? 1 : 0) + fade_dir * 2;
    return index < 0 ? nullptr : At(Materials, index);
}

void CameraShake::Shake(float duration, Vector3 strength, int32_t vibrato) {
    // The running shake is ended first, so that two shakes never move the node at once.
    StopShake();
    // Asking for 0.5 seconds gives a shake of 0.5 * 2.4 = 1.2 seconds.
    tween::ShakePosition(GetNode(), duration * kShakeStretch, strength, vibrato, 90, true)
        .SetUpdate(tween::UpdateType::Late);
}

void CameraShake::StopShake() {
    tween::Kill(GetNode());
}

namespace QZMapUtil {

void SetMoveFootprint(Ref<Node> node, Vector3 source, Vector3 target, std::string_view name, float angle,
                      float distance, float speed, float fade) {
    // The ready-made materials are chosen by whole speeds, while the shader parameter further down
    // gets the speed with its fraction.
    const int32_t code = Truncate<int32_t>(speed);
    const Vector3 euler(90, angle, 0);
    // Two fading ends, each `fade` long, need at least 2 * fade of room. With fade 2, a distance
    // of 3 is below 4 and gets the single sprite, while a distance of 10 gets the pair.
    if (distance < 2 * fade) {
        RIVO::SetTab(node, "short_tab_status");
        const Ref<Node> sprite_node = Found(node->Find("short_tab_status/footprint_sp"), "footprint_sp");
        // SetMapSprite also moves the node to the position stored with the sprite, so the
        // footprint's own position has to be set after it.
        SetMapSprite(sprite_node, name, "");
        sprite_node->SetLocalPosition((source + target) / 2.0f);
        sprite_node->SetLocalEulerAngles(euler);
        const Ref<engine::SpriteRenderer> sprite = SpriteOf(sprite_node);
        if (const Ref<engine::Material> material = FootMaterial(true, code, 0)) {
            // A shared material cannot hold a repeat count for each march, so the length comes
            // from tiling the sprite. The scale goes back to 1 in case an earlier call stretched
            // this node.
            sprite_node->SetLocalScale(Vector3(1));
            sprite->m_draw_mode = engine::SpriteDrawMode::Tiled;
            sprite->m_size = {distance, sprite->m_size.y};
            sprite->SetMaterial(material);
            return;
        }
        // Only this path divides by the width; the tiled path above has already returned. Distance
        // 12 over width 4 gives a stretch and a _Repeat of 3, so the pattern repeats instead of
        // being drawn out.
        const float width = SpriteWidth(sprite);
        if (!(width > 0))
            return;
        sprite->m_draw_mode = engine::SpriteDrawMode::Simple;
        sprite_node->SetLocalScale({distance / width, 1, 1});
        const Ref<engine::Material> own = OwnMaterial(sprite);
        own->SetFloat("_Repeat", distance / width);
        own->SetFloat("_Speed", speed);
        return;
    }
    RIVO::SetTab(node, "long_tab_status");
    // A march of no length (and no fade) has both ends at its source.
    const float share = distance > 0 ? fade * 0.5f / distance : 0;
    const Ref<Node> left = Found(node->Find("long_tab_status/left_sp"), "left_sp");
    SetMapSprite(left, name, "");
    left->SetLocalPosition(Lerp(source, target, share));
    left->SetLocalEulerAngles(euler);
    const Ref<engine::SpriteRenderer> left_sprite = SpriteOf(left);
    const Ref<Node> right = Found(node->Find("long_tab_status/right_sp"), "right_sp");
    SetMapSprite(right, name, "");
    right->SetLocalPosition(Lerp(target, source, share));
    right->SetLocalEulerAngles(euler);
    // The left sprite's width serves for both ends, since both were given the same name. Without a
    // width neither end is scaled or given a material.
    const float width = SpriteWidth(left_sprite);
    if (!(width > 0))
        return;
    const float k = fade / width;
    left->SetLocalScale({k, 1, 1});
    right->SetLocalScale({k, 1, 1});
    // Dresses one end. The fade direction is the only thing that differs between the two: 1 for
    // the source end, 0 for the target end.
    const auto dress = [&](const Ref<engine::SpriteRenderer>& sprite, int32_t fade_dir) {
        if (const Ref<engine::Material> material = FootMaterial(false, code, fade_dir)) {
            sprite->m_draw_mode = engine::SpriteDrawMode::Simple;
            sprite->SetMaterial(material);
            return;
        }
        const Ref<engine::Material> own = OwnMaterial(sprite);
        own->SetFloat("_Repeat", k);
        own->SetFloat("_Speed", speed);
        own->SetFloat("_FadeDir", static_cast<float>(fade_dir));
    };
    dress(left_sprite, 1);
    dress(SpriteOf(right), 0);
}

void InitMapMarchMaterial(Ref<Node> node) {
    const Ref<engine::SpriteRenderer> sprite = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    MarchMaterial() = sprite ? sprite->SharedMaterial() : nullptr;
}

// Inactive children are dressed too, so a march shown later already has the material. If none was
// kept, the renderers are given null.
void SetMapMarchMaterial(Ref<Node> root) {
    for (const Ref<engine::SpriteRenderer> sprite :
         Require(root, "the march root").GetComponentsInChildren<engine::SpriteRenderer>(Search::WithInactive))
        sprite->SetMaterial(MarchMaterial());
}

void ShakeCamera(Ref<Node> node, float duration, Vector3 strength, int32_t vibrato) {
    if (const Ref<CameraShake> shake = node ? node->GetComponent<CameraShake>() : nullptr)
        shake->Shake(duration, strength, vibrato);
}

void SetLayerGrass(Ref<Node> node) {
    Require(node, "the grass");
    Ref<Node> root_node = node->Root();
    if (const Ref<widgets::Root> root = node->GetComponentInParent<widgets::Root>(Search::WithInactive)) {
        // The scale is brought up to date before it is read below; otherwise the grass could be
        // sized for an old one.
        root->UpdateScale();
        root_node = root->GetNode();
    }
    // Undoes the root's scale and the texture's width: a root scale of 0.5 and a width of 256 give
    // 1 / 0.5 / 256 = 0.0078125. Without a widgets::Root above the grass, the topmost node's scale
    // is used.
    const float root_scale = root_node->LocalScale().x;
    for (const Ref<engine::SpriteRenderer> sprite :
         node->GetComponentsInChildren<engine::SpriteRenderer>(Search::WithInactive)) {
        const Ref<engine::Texture> texture = sprite->MainTexture();
        const float width = texture ? static_cast<float>(texture->Width()) : 1;
        OwnMaterial(sprite)->SetFloat("_TexScale", 1 / root_scale / width);
    }
}

// With change_pos the node first jumps to where it should be by now: cost_time 10 with time_left 4
// puts it 0.6 of the way to the target. Without it, the move starts from wherever the node stands.
// Either way the rest takes time_left at an even pace.
void SetActionMove(Ref<Node> node, Vector3 source, Vector3 target, bool change_pos, float time_left, float cost_time) {
    Require(node, "the moving node");
    // A move that takes no time at all is already over, rather than a position of no number.
    if (change_pos)
        node->SetLocalPosition(cost_time > 0 ? source + (target - source) * (1 - time_left / cost_time) : target);
    tween::LocalMove(node, target, time_left).SetEase(tween::Ease::Linear);
}

void SetMonsterStatus(Ref<Node> node, int32_t status) {
    const Ref<engine::Animator> animator =
        node ? node->GetComponentInChildren<engine::Animator>(Search::WithInactive) : nullptr;
    if (!animator)
        return;
    static constexpr std::array<const char*, 5> kStates = {"monster_idle", "monster_injured", "monster_attack",
                                                           "monster_die", "monster_come_out"};
    // The status is the index into kStates for 1 to 4; 0, negative and larger values all play
    // monster_idle.
    const char* state = status >= 1 && status <= 4 ? kStates[static_cast<size_t>(status)] : kStates[0];
    if (status == static_cast<int32_t>(DRAGON_FIGHT_STATUS::monster_die))
        QZUtil::Log(std::string("play ") + state);
    animator->Play(state);
}

Ref<Node> CreateSphere() {
    return engine::CreatePrimitive(engine::PrimitiveType::Sphere);
}

bool IsFogClear(int32_t x, int32_t y) {
    return WorldMapFogState::Instance().GetFogIsClearByXy(x, y);
}

std::vector<std::optional<std::string>> GetFogTypeList(int32_t x, int32_t y) {
    return WorldMapFogState::Instance().GetFogTypeList(x, y);
}

}  // namespace QZMapUtil
}  // namespace kavo
