/*
 * Drives one figure of a troop battle, from its creation out of a monster row to its walking,
 * turning, casting and passing damage on to its team. The team is held weakly, so each method that
 * needs it locks it again and copes with its absence. CreateRenderInterface sets the properties,
 * the skills and the view that the later calls use. Movement starts from the drawn figure's
 * position and writes the result back to the logic position, while casts are paced by logic frame
 * numbers.
 */
#include "fight/troops/c_slg_creature.h"

#include "base/arithmetic.h"
#include "base/logic/c_algo.h"
#include "fight/config/tables/monster_tables.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/core/creature_tables.h"
#include "fight/core/debuger.h"
#include "fight/troops/c_slg_map.h"
#include "fight/troops/c_team.h"
#include "fight/troops/slg_random.h"
#include "fight/view/entities/effect_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "platform/engine/render/renderer.h"
#include "platform/tween/shortcuts.h"

namespace kavo {

using KavoGame::Vector2d;

namespace {

constexpr float kFrameSeconds = 0.032f;
/// The turn of one logic frame at 360 degrees a second.
constexpr float kTurnPerFrame = 360 * kFrameSeconds;
/// The figures are drawn at this scale.
constexpr float kBodyScale = 0.002f;
/// A creature waits this many frames at most beyond its cooldown.
constexpr int32_t kCastJitterFrames = 30;

// Gives the cooldown in milliseconds, or -1 without a table; the constructor's whole-number
// division by 1000 turns that -1 into 0.
int32_t CoolTime(int32_t dataId) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvSkillDataCfg>(KavoGame::eAC_CsvSkillDataCfg);
    return table ? table->GetSkillCoolTime(dataId) : -1;
}

}  // namespace

CSlgCreature::CSlgCreature(std::weak_ptr<CTeam> team, int64_t id, int32_t monsterID, SlgCreatureType type)
    : CCreature(EThingType::THINGCLASS_SLGCREATURE, id), mTeam(std::move(team)), mType(type), mMonsterID(monsterID) {
    // From the default skill, even when the monster row names another one later; the cooldown counts whole seconds.
    const int32_t cooldownSeconds = CoolTime(mSkillID * 100 + 1) / 1000;
    // A cooldown of 3500 ms counts as 3 seconds, and 3 / 0.032 = 93.75 is cut to 93 frames.
    mSkillCdFrame = Truncate(static_cast<double>(cooldownSeconds) / 0.032);
    // Remembered because an expired pointer alone cannot tell a creature made without a team from
    // one whose team has since gone; EnterFrame treats the two differently.
    m_hasTeam = !mTeam.expired();
}

bool CSlgCreature::EnterFrame(int32_t frameIndex) {
    CCreature::EnterFrame(frameIndex);
    if (!m_hasTeam)
        return true;
    const std::shared_ptr<CTeam> team = GetTeam();
    // False once the team has gone or is itself to be removed; a creature made without a team has
    // already returned true above.
    return team && !team->RemoveFromMgr();
}

