#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/logic/vector2d.h"
#include "base/ordered_map.h"
#include "fight/troops/slg_types.h"
#include "platform/engine/fwd.h"
#include "platform/engine/maths.h"
#include "platform/tween/tween.h"

namespace kavo {

class CSlgCreature;
class SlgModule;
namespace canvas {
class Slider;
}
namespace widgets {
class HudText;
}

/// One troop team of a strategy-map battle: a hero in front and at most four rows of four troop creatures behind it.
/// It moves and turns its formation, attacks one other team, keeps hit points and energy, casts its hero's skill
/// when the energy is full, shows its attack panel and retires when its hit points run out. Positions and facings
/// are world vectors of the troop scene in single precision; nothing of a team goes over the fight's wire.
class CTeam : public std::enable_shared_from_this<CTeam> {
public:
    using Layout = OrderedMap<int64_t, Vector3>;
    using Callback = std::function<void()>;

    static constexpr int32_t MaxRowCount = 4;
    static constexpr int32_t MaxColumnCount = 4;
    static constexpr float RowInterval = 1;
    static constexpr float ColumnInterval = 1;
    static constexpr float AttackRowInterval = 1;
    static constexpr float AttackColumnInterval = 1.5f;
    /// World units per formation slot.
    static constexpr float PointScale = 0.001f;
    /// The squared arrival distance of teams and creatures.
    static constexpr float ToMovSqrDis = 0.0002f * 0.0002f;
    static constexpr float kFrameSeconds = 0.032f;

    /// Builds the formation from the input and enters its creatures into the troop scene.
    static std::shared_ptr<CTeam> New(int64_t id, TeamCamp camp, SlgTeamInput input, std::optional<Vector3> pos,
                                      std::optional<Quaternion> dir, bool isBattle, bool wholeTeam);
    /// A callback that runs the team's `UnInit` while the team lives.
    static Callback UnInitOf(const std::shared_ptr<CTeam>& team);
    /// World to logic through the troop map, which must be the current map.
    static KavoGame::Vector2d PosToVec2d(Vector3 pos);

    /// Only `New` makes a team.
    class Key {
        friend class CTeam;
        Key() = default;
    };
    CTeam(Key key, int64_t id, TeamCamp camp, std::optional<Vector3> pos, std::optional<Quaternion> dir, bool isBattle,
          bool wholeTeam);
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;
    ~CTeam();

    void Init(SlgTeamInput input);

    int64_t GetTeamID() const { return mTeamID; }
    TeamCamp GetTeamCamp() const { return mTeamCamp; }
    Vector3 GetPos() const { return mTeamPos; }
    Quaternion GetDir() const { return mTeamDir; }
    std::shared_ptr<CSlgCreature> GetHero() const { return mHeroCreature; }
    int32_t GetMaxHP() const { return mTeamMaxHP; }
    int32_t GetCurHP() const { return mTeamCurHP; }
    int32_t GetCurEnergy() const { return mCurEnergy; }
    const Ref<Node>& GetUIHitEffect() const { return mUIHitEffect; }
    const OrderedMap<int64_t, std::shared_ptr<CSlgCreature>>& GetAllCreature() const { return mSlgCreatureDic; }
    const OrderedMap<int64_t, std::shared_ptr<CSlgCreature>>& GetCreatureDic() const { return mSlgCreatureDic; }
    std::shared_ptr<CTeam> GetAttackTarget() const { return mAttackTargetTeam.lock(); }
    /// The teams that attack this one, in the order they chose it.
    std::vector<std::shared_ptr<CTeam>> GetAttackMeTeams() const;
    /// The enemy creature that a creature of this team shoots at, once the pairing is built.
    std::shared_ptr<CSlgCreature> GetAtkTarget(int64_t creatureId) const {
        return mCreatureAtkTarget.Get(creatureId).lock();
    }
    bool CheckIsInAttack() const { return mIsInAttack; }
    bool IsDie() const { return mTeamCurHP < 1; }
    float AttackRange() const { return mAttackRange; }
    void ChangeAttackRange(bool plus) { mAttackRange += plus ? 1.0f : -1.0f; }
    int64_t GenerateCID();
    void InitMaxHP(const SlgTeamInput& input) { mTeamMaxHP = mTeamCurHP = input.MaxHP; }
    bool CheckIsAllCreatrueCanMove() const;

