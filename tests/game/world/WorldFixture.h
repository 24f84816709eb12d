#pragma once

#include "tests/support/SceneFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

#include <string>

namespace world_tests {

// Marks the root of a test template, so tests can count what was placed.
class Placed : public engine::Component {
public:
    std::string kind;
};

// A clean world, plus a few plain templates ("Test.A", "Test.B", "Test.C") whose roots carry a
// Placed naming them.
class WorldFixture : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        for (const char* name : {"Test.A", "Test.B", "Test.C"})
            engine::Templates::Register(name, [name](engine::GameObject& root) {
                root.AddComponent<Placed>()->kind = std::string(name).substr(5);
            });
    }

    // Adds a component with its designer values set before its creation step runs.
    template <class T, class F> T* AddConfigured(engine::GameObject* go, F&& configure) {
        engine::BuildScope scope;
        T* c = go->AddComponent<T>();
        configure(*c);
        return c;
    }

    // A table made in code, shared like a loaded one.
    template <class Table> Table* MakeTable(const std::string& path) {
        return engine::AssetDatabase::Create<Table>("Tests/" + path + std::to_string(++tableCounter_));
    }

    static std::size_t Warnings(std::string_view text) {
        std::size_t n = 0;
        for (auto& e : engine::Log::Entries())
            if (e.level == engine::LogLevel::Warning && e.message.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    static inline int tableCounter_ = 0; // never reused: the asset cache outlives a test
};

} // namespace world_tests
