/*
 * Drives a model's animator by setting its parameters, then polls the animator's states to learn
 * when a started animation is over. UpdateBaseInfo must first find an animator with a controller;
 * it also opens the play list of each tracked layer, without which PlayAnimatorByPara refuses a
 * play. A numeric id runs from PlayAnima through its table row to PlayAnimatorByPara, which sets
 * the parameter and files a record if an end callback was given. Update hands the records to
 * TrackPlays, which advances them and fires the callbacks.
 */
#include "fight/view/entities/bone_entity.h"

#include <algorithm>

#include "base/console.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/core/debuger.h"
#include "fight/view/fight_settings.h"

namespace kavo {

namespace {

using KavoGame::AnimatorParaCSV;

const AnimatorParaCSV* AnimationRow(int32_t animaId) {
    const auto* table =
        KavoGame::CsvMgr::CreateInstance(false)->GetCsv<KavoGame::CsvAnimatorParaCfg>(KavoGame::eAC_CsvAnimatorParaCfg);
    return table ? table->GetCSV(static_cast<uint32_t>(animaId)) : nullptr;
}

}  // namespace

namespace AnimatorHelper {

bool HasAnimState(const Ref<engine::Animator>& animator, const std::string& stateName, int32_t layer) {
    return animator && animator->HasState(layer, engine::StateNameHash(stateName));
}

bool IsAnimOver(const Ref<engine::Animator>& animator, const std::string& stateName, int32_t layer) {
    // While the layer blends, no state counts as over, even one that has run to its end.
    if (!animator || animator->IsInTransition(layer))
        return false;
    const engine::AnimatorStateInfo state = animator->CurrentState(layer);
    // Normalized time is 1 after one full pass, so 0.995 is over and 0.98 is not.
    return state.IsName(stateName) && state.m_normalized_time > 0.99f;
}

bool IsStateNames(const engine::AnimatorStateInfo& state, const std::vector<std::string>& stateNames) {
    return std::any_of(stateNames.begin(), stateNames.end(),
                       [&](const std::string& name) { return state.IsName(name); });
}

}  // namespace AnimatorHelper

void BoneEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    NewEntity::UpdateBaseInfo(res);
    if (!m_object)
        return;
    // The search runs only while the cache is empty; a revived entity keeps the animator it found
    // before.
    if (!cacheAnimator)
        cacheAnimator = m_object->GetComponentInChildren<engine::Animator>();
    const int32_t resId = m_entityInfo->m_resID;
    if (!cacheAnimator) {
        console::LogError("找不到的动作对象:" + std::to_string(resId));
        return;
    }
    // Without a controller the play lists are not opened and m_isValid is not set.
    if (!cacheAnimator->Controller()) {
        KavoGame::Debuger::LogError("", "runtimeAnimatorController null:" + std::to_string(resId));
        return;
    }
    // Records of an earlier use go without their callbacks being called. Layer 0 gets a list in
    // any case, layer 1 only when the animator has a "forward" parameter.
    curAnimatorActionInfos.Clear();
    curAnimatorActionInfos.Set(0, {});
    HasAnimatorBlendTree = false;
    for (const engine::AnimatorParameter& parameter : cacheAnimator->Parameters())
        if (parameter.m_name == "forward") {
            HasAnimatorBlendTree = true;
            curAnimatorActionInfos.Set(1, {});
            break;
        }
    m_isValid = true;
    isPlay = true;
}

void BoneEntity::Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) {
    NewEntity::Revive(handleId, std::move(notity), std::move(baseInfo));
    // Stays false until UpdateBaseInfo has passed its checks again.
    m_isValid = false;
    if (cacheAnimator) {
        // The animator is left from the earlier use and SetShow(false) may have disabled it, so it
        // is rebound and switched on.
        cacheAnimator->Rebind();
        cacheAnimator->SetEnabled(true);
    }
}

void BoneEntity::SetShow(bool bActive, bool bStop) {
    NewEntity::SetShow(bActive, true);
    // A bound BoneEntity passes the visibility on to its own bound entities, so bindings must not
    // form a cycle.
    for (const NewEntityPtr& bound : m_bindObject)
        if (bound)
            bound->SetShow(bActive, false);
    (void)bStop;
    if (cacheAnimator)
        cacheAnimator->SetEnabled(bActive);
}

void BoneEntity::Update(float fTime, float fDTime) {
    NewEntity::Update(fTime, fDTime);
    // While paused, records keep their step and no end callback fires.
    if (isPlay)
        TrackPlays();
}