    const Layout& GetTeamLayout() const { return mTeamLayoutDic; }
    const Layout& GetTeamAttackLayout() const { return mTeamAttackLayoutDic; }
    bool IsAttackLayout() const { return mCurLayoutDic == &mTeamAttackLayoutDic; }
    /// The monster row of each creature.
    const OrderedMap<int64_t, int32_t>& GetMonsterIds() const { return mMonsterIdDic; }
    /// The creatures that are walking in from an entry point; null for a team without entry points.
    const std::optional<std::vector<int64_t>>& GetUniqueMovIds() const { return mUniqueMovIdSet; }
    bool IsMoving() const { return mShouldMov; }
    bool IsRotating() const { return mShouldRot; }
    bool IsCreatureMoving() const { return mShouldCreatureMov; }
    SlgCreatureAnim CurAnim() const { return curAnim; }

    float TeamRadius() const { return m_teamRadius; }
    void TeamRadius(float radius) { m_teamRadius = radius; }
    bool WholeTeamMode() const { return m_wholeTeamMode; }
    void WholeTeamMode(bool whole) { m_wholeTeamMode = whole; }
    bool IsSlgBattle() const { return mIsSlgBattle; }
    bool RemoveFromMgr() const { return m_removeFromMgr; }
    void RemoveFromMgr(bool removed) { m_removeFromMgr = removed; }

    // Orders.
    /// Starts a move to a point farther than the arrival distance; answers whether the team moves.
    bool CheckShouldMove(Vector3 tarPos, bool checkRot);
    /// Starts a turn of more than a degree; without a direction the team turns toward its move target.
    bool CheckShouldRot(std::optional<Vector3> tarDir = std::nullopt);
    /// A dead target is refused. Null drops the target.
    void SetAttackTarget(const std::shared_ptr<CTeam>& target);
    void SetAttackMeTeam(const std::shared_ptr<CTeam>& team, bool toAttack);
    /// Releases up to `num` creatures waiting at the entry point; true once none waits there any more.
    bool SetPosCreacuteCanMove(Vector3 pos, std::optional<int32_t> num = std::nullopt);
    /// `damage` is the change of hit points, negative for a hit.
    void OnDamage(int32_t damage, bool isHeroSkill);
    void AddEnergy(int32_t frameIndex, int32_t num);
    void SetMoveEndCallback(Callback callback) { mTeamMovEndCallback = std::move(callback); }

    /// The logic-frame tick.
    void EnterFrame(int32_t frameIndex);
    /// The render-frame tick: the attack panel follows the team.
    void Update(float fTime, float fDTime);
    /// Gives back the panel and the creatures: their figures without caching, their views and their filing.
    void UnInit();

    // The attack panel, for the overlay.
    const Ref<Node>& GetAttackUI() const { return mAttackUI; }
    const Ref<Node>& GetUILine() const { return mUILine; }
    const Ref<Node>& GetHud() const { return mHud; }
    float GetUIOffset() const { return mUIOffset; }

    /// The creature's slot in world space under the team's position and facing.
    Vector3 SlotPosition(Vector3 offset) const { return mTeamPos + mTeamDir * offset; }

private:
    friend class CSlgCreature;

    struct Rows {
        SlgCreatureType type;
        int32_t rows = 0;
        std::optional<std::deque<int32_t>> ids;
    };
    using TypeRows = std::vector<Rows>;

