/*
 * Simulates an advertising service with one shared State, countdowns and a callback queue. Start
 * and Show set the countdowns, Tick runs them down, and End turns an outcome into queued events.
 * Deliver then invokes the queue at the end of Tick, so listeners run after the state has settled
 * and not inside Show or CloseEarly. Start also hooks Tick into the frame loop and registers the
 * card's drawer; without Start nothing becomes ready.
 */
#include "engine/services/AdsSdk.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Overlay.h"
#include "engine/storage/Json.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct Showing {
    AdKind kind = AdKind::Rewarded;
    float left = 0.0f;
    std::optional<AdOutcome> outcome; // scripted at show time
};

struct State {
    AdsSdkSettings settings;
    bool starting = false;
    bool started = false;
    float startLeft = 0.0f;
    std::function<void()> onStarted;
    std::optional<Showing> showing;
    std::vector<std::function<void()>> queue;
    std::optional<AdOutcome> nextOutcome;
    // Indexed by the integer value of AdKind: 0 for Interstitial, 1 for Rewarded. An empty entry
    // leaves the decision to the settings.
    std::optional<bool> readyOverride[2];
    int shown = 0;
    bool installed = false;
    int drawer = -1;
};

State& S() {
    static State s;
    return s;
}

const char* KindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "Interstitial" : "Rewarded";
}

AdImpressionRecord Impression(AdKind kind) {
    const State& s = S();
    // The unit name comes from the first identifier in the settings, not from the one passed to
    // Start: "main" gives "main-inter" or "main-rewarded".
    const std::string unit = s.settings.managerIdentifiers.empty() ? "" : s.settings.managerIdentifiers[0];
    return {s.settings.networkName, unit + "-" + (kind == AdKind::Interstitial ? "inter" : "rewarded"),
            KindName(kind), s.settings.revenue};
}

void Queue(std::function<void()> callback) {
    S().queue.push_back(std::move(callback));
}

// Ends the advertisement on screen with `outcome`, queueing what the service reports of it.
void End(AdOutcome outcome) {
    State& s = S();
    if (!s.showing) return;
    const AdKind kind = s.showing->kind;
    // Cleared before anything is queued, so a listener told of the ending already finds the screen
    // free and can call Show. It also makes a second End for the same advertisement do nothing.
    s.showing.reset();
    Overlay::SetInputCaptured(false);
    if (kind == AdKind::Interstitial) {
        if (outcome == AdOutcome::Fail)
            Queue([] { AdsSdk::InterstitialFailed.Invoke("the advertisement could not be shown"); });
        else
            Queue([] { AdsSdk::InterstitialClosed.Invoke(); });
        return;
    }
    if (outcome == AdOutcome::Fail) {
        Queue([] { AdsSdk::RewardedFailed.Invoke("the advertisement could not be shown"); });
        return;
    }
    // A rewarded advertisement watched to the end reports completed and then closed; one closed
    // early reports closed alone. Code that grants the reward must therefore listen to
    // RewardedCompleted.
    if (outcome == AdOutcome::Complete) Queue([] { AdsSdk::RewardedCompleted.Invoke(); });
    Queue([] { AdsSdk::RewardedClosed.Invoke(); });
}

void Deliver() {
    // A callback may show the next advertisement and so queue more: those wait for the next frame.
    auto due = std::move(S().queue);
    S().queue.clear();
    for (auto& callback : due) callback();
}