void BoneEntity::TrackPlays() {
    if (!cacheAnimator)
        return;
    for (auto& [layer, plays] : curAnimatorActionInfos) {
        // Iterates over a copy because an end callback may start a play, and the push_back would
        // invalidate iterators into the live list.
        for (const std::shared_ptr<AnimActionInfo>& play : std::vector(plays)) {
            if (!play || play->step == PlayAnimStep::Finish)
                continue;
            const engine::AnimatorStateInfo state = cacheAnimator->CurrentState(play->layer);
            const bool inTransition = cacheAnimator->IsInTransition(play->layer);
            // True only in the update that first sees the transition finished: the last sample was
            // inside it, this one is not.
            const bool settled = !inTransition && play->preIsInstranstion;
            if (play->paraType == AnimParaType::Bool || play->paraType == AnimParaType::Trigger) {
                if (play->step == PlayAnimStep::ReadyEnter) {
                    // Being in a listed state is not enough to enter, since that may still be the
                    // previous run of the same animation; a transition must have just ended there.
                    if (settled && AnimatorHelper::IsStateNames(state, play->stateNames)) {
                        play->step = PlayAnimStep::InState;
                        play->preNameHash = state.ShortNameHash();
                    }
                } else {
                    int32_t outcome = 0;
                    // The first match wins. With states a and b, entered in a: a settled move to b
                    // ends the play only under isInterruptDiffSelf, a settled restart of a ends it
                    // with 1, a time of 1.1 gives 3, and a state outside the list gives 2.
                    if (!AnimatorHelper::IsStateNames(state, play->stateNames))
                        outcome = 2;
                    else if (state.m_normalized_time > maxNormalizedTime)
                        outcome = 3;
                    else if (settled && (state.ShortNameHash() == play->preNameHash || play->isInterruptDiffSelf))
                        outcome = 1;
                    if (outcome != 0) {
                        play->completeType = outcome;
                        // Set before the callback runs, so that a replay of the same parameter
                        // from inside it is not refused as pending.
                        play->step = PlayAnimStep::Finish;
                        if (play->endEvent)
                            play->endEvent(*play);
                    }
                }
            }
            // Stored last, as settled above needs the sample of the previous update.
            play->preIsInstranstion = inTransition;
        }
    }
}

Ref<Node> BoneEntity::GetBone(const std::string& name) {
    // The name "0" means no bone, just like an empty one.
    if (!m_object || name.empty() || name == "0")
        return {};
    if (const Ref<Node>* cached = m_dicBone.Find(name))
        return *cached;
    if (!m_bonesCollected) {
        // Gathered once, so a node that is inactive at this moment is not found later either.
        m_bones = m_object->Subtree(engine::Search::ActiveOnly);
        m_bonesCollected = true;
    }
    // Runs from the last node down to index 1 and never reads index 0. With three nodes it tests
    // 2, then 1; among equal names the later node wins.
    for (size_t i = m_bones.size(); i-- > 1;)
        if (m_bones[i] && m_bones[i]->Name() == name) {
            m_dicBone.Set(name, m_bones[i]);
            return m_bones[i];
        }
    return {};
}

void BoneEntity::AddBindObject(const NewEntityPtr& ent) {
    // A null or already bound entity is ignored, so each one is shown or hidden once per SetShow.
    if (ent && std::find(m_bindObject.begin(), m_bindObject.end(), ent) == m_bindObject.end())
        m_bindObject.push_back(ent);
}

void BoneEntity::RemoveBindObject(const NewEntityPtr& ent) {
    std::erase(m_bindObject, ent);
}

void BoneEntity::Play(bool bPlay) {
    isPlay = bPlay;
    if (!cacheAnimator)
        return;
    if (bPlay) {
        cacheAnimator->m_speed = preSpeed;
    } else {
        // Saves the speed in force now. After SetSpeed(2) a pause stores 2 and resuming brings 2
        // back.
        preSpeed = cacheAnimator->m_speed;
        cacheAnimator->m_speed = 0;
    }
}

void BoneEntity::SetSpeed(float speed) {
    // Writing the speed to the animator would end the pause, so it is only stored for Play(true)
    // to apply.
    if (!isPlay) {
        preSpeed = speed;
        return;
    }
    if (!cacheAnimator)
        return;
    preSpeed = cacheAnimator->m_speed;
    cacheAnimator->m_speed = speed;
}

void BoneEntity::SetLayerWeight(int32_t layer, float weight) {
    if (cacheAnimator)
        cacheAnimator->SetLayerWeight(layer, weight);
}

