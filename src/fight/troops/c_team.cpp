/*
 * Runs one troop team through its battle, from its formation to its withdrawal and clean-up.
 * Orders such as CheckShouldMove and SetAttackTarget store targets and flags; EnterFrame then
 * works through turn, march, creature steps, entry walks, attack and layout in that order. Attack
 * links are kept on both teams, so SetAttackTarget and SetAttackMeTeam change them together. At
 * zero hit points OnDie breaks these links and starts a retreat whose end callback has CTeamMgr
 * remove the team.
 */
#include "fight/troops/c_team.h"

#include "base/arithmetic.h"
#include "fight/sync/fsp_commands.h"
#include "fight/troops/c_slg_creature.h"
#include "fight/troops/c_slg_creature_mgr.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team_mgr.h"
#include "fight/troops/ui/ui_panel_slg.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {
namespace {

constexpr Vector3 kForward{0, 0, 1};
/// A turn smaller than this, in degrees, is no turn.
constexpr float kMinTurn = 1;
/// How far a beaten team withdraws, in world units.
constexpr float kRetreat = 0.004f;

float SqrLength(Vector3 v) {
    return glm::dot(v, v);
}

}  // namespace

// Init runs after make_shared because a team has no shared owner inside its constructor, so
// nothing could take a weak pointer to it there.
std::shared_ptr<CTeam> CTeam::New(int64_t id, TeamCamp camp, SlgTeamInput input, std::optional<Vector3> pos,
                                  std::optional<Quaternion> dir, bool isBattle, bool wholeTeam) {
    auto team = std::make_shared<CTeam>(Key{}, id, camp, pos, dir, isBattle, wholeTeam);
    team->Init(std::move(input));
    return team;
}

CTeam::CTeam(Key /*key*/, int64_t id, TeamCamp camp, std::optional<Vector3> pos, std::optional<Quaternion> dir,
             bool isBattle, bool wholeTeam)
    : mTeamID(id),
      mTeamCamp(camp),
      mTeamPos(pos.value_or(Vector3(0))),
      mTeamDir(dir.value_or(Quaternion(1, 0, 0, 0))),
      m_wholeTeamMode(wholeTeam),
      mIsSlgBattle(isBattle) {}

CTeam::~CTeam() {
    m_uiOffsetTween.Kill();
}

void CTeam::Init(SlgTeamInput input) {
    CreateTeamLayout(AdjustTeamInput(input));
    CreatureEnterMap(input);
    InitMaxHP(input);
    mCurLayoutDic = &mTeamLayoutDic;
}

// Teams that are gone are skipped, but their entries stay in the list. The result is a copy that
// later changes to the list don't touch.
std::vector<std::shared_ptr<CTeam>> CTeam::GetAttackMeTeams() const {
    std::vector<std::shared_ptr<CTeam>> teams;
    for (const std::weak_ptr<CTeam>& weak : mAttackMeTeamList)
        if (std::shared_ptr<CTeam> team = weak.lock())
            teams.push_back(std::move(team));
    return teams;
}

// Team 7 numbers its creatures 7001, 7002 and so on, so the ids of different teams stay apart
// while a team makes fewer than 1000. Overflow wraps around.
int64_t CTeam::GenerateCID() {
    ++m_CID;
    return WrappingAdd(WrappingMultiply(mTeamID, int64_t{1000}), m_CID);
}

bool CTeam::CheckIsAllCreatrueCanMove() const {
    for (const auto& [id, creature] : mSlgCreatureDic)
        if (!creature->CanMove())
            return false;
    return true;
}

// A point within the arrival distance of 0.0002 units changes nothing: a move already under way
// keeps its old target, and the answer is then still true.
bool CTeam::CheckShouldMove(Vector3 tarPos, bool checkRot) {
    if (SqrLength(mTeamPos - tarPos) > ToMovSqrDis) {
        mShouldMov = true;
        mTeamTargetPos = tarPos;
        mShouldCreatureMov = true;
        if (checkRot)
            CheckShouldRot();
    }
    return mShouldMov;
}

