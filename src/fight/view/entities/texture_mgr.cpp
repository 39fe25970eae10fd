/*
 * Ties each UI image to its newest sprite request and the atlas held for it. LoadSprite records
 * the request in imageDic and starts a load, whose answer OnSpriteLoad checks against that entry
 * before it holds the atlas or gives it back. UnloadSprite and Destroy drop entries, so an answer
 * for a dropped one is given back too.
 */
#include "fight/view/entities/texture_mgr.h"

#include "fight/view/resource_factory.h"

namespace kavo {

namespace {

void Release(const KavoGame::ResourcePtr& res) {
    if (res)
        ResourceFactory::CreateInstance(false)->UnLoadResource(res);
}

}  // namespace

void TextureMgr::ImageInfo::SetResource(const KavoGame::ResourcePtr& res) {
    UnLoadResource();
    curRes = res;
    // Runs with the new atlas already held, but before OnSpriteLoad puts the sprite into the
    // image.
    if (callBack)
        callBack();
}

void TextureMgr::ImageInfo::UnLoadResource() {
    // The field is emptied first, so a second call finds null and releases nothing.
    Release(std::exchange(curRes, nullptr));
}

void TextureMgr::LoadSprite(const Ref<canvas::Image>& image, const std::string& atlasName,
                            const std::string& spriteName, std::function<void()> callback) {
    // An existing entry keeps its curRes here: the old atlas stays held until SetResource replaces
    // it.
    ImageInfo& info = imageDic.try_emplace(image, atlasName, spriteName).first->second;
    info.atlasName = atlasName;
    info.spriteName = spriteName;
    info.callBack = std::move(callback);
    ResourceFactory::CreateInstance(false)->LoadResource(
        atlasName, [this, image, atlasName, spriteName](const KavoGame::ResourcePtr& res) {
            if (const auto texture = std::dynamic_pointer_cast<KavoGame::TextureResource>(res))
                OnSpriteLoad(texture, image, atlasName, spriteName);
        });
}

void TextureMgr::OnSpriteLoad(const std::shared_ptr<KavoGame::TextureResource>& res, const Ref<canvas::Image>& image,
                              const std::string& atlasName, const std::string& spriteName) {
    if (!res)
        return;
    const auto found = image ? imageDic.find(image) : imageDic.end();
    if (found == imageDic.end() || found->second.atlasName != atlasName || found->second.spriteName != spriteName) {
        Release(res);
        return;
    }
    found->second.SetResource(res);
    image->SetSprite(res->atlas ? res->atlas->CreateSprite(spriteName) : nullptr);
}

void TextureMgr::UnloadSprite(const Ref<canvas::Image>& image) {
    const auto found = imageDic.find(image);
    if (found == imageDic.end())
        return;
    if (image)
        image->SetSprite({});
    // Copied out because erasing the entry destroys its curRes.
    const KavoGame::ResourcePtr held = found->second.curRes;
    imageDic.erase(found);
    Release(held);
}

void TextureMgr::Destroy() {
    for (auto& [image, info] : imageDic)
        info.UnLoadResource();
    imageDic.clear();
}

}  // namespace kavo
