/*
 * Carries an engine object from resource request to destruction, with its placement held in a
 * record that outlives the object. StartLoad asks the factory, ResourceLoaded builds the object,
 * collects its renderers and replays the record through SetBaseInfo, and OnInited then sends the
 * ready notice. The setters write the record first and touch the node if there is one, so they
 * work before the load ends too. Colour, shader and sorting-order lists run parallel to the
 * renderer list and hold the values from before the first change. A destruction requested during a
 * load is put off until the load answers.
 */
#include "fight/view/entities/new_entity.h"

#include "fight/view/entities/shader_mgr.h"
#include "fight/view/resource_factory.h"
#include "fight/view/resources/res_infos_resource.h"
#include "platform/engine/physics/collider.h"

namespace kavo {

namespace {

constexpr std::string_view kTintColor = "_TintColor";
constexpr std::string_view kTint = "_Tint";

}  // namespace

NewEntity::NewEntity(int32_t handle, EntityNotify notity, eEntityType tpye, EntityBaseInfoPtr baseInfo)
    : m_entityInitNofity(std::move(notity)),
      m_hid(handle),
      m_entityType(tpye),
      m_entityInfo(baseInfo ? std::move(baseInfo) : std::make_shared<EntityBaseInfo>()) {}

// Separate from the constructor because weak_from_this yields an empty pointer until a shared_ptr
// owns the entity. The callback holds a weak handle, so a pending load does not by itself keep the
// entity alive.
void NewEntity::StartLoad() {
    const std::weak_ptr<NewEntity> self = weak_from_this();
    const auto loaded = [self](const KavoGame::ResourcePtr& res) {
        if (const NewEntityPtr entity = self.lock())
            entity->ResourceLoaded(res);
    };
    ResourceFactory& factory = *ResourceFactory::CreateInstance(false);
    // A name in the record takes precedence over the id. With an id alone, the name is filled in
    // from the resource table, but the load still goes by id.
    if (m_entityInfo->m_strName.empty()) {
        if (const KavoGame::ResInfoPtr entry = KavoGame::ResInfosResource::GetResInfo(m_entityInfo->m_resID))
            m_entityInfo->m_strName = entry->strName;
        m_res = factory.LoadResource(m_entityInfo->m_resID, loaded);
    } else {
        m_res = factory.LoadResource(m_entityInfo->m_strName, loaded);
    }
    // Id 0 names nothing, and its load never answers.
    if (!m_res)
        m_bNeedLoadResource = false;
}

// Clearing m_res makes a second call do nothing, so one reference is not given back twice.
void NewEntity::ReleaseResource() {
    if (m_res)
        ResourceFactory::CreateInstance(false)->UnLoadResource(m_res);
    m_res = {};
}

void NewEntity::ResourceLoaded(const KavoGame::ResourcePtr& res) {
    // Moving the self-reference into a local breaks the ownership cycle and still keeps the entity
    // alive until this method returns, even if that was its last owner.
    const NewEntityPtr keepAlive = std::move(m_keepAlive);
    if (!res) {
        // A load that failed never makes the entity ready, but it is over: a later destruction has nothing to wait
        // for. One already asked to go gives its reference back.
        m_bNeedLoadResource = false;
        if (std::exchange(m_LoadingDestory, false))
            ReleaseResource();
        return;
    }
    // Destruction was requested while loading, so no object is built and no notice is sent; the
    // resource is handed straight back.
    if (m_LoadingDestory) {
        m_res = res;
        ReleaseResource();
        return;
    }
    m_res = res;
    InstantiateGameObject(res);
    UpdateBaseInfo(res);
    // The loading flag is still set during the notice. A Destroy called from inside it therefore
    // takes the deferred branch and leaves the object intact until the notice has returned.
    OnInited();
    m_bNeedLoadResource = false;
    // The ready notice may have asked for the destruction; it is finished now that the load is over.
    if (std::exchange(m_LoadingDestory, false)) {
        // That deferred Destroy stored a new self-reference. It has to leave the member here, or
        // the entity would own itself forever.
        const NewEntityPtr self = std::move(m_keepAlive);
        Destroy();
    }
}

void NewEntity::InstantiateGameObject(const KavoGame::ResourcePtr& res) {
    if (m_object)
        return;
    m_object = res->InstantiateGameObject({});
    m_transform = m_object;
}

void NewEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& /*res*/) {
    if (!m_object)
        return;
    // The flag, not an empty list, marks the search as done, so an object without renderers is not
    // searched again. Inactive children are included, since they may be switched on later.
    if (!m_renderersCollected) {
        m_listRenderer = m_object->GetComponentsInChildren<engine::Renderer>(engine::Search::WithInactive);
        m_renderersCollected = true;
    }
    SetBaseInfo();
}

