/*
 * Shows a hero model inside a UI image. Each EntityPhoto has EntityMgr create a model and a
 * background under its own root node, and a camera found in the background films them. The two may
 * arrive in either order; ShowHero waits for both and for Show. HeroPhotoMgr keeps a current photo
 * and a waiting one, which is shown once the old one has dissolved, and its Update places the
 * current camera each frame.
 */
#include "fight/view/entities/hero_photo_mgr.h"

#include "fight/core/debuger.h"
#include "fight/view/camera_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/override_function.h"
#include "platform/canvas/rect_transform.h"

namespace kavo {

namespace {

EntityMgr& Entities() {
    return *EntityMgr::CreateInstance(true);
}

}  // namespace

EntityPhoto::EntityPhoto(Ref<canvas::RawImage> image, KavoGame::HeroShowCsvData csvData)
    : m_photoImage(std::move(image)), m_data(std::move(csvData)) {}

// Photos are made here rather than in the constructor because the load callbacks need a weak
// pointer, which requires a shared owner first.
EntityPhotoPtr EntityPhoto::Create(Ref<canvas::RawImage> image, const KavoGame::HeroShowCsvData& csvData) {
    const auto photo = std::make_shared<EntityPhoto>(std::move(image), csvData);
    if (photo->m_photoImage)
        if (const Ref<canvas::RectTransform> rect =
                photo->m_photoImage->GetNode()->GetComponent<canvas::RectTransform>()) {
            // Anchors at opposite corners with no offset or size difference make the image fill
            // its parent.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({0, 0});
        }
    photo->m_photoObject = Node::Create("photo_" + std::to_string(csvData.ResId));
    // Each photo's root stands 100 further along x than the one before, so two photos alive
    // together, as during a change of hero, do not overlap.
    photo->m_photoObject->SetPosition(Vector3(static_cast<float>(m_photoPos), 0, 0));
    m_photoPos += 100;

    // The callbacks do not keep the photo alive, and isDestoryed turns away a model or scene that
    // arrives after DestroyComplete while someone still holds the photo.
    const std::weak_ptr<EntityPhoto> self = photo;
    auto model = std::make_shared<EntityBaseInfo>();
    model->m_resID = csvData.ResId;
    model->m_ilayer = static_cast<int32_t>(VorelLayer::eEL_Dynamic);
    photo->m_ModelHandleId =
        Entities().CreateEntity(eEntityType::eBoneEntity, model, [self](const NewEntityPtr& entity) {
            const EntityPhotoPtr owner = self.lock();
            if (owner && !owner->isDestoryed)
                owner->OnModelReady(std::dynamic_pointer_cast<BoneEntity>(entity));
        });
    auto scene = std::make_shared<EntityBaseInfo>();
    scene->m_resID = csvData.BG_ResId;
    photo->m_BGHandleId = Entities().CreateEntity(eEntityType::eNone, scene, [self](const NewEntityPtr& entity) {
        const EntityPhotoPtr owner = self.lock();
        if (owner && !owner->isDestoryed)
            owner->OnSceneReady(entity->GetObject());
    });
    HeroPhotoMgr::CreateInstance(true)->Add(photo);
    return photo;
}

void EntityPhoto::OnModelReady(const std::shared_ptr<BoneEntity>& model) {
    m_boneEnt = model;
    if (!m_boneEnt)
        return;
    m_boneEnt->SetParent(m_photoObject, true);
    m_boneEnt->SetLocalPos(m_data.ResPosition);
    m_boneEnt->SetDirection(m_data.ResRotation);
    m_boneEnt->SetScale(m_data.ResScale);
    m_Renders.clear();
    if (const Ref<Node>& object = m_boneEnt->GetObject())
        m_Renders = object->GetComponentsInChildren<engine::Renderer>();
    // The enter effect runs this value from 1 to 0, so the model waits at the effect's starting
    // point until the scene is ready. The renderers must be collected before, since
    // SetDissolveValue walks that list.
    SetDissolveValue(1);
    isLoadModel = true;
    ShowHero();
    SoundMgr::CreateInstance(true)->PlaySound(400072, {});
    SoundMgr::CreateInstance(true)->PlaySound(400073, {});
}

void EntityPhoto::OnSceneReady(const Ref<Node>& scene) {
    if (!scene)
        return;
    // Attached first and reset afterwards, so the background ends up exactly on the photo's root.
    scene->SetParent(m_photoObject, engine::Keep::Local);
    scene->SetLocalPosition(Vector3(0));
    scene->SetLocalRotation(Quaternion());
    scene->SetLocalScale(Vector3(1));
    const Ref<Node> holder = scene->Find("Camera");
    m_photoCam = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    if (m_photoCam) {
        // Draws layer 0 and the layer that Create gave the model.
        m_photoCam->m_culling_mask = (1 << static_cast<int32_t>(VorelLayer::eEL_Dynamic)) | 1;
        m_photoCam->m_depth = -1;
        m_photoCam->m_far = m_data.CamFarPlane;
        m_photoCam->m_background = Color(0, 0, 0, 0);
        m_photoCam->m_clear = engine::CameraClear::SolidColor;
        m_photoCam->m_use_occlusion_culling = false;
        CameraMgr::AddOverlayCamera(OverlayCameraType::UI, {m_photoCam});
        m_photoCam->m_orthographic = m_data.CamProjection == 2;
        m_photoCam->m_field_of_view = m_data.CamFOV;
        holder->SetLocalPosition(m_data.CamPos);
        holder->SetLocalEulerAngles(m_data.CamRotation);
        // Stays off until ShowHero, so a photo waiting its turn is not rendered.
        m_photoCam->SetEnabled(false);
    }
    // Set even when no camera was found; the model's entrance then goes ahead without one.
    isLoadScene = true;
    ShowHero();
}

// Gives permission only. If a load is still running, its ready callback calls ShowHero again.
void EntityPhoto::Show() {
    canShow = true;
    if (m_boneEnt)
        ShowHero();
}

// Called from Show and from both ready callbacks; the last condition to be met triggers it, and
// m_shown keeps the entrance from running twice.
void EntityPhoto::ShowHero() {
    if (!canShow || !isLoadModel || !isLoadScene || m_shown)
        return;
    m_shown = true;
    if (m_photoImage) {
        // The texture is set before the node is activated, so the image does not appear with an
        // earlier one.
        m_photoImage->SetTexture(m_photoCam ? m_photoCam->m_target_texture : nullptr);
        KavoGame::OverrideFunction::SetActiveNew(m_photoImage->GetNode(), true);
    }
    if (m_photoCam)
        m_photoCam->SetEnabled(true);
    if (m_boneEnt && m_boneEnt->GetObject())
        if (const auto animator = m_boneEnt->GetObject()->GetComponentInChildren<engine::Animator>())
            animator->Play(m_data.EnterAnimaton);
    PlayEnterEffect();
}

void EntityPhoto::SetDissolveValue(float value) {
    for (const Ref<engine::Renderer>& renderer : m_Renders)
        if (renderer)
            for (const Ref<engine::Material>& material : renderer->GetMaterials())
                material->SetFloat("_Clip", value);
}

void EntityPhoto::PlayEnterEffect() {
    // A tween still running would write the same material value and fight with the new one.
    dissolveTweener.Kill();
    const std::weak_ptr<EntityPhoto> self = weak_from_this();
    dissolveTweener = tween::FromTo<float>(1, 0, m_data.EnterTime, [self](float value) {
        if (const EntityPhotoPtr photo = self.lock())
            photo->SetDissolveValue(value);
    });
}

// The offset is a fraction of a full turn: 0.25 adds 90 degrees around y.
void EntityPhoto::RotateBoneEntity(float offsetX) {
    if (!m_boneEnt)
        return;
    const Vector3 angles = m_boneEnt->GetRotate();
    m_boneEnt->SetDirection(Vector3(angles.x, angles.y + offsetX * 360, angles.z));
}

// Blends linearly from near at 0 to far at 1. With a near coordinate of 4 and a far one of 8, a
// value of 0.25 gives 5.
void EntityPhoto::SetViewInfoValue(float value) {
    if (!m_photoCam)
        return;
    const Ref<Node> holder = m_photoCam->GetNode();
    holder->SetLocalPosition(m_data.CamFarPos * value + m_data.CamNearPos * (1 - value));
    holder->SetLocalEulerAngles(m_data.CamFarRotation * value + m_data.CamNearRotation * (1 - value));
}

void EntityPhoto::ChangeView() {
    if (viewTweener.IsActive())
        return;
    const std::weak_ptr<EntityPhoto> self = weak_from_this();
    // The flag flips just on completion, so the direction is fixed here for both the tween and its
    // end. Requests during a running tween are ignored.
    const bool toFar = isNearView;
    viewTweener =
        tween::FromTo<float>(toFar ? 0.0f : 1.0f, toFar ? 1.0f : 0.0f, m_data.CamTurnDuration, [self](float value) {
            if (const EntityPhotoPtr photo = self.lock())
                photo->SetViewInfoValue(value);
        }).OnComplete([self, toFar] {
            if (const EntityPhotoPtr photo = self.lock())
                photo->isNearView = !toFar;
        });
}

void EntityPhoto::DestroyPhoto(std::function<void()> callBack, bool immediately) {
    // Replaces any callback from an earlier call, so an immediate destroy with an empty one also
    // cancels the notice of a fade in progress.
    OnDestoryFinish = std::move(callBack);
    // Without a model there is nothing to dissolve, so the photo ends at once and the callback
    // runs inside this call.
    if (!m_boneEnt || immediately) {
        DestroyComplete();
        return;
    }
    dissolveTweener.Kill();
    const std::weak_ptr<EntityPhoto> self = weak_from_this();
    dissolveTweener = tween::FromTo<float>(0, 1, m_data.ExitTime, [self](float value) {
                          if (const EntityPhotoPtr photo = self.lock())
                              photo->SetDissolveValue(value);
                      }).OnComplete([self] {
        if (const EntityPhotoPtr photo = self.lock())
            photo->DestroyComplete();
    });
}

void EntityPhoto::DestroyComplete() {
    // The finish callback and the manager's Remove may drop the last other references, so the
    // photo holds itself until the end.
    const EntityPhotoPtr keep = shared_from_this();
    isDestoryed = true;
    if (m_photoImage) {
        KavoGame::OverrideFunction::SetActiveNew(m_photoImage->GetNode(), false);
        m_photoImage->SetTexture({});
        m_photoImage = {};
    }
    if (m_photoCam) {
        m_photoCam->m_target_texture = {};
        m_photoCam = {};
    }
    // The model is cached first, which takes it off the root before the root goes.
    Entities().RemoveEntity(std::exchange(m_ModelHandleId, 0), true);
    Entities().RemoveEntity(std::exchange(m_BGHandleId, 0), false);
    if (m_photoObject)
        engine::Destroy(m_photoObject);
    dissolveTweener.Kill();
    // Taken out of the member before it is called, so it runs at most once.
    if (const std::function<void()> finish = std::exchange(OnDestoryFinish, nullptr))
        finish();
    HeroPhotoMgr::CreateInstance(true)->Remove(keep);
}

// Distance 1 and a false flag both mean the far view. They must agree, because ChangePhotoView
// picks its direction from the flag alone.
void HeroPhotoMgr::Init() {
    cameraDisValue = 1;
    isNearView = false;
}

void HeroPhotoMgr::ShowPhoto(const KavoGame::HeroShowCsvData& data) {
    camTurnDuration = data.CamTurnDuration;
    // With a change already under way, both photos are dropped without a fade and the new one
    // becomes current directly. The members are emptied first, and the empty callback keeps
    // OnPhotoDestoryed from running.
    if (curPhoto && nextPhoto) {
        const EntityPhotoPtr current = std::exchange(curPhoto, nullptr);
        const EntityPhotoPtr next = std::exchange(nextPhoto, nullptr);
        current->DestroyPhoto({}, true);
        next->DestroyPhoto({}, true);
    }
    const EntityPhotoPtr photo = EntityPhoto::Create(rawImage, data);
    if (curPhoto) {
        // Must be set before DestroyPhoto: if the current model has not loaded, OnPhotoDestoryed
        // runs within that call and expects the next photo here.
        nextPhoto = photo;
        curPhoto->DestroyPhoto([this] { OnPhotoDestoryed(); }, false);
    } else {
        curPhoto = photo;
        curPhoto->Show();
    }
}

void HeroPhotoMgr::OnPhotoDestoryed() {
    curPhoto = {};
    if (nextPhoto) {
        curPhoto = std::exchange(nextPhoto, nullptr);
        curPhoto->Show();
    }
}

void HeroPhotoMgr::RotatePhoto(float offsetX) {
    if (curPhoto)
        curPhoto->RotateBoneEntity(offsetX);
}

// The view distance belongs to the manager, so a photo that becomes current takes over the view
// chosen for the last one.
void HeroPhotoMgr::ChangePhotoView() {
    if (viewTweener.IsActive())
        return;
    const bool toFar = isNearView;
    viewTweener = tween::FromTo<float>(toFar ? 0.0f : 1.0f, toFar ? 1.0f : 0.0f, camTurnDuration, [this](float value) {
                      SetCameraDisValue(value);
                  }).OnComplete([this, toFar] { isNearView = !toFar; });
}

void HeroPhotoMgr::Update(float /*fTime*/, float /*fDTime*/) {
    // Overrides the starting camera pose from OnSceneReady once the photo is current.
    if (curPhoto)
        curPhoto->SetViewInfoValue(cameraDisValue);
}

void HeroPhotoMgr::ResetData() {
    // Works on a copy because each DestroyPhoto ends in a call to this manager's Remove. The empty
    // callbacks keep a waiting photo from being shown during the reset.
    for (const EntityPhotoPtr& photo : std::vector(m_listPohot))
        photo->DestroyPhoto({}, true);
    rawImage = {};
    curPhoto = {};
    nextPhoto = {};
}

}  // namespace kavo
