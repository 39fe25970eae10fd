/*
 * Draws triangles with one OpenGL shader program and keeps the engine's textures in graphics
 * memory. BeginPicture comes first, then BeginView for each view, and Draw applies a complete Look
 * before its single draw call. The program, blending and the depth test are switched on once in
 * the constructor and not set again, so code that shares the context has to leave them as they
 * are.
 */
#include "platform/desktop/pipeline.h"

#include <glm/gtc/type_ptr.hpp>

#include "base/arithmetic.h"

namespace kavo::desktop {
namespace {

// The version must be the very first thing in the source, hence no line break after the opening
// bracket. Locations 0, 1 and 2 match the attributes that TriangleBuffer describes.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_world_to_clip;
uniform vec4 u_tint;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_world_to_clip * vec4(a_position, 1.0);
    v_world = a_position.xy;
    v_uv = a_uv;
    v_color = a_color * u_tint;
})";

// A fragment outside u_clip, which holds the minimum and then the maximum corner, keeps its colour
// but gets alpha 0. It is not discarded, so clipping has no effect on looks that ignore alpha.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform float u_grey;
uniform vec4 u_clip;
in vec2 v_world;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 color = texture(u_texture, v_uv) * v_color;
    vec2 inside = step(u_clip.xy, v_world) * step(v_world, u_clip.zw);
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(mix(color.rgb, vec3(brightness), u_grey), color.a * inside.x * inside.y);
})";

// Stands for no clip, so the shader needs no separate case; its maximum corner is 1e30.
constexpr Rect kNoClip{-1e30f, -1e30f, 2e30f, 2e30f};

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // A shader that failed to compile makes linking fail too, so this one check covers both
    // stages.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    // Filled with zeros, so it is a valid string even if nothing is written to it.
    std::array<char, 512> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    glDeleteProgram(program);
    throw Error(std::string("cannot build the shader program: ") + log.data());
}

/// OpenGL takes an offset into the bound buffer as a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Records the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
// beforehand.
void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
}

