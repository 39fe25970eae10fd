/*
 * Keeps the wanted number of walkers in each sub-scene of the home city. Messages from the scripts
 * arrive at the action methods; a scene message leads to SetScenePeople, which stocks models,
 * takes free ones and starts a controller on each. A walker that ends is put on a waiting list
 * and, after some seconds, either sent out again or returned to the stock when fewer are wanted.
 * OnCreate must have read the configuration and built the path finders before the first scene
 * message. The number wanted, the buildings and the finders are kept per sub-scene id.
 */
#include "map/city/main_city_people_manager.h"

#include <limits>

#include <fmt/format.h>

#include "base/arithmetic.h"
#include "base/console.h"
#include "core/bus/msg_manager.h"
#include "map/city/main_city_people_ctl.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/clock.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/random.h"
#include "platform/engine/record.h"
#include "resources/facade/res_mgr.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/facade/rivo/nodes.h"

namespace kavo {

namespace {

constexpr const char* kPlugin = "MainCityPeople";
// Extra models made with each refill, so that small increases find one ready.
constexpr int32_t kSpareModels = 3;
constexpr int32_t kModelLayer = 8;
constexpr float kModelScale = 1.15f;
const Vector3 kParked{0, -50000, 0};

struct Handler {
    const char* m_action;
    void (MainCityPeopleManager::*m_method)(Params);
};

// Listen goes through this table both to add and to remove, so an action listed here is covered in
// both directions.
constexpr std::array<Handler, 4> kHandlers{{
    {"action_scene_info", &MainCityPeopleManager::action_scene_info},
    {"action_click", &MainCityPeopleManager::action_click},
    {"action_train", &MainCityPeopleManager::action_train},
    {"main_city_uninit", &MainCityPeopleManager::action_uninit},
}};

template <class T>
const T& Draw(const std::vector<T>& list) {
    // The list must not be empty, which callers check first. The upper bound is excluded, so the
    // size itself is never drawn.
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
}

/// Both ends included.
int32_t DrawInt(int32_t low, int32_t high) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // Limits given in the wrong order are accepted: 5 and 2 draw from 2 to 5, the same as 2 and 5.
    const int32_t lo = std::min(low, high);
    const int32_t hi = std::max(low, high);
    // Adding one makes the upper end reachable, but would overflow at the largest integer.
    if (hi < kLargest)
        return engine::Random::Range(lo, hi + 1);
    // No bound lies above the largest integer, so such a range is drawn one lower and moved up.
    return lo > std::numeric_limits<int32_t>::min() ? engine::Random::Range(lo - 1, hi) + 1
                                                    : engine::Random::Range(lo, hi);
}

}  // namespace

// Tops up the stock of a sub-scene and never shrinks it. With 4 models and 6 people wanted it
// makes 2 plus 3 spares, ending with 9; with 6 or more in stock it makes none.
void MainCityPeopleResourceManager::UpdateResource(int32_t scene_id, int32_t people_num) {
    auto& items = peopleModelResourceMap[scene_id];
    const auto size = static_cast<int32_t>(items.size());
    if (size >= people_num || modelConfigList.empty())
        return;
    // Counted as the game's integers count, wrapping: a number near the largest asks for no model at all.
    for (int32_t i = 0, count = WrappingAdd(WrappingSubtract(people_num, size), kSpareModels); i < count; ++i) {
        const ModelConfig& kind = Draw(modelConfigList);
        if (kind.model_list.empty())
            throw Error(fmt::format("the walker kind {} lists no model", kind.id));
        const std::string& name = Draw(kind.model_list);
        const auto found = characterNamePrefabMap->find(name);
        if (found == characterNamePrefabMap->end() || !found->second) {
            console::LogError("MainCityPeople: no walker template " + name);
            // The attempt still counts, so a missing template leaves the stock smaller than
            // planned.
            continue;
        }
        const Ref<Node> model = engine::Instantiate(found->second, model_root);
        if (const Ref<engine::BoxCollider> box =
                model->GetComponentInChildren<engine::BoxCollider>(Search::WithInactive))
            box->m_is_trigger = true;
        // The running index keeps names apart within a sub-scene, as in name[2][7]. The scripts
        // send such a name back in a click, and action_click looks the node up by it.
        model->SetName(fmt::format("{}[{}][{}]", name, scene_id, items.size()));
        RIVO::SetLayer(kModelLayer, model);
        // New models wait out of the way until a controller moves them onto a path.
        model->SetLocalPosition(kParked);
        model->SetLocalScale(Vector3(kModelScale));
        auto item = std::make_shared<MainCityPeopleModelItem>();
        item->modelObj = model;
        item->modelConfig = kind;
        items.push_back(std::move(item));
    }
}