void NewEntity::SetBaseInfo() {
    // The setters write back into the record, so the values are read from a copy. Order matters:
    // SetParent resets local position, scale and angles, so direction and scale are applied after
    // it. With a parent given, the entity ends at the parent's origin.
    const EntityBaseInfo info = *m_entityInfo;
    SetPos(info.m_vPos);
    SetParent(info.m_parent, true);
    SetDirection(info.m_vRotate);
    SetScale(info.m_vScale);
    SetShow(info.m_active, true);
    SetOrder(info.m_order);
    SetLayer(info.m_ilayer);
}

void NewEntity::OnInited() {
    if (!m_entityInitNofity)
        return;
    // The notice is taken out before it is called, so it cannot fire twice even if the callee
    // re-enters the entity.
    const EntityNotify notice = std::exchange(m_entityInitNofity, nullptr);
    notice(shared_from_this());
}

void NewEntity::Destroy() {
    // There is no object to tear down yet, or the ready notice is still running. The mark makes
    // ResourceLoaded finish the job, and the self-reference keeps the entity alive until then.
    if (m_bNeedLoadResource) {
        // Nobody else may hold the entity now; it stays until its load ends and gives the resource back.
        m_LoadingDestory = true;
        m_keepAlive = shared_from_this();
        return;
    }
    // The recorded colours, shaders and orders belong to these renderers by index, so they are
    // dropped together with them.
    m_listRenderer.clear();
    m_renderersCollected = false;
    m_originalColorList.clear();
    m_originalShaderList.clear();
    m_orderList.clear();
    m_transform = {};
    if (m_object)
        engine::Destroy(std::exchange(m_object, {}));
    ReleaseResource();
}

// Works only on an entity that still has its resource; otherwise nothing changes and no notice
// follows. A null record keeps the previous placement. The notice waits for Update, so the caller
// gets control back before it runs.
void NewEntity::Revive(int32_t handleId, EntityNotify notity, EntityBaseInfoPtr baseInfo) {
    if (!m_res)
        return;
    m_entityInitNofity = std::move(notity);
    m_hid = handleId;
    if (baseInfo)
        m_entityInfo = std::move(baseInfo);
    SetBaseInfo();
    m_bRevive = true;
}

void NewEntity::Update(float /*fTime*/, float /*fDTime*/) {
    if (std::exchange(m_bRevive, false))
        OnInited();
    if (m_bNeedLoadResource && m_res)
        m_loadProcess = m_res->GetDownLoadProcess();
}

void NewEntity::SetPos(Vector3 pos) {
    m_entityInfo->m_vPos = pos;
    if (m_transform)
        m_transform->SetPosition(pos);
}

void NewEntity::SetLocalPos(Vector3 pos) {
    m_entityInfo->m_vPos = pos;
    if (m_transform)
        m_transform->SetLocalPosition(pos);
}

void NewEntity::SetScale(Vector3 scale) {
    m_entityInfo->m_vScale = scale;
    if (m_transform)
        m_transform->SetLocalScale(scale);
}

void NewEntity::SetDirection(Vector3 rotate) {
    m_entityInfo->m_vRotate = rotate;
    if (m_transform)
        m_transform->SetLocalEulerAngles(rotate);
}

