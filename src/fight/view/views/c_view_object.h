#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo {

class IFspCmdType;
class NewEntity;
using NewEntityPtr = std::shared_ptr<NewEntity>;

/// One move segment of a view, in world units, as the logic last reported it.
struct MtBaseMoveInfo {
    bool m_teleport = false;
    Vector3 m_pos{0};
    Vector3 m_dir{0};
    float m_speed = 0;
    bool m_isBarrier = false;
    /// The drift allowed, in logic steps.
    int32_t RepairFramesMin = 1;
    /// The logic frame at which the view last moved by prediction or steering.
    int32_t FrameBlockIndex = 0;
};

/// The kinds of view. Only skill views set one; `MtSkill_MultiBullet` marks the views whose flight effects come and
/// go by dynamic-effect commands.
enum class eMtType : int32_t {
    MtSkill_Base = 0,
    MtSkill_SingleBullet = 1,
    MtSkill_MultiBullet = 2,
    MtSkill_Aoe = 3,
    MtCreature = 4,
    MtScene = 5,
    MtModule = 6,
    None = 7,
};

/// The base of every view: the render entities it owns and the logic's word that it is to go. The logic reaches a
/// view only through `DoCmd` and the move-segment calls of `CViewObject`.
class CViewBase : public std::enable_shared_from_this<CViewBase> {
public:
    virtual ~CViewBase() = default;

    /// The base hears only the destroy command; every view calls it first.
    virtual void DoCmd(const IFspCmdType& cmd);
    /// False once the view is finished; the registry then destroys it. Times are in seconds.
    virtual bool Update(float fTime, float fdTime);
    /// Returns the entities to the entity manager, which may cache them.
    virtual void Destroy();
    virtual bool GetIsDestory() const { return m_Destory; }
    /// The class name the developer panel lists.
    virtual std::string GetTypeName() const { return "KavoGame.CViewBase"; }

    void AddEnt(int32_t hid);
    /// Null for an index outside the list and for a handle the entity manager no longer knows.
    NewEntityPtr GetEnt(int32_t index) const;
    /// The handle stays in the list.
    void RemoveEnt(int32_t index);

    eMtType m_mtType = eMtType::None;
    std::vector<int32_t> m_listEnt;
    bool m_Destory = false;
};

/// A view that moves: one move segment per entity index. Calls for a segment past the end are ignored.
class CViewObject : public CViewBase {
public:
    std::string GetTypeName() const override { return "KavoGame.CViewObject"; }

    void AddMoveInfo(const MtBaseMoveInfo& info) { m_listMoveInfo.push_back(info); }
    /// Null past the end.
    MtBaseMoveInfo* GetMoveInfo(int32_t index);

    virtual void SetPos(Vector3 pos, int32_t index);
    virtual void SetBarrier(bool isBarrier, int32_t index);
    /// Raises for a segment that does not exist.
    virtual Vector3 GetPos(int32_t index) const;
    virtual void SetDir(Vector3 dir, int32_t index);
    virtual Vector3 GetDir(int32_t index) const;
    /// Ignored once the view has been told to go.
    virtual void SetSpeed(float speed, int32_t index, bool resetAni);
    virtual float GetSpeed(int32_t index) const;
    virtual void SetTeleport(bool isTeleport, int32_t index);

    /// Moves the entity one render frame along the segment, smoothing the 32 ms logic steps, and gives where it put
    /// it.
    Vector3 _UpdateMove(float fTime, float fdTime, NewEntity& ent, MtBaseMoveInfo& moveInfo);

    bool m_bMaster = false;
    std::vector<MtBaseMoveInfo> m_listMoveInfo;

private:
    const MtBaseMoveInfo* Segment(int32_t index) const;
};

/// The logic frame being executed, 0 without a frame manager.
int32_t CurrentLogicFrame();
/// Whether the logic is fast-forwarding through loading, when views show nothing.
bool LogicSpeedingUp();

}  // namespace kavo
