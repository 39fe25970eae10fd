#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"
#include "fight/ai/skills/c_action.h"
#include "fight/core/c_object.h"
#include "fight/core/c_tar_dep_params.h"
#include "fight/core/system_message_key.h"

namespace kavo::KavoGame {
class CImpact;
class StateFold;
class CSkill;
class CSkillInfo;
struct SkillCsvInfo;
}  // namespace kavo::KavoGame

namespace kavo {
class CAiMasterPlayer;
class IFspCmdType;
struct CmdFspLogicMove;
struct CmdFspLogicRotation;
struct CmdFspLogicSendSkill;
struct CmdFspStopMove;
enum class CmdFspEnum : int32_t;
}  // namespace kavo

namespace kavo {

/// Index into a creature's property arrays.
enum CreatureProp : int32_t {
    CREATURE_PROPID_ACTORID = 0,
    CREATURE_PROPID_OCC = 1,
    CREATURE_PROPID_LEVEL = 2,
    CREATURE_PROPID_HOLDMONEY_V1 = 3,
    CREATURE_PROPID_WAREMONEY_V1 = 4,
    CREATURE_PROPID_EXP_V1 = 5,
    CREATURE_PROPID_ELO = 6,
    CREATURE_PROPID_DAN = 7,
    CREATURE_PROPID_HPMAXCUR = 8,
    CREATURE_PROPID_HPCUR = 9,
    CREATURE_PROPID_RUNE_ATTACK = 10,
    CREATURE_PROPID_RUNE_DEFENCE = 11,
    CREATURE_PROPID_SUDDENLY_RATE = 12,
    CREATURE_PROPID_CRITICAL_ADDPER = 13,
    CREATURE_PROPID_OCCUPATION = 14,
    CREATURE_PROPID_MOVESPEEDLEVEL = 15,
    CREATURE_PROPID_DIR = 16,
    CREATURE_PROPID_STATE = 17,
    CREATURE_PROPID_HEROCOMBAT_EXP = 18,
    CREATURE_PROPID_HEROCOMBAT_LEVEL = 19,
    CREATURE_PROPID_HEROCOMBAT_SKILLVALUE = 20,
    CREATURE_PROPID_REALCAMP = 21,
    CREATURE_PROPID_ENERGYWORTH = 22,
    CREATURE_PROPID_ENERGY = 23,
    CREATURE_PROPID_ENERGYMAX = 24,
    CREATURE_PROPID_ENERGY_HIT_EARN = 25,
    CREATURE_PROPID_ONHITEARN = 26,
    CREATURE_PROPID_BULLETNUM = 27,
    CREATURE_PROPID_BULLETMAX = 28,
    CREATURE_PROPID_ACCELERATE = 29,
    CREATURE_PROPID_INDEX = 30,
    CREATURE_SHIELD = 31,
    CREATURE_PROPID_DAMAGE_REDUCTION = 32,
    CREATURE_PROPID_DAMAGE_INCREASE = 33,
    CREATURE_PROPID_MAX = 34,
};

/// The state bits of `CREATURE_PROPID_STATE`: bit n is state n.
enum class DState : int32_t {
    State_Alive = 1,
    State_InCombat = 2,
    State_LimitMove = 3,
    State_Faint = 4,
    State_Silent = 5,
    State_Unbreakable = 6,
    State_UnSealFlag = 7,
    State_Jump = 8,
    State_InStealthMode = 9,
    State_CanDetectStealth = 10,
    State_Approach = 11,
    State_Revert = 12,
    Rage = 13,
    State_Blind = 14,
    State_DisplayEffect = 15,
};

/// One attacker in a creature's taunt table.
struct TauntInfo {
    int64_t UID = 0;
    /// The logic frame of its last hit.
    int32_t PreFrame = 0;
    int32_t CurTaunt = 0;
};

/// The common base of heroes, monsters and troop-battle creatures: properties with their bonuses, state bits,
/// cooldowns, skills, commands and logic states, impacts, damage and death.
class CCreature : public CObject {
public:
    /// One running cooldown.
    struct CdInfo {
        int32_t id = 0;
        /// Milliseconds.
        int64_t tm = 0;
        int32_t sframeIndex = 0;
    };
    using ImpactPtr = std::shared_ptr<KavoGame::CImpact>;
    /// What a change of one property does to a hero or a monster: the creature, the new value and the old one.
    using ChangeRoutines = std::function<void(CCreature&, int32_t, int32_t)>;

