// OpenGL 3.3 core drawing of the scene: one instanced draw per mesh kind and pass, a sky
// gradient behind everything, lambert plus ambient lighting and fog, outlines as grown back
// faces, particles as camera-facing cards.
#define GL_GLEXT_PROTOTYPES 1
#include "engine/camera/CameraBrain.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <array>
#include <cstddef>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace engine {
namespace {

// Measures CPU time of the calling thread in milliseconds, so time spent blocked or asleep does
// not count in the statistics.
struct Clock {
    using time_point = double;
    static double now() { return RenderSystem::ThreadCpuMs(); }
};
double MsSince(double t) {
    return Clock::now() - t;
}

// ---- shaders ----

const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 w = iModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(iModel) * aNormal;
    vColor = iColor;
    gl_Position = uViewProj * w;
}
)";

// Shared by meshes: fog and sky colour helpers.
const char* kCommonFs = R"(
uniform vec3 uCameraPos;
uniform vec4 uFog;      // x density, y start, z end, w mode (0 off, 1 linear, 2 exp, 3 exp2)
uniform vec3 uFogColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
float FogFactor(float d) {
    if (uFog.w < 0.5) return 1.0;
    if (uFog.w < 1.5) return clamp((uFog.z - d) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
    if (uFog.w < 2.5) return exp(-uFog.x * d);
    float x = uFog.x * d;
    return exp(-x * x);
}
vec3 SkyColor(vec3 dir) {
    float y = dir.y;
    if (y >= 0.0) return mix(uSkyHorizon, uSkyTop, pow(y, 0.6));
    return mix(uSkyHorizon, uSkyBottom, pow(-y, 0.5));
}
)";

// Has no version line, since WithCommon puts one in front together with the helpers called here.
// The normal is flipped on back faces so that flat shapes, drawn without culling, are lit from
// both sides. The sky colour in the normal's direction adds a tint to the ambient light, and a fog
// factor of 1 leaves the lit colour untouched.
const char* kMeshFs = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uLightDir;   // direction the light travels
uniform vec3 uLightColor; // colour times intensity
uniform vec3 uAmbient;
uniform float uReflection;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 base = vColor.rgb;
    vec3 lit = base * (uAmbient + uLightColor * ndl);
    lit += base * SkyColor(n) * (0.12 * uReflection);
    float f = FogFactor(length(vWorld - uCameraPos));
    fragColor = vec4(mix(uFogColor, lit, f), vColor.a);
}
)";

// Makes its vertices from gl_VertexID: (-1,-1), (3,-1) and (-1,3), one triangle that covers the
// whole screen without a vertex buffer. With z equal to w it lies on the far plane.
const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and takes the difference as the view direction.
// The two powers give a small bright disc and a wide glow: five degrees off the sun the first has
// dropped to about 0.10 while the second is still about 0.96.
const char* kSkyFs = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSunDir;    // toward the sun
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = SkyColor(dir);
    float s = max(dot(dir, uSunDir), 0.0);
    c += uSunColor * (pow(s, 600.0) * 2.0 + pow(s, 12.0) * 0.15);
    fragColor = vec4(c, 1.0);
}
)";

// Grows the shape in clip space, so the rim keeps its width in pixels at any distance. Clip space
// spans 2 units across the viewport, and multiplying by clip.w cancels the later perspective
// divide: a sideways push of 4 pixels at 800 wide is 4 * 2 / 800 = 0.01. A normal pointing
// straight along the view has no screen direction, and the length test avoids dividing by zero for
// it.
const char* kOutlineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iWidth;
uniform mat4 uViewProj;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    vec4 clip = uViewProj * (iModel * vec4(aPos, 1.0));
    vec4 clipN = uViewProj * vec4(mat3(iModel) * aNormal, 0.0);
    vec2 dir = clipN.xy;
    float len = length(dir);
    if (len > 1e-6) clip.xy += dir / len * (iWidth.x * 2.0 / uViewport) * clip.w;
    vColor = iColor;
    gl_Position = clip;
}
)";