void NewEntity::SetRot(Quaternion rotate) {
    m_entityInfo->m_vRotate = ToEuler(rotate);
    if (m_transform)
        m_transform->SetRotation(rotate);
}

// A null parent is ignored rather than detaching the node; ClearBind does the detaching. The
// record keeps the parent for a node that does not exist yet.
void NewEntity::SetParent(const Ref<Node>& parent, bool bResetAngle) {
    if (!parent)
        return;
    m_entityInfo->m_parent = parent;
    if (!m_transform)
        return;
    m_transform->SetParent(parent, engine::Keep::Local);
    m_transform->SetLocalPosition(Vector3(0));
    m_transform->SetLocalScale(Vector3(1));
    if (bResetAngle)
        m_transform->SetLocalEulerAngles(Vector3(0));
}

void NewEntity::ClearBind() {
    if (m_transform)
        m_transform->SetParent({});
}

void NewEntity::SetOrder(int32_t order) {
    m_entityInfo->m_order = order;
    if (!m_transform)
        return;
    // The renderers' own orders are recorded once and serve as the base for later calls. With
    // bases 0 and 2, order 10 gives 10 and 12, and a following order 5 gives 5 and 7 instead of
    // adding up. A null renderer records 0 to keep the indices aligned.
    if (m_orderList.empty())
        for (const Ref<engine::Renderer>& renderer : m_listRenderer)
            m_orderList.push_back(renderer ? renderer->m_sorting_order : 0);
    for (size_t i = 0; i < m_listRenderer.size() && i < m_orderList.size(); ++i)
        if (m_listRenderer[i])
            m_listRenderer[i]->m_sorting_order = order + m_orderList[i];
}

void NewEntity::SetLayer(int32_t layer) {
    m_entityInfo->m_ilayer = layer;
    if (!m_object)
        return;
    m_object->SetLayer(layer);
    for (const Ref<engine::Renderer>& renderer : m_listRenderer)
        if (renderer)
            renderer->GetNode()->SetLayer(layer);
}

// Nothing is recorded here, so a queue set before the object exists is lost. It covers all
// materials of a renderer, while the colour and shader methods use the single one from
// GetMaterial.
void NewEntity::SetRenderQueue(int32_t queue) {
    if (!m_transform)
        return;
    for (const Ref<engine::Renderer>& renderer : m_listRenderer)
        if (renderer)
            for (const Ref<engine::Material>& material : renderer->GetMaterials())
                material->SetRenderQueue(queue);
}

bool NewEntity::ResourceIdIsPinned() const {
    const int32_t id = m_res && m_res->GetResInfo() ? m_res->GetResInfo()->nResID : 0;
    return id == 500002 || id == 500003;
}

// Hiding normally leaves the node active and turns off its renderers. For the two pinned resource
// ids the node itself is switched as well.
void NewEntity::SetShow(bool bActive, bool /*bStop*/) {
    if (ResourceIdIsPinned() && m_object)
        m_object->SetActive(bActive);
    m_entityInfo->m_active = bActive;
    if (!m_transform)
        return;
    // The parking spot goes to the node only; the record keeps the real position. Showing the
    // entity again does not move it back, so the caller has to set a position.
    if (!bActive)
        m_transform->SetPosition(m_fastPos);
    for (const Ref<engine::Renderer>& renderer : m_listRenderer) {
        if (!renderer)
            continue;
        // Without the clear, trail points from before the hiding could show up when the renderer
        // is enabled again.
        if (!bActive)
            if (const auto trail = renderer.As<engine::TrailRenderer>())
                trail->Clear();
        renderer->SetEnabled(bActive);
    }
}

Vector3 NewEntity::GetPos() const {
    return m_transform ? m_transform->Position() : m_entityInfo->m_vPos;
}

Quaternion NewEntity::GetRotateQua() const {
    return m_transform ? m_transform->Rotation() : Quaternion();
}

