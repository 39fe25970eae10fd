/*
 * Turns the depth test of a subtree off and on by swapping materials, so that an original is never
 * edited. SwitchUIZTest first asks for the three template materials, then visits the widgets and
 * after them the canvas graphics. Labels get one copy per font name, texture widgets and graphics
 * share a template, and other widgets go through the pairs of GetZTestSwitchMat. The copies and
 * pairs stay in variables of this file, so repeated switches reuse them.
 */
#include "ui/facade/rivo/ztest.h"

#include "platform/canvas/graphic.h"
#include "platform/engine/render/material.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite_widget.h"
#include "resources/facade/res_mgr_loaders.h"
#include "ui/facade/rivo/guard.h"

namespace kavo::RIVO {
namespace {

using engine::Material;

/// 0 when the depth test is off.
constexpr std::string_view kZTest = "_UIShaderZTest";
constexpr const char* kCopySuffix = "_CloseZTest";

struct MaterialPair {
    Ref<Material> m_on;
    Ref<Material> m_off;
};

std::vector<MaterialPair> ZTestMatPairs;
/// By the name of the font.
TextMap<Ref<Material>> FontZTestMatDic;
Ref<Material> Font_CloseZTest;
Ref<Material> Texture_CloseZTest;
Ref<Material> UGUI_CloseZTest;

// The callback writes through the pointer when the load completes, so the slot has to outlive it,
// as the globals above do.
void LoadInto(Ref<Material>* slot, std::string_view path) {
    ResMgr::LoadObject(path, [slot](Ref<engine::Object> asset) { *slot = asset.As<Material>(); });
}

bool TestsDepth(const Material& material) {
    return material.GetFloat(kZTest) != 0;
}

void SwitchOff(widgets::Label& label) {
    const auto font = label.DynamicFont();
    if (!font || !Font_CloseZTest)
        return;
    // The lookup inserts an empty entry for a new font name, and the reference lets the block
    // below fill it in place.
    Ref<Material>& material = FontZTestMatDic[font->Name()];
    if (!material) {
        material = Font_CloseZTest->Copy();
        material->SetName(font->Name() + kCopySuffix);
        // The texture comes from the first label that needs the copy; later labels with the same
        // font name share it.
        material->SetMainTexture(label.MainTexture());
    }
    label.SetMaterial(material);
}

void Switch(Ref<widgets::Widget> widget, bool is_on) {
    if (const auto label = widget.As<widgets::Label>())
        is_on ? label->SetMaterial({}) : SwitchOff(*label);
    else if (widget.As<widgets::TextureWidget>())
        widget->SetMaterial(is_on ? nullptr : Texture_CloseZTest);
    else if (const auto now = widget->GetMaterial(); now && now->HasProperty(kZTest) && TestsDepth(*now) != is_on)
        widget->SetMaterial(GetZTestSwitchMat(now, is_on));
}

}  // namespace

void SwitchUIZTest(Ref<Node> trans, bool /*inner*/, bool is_on) {
    LoadCloseZTestMat();
    for (const auto widget : trans->GetComponentsInChildren<widgets::Widget>(Search::WithInactive))
        Switch(widget, is_on);
    for (const auto graphic : AllUnder<canvas::Graphic>(trans, Search::WithInactive))
        graphic->SetMaterial(is_on ? nullptr : UGUI_CloseZTest);
}

void LoadCloseZTestMat() {
    if (Font_CloseZTest && Texture_CloseZTest && UGUI_CloseZTest)
        return;
    LoadInto(&Font_CloseZTest, "Materials/Font_CloseZTest");
    LoadInto(&Texture_CloseZTest, "Materials/Texture_CloseZTest");
    LoadInto(&UGUI_CloseZTest, "Materials/UGUI_CLoseZTest");
}

Ref<Material> GetZTestSwitchMat(Ref<Material> origin, bool is_on) {
    if (!origin || TestsDepth(*origin) == is_on)
        return origin;
    // Either half of a pair matches, so a twin leads back to its original: switching material A
    // off yields its copy, and switching that copy on yields A again.
    for (const MaterialPair& pair : ZTestMatPairs)
        if (origin == pair.m_on || origin == pair.m_off)
            return is_on ? pair.m_on : pair.m_off;
    // A material whose test is off and that has no pair has nothing to be restored to.
    if (is_on)
        return origin;
    const Ref<Material> copy = origin->Copy();
    copy->SetFloat(kZTest, 0);
    copy->SetName(origin->Name() + kCopySuffix);
    ZTestMatPairs.push_back({origin, copy});
    return copy;
}

}  // namespace kavo::RIVO
