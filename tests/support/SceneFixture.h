#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

// A clean world per test: no scenes, no routines, time at zero, input released, log cleared,
// what lasts a run back at launch state (game::ResetRunState, before and after each test), and a
// private preference store in a temporary folder. Step frames with a chosen delta.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of `dt` unscaled seconds.
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int count, float dt = 1.0f / 60.0f);
    // Frames of `dt` until `seconds` of unscaled time have passed.
    void Step(float seconds, float dt = 1.0f / 60.0f);

    engine::GameObject* Make(const std::string& name = "Object", engine::Transform* parent = nullptr);

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
};

// Records calls in order, for lifecycle and event tests.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string c) { calls.push_back(std::move(c)); }
    std::string Joined() const;
    void Clear() { calls.clear(); }
};

// Adds a recorder whose log is set before its Awake runs.
class LifecycleRecorder;
LifecycleRecorder* AddRecorder(engine::GameObject* go, CallLog& log, const std::string& tag, bool recordFixed = false);

// A component that writes every lifecycle call into a CallLog as "<tag>.<Call>".
class LifecycleRecorder : public engine::Behaviour {
public:
    CallLog* log = nullptr;
    std::string tag = "c";
    bool recordFixed = false; // fixed steps depend on the frame deltas; most tests leave them out
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void FixedUpdate() override {
        if (recordFixed) Add("FixedUpdate");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* call) {
        if (log) log->Add(tag + "." + call);
    }
};

inline LifecycleRecorder* AddRecorder(engine::GameObject* go, CallLog& log, const std::string& tag, bool recordFixed) {
    engine::BuildScope scope;
    auto* r = go->AddComponent<LifecycleRecorder>();
    r->log = &log;
    r->tag = tag;
    r->recordFixed = recordFixed;
    return r;
}

} // namespace testing_support
