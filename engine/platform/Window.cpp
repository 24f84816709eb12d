/*
 * Owns the one SDL window with its OpenGL 3.3 context, the ImGui overlay and the flow of device
 * events into the game. Start builds these in dependency order and Teardown takes them down; in
 * between, PumpEvents sends events to Input, EventSystem, Screen and Application, then brings
 * cursor and vsync up to date. The overlay runs as three passes handed to RenderSystem, and
 * Present shows the finished frame. Everything shares the single State behind S(), which has no
 * lock, and the GL calls need the thread on which the context is current.
 */
#include "engine/platform/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/OverlayFont.h"
#include "engine/platform/WorldOverlayRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>
// Must come before GL/gl.h, which otherwise leaves out the prototypes of newer functions such as
// glBindFramebuffer.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <memory>
#include <stb_image_write.h>

namespace engine {
namespace {

// Everything that lives as long as the window. Teardown assigns a fresh State at the end, so the
// defaults here are also what the next Start begins with.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;
    ImFont* font = nullptr;
    // The world-space part of this frame's overlay and what draws it into the scene.
    std::unique_ptr<ImDrawList> worldList;
    // Points at worldList without owning it; PrepareOverlay sets the pointer anew each time.
    WorldOverlay world;
    platform_detail::WorldOverlayRenderer worldRenderer;
    double overlayBuildMs = 0, overlaySubmitMs = 0;
    // Kept apart from `focused`, because the game runs only when the window is both focused and
    // not minimized.
    bool minimized = false;
    bool focused = true;
    // Cursor state as last applied to the window (-1: not yet).
    int appliedLock = -1;
    int appliedVisible = -1;
    bool relativeWarned = false;
    // Last interval asked for (-1: none yet); vsyncActive tells whether the driver accepted it.
    int swapInterval = -1;
    bool vsyncActive = false;
};
State& S() {
    static State s;
    return s;
}

// Takes the drawable size, not the window size: the two differ on displays where one window unit
// covers several pixels.
void UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(S().window, &w, &h);
    Screen::SetSize(w, h);
}