    /// Installed by the heroes' and the monsters' property services, read by their `ApplyAttrs`.
    static inline OrderedMap<int32_t, ChangeRoutines> m_dicPlayerDataChangedRoutines;
    static inline OrderedMap<int32_t, ChangeRoutines> m_dicMonsterDataChangedRoutines;

    static constexpr int32_t kMaxImpacts = 40;
    /// Milliseconds a refused command of the user's hero waits for the creature to be free.
    static constexpr int32_t kQueueWaitMs = 200;

    CCreature(EThingType classId, int64_t uid);
    ~CCreature() override;

    bool IsCreature() const override { return true; }

    // Slots of the class tree.
    bool EnterFrame(int32_t frameIndex) override;
    bool CreateRenderInterface() override { return true; }
    CCreature* GetOwner() override { return this; }
    void DoStop() override { DoIdle(); }
    bool DoMove(KavoGame::Fixed speed, int32_t skillId, KavoGame::Vector2d dir, KavoGame::Fixed addSpeedTime,
                bool isBarrier, bool isClentChangeDir, int32_t from, MoveEnum moveEnum) override;
    bool IsDie() const override { return GetPropNum(CREATURE_PROPID_HPCUR) < 1; }
    void FoldState(KavoGame::StateFold& fold) const override;

    virtual bool IsAi() const { return false; }
    /// The resource of the first entity of its view creature; 0 without one. Monsters answer from their row.
    virtual int32_t GetModelID() const;
    /// Heroes and monsters run their change routine for the property.
    virtual void ApplyAttrs(int32_t /*propType*/, int32_t /*nNewValue*/, int32_t /*nOldValue*/) {}
    virtual int32_t GetPropNum(int32_t propType) const;
    virtual void SetPropNum(int32_t propType, int32_t nValue);
    virtual void AddPropNum(int32_t propType, int32_t nValue);
    virtual void InitPropNum(int32_t propType, int32_t nValue) { SetPropNum(propType, nValue); }
    virtual bool IsCanDoAction() const { return !IsDie() && GetActionTime() < 1; }
    /// Camp 0 is nobody's enemy; a creature is never its own.
    virtual bool isEnemy(const CCreature* other) const;
    virtual void OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId,
                          KavoGame::CImpact* impact, bool fadeOutdamage, bool headShot);
    /// Life steal.
    virtual void OnCauseDamage(int32_t damage, CCreature* target, int32_t skillId);
    virtual void OnDie(CCreature* killer);
    virtual void HealthIncrement(int32_t increment, CCreature* sender, bool critical, bool isBuff, int32_t nSkillID,
                                 bool headShot);
    virtual int32_t GetMaxImpactNum() const { return kMaxImpacts; }
    /// The taunt update; heroes keep no taunt table.
    virtual void BeHit(CCreature* sender, int32_t damage);
    virtual int32_t GetSkillLvBySkillId(int32_t /*skillId*/) const { return 1; }

    // Properties.
    void AddPropPercenet(int32_t propType, int32_t delta);
    int32_t GetHP() const { return GetPropNum(CREATURE_PROPID_HPCUR); }
    int32_t GetMaxHP() const { return GetPropNum(CREATURE_PROPID_HPMAXCUR); }
    int32_t GetEnergy() const { return GetPropNum(CREATURE_PROPID_ENERGY); }
    int32_t GetEnergyMax() const { return GetPropNum(CREATURE_PROPID_ENERGYMAX); }
    int32_t GetBulletNum() const { return GetPropNum(CREATURE_PROPID_BULLETNUM); }
    int32_t GetBulletMax() const { return GetPropNum(CREATURE_PROPID_BULLETMAX); }
    int32_t getCampId() const { return GetPropNum(CREATURE_PROPID_REALCAMP); }
    void SetHp(int32_t hp);
    KavoGame::Fixed GetHPPct() const;
    bool isUnbreakable() const { return CheckState(DState::State_Unbreakable); }
    /// Logic units per second: the speed level ÷ 100.
    KavoGame::Fixed GetSpeed() const;
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    bool IsVisible() const { return m_isVisible; }
    void SetVisble(bool visible);
    void SetDistance(double distance) { m_Distance = distance; }
    void SetViewAngle(double angle) { m_ViewAngle = angle; }
    double GetDistance() const { return m_Distance; }
    double GetViewAngle() const { return m_ViewAngle; }