const char* kFlatFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The corners run from -0.5 to 0.5, so the instance size is the full edge length of the card.
// Spanning it with the camera's right and up axes keeps it parallel to the screen.
const char* kParticleVs = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 w = iPosSize.xyz + (uCamRight * aCorner.x + uCamUp * aCorner.y) * iPosSize.w;
    vCorner = aCorner;
    vColor = iColor;
    vWorld = w;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

const char* kParticleFs = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float a = vColor.a * smoothstep(0.5, 0.2, length(vCorner));
    if (a <= 0.003) discard;
    float f = FogFactor(length(vWorld - uCameraPos));
    fragColor = vec4(mix(uFogColor, vColor.rgb, f), a);
}
)";

// GLSL wants the version line first, and the helpers must be declared before the body that calls
// them. A body passed here must therefore have no version line and must not declare the shared
// uniforms again.
std::string WithCommon(const char* body) {
    return std::string("#version 330 core\n") + kCommonFs + body;
}

// GPU objects of one mesh slot. Both vertex arrays share the vertices and indices but read
// different instance structs, which is why each pass has its own array and instance buffer.
struct MeshGpu {
    GLuint vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    GLuint vao = 0, instanceVbo = 0;               // mesh passes
    GLuint outlineVao = 0, outlineInstanceVbo = 0; // outline pass
};

// A mat4 attribute takes four locations in a row, one per 16-byte column: from location 2 that is
// 2 to 5 at offsets 0, 16, 32 and 48. The matrix must be the first member of the instance struct,
// and the instance buffer and vertex array must already be bound. Divisor 1 steps the data once
// per instance instead of once per vertex.
void SetInstanceMatrixAttribs(GLuint firstLocation, GLsizei stride) {
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(firstLocation + c);
        glVertexAttribPointer(firstLocation + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<std::size_t>(c) * 16));
        glVertexAttribDivisor(firstLocation + c, 1);
    }
}