// Gives the first free model but does not reserve it. The caller has to set m_used, or the next
// call returns the same one.
std::shared_ptr<MainCityPeopleModelItem> MainCityPeopleResourceManager::GetModel(int32_t scene_id) {
    auto& items = peopleModelResourceMap[scene_id];
    for (const auto& item : items)
        if (!item->m_used && item->modelObj)
            return item;
    console::LogError("non obj " + std::to_string(items.size()));
    return nullptr;
}

int32_t MainCityPeopleResourceManager::GetUsedItemCount(int32_t scene_id) const {
    // Looks the scene up without the index operator, which would add an entry for an unknown id.
    const auto found = peopleModelResourceMap.find(scene_id);
    if (found == peopleModelResourceMap.end())
        return 0;
    // Walkers waiting for their restart are still marked as used and are counted here.
    return static_cast<int32_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& item) { return item->m_used; }));
}

void MainCityPeopleResourceManager::ReuseModelItem(int32_t scene_id, Ref<Node> modelObj) {
    const auto found = peopleModelResourceMap.find(scene_id);
    if (found == peopleModelResourceMap.end())
        return;
    for (const auto& item : found->second) {
        if (item->modelObj == modelObj) {
            // Only the mark changes. The node keeps its place and its controller until it is
            // handed out again.
            item->m_used = false;
            return;
        }
    }
}

// Moves free models away rather than switching them off, so they are ready for reuse.
void MainCityPeopleResourceManager::DeActiveUnUsedItem(int32_t scene_id) {
    for (const auto& item : peopleModelResourceMap[scene_id])
        if (!item->m_used && item->modelObj)
            item->modelObj->SetLocalPosition(kParked);
}

// Destroys the models but keeps the templates, from which UpdateResource can build a new stock.
void MainCityPeopleResourceManager::UnLoad() {
    for (const auto& [scene, items] : peopleModelResourceMap)
        for (const auto& item : items)
            if (item->modelObj)
                engine::Destroy(item->modelObj);
    peopleModelResourceMap.clear();
}

void MainCityPeopleManager::OnCreate() {
    // Must come first: the loop below and InitPathFinder both read what it fills in.
    ReadConfig2();
    for (const ModelConfig& kind : m_mainCityPeopleConfig.walk_people) {
        // Any listed name may be drawn for a walker, so every one is loaded and kept.
        for (const std::string& name : kind.model_list) {
            if (characterNamePrefabMap->contains(name))
                continue;
            const std::string path = kWalkPeoplePath + name;
            // The load may finish after this component is gone, so the callback holds a reference
            // that it can test.
            const auto weak = Ref<MainCityPeopleManager>(this);
            ResMgr::LoadWalkPeople(path, [weak, name](Ref<engine::Object> loaded) {
                const Ref<Node> prefab = loaded.As<Node>();
                if (!weak || !prefab)
                    return;
                weak->m_prefab_list.push_back(prefab);
                (*weak->characterNamePrefabMap)[name] = prefab;
            });
            ResMgr::SetWalkPeopleWhiteList(path, true);
        }
    }
    // Both sides hold the same map, so a template that arrives later is visible to the resource
    // manager too.
    m_peopleResourceManager.characterNamePrefabMap = characterNamePrefabMap;
    m_model_root = GetNode()->Find("model_root");
    // The scene may bring its own root for the models; otherwise one is made under this node.
    if (!m_model_root)
        m_model_root = Node::Create("model_root", GetNode());
    m_nav_point_root = GetNode()->Find("nav_point_root");
    m_peopleResourceManager.model_root = m_model_root;
    s_can_cross_train = true;
    InitPathFinder();
}