void UploadPixels(int32_t width, int32_t height, const engine::Texture::Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Clear(std::optional<Color> color, bool depth) {
    if (color)
        glClearColor(color->r, color->g, color->b, 1);
    // glClear obeys the depth mask, which the last blended draw may have left off; the depth would
    // then survive the clear.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// Blending stays enabled throughout, so opaque is expressed as factors that replace the
// background. With alpha 0.25, Alpha keeps 0.75 of the background and Additive keeps all of it.
void SetBlend(engine::Blend blend) {
    const bool opaque = blend == engine::Blend::Opaque;
    glDepthMask(opaque);
    if (opaque)
        glBlendFunc(GL_ONE, GL_ZERO);
    else
        glBlendFunc(GL_SRC_ALPHA, blend == engine::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

TriangleBuffer::TriangleBuffer() {
    // Bound first, because the vertex array records the index buffer and the attributes that
    // follow.
    glBindVertexArray(m_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexes.Name());
    DescribeAttribute(0, 3, offsetof(Vertex, m_position));
    DescribeAttribute(1, 2, offsetof(Vertex, m_uv));
    DescribeAttribute(2, 4, offsetof(Vertex, m_color));
}

void TriangleBuffer::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indexes) {
    glBindVertexArray(m_layout.Name());
    // The vertex array brings back its index buffer but not this binding, so it has to be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size_bytes()), indexes.data(),
                 GL_DYNAMIC_DRAW);
}

void TriangleBuffer::Upload(std::span<const widgets::Quad> quads) {
    static std::vector<uint32_t> indexes;
    // The pattern is the same for every buffer, so one list is shared and only ever grows. With 12
    // indexes there are already 2 quads, so the third starts at vertex 8 and adds 8, 9, 10, 10,
    // 11, 8.
    for (auto first = static_cast<uint32_t>(indexes.size() / 6 * 4); first < quads.size() * 4; first += 4)
        indexes.insert(indexes.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    // Relies on a Quad being four vertices in a row with nothing between them.
    Upload({reinterpret_cast<const Vertex*>(quads.data()), quads.size() * 4},
           std::span(indexes).first(quads.size() * 6));
}

Pipeline::Pipeline()
    : m_program(LinkProgram()),
      m_world_to_clip(glGetUniformLocation(m_program, "u_world_to_clip")),
      m_tint(glGetUniformLocation(m_program, "u_tint")),
      m_grey(glGetUniformLocation(m_program, "u_grey")),
      m_clip(glGetUniformLocation(m_program, "u_clip")) {
    // One white pixel takes the place of a missing texture, so that plain colour goes through the
    // same shader.
    const engine::Texture::Pixel white = engine::ToPixel(kWhite);
    glBindTexture(GL_TEXTURE_2D, m_white.Name());
    UploadPixels(1, 1, &white);
    glUseProgram(m_program);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Lets geometry at the same depth as earlier geometry be drawn over it, which flat layers
    // need.
    glDepthFunc(GL_LEQUAL);
}

Pipeline::~Pipeline() {
    glDeleteProgram(m_program);
}

void Pipeline::BeginPicture() {
    std::erase_if(m_textures, [](const auto& entry) { return !entry.first; });
    m_draw_calls = 0;
    Clear(kBlack, true);
}

void Pipeline::BeginView(Rect viewport, const Matrix4& world_to_clip, std::optional<Color> clear_color,
                         bool clear_depth) {
    // The corners are rounded, not the size, so that neighbouring views meet. From 10.4 with width
    // 10.4 the view covers 10 to 21; a rounded width would end it at 20.
    const glm::ivec2 min(RoundToInt(viewport.x), RoundToInt(viewport.y));
    const glm::ivec2 size = glm::ivec2(RoundToInt(viewport.Max().x), RoundToInt(viewport.Max().y)) - min;
    glViewport(min.x, min.y, size.x, size.y);
    glScissor(min.x, min.y, size.x, size.y);
    // A clear ignores the viewport, and only the scissor keeps it inside this view.
    glEnable(GL_SCISSOR_TEST);
    Clear(clear_color, clear_depth);
    glDisable(GL_SCISSOR_TEST);
    glUniformMatrix4fv(m_world_to_clip, 1, GL_FALSE, glm::value_ptr(world_to_clip));
}

void Pipeline::Bind(Ref<engine::Texture> texture, bool repeat) {
    if (!texture)
        return glBindTexture(GL_TEXTURE_2D, m_white.Name());
    Uploaded& uploaded = m_textures[texture];
    glBindTexture(GL_TEXTURE_2D, uploaded.m_texture.Name());
    // Pixels are sent when the texture's version differs from the one stored at the last upload,
    // not on each draw.
    if (std::exchange(uploaded.m_version, texture->Version()) != texture->Version())
        UploadPixels(texture->Width(), texture->Height(), texture->Pixels().data());
    // Wrapping belongs to the texture and not to the draw call, so it is set each time in case the
    // last look used the other mode.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Pipeline::Draw(const TriangleBuffer& triangles, uint32_t first_index, uint32_t index_count, const Look& look) {
    const Rect clip = look.m_clip.value_or(kNoClip);
    Bind(look.m_texture, look.m_repeat);
    SetBlend(look.m_blend);
    glUniform4f(m_tint, look.m_tint.r, look.m_tint.g, look.m_tint.b, look.m_tint.a);
    glUniform1f(m_grey, look.m_grey ? 1 : 0);
    glUniform4f(m_clip, clip.x, clip.y, clip.Max().x, clip.Max().y);
    glBindVertexArray(triangles.m_layout.Name());
    // The offset is in bytes: first index 12 lies at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   Offset(first_index * sizeof(uint32_t)));
    ++m_draw_calls;
}

}  // namespace kavo::desktop