// The full-screen card: dark cover, "Advertisement", the seconds left and a close button
// (Escape closes too, as the cursor may be held by the game).
void Draw(OverlayFrame& frame) {
    State& s = S();
    if (!s.showing || !frame.drawList) return;
    ImDrawList* dl = frame.drawList;
    const float w = frame.width, h = frame.height;
    dl->AddRectFilled({0, 0}, {w, h}, IM_COL32(12, 14, 18, 245));
    const ImVec2 card0{w * 0.25f, h * 0.25f}, card1{w * 0.75f, h * 0.75f};
    dl->AddRectFilled(card0, card1, IM_COL32(232, 226, 210, 255), 18.0f);
    auto text = [&](const std::string& t, float size, float y, ImU32 colour) {
        // Without a font the width is estimated at half the text size per byte: 13 characters at
        // size 80 count as 520 pixels, so the text starts 260 left of the centre.
        const ImVec2 extent = frame.font ? frame.font->CalcTextSizeA(size, 1e9f, 0.0f, t.c_str())
                                         : ImVec2(static_cast<float>(t.size()) * size * 0.5f, size);
        dl->AddText(frame.font, size, {w * 0.5f - extent.x * 0.5f, y}, colour, t.c_str());
    };
    text("Advertisement", h * 0.08f, h * 0.40f, IM_COL32(40, 36, 30, 255));
    char left[32];
    // Rounding up shows 5 while 4.2 seconds are left, and keeps 0 off the card until the time has
    // run out.
    std::snprintf(left, sizeof left, "%d", static_cast<int>(std::ceil(s.showing->left)));
    text(left, h * 0.05f, h * 0.55f, IM_COL32(140, 96, 20, 255));
    const float r = h * 0.035f;
    // The centre sits 1.6 radii in from the card's top right corner. At a height of 1000 the
    // radius is 35 and the centre 56 pixels from both edges, which leaves a gap of 21.
    const ImVec2 c{card1.x - r * 1.6f, card0.y + r * 1.6f};
    dl->AddCircleFilled(c, r, IM_COL32(60, 56, 50, 255));
    const float k = r * 0.45f;
    dl->AddLine({c.x - k, c.y - k}, {c.x + k, c.y + k}, IM_COL32(240, 240, 240, 255), 3.0f);
    dl->AddLine({c.x - k, c.y + k}, {c.x + k, c.y - k}, IM_COL32(240, 240, 240, 255), 3.0f);
    const ImVec2 m = ImGui::GetIO().MousePos;
    // Compares squared distances, so the clickable area is the drawn circle and no square root is
    // needed.
    const bool onClose = (m.x - c.x) * (m.x - c.x) + (m.y - c.y) * (m.y - c.y) <= r * r;
    // Has to stay last: CloseEarly empties s.showing, which the countdown above reads.
    if ((onClose && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) || ImGui::IsKeyPressed(ImGuiKey_Escape, false))
        AdsSdk::CloseEarly();
}

struct AdsModule : EngineModule {
    void OnAfterUpdate() override { AdsSdk::Tick(Time::unscaledDeltaTime()); }
};

void Install() {
    State& s = S();
    // Keeps repeated Starts from registering the module and the drawer twice. The module is static
    // because the frame loop is given its address.
    if (s.installed) return;
    s.installed = true;
    static AdsModule module;
    FrameLoop::AddModule(&module);
    s.drawer = Overlay::Add(&Draw, 1000); // above every canvas
}

} // namespace

void AdsSdk::SetCallbacksOnMainThread(bool onMainThread) {
    if (!onMainThread) Log::Warning("Advertising: callbacks are always delivered on the main thread");
}

void AdsSdk::LoadSettings(const std::filesystem::path& dataDir, AdsSdkSettings base) {
    AdsSdkSettings settings = std::move(base);
    std::ifstream in(dataDir / "ads-settings.json");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto json = ParseJson(text.str(), &error);
        if (!json || !json->is_object()) {
            Log::Warning("Advertising: ads-settings.json is not a JSON object, defaults used: " + error);
        } else {
            const Json& j = *json;
            auto read = [&](const char* key, auto& out) {
                if (!j.contains(key)) return;
                try {
                    // The assignment happens after the conversion has succeeded, so a value of the
                    // wrong type leaves the base value in place and the remaining keys are still
                    // read.
                    out = j.at(key).get<std::decay_t<decltype(out)>>();
                } catch (const std::exception&) {
                    Log::Warning(std::string("Advertising: ads-settings.json has a bad ") + key);
                }
            };
            read("managerIdentifiers", settings.managerIdentifiers);
            read("startDelay", settings.startDelay);
            read("adLength", settings.adLength);
            read("interstitialReady", settings.interstitialReady);
            read("rewardedReady", settings.rewardedReady);
            read("failureRate", settings.failureRate);
            read("networkName", settings.networkName);
            read("revenue", settings.revenue);
        }
    }
    // Reached with a missing or broken file too, so base takes effect then. Going through
    // SetSettings also clamps what the file gave: a failureRate of 1.7 becomes 1.
    SetSettings(std::move(settings));
}

void AdsSdk::SetSettings(AdsSdkSettings settings) {
    settings.startDelay = std::max(0.0f, settings.startDelay);
    settings.adLength = std::max(0.0f, settings.adLength);
    settings.failureRate = std::clamp(settings.failureRate, 0.0f, 1.0f);
    S().settings = std::move(settings);
}

const AdsSdkSettings& AdsSdk::Settings() {
    return S().settings;
}

void AdsSdk::Start(const std::string& managerIdentifier, std::function<void()> onStarted) {
    Install();
    State& s = S();
    Log::Info("Advertising: starting manager " + managerIdentifier);
    s.started = false;
    s.starting = true;
    // The delay is copied here, so changing the settings later does not alter a start under way.
    // Even a delay of 0 completes in the next Tick, not in this call.
    s.startLeft = s.settings.startDelay;
    s.onStarted = std::move(onStarted);
}

