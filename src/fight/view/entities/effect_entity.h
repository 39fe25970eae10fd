#pragma once

#include <cstdint>
#include <vector>

#include "fight/view/entities/new_entity.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particle_system.h"

namespace kavo {

class QZSpriteAnimation;

/// How much the device can draw.
enum class DeviceLevel : int32_t { Low = 0, Medium = 1, High = 2 };
DeviceLevel GetDeviceLevel();

/// A visual effect: its particles and animators start again on revive and stop when it is cached. Weaker devices drop
/// its "high" part.
class EffectEntity final : public NewEntity {
public:
    using NewEntity::NewEntity;

    void Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) override;
    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;
    void SetShow(bool bActive, bool /*bStop*/) override { NewEntity::SetShow(bActive, true); }
    void Stop() override;

    void Play(bool bActive);
    void InitEffectLevelByDeviceLevel();

    const std::vector<Ref<engine::ParticleSystem>>& Particles() const { return m_listParticle; }

private:
    std::vector<Ref<engine::ParticleSystem>> m_listParticle;
    std::vector<Ref<engine::Animator>> m_listAnimation;
};

/// A 2D sprite-animated figure with eight facings; directions 6 to 8 mirror the clips of 4 to 2.
class SpriteEntity final : public NewEntity {
public:
    using NewEntity::NewEntity;

    void Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) override;
    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;
    /// The node itself is never turned.
    void SetDirection(Vector3 rotate) override;
    void SetRot(Quaternion q) override { SetDirection(ToEuler(q)); }
    void SetShow(bool bActive, bool bStop) override;
    Vector3 GetRotate() const override { return m_entityInfo->m_vRotate; }

    void PlayAnimation(int32_t animId);
    static int32_t Angle2Dir8(Vector3 rotate);

    int32_t Direction() const { return _curDir8; }
    int32_t AnimationId() const { return _curAnimId; }

private:
    Ref<QZSpriteAnimation> _animation;
    int32_t _curDir8 = 4;
    int32_t _curAnimId = 1;
};

/// A level's scene model; the static geometry under its "scene" child is batched once.
class SceneEntity final : public NewEntity {
public:
    using NewEntity::NewEntity;

    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;

    /// The root of the geometry combined for static batching; null without a "scene" child.
    const Ref<Node>& StaticRoot() const { return m_staticRoot; }

private:
    Ref<Node> m_staticRoot;
};

}  // namespace kavo