Vector3 NewEntity::GetRotate() const {
    return m_transform ? m_transform->LocalEulerAngles() : m_entityInfo->m_vRotate;
}

Vector3 NewEntity::GetScale() const {
    return m_transform ? m_transform->LocalScale() : Vector3(1);
}

// The centre is in the collider's local space. Zero is also the answer when there is no object or
// no box.
Vector3 NewEntity::GetBoxCenter() const {
    const Ref<engine::BoxCollider> box = m_object ? m_object->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->m_center : Vector3(0);
}

Vector3 NewEntity::GetBoxSize() const {
    const Ref<engine::BoxCollider> box = m_object ? m_object->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->m_size : Vector3(0);
}

void NewEntity::RemoveBoxCollider() {
    if (const Ref<engine::BoxCollider> box = m_object ? m_object->GetComponent<engine::BoxCollider>() : nullptr)
        engine::Destroy(box);
}

// Records one colour per renderer, with white standing in where there is no material or property,
// so that RestoreColor can match by index. A filled list is left alone, which keeps an already
// changed colour from being taken for the original.
void NewEntity::GetOriginalColor() {
    if (!m_originalColorList.empty())
        return;
    for (const Ref<engine::Renderer>& renderer : m_listRenderer) {
        const Ref<engine::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        m_originalColorList.push_back(material && material->HasProperty(kTintColor) ? material->GetColor(kTintColor)
                                                                                    : kWhite);
    }
}

void NewEntity::SetColor(Color color) {
    if (m_listRenderer.empty())
        return;
    GetOriginalColor();
    for (const Ref<engine::Renderer>& renderer : m_listRenderer)
        if (const Ref<engine::Material> material = renderer ? renderer->GetMaterial() : nullptr)
            if (material->HasProperty(kTint))
                material->SetColor(kTint, color);
}

void NewEntity::RestoreColor() {
    for (size_t i = 0; i < m_listRenderer.size() && i < m_originalColorList.size(); ++i)
        if (const Ref<engine::Material> material = m_listRenderer[i] ? m_listRenderer[i]->GetMaterial() : nullptr)
            if (material->HasProperty(kTintColor))
                material->SetColor(kTintColor, m_originalColorList[i]);
}

// Recorded once, so a second effect started over a first does not take the first one's shader for
// the original. Null entries hold the place of missing materials.
void NewEntity::GetOriginaShader() {
    if (!m_originalShaderList.empty())
        return;
    for (const Ref<engine::Renderer>& renderer : m_listRenderer) {
        const Ref<engine::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        m_originalShaderList.push_back(material ? material->GetShader() : nullptr);
    }
}

void NewEntity::SetShader(eShaderType type, Color color, float time, bool bAutoEnd, std::function<void()> end) {
    // Both snapshots must come before AddShader, which changes the materials immediately.
    GetOriginalColor();
    GetOriginaShader();
    EntityShaderInfo info;
    // The effect owns a strong reference, so the entity lives at least until the effect is removed
    // or replaced.
    info.entity = shared_from_this();
    info.type = type;
    info.color = color;
    info.showTime = time;
    info.bAutoEnd = bAutoEnd;
    info.showEnd = std::move(end);
    ShaderMgr::CreateInstance(true)->AddShader(std::move(info));
}

// Effects are keyed by handle, so this finds the effect only under the handle the entity had when
// it was added.
void NewEntity::RemoveShader() {
    RestoreShader();
    ShaderMgr::CreateInstance(true)->RemoveShader(m_hid);
}

// Gives back shaders only; tint colours need RestoreColor. The snapshot is kept, so it can be
// called again.
void NewEntity::RestoreShader() {
    for (size_t i = 0; i < m_listRenderer.size() && i < m_originalShaderList.size(); ++i)
        if (m_listRenderer[i] && m_originalShaderList[i])
            if (const Ref<engine::Material> material = m_listRenderer[i]->GetMaterial())
                material->SetShader(m_originalShaderList[i]);
}

}  // namespace kavo
