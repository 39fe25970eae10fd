/*
 * Runs what the user's own hero does beyond other players: holding a target, clearing goal areas
 * it walks into and pointing an arrow at the next one. EnterScene subscribes to MapAreaGuard and
 * Destory unsubscribes. CheckArea hides a shown area and dispatches that event with false, which
 * takes the arrow down in OnMapAreaGuardEvent; the same event with true creates the arrow and
 * remembers its area. Target and goal area are held weakly, so either can vanish between calls.
 */
#include "base/logic/fixed_math.h"
#include "fight/ai/brains/c_ai_master_player.h"
#include "fight/core/c_map.h"
#include "fight/core/c_map_area_obj_mgr.h"
#include "fight/core/c_player.h"
#include "fight/core/fight_effects.h"
#include "fight/core/logic_view.h"
#include "fight/core/master_controls.h"
#include "fight/core/tabl_select.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/fsp_commands.h"

namespace kavo {

using KavoGame::Fixed;
namespace FixedMath = KavoGame::FixedMath;

namespace {

constexpr int32_t kNoArea = -1;
constexpr float kArrowReach = 3.0f;
// A twentieth as the fight's fixed point has it: 0.05 is 3276 / 65536.
constexpr int64_t kFloorRaw = 3276;

// Adding and removing both build the delegate here, so that RemoveListener gets the same owner and
// method that AddListener got.
FGEventDelegate GuardListener(const std::weak_ptr<CMasterPlayer>& master) {
    return {master, &CMasterPlayer::OnMapAreaGuardEvent};
}

}  // namespace

void CMasterPlayer::Destory() {
    CPlayer::Destory();
    // shared_from_this needs a living owner, so this cannot be left to a destructor.
    FG_EventSystemMgr::Instance()->RemoveListener(
        FG_GameEvent::MapAreaGuard, GuardListener(std::static_pointer_cast<CMasterPlayer>(shared_from_this())));
    FightEffects::Current().DestroyEffect(std::exchange(guardEffect, 0));
    if (m_AiMaster)
        m_AiMaster->UnInit();
}

void CMasterPlayer::EnterScene(CMap& scene) {
    CPlayer::EnterScene(scene);
    FG_EventSystemMgr::Instance()->AddListener(
        FG_GameEvent::MapAreaGuard, GuardListener(std::static_pointer_cast<CMasterPlayer>(shared_from_this())));
    guardEffect = 0;
}

CCreature* CMasterPlayer::GetCurTarget() const {
    // The raw pointer owns nothing: it is null when the creature is gone, and otherwise good only
    // while something else keeps the creature alive.
    return m_target.lock().get();
}

void CMasterPlayer::SetTarget(CCreature* target) {
    if (!target) {
        m_target.reset();
        return;
    }
    m_target = std::static_pointer_cast<CCreature>(target->shared_from_this());
}

CCreature* CMasterPlayer::GetTarget(int32_t skillId, float skillDistance) {
    const bool nearMonster = skillId == kNearMonsterSkill;
    const std::shared_ptr<CCreature> target = m_target.lock();
    // A living, breakable target is kept until needReScan is set; out of skill range it still goes
    // through a selection. The target is read again for the return value, since a selection may
    // have replaced it.
    if (target && !target->isUnbreakable() && !target->IsDie() && !needReScan) {
        if (FixedMath::ToFloat(GetPos().Distance(target->GetPos())) > skillDistance)
            TablSelect::OnTable(skillDistance, nearMonster);
        return GetCurTarget();
    }
    TablSelect::OnTable(skillDistance, nearMonster);
    needReScan = false;
    return GetCurTarget();
}

CCreature* CMasterPlayer::GetInteractTarget(float skillDistance) {
    const std::shared_ptr<CCreature> target = m_target.lock();
    // Unlike in GetTarget, an unbreakable target is kept here.
    if (target && !target->IsDie() && !needReScan) {
        if (FixedMath::ToFloat(GetPos().Distance(target->GetPos())) > skillDistance)
            TablSelect::OnTableInteractBuild(skillDistance);
        return GetCurTarget();
    }
    TablSelect::OnTableInteractBuild(skillDistance);
    needReScan = false;
    return GetCurTarget();
}

void CMasterPlayer::UpdateFaceToTarget() {
    const std::shared_ptr<CCreature> target = m_target.lock();
    if (!target)
        return;
    CmdFspLogicRotation rotation(target->GetPos() - GetPos(), false, true);
    rotation.m_needRato = false;
    SendRotationMessage(rotation);
}

bool CMasterPlayer::PlayPassiveSkill() {
    if (useBulletCount < AutoSkillCostBulletCount)
        return false;
    PlayerUseSkillByIndex(2, nullptr);
    // Bullets beyond the cost are dropped: at a cost of 10, a count of 12 goes back to 0, not to
    // 2.
    useBulletCount = 0;
    return true;
}

void CMasterPlayer::OnDamage(int32_t damage, CCreature* attacker, bool critical, int32_t skillId,
                             KavoGame::CImpact* impact, bool fadeOutdamage, bool headShot) {
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (damage > 0 && map && map->IsMasterLockHP() && !isUnbreakable() && map->IsWinGame) {
        const int32_t floor =
            FixedMath::ToInt(FixedMath::Mul(FixedMath::Create(GetMaxHP()), Fixed::FromRaw(kFloorRaw)));
        // With a maximum of 1005 the floor is 50. At 80 HP, damage of 60 would leave 20, so it is
        // cut to 30 and the hero stays at 50.
        if (floor >= GetHP() - damage)
            damage = GetHP() - floor;
    }
    CPlayer::OnDamage(damage, attacker, critical, skillId, impact, fadeOutdamage, headShot);
}

void CMasterPlayer::CheckArea() {
    int32_t areaId = kNoArea;
    // The list is a copy, so listeners may add or remove areas during the dispatch. Where areas
    // overlap, the last one containing the hero gives the id.
    for (const std::shared_ptr<CMapAreaObj>& area : CMapAreaObjMgr::GetAreaObjDic()) {
        if (!area || !area->IsContain(GetPos()))
            continue;
        if (area->IsShow()) {
            // Hidden before the dispatch, so listeners already find the area hidden and the next
            // check does not announce it again.
            area->SetShow(false);
            FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::MapAreaGuard, FGEventArg::List{false, area});
        }
        areaId = area->GetDataTypeId();
    }
    if (m_AreaId != areaId)
        m_AreaId = areaId;
    PlaceGuardArrow();
}

