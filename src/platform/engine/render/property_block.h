#pragma once

#include <string>
#include <string_view>

#include "base/arithmetic.h"
#include "base/ordered_map.h"
#include "platform/engine/render/texture.h"

namespace kavo::engine {

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kMainTextureProperty = "_MainTex";
/// The main texture's tiling (x, y) and offset (z, w).
inline constexpr std::string_view kMainTextureTransformProperty = "_MainTex_ST";

/// A number for a property name, the same for the same name for as long as the process runs; never 0.
int32_t PropertyToId(std::string_view name);
/// Raises `RangeError` for a number that `PropertyToId` never gave.
const std::string& PropertyName(int32_t id);

/// Shader properties by name or by the number of the name: those of a material, a renderer's overrides, or the global
/// ones. A missing property reads as zero.
class PropertyBlock {
public:
    void Fields(auto&& field) {
        field("floats", m_floats);
        field("colors", m_colors);
        field("vectors", m_vectors);
        field("textures", m_textures);
        field("keywords", m_keywords);
    }

    bool IsEmpty() const {
        return m_floats.empty() && m_colors.empty() && m_vectors.empty() && m_textures.empty() && m_keywords.empty();
    }
    bool HasProperty(std::string_view name) const {
        return m_floats.Find(name) || m_colors.Find(name) || m_vectors.Find(name) || m_textures.Find(name);
    }

    float GetFloat(std::string_view name, float fallback = 0) const { return Get(m_floats, name, fallback); }
    int32_t GetInt(std::string_view name) const { return Truncate(GetFloat(name)); }
    Color GetColor(std::string_view name, Color fallback = kClear) const { return Get(m_colors, name, fallback); }
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const { return Get(m_vectors, name, fallback); }
    Ref<Texture> GetTexture(std::string_view name, Ref<Texture> fallback = {}) const {
        return Get(m_textures, name, fallback);
    }
    bool IsKeywordEnabled(std::string_view name) const { return Get(m_keywords, name, false); }
    bool HasProperty(int32_t id) const { return HasProperty(PropertyName(id)); }
    float GetFloat(int32_t id, float fallback = 0) const { return GetFloat(PropertyName(id), fallback); }
    Color GetColor(int32_t id, Color fallback = kClear) const { return GetColor(PropertyName(id), fallback); }
    Vector4 GetVector(int32_t id, Vector4 fallback = {}) const { return GetVector(PropertyName(id), fallback); }
    Ref<Texture> GetTexture(int32_t id, Ref<Texture> fallback = {}) const {
        return GetTexture(PropertyName(id), fallback);
    }

    void SetFloat(std::string_view name, float value) { m_floats.Set(name, value); }
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { m_colors.Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { m_vectors.Set(name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { m_textures.Set(name, value); }
    void SetKeyword(std::string_view name, bool enabled) { m_keywords.Set(name, enabled); }
    void SetFloat(int32_t id, float value) { SetFloat(PropertyName(id), value); }
    void SetColor(int32_t id, Color value) { SetColor(PropertyName(id), value); }
    void SetVector(int32_t id, Vector4 value) { SetVector(PropertyName(id), value); }
    void SetTexture(int32_t id, Ref<Texture> value) { SetTexture(PropertyName(id), value); }

private:
    template <class T>
    static T Get(const OrderedMap<std::string, T>& values, std::string_view name, T fallback) {
        const T* value = values.Find(name);
        return value ? *value : fallback;
    }

    OrderedMap<std::string, float> m_floats;
    OrderedMap<std::string, Color> m_colors;
    OrderedMap<std::string, Vector4> m_vectors;
    OrderedMap<std::string, Ref<Texture>> m_textures;
    OrderedMap<std::string, bool> m_keywords;
};

/// The values that all shaders see.
inline PropertyBlock& ShaderGlobals() {
    static PropertyBlock globals;
    return globals;
}

}  // namespace kavo::engine