bool AdsSdk::HasStarted() {
    return S().started;
}

bool AdsSdk::IsReady(AdKind kind) {
    const State& s = S();
    // Tested before the override, so forcing a kind ready cannot bypass the start or put a second
    // advertisement on screen.
    if (!s.started || s.showing) return false;
    if (auto o = s.readyOverride[static_cast<int>(kind)]) return *o;
    return kind == AdKind::Interstitial ? s.settings.interstitialReady : s.settings.rewardedReady;
}

bool AdsSdk::Show(AdKind kind) {
    if (!IsReady(kind)) return false;
    State& s = S();
    // Shows that end in failure are counted too. A scripted outcome is used up here, so a Show
    // refused above leaves it for the next one.
    ++s.shown;
    std::optional<AdOutcome> outcome = s.nextOutcome;
    s.nextOutcome.reset();
    // A scripted outcome skips the roll, and at a rate of 0 no random number is drawn.
    if (!outcome && s.settings.failureRate > 0.0f && Random::value() < s.settings.failureRate)
        outcome = AdOutcome::Fail;
    if (outcome == AdOutcome::Fail) {
        // Never on screen: only the failure is reported.
        s.showing = Showing{kind, 0.0f, outcome};
        End(AdOutcome::Fail);
        return true;
    }
    s.showing = Showing{kind, s.settings.adLength, outcome};
    Overlay::SetInputCaptured(true);
    // Queued before the early close below can queue its own event, which keeps the impression
    // first. The record is built on delivery, from the settings in force then.
    Queue([kind] {
        const AdImpressionRecord record = Impression(kind);
        (kind == AdKind::Interstitial ? InterstitialImpression : RewardedImpression).Invoke(record);
    });
    // A scripted early close happens at once: a viewer who closes it, as a test wants it.
    if (outcome == AdOutcome::CloseEarly) End(AdOutcome::CloseEarly);
    return true;
}

bool AdsSdk::IsShowing() {
    return S().showing.has_value();
}

std::optional<AdKind> AdsSdk::ShowingKind() {
    const State& s = S();
    return s.showing ? std::optional<AdKind>(s.showing->kind) : std::nullopt;
}

float AdsSdk::SecondsLeft() {
    const State& s = S();
    return s.showing ? s.showing->left : 0.0f;
}

void AdsSdk::CloseEarly() {
    End(AdOutcome::CloseEarly);
}

void AdsSdk::SetNextOutcome(std::optional<AdOutcome> outcome) {
    S().nextOutcome = outcome;
}

void AdsSdk::SetReadyOverride(AdKind kind, std::optional<bool> ready) {
    S().readyOverride[static_cast<int>(kind)] = ready;
}

void AdsSdk::Finish() {
    State& s = S();
    if (s.showing) End(s.showing->outcome.value_or(AdOutcome::Complete));
}

int AdsSdk::ShownCount() {
    return S().shown;
}

void AdsSdk::Tick(float unscaledSeconds) {
    State& s = S();
    // Both countdowns run before Deliver, so whatever they queue goes out in the same call. With a
    // startDelay of 1.5 and ticks of 0.5, the third tick starts the service and calls onStarted.
    if (s.starting) {
        s.startLeft -= unscaledSeconds;
        if (s.startLeft <= 0.0f) {
            s.starting = false;
            s.started = true;
            Log::Info("Advertising: started");
            if (s.onStarted) Queue(s.onStarted);
        }
    }
    if (s.showing) {
        s.showing->left -= unscaledSeconds;
        if (s.showing->left <= 0.0f) End(s.showing->outcome.value_or(AdOutcome::Complete));
    }
    Deliver();
}

void AdsSdk::ResetForTests() {
    State& s = S();
    // Input must be released while showing is still known; once the state is replaced, End would
    // return early and never release it.
    if (s.showing) Overlay::SetInputCaptured(false);
    const bool installed = s.installed;
    const int drawer = s.drawer;
    s = State{};
    s.installed = installed; // the frame module and the drawer stay registered
    s.drawer = drawer;
    // The events are static members outside State, so replacing it does not drop their listeners.
    InterstitialFailed.RemoveAllListeners();
    InterstitialClosed.RemoveAllListeners();
    RewardedCompleted.RemoveAllListeners();
    RewardedClosed.RemoveAllListeners();
    RewardedFailed.RemoveAllListeners();
    RewardedImpression.RemoveAllListeners();
    InterstitialImpression.RemoveAllListeners();
}

} // namespace engine