    // The formation.
    static SlgCreatureType GetCreatureType(int32_t id);
    static TypeRows AdjustTeamInput(const SlgTeamInput& input);
    void CreateTeamLayout(const TypeRows& map);
    void CreateCreature(Vector3 offset, int32_t monsterID, SlgCreatureType type);
    void CreatureEnterMap(SlgTeamInput& input);

    // The ticks.
    void UpdateTeamRot();
    void UpdateTeamMove();
    void UpdateCreatureMove();
    void UpdateCreatureUniqueMov(int32_t frameIndex);
    void PlayCreatureAnim(SlgCreatureAnim anim);
    void CheckChangeLayout();
    void UpdateAttack(int32_t frameIndex);
    void CastSkill(int32_t frameIndex, std::optional<int32_t> skillID);
    void CastHeroSkill(int32_t frameIndex);
    void OnDie();
    void ShowDefeatBadge();

    // The attack panel.
    void PlayHud(SlgTeamHud type, int32_t num);
    void CreateUiEffectUI();
    void OnCastHeroSkill();
    void OnHeroSkillHit();
    void CreateAttackUI();
    void TweenAttackUI();
    void HideAttackUI();
    bool PanelActive() const;

    int64_t mTeamID;
    TeamCamp mTeamCamp;
    int64_t m_CID = 0;
    OrderedMap<int64_t, std::shared_ptr<CSlgCreature>> mSlgCreatureDic;
    Layout mTeamLayoutDic;
    Layout mTeamAttackLayoutDic;
    const Layout* mCurLayoutDic = &mTeamLayoutDic;
    /// The ids still waiting at each entry point, in creation order; missing for a team without entry points.
    std::optional<std::vector<std::pair<Vector3, std::deque<int64_t>>>> mEnterPointIdDic;
    std::optional<std::vector<int64_t>> mUniqueMovIdSet;
    OrderedMap<int64_t, int32_t> mMonsterIdDic;
    std::shared_ptr<CSlgCreature> mHeroCreature;
    Vector3 mTeamPos{0};
    Vector3 mTeamTargetPos{0};
    float mMovSpeed = 2 * PointScale;
    bool mShouldMov = false;
    float mRotSpeed = 360;
    bool mShouldCreatureMov = false;
    Callback mTeamMovEndCallback;
    bool mShouldRot = false;
    Quaternion mTeamDir{1, 0, 0, 0};
    Quaternion mTeamTargetDir{1, 0, 0, 0};
    bool mIsInAttack = false;
    int32_t mTeamMaxHP = 0;
    int32_t mTeamCurHP = 0;
    int32_t mCurEnergy = 0;
    int32_t mMaxEnergy = 1000;
    float mAttackRange = 0.015f;
    std::weak_ptr<CTeam> mAttackTargetTeam;
    int32_t mAttackTargetCreatureCount = 0;
    /// The team that the pairing was built against.
    std::weak_ptr<CTeam> m_pairedTeam;
    OrderedMap<int64_t, std::weak_ptr<CSlgCreature>> mCreatureAtkTarget;
    std::vector<std::weak_ptr<CTeam>> mAttackMeTeamList;
    std::shared_ptr<SlgModule> slgMod;
    Ref<Node> mAttackUI;
    Ref<Node> mUILine;
    float mUIOffset = 0;
    float mTargetUIOffset = 0.004f;
    tween::Tween m_uiOffsetTween;
    Ref<Node> mUISkillEffect;
    Ref<Node> mUIHitEffect;
    Ref<Node> mHud;
    Ref<widgets::HudText> mNormalDamageHud;
    Ref<widgets::HudText> mSkillDamageHud;
    Ref<canvas::Slider> mHpSlider;
    Ref<canvas::Slider> mEnergySlider;
    float m_teamRadius = 0.5f * PointScale;
    bool m_wholeTeamMode = true;
    bool mIsSlgBattle = false;
    bool m_removeFromMgr = false;
    SlgCreatureAnim curAnim = SlgCreatureAnim::Idle;
};

}  // namespace kavo
