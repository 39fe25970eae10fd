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

/// Shader properties by name: those of a material, a renderer's overrides, or the global ones. A missing property
/// reads as zero.
class PropertyBlock {
public:
    void Fields(auto&& field) {
        field("floats", m_floats);
        field("colors", m_colors);
        field("vectors", m_vectors);
        field("textures", m_textures);
        field("keywords", m_keywords);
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

    void SetFloat(std::string_view name, float value) { m_floats.Set(name, value); }
    void SetInt(std::string_view name, int32_t value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { m_colors.Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { m_vectors.Set(name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { m_textures.Set(name, value); }
    void SetKeyword(std::string_view name, bool enabled) { m_keywords.Set(name, enabled); }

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
