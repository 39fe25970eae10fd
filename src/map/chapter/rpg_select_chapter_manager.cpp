/*
 * Runs the chapter selection board by messages: one key carries a JSON text, whose type field
 * picks the action to perform on the heroes, monsters, nodes, roads and boss cards. LoadChapter
 * has to come first for the map, because it finds the chapter's roots, counts the nodes and
 * records the resting positions that later animations return to. Nodes, roads and cards are
 * numbered from 1, while the recorded lists start at 0, and each third node is a boss node with an
 * info card. Dispose ends the listening, stops the tweens it holds and releases the models and
 * prefabs.
 */
#include "map/chapter/rpg_select_chapter_manager.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/record.h"
#include "platform/tween/shortcuts.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/facade/rivo/animators.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {

namespace {

constexpr const char* kKey = "RPGSelectChapter:allAction";
constexpr const char* kMapPrefab = "UI/Scene/RPGSelectChapter/RpgSelectChapter_map_";
constexpr const char* kOpened = "UI/Scene/RPGSelectChapter/RPG_opened_node";
constexpr const char* kUnopened = "UI/Scene/RPGSelectChapter/RPG_unopened_node";
constexpr const char* kUnopenedBoss = "UI/Scene/RPGSelectChapter/RPG_unopened_node_boss";
constexpr const char* kRoleCard = "UI/Scene/RPGSelectChapter/RPG_role_card/RPG_role_";
// ParsePos adds this to the height of each position it reads.
constexpr float kRaise = 0.2f;
constexpr float kCardDrop = 1.8f;
// Seconds of game time after the monster's last action before OnUpdate plays its victory animation
// again.
constexpr float kMonsterRepeat = 5;
constexpr float kMonsterSink = 5;

tween::Tween Linear(tween::Tween tween) {
    return tween.SetEase(tween::Ease::Linear);
}

// A missing key counts as 0, so an action sent without a node index asks for node 0, which lies
// below the numbering that LoadChapter uses.
int32_t IntOf(const Params& info, std::string_view key) {
    const Value value = info.Get(key);
    return value.IsNil() ? 0 : value.To<int32_t>();
}

// Takes a number as well as a boolean: 0 is false, 1 or 2 is true, and a missing key is false.
bool FlagOf(const Params& info, std::string_view key) {
    const Value value = info.Get(key);
    return value.IsNil() ? false : (value.IsNumber() ? value.To<int32_t>() != 0 : value.AsBool());
}

// A missing key or a value that is not text gives an empty string, which the action setters ignore
// and ParsePos rejects.
std::string TextOf(const Params& info, std::string_view key) {
    const Value value = info.Get(key);
    return value.IsText() ? value.AsText() : "";
}

void Unload(const std::string& path) {
    ResMgr::UnLoad("Prefab", path);
}

}  // namespace

// Reads "x,y,z", with spaces allowed around the numbers, and lifts y by kRaise: "1, 0.5, 3"
// becomes (1, 0.7, 3). Any other count of parts raises an error, and so does the empty text that
// TextOf gives for a missing field.
Vector3 RPGSelectChapterManager::ParsePos(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ",");
    if (parts.size() != 3)
        throw Error("a position of three numbers: " + text);
    const auto number = [&](size_t i) { return engine::ParseJson(Trim(parts[i])).To<float>(); };
    return {number(0), number(1) + kRaise, number(2)};
}

void RPGSelectChapterManager::OnCreate() {
    const Ref<Node> models = GetNode()->Find("model_root");
    // Without model_root the four roots keep their initial state; the methods that use them test
    // them for null first.
    if (!models)
        return;
    m_hero_model_root = models->Find("hero_model_root");
    m_monster_model_root = models->Find("monster_model_root");
    m_eff_root = models->Find("eff_root");
    m_bubble_root = models->Find("bubble_root");
}

// The flag makes repeated calls harmless: OnDestroy after Dispose does not remove the listener
// twice, and enabling again does not add a second one that would run each action twice.
void RPGSelectChapterManager::Listen(bool listen) {
    if (listen == m_listening)
        return;
    m_listening = listen;
    const Callback<Params> callback(this, &RPGSelectChapterManager::OnAllAction);
    listen ? MsgManager::AddListener(kKey, callback) : MsgManager::RemoveListener(kKey, callback);
}

