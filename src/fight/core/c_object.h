#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/logic/vector2d.h"
#include "fight/core/c_thing.h"
#include "platform/engine/maths.h"

namespace kavo {

class CCreature;
class CMap;
class CViewObject;

/// The move kind last sent to the view.
enum class MoveEnum : int32_t { eFront = 0, eLeft = 1, eRight = 2, eBack = 3 };

/// A thing that stands in a fight scene: a logic position and facing, at most one view, a zone and a movement that
/// each logic frame advances. It talks to its view only through view commands and a few direct view calls.
class CObject : public CThing {
public:
    using MoveCallBack = std::function<void()>;

    CObject(EThingType classId, int64_t uid) : CThing(classId, uid) {}

    /// False drops the object from the scene.
    virtual bool EnterFrame(int32_t frameIndex) {
        m_curFrameIndex = frameIndex;
        return true;
    }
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
    /// Tells the view to go: a multi-bullet view loses the effect of this object's bullet, any other view is ended.
    void Destory() override;

    KavoGame::Vector2d GetPos() const { return m_curPos; }
    KavoGame::Vector2d GetDir() const { return m_dirPos; }
    int32_t GetCurFrameIndex() const { return m_curFrameIndex; }
    const std::shared_ptr<CViewObject>& GetMtBase() const { return m_mtBase; }
    int32_t GetZoneId() const { return m_zoneId; }
    int32_t GetAreaId() const { return m_AreaId; }
    void SetReachPos(bool reach) { m_reachPos = reach; }
    bool GetReachPos() const { return m_reachPos; }

protected:
    Vector3 m_newPos{0};
    /// Null for an object without presentation.
    std::shared_ptr<CViewObject> m_mtBase;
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
