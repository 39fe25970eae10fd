/*
 * Shows a skill cast: the caster's animation, the effects that fly or land, and the reactions to
 * hits. A cast command fills m_curSkillCmd, Init copies the matching table steps, and Start turns
 * them into timed events. Update advances the skill clock and runs the events that are due; these
 * create effects through CreateEffectEnt, which the bullet, area and curve views adapt. Effects
 * may also be created and removed by command from the logic. Once the count of live effects falls
 * to zero on a removal, the view is marked finished.
 */
#include "fight/view/views/c_view_skill.h"

#include "base/parse.h"
#include "base/text.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/c_creature.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/sync/game_server_manager.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/effect_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_creature.h"

namespace kavo {

namespace {

using KavoGame::eSkillShowType;

/// The random draws of a view are marked as such in the logic's stream.
constexpr int32_t kViewDraw = 500;
// Skills in this list get the small lift kFlatCurveHeight for their curve's control points; the
// others get kCurveHeight.
constexpr int32_t kFlatCurveSkills[] = {610001, 600004};
constexpr float kFlatCurveHeight = 0.004f;
constexpr float kCurveHeight = 5;

int32_t Draw(int32_t count) {
    // Needs a live GameServerManager, since the instance is used without a check. Callers use the
    // result as an index that starts at 0.
    return GameServerManager::Instance()->GetRand(0, count, kViewDraw);
}

/// One of several ids separated by "|", or the one id; 0 for a text that is no number.
int32_t PickAnimation(const std::string& animId) {
    // A single id takes no random draw. A text such as "12|15" is split into two ids, and the draw
    // picks the index of one.
    if (animId.find('|') == std::string::npos)
        return TryParseInt(animId).value_or(0);
    const std::vector<std::string> ids = Split(animId, '|');
    const int32_t pick = Draw(static_cast<int32_t>(ids.size()));
    return TryParseInt(ids.at(static_cast<size_t>(pick))).value_or(0);
}

Vector3 LookEuler(Vector3 dir) {
    return ToEuler(LookRotation(dir));
}

CEffectMgr& Effects() {
    return *CEffectMgr::CreateInstance(true);
}

}  // namespace

// The curve is built once; a later Play overwrites its points in place.
void TweenCurve::Start() {
    if (!m_curveTween)
        m_curveTween.emplace(from, front, back, to);
}

// Must run before OnUpdate, which gives the zero point that means "over" while there is no curve.
// Progress in mFactor is left as it is.
void TweenCurve::Play(bool /*forward*/) {
    Start();
    m_curveTween->p0 = from;
    m_curveTween->p1 = front;
    m_curveTween->p2 = back;
    m_curveTween->p3 = to;
}

// The share of the flight covered per second, computed again when duration differs from the cached
// one. A new duration of 2 s gives 0.5; a new one of zero or less gives 1000, so a step of 1 ms
// already completes the flight.
float TweenCurve::amountPerDelta() {
    if (duration == mDuration)
        return mAmountPerDelta;
    mDuration = duration;
    mAmountPerDelta = duration > 0 ? std::abs(1 / duration) : 1000;
    return mAmountPerDelta;
}

// With a duration of 2 s, a frame of 0.1 s adds 0.05 to the progress. The curve is not evaluated
// at 1 or beyond, so the last point given is that of the last frame before the end.
Vector3 TweenCurve::OnUpdate(float delta) {
    mFactor += amountPerDelta() * delta;
    if (mFactor < 1 && m_curveTween)
        return m_curveTween->GetPointAtTime(mFactor);
    return Vector3(0);
}

// The view is only made here, not registered as CViewObjectMgr::Create would do; it gets updates
// once someone adds it to the registry. A show type without a case gets the plain base view.
std::shared_ptr<CViewSkillBase> CreateSkillView(eSkillShowType showType) {
    switch (showType) {
        case eSkillShowType::SingleBullet:
            return std::make_shared<CViewSkillSingleBullet>();
        case eSkillShowType::MultiBullet:
            return std::make_shared<CViewSkillMultiBullet>();
        case eSkillShowType::Area:
            return std::make_shared<CViewSkillAoe>();
        case eSkillShowType::Curve:
            return std::make_shared<CViewSkillCurve>();
    }
    return std::make_shared<CViewSkillBase>();
}

void CViewSkillBase::DoCmd(const IFspCmdType& cmd) {
    if (LogicSpeedingUp())
        return;
    CViewObject::DoCmd(cmd);
    switch (cmd.GetCmdType()) {
        case CmdFspEnum::eFspSendSkill:
            // Copies just the cast fields into the stored command. This comes before Init, which
            // reads the skill id and the caster from there.
            static_cast<SkillCastFields&>(m_curSkillCmd) = cmd.As<CmdFspSendSkill>();
            Init();
            break;
        case CmdFspEnum::eDynamicEffect: {
            const auto& effect = cmd.As<CmdFspDynamicEffect>();
            if (effect.bCreate)
                CreateEffectEnt(effect.index, effect.pos, nullptr, effect.team);
            else
                RemoveEffectEnt(effect.index);
            break;
        }
        case CmdFspEnum::eHit:
            OnHit(cmd.As<CmdFspHit>());
            break;
        default:
            break;
    }
}

void CViewSkillBase::Init() {
    // Null when the caster has no creature view on the client. Init then returns early, so no step
    // is loaded and Start does not run.
    m_casterMt = std::dynamic_pointer_cast<CViewCreature>(m_curSkillCmd.m_casterMt);
    auto* shows = KavoGame::CsvMgr::Find<KavoGame::CsvSkillShowCfg>(KavoGame::eAC_CsvSkillShowCfg);
    auto* steps = KavoGame::CsvMgr::Find<KavoGame::CsvSkillShowStepCfg>(KavoGame::eAC_CsvSkillShowStepCfg);
    if (!m_casterMt || !shows || !steps)
        return;
    const int32_t skillId = m_curSkillCmd.skillId;
    if (const KavoGame::SkillShowCsvData* show = shows->GetData(skillId))
        m_showType = show->showType;
    const int32_t skin = m_casterMt->GetResId();
    // The steps are copied by value, so the view does not depend on the table's rows afterwards; a
    // missing row becomes an empty optional.
    const auto copy = [](const Step* step) { return step ? std::optional<Step>(*step) : std::nullopt; };
    m_casterData = copy(steps->GetCasterData(skillId, skin));
    m_hitData = copy(steps->GetHitData(skillId, skin));
    KavoGame::CsvSkillShowStepCfg::Steps flights;
    steps->GetFlyData(flights, skillId, skin);
    // From here on m_flyData holds a list, even if it stays empty. It is unset before this point
    // and after Destroy, and that is what the checks on it elsewhere tell apart.
    if (!m_flyData)
        m_flyData.emplace();
    for (const Step* step : flights)
        m_flyData->push_back(*step);
    m_flyHitData = copy(steps->GetFlyHitData(skillId, skin));
    // Comes last because Start reads the steps gathered above.
    Start();
}

// Resets the clock against which the events' begin times are measured. Without a caster step
// nothing is scheduled, neither the cast effect nor the flights.
void CViewSkillBase::Start() {
    m_curSkillTime = 0;
    if (!m_casterData)
        return;
    int32_t anim = PickAnimation(m_casterData->animId);
    // A battle model may swap the chosen animation for its own replacement; a sprite plays the
    // chosen one as it is.
    if (const auto model = GetCasterEnt<BattleEntity>()) {
        anim = model->GetReplacedAnimId(m_curSkillCmd.skillId, anim);
        model->PlayAnima(anim, [] {});
    } else if (const auto sprite = GetCasterEnt<SpriteEntity>()) {
        sprite->PlayAnimation(anim);
    }
    const int32_t effectId = m_casterData->effectId;
    const std::string bone = BindBoneName(static_cast<int32_t>(m_casterData->bindPoint));
    // The event is stored in the view itself, so a strong pointer in its action would form a cycle
    // and keep the view alive.
    const std::weak_ptr<CViewSkillBase> self = std::static_pointer_cast<CViewSkillBase>(shared_from_this());
    // Table times are in milliseconds and event times in seconds: an accelerated start time of 400
    // becomes 0.4. The caster's entity is looked up when the event fires, not now.
    AddEvent({.index = 0,
              .fBeginTime = static_cast<float>(GetAccelerateTime(m_casterData->startTime)) * 0.001f,
              .eventEnd = [self, effectId, bone](int32_t) {
                  if (const std::shared_ptr<CViewSkillBase> view = self.lock())
                      Effects().Create(effectId, view->CasterEntity(), bone, nullptr, 1);
              }});
    // With dynamic effects the flights are not scheduled here; eDynamicEffect commands bring them.
    if (!IsDynamicEffect())
        AddEffectEnt();
    CheckShowCastProgress();
}

// Schedules one event per flight step. The event carries the step's index, which comes back to
// CreateEffectEnt when the step's start time is reached.
void CViewSkillBase::AddEffectEnt() {
    if (!m_flyData)
        return;
    const std::weak_ptr<CViewSkillBase> self = std::static_pointer_cast<CViewSkillBase>(shared_from_this());
    for (int32_t i = 0; i < static_cast<int32_t>(m_flyData->size()); ++i) {
        const Step& step = (*m_flyData)[static_cast<size_t>(i)];
        AddEvent({.index = i,
                  .fBeginTime = static_cast<float>(GetAccelerateTime(step.startTime)) * 0.001f,
                  .eventEnd = [self](int32_t index) {
                      if (const std::shared_ptr<CViewSkillBase> view = self.lock())
                          view->CreateEffectEnt(index, view->m_curSkillCmd.m_endPos, nullptr, 0);
                  }});
    }
}

// The index chooses the flight step. A step with effect id 0, or an effect the manager could not
// make (handle 0), is neither listed nor counted.
void CViewSkillBase::CreateEffectEnt(int32_t index, Vector3 /*tarPos*/, EntityNotify loaded, int32_t /*team*/) {
    if (!m_flyData || index < 0 || index >= static_cast<int32_t>(m_flyData->size()))
        return;
    const Step& step = (*m_flyData)[static_cast<size_t>(index)];
    if (step.effectId == 0)
        return;
    // The effect begins at the cast's start position and faces along its direction; the target
    // position is left to the derived views.
    const int32_t hid =
        Effects().Create(step.effectId, m_curSkillCmd.m_startPos, LookEuler(m_curSkillCmd.m_dirPos), std::move(loaded));
    if (hid == 0)
        return;
    AddEnt(hid);
    ++m_dynimacEffectNum;
}

void CViewSkillBase::RemoveEffectEnt(int32_t index) {
    // A non-null entity also proves that the index lies inside m_listEnt, so the access below
    // needs no check of its own.
    if (const NewEntityPtr ent = GetEnt(index))
        Effects().Destroy(m_listEnt[static_cast<size_t>(index)]);
    // A removal with no effect left to remove ends the view too, so that one whose effects were never made (or
    // never counted) does not stay for ever.
    if (--m_dynimacEffectNum <= 0)
        m_Destory = true;
}

// Prefers the caster's view and falls back to the handle from the cast command. The qualified call
// reads the entity list directly, whatever CViewCreature declares under the same name.
NewEntityPtr CViewSkillBase::CasterEntity() const {
    if (m_casterMt)
        return m_casterMt->CViewBase::GetEnt(0);
    const EntityMgr* entities = EntityMgr::Instance();
    return entities ? entities->GetEnity(m_curSkillCmd.m_casterHid) : nullptr;
}

bool CViewSkillBase::IsBattleEntity() const {
    const NewEntityPtr ent = m_casterMt ? m_casterMt->CViewBase::GetEnt(0) : nullptr;
    return ent && ent->GetEntityType() == eEntityType::eBattleEntity;
}

bool CViewSkillBase::IsSpriteEntity() const {
    const NewEntityPtr ent = m_casterMt ? m_casterMt->CViewBase::GetEnt(0) : nullptr;
    return ent && ent->GetEntityType() == eEntityType::eSpriteEntity;
}

// Follows the caster from render entity to logic object to creature, and lets the creature scale
// the time in milliseconds. Where a link is missing, the time comes back unchanged.
int32_t CViewSkillBase::GetAccelerateTime(int32_t time) const {
    const EntityMgr* entities = EntityMgr::Instance();
    const NewEntityPtr caster = CasterEntity();
    if (!entities || !caster)
        return time;
    const std::shared_ptr<CCreature> creature =
        CThingMgr::GetCreature(entities->GetObjIdByEntityId(caster->GetHandle()));
    return creature ? creature->GetAcceleratedTime(time) : time;
}

void CViewSkillBase::CheckShowCastProgress() {
    const auto* skills = KavoGame::CsvMgr::Find<KavoGame::CsvSkillCfg>(KavoGame::eAC_CsvSkillCfg);
    const KavoGame::SkillCsvInfo* row = skills ? skills->GetSkillInfo(m_curSkillCmd.skillId) : nullptr;
    // The event carries seconds: an ActionTime of 2500 is sent as 2.5.
    if (row && row->isShowCastProgress)
        FG_EventSystemMgr::Instance()->DispatchEvent(FG_GameEvent::BossShowCast,
                                                     static_cast<float>(row->ActionTime) / 1000);
}

// A hit that is not on a player shows just the flight's hit effect at the hit position. Otherwise
// the entity that was hit may play an animation or flash, by creature type, and gets the hit
// effect on a bone.
void CViewSkillBase::OnHit(const CmdFspHit& hit) {
    if (!hit.bPlayer) {
        if (m_flyHitData && m_flyHitData->effectId >= 1)
            Effects().Create(m_flyHitData->effectId, hit.pos, Vector3(0));
        return;
    }
    const EntityMgr* entities = EntityMgr::Instance();
    const NewEntityPtr ent = entities ? entities->GetEnity(hit.hid) : nullptr;
    if (!m_hitData || !ent)
        return;
    if (ent->GetEntityType() == eEntityType::eBattleEntity && hit.nCreatureType == 0) {
        // The entity type checked above is what makes this cast valid.
        auto& model = static_cast<BattleEntity&>(*ent);
        const std::list<int32_t>& supported = model.GetSupportedHitAnims();
        int32_t anim = 0;
        // The model's own hit animations take precedence; the skill table is used when it lists
        // none.
        if (!supported.empty())
            anim = *std::next(supported.begin(), Draw(static_cast<int32_t>(supported.size())));
        else
            anim = PickAnimation(m_hitData->animId);
        // The animation may end after the creature's view is gone; the weak pointer then makes the
        // callback do nothing.
        const std::weak_ptr<LogicView> target = hit.hitMt;
        model.PlayAnima(anim, [target] {
            if (const auto creature = std::dynamic_pointer_cast<CViewCreature>(target.lock()))
                creature->ResetState();
        });
    }
    // Creature types 1 and 2 are sent a hit state through their view's own command path.
    if ((hit.nCreatureType == 1 || hit.nCreatureType == 2) && hit.hitMt) {
        CmdFspState flash;
        flash.type = eMTShowState::OnHit;
        flash.bAdd = true;
        hit.hitMt->DoCmd(flash);
    }
    // The metal variant replaces the normal effect when the target is of the matching monster
    // type, its creature type is not 2, and the table has an id above 0 for it.
    int32_t effect = m_hitData->effectId;
    if (hit.nCreatureType != 2 && hit.monsterType == eMonsterType::CanDestroyedPoliceCar &&
        m_hitData->effectIdOnMetal > 0)
        effect = m_hitData->effectIdOnMetal;
    Effects().Create(effect, ent, BindBoneName(static_cast<int32_t>(m_hitData->bindPoint)), nullptr, 1);
}

void CViewSkillBase::RunEvents(float fdTime) {
    m_curSkillTime += fdTime;
    // An action may schedule more; they are met in this same walk.
    for (size_t i = 0; i < m_listEvent.size(); ++i) {
        // An event with begin time 0 is already due at the first walk, and one that has run is
        // skipped from then on.
        if (m_listEvent[i].bEnd || m_listEvent[i].fBeginTime > m_curSkillTime)
            continue;
        // Marked before the action runs, so that an action which leads back here does not start
        // the same event again.
        m_listEvent[i].bEnd = true;
        // The action is copied because it may add events; the vector could then reallocate and
        // destroy the function while it is running.
        const std::function<void(int32_t)> action = m_listEvent[i].eventEnd;
        if (action)
            action(m_listEvent[i].index);
    }
}

bool CViewSkillBase::Update(float fTime, float fdTime) {
    // The flag is read before the events run: a view told to go still gets this last pass, and one
    // that finishes during the pass is reported at the next Update.
    const bool finished = m_Destory;
    RunEvents(fdTime);
    if ((m_showType == eSkillShowType::SingleBullet || m_showType == eSkillShowType::MultiBullet) && m_Move) {
        for (int32_t i = 0; i < static_cast<int32_t>(m_listEnt.size()); ++i) {
            const NewEntityPtr ent = GetEnt(i);
            MtBaseMoveInfo* segment = GetMoveInfo(i);
            // An entity that is still loading, already gone or without a segment is passed over;
            // the rest go on moving.
            if (!ent || !ent->IsInited() || !segment)
                continue;
            _UpdateMove(fTime, fdTime, *ent, *segment);
            // A zero direction has no orientation, so the entity keeps the one it has.
            if (segment->m_dir != Vector3(0))
                ent->SetDirection(LookEuler(segment->m_dir));
        }
    }
    return !finished;
}

// Effects go back to the effect manager first, while the handles are still listed. RemoveEffectEnt
// does not shorten the list, so the loop meets every index; the base then returns the handles and
// clears the list.
void CViewSkillBase::Destroy() {
    for (int32_t i = 0; i < static_cast<int32_t>(m_listEnt.size()); ++i)
        RemoveEffectEnt(i);
    m_flyData.reset();
    m_listEvent.clear();
    CViewObject::Destroy();
}

// The base reports no result, so growth of the list shows that an effect was made. The old size is
// then the new entity's index.
void CViewSkillSingleBullet::CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) {
    const size_t before = m_listEnt.size();
    CViewSkillBase::CreateEffectEnt(index, tarPos, std::move(loaded), team);
    if (m_listEnt.size() > before)
        m_flyEnt.push_back(GetEnt(static_cast<int32_t>(before)));
}