bool BoneEntity::PlayAnimatorByPara(const std::string& paraName, AnimParaType paraType, bool active,
                                    const std::vector<std::string>& stateNames, int32_t layer, bool canInterrupt,
                                    bool isInterruptDiffSelf, AnimEndEvent endEvent) {
    if (!cacheAnimator)
        return false;
    // All checks come before the parameter is set, so a refused play leaves the animator
    // untouched. One missing state refuses the whole call.
    for (const std::string& state : stateNames)
        if (!AnimatorHelper::HasAnimState(cacheAnimator, state, layer)) {
            KavoGame::Debuger::LogError(
                "", "{0}在控制器{1} {2}层没有动画名{3} ",
                {m_object ? m_object->Name() : "", cacheAnimator->GetNode()->Name(), layer, state});
            return false;
        }
    // Only the base layer, and the upper-body layer of a blend tree, are tracked; others are not played.
    std::vector<std::shared_ptr<AnimActionInfo>>* plays = curAnimatorActionInfos.Find(layer);
    if (!plays)
        return false;
    // With readyOnly, matches plays still waiting to enter their state; otherwise, all unfinished
    // ones. Only recorded plays are seen, that is, those given an end callback.
    const auto pending = [&](bool readyOnly) {
        return std::any_of(plays->begin(), plays->end(), [&](const std::shared_ptr<AnimActionInfo>& play) {
            return play && play->paraName == paraName &&
                   (readyOnly ? play->step == PlayAnimStep::ReadyEnter : play->step != PlayAnimStep::Finish);
        });
    };
    if (!canInterrupt && pending(false))
        return false;
    // Holds even for an interruptible play: a request that has not entered its state yet is not
    // doubled. One already in its state may be replayed, and then both records are watched.
    if (pending(true))
        return false;
    if (paraType == AnimParaType::Trigger) {
        cacheAnimator->SetTrigger(paraName);
    } else if (paraType == AnimParaType::Bool) {
        cacheAnimator->SetBool(paraName, active);
    } else {
        KavoGame::Debuger::LogError("Animator", "播放动画只支持bool和trigger");
        return false;
    }
    // With nobody to notify there is nothing to track.
    if (!endEvent)
        return true;
    // Finished records are reused, so the list grows only when more plays overlap than before.
    auto free = std::find_if(plays->begin(), plays->end(), [](const std::shared_ptr<AnimActionInfo>& play) {
        return play && play->step == PlayAnimStep::Finish;
    });
    if (free == plays->end()) {
        plays->push_back(std::make_shared<AnimActionInfo>());
        free = std::prev(plays->end());
    }
    AnimActionInfo& play = **free;
    // Clears the step, hash and transition sample of the former play, which would otherwise leak
    // into this one.
    play = AnimActionInfo{};
    play.isInterruptDiffSelf = isInterruptDiffSelf;
    play.layer = layer;
    play.paraName = paraName;
    play.paraType = paraType;
    play.stateNames = stateNames;
    play.endEvent = std::move(endEvent);
    return true;
}

void BoneEntity::InitState() {
    // A hash cannot be turned back into its name, so the names to be reported are hashed up front.
    for (const char* name : {"Locomotion", "attack01_1", "attack01", "hit01", "skill01", "skill02"})
        cacheName.Set(engine::StateNameHash(name), name);
}

void BattleEntity::Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) {
    BoneEntity::Revive(handleId, std::move(notity), std::move(baseInfo));
    m_dead = false;
    // Zero switches the replacement off in GetReplacedAnimId.
    _replacedSkillId = 0;
    _replacedAnimid = 0;
    doTweenDic.Clear();
}

void BattleEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    BoneEntity::UpdateBaseInfo(res);
    // Comes after the base call, which finds the animator; without one the two setters do nothing.
    // The exchange makes the request work once.
    if (std::exchange(masterNeedCache, false)) {
        EnableMix(true);
        SetFloat("forward", 5, 0.5f);
    }
}

void BattleEntity::SetBaseInfo() {
    BoneEntity::SetBaseInfo();
    InitFixedShadow();
}

void BattleEntity::InitFixedShadow() {
    if (!m_object)
        return;
    // Inactive nodes are included because the shadow may have been switched off by an earlier
    // call.
    for (const Ref<Node>& node : m_object->Subtree(engine::Search::WithInactive))
        if (node != m_object && node->Name() == "Shadow") {
            _fixedShadow = node;
            break;
        }
    const FightSettings* settings = HostSettings();
    // The fixed shadow shows unless the settings ask for real-time shadows; without settings it
    // shows.
    SetFixedShadowActive(!(settings && settings->OpenRealtimeShadow));
}