void MainCityPeopleManager::ReadConfig2() {
    Ref<engine::TextAsset> text;
    // The text is used directly after this call, so the loader has to run the callback before it
    // returns. The callback also writes to a local variable, which would no longer exist later.
    ResMgr::LoadObject(kConfigPath, [&text](Ref<engine::Object> loaded) { text = loaded.As<engine::TextAsset>(); });
    if (!text) {
        console::LogError(std::string("MainCityPeople: no configuration ") + kConfigPath);
        // The configuration keeps its defaults when the resource cannot be loaded.
        return;
    }
    engine::ReadData(engine::ParseJson(text->Text()), m_mainCityPeopleConfig);
}

void MainCityPeopleManager::InitPathFinder() {
    m_peopleResourceManager.modelConfigList = m_mainCityPeopleConfig.walk_people;
    for (const SceneConfig& scene : m_mainCityPeopleConfig.scene)
        scene2PathFinder[scene.id] = GeneratePathFinder(scene);
}

std::shared_ptr<PathFinder> MainCityPeopleManager::GeneratePathFinder(const SceneConfig& config) {
    return std::make_shared<PathFinder>(config);
}

void MainCityPeopleManager::Listen(bool listen) {
    // Enabling, leaving the city and destruction may each ask for a state already in force; this
    // keeps listeners from being added or removed twice.
    if (listen == m_listening)
        return;
    m_listening = listen;
    for (const Handler& handler : kHandlers) {
        const std::string key = MsgHelper::Action(kPlugin, handler.m_action);
        const Callback<Params> callback(this, handler.m_method);
        listen ? MsgManager::AddListener(key, callback) : MsgManager::RemoveListener(key, callback);
    }
}

void MainCityPeopleManager::OnEnable() {
    Listen(true);
    // Refills the stock for the numbers saved when the city was last left. This just makes models;
    // walkers start with the next scene message.
    for (const auto& [scene, number] : oldScene2PeopleNum)
        m_peopleResourceManager.UpdateResource(scene, number);
    // A walker whose wait ran out while the city was hidden starts at once.
    for (const PendingRestart& pending : std::vector(m_pending_restarts))
        if (!pending.m_routine.IsRunning())
            AwaitRestart(pending);
}

void MainCityPeopleManager::OnDestroy() {
    Listen(false);
}

void MainCityPeopleManager::action_scene_info(Params param) {
    // The message carries its data as JSON text in one field.
    const Params info = engine::ParseJson(param.Get("str").AsText()).AsTable();
    std::vector<int32_t> buildings;
    const Value list = info.Get("build_pos_list");
    if (!list.IsNil())
        for (const Value& id : list.AsList())
            buildings.push_back(id.IsText() ? engine::ParseJson(id.AsText()).To<int32_t>() : id.To<int32_t>());
    SetScenePeople(info.Get("scene_id").To<int32_t>(), info.Get("people_num").To<int32_t>(), std::move(buildings));
}

void MainCityPeopleManager::action_click(Params param) {
    if (!m_model_root)
        return;
    // An unknown name, or a model that has not been given a controller yet, makes the click do
    // nothing.
    const Ref<Node> node = m_model_root->Find(param.Get("str").AsText());
    if (const Ref<MainCityPeopleCtl> ctl = node ? node->GetComponent<MainCityPeopleCtl>() : nullptr)
        ctl->ClickAction();
}

void MainCityPeopleManager::action_train(Params param) {
    const Value text = param.Get("str");
    // Crossing is forbidden just by a text containing "forbid"; another text, or none, allows it.
    s_can_cross_train = !(text.IsText() && text.AsText().find("forbid") != std::string::npos);
}