// Window coordinates (top-left origin, y down) to Input's pixels (bottom-left, y up).
glm::vec2 ToInputPixels(int x, int y) {
    // Scales by drawable over window size, then flips y. With an 800x600 window and a 1600x1200
    // drawable, (100, 50) becomes (200, 1100). The 1.0 fallback avoids dividing by a zero window
    // size.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(S().window, &ww, &wh);
    SDL_GL_GetDrawableSize(S().window, &dw, &dh);
    float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

// SDL numbers the middle button before the right one, while here right is 1 and middle 2. Other
// buttons give -1, which PumpEvents drops.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

void SetFocus(bool focused) {
    auto& s = S();
    if (s.focused == focused) return;
    s.focused = focused;
    if (!focused) {
        // The window stops seeing releases once it loses focus.
        Input::ReleaseAll();
        s.appliedLock = s.appliedVisible = -1; // SDL drops relative mode; apply again on return
    }
    // Gaining focus does not resume a window that is still minimized.
    Application::SetPaused(!s.focused || s.minimized);
}

// Compares the wanted cursor state with the last applied one, so SDL is called only on a change.
// PumpEvents runs it after the events, which picks up changes the game or a captured overlay made
// since the last pump.
void ApplyCursor() {
    auto& s = S();
    // A captured overlay needs the pointer free and shown, whatever the game asked for.
    const bool captured = Overlay::InputCaptured();
    const CursorLockMode mode = captured ? CursorLockMode::None : Input::cursorLockState();
    int lock = static_cast<int>(mode);
    int visible = captured || Input::cursorVisible() ? 1 : 0;
    if (lock != s.appliedLock) {
        bool relative = mode == CursorLockMode::Locked;
        // A refusal matters only when locking was asked for, and is logged once per window. The
        // mode is recorded as applied either way, so it is not tried again on every pump.
        if (SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE) != 0 && relative && !s.relativeWarned) {
            Log::Warning(std::string("Cursor lock is not available here: ") + SDL_GetError());
            s.relativeWarned = true;
        }
        // Both the confined and the locked mode keep the pointer inside the window.
        SDL_SetWindowGrab(s.window, mode != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
        s.appliedLock = lock;
        s.appliedVisible = -1; // relative mode changes visibility
    }
    if (visible != s.appliedVisible) {
        // A locked cursor stays hidden even if the game asks for a visible one; `visible` still
        // records the request.
        bool show = visible && mode != CursorLockMode::Locked;
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        s.appliedVisible = visible;
    }
}

// Any vSyncCount above zero becomes an interval of 1, so 2 has the same effect as 1. The wish is
// stored before the call, so a refusal is not retried each pump. Needs a current GL context.
void ApplySwapInterval() {
    auto& s = S();
    int wanted = QualitySettings::vSyncCount() > 0 ? 1 : 0;
    if (wanted == s.swapInterval) return;
    s.swapInterval = wanted;
    s.vsyncActive = SDL_GL_SetSwapInterval(wanted) == 0 && wanted == 1;
}

// The overlay's three passes (RenderSystem::OverlayPasses): the drawers fill the screen list
// and the world list before the scene is drawn; the world list is drawn inside the main
// camera's pass, the screen list over the finished frame.
void PrepareOverlay() {
    auto& s = S();
    double t0 = RenderSystem::ThreadCpuMs();
    // The two backends go first: they supply the display size, input and timing that
    // ImGui::NewFrame reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The reset empties the texture and clip stacks as well, so both are pushed again before a
    // drawer adds anything. The font atlas is the starting texture, which lets text and plain
    // shapes share it.
    s.worldList->_ResetForNewFrame();
    s.worldList->PushTextureID(io.Fonts->TexID);
    s.worldList->PushClipRectFullScreen();
    s.world.drawList = s.worldList.get();
    // Cleared together with the vertices, since depth holds one entry per vertex of the world
    // list.
    s.world.depth.clear();
    OverlayFrame frame;
    frame.width = io.DisplaySize.x;
    frame.height = io.DisplaySize.y;
    frame.drawList = ImGui::GetBackgroundDrawList();
    frame.font = s.font;
    frame.fontSize = s.font ? s.font->FontSize : 13.0f;
    frame.world = &s.world;
    Overlay::RunDrawers(frame);
    // Closes the ImGui frame and produces the draw data that DrawScreenOverlay submits, so drawers
    // must have finished by now.
    ImGui::Render();
    s.overlayBuildMs = RenderSystem::ThreadCpuMs() - t0;
    // Starts the sum that the two drawing passes add to.
    s.overlaySubmitMs = 0;
}

void DrawWorldOverlay() {
    auto& s = S();
    double t0 = RenderSystem::ThreadCpuMs();
    ImGuiIO& io = ImGui::GetIO();
    s.worldRenderer.Draw(s.world, io.DisplaySize.x, io.DisplaySize.y);
    s.overlaySubmitMs += RenderSystem::ThreadCpuMs() - t0;
}

void DrawScreenOverlay() {
    auto& s = S();
    double t0 = RenderSystem::ThreadCpuMs();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    s.overlaySubmitMs += RenderSystem::ThreadCpuMs() - t0;
    RenderSystem::NoteOverlayTimes(s.overlayBuildMs, s.overlaySubmitMs);
}

// Also cleans up after a Start that failed halfway, so each step that depends on a window, context
// or ImGui checks for it first. The order runs from users to owners: passes and renderer, then
// ImGui, then the context and the window.
void Teardown() {
    auto& s = S();
    // The passes use the state torn down below, so they are unhooked before anything else goes.
    RenderSystem::SetOverlayPasses({});
    RenderSystem::Stop();
    Overlay::SetAvailable(false);
    // Its GL objects can be freed only while the context exists.
    if (s.context) s.worldRenderer.Shutdown();
    // The list refers to data shared by the ImGui context, so it goes before DestroyContext.
    s.worldList.reset();
    if (s.imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        s.imgui = false;
        s.font = nullptr;
    }
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    // Balances the SDL_InitSubSystem in Start.
    if (s.window || s.context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s = State{};
    Screen::Reset();
}

} // namespace

bool Window::Start(const WindowSettings& settings) {
    auto& s = S();
    // A second Start keeps the open window and ignores the new settings.
    if (s.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // These attributes must be set before the window is created, as SDL picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    if (!s.window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        // Teardown would skip this call, as there is neither a window nor a context yet.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s = State{};
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        Log::Error(std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
        Teardown();
        return false;
    }
    // The swap interval, the ImGui backend and the renderers below all work on the current
    // context.
    SDL_GL_MakeCurrent(s.window, s.context);
    ApplySwapInterval();
    UpdateScreenSize();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    s.imgui = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini next to the binary
    io.LogFilename = nullptr;
    // The game owns the cursor (Input::cursorVisible); ImGui must not show or change it.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    s.font = platform_detail::LoadOverlayFont(io);
    if (!ImGui_ImplSDL2_InitForOpenGL(s.window, s.context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("Cannot start the overlay on this OpenGL context");
        Teardown();
        return false;
    }
    s.worldList = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    // The world renderer is initialised only once the render system has started; if either fails,
    // all of the above is undone.
    if (!RenderSystem::Start() || !s.worldRenderer.Init()) {
        Teardown();
        return false;
    }
    // Installed last, so no pass can run before the font, the world list and the renderer exist.
    RenderSystem::SetOverlayPasses({PrepareOverlay, DrawWorldOverlay, DrawScreenOverlay});
    Overlay::SetAvailable(true);
    Log::Info("Window open: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
              ", " + glDescription());
    return true;
}

// Does nothing when no window is open, so calling it twice is harmless.
void Window::Stop() {
    if (S().window) Teardown();
}

bool Window::isOpen() {
    return S().window != nullptr;
}

// Drains the SDL queue, then applies cursor and vsync changes once. Without a window it returns at
// once and leaves the queue alone.
void Window::PumpEvents() {
    auto& s = S();
    if (!s.window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui gets every event before the capture check, so the overlay still reacts while the
        // game hears nothing.
        if (s.imgui) ImGui_ImplSDL2_ProcessEvent(&e);
        // A full-screen overlay holds the input: the game hears nothing of the devices.
        const bool captured = Overlay::InputCaptured();
        // Only device events are dropped. Quit, focus, minimize and size events still go through,
        // so a captured window can be closed and resized.
        if (captured && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_FINGERDOWN ||
                         e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP || e.type == SDL_MOUSEBUTTONDOWN ||
                         e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEWHEEL))
            continue;
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                s.minimized = true;
                Application::SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                s.minimized = false;
                // A restored window stays paused until it has focus too.
                Application::SetPaused(!s.focused);
                UpdateScreenSize();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                UpdateScreenSize();
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a long press is passed on as one down and one up.
            if (e.key.repeat) break;
            Input::SetKeyHeld(platform_detail::KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised, top-left origin: to pixels with the origin at the bottom-left.
            glm::vec2 px{e.tfinger.x * static_cast<float>(Screen::width()),
                         (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
            int id = static_cast<int>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                EventSystem::FingerDown(id, px);
            else if (e.type == SDL_FINGERMOTION)
                EventSystem::FingerMove(id, px);
            else
                EventSystem::FingerUp(id, px);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches; handling both would count one tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break; // the finger itself came above
            if (int b = MouseButtonIndex(e.button.button); b >= 0)
                Input::SetMouseButtonHeld(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::SetMousePosition(ToInputPixels(e.motion.x, e.motion.y));
            // SDL counts yrel downwards, so moving the mouse up by 5 arrives as -5 and is passed
            // on as +5.
            Input::AddMouseDelta({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped ("natural") wheel SDL reports the opposite sign; this undoes it so
            // the direction is the same on every system.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddScrollDelta({static_cast<float>(e.wheel.x) * dir, static_cast<float>(e.wheel.y) * dir});
            break;
        }
        default:
            break;
        }
    }
    ApplyCursor();
    ApplySwapInterval();
}

void Window::Present() {
    if (S().window) SDL_GL_SwapWindow(S().window);
}

// False when vsync is wanted but the driver refused it, so callers can tell whether Present waits
// for the display.
bool Window::vsyncActive() {
    return S().vsyncActive;
}

// SDL gives 0 for an unknown rate; that case, a failed query and a missing window all yield 60.
int Window::refreshRate() {
    SDL_DisplayMode mode;
    if (S().window && SDL_GetWindowDisplayMode(S().window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// Reads the back buffer, so call it after drawing and before Present: a swap leaves that buffer
// undefined. On failure rgba is untouched, but width and height may already be overwritten.
bool Window::ReadFramePixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!S().window) return false;
    SDL_GL_GetDrawableSize(S().window, &width, &height);
    if (width <= 0 || height <= 0) return false;
    // The cast comes first so the product is computed in size_t. An 800x600 frame takes 1,920,000
    // bytes.
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
    // Framebuffer 0 is the window itself; an offscreen target may still be bound from rendering.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's rows run bottom-up; images run top-down.
    rgba.resize(raw.size());
    std::size_t row = static_cast<std::size_t>(width) * 4;
    // At height 600 output row 0 is copied from raw row 599, and row 599 from raw row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<std::size_t>(y) * row);
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255; // the window has no transparency
    return true;
}

// Has the same timing rule as ReadFramePixels. Both kinds of failure are logged here, so callers
// need only the result.
bool Window::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFramePixels(rgba, w, h)) {
        Log::Error("Screenshot failed: the frame could not be read");
        return false;
    }
    // The last argument is the row stride in bytes, with no padding between rows; a return of 0
    // means the file was not written.
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        Log::Error("Screenshot failed: cannot write " + path);
        return false;
    }
    Log::Info("Screenshot written: " + path);
    return true;
}

// Start logs this text. It needs the context to be current, and a string that GL does not supply
// shows as "?".
std::string Window::glDescription() {
    if (!S().context) return "no OpenGL context";
    auto str = [](GLenum name) {
        const GLubyte* v = glGetString(name);
        return v ? std::string(reinterpret_cast<const char*>(v)) : std::string("?");
    };
    return str(GL_RENDERER) + ", OpenGL " + str(GL_VERSION);
}

} // namespace engine
