#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/maths.h"

namespace kavo {

class IFspCmdType;

/// One move segment of a view, in world units, as the logic last reported it.
struct MtBaseMoveInfo {
    bool m_teleport = false;
    Vector3 m_pos{0};
    Vector3 m_dir{0};
    float m_speed = 0;
    bool m_isBarrier = false;
    /// The drift allowed, in logic steps.
    int32_t RepairFramesMin = 1;
    int32_t FrameBlockIndex = 0;
};

/// The kinds of view.
enum class eMtType : int32_t { None = 0, MtSkill_MultiBullet = 2 };

/// The base of every view: the render entities it owns and the logic's word that it is to go. The logic reaches a
/// view only through `DoCmd` and the move-segment calls of `CViewObject`.
class CViewBase {
public:
    virtual ~CViewBase() = default;

    /// The base hears only the destroy command; every view calls it first.
    virtual void DoCmd(const IFspCmdType& cmd);
    /// False once the view is finished; the registry then destroys it.
    virtual bool Update(float /*fTime*/, float /*fdTime*/) { return !m_Destory; }
    virtual void Destroy() { m_listEnt.clear(); }
    virtual bool GetIsDestory() const { return m_Destory; }

    void AddEnt(int32_t hid);

    eMtType m_mtType = eMtType::None;
    std::vector<int32_t> m_listEnt;
    bool m_Destory = false;
};

/// A view that moves: one move segment per entity index. Calls for a segment past the end are ignored.
class CViewObject : public CViewBase {
public:
    void AddMoveInfo(const MtBaseMoveInfo& info) { m_listMoveInfo.push_back(info); }
    MtBaseMoveInfo* GetMoveInfo(int32_t index);

    virtual void SetPos(Vector3 pos, int32_t index);
    virtual void SetBarrier(bool isBarrier, int32_t index);
    /// Raises for a segment that does not exist.
    virtual Vector3 GetPos(int32_t index) const;
    virtual void SetDir(Vector3 dir, int32_t index);
    virtual Vector3 GetDir(int32_t index) const;
    virtual void SetSpeed(float speed, int32_t index, bool resetAni);
    virtual float GetSpeed(int32_t index) const;
    virtual void SetTeleport(bool isTeleport, int32_t index);

    bool m_bMaster = false;
    std::vector<MtBaseMoveInfo> m_listMoveInfo;

private:
    const MtBaseMoveInfo* Segment(int32_t index) const;
};

}  // namespace kavo
