#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/logic/custom_math.h"
#include "base/ordered_map.h"
#include "fight/config/tables/show_tables.h"
#include "fight/sync/fsp_commands.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

class CViewCreature;

/// One curved flight: a cubic curve through four points, walked at a rate that covers it in `duration` seconds.
class TweenCurve {
public:
    /// Makes the curve on first use.
    void Start();
    /// Copies the points into the curve, so that points changed after the first play count. Progress is kept.
    void Play(bool forward);
    float amountPerDelta();
    /// The point reached after `delta` more seconds; the zero vector once the flight is over.
    Vector3 OnUpdate(float delta);

    std::optional<KavoGame::Bezier> m_curveTween;
    bool m_bAutoDir = false;
    Vector3 from{0};
    Vector3 front{0};
    Vector3 back{0};
    Vector3 to{0};
    float duration = 5;
    float mDuration = 0;
    float mAmountPerDelta = 1;
    float mFactor = 0;
};

/// The view of one cast of a skill: the caster's animation and effect, the flight and area effects, their motion and
/// the hit effects and reactions, all timed by the skill's presentation steps.
class CViewSkillBase : public CViewObject {
public:
    using Step = KavoGame::SkillShowStepCsvData;

    std::string GetTypeName() const override { return "KavoGame.CViewSkillBase"; }

    /// Nothing at all happens while the logic fast-forwards through loading.
    void DoCmd(const IFspCmdType& cmd) override;
    /// Ends in the update after the one that saw the destroy flag set.
    bool Update(float fTime, float fdTime) override;
    void Destroy() override;
    /// Reads the caster and the presentation steps of the cast, then starts it.
    virtual void Init();
    virtual void Start();
    virtual void CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team);
    /// The count drops even for an index without entity; the view ends when the last effect goes.
    virtual void RemoveEffectEnt(int32_t index);

    /// Schedules a flight effect for each flight step at its start time.
    void AddEffectEnt();
    void AddEvent(SkillStep step) { m_listEvent.push_back(std::move(step)); }
    void SetSkillDir(Vector3 dir) { m_curSkillCmd.m_dirPos = dir; }
    void SetSkillSpan(Vector3 dir, Vector3 start) override {
        m_curSkillCmd.m_dirPos = dir;
        m_curSkillCmd.m_startPos = start;
    }
    /// The caster's model, or the entity of the command's caster handle; null when it is not a `T`.
    template <class T>
    std::shared_ptr<T> GetCasterEnt() const {
        return std::dynamic_pointer_cast<T>(CasterEntity());
    }
    bool IsBattleEntity() const;
    bool IsSpriteEntity() const;
    /// Scaled by the caster's speed-up; unchanged without its creature.
    int32_t GetAccelerateTime(int32_t time) const;
    void CheckShowCastProgress();
    bool IsDynamicEffect() const { return m_mtType == eMtType::MtSkill_MultiBullet; }

    std::shared_ptr<CViewCreature> m_casterMt;
    CmdFspSendSkill m_curSkillCmd;
    std::optional<Step> m_casterData;
    std::optional<Step> m_hitData;
    /// Missing until the cast has read its steps, and again after the view's end.
    std::optional<std::vector<Step>> m_flyData;
    std::optional<Step> m_flyHitData;
    /// None until the cast has read its show record.
    KavoGame::eSkillShowType m_showType{};
    std::vector<SkillStep> m_listEvent;
    float m_curSkillTime = 0;
    bool m_Move = true;
    int32_t m_dynimacEffectNum = 0;

protected:
    NewEntityPtr CasterEntity() const;
    void OnHit(const CmdFspHit& hit);
    void RunEvents(float fdTime);
};

class CViewSkillSingleBullet final : public CViewSkillBase {
public:
    CViewSkillSingleBullet() { m_mtType = eMtType::MtSkill_SingleBullet; }
    std::string GetTypeName() const override { return "KavoGame.CViewSkillSingleBullet"; }

    void CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) override;
    void StopMove() { m_Move = false; }
    void StopBullet() override { StopMove(); }

    std::vector<NewEntityPtr> m_flyEnt;
    bool m_bExit = false;
};

/// Its flight effects come and go by dynamic-effect commands.
class CViewSkillMultiBullet final : public CViewSkillBase {
public:
    CViewSkillMultiBullet() { m_mtType = eMtType::MtSkill_MultiBullet; }
    std::string GetTypeName() const override { return "KavoGame.CViewSkillMultiBullet"; }

    void Start() override;
    void CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) override;

    std::vector<NewEntityPtr> m_flyEnt;
    OrderedMap<int32_t, bool> m_listExit;
};

/// Every effect is that of the first flight step; the first stands at the cast's end position.
class CViewSkillAoe final : public CViewSkillBase {
public:
    CViewSkillAoe() { m_mtType = eMtType::MtSkill_Aoe; }
    std::string GetTypeName() const override { return "KavoGame.CViewSkillAoe"; }

    void CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) override;
};

/// Projectiles that fly along curves, one per dynamic effect.
class CViewSkillCurve final : public CViewSkillBase {
public:
    CViewSkillCurve() { m_mtType = eMtType::MtSkill_MultiBullet; }
    std::string GetTypeName() const override { return "KavoGame.CViewSkillCurve"; }

    void CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) override;
    bool Update(float fTime, float fdTime) override;

    float m_time = 0;
    std::optional<std::vector<TweenCurve>> m_LstTweencurve;
};

/// The view class of a skill's show type.
std::shared_ptr<CViewSkillBase> CreateSkillView(KavoGame::eSkillShowType showType);

}  // namespace kavo