void SetInstanceVec4Attrib(GLuint location, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// Streams `bytes` into a buffer, orphaning the old store so the driver need not wait.
void Upload(GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Growing by half again saves reallocating for each small increase: 1200 bytes into a capacity
    // of 1000 makes it 1800. It never shrinks. The caller keeps the capacity, one per buffer,
    // because a value shared between buffers would give the wrong store size.
    if (bytes > capacity) capacity = bytes * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Locations differ between programs, so each program that uses the helpers has its own set. The
// linker may drop a uniform a program doesn't use, such as the fog in the sky program; its
// location is then -1, which glUniform ignores, so SetCommon can send all six regardless.
struct CommonUniforms {
    GLint cameraPos = -1, fog = -1, fogColor = -1, skyTop = -1, skyHorizon = -1, skyBottom = -1;
    void Find(GLuint p) {
        cameraPos = glGetUniformLocation(p, "uCameraPos");
        fog = glGetUniformLocation(p, "uFog");
        fogColor = glGetUniformLocation(p, "uFogColor");
        skyTop = glGetUniformLocation(p, "uSkyTop");
        skyHorizon = glGetUniformLocation(p, "uSkyHorizon");
        skyBottom = glGetUniformLocation(p, "uSkyBottom");
    }
};

// Lighting, fog and sky values gathered once in Draw and shared by all of the frame's cameras. The
// default light colour is black, which is what a scene without a sun gets.
struct FrameLook {
    glm::vec3 lightDir{0, -1, 0};
    glm::vec3 lightColor{0};
    glm::vec3 ambient{0};
    glm::vec4 fog{0};
    glm::vec3 fogColor{0};
    glm::vec3 skyTop, skyHorizon, skyBottom;
    float reflection = 1;
};

// Owns the GL objects and draws the frame. The frame loop reaches Draw through OnFrameEnd, and
// RenderSystem::DrawFrame calls it directly; both take the same path.
class GLRenderer : public EngineModule {
public:
    bool Start();
    void Stop();
    void OnFrameEnd() override { Draw(); }
    void Draw();

    // Callbacks run at three points of Draw: prepare before any drawing, world inside the main
    // camera's pass, screen after everything else. Each may be empty.
    RenderSystem::OverlayPasses overlay;
    // Reset at the start of Draw and added to from then on, so between frames it describes the
    // last one drawn.
    RenderStats stats;

private:
    void DrawCamera(const Camera* camera, const FrameLook& look, int width, int height);
    void DrawWorldOverlay();
    void SetCommon(const CommonUniforms& u, const FrameLook& look, const glm::vec3& cameraPos);
    void EnsureMsaaTarget(int samples, int width, int height);

    std::array<MeshGpu, kMeshSlotCount> meshes_{};
    // Store sizes in bytes, as handed to Upload, one for each instance buffer.
    std::array<std::size_t, kMeshSlotCount> instanceCapacity_{};
    // Outlines use full-detail meshes only, so there is one entry per mesh type, not per slot.
    std::array<std::size_t, kPrimitiveTypeCount> outlineCapacity_{};
    GLuint meshProgram_ = 0, skyProgram_ = 0, outlineProgram_ = 0, particleProgram_ = 0;
    GLuint skyVao_ = 0, particleVao_ = 0, particleQuadVbo_ = 0, particleInstanceVbo_ = 0;
    std::size_t particleCapacity_ = 0;
    CommonUniforms meshCommon_, skyCommon_, particleCommon_;
    GLint meshViewProj_ = -1, meshLightDir_ = -1, meshLightColor_ = -1, meshAmbient_ = -1,
          meshReflection_ = -1;
    GLint skyInvViewProj_ = -1, skySunDir_ = -1, skySunColor_ = -1;
    GLint outlineViewProj_ = -1, outlineViewport_ = -1;
    GLint particleViewProj_ = -1, particleRight_ = -1, particleUp_ = -1;
    // A zero msaaFbo_ means drawing goes straight to the window's own frame buffer.
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    const Camera* mainCamera_ = nullptr; // this frame's; the world overlay is drawn in its pass
    // The sample count that was asked for, not the one the driver allowed, so a request above the
    // driver's limit still compares equal next frame.
    int msaaSamples_ = 0, msaaWidth_ = 0, msaaHeight_ = 0;
    // Refilled for each camera; kept as a member so its vectors hold on to their memory.
    DrawList list_;
};

// Builds all GL objects and needs a current context. On failure it may leave some of them created,
// and RenderSystem::Start then calls Stop to release them.
bool GLRenderer::Start() {
    meshProgram_ = render_detail::LinkShaderProgram(kMeshVs, WithCommon(kMeshFs), "mesh");
    skyProgram_ = render_detail::LinkShaderProgram(kSkyVs, WithCommon(kSkyFs), "sky");
    outlineProgram_ = render_detail::LinkShaderProgram(kOutlineVs, kFlatFs, "outline");
    particleProgram_ = render_detail::LinkShaderProgram(kParticleVs, WithCommon(kParticleFs), "particles");
    if (!meshProgram_ || !skyProgram_ || !outlineProgram_ || !particleProgram_) return false;

    meshCommon_.Find(meshProgram_);
    skyCommon_.Find(skyProgram_);
    particleCommon_.Find(particleProgram_);
    meshViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
    meshLightDir_ = glGetUniformLocation(meshProgram_, "uLightDir");
    meshLightColor_ = glGetUniformLocation(meshProgram_, "uLightColor");
    meshAmbient_ = glGetUniformLocation(meshProgram_, "uAmbient");
    meshReflection_ = glGetUniformLocation(meshProgram_, "uReflection");
    skyInvViewProj_ = glGetUniformLocation(skyProgram_, "uInvViewProj");
    skySunDir_ = glGetUniformLocation(skyProgram_, "uSunDir");
    skySunColor_ = glGetUniformLocation(skyProgram_, "uSunColor");
    outlineViewProj_ = glGetUniformLocation(outlineProgram_, "uViewProj");
    outlineViewport_ = glGetUniformLocation(outlineProgram_, "uViewport");
    particleViewProj_ = glGetUniformLocation(particleProgram_, "uViewProj");
    particleRight_ = glGetUniformLocation(particleProgram_, "uCamRight");
    particleUp_ = glGetUniformLocation(particleProgram_, "uCamUp");

    // Covers the full-detail slots first, then the coarse ones, in the numbering that
    // CollectDrawList uses to file its batches.
    for (int k = 0; k < kMeshSlotCount; ++k) {
        auto data = render_detail::BuildPrimitive(SlotMesh(k), SlotCoarse(k));
        MeshGpu& g = meshes_[static_cast<std::size_t>(k)];
        g.indexCount = static_cast<GLsizei>(data.indices.size());
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(render_detail::MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ibo);
        glGenBuffers(1, &g.instanceVbo);
        glGenBuffers(1, &g.outlineInstanceVbo);

        for (int pass = 0; pass < 2; ++pass) {
            GLuint& vao = pass == 0 ? g.vao : g.outlineVao;
            glGenVertexArrays(1, &vao);
            glBindVertexArray(vao);
            // The index buffer binding belongs to the vertex array, so each of the two arrays has
            // to bind it.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            // The indices are shared, so the first pass uploads them for both.
            if (pass == 0)
                glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                             static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                             data.indices.data(), GL_STATIC_DRAW);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(
                0, 3, GL_FLOAT, GL_FALSE, sizeof(render_detail::MeshVertex),
                reinterpret_cast<const void*>(offsetof(render_detail::MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(render_detail::MeshVertex),
                                  reinterpret_cast<const void*>(offsetof(render_detail::MeshVertex, normal)));
            if (pass == 0) {
                // The attributes remember the buffer's name, not its memory, so they stay valid
                // when Upload later gives the buffer a new store.
                glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
                SetInstanceMatrixAttribs(2, sizeof(MeshInstance));
                SetInstanceVec4Attrib(6, sizeof(MeshInstance), offsetof(MeshInstance, color));
            } else {
                glBindBuffer(GL_ARRAY_BUFFER, g.outlineInstanceVbo);
                SetInstanceMatrixAttribs(2, sizeof(OutlineInstance));
                SetInstanceVec4Attrib(6, sizeof(OutlineInstance), offsetof(OutlineInstance, color));
                SetInstanceVec4Attrib(7, sizeof(OutlineInstance), offsetof(OutlineInstance, widthPixels));
            }
        }
    }

    // Has no attributes, but the core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &skyVao_);

    // Two triangles forming a unit square around the origin; the vertex shader scales it by each
    // particle's size.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleQuadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, particleQuadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    glGenBuffers(1, &particleInstanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, particleInstanceVbo_);
    SetInstanceVec4Attrib(1, sizeof(ParticleInstance), offsetof(ParticleInstance, positionSize));
    SetInstanceVec4Attrib(2, sizeof(ParticleInstance), offsetof(ParticleInstance, color));
    glBindVertexArray(0);

    // GL holds an error flag until it is read, so one check here catches a failure anywhere in the
    // set-up above.
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        Log::Error("Renderer set-up failed with GL error " + std::to_string(err));
        return false;
    }
    return true;
}

// Needs the GL context still current. Deleting zero names does nothing in GL, so this also cleans
// up after a Start that stopped halfway.
void GLRenderer::Stop() {
    for (auto& g : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteVertexArrays(1, &g.outlineVao);
        GLuint buffers[] = {g.vbo, g.ibo, g.instanceVbo, g.outlineInstanceVbo};
        glDeleteBuffers(4, buffers);
        g = MeshGpu{};
    }
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    GLuint buffers[] = {particleQuadVbo_, particleInstanceVbo_};
    glDeleteBuffers(2, buffers);
    for (GLuint p : {meshProgram_, skyProgram_, outlineProgram_, particleProgram_})
        glDeleteProgram(p);
    if (msaaFbo_) {
        glDeleteFramebuffers(1, &msaaFbo_);
        GLuint rbs[] = {msaaColor_, msaaDepth_};
        glDeleteRenderbuffers(2, rbs);
    }
}

// Makes the multisampled target fit the wanted sample count and size. It is called each frame and
// returns at once while nothing has changed. It leaves frame buffer 0 bound whenever it builds a
// target, so Draw must bind msaaFbo_ afterwards.
void GLRenderer::EnsureMsaaTarget(int samples, int width, int height) {
    if (samples == msaaSamples_ && width == msaaWidth_ && height == msaaHeight_ && (samples == 0 || msaaFbo_))
        return;
    if (msaaFbo_) {
        glDeleteFramebuffers(1, &msaaFbo_);
        GLuint rbs[] = {msaaColor_, msaaDepth_};
        glDeleteRenderbuffers(2, rbs);
        msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    }
    // Stored before the early return below, so that turning anti-aliasing off is remembered as
    // well.
    msaaSamples_ = samples;
    msaaWidth_ = width;
    msaaHeight_ = height;
    if (samples <= 0) return;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 8 samples on a driver that allows 4 gets 4.
    int s = std::min(samples, static_cast<int>(maxSamples));
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    // The same sample count as the colour buffer, without which the frame buffer would be
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Anti-aliasing of " + std::to_string(samples) +
                     " samples is not available; drawing without it");
        glDeleteFramebuffers(1, &msaaFbo_);
        GLuint rbs[] = {msaaColor_, msaaDepth_};
        glDeleteRenderbuffers(2, rbs);
        // A zero handle makes Draw fall back to the window's buffer and skip the resolve step.
        msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// glUniform writes to the program in use, so the program that `u` was looked up in must be bound
// first.
void GLRenderer::SetCommon(const CommonUniforms& u, const FrameLook& look, const glm::vec3& cameraPos) {
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(cameraPos));
    glUniform4fv(u.fog, 1, glm::value_ptr(look.fog));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(look.fogColor));
    glUniform3fv(u.skyTop, 1, glm::value_ptr(look.skyTop));
    glUniform3fv(u.skyHorizon, 1, glm::value_ptr(look.skyHorizon));
    glUniform3fv(u.skyBottom, 1, glm::value_ptr(look.skyBottom));
}

