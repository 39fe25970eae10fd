#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "fight/config/tables/hero_tables.h"
#include "platform/canvas/image.h"
#include "platform/engine/render/camera.h"
#include "platform/tween/tween.h"

namespace kavo {

class BoneEntity;

/// One showcase: a hero model and its background far from the fight, filmed by the background's camera into the
/// panel's raw image. The hero dissolves in once model, background and the wish to show are all there.
class EntityPhoto : public std::enable_shared_from_this<EntityPhoto> {
public:
    /// Use `Create`: the loads need the photo's own handle.
    EntityPhoto(Ref<canvas::RawImage> image, KavoGame::HeroShowCsvData csvData);
    static std::shared_ptr<EntityPhoto> Create(Ref<canvas::RawImage> image, const KavoGame::HeroShowCsvData& csvData);

    void Show();
    void ShowHero();
    /// A drag across the whole screen turns the model once around.
    void RotateBoneEntity(float offsetX);
    /// 1 the far view, 0 the near view.
    void SetViewInfoValue(float value);
    /// 1 dissolved, 0 solid.
    void SetDissolveValue(float value);
    void PlayEnterEffect();
    void ChangeView();
    void DestroyPhoto(std::function<void()> callBack, bool immediately);
    void DestroyComplete();

    const Ref<Node>& GetPhotoObject() const { return m_photoObject; }
    const Ref<engine::Camera>& GetCamera() const { return m_photoCam; }
    const std::shared_ptr<BoneEntity>& GetBoneEntity() const { return m_boneEnt; }
    int32_t ModelHandle() const { return m_ModelHandleId; }
    bool IsDestroyed() const { return isDestoryed; }
    bool IsShown() const { return m_shown; }

    static inline int32_t m_photoPos = 100;

private:
    void OnModelReady(const std::shared_ptr<BoneEntity>& model);
    void OnSceneReady(const Ref<Node>& scene);

    Ref<canvas::RawImage> m_photoImage;
    KavoGame::HeroShowCsvData m_data;
    Ref<Node> m_photoObject;
    Ref<engine::Camera> m_photoCam;
    std::shared_ptr<BoneEntity> m_boneEnt;
    int32_t m_ModelHandleId = 0;
    int32_t m_BGHandleId = 0;
    bool isDestoryed = false;
    bool canShow = false;
    bool isLoadModel = false;
    bool isLoadScene = false;
    bool m_shown = false;
    std::function<void()> OnDestoryFinish;
    std::vector<Ref<engine::Renderer>> m_Renders;
    tween::Tween dissolveTweener;
    bool isNearView = false;
    tween::Tween viewTweener;
};

using EntityPhotoPtr = std::shared_ptr<EntityPhoto>;

/// The hero showcase of the selection and reward panels: at most a current photo and the next one waiting for the
/// current to dissolve away.
class HeroPhotoMgr final : public ServerSingleton<HeroPhotoMgr> {
public:
    void Init() override;
    void SetRawImage(Ref<canvas::RawImage> image) { rawImage = std::move(image); }
    void ShowPhoto(const KavoGame::HeroShowCsvData& data);
    void RotatePhoto(float offsetX);
    /// Ignored while a change runs.
    void ChangePhotoView();
    void SetCameraDisValue(float value) { cameraDisValue = value; }
    void ResetData();
    void OnPhotoDestoryed();
    void Add(const EntityPhotoPtr& p) { m_listPohot.push_back(p); }
    void Remove(const EntityPhotoPtr& p) { std::erase(m_listPohot, p); }
    void Update(float fTime, float fDTime) override;
    void Destroy() override { ResetData(); }

    const EntityPhotoPtr& CurrentPhoto() const { return curPhoto; }
    const EntityPhotoPtr& NextPhoto() const { return nextPhoto; }
    size_t PhotoCount() const { return m_listPohot.size(); }
    float CameraDisValue() const { return cameraDisValue; }

private:
    std::vector<EntityPhotoPtr> m_listPohot;
    Ref<canvas::RawImage> rawImage;
    EntityPhotoPtr curPhoto;
    EntityPhotoPtr nextPhoto;
    bool isNearView = false;
    tween::Tween viewTweener;
    float cameraDisValue = 1;
    float camTurnDuration = 1;
};

}  // namespace kavo