void RPGSelectChapterManager::OnEnable() {
    Listen(true);
}

void RPGSelectChapterManager::OnDestroy() {
    Listen(false);
}

void RPGSelectChapterManager::OnUpdate() {
    // SetMonsterAction stamps the time, so any action restarts the wait: one set at 12 s of game
    // time puts the next victory animation at 17 s.
    if (is_res_loaded && m_monster_trans && engine::Time::GameTime() - m_last_monster_time >= kMonsterRepeat)
        SetMonsterAction(ANIM_VICTORY_STATE_NAME);
}

// Passes a null root on as a null result, so a map that lacks one of its parts makes the later
// lookups come back empty instead of dereferencing null.
Ref<Node> RPGSelectChapterManager::Child(Ref<Node> root, const std::string& name) const {
    return root ? root->Find(name) : nullptr;
}

// The message's "str" field holds a JSON object with the action and its arguments. Only the fields
// that the chosen action needs are parsed, because ParsePos raises on a missing position. A type
// without a case is ignored.
void RPGSelectChapterManager::OnAllAction(Params param) {
    const Params info = engine::ParseJson(param.Get("str").AsText()).AsTable();
    const int32_t i = IntOf(info, "nodeIndex");
    switch (static_cast<ActionType>(IntOf(info, "type"))) {
        case ActionType::Action_SceneResourceLoaded:
            LoadChapter(IntOf(info, "chapter_id"));
            break;
        case ActionType::Action_LoadHero:
            LoadHero(TextOf(info, "name"));
            break;
        case ActionType::Action_SetHeroAction:
            SetHeroAction(TextOf(info, "action"));
            break;
        case ActionType::Action_SetHeroPos:
            // Both positions are required here, even though next_pos only gives the direction to
            // face.
            SetHeroPos(ParsePos(TextOf(info, "target_pos")), ParsePos(TextOf(info, "next_pos")),
                       FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_MoveHeroToTargetPos:
            MoveHeroToTargetPos(ParsePos(TextOf(info, "target_pos")));
            break;
        case ActionType::Action_LoadMonster:
            LoadMonster(IntOf(info, "cardType"), IntOf(info, "stage"));
            break;
        case ActionType::Action_SetMonsterPos:
            SetMonsterPos(ParsePos(TextOf(info, "target_pos")), FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_SetMonsterAction:
            SetMonsterAction(TextOf(info, "action"));
            break;
        case ActionType::Action_RemoveMonster:
            RemoveMonster();
            break;
        case ActionType::Action_SetPassAllHeroAndMonsterState:
            ClearModels();
            break;
        case ActionType::Action_OpenNodeBehavior:
            OpenNode(i, FlagOf(info, "isShow"), FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_UnopenNodeBehavior:
            UnopenNode(i, FlagOf(info, "isShow"), FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_RoadBehavior:
            Road(i, FlagOf(info, "isShow"), FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_BossInfoItemBehavior:
            BossInfoItem(i, FlagOf(info, "isShow"), FlagOf(info, "needAnim"));
            break;
        case ActionType::Action_ScaleStars:
            ScaleStars(i, IntOf(info, "starIndex"));
            break;
        case ActionType::Action_SetEffPos:
            if (m_eff_root)
                m_eff_root->SetLocalPosition(ParsePos(TextOf(info, "target_pos")));
            break;
        case ActionType::Action_LoadEff:
            LoadEff(FlagOf(info, "showEff"));
            break;
        case ActionType::Action_CloseScene:
            Dispose();
            break;
        case ActionType::Action_UpdateBossInfoItem:
            UpdateBossInfoItem(i, IntOf(info, "star"), IntOf(info, "boss_id"));
            break;
        case ActionType::Action_Reward:
            if (m_reward_model_root)
                m_reward_model_root->SetActive(FlagOf(info, "showEff"));
            break;
        case ActionType::Action_Bubble:
            Bubble(i, FlagOf(info, "isShow"));
            break;
        default:
            break;
    }
}

void RPGSelectChapterManager::LoadChapter(int32_t chapter_id) {
    m_chapter_id = chapter_id;
    // Set before the roots are looked up, so it is true even when the chapter turns out to have no
    // opened nodes to count.
    is_res_loaded = true;
    const std::string map = "scene_root/RpgSelectChapter_map_" + std::to_string(chapter_id);
    m_reward_model_root = GetNode()->Find(map + "/map_bg_root/Chest");
    const Ref<Node> chapter = GetNode()->Find(map + "/chapter_root");
    m_road_trans = Child(chapter, "road_root");
    m_opened_node_trans = Child(chapter, "opened_node_root");
    m_unopened_node_trans = Child(chapter, "unopened_node_root");
    m_boss_info_trans = Child(chapter, "resule_info_root");
    if (!m_opened_node_trans)
        return;
    m_opened_node_trans->SetActive(true);
    NODE_NUM = m_opened_node_trans->ChildCount();
    // Roads join neighbouring nodes, so there is one fewer: 9 nodes have 8 roads, and boss cards
    // at 3, 6 and 9.
    ROAD_NUM = NODE_NUM - 1;
    // Resting positions are recorded before any drop animation moves the nodes. A missing node
    // still adds a zero vector, which keeps node i at index i - 1.
    m_unopened_node_pos_list.clear();
    for (int32_t i = 1; i <= NODE_NUM; ++i) {
        const Ref<Node> node = Child(m_unopened_node_trans, fmt::format("unopened_node_{}", i));
        m_unopened_node_pos_list.push_back(node ? node->LocalPosition() : Vector3(0));
    }
    m_boss_info_pos_list.clear();
    // The boss ids of an earlier chapter must go, as UpdateBossInfoItem only appends and the cards
    // find their id by place in the list.
    m_boss_id_list.clear();
    for (int32_t i = 1; i <= NODE_NUM; ++i) {
        // Everything starts hidden; later actions show the nodes, roads and cards one by one.
        UnopenNode(i, false, false);
        OpenNode(i, false, false);
        if (i <= ROAD_NUM)
            Road(i, false, false);
        if (i % 3 == 0) {
            const Ref<Node> card = Child(m_boss_info_trans, fmt::format("info_item_{}", i));
            m_boss_info_pos_list.push_back(card ? card->LocalPosition() : Vector3(0));
            BossInfoItem(i, false, false);
        }
    }
}

void RPGSelectChapterManager::LoadHero(const std::string& name) {
    // The previous hero is unloaded only when the card changes; asking for the same one again
    // keeps its resource and just rebuilds the model.
    if (!m_old_hero_card_type.empty() && m_old_hero_card_type != name)
        ResMgr::UnLoadLordNpc(m_old_hero_card_type);
    m_old_hero_card_type = name;
    if (!m_hero_model_root)
        return;
    RIVO::DestroyAllChilds(m_hero_model_root);
    // An empty name only clears the hero away.
    if (name.empty())
        return;
    const auto self = Ref<RPGSelectChapterManager>(this);
    ResMgr::LoadLordNpc(
        name,
        [self](Value, Ref<Node> node) {
            if (!self || !node)
                return;
            node->SetName("hero");
            self->m_hero_trans = node;
        },
        {}, m_hero_model_root);
}

void RPGSelectChapterManager::SetHeroAction(const std::string& action) {
    if (action.empty())
        return;
    m_hero_action = action;
    if (m_hero_trans)
        RIVO::SetAnimatorTrigger(action, m_hero_trans);
}

void RPGSelectChapterManager::SetHeroPos(Vector3 target, Vector3 next, bool needAnim) {
    if (!m_hero_trans)
        return;
    const Ref<Node> parent = m_hero_trans->Parent();
    // The positions are local to the hero's parent while LookAt takes a world position, hence the
    // conversion before turning.
    const auto world = [&](Vector3 local) { return parent ? parent->TransformPoint(local) : local; };
    if (!needAnim) {
        m_hero_trans->SetLocalPosition(target);
        m_hero_trans->LookAt(world(next));
        return;
    }
    m_hero_trans->SetLocalPosition({target.x, ROLE_UP_POS, target.z});
    // The point to look at is raised to the same height as the lifted hero, so that the hero faces
    // level instead of tilting down while dropping.
    m_hero_trans->LookAt(world({next.x, ROLE_UP_POS, next.z}));
    m_move_tweener = Linear(tween::LocalMove(m_hero_trans, target, TIME_DOWN));
}

void RPGSelectChapterManager::MoveHeroToTargetPos(Vector3 target) {
    if (!m_hero_trans)
        return;
    const Ref<Node> parent = m_hero_trans->Parent();
    // Turning and walking start together and are held in separate tweens, so Dispose can stop
    // both.
    m_rotation_tweener =
        Linear(tween::LookAt(m_hero_trans, parent ? parent->TransformPoint(target) : target, TIME_ROTATION));
    m_move_tweener = Linear(tween::LocalMove(m_hero_trans, target, TIME_MOVE));
}

void RPGSelectChapterManager::LoadMonster(int32_t cardType, int32_t stage) {
    if (m_old_monster_card_type != 0 && m_old_monster_card_type != cardType)
        ResMgr::UnLoadDragon(fmt::format("dragon_{}_1", m_old_monster_card_type));
    m_old_monster_card_type = cardType;
    m_monster_action = "Idle";
    if (!m_monster_model_root)
        return;
    RIVO::DestroyAllChilds(m_monster_model_root);
    // Must be null before loading: the check after the load takes a null here as the sign that the
    // card has no model.
    m_monster_trans = nullptr;
    // A card type below 1 only clears the monster away.
    if (cardType < 1)
        return;
    const auto self = Ref<RPGSelectChapterManager>(this);
    const auto load = [&](const std::string& name) {
        ResMgr::LoadDragon(
            name,
            [self](Value, Ref<Node> node) {
                if (!self || !node)
                    return;
                node->SetName("monster");
                self->m_monster_trans = node;
            },
            {}, m_monster_model_root);
    };
    // Card 10034 at stage 2 asks for "dragon_10034_2". The callback has to have run by the time
    // this returns for the check below to see the model.
    load(fmt::format("dragon_{}_{}", cardType, stage));
    // The remembered card type changes along with the model, so that the later unload names the
    // dragon that was really loaded.
    if (!m_monster_trans) {
        // A card without a model of its own shows the first dragon.
        m_old_monster_card_type = 10021;
        load("dragon_10021_1");
    }
}

void RPGSelectChapterManager::SetMonsterPos(Vector3 target, bool needAnim) {
    if (!m_monster_trans)
        return;
    m_monster_trans->SetLocalPosition(target);
    if (!needAnim)
        return;
    // The animated version starts straight above the target at ROLE_UP_POS and falls onto it in
    // TIME_DOWN; unlike the hero, the monster is not turned.
    m_monster_trans->SetLocalPosition({target.x, ROLE_UP_POS, target.z});
    m_move_tweener = Linear(tween::LocalMove(m_monster_trans, target, TIME_DOWN));
}

void RPGSelectChapterManager::SetMonsterAction(const std::string& action) {
    if (action.empty())
        return;
    m_monster_action = action;
    m_last_monster_time = engine::Time::GameTime();
    if (m_monster_trans)
        RIVO::SetAnimatorTrigger(action, m_monster_trans);
}

// Only sinks the monster by kMonsterSink below its present height. The node itself stays until
// LoadMonster or ClearModels destroys the children of its root.
void RPGSelectChapterManager::RemoveMonster() {
    if (m_monster_trans)
        m_move_tweener = Linear(tween::LocalMove(
            m_monster_trans, m_monster_trans->LocalPosition() - Vector3(0, kMonsterSink, 0), TIME_SINK));
}

// Releases the effect and the remembered hero and monster, then empties their three roots. The
// roots themselves stay, so new models can be loaded under them.
void RPGSelectChapterManager::ClearModels() {
    ResMgr::UnLoadEffect(effName);
    if (!m_old_hero_card_type.empty())
        ResMgr::UnLoadLordNpc(m_old_hero_card_type);
    if (m_old_monster_card_type != 0)
        ResMgr::UnLoadDragon(fmt::format("dragon_{}_1", m_old_monster_card_type));
    for (const char* root : {"model_root/hero_model_root", "model_root/monster_model_root", "model_root/eff_root"})
        if (const Ref<Node> node = GetNode()->Find(root))
            RIVO::DestroyAllChilds(node);
}

void RPGSelectChapterManager::OpenNode(int32_t i, bool show, bool needAnim) {
    const Ref<Node> node = Child(m_opened_node_trans, fmt::format("opened_node_{}", i));
    if (!node)
        return;
    if (!show) {
        node->SetActive(false);
        return;
    }
    if (needAnim) {
        // The node's own position is the end of the drop, so it has to be read before the node is
        // lifted to ROAD_UP_POS.
        const Vector3 at = node->LocalPosition();
        node->SetLocalPosition({at.x, ROAD_UP_POS, at.z});
        m_move_tweener = Linear(tween::LocalMove(node, at, TIME_DOWN));
    }
    node->SetActive(true);
    ResMgr::LoadPrefab(kOpened, {}, {}, node);
}

void RPGSelectChapterManager::UnopenNode(int32_t i, bool show, bool needAnim) {
    const Ref<Node> node = Child(m_unopened_node_trans, fmt::format("unopened_node_{}", i));
    if (!node)
        return;
    if (!show) {
        node->SetActive(false);
        return;
    }
    // The drop ends at the position recorded by LoadChapter, not at the present one, so a repeated
    // drop still lands in the same place. Node 2 uses index 1; an index outside the list is shown
    // without animation.
    if (needAnim && i >= 1 && static_cast<size_t>(i) <= m_unopened_node_pos_list.size()) {
        const Vector3 at = m_unopened_node_pos_list[static_cast<size_t>(i) - 1];
        node->SetLocalPosition({at.x, ROAD_UP_POS, at.z});
        m_move_tweener = Linear(tween::LocalMove(node, at, TIME_DOWN));
    }
    node->SetActive(true);
    // Nodes 3, 6, 9 and so on get the boss version, matching the cards that LoadChapter prepares
    // for them.
    ResMgr::LoadPrefab(i % 3 == 0 ? kUnopenedBoss : kUnopened, {}, {}, node);
}

void RPGSelectChapterManager::Road(int32_t i, bool show, bool needAnim) {
    const Ref<Node> road = Child(m_road_trans, fmt::format("road_{}", i));
    if (!road)
        return;
    road->SetActive(show);
    if (show && needAnim) {
        // Starting flat in x makes the road stretch out along its own x axis until it reaches full
        // size.
        road->SetLocalScale({0, 1, 1});
        m_scale_tweener = Linear(tween::Scale(road, {1, 1, 1}, TIME_SCALE_X));
    }
}

void RPGSelectChapterManager::BossInfoItem(int32_t i, bool show, bool needAnim) {
    const Ref<Node> card = Child(m_boss_info_trans, fmt::format("info_item_{}", i));
    if (!card)
        return;
    if (!show) {
        card->SetActive(false);
        return;
    }
    // Cards exist for multiples of 3, so card 3 is entry 0 and card 6 is entry 1. For an index of
    // 0 the result of -1 wraps to a huge unsigned value, which the size checks below turn away.
    const size_t entry = static_cast<size_t>(i / 3 - 1);
    // With animation the stars start at size zero, and ScaleStars lets them grow one at a time;
    // without it they are full size at once.
    for (int32_t k = 1; k <= 3; ++k)
        if (const Ref<Node> star = card->Find(fmt::format("stars_root/star_{}", k)))
            star->SetLocalScale(Vector3(needAnim ? 0.0f : 1.0f));
    if (needAnim && entry < m_boss_info_pos_list.size()) {
        const Vector3 at = m_boss_info_pos_list[entry];
        // The card starts kCardDrop below its recorded position and rises to it, the opposite of
        // the nodes, which fall into place.
        card->SetLocalPosition(at - Vector3(0, kCardDrop, 0));
        m_move_tweener = Linear(tween::LocalMove(card, at, TIME_UP));
    }
    card->SetActive(true);
    const Ref<Node> image = card->Find("role_root/image_role");
    // The portrait appears only if UpdateBossInfoItem has already supplied this card's id, so that
    // action has to come before the card is shown.
    if (image && entry < m_boss_id_list.size())
        ResMgr::LoadPrefab(kRoleCard + std::to_string(m_boss_id_list[entry]), {}, {}, image);
}

void RPGSelectChapterManager::UpdateBossInfoItem(int32_t i, int32_t star, int32_t boss_id) {
    const Ref<Node> card = Child(m_boss_info_trans, fmt::format("info_item_{}", i));
    if (!card)
        return;
    if (const Ref<Node> stars = card->Find("stars_root")) {
        const Vector3 at = stars->LocalPosition();
        // Moves the row by half a unit for each star missing from three: 3 stars give 0, 2 give
        // -0.5 and 1 gives -1, which is also the value for none.
        const float x = star <= 1 ? -1.0f : (star == 2 ? -0.5f : 0.0f);
        stars->SetLocalPosition({x, at.y, at.z});
        for (int32_t k = 1; k <= 3; ++k)
            if (const Ref<Node> node = stars->Find(fmt::format("star_{}", k)))
                node->SetActive(star >= k);
    }
    // The id's place in the list decides its card, so this is to be called once for each card, in
    // ascending order: card 3, then 6, then 9.
    m_boss_id_list.push_back(boss_id);
}

// Brings one star of a card to full size; it shows as growth after BossInfoItem has set the stars
// to zero for an animated card.
void RPGSelectChapterManager::ScaleStars(int32_t i, int32_t k) {
    const Ref<Node> star = Child(m_boss_info_trans, fmt::format("info_item_{}/stars_root/star_{}", i, k));
    if (star)
        m_scale_tweener = Linear(tween::Scale(star, {1, 1, 1}, TIME_SCALE));
}

void RPGSelectChapterManager::Bubble(int32_t i, bool show) {
    if (!m_bubble_root)
        return;
    m_bubble_root->SetActive(show);
    // The bubble sits at the resting position of the node. An index outside the list leaves the
    // bubble where it was, though still shown.
    if (show && i >= 1 && static_cast<size_t>(i) <= m_unopened_node_pos_list.size())
        m_bubble_root->SetLocalPosition(m_unopened_node_pos_list[static_cast<size_t>(i) - 1]);
}

void RPGSelectChapterManager::LoadEff(bool showEff) {
    if (!m_eff_root)
        return;
    m_eff_root->SetActive(showEff);
    // A child under the root means that the effect is already there, so showing it again only
    // reactivates the root. Hiding keeps the effect loaded.
    if (!showEff || m_eff_root->ChildCount() > 0)
        return;
    ResMgr::LoadEffect(
        effName,
        [](Value, Ref<Node> node) {
            if (node)
                node->SetName("eff");
        },
        {}, m_eff_root);
}

void RPGSelectChapterManager::Dispose() {
    // Listening ends first, so that no further message can load something into the board while it
    // is being taken apart.
    Listen(false);
    // The tweens are stopped before the nodes they move are destroyed, and each handle is then
    // emptied.
    for (tween::Tween* tween : {&m_move_tweener, &m_rotation_tweener, &m_scale_tweener}) {
        if (tween->IsPlaying())
            tween->Kill();
        *tween = {};
    }
    for (int32_t i = 1; i <= NODE_NUM; ++i) {
        if (const Ref<Node> node = Child(m_opened_node_trans, fmt::format("opened_node_{}", i)))
            RIVO::DestroyAllChilds(node);
        if (const Ref<Node> node = Child(m_unopened_node_trans, fmt::format("unopened_node_{}", i)))
            RIVO::DestroyAllChilds(node);
    }
    for (size_t k = 0; k < m_boss_id_list.size(); ++k) {
        // Turns the list index back into the card number: entry 0 is info_item_3 and entry 1 is
        // info_item_6.
        const Ref<Node> image = Child(m_boss_info_trans, fmt::format("info_item_{}/role_root/image_role", 3 * (k + 1)));
        if (image)
            RIVO::DestroyAllChilds(image);
        Unload(kRoleCard + std::to_string(m_boss_id_list[k]));
    }
    // The shared node prefabs are unloaded only after the loops above have destroyed their
    // instances under the nodes.
    for (const char* path : {kOpened, kUnopenedBoss, kUnopened})
        Unload(path);
    ClearModels();
    // Forgetting the cards keeps the next LoadHero or LoadMonster from unloading them a second
    // time.
    m_old_hero_card_type.clear();
    m_old_monster_card_type = 0;
    // The map goes last, since the lookups above search for nodes and cards inside it; its prefab
    // is released once its instance is destroyed.
    if (const Ref<Node> scene = GetNode()->Find("scene_root"))
        RIVO::DestroyAllChilds(scene);
    Unload(kMapPrefab + std::to_string(m_chapter_id));
}

}  // namespace kavo
