/*
 * Holds the visual state of the board in one component: handles to the root and part nodes, cached
 * positions, the current hero and monster models and the tweens. OnAllAction receives the script
 * payload, and the public methods below it carry the single steps, such as loading a hero, placing
 * it or walking it to a node. The state stays in members between messages, so an operation works
 * on what earlier ones left behind.
 */
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"
#include "platform/tween/tween.h"

namespace kavo {

/// The campaign's chapter-select board: numbered stage nodes joined by roads, a boss card on every third node, a hero
/// that walks from node to node, a monster on the next stage, a highlight effect and a reward chest. The scripts drive
/// it with one message whose payload names an operation by number.
class RPGSelectChapterManager final : public engine::Component {
public:
    // These values are the numbers the scripts send, so a renumbered entry would make existing
    // scripts ask for a different operation. The sequence has gaps: 9 is followed by 11 and 18 by
    // 20. A new operation needs a number of its own, agreed with the scripts.
    KAVO_MEMBER_ENUM(ActionType, Action_SceneResourceLoaded = 1, Action_LoadHero = 2, Action_SetHeroAction = 3,
                     Action_SetHeroPos = 4, Action_MoveHeroToTargetPos = 5, Action_LoadMonster = 6,
                     Action_SetMonsterPos = 7, Action_SetMonsterAction = 8, Action_RemoveMonster = 9,
                     Action_SetPassAllHeroAndMonsterState = 11, Action_OpenNodeBehavior = 12,
                     Action_UnopenNodeBehavior = 13, Action_RoadBehavior = 14, Action_BossInfoItemBehavior = 15,
                     Action_ScaleStars = 16, Action_SetEffPos = 17, Action_LoadEff = 18, Action_CloseScene = 20,
                     Action_UpdateBossInfoItem = 21, Action_Reward = 22, Action_Bubble = 23);

    static constexpr float TIME_MOVE = 0.6f;
    static constexpr float TIME_ROTATION = 0.15f;
    static constexpr float TIME_DOWN = 0.25f;
    static constexpr float TIME_SINK = 0.8f;
    static constexpr float TIME_SCALE = 0.35f;
    static constexpr float TIME_SCALE_X = 0.15f;
    static constexpr float TIME_UP = 0.4f;
    static constexpr float ROLE_UP_POS = 20;
    static constexpr float ROAD_UP_POS = 25;
    static constexpr const char* ANIM_VICTORY_STATE_NAME = "Win";
    static constexpr const char* effName = "Eff_UI_guanqiaguangzhu";

    /// "x,y,z" with y raised by 0.2.
    static Vector3 ParsePos(const std::string& text);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnAllAction(Params param);
    void LoadChapter(int32_t chapter_id);
    void LoadHero(const std::string& name);
    void SetHeroAction(const std::string& action);
    void SetHeroPos(Vector3 target, Vector3 next, bool needAnim);
    void MoveHeroToTargetPos(Vector3 target);
    void LoadMonster(int32_t cardType, int32_t stage);
    void SetMonsterPos(Vector3 target, bool needAnim);
    void SetMonsterAction(const std::string& action);
    void RemoveMonster();
    // The next four methods share one shape: the index of the part, whether it shows, and whether
    // the change is animated or takes effect at once.
    void OpenNode(int32_t i, bool show, bool needAnim);
    void UnopenNode(int32_t i, bool show, bool needAnim);
    void Road(int32_t i, bool show, bool needAnim);
    void BossInfoItem(int32_t i, bool show, bool needAnim);
    void UpdateBossInfoItem(int32_t i, int32_t star, int32_t boss_id);
    void ScaleStars(int32_t i, int32_t k);
    void Bubble(int32_t i, bool show);
    void LoadEff(bool showEff);
    void Dispose();

    bool is_res_loaded = false;
    int32_t m_chapter_id = 0;
    Ref<Node> m_hero_model_root, m_monster_model_root, m_eff_root, m_bubble_root;
    Ref<Node> m_reward_model_root, m_road_trans, m_opened_node_trans, m_unopened_node_trans, m_boss_info_trans;
    Ref<Node> m_hero_trans, m_monster_trans;
    std::string m_hero_action;
    std::string m_monster_action;
    float m_last_monster_time = 0;
    std::vector<Vector3> m_unopened_node_pos_list;
    std::vector<Vector3> m_boss_info_pos_list;
    std::vector<int32_t> m_boss_id_list;
    // Roads join neighbouring nodes, so there is one fewer of them: 18 nodes leave 17 gaps. A boss
    // card on every third node gives 18 / 3 = 6 cards. Change both counts together.
    int32_t NODE_NUM = 18;
    int32_t ROAD_NUM = 17;
    tween::Tween m_move_tweener, m_rotation_tweener, m_scale_tweener;
    // The hero's type is text and the monster's a number, matching the arguments of LoadHero and
    // LoadMonster.
    std::string m_old_hero_card_type;
    int32_t m_old_monster_card_type = 0;

private:
    void Listen(bool listen);
    void ClearModels();
    Ref<Node> Child(Ref<Node> root, const std::string& name) const;

    bool m_listening = false;
};

}  // namespace kavo
