#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "fight/core/c_object.h"
#include "fight/core/mt_info.h"
#include "fight/view/entities/entity_info.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

class BattleEntity;
class BattleControlModule;
class CThingHead;
struct CmdFspBuff;
struct CmdFspState;
struct CmdFspLife;
struct CmdFspUIHead;

enum class eMTState : int32_t { Idle = 0, Move = 1, Jump = 2, Fly = 3 };

/// The view of one fight creature: its model (a battle entity), its head, its buff effects and display states. It
/// moves the model between logic frames along segment 0 and turns the creature's commands into animation, shaders,
/// effects and head changes.
class CViewCreature : public CViewObject {
public:
    using Loaded = std::function<void()>;

    CViewCreature();
    ~CViewCreature() override;

    std::string GetTypeName() const override { return "KavoGame.CViewCreature"; }

    void DoCmd(const IFspCmdType& cmd) override;
    bool Update(float fTime, float fdTime) override;
    /// Takes down its effects and head, then returns its entities.
    void Destroy() override;
    void SetSpeed(float speed, int32_t index, bool resetAni) override;
    virtual void PlayMoveStop(bool isInCombat);
    virtual void PlayMove(MoveEnum moveEnum, bool isInCombat, bool isSprint, bool plyaAni);

    /// Makes the head and the model; `onEntityLoad` runs once, when the model has loaded.
    void Create(const MtCreatureInfo& mtInfo, Loaded onEntityLoad);
    void CreateCreature(const MtCreatureInfo& info, Loaded loaded) override { Create(info, std::move(loaded)); }
    void SetMaster(bool bMaster) { m_bMaster = bMaster; }
    /// The model, null while there is none or when it is no battle entity.
    std::shared_ptr<BattleEntity> GetEnt() const;
    void PlayIdle();
    /// A zero direction is ignored.
    void DirectRotate(Vector3 dir);
    /// Turns towards `dir` over `time` seconds; a zero direction is ignored.
    void StartRotate(Vector3 dir, float time);
    void SetShowState(eMTShowState type, bool bSet);
    bool CheckState(eMTShowState type) const;
    bool IsVisible() const { return !CheckState(eMTShowState::AlphaToHide); }
    /// The animation speed of the model.
    void SetAccelerate(float speed) override;
    void SetScale(Vector3 scale);
    int32_t GetResId() const;
    int32_t ModelId() const override { return GetResId(); }
    Ref<Node> GetObject() const;
    void SetHpAndCamp(const NewEntityPtr& ent);
    void SetCamp(const NewEntityPtr& ent, bool bTeam);
    /// The user's hero has changed: the foot ring goes.
    void DestoryCamp();
    /// Applied at once when the model is there; otherwise kept.
    void SetBarrierData(Vector3 pos, float dir, Vector3 scale) override;
    static std::shared_ptr<BattleControlModule> GetBattleControlModule();
    void SetShadow(const NewEntityPtr& /*ent*/) {}
    void SetCollider(const NewEntityPtr& /*ent*/) {}
    void SetCamp(const NewEntityPtr& /*ent*/) {}
    void ResetState() {}

    std::unique_ptr<CThingHead> m_head;
    MtCreatureInfo m_mtInfo;
    float m_headPosOffset = 0;
    bool m_bDead = false;
    bool m_bShowCmap = false;
    bool m_bTeam = false;
    /// Effect handles; 0 for none.
    int32_t m_footHid = 0;
    int32_t m_shadowHid = 0;
    int32_t m_deadEffectHid = 0;
    /// Buff effect id to the handles of the effects shown for it.
    std::unique_ptr<OrderedMap<int32_t, std::vector<int32_t>>> m_dicBuff;
    eMTState m_state = eMTState::Idle;
    bool m_stateFly = false;
    /// A bit (1 << state) for each display state that is on.
    int32_t m_iShowState = 0;
    Loaded entityLoadCb;
    Vector3 _barrierPos{0};
    float _barrierDir = 0;
    Vector3 _barrierScale{1};
    bool _isBarrier = false;
    Quaternion m_rotateCurQua{1, 0, 0, 0};
    Quaternion m_rotateDestQua{1, 0, 0, 0};
    float m_rotateTime = 0;
    float m_rotateCurTime = 0;
    bool m_bRotateing = false;

private:
    void OnEntityLoaded(const NewEntityPtr& ent);
    void SetBarrierCollider();
    void OnBuff(const CmdFspBuff& cmd, const std::shared_ptr<BattleEntity>& model);
    void OnState(const CmdFspState& cmd, const std::shared_ptr<BattleEntity>& model);
    void OnLife(const CmdFspLife& cmd, const std::shared_ptr<BattleEntity>& model);
    void OnHead(const CmdFspUIHead& cmd, const std::shared_ptr<BattleEntity>& model);
    void ShowEffect(int32_t hid, bool show) const;
};

/// A creature of the strategy map: the creature plays its own animations, so its view only moves it, from the
/// first position update to the next stop.
class CViewSlgCreature final : public CViewCreature {
public:
    std::string GetTypeName() const override { return "KavoGame.CViewSlgCreature"; }

    void SetPos(Vector3 pos, int32_t index) override;
    void PlayMoveStop(bool /*isInCombat*/) override { m_state = eMTState::Idle; }
    void PlayMove(MoveEnum /*moveEnum*/, bool /*isInCombat*/, bool /*isSprint*/, bool /*plyaAni*/) override {
        m_state = eMTState::Move;
    }
};

}  // namespace kavo
