#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdKind { Interstitial, Rewarded };

// How the advertisement on screen ends.
enum class AdOutcome {
    Complete,   // watched to the end
    CloseEarly, // the viewer closed it first: a rewarded one gives nothing
    Fail,       // it could not be shown
};

// What the service reports of one impression.
struct AdImpressionRecord {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat; // "Interstitial" or "Rewarded"
    double revenue = 0.0;
};

// What the stand-in is told of itself, read from ads-settings.json in the data directory when
// present (every member optional):
// {"managerIdentifiers": ["..."], "startDelay": 1.5, "adLength": 5, "interstitialReady": true,
//  "rewardedReady": true, "failureRate": 0.0, "networkName": "Local", "revenue": 0.002}
struct AdsSdkSettings {
    std::vector<std::string> managerIdentifiers{"stoker-local"};
    float startDelay = 1.5f;       // unscaled seconds from Start to its completion
    float adLength = 5.0f;         // unscaled seconds an advertisement runs
    // Readiness per kind once started. No interstitial by default, so tests and scripted runs
    // see none unless they ask; the game's unscripted runs turn it on.
    bool interstitialReady = false;
    bool rewardedReady = true;
    float failureRate = 0.0f;      // share of shows that fail, 0 to 1
    std::string networkName = "Local";
    double revenue = 0.002;
};

// The advertising service, as a local stand-in: nothing leaves the machine.
//
// Start completes after `startDelay`; before that nothing is ready. One advertisement is on
// screen at a time: Show is refused while one is, and readiness reads false meanwhile. Every
// callback (the start completion, impressions, completed, closed, failed) is queued and delivered
// on the main thread at one point of the frame, after routines and before LateUpdate; for one
// show the impression always comes first. Windowed, the advertisement is a full-screen card
// with a countdown and a close button that takes the game's input; headless it runs its length
// and completes, or ends as a test scripts it (SetNextOutcome, Finish). Time is unscaled.
//
// Listeners must not free objects directly (the frame's usual rule) and may ask for the next
// advertisement from inside a callback.
class AdsSdk {
public:
    // The service's option to deliver its callbacks on the main thread. The stand-in always
    // does; the call is kept so the wrapper reads as it would against a real service.
    static void SetCallbacksOnMainThread(bool onMainThread);

    // Reads ads-settings.json from `dataDir` over `base` (whatever the file leaves out keeps
    // base's value; a broken file is logged and ignored). Called before Start; tests set the
    // settings directly.
    static void LoadSettings(const std::filesystem::path& dataDir, AdsSdkSettings base = {});
    static void SetSettings(AdsSdkSettings settings);
    static const AdsSdkSettings& Settings();

    // Builds the mediation manager for `managerIdentifier` and starts it; `onStarted` is called
    // (queued, as every callback) once the start completes. A second Start replaces the first.
    static void Start(const std::string& managerIdentifier, std::function<void()> onStarted);
    static bool HasStarted();

    static bool IsReady(AdKind kind);
    // Puts an advertisement of `kind` on screen; false (and nothing happens) when it is not
    // ready or another one is on screen.
    static bool Show(AdKind kind);
    static bool IsShowing();
    static std::optional<AdKind> ShowingKind();
    static float SecondsLeft(); // on the advertisement on screen; 0 when none

    // The close button: ends the advertisement on screen before its end.
    static void CloseEarly();

    // Callbacks, told from the queue on the main thread.
    static inline Event<const std::string&> InterstitialFailed; // with the error text
    static inline Event<> InterstitialClosed;
    static inline Event<> RewardedCompleted;  // watched to the end
    static inline Event<> RewardedClosed;     // closed, whether or not it counted
    static inline Event<const std::string&> RewardedFailed;
    static inline Event<const AdImpressionRecord&> RewardedImpression;
    static inline Event<const AdImpressionRecord&> InterstitialImpression;

    // ---- Test hooks ----
    // How the next advertisement shown ends (once); none goes back to its length and the rate.
    static void SetNextOutcome(std::optional<AdOutcome> outcome);
    // Overrides readiness of a kind (none: the settings decide).
    static void SetReadyOverride(AdKind kind, std::optional<bool> ready);
    // Ends the advertisement on screen now with the scripted (or else completed) outcome.
    static void Finish();
    static int ShownCount();
    // Advances the service by `unscaledSeconds` and delivers the queue (the frame module does
    // this each frame; tests without a frame loop call it).
    static void Tick(float unscaledSeconds);
    // Back to launch: not started, nothing on screen or queued, no hooks, default settings,
    // no listeners.
    static void ResetForTests();
};

} // namespace engine
