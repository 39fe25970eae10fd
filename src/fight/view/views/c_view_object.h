#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fight/core/logic_view.h"
#include "platform/engine/maths.h"

namespace kavo {

class BattleEntity;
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

/// The base of every view: the render entities it owns and the logic's word that it is to go. The logic reaches a
/// view only through `LogicView`.
class CViewBase : public LogicView, public std::enable_shared_from_this<CViewBase> {
public:
    ~CViewBase() override = default;

    /// The base hears only the destroy command; every view calls it first.
    void DoCmd(const IFspCmdType& cmd) override;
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

    bool m_Destory = false;
};

/// A view that moves: one move segment per entity index. Calls for a segment past the end are ignored.
class CViewObject : public CViewBase {
public:
    std::string GetTypeName() const override { return "KavoGame.CViewObject"; }

    void AddMoveInfo(const MtBaseMoveInfo& info) { m_listMoveInfo.push_back(info); }
    void AddSegment() override { AddMoveInfo(MtBaseMoveInfo{}); }
    /// Null past the end.
    MtBaseMoveInfo* GetMoveInfo(int32_t index);

    void SetPos(Vector3 pos, int32_t index) override;
    void SetBarrier(bool isBarrier, int32_t index) override;
    /// Raises for a segment that does not exist.
    virtual Vector3 GetPos(int32_t index) const;
    void SetDir(Vector3 dir, int32_t index) override;
    virtual Vector3 GetDir(int32_t index) const;
    /// Ignored once the view has been told to go.
    void SetSpeed(float speed, int32_t index, bool resetAni) override;
    virtual float GetSpeed(int32_t index) const;
    void SetTeleport(bool isTeleport, int32_t index) override;

    /// Entity 0 when it is a battle entity, the thing's main model; null without one.
    std::shared_ptr<BattleEntity> MainModel() const;
    bool HasModel() const override;
    void ModelTrigger(std::string_view name) override;
    void SetModelBool(std::string_view name, bool value) override;
    void SetModelInt(std::string_view name, int32_t value) override;
    void ReplaceSkillAnim(int32_t skillId, int32_t animId) override;
    void PlayAnima(int32_t animaId) override;
    void RageLooks(int32_t hitAnima, float scale, float seconds) override;
    void CreateBoneEffect(int32_t effectId, std::string_view bone) override;

    /// Moves the entity one render frame along the segment, smoothing the 32 ms logic steps, and gives where it put
    /// it.
    Vector3 _UpdateMove(float fTime, float fdTime, NewEntity& ent, MtBaseMoveInfo& moveInfo);

    bool m_bMaster = false;
    std::vector<MtBaseMoveInfo> m_listMoveInfo;

private:
    const MtBaseMoveInfo* Segment(int32_t index) const;
};

/// The client's view behind a logic view; null for none and for a view of the logic alone.
inline std::shared_ptr<CViewObject> ClientView(const std::shared_ptr<LogicView>& view) {
    return std::dynamic_pointer_cast<CViewObject>(view);
}

/// The logic frame being executed, 0 without a frame manager.
int32_t CurrentLogicFrame();
/// Whether the logic is fast-forwarding through loading, when views show nothing.
bool LogicSpeedingUp();

}  // namespace kavo