bool CTeam::CheckShouldRot(std::optional<Vector3> tarDir) {
    const Vector3 dir = tarDir.value_or(mTeamTargetPos - mTeamPos);
    if (Approximately(dir, Vector3(0)))
        return false;
    const Quaternion look = LookRotation(dir);
    if (Angle(look, mTeamDir) > kMinTurn) {
        mShouldCreatureMov = true;
        mShouldRot = true;
        mTeamTargetDir = look;
        return true;
    }
    return mShouldRot;
}

// A refused target leaves the present one in place. Choosing the same team again moves this team
// to the end of that team's list of attackers.
void CTeam::SetAttackTarget(const std::shared_ptr<CTeam>& target) {
    if (target && target->mTeamCurHP < 1)
        return;
    const std::shared_ptr<CTeam> self = shared_from_this();
    if (const std::shared_ptr<CTeam> previous = GetAttackTarget())
        previous->SetAttackMeTeam(self, false);
    if (target) {
        target->SetAttackMeTeam(self, true);
        mAttackTargetTeam = target;
        return;
    }
    mAttackTargetTeam.reset();
    if (GetAttackMeTeams().empty())
        HideAttackUI();
}

void CTeam::SetAttackMeTeam(const std::shared_ptr<CTeam>& team, bool toAttack) {
    if (!team)
        return;
    const auto same = [&](const std::weak_ptr<CTeam>& weak) {
        const std::shared_ptr<CTeam> other = weak.lock();
        return other && other->mTeamID == team->mTeamID;
    };
    if (toAttack) {
        if (std::ranges::none_of(mAttackMeTeamList, same))
            mAttackMeTeamList.push_back(team);
        return;
    }
    const auto last = std::find_if(mAttackMeTeamList.rbegin(), mAttackMeTeamList.rend(), same);
    if (last != mAttackMeTeamList.rend())
        mAttackMeTeamList.erase(std::next(last).base());
    if (!GetAttackTarget() && GetAttackMeTeams().empty())
        HideAttackUI();
}

// The entry point is matched by exact equality. With 5 creatures waiting and num 3, the first call
// releases 3 and answers false; the second releases 2, drops the entry and answers true. Without
// num the whole queue is released, and with 0 nobody is.
bool CTeam::SetPosCreacuteCanMove(Vector3 pos, std::optional<int32_t> num) {
    if (!mEnterPointIdDic)
        return false;
    auto& points = *mEnterPointIdDic;
    const auto found = std::ranges::find_if(points, [&](const auto& point) { return point.first == pos; });
    if (found == points.end())
        return false;
    std::deque<int64_t>& waiting = found->second;
    if (!mUniqueMovIdSet)
        mUniqueMovIdSet.emplace();
    while (!waiting.empty() && (!num || *num > 0)) {
        const int64_t id = waiting.front();
        waiting.pop_front();
        if (std::ranges::find(*mUniqueMovIdSet, id) == mUniqueMovIdSet->end())
            mUniqueMovIdSet->push_back(id);
        if (num)
            --*num;
    }
    if (!waiting.empty())
        return false;
    points.erase(found);
    return true;
}

void CTeam::EnterFrame(int32_t frameIndex) {
    // Strong: a step may drop the registry's hold on this team.
    const std::shared_ptr<CTeam> self = shared_from_this();
    // Turn and march run before the creature steps, so the slots are worked out from this frame's
    // facing and position.
    if (mShouldRot)
        UpdateTeamRot();
    if (mShouldMov)
        UpdateTeamMove();
    if (mShouldCreatureMov)
        UpdateCreatureMove();
    if (mUniqueMovIdSet && !mUniqueMovIdSet->empty())
        UpdateCreatureUniqueMov(frameIndex);
    if (GetAttackTarget()) {
        UpdateAttack(frameIndex);
    } else {
        mIsInAttack = false;
        if (curAnim == SlgCreatureAnim::Attack)
            PlayCreatureAnim(SlgCreatureAnim::Idle);
    }
    CheckChangeLayout();
}

