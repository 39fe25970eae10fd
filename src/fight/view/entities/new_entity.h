#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fight/core/fight_types.h"
#include "fight/view/entities/entity_info.h"
#include "fight/view/resources/resource.h"
#include "platform/engine/maths.h"
#include "platform/engine/render/renderer.h"

namespace kavo {

/// Render layers of the fight; the value is the engine's layer number.
enum class VorelLayer : int32_t {
    eEL_Default = 0,
    eEL_UI = 5,
    eEL_Effect = 10,
    eEL_Sound = 11,
    eEL_Static = 12,
    eEL_Dynamic = 13,
    eEL_Floor = 14,
    eEL_Photo = 15,
    eEL_Timeline1 = 16,
    eEL_Timeline2 = 17,
    eMainCity = 18,
};

/// Timed shader effects on an entity's materials.
enum class eShaderType : int32_t {
    eAlphaToHalf = 0,
    eAlphaToHide = 1,
    eNihility = 2,
    eRim = 3,
    eColorToBlack = 4,
    eOutLine = 5,
    eDissolve = 6,
    eStone = 7,
    eTwinkle = 8,
};

class NewEntity;
using NewEntityPtr = std::shared_ptr<NewEntity>;
using EntityBaseInfoPtr = std::shared_ptr<EntityBaseInfo>;
/// The ready notice; called at most once.
using EntityNotify = std::function<void(const NewEntityPtr&)>;

/// One engine object made from one fight resource, addressed by the handle that the entity manager gave it. Placement
/// set while it loads is kept in its record and applied when the load ends.
class NewEntity : public std::enable_shared_from_this<NewEntity> {
public:
    NewEntity(int32_t handle, EntityNotify notity, eEntityType tpye, EntityBaseInfoPtr baseInfo);
    NewEntity(const NewEntity&) = delete;
    NewEntity& operator=(const NewEntity&) = delete;
    virtual ~NewEntity() = default;

    /// Asks the resource factory for the resource; the manager calls it right after construction.
    void StartLoad();
    void ResourceLoaded(const KavoGame::ResourcePtr& res);

    /// Takes a cached entity back under a new handle; its notice comes at the next update.
    virtual void Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo);
    virtual void Update(float fTime, float fDTime);
    virtual void InstantiateGameObject(const KavoGame::ResourcePtr& res);
    virtual void UpdateBaseInfo(const KavoGame::ResourcePtr& res);
    virtual void SetBaseInfo();
    virtual void OnInited();
    virtual bool IsInited() const { return static_cast<bool>(m_object); }
    /// While loading it only marks the entity; the end of the load then finishes the destruction.
    virtual void Destroy();
    virtual void SetLayer(VorelLayer layer) { SetLayer(static_cast<int32_t>(layer)); }
    virtual void SetLayer(int32_t layer);
    virtual void SetParent(const Ref<Node>& parent, bool bResetAngle);
    virtual void SetDirection(Vector3 rotate);
    virtual void SetRot(Quaternion rotate);
    /// Hidden entities are parked out of view with their renderers off; the base ignores `bStop`.
    virtual void SetShow(bool bActive, bool bStop);
    /// Starts the cache time.
    virtual void Stop() { m_destoryTime = 20; }
    virtual Vector3 GetPos() const;
    virtual Quaternion GetRotateQua() const;
    virtual Vector3 GetRotate() const;
    virtual Vector3 GetScale() const;

    void SetPos(Vector3 pos);
    void SetLocalPos(Vector3 pos);
    void SetScale(Vector3 scale);
    void SetDirection(float y) { SetDirection(Vector3(0, y, 0)); }
    void ClearBind();
    void SetOrder(int32_t order);
    void SetRenderQueue(int32_t queue);
    void SetEntityData() {}

    int32_t GetLayer() const { return m_transform ? m_entityInfo->m_ilayer : 0; }
    bool GetActive() const { return m_entityInfo->m_active; }
    const Ref<Node>& GetObject() const { return m_object; }
    const KavoGame::ResourcePtr& GetResource() const { return m_res; }
    float GetLoadProcess() const { return m_loadProcess; }
    const EntityBaseInfoPtr& GetEntityBaseInfo() const { return m_entityInfo; }
    eEntityType GetEntityType() const { return m_entityType; }
    int32_t GetHandle() const { return m_hid; }
    void SetHandle(int32_t handle) { m_hid = handle; }
    bool IsLoading() const { return m_bNeedLoadResource; }
    Vector3 GetBoxCenter() const;
    Vector3 GetBoxSize() const;
    void RemoveBoxCollider();
    const std::vector<Ref<engine::Renderer>>& Renderers() const { return m_listRenderer; }

    void GetOriginalColor();
    /// Writes "_Tint"; the colours recorded and restored are those of "_TintColor".
    void SetColor(Color color);
    void RestoreColor();
    void GetOriginaShader();
    void SetShader(eShaderType type, Color color, float time, bool bAutoEnd, std::function<void()> end);
    void RemoveShader();
    void RestoreShader();

    float m_headPos = 0;
    bool m_dead = false;
    float m_destoryTime = 0;
    Vector3 m_fastPos{1000, 0, 1000};

protected:
    bool ResourceIdIsPinned() const;
    void ReleaseResource();

    EntityNotify m_entityInitNofity;
    int32_t m_hid = 0;
    eEntityType m_entityType = eEntityType::eNone;
    Ref<Node> m_object;
    Ref<Node> m_transform;
    KavoGame::ResourcePtr m_res;
    float m_loadProcess = 0;
    bool m_bNeedLoadResource = true;
    bool m_LoadingDestory = false;
    EntityBaseInfoPtr m_entityInfo;
    std::vector<Ref<engine::Renderer>> m_listRenderer;
    bool m_renderersCollected = false;
    std::vector<Color> m_originalColorList;
    std::vector<Ref<engine::Shader>> m_originalShaderList;
    std::vector<int32_t> m_orderList;
    bool m_bRevive = false;
    /// Holds an entity destroyed while loading until the load ends.
    NewEntityPtr m_keepAlive;
};

}  // namespace kavo
