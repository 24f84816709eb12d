/*
 * Draws an ImGui draw list as triangles that carry scene depth. Init builds one shader program and
 * a vertex array over three buffers, Draw refills those buffers and issues one draw call per ImGui
 * command, and Shutdown releases everything. ImGui's vertex layout has no room for a depth, so the
 * depths sit in a buffer of their own, matched to the vertices by index. Draw does nothing while
 * program_ is zero, as it is before Init and after Shutdown.
 */
#include "engine/platform/WorldOverlayRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Overlay.h"
#include "engine/render/ShaderProgram.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstddef>
#include <imgui.h>
#include <string>

namespace engine::platform_detail {
namespace {

// Overlay pixels (origin top-left, y down) to clip space; z is the scene depth of the vertex.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uViewport.x * 2.0 - 1.0, 1.0 - aPos.y / uViewport.y * 2.0, aDepth, 1.0);
}
)";

// The cut-off lies below one step of an 8-bit alpha (1/255 is about 0.0039), so the faintest such
// colour on an opaque texel still draws.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (c.a <= 0.003) discard;
    fragColor = c;
}
)";

} // namespace

bool WorldOverlayRenderer::Init() {
    program_ = render_detail::LinkShaderProgram(kVertexShader, kFragmentShader, "world overlay");
    if (!program_) return false;
    viewportUniform_ = glGetUniformLocation(program_, "uViewport");
    textureUniform_ = glGetUniformLocation(program_, "uTexture");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &depthBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the four packed colour bytes to 0..1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    // glVertexAttribPointer records the buffer bound at that moment, so the depth buffer has to be
    // bound before location 3 is described.
    glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    // The index buffer binding is stored in the vertex array, so it must happen before the array
    // is unbound. Draw relies on it and never binds indexBuffer_ itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
    return glGetError() == GL_NO_ERROR;
}

void WorldOverlayRenderer::Shutdown() {
    if (program_) glDeleteProgram(program_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    GLuint buffers[] = {vertexBuffer_, depthBuffer_, indexBuffer_};
    // GL ignores zero names here, so this also works after an Init that failed early.
    glDeleteBuffers(3, buffers);
    *this = WorldOverlayRenderer{};
}

void WorldOverlayRenderer::Draw(const WorldOverlay& overlay, float width, float height) {
    const ImDrawList* dl = overlay.drawList;
    if (!program_ || !dl || dl->IdxBuffer.Size == 0 || width <= 0 || height <= 0) return;
    // Depth i belongs to vertex i. With fewer depths than vertices the draw would read past the
    // end of the depth buffer.
    if (overlay.depth.size() != static_cast<std::size_t>(dl->VtxBuffer.Size)) {
        Log::Error("World overlay skipped: its depths do not match its vertices");
        return;
    }
    glUseProgram(program_);
    glUniform2f(viewportUniform_, width, height);
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl->VtxBuffer.Size) * sizeof(ImDrawVert),
                 dl->VtxBuffer.Data, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.depth.size() * sizeof(float)),
                 overlay.depth.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(dl->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 dl->IdxBuffer.Data, GL_STREAM_DRAW);
    // ImGui's index type is a build setting, 16 bits by default.
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (const ImDrawCmd& cmd : dl->CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
        // IdxOffset counts indices and GL wants bytes: offset 300 with 2-byte indices becomes 600.
        // VtxOffset is added to each index and applies to the depth attribute too, so both streams
        // stay in step.
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                                 reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                 static_cast<GLint>(cmd.VtxOffset));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace engine::platform_detail
