#pragma once

#include <cstdint>
#include <memory>

namespace kavo {

/// The logic of one fight scene: the tables of its objects by kind, its part of each logic frame, entry and exit,
/// and the conversion of logic positions to the world. The troop battle's scene derives from it.
class CMap {
public:
    CMap(int32_t sceneId, int32_t typeId) : m_sceneId(sceneId), m_typeId(typeId) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    virtual ~CMap() = default;

    virtual bool IsSlgMap() const { return false; }
    int32_t GetSceneId() const { return m_sceneId; }
    int32_t GetTypeId() const { return m_typeId; }

    virtual void EnterFrame(int32_t /*frameIndex*/) {}
    /// The control start's entry into combat: areas, spawning and camps.
    virtual bool InitCombat() { return true; }
    /// The frame in which the scene's first frame began; 0 before it.
    virtual int32_t GetBeginFrame() const { return 0; }
    virtual void Destroy() {}

protected:
    int32_t m_sceneId;
    int32_t m_typeId;
};

/// Holds the current fight scene and the troop battle's scene, and ticks both.
class CMapMgr {
public:
    /// A scene of class `Scene`, kept as the troop battle's scene or as the main one by its own answer.
    template <class Scene>
    static std::shared_ptr<Scene> Create(int32_t sceneId, int32_t typeId) {
        auto scene = std::make_shared<Scene>(sceneId, typeId);
        (scene->IsSlgMap() ? s_slgmainScene : s_mainScene) = scene;
        return scene;
    }
    /// The main scene, else the troop battle's; null when there is neither.
    static std::shared_ptr<CMap> Get() { return s_mainScene ? s_mainScene : s_slgmainScene; }
    static const std::shared_ptr<CMap>& GetMainScene() { return s_mainScene; }
    static const std::shared_ptr<CMap>& GetSlgScene() { return s_slgmainScene; }
    static void EnterFrame(int32_t frameIndex);
    /// Ends the main scene; the troop battle's stays.
    static void Destroy();

private:
    static inline std::shared_ptr<CMap> s_mainScene;
    static inline std::shared_ptr<CMap> s_slgmainScene;
};

}  // namespace kavo
