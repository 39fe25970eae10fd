#pragma once

#include <memory>
#include <vector>

#include "base/logic/c_avoid_overlap.h"
#include "base/ordered_map.h"
#include "fight/core/c_creature.h"
#include "fight/sync/fg_event_arg.h"

namespace kavo {

class CAiPlayer;
class CMapAreaObj;

/// A hero in a fight: the user's own (the master) or a companion that an AI drives. It adds to the creature its hero
/// id, its skills by slot, skill levels from the start data, bullets and the automatic skill they charge, energy
/// gain, a start position for revival and an overlap-avoidance object. Its uid is its player record's.
class CPlayer : public CCreature {
public:
    explicit CPlayer(int64_t uid);

    bool IsPlayer() const override { return true; }
    /// A companion's brain stops listening with it.
    void Destory() override;
    bool EnterFrame(int32_t frameIndex) override;
    void FoldState(KavoGame::StateFold& fold) const override;
    /// False, logged, without a hero row; the scene then refuses the player.
    bool CreateRenderInterface() override;
    void ApplyAttrs(int32_t propType, int32_t nNewValue, int32_t nOldValue) override;
    void AddPropNum(int32_t propType, int32_t nValue) override;
    void OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId, KavoGame::CImpact* impact,
                  bool fadeOutdamage, bool headShot) override;
    void OnCauseDamage(int32_t damage, CCreature* target, int32_t skillId) override;
    void OnDie(CCreature* killer) override;
    /// 1 for a skill without a level.
    int32_t GetSkillLvBySkillId(int32_t skillId) const override;

    /// The companion brain's enemy; the master chooses by tab selection.
    virtual CCreature* GetTarget(int32_t skillId, float skillDistance);
    virtual void PlayerUseSkill(int32_t skillId, CCreature* target);

    int32_t GetHeroID() const { return GetPropNum(CREATURE_PROPID_OCCUPATION); }
    int32_t GetDBID() const { return GetPropNum(CREATURE_PROPID_ACTORID); }
    /// 0, logged, for a slot without a start skill.
    int32_t GetSkillIdByIndex(int32_t index) const;
    int32_t GetIndexBySkillId(int32_t skillId) const;
    bool IsSkillCDByIndex(int32_t index) const { return SkillIsSkillCooldowned(GetSkillIdByIndex(index)); }
    bool GetSkillValid(int32_t index) const;
    void PlayerUseSkillByIndex(int32_t index, CCreature* target) { PlayerUseSkill(GetSkillIdByIndex(index), target); }
    /// Entry `index - 1` of the start data's levels; `defaultValue` for an index below 1 or beyond them.
    int32_t GetSkillLvByIndex(int32_t index, int32_t defaultValue) const;
    void SetSkillLv(std::vector<int32_t> skillLv);
    /// The hero's props of its level and stars; the argument is not used.
    void SetPublicPropList(int32_t level);
    void HandleLevelChange(int32_t nNewLevel, int32_t nOldLevel);
    void OnSkillActiveOrUpdate(int32_t nIndex);
    bool CanUsePassiveSkill() const { return useBulletCount >= AutoSkillCostBulletCount; }
    void ResetUseBulletCount() { useBulletCount = 0; }
    void EnterDie() { m_enterDieTime = kEnterDieTime; }
    void OnRelive();
    void AddExp(int32_t /*nExp*/) {}

    KavoGame::CAvoidOverlap& GetAvoid() { return m_avoid; }
    const std::shared_ptr<CAiPlayer>& GetAiPlayer() const { return m_AiPlayer; }
    const std::shared_ptr<CAiMasterPlayer>& GetAiMaster() const { return m_AiMaster; }
    bool IsRobot() const { return m_isRobot; }
    void SetRobot(bool robot) { m_isRobot = robot; }
    int32_t GetLevel() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }
    void SetStarNum(int32_t star) { m_StarNum = star; }
    void SetPlayerHeadIcon(int32_t icon) { m_HeadIcon = icon; }
    int32_t GetPlayerHeadIcon() const { return m_HeadIcon; }
    KavoGame::Vector2d GetIniPos() const { return m_iniPos; }
    void SetIniPos(KavoGame::Vector2d pos) { m_iniPos = pos; }
    int32_t GetUseBulletCount() const { return useBulletCount; }
    int32_t GetAutoSkillCostBulletCount() const { return AutoSkillCostBulletCount; }
    int32_t GetDeadSoundId() const { return DeadSoundId; }

    static constexpr int32_t kEnterDieTime = 10000;

    /// A companion that an AI drives; the fight start sets it from the player record.
    bool m_isRobot = true;

