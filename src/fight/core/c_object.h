#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/logic/vector2d.h"
#include "base/vector_types.h"
#include "fight/core/c_thing.h"
#include "fight/core/logic_view.h"

namespace kavo::KavoGame {
class StateFold;
}

namespace kavo {

class CCreature;
class CMap;

/// The move kind last sent to the view.
enum class MoveEnum : int32_t { eFront = 0, eLeft = 1, eRight = 2, eBack = 3 };

/// A thing that stands in a fight scene: a logic position and facing, at most one view, a zone and a movement that
/// each logic frame advances. It talks to its view only through view commands and a few direct view calls.
class CObject : public CThing {
public:
    using MoveCallBack = std::function<void()>;

    CObject(EThingType classId, int64_t uid) : CThing(classId, uid) {}

    /// Stores the frame and runs the movement step. False drops the object from the scene.
    virtual bool EnterFrame(int32_t frameIndex);
    virtual bool CreateRenderInterface() { return true; }
    virtual void EnterScene(CMap& scene);
    virtual void LeaveScene(CMap& scene);
    virtual CCreature* GetOwner() { return nullptr; }
    virtual void DoStop() {}
    virtual bool DoMove(KavoGame::Fixed /*speed*/, int32_t /*skillId*/, KavoGame::Vector2d /*dir*/,
                        KavoGame::Fixed /*addSpeedTime*/, bool /*isBarrier*/, bool /*changeDir*/, int32_t /*from*/,
                        MoveEnum /*moveEnum*/) {
        return true;
    }
    virtual void CheckArea() {}
    virtual bool IsDie() const { return false; }
    /// Folds what the logic keeps of the object, each kind adding its own; its parts follow the thing's own.
    virtual void FoldState(KavoGame::StateFold& fold) const;
    /// Tells the view to go: a multi-bullet view loses the effect of this object's bullet, any other view is ended.
    void Destory() override;

    /// Starts or continues a move along `dir`. `addSpeedTime` and `isClentChangeDir` are not used.
    void SetPaths(KavoGame::Vector2d dir, int32_t skillId, KavoGame::Fixed addSpeedTime, KavoGame::Fixed speed,
                  bool isBarrier, bool isClentChangeDir, int32_t from, MoveEnum moveEnum);
    /// Logic units per second; the view hears world units.
    void SetSpeed(KavoGame::Fixed speed, bool resetAni);
    /// Ends the move; only creatures tell their view. `from` is not stored.
    void StopMove(int32_t from);
    void SetTargetPos(KavoGame::Vector2d pos) { m_moveTarget = pos; }
    void SetMoveCallBack(MoveCallBack callBack) { m_moveCallBack = std::move(callBack); }
    /// Without a view only the logic position changes: no zone, no area.
    void SetPos(KavoGame::Vector2d pos);
    /// Flying skill objects stand one unit above the ground.
    void CalcY();
    /// The user's hero keeps its facing while it walks, unless it sprints; reason 7 never turns.
    void SetDir(KavoGame::Vector2d dir, bool isMove, bool m_direct, int32_t form, bool directRot);
    /// The facing alone, before the object has a view.
    void SetFacing(KavoGame::Vector2d dir) { m_dirPos = dir; }
    /// 0, logged, when the view has no entity at the object's index.
    int32_t GetHId() const;

    /// Moves the object between the scene's zones by its position; false only without a scene.
    bool UpdateZone();
    /// The corners of the barrier rectangle round the position.
    void CalcBarrier();
    bool IsContain(KavoGame::Vector2d p) const;
    bool IsCollision(KavoGame::Vector2d pos, KavoGame::Vector2d dir, KavoGame::Vector2d& outPos) const;

    KavoGame::Vector2d GetPos() const { return m_curPos; }
    KavoGame::Vector2d GetDir() const { return m_dirPos; }
    int32_t GetCurFrameIndex() const { return m_curFrameIndex; }
    const std::shared_ptr<LogicView>& GetMtBase() const { return m_mtBase; }
    int32_t GetZoneId() const { return m_zoneId; }
    int32_t GetAreaId() const { return m_AreaId; }
    void SetReachPos(bool reach) { m_reachPos = reach; }
    bool GetReachPos() const { return m_reachPos; }
    bool IsMoving() const { return m_beginMove; }
    bool IsSliding() const { return m_isBarrier; }
    int32_t GetMoveFrom() const { return m_from; }
    KavoGame::Fixed GetMoveSpeed() const { return m_moveSpeed; }
    KavoGame::Vector2d GetMoveDir() const { return m_movedirPos; }
    KavoGame::Vector2d GetCorner(int32_t corner) const;
    void SetMtBase(std::shared_ptr<LogicView> view, int32_t index) {
        m_mtBase = std::move(view);
        m_index = index;
    }
    /// Half-extents across and along the facing; a zero facing uses the object's own.
    void SetBarrierSize(KavoGame::Fixed len, KavoGame::Fixed width, KavoGame::Vector2d dir = {}) {
        m_len = len;
        m_width = width;
        m_dirBarrierPos = dir;
    }

    /// The raw factor of one 32 ms frame: 0.032 truncated.
    static constexpr KavoGame::Fixed kFrameStep = KavoGame::Fixed::FromRaw(2097);
    /// Keeps stepping a move that rounds to nothing; its view move carries no animation.
    static constexpr int32_t kFromNoAni = 4;
    /// Never turns the facing.
    static constexpr int32_t kFromKeepDir = 7;
    /// The slide along an obstacle that the movement step starts.
    static constexpr int32_t kFromSlide = 11;
    static constexpr int32_t kFromSprint = 100;

protected:
    void MoveStep();

    Vector3 m_newPos{0};
    /// Null for an object without presentation.
    std::shared_ptr<LogicView> m_mtBase;
    KavoGame::Vector2d m_curPos;
    Vector3 m_rotate{0};
    KavoGame::Vector2d m_dirPos;
    KavoGame::Vector2d m_movedirPos;
    MoveEnum m_moveEnum = MoveEnum::eFront;
    /// Zero means no target.
    KavoGame::Vector2d m_moveTarget;
    int32_t m_moveSkillId = 0;
    KavoGame::Fixed m_moveSpeed;
    bool m_beginMove = false;
    bool m_isBarrier = false;
    KavoGame::Vector2d m_lastDirPos;
    MoveCallBack m_moveCallBack;
    int32_t m_AreaId = 0;
    KavoGame::Vector2d m_pos1, m_pos2, m_pos3, m_pos4;
    KavoGame::Fixed m_len, m_width;
    KavoGame::Vector2d m_dirBarrierPos;
    int32_t m_curFrameIndex = 0;
    /// Below 1: in no zone.
    int32_t m_zoneId = 0;
    int32_t m_index = 0;
    bool m_reachPos = false;
    int32_t m_from = 0;
};

}  // namespace kavo