bool CSlgCreature::CreateRenderInterface() {
    const KavoGame::MonsterCSV* row = CreatureTables::Monster(mMonsterID);
    if (!row)
        row = CreatureTables::Monster(kFallbackMonster);
    // Nothing has been created or set so far, so a failure here leaves no half-built view behind.
    if (!row) {
        KavoGame::Debuger::LogError("CSlgCreature", "monster row {0} is missing, and so is the fallback", {mMonsterID});
        return false;
    }
    const std::shared_ptr<CViewSlgCreature> view = CViewObjectMgr::Create<CViewSlgCreature>();
    SetMtBase(view, 0);
    const Vector3 start = CMapMgr::WorldPos(m_curPos);

    SetPropNum(CREATURE_PROPID_HPMAXCUR, row->lMaxHp);
    SetPropNum(CREATURE_PROPID_HPCUR, row->lMaxHp);
    const std::shared_ptr<CTeam> team = GetTeam();
    SetPropNum(CREATURE_PROPID_REALCAMP, team ? static_cast<int32_t>(team->GetTeamCamp()) : 0);
    InitPropNum(CREATURE_PROPID_ACCELERATE, 1000);

    MtCreatureInfo info;
    info.objId = m_uId;
    info.resId = row->nNpcModelID;
    info.startPos = start;
    info.startDir = m_dirPos.ToVector3(0);
    info.bodyScale = Vector3(kBodyScale);
    info.entityType = eEntityType::eSpriteEntity;
    // Skills come by position: the first is the normal one, the second the hero skill. A row
    // without skills keeps the defaults.
    if (!row->lSkill.empty())
        mSkillID = row->lSkill[0];
    if (row->lSkill.size() >= 2)
        mHeroSkillID = row->lSkill[1];

    // A creature that still waits at its entry point stays unseen until it walks in.
    const std::weak_ptr<CThing> self = weak_from_this();
    const std::weak_ptr<CViewSlgCreature> shown = view;
    // The callback holds weak pointers, so it neither keeps the creature or its view alive nor
    // touches them if they are gone when it runs.
    view->Create(info, [self, shown] {
        const auto creature = std::static_pointer_cast<CSlgCreature>(self.lock());
        const std::shared_ptr<CViewSlgCreature> figure = shown.lock();
        const NewEntityPtr entity = figure ? figure->CViewBase::GetEnt(0) : nullptr;
        if (creature && !creature->CanMove() && entity && entity->GetObject())
            entity->GetObject()->SetActive(false);
    });
    view->SetPos(start, 0);
    view->SetDir(info.startDir, 0);
    return true;
}

bool CSlgCreature::isEnemy(const CCreature* other) const {
    if (!other)
        return false;
    constexpr int32_t kMiddle = static_cast<int32_t>(TeamCamp::Middle);
    const int32_t mine = getCampId();
    const int32_t theirs = other->getCampId();
    // The middle camp is hostile to everyone, including another creature of the middle camp;
    // otherwise two creatures are enemies when their camps differ.
    return mine == kMiddle || theirs == kMiddle || mine != theirs;
}

// The creature loses no health of its own: a critical change goes to the team, and others are
// dropped. Zero counts as a loss of 5, and one hit takes at most a tenth of the team's maximum:
// with 1000, a change of -250 becomes -100. Gains are not capped.
void CSlgCreature::HealthIncrement(int32_t increment, CCreature* /*sender*/, bool critical, bool /*isBuff*/,
                                   int32_t /*nSkillID*/, bool /*headShot*/) {
    const std::shared_ptr<CTeam> team = GetTeam();
    if (!team || !critical)
        return;
    // Held in 64 bits because negating the lowest 32-bit value would overflow.
    int64_t change = increment == 0 ? -5 : increment;
    const int32_t cap = team->GetMaxHP() / 10;
    if (-change > cap)
        change = -static_cast<int64_t>(team->GetMaxHP()) / 10;
    team->OnDamage(static_cast<int32_t>(change), true);
}

void CSlgCreature::CastAt(int32_t skillId, const CSlgCreature& target) {
    const Vector2d at = target.GetPos();
    SendSkill(skillId, at, KavoGame::CAlgo::CalcDir(at, m_curPos), &target);
}

void CSlgCreature::CastSkill(const CSlgCreature& target, int32_t frameIndex, std::optional<int32_t> skillID) {
    // Zero means that no cast has been scheduled yet. The first call then draws a random wait, so
    // creatures that meet a target in the same frame do not all strike together.
    if (mNextCanSkillFrame == 0)
        mNextCanSkillFrame = frameIndex + SlgRandom::Range(0, kCastJitterFrames);
    if (frameIndex < mNextCanSkillFrame)
        return;
    CastAt(skillID.value_or(mSkillID), target);
    const int32_t jitter = SlgRandom::Range(0, kCastJitterFrames);
    // A cast at frame 100 with a cooldown of 93 frames and a jitter of 10 allows the next one at
    // frame 203.
    mNextCanSkillFrame = frameIndex + mSkillCdFrame + jitter;
}

