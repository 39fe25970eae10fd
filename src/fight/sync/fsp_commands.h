#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/logic/vector2d.h"
#include "base/vector_types.h"
#include "fight/core/c_object.h"
#include "fight/core/fight_types.h"

/// One instruction inside the fight, built and handed over at once. Logic commands go to a creature's command
/// handling; view commands to a view's `DoCmd`. A receiver switches on `GetCmdType` and then reads the record with
/// `As`, which raises when the kind does not match.
namespace kavo {

class LogicView;

enum class CmdFspEnum : int32_t {
    eFspIdle = 0,
    eFspMove = 1,
    eFspStopMove = 2,
    eFspRotation = 3,
    eFspSendSkill = 4,
    FspSendChargeSkill = 5,
    eFspCancelSkill = 6,
    eFspTaunt = 7,
    eBuff = 8,
    eState = 9,
    eMtBaseDestory = 10,
    eDynamicEffect = 11,
    eHit = 12,
    eSkillAnimaPriority = 13,
    eSkillHookBind = 14,
    eLife = 15,
    eUIHead = 16,
    eSceneCamera = 17,
    eDataCloud = 18,
    eReScan = 19,
};

class IFspCmdType {
public:
    virtual ~IFspCmdType() = default;
    CmdFspEnum GetCmdType() const { return cmdenum; }

    /// Logic and view commands share some kinds, so the record type is named too.
    template <class Command>
    const Command& As() const {
        const auto* command = dynamic_cast<const Command*>(this);
        if (!command)
            throw TypeError("a fight command is not of the kind its receiver reads");
        return *command;
    }

    const CmdFspEnum cmdenum;

protected:
    explicit IFspCmdType(CmdFspEnum kind) : cmdenum(kind) {}
    IFspCmdType(const IFspCmdType&) = default;
};

template <CmdFspEnum kKind>
struct FspCommand : IFspCmdType {
    static constexpr CmdFspEnum kCmdType = kKind;
    FspCommand() : IFspCmdType(kKind) {}
};

// ---- Logic commands ----

struct CmdFspLogicMove : FspCommand<CmdFspEnum::eFspMove> {
    CmdFspLogicMove() = default;
    /// The direction's x and z, and the move kind of the angle in degrees.
    CmdFspLogicMove(Vector3 direction, float angle);
    CmdFspLogicMove(KavoGame::Vector2d dir, MoveEnum moveDir) : m_dir(dir), m_moveDir(moveDir) {}

    KavoGame::Vector2d m_dir;
    KavoGame::Vector2d m_pos;
    MoveEnum m_moveDir = MoveEnum::eFront;
};

/// Both directions: to a creature's logic and to its view.
struct CmdFspStopMove : FspCommand<CmdFspEnum::eFspStopMove> {};

/// From the controls to the user's hero: the aim was let go, so its next shot picks its target again.
struct CmdFspLogicReScan : FspCommand<CmdFspEnum::eReScan> {};

struct CmdFspLogicRotation : FspCommand<CmdFspEnum::eFspRotation> {
    CmdFspLogicRotation() = default;
    CmdFspLogicRotation(KavoGame::Vector2d dir, bool isMove, bool direct)
        : m_dir(dir), m_isMove(isMove), m_direct(direct) {}

    KavoGame::Vector2d m_dir;
    bool m_isMove = false;
    bool m_direct = false;
    bool m_needRato = false;
};

struct CmdFspLogicSendSkill : FspCommand<CmdFspEnum::eFspSendSkill> {
    CmdFspLogicSendSkill() = default;
    /// Without a target the target fields stay kind 0, uid 0.
    CmdFspLogicSendSkill(int32_t skill, const CThing* target, KavoGame::Vector2d pos, KavoGame::Vector2d dirPos);
    CmdFspLogicSendSkill(int32_t skill, const CThing* target, Vector3 pos, Vector3 dirPos);

    int32_t skillId = 0;
    EThingType targetType = EThingType::THINGCLASS_NONE;
    int64_t targetId = 0;
    KavoGame::Vector2d m_startPos;
    KavoGame::Vector2d m_targetPos;
    KavoGame::Vector2d m_dirPos;
};

/// The fields of a skill's start that its view needs, shared by the charged-skill logic command and the view's
/// skill command.
struct SkillCastFields {
    std::shared_ptr<LogicView> m_casterMt;
    int32_t skillId = 0;
    EThingType targetType = EThingType::THINGCLASS_NONE;
    int64_t targetId = 0;
    Vector3 m_startPos{0};
    Vector3 m_endPos{0};
    Vector3 m_dirPos{0};
    int32_t m_casterHid = 0;
    float m_m_protectAnimaTime = 0;
    int32_t m_targetHid = 0;
};

struct CmdFspSendChargeSkill : FspCommand<CmdFspEnum::FspSendChargeSkill>, SkillCastFields {
    CmdFspSendChargeSkill() = default;
    /// The target fields stay unset.
    CmdFspSendChargeSkill(int32_t skill, const CThing* target, float startX, float startY, float startZ, float dirX,
                          float dirY, float dirZ);
};

struct CmdFspLogicCancelSkill : FspCommand<CmdFspEnum::eFspCancelSkill> {
    CmdFspLogicCancelSkill() = default;
    CmdFspLogicCancelSkill(int32_t skill, const CThing* owner);