protected:
    const CAiMasterPlayer* GetAutoPlayBrain() const override { return m_AiMaster.get(); }
    void SetSkillVelocityAndSend(int32_t skillId, KavoGame::Vector2d pos, CCreature* target);

    KavoGame::Vector2d m_skillVelocity;
    int32_t AutoSkillCostBulletCount = 19;
    int32_t useBulletCount = 0;
    int32_t DeadSoundId = 0;
    int32_t m_level = 0;
    int32_t m_HeadIcon = 0;
    std::vector<int32_t> m_skillLv;
    OrderedMap<int32_t, int32_t> m_skillLvDict;
    int32_t m_StarNum = 0;
    int32_t m_enterDieTime = 0;
    KavoGame::Vector2d m_iniPos;
    KavoGame::CAvoidOverlap m_avoid;
    std::shared_ptr<CAiPlayer> m_AiPlayer;
    std::shared_ptr<CAiMasterPlayer> m_AiMaster;
};

/// The hero that the user controls: the player whose uid is the account's actor id (0 is a real id). It keeps a
/// target chosen by tab selection, is kept alive at the end of a won fight, fires the bullet-driven skills of the
/// joystick panel and points a guard arrow at a shown map area.
class CMasterPlayer final : public CPlayer {
public:
    static constexpr int32_t kGuardEffect = 300029;
    static constexpr int32_t kNearMonsterSkill = 1000012;

    explicit CMasterPlayer(int64_t uid) : CPlayer(uid) {}

    void Destory() override;
    bool IsMaster() const override { return true; }
    void EnterScene(CMap& scene) override;
    void CheckArea() override;
    /// Keeps the master above a twentieth of its health at the end of a won fight on a map that locks it.
    void OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId, KavoGame::CImpact* impact,
                  bool fadeOutdamage, bool headShot) override;
    CCreature* GetTarget(int32_t skillId, float skillDistance) override;

    CCreature* GetInteractTarget(float skillDistance);
    void SetTarget(CCreature* target);
    CCreature* GetCurTarget() const;
    void UpdateFaceToTarget();
    bool PlayPassiveSkill();
    void PlayReloadBullet() { PlayerUseSkillByIndex(3, nullptr); }
    void OnReloadFinish() { SetPropNum(CREATURE_PROPID_BULLETNUM, GetPropNum(CREATURE_PROPID_BULLETMAX)); }
    void OnMapAreaGuardEvent(const FGEventArg& para);
    /// The animator flag "walk" of the hero's model.
    void PlayWalk(bool active);
    /// The animator integer "gunpos" of the hero's model.
    void ChangeWeapon(int32_t index);
    /// Shows a cooldown of `cd` seconds on the battle controls, unless the id is one the panel keeps out.
    void SetUiCd(int32_t skillId, float cd);
    int32_t GetGuardEffect() const { return guardEffect; }
    std::shared_ptr<CMapAreaObj> GetTargetMapArea() const { return curTargetMapArea.lock(); }

    /// Set when the shoot buttons are released; the next target request scans again.
    bool needReScan = true;

private:
    void PlaceGuardArrow();

    OrderedMap<int32_t, int32_t> m_dicCdId;
    std::weak_ptr<CCreature> m_target;
    /// The arrow's handle from its creation on, so that a hide before it has loaded still takes it down.
    int32_t guardEffect = 0;
    std::weak_ptr<CMapAreaObj> curTargetMapArea;
};

}  // namespace kavo
