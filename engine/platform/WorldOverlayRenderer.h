#pragma once
// Draws the world-space part of the overlay (engine/platform internal): the ImGui vertices of
// a WorldOverlay with their scene depth, inside the main camera's pass (see
// RenderSystem::OverlayPasses). The GL state for it (blending, depth test without writes,
// polygon offset) is the renderer's; this binds only its own program, buffers and textures.

namespace engine {
struct WorldOverlay;
}

namespace engine::platform_detail {

class WorldOverlayRenderer {
public:
    // Needs the window's GL context current. False (logged) when the shader does not build.
    bool Init();
    void Shutdown();
    // `width` x `height`: the overlay's pixel size, the frame buffer's.
    void Draw(const WorldOverlay& overlay, float width, float height);

private:
    unsigned program_ = 0, vao_ = 0, vertexBuffer_ = 0, depthBuffer_ = 0, indexBuffer_ = 0;
    int viewportUniform_ = -1, textureUniform_ = -1;
};

} // namespace engine::platform_detail
