#include "fight/view/views/c_view_object.h"

#include <algorithm>

#include "base/error.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {

void CViewBase::DoCmd(const IFspCmdType& cmd) {
    if (cmd.GetCmdType() == CmdFspEnum::eMtBaseDestory)
        m_Destory = true;
}

void CViewBase::AddEnt(int32_t hid) {
    if (std::find(m_listEnt.begin(), m_listEnt.end(), hid) == m_listEnt.end())
        m_listEnt.push_back(hid);
}

const MtBaseMoveInfo* CViewObject::Segment(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_listMoveInfo.size()))
        return nullptr;
    return &m_listMoveInfo[static_cast<size_t>(index)];
}

MtBaseMoveInfo* CViewObject::GetMoveInfo(int32_t index) {
    return const_cast<MtBaseMoveInfo*>(Segment(index));
}

void CViewObject::SetPos(Vector3 pos, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_pos = pos;
}

void CViewObject::SetBarrier(bool isBarrier, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_isBarrier = isBarrier;
}

Vector3 CViewObject::GetPos(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    if (!segment)
        throw RangeError("a view has no move segment " + std::to_string(index));
    return segment->m_pos;
}

void CViewObject::SetDir(Vector3 dir, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_dir = dir;
}

Vector3 CViewObject::GetDir(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    return segment ? segment->m_dir : Vector3(0);
}

void CViewObject::SetSpeed(float speed, int32_t index, bool /*resetAni*/) {
    MtBaseMoveInfo* segment = GetMoveInfo(index);
    if (segment && !m_Destory)
        segment->m_speed = speed;
}

float CViewObject::GetSpeed(int32_t index) const {
    const MtBaseMoveInfo* segment = Segment(index);
    return segment ? segment->m_speed : 0;
}

void CViewObject::SetTeleport(bool isTeleport, int32_t index) {
    if (MtBaseMoveInfo* segment = GetMoveInfo(index))
        segment->m_teleport = isTeleport;
}

}  // namespace kavo