    // State.
    bool SetState(int32_t stateId, bool on, int32_t skillId = 0);
    bool SetState(DState state, bool on, int32_t skillId = 0) {
        return SetState(static_cast<int32_t>(state), on, skillId);
    }
    bool CheckState(int32_t stateId) const { return CheckState(GetPropNum(CREATURE_PROPID_STATE), stateId); }
    bool CheckState(DState state) const { return CheckState(static_cast<int32_t>(state)); }
    static bool CheckState(int32_t value, int32_t stateId) { return ((value >> (stateId & 31)) & 1) != 0; }
    bool IsLimitMove() const;
    void SetActionTime(int32_t ms);
    int32_t GetActionTime() const;
    int32_t GetAcceleratedTime(int32_t ms) const;
    void EnterShootCombat(int32_t enterTime);
    void LeaveShootCombat(bool resetSpeed);
    void CombatEnterFrame();
    void ClearShootSound() { m_soundUid = 0; }

    // Cooldowns.
    void SetCooldown(int32_t cdId, int32_t cdTm, int32_t skillId, bool isRefresh);
    bool IsCooldowned(int32_t cdId) const;
    bool SkillIsSkillCooldowned(int32_t skillId) const;
    void GetCanUseSkillList(std::vector<std::shared_ptr<KavoGame::CSkill>>& list) const;
    std::vector<std::shared_ptr<KavoGame::CSkill>> GetNoCanUseSkillList() const;
    void ClearAllSkillCD();
    const std::vector<CdInfo>& GetCooldowns() const { return mCooldownTimes; }

    // Skills.
    bool skillAddSkill(int32_t skillId, int32_t level);
    std::shared_ptr<KavoGame::CSkill> skillGetSkill(int32_t skillId, int32_t level) const;
    bool SkillAddAttrSkill(int32_t skillId, int32_t level);
    int32_t GetSkillIndexBySkillId(int32_t skillId) const;
    static bool IsNormalAttack(int32_t skillIndex) { return skillIndex == 0; }
    bool ClearAllSkill() {
        mSkills.clear();
        return true;
    }
    KavoGame::CSkillInfo& GetSkillInfo(int32_t skillId);
    CTarDepParams& GetTarDepParams(int32_t skillId);
    const std::vector<std::shared_ptr<KavoGame::CSkill>>& GetSkills() const { return mSkills; }

    // Head bar.
    void CreateHeadInitOk();
    void UpdateHeroHeadLv();
    void UpdateHeadHP();
    void ShowStateHud(int32_t state);
    void SetHeadVisible(bool show);
    void UpdateHeadHeroExp(int32_t cur, int32_t max);
    void UpdateCamp();
    void CreateEffect(int32_t effect, int32_t bindPos);
    void ShowHeadPointer(bool show);

    // Commands and logic states.
    /// Hands a logic command to the creature's command handling; false when it refused it.
    virtual bool PushCommand(const std::shared_ptr<IFspCmdType>& cmd) { return doLogicCommand(cmd); }
    /// A copy of the command, for callers that build it in place.
    template <class Command>
        requires std::is_base_of_v<IFspCmdType, Command>
    bool PushCommand(const Command& cmd) {
        return PushCommand(std::shared_ptr<IFspCmdType>(std::make_shared<Command>(cmd)));
    }
    bool doLogicCommand(const std::shared_ptr<IFspCmdType>& cmd);
    bool TickMove(int32_t frameIndex);
    bool TickUseSkill(int32_t frameIndex);
    bool DoIdle();
    void StopCreatureLogic(bool abortive, bool isBarriar);
    void OnCreatureLogicStopped(bool abortive, bool isBarriar);
    void SetCreatureLogic(CmdFspEnum logic);
    CmdFspEnum GetCreatureLogic() const { return m_creatueLogic; }
    bool IsCreatureLogicStopped() const { return m_creatueLogicStopped; }
    void EnableCreatureLogic(bool enable) { m_creatureLogicEnabled = enable; }
    bool CreatureLogicEnabled() const { return m_creatureLogicEnabled; }
    void EnableMoveLogic(bool enable) { m_enableMoveLogic = enable; }
    bool IsMoveLogicEnabled() const { return m_enableMoveLogic; }
    /// Heads for `target`; a speed of 0 or less walks at the creature's own.
    void MoveTo(KavoGame::Vector2d target, KavoGame::Fixed speed, int32_t from);
    void Teleport(KavoGame::Vector2d pos, int32_t from);
    CActionParams& GetActionParams() { return m_actionParams; }
    const CActionParams& GetActionParams() const { return m_actionParams; }
    const std::shared_ptr<CAction>& GetActionLogic() const { return m_actionLogic; }
    void SetActionLogic(std::shared_ptr<CAction> logic) { m_actionLogic = std::move(logic); }
    const std::shared_ptr<IFspCmdType>& GetQueuedCommand() const { return m_nextSkillCmd; }

