#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "base/singleton.h"
#include "fight/view/resources/resource.h"
#include "platform/canvas/image.h"

namespace kavo {

/// Puts sprites of the fight's atlas resources into UI images and gives the atlases back. The newest request for an
/// image wins; an image keeps its old sprite until the new atlas is there.
class TextureMgr final : public ServerSingleton<TextureMgr> {
public:
    /// The newest request of one image and the atlas held for it.
    class ImageInfo {
    public:
        ImageInfo(std::string atlas, std::string sprite) : atlasName(std::move(atlas)), spriteName(std::move(sprite)) {}

        /// Gives back the atlas held before and holds this one.
        void SetResource(const KavoGame::ResourcePtr& res);
        void UnLoadResource();

        std::string atlasName;
        std::string spriteName;
        std::function<void()> callBack;
        KavoGame::ResourcePtr curRes;
    };

    void Init() override { imageDic.clear(); }
    void LoadSprite(const Ref<canvas::Image>& image, const std::string& atlasName, const std::string& spriteName,
                    std::function<void()> callback);
    void OnSpriteLoad(const std::shared_ptr<KavoGame::TextureResource>& res, const Ref<canvas::Image>& image,
                      const std::string& atlasName, const std::string& spriteName);
    void UnloadSprite(const Ref<canvas::Image>& image);
    /// The images keep whatever they show.
    void Destroy() override;

    const ImageInfo* Find(const Ref<canvas::Image>& image) const {
        const auto found = imageDic.find(image);
        return found == imageDic.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<Ref<canvas::Image>, ImageInfo> imageDic;
};

}  // namespace kavo