void CSlgCreature::CastHeroSkill(const CSlgCreature& target, int32_t frameIndex, std::optional<int32_t> skillID) {
    // Without a hero skill nothing happens, even when the caller passes a skillID.
    if (mHeroSkillID < 1)
        return;
    DoStop();
    // Cooldowns are looked up by data identifier, which is the skill number times 100 plus 1:
    // skill 12 gives 1201. A passed skillID is used for the lookup as it stands.
    const int32_t dataId = skillID.value_or(mHeroSkillID * 100 + 1);
    mNextCanSkillFrame = frameIndex + CoolTime(dataId) / 1000;
    CastAt(skillID.value_or(mHeroSkillID), target);
}

std::shared_ptr<NewEntity> CSlgCreature::FirstEntity() const {
    const std::shared_ptr<CViewObject> view = ClientView(m_mtBase);
    return view ? view->GetEnt(0) : nullptr;
}

// True means arrived and facing the team's way, or arrived with no team left to face with. False
// means still under way, and also that there is no figure or map to move with.
bool CSlgCreature::UpdateUniqueMov(int32_t /*frameIndex*/, Vector3 targetPos, float speed, float reachSqrDis) {
    const std::shared_ptr<NewEntity> figure = FirstEntity();
    const Ref<Node> object = figure ? figure->GetObject() : Ref<Node>();
    if (!object)
        return false;
    // The figure may have been hidden when its view was created. Testing for that starts the fade
    // once, not again in each frame of the walk.
    if (!object->ActiveSelf()) {
        object->SetActive(true);
        TweenAlpha(0.5f, 1.0f, 3.0f);
    }
    const Vector3 p = figure->GetPos();
    const Vector3 left = p - targetPos;
    // Both sides are squared distances, so a reach of 0.5 has to be passed as 0.25. The comparison
    // is strict, and a reach of 0 is therefore never met.
    if (glm::dot(left, left) < reachSqrDis) {
        const std::shared_ptr<CTeam> team = GetTeam();
        if (!team)
            return true;
        if (Approximately(mRot, team->GetDir())) {
            PlayAnimation(SlgCreatureAnim::Idle);
            return true;
        }
        // One call turns at most 360 × 0.032 = 11.52 degrees, so a quarter turn takes 8 calls.
        // Control then runs on into the movement below, and the Run animation lasts until the
        // direction fits.
        SetSlgCreatureDir(RotateTowards(mRot, team->GetDir(), kTurnPerFrame));
    }
    // This bounds the step of a single call, so the pace depends on how often the method is
    // called.
    const Vector3 next = MoveTowards(p, targetPos, speed * 3.0f);
    const std::shared_ptr<CSLGMap> map = CSLGMap::Current();
    if (!map)
        return false;
    SetPos(map->WorldPosToVec2d(next));
    PlayAnimation(SlgCreatureAnim::Run);
    return false;
}

void CSlgCreature::PlayAnimation(SlgCreatureAnim anim) {
    // Attack is not started here but is still recorded below, so the next Idle or Run differs from
    // mCurAnim and is played again. Repeating the current animation does not restart it.
    if (anim != SlgCreatureAnim::Attack && anim != mCurAnim)
        if (const auto sprite = std::dynamic_pointer_cast<SpriteEntity>(FirstEntity()))
            sprite->PlayAnimation(static_cast<int32_t>(anim));
    mCurAnim = anim;
}

void CSlgCreature::SetSlgCreatureDir(Quaternion rot) {
    mRot = rot;
    // The figure's forward is the z axis; its x and z parts form the logic direction, and the
    // height is dropped.
    const Vector3 forward = rot * Vector3(0, 0, 1);
    SetDir(Vector2d::FromFloats(forward.x, forward.z), false, false, 0, true);
}

void CSlgCreature::TweenAlpha(float start, float end, float time) {
    const std::shared_ptr<NewEntity> figure = FirstEntity();
    const Ref<Node> object = figure ? figure->GetObject() : Ref<Node>();
    if (!object)
        return;
    for (const Ref<engine::SpriteRenderer>& sprite : object->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sprite->IsEnabled())
            continue;
        // The start alpha is set at once, so the fade runs from it and not from whatever value the
        // sprite had.
        sprite->m_color.a = start;
        tween::Fade(sprite, end, time);
    }
}

}  // namespace kavo