void MainCityPeopleManager::action_uninit(Params) {
    Listen(false);
    // The controllers sit on the models and go with them, so the waiting restarts are dropped as
    // well.
    m_peopleResourceManager.UnLoad();
    m_pending_restarts.clear();
    scene2BuildPosMap.clear();
    // Has to be saved before the map is cleared below, since OnEnable restocks from this copy.
    oldScene2PeopleNum = scene2PeopleNum;
    for (const auto& [scene, finder] : scene2PathFinder)
        finder->Clear();
    // With the counts gone, the next scene message starts its full number of walkers and not just
    // a difference.
    scene2PeopleNum.clear();
}

void MainCityPeopleManager::SetScenePeople(int32_t scene_id, int32_t people_num, std::vector<int32_t> build_pos_list) {
    const auto found = scene2PathFinder.find(scene_id);
    // Checked before anything is changed, so a wrong id leaves the stock and the counts as they
    // were.
    if (found == scene2PathFinder.end())
        throw Error(fmt::format("MainCityPeople: sub-scene {} has no paths", scene_id));
    const std::shared_ptr<PathFinder> finder = found->second;
    m_peopleResourceManager.UpdateResource(scene_id, people_num);
    // The list is shared with the map entry, so the filtering below also applies to the buildings
    // that DrawBuilding offers for later restarts.
    auto buildings = std::make_shared<std::vector<int32_t>>(std::move(build_pos_list));
    scene2BuildPosMap[scene_id] = buildings;
    const int32_t before = scene2PeopleNum.contains(scene_id) ? scene2PeopleNum[scene_id] : 0;
    finder->SetAvailableBuildingList(*buildings);
    scene2PeopleNum[scene_id] = people_num;
    // Starts just the increase: going from 5 to 8 starts three walkers. Going down starts none,
    // and the surplus leaves in RestartLater as walkers finish.
    for (int32_t i = 0, more = WrappingSubtract(people_num, before); i < more; ++i) {
        const auto item = m_peopleResourceManager.GetModel(scene_id);
        if (!item)
            break;
        item->m_used = true;
        // A model handed out again keeps its one controller.
        const Ref<MainCityPeopleCtl> ctl = item->modelObj->GetOrAddComponent<MainCityPeopleCtl>();
        ctl->scene_id = scene_id;
        // The model and the path finder must be in place before UpdateSinglePeople, which asks for
        // a path and moves the model onto it.
        ctl->SetModelTrans(item->modelObj);
        ctl->m_speed = item->modelConfig.speed();
        ctl->pathFinder = finder;
        ctl->sound_name = item->modelConfig.sound_name;
        // A building without a door in this sub-scene cannot be a starting place and is dropped.
        // If none is left, the fallback is used.
        std::erase_if(*buildings, [&](int32_t id) { return !finder->DoorOf(id); });
        UpdateSinglePeople(ctl, buildings->empty() ? kFallbackBuilding : Draw(*buildings));
        // Setting the listener after the start is early enough, because a walker reports its end
        // from OnUpdate and not while being set up.
        ctl->SetEndListener({this, &MainCityPeopleManager::HandleEndActionDealy});
    }
    m_peopleResourceManager.DeActiveUnUsedItem(scene_id);
}