void CMasterPlayer::PlayWalk(bool active) {
    if (m_mtBase)
        m_mtBase->SetModelBool("walk", active);
}

void CMasterPlayer::ChangeWeapon(int32_t index) {
    if (m_mtBase)
        m_mtBase->SetModelInt("gunpos", index);
}

void CMasterPlayer::PlaceGuardArrow() {
    const std::shared_ptr<CMapAreaObj> area = curTargetMapArea.lock();
    if (!area)
        return;
    const Vector3 from = CMap::LogicToWorld(GetPos());
    const Vector3 offset = CMap::LogicToWorld(area->GetPos()) - from;
    // Normalizing a zero vector would divide by zero, so a hero standing exactly on the area's
    // position gets no direction and the arrow sits on him.
    const Vector3 forward = glm::length(offset) > 0.0f ? glm::normalize(offset) : Vector3(0);
    FightEffects::Current().PlaceEffect(guardEffect, from + forward * kArrowReach, forward);
}

void CMasterPlayer::SetUiCd(int32_t skillId, float cd) {
    // Skills listed in m_dicCdId show no cooldown through this path.
    if (m_dicCdId.Contains(skillId))
        return;
    MasterControls::Current().ShowSkillCooldown(GetHeroID(), skillId, cd);
}

void CMasterPlayer::OnMapAreaGuardEvent(const FGEventArg& para) {
    const FGEventArg::List& payload = para.AsList();
    // The payload is a flag, true to show and false to hide, followed by the area.
    if (payload.size() < 2)
        return;
    const std::shared_ptr<CMapAreaObj> area = payload[1].Unbox<CMapAreaObj>();
    FightEffects& effects = FightEffects::Current();
    if (!payload[0].AsBool()) {
        // By handle, so that an arrow still loading goes too.
        effects.DestroyEffect(std::exchange(guardEffect, 0));
        // Only the area being guarded is forgotten; hiding another one leaves the remembered goal
        // in place.
        if (area && curTargetMapArea.lock() == area)
            curTargetMapArea.reset();
        return;
    }
    effects.DestroyEffect(guardEffect);
    // The load may finish after the hero is gone, and a strong pointer in the callback would keep
    // him alive until then.
    const std::weak_ptr<CMasterPlayer> weak = std::static_pointer_cast<CMasterPlayer>(shared_from_this());
    guardEffect =
        effects.CreateEffectLoaded(kGuardEffect, CMap::LogicToWorld(GetPos()), m_dirPos.ToVector3(0.0f) * 0.5f, [weak] {
            if (const std::shared_ptr<CMasterPlayer> master = weak.lock())
                master->PlaceGuardArrow();
        });
    curTargetMapArea = area;
}

}  // namespace kavo