// At 360 degrees a second and 0.032 seconds a frame the team turns up to 11.52 degrees per frame,
// so a half turn takes 16 frames. Creatures that cannot move yet keep their facing.
void CTeam::UpdateTeamRot() {
    mTeamDir = RotateTowards(mTeamDir, mTeamTargetDir, mRotSpeed * kFrameSeconds);
    for (const std::shared_ptr<CSlgCreature>& creature : mSlgCreatureDic.Values())
        if (creature->CanMove())
            creature->SetSlgCreatureDir(mTeamDir);
    if (Angle(mTeamDir, mTeamTargetDir) < kMinTurn) {
        mShouldRot = false;
        if (!mShouldMov && !mShouldCreatureMov)
            PlayCreatureAnim(SlgCreatureAnim::Idle);
        return;
    }
    PlayCreatureAnim(SlgCreatureAnim::Run);
}

void CTeam::UpdateTeamMove() {
    mTeamPos = MoveTowards(mTeamPos, mTeamTargetPos, mMovSpeed * kFrameSeconds);
    if (SqrLength(mTeamTargetPos - mTeamPos) >= ToMovSqrDis) {
        PlayCreatureAnim(SlgCreatureAnim::Run);
        return;
    }
    mShouldMov = false;
    if (!mShouldRot && !mShouldCreatureMov)
        PlayCreatureAnim(SlgCreatureAnim::Idle);
    // The callback is taken out before it runs, so it fires once and may itself set a new one for
    // the next move.
    if (const Callback ended = std::exchange(mTeamMovEndCallback, nullptr))
        ended();
}

void CTeam::UpdateCreatureMove() {
    const float step = mMovSpeed * kFrameSeconds;
    bool allHome = true;
    for (const auto& [id, creature] : mSlgCreatureDic) {
        const Vector3* offset = mCurLayoutDic->Find(id);
        if (!offset || !creature->CanMove())
            continue;
        const Vector3 slot = SlotPosition(*offset);
        // The way is measured from the drawn figure, not from the logic position; before the
        // figure exists the step starts at the team's position.
        const std::shared_ptr<NewEntity> figure = creature->FirstEntity();
        const Vector3 current = figure ? figure->GetPos() : mTeamPos;
        const float distance = SqrLength(figure ? slot - current : slot);
        // Nobody counts as home while the team itself moves or turns, since the slots shift with
        // it.
        if (!mShouldMov && !mShouldRot && distance < ToMovSqrDis)
            continue;
        // A creature a step or more behind catches up at double speed.
        const Vector3 next = MoveTowards(current, slot, step * step <= distance ? 2 * step : step);
        creature->SetPos(PosToVec2d(next));
        allHome = false;
    }
    if (!allHome)
        return;
    mShouldCreatureMov = false;
    PlayCreatureAnim(SlgCreatureAnim::Idle);
}

KavoGame::Vector2d CTeam::PosToVec2d(Vector3 pos) {
    const std::shared_ptr<CSLGMap> map = CSLGMap::Current();
    if (!map)
        throw Error("StateError", "a troop team moves only on the troop map");
    return map->WorldPosToVec2d(pos);
}

void CTeam::UpdateCreatureUniqueMov(int32_t frameIndex) {
    // Arrivals are erased from the list on the way, so the loop runs over a copy. Once its CanMove
    // is set, a creature is kept in its slot by UpdateCreatureMove instead.
    for (const int64_t id : std::vector(*mUniqueMovIdSet)) {
        const std::shared_ptr<CSlgCreature> creature = mSlgCreatureDic.Get(id);
        const Vector3* offset = mCurLayoutDic->Find(id);
        if (!creature || !offset)
            continue;
        if (!creature->UpdateUniqueMov(frameIndex, SlotPosition(*offset), mMovSpeed * kFrameSeconds, ToMovSqrDis))
            continue;
        std::erase(*mUniqueMovIdSet, id);
        creature->CanMove(true);
    }
}

