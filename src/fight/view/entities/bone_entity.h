/*
 * Holds what is needed to play animations on a fight model: its animator, the bones found by name
 * and the watched plays of each layer. BoneEntity works with parameter and state names;
 * BattleEntity turns numeric ids into them through table rows and adds tweened floats, skill
 * replacements and the fixed shadow. Plays are refused until UpdateBaseInfo has found the animator
 * and opened the lists. After that, Update has to keep running for end callbacks to fire.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "fight/config/tables/skill_tables.h"
#include "fight/view/entities/new_entity.h"
#include "platform/engine/animation/animator.h"
#include "platform/tween/tween.h"

namespace kavo {

// Declared ahead because the callback type names it, while its definition needs the enums inside
// BoneEntity.
struct AnimActionInfo;
/// Called once when a tracked play ends.
using AnimEndEvent = std::function<void(AnimActionInfo&)>;

/// A skinned model with its animator, bone lookup, bound entities and the tracker of parameter plays.
class BoneEntity : public NewEntity {
public:
    // PlayAnima maps the table's types 1 and 2 to Bool and Trigger. None is refused by
    // PlayAnimatorByPara.
    enum class AnimParaType : int32_t { None = 0, Bool = 1, Trigger = 2 };
    // A play only moves forward through these; Finish also marks its record as free for reuse.
    enum class PlayAnimStep : int32_t { ReadyEnter = 0, InState = 1, Finish = 2 };

    // Counted in passes of the animation: a play goes on at 1.04 and ends at 1.06.
    static constexpr float maxNormalizedTime = 1.05f;

    using NewEntity::NewEntity;

    void Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) override;
    void Update(float fTime, float fDTime) override;
    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;
    /// The animator runs while the model is shown and stops while it is hidden.
    void SetShow(bool bActive, bool bStop) override;

    /// Never the object's own node.
    Ref<Node> GetBone(const std::string& name);
    void AddBindObject(const NewEntityPtr& ent);
    void RemoveBindObject(const NewEntityPtr& ent);
    void Play(bool bPlay);
    void SetSpeed(float speed);
    void SetLayerWeight(int32_t layer, float weight);

    // True means the parameter was set. On false the callback is dropped without being called.
    bool PlayAnimatorByPara(const std::string& paraName, AnimParaType paraType, bool active,
                            const std::vector<std::string>& stateNames, int32_t layer, bool canInterrupt,
                            bool isInterruptDiffSelf, AnimEndEvent endEvent);
    bool PlayAnimatorBool(const std::string& paraName, bool active, const std::vector<std::string>& stateNames,
                          int32_t layer, bool canInterrupt, bool isInterruptDiffSelf, AnimEndEvent endEvent) {
        return PlayAnimatorByPara(paraName, AnimParaType::Bool, active, stateNames, layer, canInterrupt,
                                  isInterruptDiffSelf, std::move(endEvent));
    }
    bool PlayAnimatorTrigger(const std::string& paraName, const std::vector<std::string>& stateNames, int32_t layer,
                             bool canInterrupt, bool isInterruptDiffSelf, AnimEndEvent endEvent) {
        return PlayAnimatorByPara(paraName, AnimParaType::Trigger, false, stateNames, layer, canInterrupt,
                                  isInterruptDiffSelf, std::move(endEvent));
    }

    // GetStateName knows a name only after this has run; other hashes give "NULL".
    void InitState();
    std::string GetStateName(int32_t stateHashCode) const { return cacheName.Get(stateHashCode, "NULL"); }

    const Ref<engine::Animator>& GetAnimator() const { return cacheAnimator; }
    bool IsValid() const { return m_isValid; }
    bool IsPlaying() const { return isPlay; }
    // True when the animator has a "forward" parameter; the same test opens the list of layer 1.
    bool HasAnimatorBlendTree = false;
    /// Tracked plays by animator layer.
    OrderedMap<int32_t, std::vector<std::shared_ptr<AnimActionInfo>>> curAnimatorActionInfos;

protected:
    void TrackPlays();

    Ref<engine::Animator> cacheAnimator;
    bool isPlay = false;
    // The speed Play(true) puts back: the one at the pause, or a later one from SetSpeed during
    // the pause.
    float preSpeed = 1;
    std::vector<Ref<Node>> m_bones;
    // A flag of its own, so that an empty result is not gathered again.
    bool m_bonesCollected = false;
    // Holds successful lookups only; a missing name is searched for on each call.
    OrderedMap<std::string, Ref<Node>> m_dicBone;
    std::vector<NewEntityPtr> m_bindObject;
    bool m_isValid = false;
    OrderedMap<int32_t, std::string> cacheName;
};

/// One parameter play being watched through its animator states.
struct AnimActionInfo {
    int32_t layer = 0;
    std::string paraName;
    BoneEntity::AnimParaType paraType = BoneEntity::AnimParaType::None;
    std::vector<std::string> stateNames;
    // The state the play entered in, which tells a restart from a move to another of its states.
    int32_t preNameHash = 0;
    // The sample of the previous update; going from true to false shows that a transition has
    // ended.
    bool preIsInstranstion = false;
    // When set, a transition ending in any of the play's states finishes it, not just one back
    // into the entered state.
    bool isInterruptDiffSelf = false;
    BoneEntity::PlayAnimStep step = BoneEntity::PlayAnimStep::ReadyEnter;
    AnimEndEvent endEvent;
    /// 0 not yet, 1 a transition finished, 2 the layer left the play's states, 3 played through.
    int32_t completeType = 0;
};

/// A fight character: plays numeric animation ids of the animator-parameter table.
class BattleEntity final : public BoneEntity {
public:
    using BoneEntity::BoneEntity;

    void Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) override;
    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;
    void SetBaseInfo() override;

    void PlayAnima(int32_t animaId, std::function<void()> playerEnd);
    void PlayAnimatorBool(int32_t animaId, bool active, int32_t layer, std::function<void()> playerEnd);
    void PlayAnimatorTrigger(int32_t animaId, int32_t layer, std::function<void()> playerEnd);
    // On true the animator exists too; on false animData is null.
    bool CheckAnimValid(int32_t animaId, const KavoGame::AnimatorParaCSV*& animData) const;

    void EnableMix(bool active);
    void SetFloat(const std::string& para, float Value, float dur);
    void SetBool(const std::string& para, bool active);
    void SetTrigger(const std::string& para);
    void SetInt(const std::string& para, int32_t value);

    // Holds a single pair, so a second call replaces the first.
    void ReplaceSkillAnimId(int32_t skillId, int32_t animId) {
        _replacedSkillId = skillId;
        _replacedAnimid = animId;
    }
    // After ReplaceSkillAnimId(7, 30), asking for (7, 12) gives 30 and (8, 12) gives 12. Skill id
    // 0 is never replaced.
    int32_t GetReplacedAnimId(int32_t skillId, int32_t animId) const {
        return _replacedSkillId != 0 && _replacedSkillId == skillId ? _replacedAnimid : animId;
    }
    void SetSupportedHitAnims(const std::vector<int32_t>& anims) {
        _supportedHitAnimList = {anims.begin(), anims.end()};
    }
    const std::list<int32_t>& GetSupportedHitAnims() const { return _supportedHitAnimList; }

    void InitFixedShadow();
    void SetFixedShadowActive(bool active);
    void ResetIdle() {}

    // Set it before the model is ready; the next UpdateBaseInfo turns mixing on and clears it.
    bool masterNeedCache = false;

private:
    void PlayPara(const KavoGame::AnimatorParaCSV& row, AnimParaType type, bool active, int32_t layer,
                  std::function<void()> playerEnd);

    std::list<int32_t> _supportedHitAnimList;
    // The latest tween of each parameter, kept so that SetFloat can kill a running one first.
    OrderedMap<std::string, tween::Tween> doTweenDic;
    int32_t _replacedSkillId = 0;
    int32_t _replacedAnimid = 0;
    // Empty if the model has no child named "Shadow"; SetFixedShadowActive then does nothing.
    Ref<Node> _fixedShadow;
};

/// Static animator queries.
namespace AnimatorHelper {

inline constexpr int32_t DefaultlayerWeight = -1;
inline constexpr float DefaultCrossFadeTime = 0.0f;

bool HasAnimState(const Ref<engine::Animator>& animator, const std::string& stateName, int32_t layer);
bool IsAnimOver(const Ref<engine::Animator>& animator, const std::string& stateName, int32_t layer);
bool IsStateNames(const engine::AnimatorStateInfo& state, const std::vector<std::string>& stateNames);

}  // namespace AnimatorHelper

/// A timed step of a skill view.
struct SkillStep {
    int32_t index = 0;
    float fBeginTime = 0;
    std::function<void(int32_t)> eventEnd;
    bool bEnd = false;
};

}  // namespace kavo
