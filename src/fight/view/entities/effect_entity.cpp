/*
 * Specialises the base entity for effects, sprite figures and scene models. When the resource is
 * in place, UpdateBaseInfo picks out the components or child nodes that the other methods then
 * drive. Effects start and stop with the base entity's Revive and Stop, while sprites choose their
 * clip from the current animation id and facing together, so a change of either goes through
 * PlayAnimation.
 */
#include "fight/view/entities/effect_entity.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/console.h"
#include "core/config/device.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/debuger.h"
#include "fight/view/fight_settings.h"
#include "platform/engine/random.h"
#include "platform/engine/render/static_batching.h"
#include "ui/controls/animations/qz_sprite_animation.h"

namespace kavo {

void EffectEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    NewEntity::UpdateBaseInfo(res);
    if (!m_object)
        return;
    // Both lists are gathered before the device level can switch the "high" child off, so their
    // content does not depend on that level.
    m_listParticle = m_object->GetComponentsInChildren<engine::ParticleSystem>();
    m_listAnimation = m_object->GetComponentsInChildren<engine::Animator>();
    InitEffectLevelByDeviceLevel();
}

DeviceLevel GetDeviceLevel() {
    // The fight host's level stands once the host is up; before it the device's profile decides alike.
    if (const FightSettings* settings = FoundHostSettings())
        return static_cast<DeviceLevel>(settings->DeviceLevel());
    // Low is tested before medium, and a device that matches neither profile counts as high.
    if (QZUtil::IsLowProfileDevice())
        return DeviceLevel::Low;
    return QZUtil::IsMediumProfileDevice() ? DeviceLevel::Medium : DeviceLevel::High;
}

// Low and medium devices are treated alike. Just the direct children are searched, and the search
// ends at the first "high".
void EffectEntity::InitEffectLevelByDeviceLevel() {
    if (!m_transform || GetDeviceLevel() == DeviceLevel::High)
        return;
    for (const Ref<Node>& child : m_transform->Children())
        if (child->Name() == "high") {
            child->SetActive(false);
            return;
        }
}

// Starting drives particles and animators, while stopping touches the particles alone: Stop ends
// emission and Clear removes those still in flight. Null entries are logged with the resource id
// and skipped, so one lost component does not hold up the rest.
void EffectEntity::Play(bool bActive) {
    const std::string resId = std::to_string(m_entityInfo->m_resID);
    for (const Ref<engine::ParticleSystem>& particles : m_listParticle) {
        if (!particles) {
            console::Log("特效粒子为空：" + resId);
            continue;
        }
        if (bActive) {
            particles->Play();
        } else {
            particles->Stop();
            particles->Clear();
        }
    }
    for (const Ref<engine::Animator>& animator : m_listAnimation) {
        if (!animator) {
            console::Log("特效动画为空：" + resId);
            continue;
        }
        if (bActive)
            animator->Play("paowuxian", 0.0f, 0);
    }
}

void EffectEntity::Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) {
    NewEntity::Revive(handleId, std::move(notity), std::move(baseInfo));
    Play(true);
}

void EffectEntity::Stop() {
    NewEntity::Stop();
    Play(false);
}

void SpriteEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    // Looked up ahead of the base call, so a PlayAnimation made during that call already finds the
    // component.
    if (m_object)
        _animation = m_object->GetComponentInChildren<QZSpriteAnimation>(engine::Search::WithInactive);
    NewEntity::UpdateBaseInfo(res);
}

void SpriteEntity::Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) {
    NewEntity::Revive(handleId, std::move(notity), std::move(baseInfo));
}

void SpriteEntity::SetShow(bool bActive, bool bStop) {
    NewEntity::SetShow(bActive, bStop);
    if (m_object)
        m_object->SetActive(bActive);
}

// Half a sector is added so that each 45 degree sector is centred on its direction. A y of 0 gives
// 0.5, floor 0, direction 1; 90 gives 2.5, floor 2, direction 3; 350 gives about 8.3, floor 8,
// which wraps to direction 1.
int32_t SpriteEntity::Angle2Dir8(Vector3 rotate) {
    const int32_t d = FloorToInt((rotate.y + 22.5f) / 45);
    return d % 8 + 1;
}

// The exact angle is kept for GetRotate, but the clip is replayed just when the sector changes, so
// small turns do not restart the animation.
void SpriteEntity::SetDirection(Vector3 rotate) {
    m_entityInfo->m_vRotate = rotate;
    const int32_t previous = std::exchange(_curDir8, Angle2Dir8(rotate));
    if (previous != _curDir8 && m_transform)
        PlayAnimation(_curAnimId);
}

void SpriteEntity::PlayAnimation(int32_t animId) {
    _curAnimId = animId;
    const auto* table =
        KavoGame::CsvMgr::CreateInstance(false)->GetCsv<KavoGame::CsvSpriteAnimation>(KavoGame::eAC_CsvSpriteAnimation);
    const KavoGame::SpriteAnimationCsv* row = table ? table->GetAnimationCsvById(animId) : nullptr;
    if (!row) {
        KavoGame::Debuger::LogError("SpriteAnimation", "No animId: {0}", {animId});
        return;
    }
    // Clips exist for five facings by name. Direction 7 with a row named "run" plays "run_3", and
    // an x scale of 2 is applied as -2.
    const int32_t suffix = _curDir8 <= 5 ? _curDir8 : 10 - _curDir8;
    const std::string clip = row->name + "_" + std::to_string(suffix);
    if (_animation) {
        // Animation 6 starts at its beginning and hands over to animation 1 through the callback;
        // the weak pointer lets the entity go away meanwhile. Other clips begin at a random point,
        // so figures sharing one do not move in step.
        if (animId == 6) {
            const std::weak_ptr<NewEntity> self = weak_from_this();
            _animation->Play(clip, QZSpriteAnimation::kFromTheStart, [self] {
                if (const NewEntityPtr entity = self.lock())
                    static_cast<SpriteEntity&>(*entity).PlayAnimation(1);
            });
        } else {
            _animation->Play(clip, engine::Random::Fraction());
        }
    }
    // The sign is put on the absolute stored scale, which itself stays unchanged, so repeated
    // calls cannot flip the figure back.
    const Vector3 scale = m_entityInfo->m_vScale;
    const float mirror = _curDir8 >= 6 ? -1.0f : 1.0f;
    if (m_transform)
        m_transform->SetLocalScale(Vector3(std::abs(scale.x) * mirror, scale.y, scale.z));
}

void SceneEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    NewEntity::UpdateBaseInfo(res);
    if (!m_transform)
        return;
    // The first direct child of that name ends the search; the error below is reached when there
    // is none, and m_staticRoot is then left as it was.
    for (const Ref<Node>& child : m_transform->Children())
        if (child->Name() == "scene") {
            // A root batched before keeps its batches and gains none.
            engine::StaticBatching::Combine(child);
            m_staticRoot = child;
            return;
        }
    KavoGame::Debuger::LogError("加载场景", "没有scene节点！！！");
}

}  // namespace kavo