    // Skill use.
    /// Sends the cast as an input of the next frame.
    void SendSkill(int32_t skillId, KavoGame::Vector2d pos, KavoGame::Vector2d dir, const CCreature* target);
    /// Sends the turn as an input of the next frame.
    void SendRotationMessage(const CmdFspLogicRotation& cmd);
    /// Sends the move as an input of the next frame, while the creature's move logic is on.
    void SendMoveMessage(const CmdFspLogicMove& cmd);
    /// Sends the stop as an input of the next frame, unless an action runs or the creature may not move.
    void SendStopMoveMessage(const CmdFspStopMove& cmd);
    /// Sends the cast as an input of the next frame; the start position stays behind.
    void SendUseSkillMessage(const CmdFspLogicSendSkill& cmd);
    SystemMessageKey DoUseSkill(int32_t skillId, int32_t skillLv, CCreature* target, KavoGame::Vector2d startPos,
                                KavoGame::Vector2d targetPos, KavoGame::Vector2d targetDir);
    SystemMessageKey skillCanUseThisSkillInThisStatus(int32_t skillId) const;
    /// The tutorial funnel's count of energy skill releases in the second and third stages.
    void StatReleaseSkill(int32_t skillId);
    bool CanUseSkillNow(int32_t skillId) const;
    bool checkTargetValid(int32_t skillId, EThingType type, int64_t id) const;

    // Camps and sight.
    bool isEnemyCamp(const CCreature* other) const;
    bool isFriend(const CCreature* other) const { return !isEnemy(other); }
    bool IsCanSeeObj(const CCreature* other) const;

    // Damage.
    int32_t CalculateShield(int32_t damage);
    void OnDamageTarget(int32_t& damage, CCreature* target, int32_t skillId);
    static void broadcastHealAndDamageMsg(CCreature* sender, CCreature* target, bool criticalHit, int32_t hp,
                                          bool isBuff);
    void ShowHeadShotHud();
    void KillSelf();

    // Taunt.
    void SetTauntRatio(int32_t ratio);
    void ClearTaunt(int64_t uid);
    void ClearTaunt();
    int64_t CurTauntId() const { return m_CurTauntId; }
    int32_t GetTauntRatio() const { return m_TauntRatio; }
    const OrderedMap<int64_t, TauntInfo>& GetTaunts() const { return tauntDic; }