// Gives a walker fresh random limits and a first path, for a new model as well as for a restart.
// The start is the door of the given building, or 1 when it has none.
void MainCityPeopleManager::UpdateSinglePeople(Ref<MainCityPeopleCtl> ctl, int32_t build_pos_id) {
    const MainCityPeopleConfig& config = m_mainCityPeopleConfig;
    const std::shared_ptr<PathFinder> finder = ctl->pathFinder;
    const int32_t current = finder->DoorOf(build_pos_id).value_or(1);
    ctl->m_walk_time_limit = engine::Random::Range(config.walk_time_lower_limit, config.walk_time_upper_limit);
    ctl->m_stay_time_after_sign_action = engine::Random::Range(config.stay_time_after_sign_action_lower_limit,
                                                               config.stay_time_after_sign_action_upper_limit);
    ctl->m_stay_time = engine::Random::Range(config.stay_time_lower_limit, config.stay_time_upper_limit);
    ctl->m_round = DrawInt(config.round_lower_limit, config.round_upper_limit);
    ctl->m_sign_action_count = DrawInt(config.sign_action_lower_limit, config.sign_action_upper_limit);
    // There is no earlier path whose start could be passed, so -1 takes its place.
    PathFinder::Choice choice = finder->GetPathList(ctl->InstanceId(), current, -1, false);
    ctl->SetNavPointList(choice.points);
    // These two are set before Relocate because it can reach CheckNewPath, which reads them.
    ctl->path_end_point_idx = choice.newLastIdx;
    ctl->last_path_start_point_idx = current;
    ctl->Relocate(0);
    ctl->Walk();
    // A walker that has ended was disabled by BeginTerminate and would not update without this.
    ctl->SetEnabled(true);
}

void MainCityPeopleManager::HandleEndActionDealy(int32_t scene_id, Ref<MainCityPeopleCtl> ctl) {
    // Whole seconds from 5 to 9, since the upper bound is excluded.
    const auto seconds = static_cast<float>(engine::Random::Range(5, 10));
    // The due time is absolute, so a wait that was interrupted can later go on with just what is
    // left of it.
    const PendingRestart pending{.m_scene_id = scene_id, .m_ctl = ctl, .m_due = engine::Time::GameTime() + seconds};
    // Listed before the routine starts, because AwaitRestart stores the routine's handle in this
    // entry and RestartLater removes it.
    m_pending_restarts.push_back(pending);
    AwaitRestart(pending);
}

void MainCityPeopleManager::AwaitRestart(PendingRestart pending) {
    // Due at 107, a wait taken up at 103 lasts 4 seconds, and one taken up at 110 starts at once.
    const float seconds = std::max(0.0f, pending.m_due - engine::Time::GameTime());
    const RoutineHandle routine = StartRoutine(RestartLater(pending.m_scene_id, pending.m_ctl, seconds));
    // The handle lets OnEnable tell running waits from those that stopped while the component was
    // disabled.
    for (PendingRestart& listed : m_pending_restarts)
        if (listed.m_ctl == pending.m_ctl)
            listed.m_routine = routine;
}

// Draws from the list already filtered by SetScenePeople, and uses the fallback when the sub-scene
// is unknown or has no usable building.
int32_t MainCityPeopleManager::DrawBuilding(int32_t scene_id) const {
    const auto found = scene2BuildPosMap.find(scene_id);
    if (found == scene2BuildPosMap.end() || found->second->empty())
        return kFallbackBuilding;
    return Draw(*found->second);
}

Routine MainCityPeopleManager::RestartLater(int32_t scene_id, Ref<MainCityPeopleCtl> ctl, float seconds) {
    co_await Seconds(seconds);
    // Done before the checks below, so that the entry goes whether the walker restarts, is retired
    // or no longer exists.
    std::erase_if(m_pending_restarts, [&](const PendingRestart& pending) { return pending.m_ctl == ctl; });
    // The home city may have been left meanwhile, taking the walker with it.
    if (!ctl)
        co_return;
    const int32_t building = DrawBuilding(scene_id);
    const int32_t wanted = scene2PeopleNum.contains(scene_id) ? scene2PeopleNum[scene_id] : 0;
    // The count includes this walker. With 5 used and 3 wanted, the first two to come back are
    // retired; the next finds 3 against 3 and goes out again.
    if (wanted < m_peopleResourceManager.GetUsedItemCount(scene_id)) {
        // The model is already parked and disabled, so freeing its entry is enough to retire it.
        m_peopleResourceManager.ReuseModelItem(scene_id, ctl->GetNode());
        co_return;
    }
    UpdateSinglePeople(ctl, building);
}

}  // namespace kavo