// Asking for the state already recorded does nothing, so the ticks can call this every frame
// without restarting a clip.
void CTeam::PlayCreatureAnim(SlgCreatureAnim anim) {
    if (anim == curAnim)
        return;
    if (anim != SlgCreatureAnim::Attack)
        for (const std::shared_ptr<CSlgCreature>& creature : mSlgCreatureDic.Values())
            creature->PlayAnimation(anim);
    curAnim = anim;
}

// The attack layout is taken up only once the team really attacks, and then kept until the target
// is gone, even if the target leaves the range meanwhile.
void CTeam::CheckChangeLayout() {
    const bool hasTarget = GetAttackTarget() != nullptr;
    if (hasTarget && !mIsInAttack)
        return;
    const Layout* wanted = hasTarget ? &mTeamAttackLayoutDic : &mTeamLayoutDic;
    if (wanted == mCurLayoutDic)
        return;
    mCurLayoutDic = wanted;
    mShouldCreatureMov = true;
}

void CTeam::UpdateAttack(int32_t frameIndex) {
    const std::shared_ptr<CTeam> target = GetAttackTarget();
    const Vector3 toTarget = target->mTeamPos - mTeamPos;
    // A marching team does not attack. A standing one is first turned to its target, which may set
    // mShouldRot, so the flags are read again below.
    if (!mShouldRot) {
        if (mShouldMov) {
            mIsInAttack = false;
            return;
        }
        CheckShouldRot(toTarget);
    }
    const bool attacks = !mShouldMov && !mShouldRot && SqrLength(toTarget) <= mAttackRange * mAttackRange;
    if (attacks) {
        CreateAttackUI();
        CastSkill(frameIndex, std::nullopt);
        curAnim = SlgCreatureAnim::Attack;
    }
    mIsInAttack = attacks;
}

void CTeam::CastSkill(int32_t frameIndex, std::optional<int32_t> skillID) {
    const std::shared_ptr<CTeam> target = GetAttackTarget();
    if (!target || target->mSlgCreatureDic.empty())
        return;
    const OrderedMap<int64_t, std::shared_ptr<CSlgCreature>>& theirs = target->mSlgCreatureDic;
    // Rebuilt for another team too: two teams of one size would otherwise keep the old pairs.
    if (mAttackTargetCreatureCount != CountOf(theirs) || m_pairedTeam.lock() != target) {
        mCreatureAtkTarget.Clear();
        mAttackTargetCreatureCount = CountOf(theirs);
        m_pairedTeam = target;
        const std::vector<std::shared_ptr<CSlgCreature>> enemies = theirs.Values();
        size_t i = 0;
        // The enemies are dealt out in turn: 5 creatures against 3 enemies get numbers 0, 1, 2, 0,
        // 1. The early return for a target without creatures keeps the divisor above zero.
        for (const auto& [id, creature] : mSlgCreatureDic)
            mCreatureAtkTarget.Set(id, enemies[i++ % enemies.size()]);
    }
    for (const auto& [id, creature] : mSlgCreatureDic)
        if (const std::shared_ptr<CSlgCreature> enemy = mCreatureAtkTarget.Get(id).lock())
            creature->CastSkill(*enemy, frameIndex, skillID);
}

// Changes to a beaten or removed team are dropped, so a hit during the retreat does not run OnDie
// again.
void CTeam::OnDamage(int32_t damage, bool isHeroSkill) {
    if (mTeamCurHP <= 0 || m_removeFromMgr)
        return;
    if (!GetAttackMeTeams().empty())
        CreateAttackUI();
    // A hit is negative and therefore added: 100 and -30 give 70, while 20 and -30 give -10, which
    // is set to 0 and ends the team. The sum is taken in double, where it cannot overflow.
    mTeamCurHP = Truncate(static_cast<double>(mTeamCurHP) + damage);
    if (mTeamCurHP < 1) {
        mTeamCurHP = 0;
        OnDie();
    }
    UIPanelSlg::SetHp(mTeamCurHP, mTeamMaxHP, mAttackUI, mHpSlider);
    PlayHud(isHeroSkill ? SlgTeamHud::Skill : SlgTeamHud::NormalDamage, damage);
}

