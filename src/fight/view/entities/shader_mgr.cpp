/*
 * Loads a fixed set of shaders and runs timed effects on entities' materials, at most one per
 * entity handle. AddShader sets the starting shader and colour, Update advances the clock and
 * turns it into a power from 0 to 1, and UpdatePower writes that power to the materials. Effects
 * own their entity until they are removed. Shaders are stored under their resource id, so the enum
 * values used for lookup must equal those ids.
 */
#include "fight/view/entities/shader_mgr.h"

#include <algorithm>

#include "base/console.h"
#include "fight/view/entities/new_entity.h"
#include "fight/view/resource_factory.h"
#include "platform/engine/render/material.h"

namespace kavo {

namespace {

constexpr std::string_view kTintColor = "_TintColor";

/// Gives the material the shader unless there is none to give.
void Assign(engine::Material& material, const Ref<engine::Shader>& shader) {
    if (shader)
        material.SetShader(shader);
}

// Visits one material per renderer and skips null renderers and missing materials, so the callers
// need no checks of their own.
template <class Apply>
void ForEachMaterial(const NewEntity& entity, Apply apply) {
    for (const Ref<engine::Renderer>& renderer : entity.Renderers())
        if (renderer)
            if (const Ref<engine::Material> material = renderer->GetMaterial())
                apply(*material);
}

}  // namespace

void ShaderMgr::LoadAllShader(std::function<void(int32_t, int32_t)> loaded) {
    m_onShaderLoaded = std::move(loaded);
    // Must match the number of ids in the list below, since it is the total reported to the
    // progress callback.
    m_maxNum = 8;
    for (const eShaderRes id :
         {eShaderRes::eAlphaDiffuse, eShaderRes::eNihility, eShaderRes::eRim, eShaderRes::eAlphaMask,
          eShaderRes::eButtonDark, eShaderRes::eButtonGray, eShaderRes::eButtonLight, eShaderRes::eUIMatAnim})
        ResourceFactory::CreateInstance(false)->LoadResource(
            static_cast<int32_t>(id), [this](const KavoGame::ResourcePtr& res) { OnShaderLoaded(res); });
}

void ShaderMgr::OnShaderLoaded(const KavoGame::ResourcePtr& res) {
    // A failed load is not counted, so the reported progress then stays below the total.
    if (!res || !res->GetResInfo())
        return;
    m_dicShaer.Set(res->GetResInfo()->nResID, res->GetAsset<engine::Shader>());
    ++m_curNum;
    if (m_onShaderLoaded)
        m_onShaderLoaded(m_curNum, m_maxNum);
}

Ref<engine::Shader> ShaderMgr::GetShader(eShaderRes res) const {
    const Ref<engine::Shader>* stored = m_dicShaer.Find(static_cast<int32_t>(res));
    if (!stored)
        return {};
    if (!*stored)
        console::LogWarning("shader is null:" + EnumName(res));
    return *stored;
}

void ShaderMgr::AddShader(EntityShaderInfo info) {
    if (!info.entity)
        return;
    // The handle is read before info is moved into the map. Any earlier effect is dropped without
    // its end callback being called.
    const int32_t handle = info.entity->GetHandle();
    RemoveShader(handle);
    EntityShaderInfo& stored = m_entityMap.Set(handle, std::move(info));
    ForEachMaterial(*stored.entity, [&](engine::Material& material) {
        switch (stored.type) {
            case eShaderType::eAlphaToHalf:
            case eShaderType::eAlphaToHide:
                Assign(material, GetShader(eShaderRes::eAlphaDiffuse));
                // Fades start opaque whatever alpha the caller passed. stored refers to the map
                // entry, so the change stays with the effect.
                stored.color.a = 1;
                material.SetColor(kTintColor, stored.color);
                break;
            case eShaderType::eNihility:
                Assign(material, GetShader(eShaderRes::eNihility));
                material.SetColor(kTintColor, stored.color);
                break;
            case eShaderType::eRim:
                Assign(material, GetShader(eShaderRes::eRim));
                break;
            case eShaderType::eTwinkle:
                material.SetColor("_TwinkleColor", stored.color);
                break;
            // Types without a case change no material here, but they are still timed and still
            // call their end callback.
            default:
                break;
        }
    });
}

void ShaderMgr::RemoveShader(int32_t entHid) {
    m_entityMap.Remove(entHid);
}

void ShaderMgr::UpdatePower(EntityShaderInfo& info, float val) {
    if (!info.entity || info.entity->Renderers().empty())
        return;
    ForEachMaterial(*info.entity, [&](engine::Material& material) {
        float alpha = 0;
        switch (info.type) {
            case eShaderType::eTwinkle:
                material.SetFloat("_TwinkleBlendValue", val);
                return;
            case eShaderType::eAlphaToHalf:
                // Falls with the power and then holds: power 0.2 gives alpha 0.8, and from 0.5 on
                // it stays at 0.5.
                alpha = val < 0.5f ? 1 - val : 0.5f;
                break;
            case eShaderType::eAlphaToHide:
                alpha = 1 - std::max(val, 0.5f);
                break;
            default:
                return;
        }
        info.color.a = alpha;
        material.SetColor(kTintColor, info.color);
    });
}

void ShaderMgr::Update(float /*fTime*/, float fDTime) {
    for (const int32_t handle : m_entityMap.Keys()) {
        // Looked up anew for each handle, because an end callback run earlier in this pass may
        // have removed the effect.
        EntityShaderInfo* info = m_entityMap.Find(handle);
        if (!info)
            continue;
        info->curTime += fDTime;
        float power = 1;
        // Testing the end first also keeps a show time of 0 away from the division below. With a
        // show time of 2, an elapsed 0.5 gives power 0.25.
        if (info->showTime <= info->curTime) {
            // Taking the callback out makes it run once, although an effect without bAutoEnd stays
            // in the map and comes through here every update.
            if (const std::function<void()> end = std::exchange(info->showEnd, nullptr))
                end();
            // The end callback may have replaced or dropped the effect.
            info = m_entityMap.Find(handle);
            if (!info)
                continue;
            if (info->bAutoEnd)
                m_tempDestoryEntityList.push_back(handle);
        } else {
            power = info->curTime / info->showTime;
        }
        UpdatePower(*info, power);
    }
    // Removal waits until the loop is over, so an ending effect still gets its last power written.
    for (const int32_t handle : m_tempDestoryEntityList)
        RemoveShader(handle);
    m_tempDestoryEntityList.clear();
}

}  // namespace kavo