// Draws one frame: gathers the look and the cameras, lets the overlay prepare, draws each camera
// into the multisampled target or the window, resolves to the window, and runs the screen overlay
// last.
void GLRenderer::Draw() {
    stats = RenderStats{};
    int width = Screen::width(), height = Screen::height();

    auto gatherStart = Clock::now();
    // The camera rig moves the main camera at frame end too; take this frame's pose whatever
    // order the modules run in.
    CameraBrain::UpdateNow();
    FrameLook look;
    // Without a sun the light colour stays black and the default downward direction remains, so
    // meshes show ambient and sky light only.
    if (Light* sun = Light::sun()) {
        look.lightDir = glm::normalize(sun->direction());
        look.lightColor = sun->color.rgb() * sun->intensity;
    }
    look.ambient = RenderSettings::ambientLight().rgb();
    look.reflection = RenderSettings::reflectionIntensity();
    // These numbers must match the thresholds in the shader's FogFactor: it tests against 0.5, 1.5
    // and 2.5, so 2 selects exponential fog. Zero switches fog off whatever the other values are.
    float fogMode = 0;
    if (RenderSettings::fog()) {
        switch (RenderSettings::fogMode()) {
        case FogMode::Linear:
            fogMode = 1;
            break;
        case FogMode::Exponential:
            fogMode = 2;
            break;
        case FogMode::ExponentialSquared:
            fogMode = 3;
            break;
        }
    }
    look.fog = {RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                RenderSettings::fogEndDistance(), fogMode};
    look.fogColor = RenderSettings::fogColor().rgb();
    static const Material* kDefaultSky = new Material(); // never freed: outlives the object table
    const Material* sky = RenderSettings::skybox() ? RenderSettings::skybox() : kDefaultSky;
    look.skyTop = sky->skyTopColor.rgb();
    look.skyHorizon = sky->skyHorizonColor.rgb();
    look.skyBottom = sky->skyBottomColor.rgb();
    auto cameras = Camera::allCameras();
    mainCamera_ = Camera::main();
    // Added, not assigned, since DrawCamera adds the collecting time of each camera to the same
    // figure.
    stats.gatherMs += MsSince(gatherStart);

    // The overlay's geometry is built from the same camera pose the scene is drawn with.
    if (overlay.prepare) {
        auto t = Clock::now();
        overlay.prepare();
        stats.overlayMs += MsSince(t);
    }

    EnsureMsaaTarget(QualitySettings::antiAliasing(), width, height);
    // Also correct without anti-aliasing, as name 0 is the window's buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glViewport(0, 0, width, height);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW); // our meshes wind outward in a left-handed world
    glCullFace(GL_BACK);
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);

    if (cameras.empty()) {
        // No camera yet (a scene being set up): show the sky so the window is never black.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawCamera(nullptr, look, width, height);
    }
    // In ascending depth, so each camera paints over the ones before it. The whole screen is the
    // viewport for all of them.
    for (const Camera* cam : cameras)
        DrawCamera(cam, look, width, height);

    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Copying from a multisampled buffer to the window averages the samples, and the
        // rectangles must be the same size for it. Only colour is copied, so the scene's depth
        // does not reach the window here, and whatever tests against it has to be drawn before
        // this point.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Returns to plain state for the screen overlay, which needs neither the scene's depth nor its
    // culling.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    if (overlay.screen) {
        auto t = Clock::now();
        overlay.screen();
        stats.overlayMs += MsSince(t);
    }
}

