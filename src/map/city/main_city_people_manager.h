#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/city/people_path_finder.h"
#include "platform/engine/component.h"
#include "platform/engine/value.h"

namespace kavo {

class MainCityPeopleCtl;

/// One pooled walker model.
struct MainCityPeopleModelItem {
    Ref<Node> modelObj;
    ModelConfig modelConfig;
    bool m_used = false;

    bool Used() const { return m_used; }
    void SetUsed(bool used) { m_used = used; }
};

/// Both arrays joined; either may be missing.
template <class T>
std::vector<T> ConcatArray(const std::vector<T>* a, const std::vector<T>* b) {
    std::vector<T> joined;
    for (const std::vector<T>* part : {a, b})
        if (part)
            joined.insert(joined.end(), part->begin(), part->end());
    return joined;
}

/// A reversed copy, or none for none.
template <class T>
std::optional<std::vector<T>> ReverseArray(const std::vector<T>* a) {
    if (!a)
        return std::nullopt;
    return std::vector<T>(a->rbegin(), a->rend());
}

/// The walker models of each sub-scene, parked below the model root while they do not walk.
class MainCityPeopleResourceManager {
public:
    void UpdateResource(int32_t scene_id, int32_t people_num);
    /// The first unused model, or none with an error logged.
    std::shared_ptr<MainCityPeopleModelItem> GetModel(int32_t scene_id);
    int32_t GetUsedItemCount(int32_t scene_id) const;
    void ReuseModelItem(int32_t scene_id, Ref<Node> modelObj);
    void DeActiveUnUsedItem(int32_t scene_id);
    void UnLoad();
    const std::map<int32_t, std::vector<std::shared_ptr<MainCityPeopleModelItem>>>& GetSceneIdModelsDict() const {
        return peopleModelResourceMap;
    }

    std::map<int32_t, std::vector<std::shared_ptr<MainCityPeopleModelItem>>> peopleModelResourceMap;
    std::vector<ModelConfig> modelConfigList;
    std::shared_ptr<std::map<std::string, Ref<Node>>> characterNamePrefabMap;
    Ref<Node> model_root;
};

/// The townspeople of the home city: the scripts say how many walk in each sub-scene and which buildings are owned,
/// and this hands pooled models to walkers, placing them on paths of the sub-scene's path graph.
class MainCityPeopleManager final : public engine::Component {
public:
    static constexpr const char* kConfigPath = "ui/scene/maincity/config";
    static constexpr const char* kWalkPeoplePath = "UI/Scene/MainCity/WalkPeople/";
    static constexpr int32_t kFallbackBuilding = 101;

    /// Walkers may cross the railway between the left and right areas. It outlives the home city on purpose.
    static inline bool s_can_cross_train = true;
    /// What a restart leaves of the statics: a fresh process's values.
    static void UnInitStatics() { s_can_cross_train = true; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ReadConfig2();
    void InitPathFinder();
    static std::shared_ptr<PathFinder> GeneratePathFinder(const SceneConfig& config);
    void SetScenePeople(int32_t scene_id, int32_t people_num, std::vector<int32_t> build_pos_list);
    void UpdateSinglePeople(Ref<MainCityPeopleCtl> ctl, int32_t build_pos_id);
    void HandleEndActionDealy(int32_t scene_id, Ref<MainCityPeopleCtl> ctl);
    void GenerateModel2() {}

    void action_scene_info(Params param);
    void action_click(Params param);
    void action_train(Params param);
    void action_uninit(Params param);

    std::vector<Ref<Node>> m_prefab_list;
    std::shared_ptr<std::map<std::string, Ref<Node>>> characterNamePrefabMap =
        std::make_shared<std::map<std::string, Ref<Node>>>();
    Ref<Node> m_model_root;
    Ref<Node> m_nav_point_root;
    std::map<int32_t, std::shared_ptr<std::vector<int32_t>>> scene2BuildPosMap;
    std::map<int32_t, int32_t> scene2PeopleNum;
    std::map<int32_t, int32_t> oldScene2PeopleNum;
    MainCityPeopleConfig m_mainCityPeopleConfig;
    MainCityPeopleResourceManager m_peopleResourceManager;
    std::map<int32_t, std::shared_ptr<PathFinder>> scene2PathFinder;

private:
    /// A walker that has ended its walk and starts again, or retires, once the game clock reaches `m_due`.
    struct PendingRestart {
        int32_t m_scene_id = 0;
        Ref<MainCityPeopleCtl> m_ctl;
        float m_due = 0;
        RoutineHandle m_routine;
    };

    void Listen(bool listen);
    void AwaitRestart(PendingRestart pending);
    Routine RestartLater(int32_t scene_id, Ref<MainCityPeopleCtl> ctl, float seconds);
    int32_t DrawBuilding(int32_t scene_id) const;

    bool m_listening = false;
    // Hiding the city stops the routines of its components; these are started again when it shows.
    std::vector<PendingRestart> m_pending_restarts;
};

}  // namespace kavo