// The base schedules the flights first; then the table m_listExit gets a false entry for each
// flight step.
void CViewSkillMultiBullet::Start() {
    CViewSkillBase::Start();
    if (m_flyData)
        for (int32_t i = 0; i < static_cast<int32_t>(m_flyData->size()); ++i)
            m_listExit.Set(i, false);
}

void CViewSkillMultiBullet::CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) {
    const size_t before = m_listEnt.size();
    CViewSkillBase::CreateEffectEnt(index, tarPos, std::move(loaded), team);
    if (m_listEnt.size() > before)
        m_flyEnt.push_back(GetEnt(static_cast<int32_t>(before)));
}

// Whatever the index, the effect comes from the first flight step. The base puts it at the start
// position, and for index 0 entity 0 is then moved to the cast's end position.
void CViewSkillAoe::CreateEffectEnt(int32_t index, Vector3 tarPos, EntityNotify loaded, int32_t team) {
    CViewSkillBase::CreateEffectEnt(0, tarPos, std::move(loaded), team);
    if (index != 0)
        return;
    if (const NewEntityPtr first = GetEnt(0))
        first->SetPos(m_curSkillCmd.m_endPos);
}

// Uses the first flight step whatever the index, and adds a curve from the start position to the
// target when that step is marked as flying.
void CViewSkillCurve::CreateEffectEnt(int32_t /*index*/, Vector3 tarPos, EntityNotify loaded, int32_t team) {
    CViewSkillBase::CreateEffectEnt(0, tarPos, std::move(loaded), team);
    if (!m_flyData || m_flyData->empty())
        return;
    const Step& step = m_flyData->front();
    if (step.server_needFly) {
        const bool flat = std::ranges::find(kFlatCurveSkills, step.skillID) != std::end(kFlatCurveSkills);
        const Vector3 lift(0, flat ? kFlatCurveHeight : kCurveHeight, 0);
        TweenCurve curve;
        curve.from = m_curSkillCmd.m_startPos;
        curve.to = tarPos;
        curve.front = lift;
        curve.back = lift;
        // The flight lasts for start and end time together: 200 and 800 ms make 1 s before
        // acceleration.
        curve.duration = static_cast<float>(GetAccelerateTime(step.startTime + step.endTime)) * 0.001f;
        curve.Play(true);
        if (!m_LstTweencurve)
            m_LstTweencurve.emplace();
        // Update moves entity i along curve i, so the order of this list matters.
        m_LstTweencurve->push_back(std::move(curve));
    }
    m_time = 0;
}

bool CViewSkillCurve::Update(float fTime, float fdTime) {
    // The base goes first, so a curve created by an event in this frame is already advanced in the
    // same frame.
    if (!CViewSkillBase::Update(fTime, fdTime))
        return false;
    // No curve means nothing to move, and the view lives on; cleared flight data, by contrast,
    // ends it.
    if (!m_LstTweencurve)
        return true;
    if (!m_flyData)
        return false;
    for (int32_t i = 0; i < static_cast<int32_t>(m_LstTweencurve->size()); ++i) {
        const Vector3 point = (*m_LstTweencurve)[static_cast<size_t>(i)].OnUpdate(fdTime);
        m_time += fdTime;
        // A zero point says that the flight is over; the projectile stays where it stands.
        if (point == Vector3(0))
            continue;
        // The curve supplies x and z; the projectile's height is set to 0.
        if (const NewEntityPtr ent = GetEnt(i))
            ent->SetPos(Vector3(point.x, 0, point.z));
    }
    return true;
}

}  // namespace kavo
