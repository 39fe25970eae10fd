/*
 * Keeps four weapon models dressed in the chosen material sets. OnStart looks each model up once
 * and keeps the renderers of its parts. OnUpdate runs Dress over all four each time, so a changed
 * index or set shows at the next update without any further call. The name of a part decides which
 * of the three materials of a set it gets.
 */
#include "app/surface/material_changer.h"

#include <span>

namespace kavo {
namespace {

using Materials = MaterialChanger::Materials;
using Model = std::vector<Ref<engine::MeshRenderer>>;

constexpr int32_t kSetCount = 4;
constexpr std::string_view kPistolParts[] = {"MainBody", "RELODER", "MAG", "PART", "PART2", "PART3", "PART4"};
constexpr std::string_view kRevolverParts[] = {"MainBody", "Chamber", "PART", "PART2", "PART3", "PART4", "PART5"};

// A missing model gives an empty list, and missing parts are left out. A part without a renderer
// may leave a null entry, which Dress skips.
Model FindModel(std::string_view name, std::span<const std::string_view> part_names) {
    Model parts;
    const Ref<Node> root = Node::FindInScene(name);
    for (const std::string_view part_name : part_names)
        if (const Ref<Node> part = root ? root->Find(part_name) : nullptr)
            parts.push_back(part->GetComponent<engine::MeshRenderer>());
    return parts;
}

Ref<engine::Material> MaterialOfPart(const Materials& set, std::string_view part) {
    if (part == "MainBody")
        return set.MainBody;
    // PART to PART5 share one material; the remaining names, RELODER, MAG and Chamber, take the
    // other.
    return part.starts_with("PART") ? set.Parts : set.MagAndReloderOrChamber;
}

void Dress(const Model& model, const std::vector<Materials>& sets, int32_t index) {
    // Index 1 takes element 0 and index 4 element 3; 0 or 5 returns before anything is changed.
    if (index < 1 || index > kSetCount)
        return;
    for (const Ref<engine::MeshRenderer> part : model)
        if (part)
            part->SetMaterial(MaterialOfPart(At(sets, index - 1), part->Name()));
}

}  // namespace

// The search runs only here, so a weapon that joins the scene afterwards is not dressed.
void MaterialChanger::OnStart() {
    m_disert_egal = FindModel("Disert Egal 50 CAL", kPistolParts);
    m_glock = FindModel("Glock G22", kPistolParts);
    m_s_and_w_357 = FindModel("S & W 357", kRevolverParts);
    m_s_and_w_500 = FindModel("S & W 500", kRevolverParts);
}

void MaterialChanger::OnUpdate() {
    Dress(m_disert_egal, DisertEgalMaterials, DisertEgalTextureIndex);
    Dress(m_glock, GlockG22Materials, GlockG22TexturesIndex);
    Dress(m_s_and_w_357, SAndW357Materials, SAndW357TextureIndex);
    Dress(m_s_and_w_500, SAndW500Materials, SAndW500TextureIndex);
}

}  // namespace kavo