// Called from the middle of DrawCamera, between the opaque and the see-through passes, with depth
// testing on. The caller has checked that overlay.world is set.
void GLRenderer::DrawWorldOverlay() {
    auto t = Clock::now();
    // Blended over the opaque scene and hidden behind it, never hiding it in turn (no depth
    // writes). The polygon offset lets a label laid flat on a wall win against that wall.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    overlay.world();
    // Puts back the state DrawCamera had set. The bound program is not restored, so the passes
    // that follow have to bind their own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Counted as overlay time, not as the scene's submission it runs in the middle of.
    double ms = MsSince(t);
    stats.overlayMs += ms;
    // DrawCamera later adds its whole span, this call included. If that span is 5 ms and the
    // overlay took 2, submitMs gets -2 and then +5, leaving the scene's own 3.
    stats.submitMs -= ms;
}

// Draws one camera's view in a fixed order: clear, sky, opaque meshes, outlines, world overlay,
// see-through meshes, particles. The blended passes come after the opaque ones because they test
// against the finished depth buffer. A null camera gives just the sky, seen from a default pose.
// On return depth writes are on and blending is off, as the next camera's clear and passes expect.
void GLRenderer::DrawCamera(const Camera* camera, const FrameLook& look, int width, int height) {
    auto gatherStart = Clock::now();
    if (camera) {
        CollectDrawList(*camera, list_);
    } else {
        list_.Clear();
        // An identity view looks along positive z from the origin, with y up.
        list_.view = glm::mat4(1.0f);
        list_.projection =
            glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(width) / height, 0.3f, 1000.0f);
        list_.cameraPosition = glm::vec3(0);
    }
    glm::mat4 viewProj = list_.projection * list_.view;
    stats.gatherMs += MsSince(gatherStart);
    ++stats.cameras;

    auto submitStart = Clock::now();
    CameraClearFlags clear = camera ? camera->clearFlags : CameraClearFlags::Skybox;
    if (clear == CameraClearFlags::SolidColor) {
        // `camera` cannot be null here, as a missing camera is given Skybox above.
        Color bg = camera->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (clear == CameraClearFlags::Depth || clear == CameraClearFlags::Skybox) {
        // Skybox needs no colour clear because the sky then covers each pixel. Depth keeps the
        // earlier cameras' picture but lets this one draw over it. Nothing keeps both, so earlier
        // geometry still hides what lies behind it.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glm::vec3 cameraPos = list_.cameraPosition;

    if (clear == CameraClearFlags::Skybox) {
        // The sky goes in first and leaves the cleared depth alone, so any mesh in range draws
        // over it.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram_);
        SetCommon(skyCommon_, look, cameraPos);
        // Going through mat3 drops the camera's translation, so the sky turns with the camera but
        // never shifts as it moves.
        glm::mat4 inv = glm::inverse(list_.projection * glm::mat4(glm::mat3(list_.view)));
        glUniformMatrix4fv(skyInvViewProj_, 1, GL_FALSE, glm::value_ptr(inv));
        // lightDir is the way the light travels, while the sky shader wants the direction toward
        // the sun.
        glm::vec3 toSun = -look.lightDir;
        glUniform3fv(skySunDir_, 1, glm::value_ptr(toSun));
        glUniform3fv(skySunColor_, 1, glm::value_ptr(look.lightColor));
        glBindVertexArray(skyVao_);
        glDisable(GL_CULL_FACE); // the full-screen triangle winds the other way from our meshes
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
        glDepthMask(GL_TRUE);
    }
    if (!camera) {
        stats.submitMs += MsSince(submitStart);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    // Lets a surface at exactly the stored depth draw, so of two equal ones the later wins.
    glDepthFunc(GL_LEQUAL);

    // Opaque meshes.
    glUseProgram(meshProgram_);
    SetCommon(meshCommon_, look, cameraPos);
    // Uniform values stay with the program object, so the see-through pass below can reuse all of
    // these by binding the program again.
    glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(meshLightDir_, 1, glm::value_ptr(look.lightDir));
    glUniform3fv(meshLightColor_, 1, glm::value_ptr(look.lightColor));
    glUniform3fv(meshAmbient_, 1, glm::value_ptr(look.ambient));
    glUniform1f(meshReflection_, look.reflection);
    // Opaque batches accept alpha from 0.999 up; with blending off they replace what is behind
    // them.
    glDisable(GL_BLEND);
    // One instanced draw of a mesh slot's batch. The opaque pass may have used the buffer already
    // this frame when the see-through pass comes; orphaning in Upload keeps that safe.
    auto drawBatch = [&](int k, const auto& batch) {
        MeshGpu& g = meshes_[static_cast<std::size_t>(k)];
        // Flat shapes are seen from both sides.
        bool twoSided = SlotMesh(k) == PrimitiveType::Plane || SlotMesh(k) == PrimitiveType::Quad;
        // The mesh shader flips the normal on back faces, so the far side is lit properly too.
        if (twoSided) glDisable(GL_CULL_FACE);
        Upload(g.instanceVbo, batch.instances.data(), batch.instances.size() * sizeof(MeshInstance),
               instanceCapacity_[static_cast<std::size_t>(k)]);
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instances.size()));
        if (twoSided) glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
        stats.meshInstances += static_cast<int>(batch.instances.size());
    };
    // Goes by mesh slot, not by distance; the depth buffer sorts out what is in front.
    for (int k = 0; k < kMeshSlotCount; ++k) {
        auto& batch = list_.opaque[static_cast<std::size_t>(k)];
        if (!batch.instances.empty()) drawBatch(k, batch);
    }

    // Outlines: the shapes grown outward, only their back faces, so the rim shows around them.
    bool anyOutline = false;
    for (auto& o : list_.outlines)
        anyOutline |= !o.empty();
    if (anyOutline) {
        glUseProgram(outlineProgram_);
        glUniformMatrix4fv(outlineViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform2f(outlineViewport_, static_cast<float>(width), static_cast<float>(height));
        // With front faces culled, only the grown shape's far side is drawn. The depth test hides
        // it behind the object itself and leaves the rim visible. Blending is still off, so an
        // outline covers fully whatever its alpha.
        glCullFace(GL_FRONT);
        for (int k = 0; k < kPrimitiveTypeCount; ++k) {
            auto& items = list_.outlines[static_cast<std::size_t>(k)];
            if (items.empty()) continue;
            // The first kPrimitiveTypeCount slots are the full-detail meshes, so the type serves
            // as the slot.
            MeshGpu& g = meshes_[static_cast<std::size_t>(k)];
            Upload(g.outlineInstanceVbo, items.data(), items.size() * sizeof(OutlineInstance),
                   outlineCapacity_[static_cast<std::size_t>(k)]);
            glBindVertexArray(g.outlineVao);
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(items.size()));
            ++stats.drawCalls;
            stats.outlineInstances += static_cast<int>(items.size());
        }
        // Back to the culling that the later passes and the next camera count on.
        glCullFace(GL_BACK);
    }

    // World-space widgets and texts, tested against the opaque scene; see-through meshes then
    // blend over them as over any other surface behind them.
    if (camera == mainCamera_ && overlay.world) DrawWorldOverlay();

    // See-through meshes and sprites, then particles: blended, not writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The outline pass or the world overlay may have bound another program since the opaque pass,
    // so the mesh program is bound again, but only if there is a batch to draw.
    bool meshProgramBound = false;
    for (int k = 0; k < kMeshSlotCount; ++k) {
        auto& batch = list_.transparent[static_cast<std::size_t>(k)];
        if (batch.instances.empty()) continue;
        if (!meshProgramBound) {
            glUseProgram(meshProgram_);
            meshProgramBound = true;
        }
        drawBatch(k, batch);
    }
    if (!list_.particles.empty()) {
        glUseProgram(particleProgram_);
        SetCommon(particleCommon_, look, cameraPos);
        glUniformMatrix4fv(particleViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
        // The columns of the inverse view matrix are the camera's axes in world space: column 0 is
        // right and column 1 is up.
        glm::mat4 camToWorld = glm::inverse(list_.view);
        glm::vec3 right = glm::normalize(glm::vec3(camToWorld[0]));
        glm::vec3 up = glm::normalize(glm::vec3(camToWorld[1]));
        glUniform3fv(particleRight_, 1, glm::value_ptr(right));
        glUniform3fv(particleUp_, 1, glm::value_ptr(up));
        // The card's corners run anticlockwise on screen, which counts as a back face under GL_CW,
        // so culling would remove the particles.
        glDisable(GL_CULL_FACE);
        Upload(particleInstanceVbo_, list_.particles.data(),
               list_.particles.size() * sizeof(ParticleInstance), particleCapacity_);
        glBindVertexArray(particleVao_);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(list_.particles.size()));
        glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
        stats.particles += static_cast<int>(list_.particles.size());
    }
    // Must be on again before the next camera clears its depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    stats.submitMs += MsSince(submitStart);
}