void CTeam::AddEnergy(int32_t frameIndex, int32_t num) {
    mCurEnergy = Truncate(static_cast<double>(mCurEnergy) + num);
    UIPanelSlg::SetEnergy(mCurEnergy, mMaxEnergy, mAttackUI, mEnergySlider);
    if (mCurEnergy < mMaxEnergy)
        return;
    // The energy is spent even when the cast finds no target or panel, and a surplus is not
    // carried over: 990 plus 20 leaves 0.
    CastHeroSkill(frameIndex);
    mCurEnergy = 0;
}

void CTeam::CastHeroSkill(int32_t frameIndex) {
    const std::shared_ptr<CTeam> target = GetAttackTarget();
    if (!mHeroCreature || !target || !mAttackUI)
        return;
    // The pairs are built by CastSkill, so the hero cannot cast before the team's first normal
    // attack.
    const std::shared_ptr<CSlgCreature> enemy = mCreatureAtkTarget.Get(mHeroCreature->GetId()).lock();
    if (!enemy)
        return;
    mHeroCreature->CastHeroSkill(*enemy, frameIndex);
    if (!mUISkillEffect)
        CreateUiEffectUI();
    OnCastHeroSkill();
    if (!target->mUIHitEffect)
        target->CreateUiEffectUI();
    target->OnHeroSkillHit();
}

void CTeam::OnDie() {
    HideAttackUI();
    ShowDefeatBadge();
    // The team turns round and withdraws 0.004 units, about 60 frames at 0.002 * 0.032 = 0.000064
    // units each. That is beyond the arrival distance, so the move starts and its end callback
    // will have a move to end.
    CheckShouldMove(mTeamPos - mTeamDir * kForward * kRetreat, true);
    SetAttackTarget(nullptr);
    // Each attacker that lets go erases itself from mAttackMeTeamList, hence the loop over a copy.
    // With the hit points already 0, SetAttackTarget refuses this team from now on.
    for (const std::shared_ptr<CTeam>& attacker : GetAttackMeTeams())
        attacker->SetAttackTarget(nullptr);
    for (const std::shared_ptr<CSlgCreature>& creature : mSlgCreatureDic.Values())
        creature->TweenAlpha(1, 0.5f, 1.2f);
    // This replaces a callback left from an earlier move. The weak pointer keeps the team from
    // owning itself through its own member.
    mTeamMovEndCallback = [weak = weak_from_this()] {
        if (const std::shared_ptr<CTeam> team = weak.lock())
            CTeamMgr::Remove(team->mTeamID, UnInitOf(team), team->mIsSlgBattle);
    };
}

CTeam::Callback CTeam::UnInitOf(const std::shared_ptr<CTeam>& team) {
    return [weak = std::weak_ptr<CTeam>(team)] {
        if (const std::shared_ptr<CTeam> held = weak.lock())
            held->UnInit();
    };
}

void CTeam::UnInit() {
    m_uiOffsetTween.Kill();
    for (const Ref<Node>& node : {mAttackUI, mUILine, mHud})
        if (node)
            engine::Destroy(node);
    mAttackUI = mUILine = mHud = mUISkillEffect = mUIHitEffect = {};
    mNormalDamageHud = mSkillDamageHud = {};
    mHpSlider = mEnergySlider = {};
    EntityMgr* entities = EntityMgr::Instance();
    for (const auto& [id, creature] : mSlgCreatureDic) {
        // The figures go for good: a cached one would keep the fading alpha of its last battle.
        if (const std::shared_ptr<CViewObject> view = ClientView(creature->GetMtBase())) {
            if (entities)
                for (const int32_t handle : view->m_listEnt)
                    entities->RemoveEntity(handle, false);
            // Emptied so that the view's own end does not meet handles that were already removed.
            view->m_listEnt.clear();
            view->DoCmd(CmdFspMtBaseDestory{});
        }
        CSlgCreatureMgr::Remove(id);
    }
    mSlgCreatureDic.Clear();
    mHeroCreature = nullptr;
    mCreatureAtkTarget.Clear();
}

}  // namespace kavo