    int32_t skillId = 0;
    EThingType ownerType = EThingType::THINGCLASS_NONE;
    int64_t ownerId = 0;
};

// ---- View commands ----

struct CmdFspMove : FspCommand<CmdFspEnum::eFspMove> {
    CmdFspMove() = default;
    explicit CmdFspMove(Vector3 dir) : m_dir(dir) {}

    Vector3 m_dir{0};
    MoveEnum m_moveEnum = MoveEnum::eFront;
    bool m_isInCombat = false;
    bool m_moveAni = true;
    bool m_isSprint = false;
};

struct CmdFspRotation : FspCommand<CmdFspEnum::eFspRotation> {
    CmdFspRotation() = default;
    CmdFspRotation(Vector3 rotation, bool direct) : m_ratation(rotation), m_directRat(direct) {}

    Vector3 m_ratation{0};
    /// True turns at once, false smoothly.
    bool m_directRat = true;
};

struct CmdFspSendSkill : FspCommand<CmdFspEnum::eFspSendSkill>, SkillCastFields {
    CmdFspSendSkill() = default;
    CmdFspSendSkill(int32_t skill, const CThing* target, Vector3 startPos, Vector3 dirPos);
};

struct CmdFspBuff : FspCommand<CmdFspEnum::eBuff> {
    bool bAdd = false;
    int32_t effectId = 0;
    /// 6 places the effect at the creature's position.
    int32_t bindType = 0;
    float effectScale = 1;
};

struct CmdFspState : FspCommand<CmdFspEnum::eState> {
    bool bAdd = false;
    eMTShowState type = eMTShowState::None;
    std::vector<int32_t> param;
};

struct CmdFspMtBaseDestory : FspCommand<CmdFspEnum::eMtBaseDestory> {};

struct CmdFspDynamicEffect : FspCommand<CmdFspEnum::eDynamicEffect> {
    /// False removes.
    bool bCreate = true;
    int32_t index = 0;
    int32_t team = 0;
    Vector3 pos{0};
};

struct CmdFspHit : FspCommand<CmdFspEnum::eHit> {
    /// False: the hit struck the ground at `pos`.
    bool bPlayer = false;
    bool bPlayerAni = true;
    /// 2 a player, 1 a boss, 0 anything else.
    int32_t nCreatureType = 0;
    int32_t hid = 0;
    std::shared_ptr<LogicView> hitMt;
    Vector3 pos{0};
    eMonsterType monsterType = eMonsterType::MONSTER_TYPE_NONE;
};

struct CmdFspLife : FspCommand<CmdFspEnum::eLife> {
    /// True alive, false dead.
    bool state = false;
    int32_t realCampId = 0;
    eMonsterType monsterType = eMonsterType::MONSTER_TYPE_NONE;
};

/// One head-bar update; `type` says which fields it uses: 1 name, 2 level, 3 health, 4 floating text, 5 head shown,
/// 6 lock button shown, 8 camp, 11 effect on the head.
struct CmdFspUIHead : FspCommand<CmdFspEnum::eUIHead> {
    int32_t type = 0;
    std::string name;
    int32_t lv = 0;
    int32_t curHp = 0;
    int32_t maxHp = 0;
    eHUDType hudType = eHUDType::NONE;
    std::string hudText;
    bool bShow = false;
    int32_t curExp = 0;
    int32_t maxExp = 0;
    bool bTeam = false;
    int32_t effectId = 0;
    int32_t effectBindPos = 0;
};

struct CmdFspSceneCamera : FspCommand<CmdFspEnum::eSceneCamera> {
    enum class eMethod : int32_t {
        InitCamera = 0,
        SetWatchingHero = 1,
        SetViewType = 2,
        SetDragState = 3,
        OnFov = 4,
        OnShake = 5,
        LookAt = 6,
        LookAtCenter = 7,
        ResetPos = 8,
    };

    int32_t GetMethodType() const { return nMethodId; }

    int32_t nMethodId = 0;
    std::shared_ptr<LogicView> mtCreature;
    Vector3 vPos{0};
    bool bValue = false;
    int32_t nValue = 0;
    float fValue = 0;
    float fHeightOffset = 0;
    float fZOffset = 0;
};

}  // namespace kavo
