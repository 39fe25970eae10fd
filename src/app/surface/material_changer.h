#pragma once

#include <vector>

#include "platform/engine/render/renderer.h"

namespace kavo {

/// Dresses four weapon models, which it finds in the scene by name, in the material sets that its indexes choose.
/// Indexes count from 1 to 4; any other leaves the model as it is.
class MaterialChanger final : public engine::Component {
public:
    struct Materials {
        void Fields(auto&& field) {
            field("MainBody", MainBody);
            field("MagAndReloderOrChamber", MagAndReloderOrChamber);
            field("Parts", Parts);
        }

        Ref<engine::Material> MainBody;
        Ref<engine::Material> MagAndReloderOrChamber;
        Ref<engine::Material> Parts;
    };

    void OnStart() override;
    void OnUpdate() override;

    int32_t DisertEgalTextureIndex = 1;
    int32_t GlockG22TexturesIndex = 1;
    int32_t SAndW357TextureIndex = 1;
    int32_t SAndW500TextureIndex = 1;
    std::vector<Materials> DisertEgalMaterials;
    std::vector<Materials> GlockG22Materials;
    std::vector<Materials> SAndW357Materials;
    std::vector<Materials> SAndW500Materials;

private:
    using Model = std::vector<Ref<engine::MeshRenderer>>;

    Model m_disert_egal;
    Model m_glock;
    Model m_s_and_w_357;
    Model m_s_and_w_500;
};

}  // namespace kavo
