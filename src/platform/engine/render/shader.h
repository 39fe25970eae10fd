#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "platform/engine/object.h"

namespace kavo::engine {

KAVO_ENUM(Blend, Alpha, Additive, Opaque);

/// A shader's name and the little of its look that the presenter draws. No shader program is ever run.
class Shader final : public Object {
public:
    /// These two always exist.
    static constexpr std::string_view kDefault = "Unlit/Default";
    static constexpr std::string_view kGrey = "Unlit/Grey";

    /// A built-in shader, one of the resources or one that a bundle has loaded; empty when there is none.
    static Ref<Shader> Find(std::string_view name);
    /// Makes a shader that `Find` knows from then on.
    static Ref<Shader> Define(std::string name);

    void Fields(auto&& field) {
        field("blend", m_blend);
        field("grey", m_grey);
        field("render_queue", m_render_queue);
    }

    Blend m_blend = Blend::Alpha;
    bool m_grey = false;
    int32_t m_render_queue = 3000;
};

/// A list of shader variants to prepare ahead of use. Shaders here need no preparing, so loading one reads nothing
/// and warming it up does nothing.
class ShaderVariantCollection final : public Object {
public:
    bool IsWarmedUp() const { return m_warmed_up; }
    void WarmUp() { m_warmed_up = true; }

private:
    bool m_warmed_up = false;
};

}  // namespace kavo::engine