void BattleEntity::SetFixedShadowActive(bool active) {
    if (_fixedShadow)
        _fixedShadow->SetActive(active);
}

bool BattleEntity::CheckAnimValid(int32_t animaId, const AnimatorParaCSV*& animData) const {
    animData = cacheAnimator ? AnimationRow(animaId) : nullptr;
    return animData != nullptr;
}

void BattleEntity::PlayAnima(int32_t animaId, std::function<void()> playerEnd) {
    const AnimatorParaCSV* row = nullptr;
    // A dead entity or an unusable id returns without calling playerEnd.
    if (m_dead || !CheckAnimValid(animaId, row))
        return;
    if (row->ParaName == "null") {
        KavoGame::Debuger::LogError("PlayAnima ", "Para is Error = null  id={0} state={1}",
                                    {animaId, row->StateNames.empty() ? std::string() : row->StateNames.front()});
        return;
    }
    int32_t layer = 0;
    // The upper-body layer is taken only if mixing is on and layer 1 has every state of the row.
    // If one of two states is missing there, the play goes to layer 0.
    if (HasAnimatorBlendTree && cacheAnimator->GetBool("upperbody") &&
        std::all_of(row->StateNames.begin(), row->StateNames.end(),
                    [&](const std::string& state) { return AnimatorHelper::HasAnimState(cacheAnimator, state, 1); }))
        layer = 1;
    // Any other parameter type plays nothing.
    if (row->ParaType == 1)
        PlayAnimatorBool(animaId, true, layer, std::move(playerEnd));
    else if (row->ParaType == 2)
        PlayAnimatorTrigger(animaId, layer, std::move(playerEnd));
}

void BattleEntity::PlayPara(const AnimatorParaCSV& row, AnimParaType type, bool active, int32_t layer,
                            std::function<void()> playerEnd) {
    AnimEndEvent end;
    // An empty callback must not be wrapped: the wrapper would count as an end event and the play
    // would be recorded. The shared pointer lets copies of the wrapper share one callback, so it
    // runs at most once.
    if (playerEnd)
        end = [callback = std::make_shared<std::function<void()>>(std::move(playerEnd))](AnimActionInfo&) {
            // Moved into a local first, so it stays alive if the call starts a play that
            // overwrites this record.
            if (const std::function<void()> once = std::exchange(*callback, nullptr))
                once();
        };
    // The result is dropped, so playerEnd is never called for a refused play.
    PlayAnimatorByPara(row.ParaName, type, active, row.StateNames, layer, row.CanInterrupt, row.StateNamesType == 1,
                       std::move(end));
}

void BattleEntity::PlayAnimatorBool(int32_t animaId, bool active, int32_t layer, std::function<void()> playerEnd) {
    const AnimatorParaCSV* row = nullptr;
    if (!m_dead && CheckAnimValid(animaId, row))
        PlayPara(*row, AnimParaType::Bool, active, layer, std::move(playerEnd));
}

void BattleEntity::PlayAnimatorTrigger(int32_t animaId, int32_t layer, std::function<void()> playerEnd) {
    const AnimatorParaCSV* row = nullptr;
    if (!m_dead && CheckAnimValid(animaId, row))
        PlayPara(*row, AnimParaType::Trigger, false, layer, std::move(playerEnd));
}

void BattleEntity::EnableMix(bool active) {
    // PlayAnima reads this parameter back to choose between layers 0 and 1.
    SetBool("upperbody", active);
}

void BattleEntity::SetFloat(const std::string& para, float Value, float dur) {
    if (!cacheAnimator)
        return;
    // A running tween heads for another value, also when the parameter has not left the asked one yet.
    if (const tween::Tween* running = doTweenDic.Find(para); running && running->IsPlaying())
        running->Kill();
    if (cacheAnimator->GetFloat(para) == Value)
        return;
    // The tween holds its own reference and a copy of the name, so its steps do not touch this
    // entity.
    const Ref<engine::Animator> animator = cacheAnimator;
    doTweenDic.Set(para, tween::FromTo<float>(animator->GetFloat(para), Value, dur, [animator, para](float value) {
                       if (animator)
                           animator->SetFloat(para, value);
                   }));
}

void BattleEntity::SetBool(const std::string& para, bool active) {
    if (cacheAnimator)
        cacheAnimator->SetBool(para, active);
}

void BattleEntity::SetTrigger(const std::string& para) {
    if (cacheAnimator)
        cacheAnimator->SetTrigger(para);
}

void BattleEntity::SetInt(const std::string& para, int32_t value) {
    if (cacheAnimator)
        cacheAnimator->SetInteger(para, value);
}

}  // namespace kavo