    // Impacts.
    bool ImpactRegisterImpact(const ImpactPtr& impact);
    bool ImpactReplaceMutuallyExclusiveImpact(const KavoGame::CImpact& check);
    bool ImpactAddNewImpact(const ImpactPtr& impact, bool active);
    void ImpactReplaceImpact(const ImpactPtr& dst, const ImpactPtr& src, bool active);
    void ImpactOnImpactActived(KavoGame::CImpact& impact);
    void ImpactOnImpactFadeOut(KavoGame::CImpact& impact, bool bDelEffectShow);
    void ImpactCleanupAllFadeOutImpacts();
    void ImpactEnterFrame(int32_t frameIndex);
    int32_t ImpactGetSize() const { return static_cast<int32_t>(m_impacts.size()); }
    const std::vector<ImpactPtr>& ImpactGetImpactList() const { return m_impacts; }
    void ImpactAddSNSeed() { ++m_sNSeedOfImpacts; }
    int32_t ImpactGetSNSeed() const { return m_sNSeedOfImpacts; }
    void ImpactSetSNSeed(int32_t seed) { m_sNSeedOfImpacts = seed; }
    ImpactPtr ImpactGetFirstImpactOfSpecificImpactId(int32_t kindId) const;
    bool ImpactHaveImpactOfSpecificImpactId(int32_t kindId) const {
        return ImpactGetFirstImpactOfSpecificImpactId(kindId) != nullptr;
    }
    ImpactPtr ImpactGetFirstImpactOfSpecificTypeId(int32_t typeId) const;
    /// Fades out up to `needDispel` impacts of the type, or all of them for less than 1; gives how many.
    int32_t ImpactDispelSpecificImpactByTypeId(int32_t typeId, int32_t needDispel);
    void ImpactOnFaintDisplay();
    void ImpactOnDieDisplay();
    void impactOnDamage(int32_t& damage, CCreature* attacker, int32_t skillId, KavoGame::CImpact* damageImpact,
                        bool fadeOutdamage);
    void ImpactOnDamageTarget(int32_t& damage, CCreature* target, int32_t skillId);

protected:
    /// The user's hero answers with its auto-play brain while it has one.
    virtual const CAiMasterPlayer* GetAutoPlayBrain() const { return nullptr; }
    bool StartMove(const CmdFspLogicMove& cmd);
    bool StopMoveCommand();
    bool StartRotation(const CmdFspLogicRotation& cmd);
    /// The charged skill's effect belongs to the presentation; the logic only accepts the command.
    bool StartSendChargeSkill(const IFspCmdType& cmd);
    bool StartCancelSkill(const IFspCmdType& cmd);
    /// The user's hero's next shot picks its target again; false for any other creature.
    bool RequestReScan();
    bool StartUseSkill(const std::shared_ptr<IFspCmdType>& cmd);
    void QueueCommand(const std::shared_ptr<IFspCmdType>& cmd);
    void TickQueuedCommand();
    void SendHead(const struct CmdFspUIHead& cmd);
    void UpdateMoveSpeed();
    int32_t Accelerate() const;
    void FadeOutWithoutLogic(KavoGame::CImpact& impact);
    /// Each impact with a logic that has not faded, in order; impacts without a logic fade on the way.
    template <class Hook>
    void ForEachLiveImpact(const Hook& hook);
    int32_t CurrentFrame() const;

    int32_t m_nextActionTime = 0;
    int32_t m_enterCombatTime = 0;
    int32_t m_soundUid = 0;
    bool m_isVisible = true;
    std::string m_name;
    std::array<int32_t, CREATURE_PROPID_MAX> m_arrCreaturePropNum{};
    /// Per-property bonus in thousandths.
    std::array<int32_t, CREATURE_PROPID_MAX> m_arrExpProPercent{};
    /// A second factor in thousandths, 1000 throughout.
    std::array<int32_t, CREATURE_PROPID_MAX> m_arrAllProPercent{};
    double m_Distance = 0;
    double m_ViewAngle = 0;
    int32_t m_BornAnimId = 0;
    std::vector<ImpactPtr> fadeOuts;
    int32_t m_sNSeedOfImpacts = 0;
    std::vector<ImpactPtr> m_impacts;
    bool m_enableMoveLogic = true;
    bool m_creatureLogicEnabled = true;
    bool m_creatueLogicStopped = true;
    CmdFspEnum m_creatueLogic{};
    KavoGame::Vector2d tempDir;
    KavoGame::Vector2d m_barrierPos;
    std::shared_ptr<IFspCmdType> m_nextSkillCmd;
    int32_t _heroReleaseSkillCount = 0;
    std::vector<std::shared_ptr<KavoGame::CSkill>> mSkills;
    int32_t m_actionTime = 0;
    int32_t m_actionFrame = 0;
    OrderedMap<int32_t, std::shared_ptr<CTarDepParams>> m_dicTarDep;
    OrderedMap<int32_t, std::shared_ptr<KavoGame::CSkillInfo>> m_dicSkillInfo;
    CActionParams m_actionParams;
    std::shared_ptr<CAction> m_actionLogic;
    std::vector<CdInfo> mCooldownTimes;
    int64_t m_CurTauntId = -1;
    int32_t m_TauntRatio = 100;
    OrderedMap<int64_t, TauntInfo> tauntDic;
    std::vector<int64_t> waitDeleteTaunts;
};

}  // namespace kavo