// The one renderer, null while stopped. The functions below that use it test it first, so they may
// be called at any time.
GLRenderer* g_renderer = nullptr;
// Kept apart from the renderer, so passes set before Start are picked up by it and survive a Stop
// and a new Start.
RenderSystem::OverlayPasses g_overlay;

} // namespace

bool RenderSystem::Start() {
    // A second Start succeeds without building anything.
    if (g_renderer) return true;
    auto* r = new GLRenderer();
    if (!r->Start()) {
        // Releases whatever Start had created before it failed; deleting the object alone would
        // leave the GL objects behind.
        r->Stop();
        delete r;
        return false;
    }
    r->overlay = g_overlay;
    g_renderer = r;
    // Registered only once set-up has succeeded, so the frame loop never calls a half-built
    // renderer.
    FrameLoop::AddModule(r);
    return true;
}

void RenderSystem::Stop() {
    if (!g_renderer) return;
    // Taken out of the frame loop before it is deleted, so the loop holds no pointer to a dead
    // module.
    FrameLoop::RemoveModule(g_renderer);
    g_renderer->Stop();
    delete g_renderer;
    g_renderer = nullptr;
}

bool RenderSystem::running() {
    return g_renderer != nullptr;
}

void RenderSystem::DrawFrame() {
    if (g_renderer) g_renderer->Draw();
}

void RenderSystem::SetOverlayPasses(OverlayPasses passes) {
    g_overlay = std::move(passes);
    // The renderer works on its own copy, so a running one has to be given the new passes as well.
    if (g_renderer) g_renderer->overlay = g_overlay;
}

double RenderSystem::ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds to milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500.
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Overwrites instead of adding, so the last report in a frame counts. Draw resets the statistics
// at its start, so a report made before it is lost.
void RenderSystem::NoteOverlayTimes(double buildMs, double submitMs) {
    if (!g_renderer) return;
    g_renderer->stats.overlayBuildMs = buildMs;
    g_renderer->stats.overlaySubmitMs = submitMs;
}

// While running, this refers to the live figures: the next Draw changes them and Stop destroys
// them, so copy what must last. When stopped it gives a set of defaults.
const RenderStats& RenderSystem::lastFrame() {
    static const RenderStats kNone;
    return g_renderer ? g_renderer->stats : kNone;
}

} // namespace engine
