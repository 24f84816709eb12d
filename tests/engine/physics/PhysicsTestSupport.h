#pragma once

#include "tests/support/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

#include <map>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

enum class Body { None, Dynamic, Kinematic };

// Writes every contact callback of its object as "<object>.<Call>(<other object>)"; stays are
// only counted, per other object.
class ContactRecorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::map<std::string, int> stays;
    std::vector<Collision> collisions; // copies of what OnCollisionEnter was told

    void OnTriggerEnter(Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { ++stays[other->gameObject()->name]; }
    void OnTriggerExit(Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Add("CollisionEnter", c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider); }

private:
    void Add(const char* what, Collider* other) {
        if (log) log->push_back(gameObject()->name + "." + what + "(" + other->gameObject()->name + ")");
    }
};

// A fresh physics world per test (the fixture resets the frame loop), default settings, and
// helpers that build bodies. Frames are one physics step (0.02 s) each.
class PhysicsTest : public testing_support::SceneFixture {
protected:
    std::vector<std::string> log;

    void SetUp() override {
        SceneFixture::SetUp();
        Physics::ResetSettings();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Physics::ResetSettings();
    }

    void Steps(int n) { Frames(n, 0.02f); }

    Rigidbody* AddBody(GameObject* go, Body body) {
        if (body == Body::None) return nullptr;
        auto* rb = go->AddComponent<Rigidbody>();
        if (body == Body::Kinematic) rb->SetIsKinematic(true);
        return rb;
    }

    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f),
                    Body body = Body::None, bool trigger = false) {
        auto* go = Make(name);
        go->transform()->SetPosition(pos);
        AddBody(go, body);
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return go;
    }

    GameObject* Ball(const std::string& name, glm::vec3 pos, float radius = 0.5f, Body body = Body::None,
                     bool trigger = false) {
        auto* go = Make(name);
        go->transform()->SetPosition(pos);
        AddBody(go, body);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return go;
    }

    // A wide static slab whose top is at y = 0.
    GameObject* Ground(const std::string& name = "Ground") { return Box(name, {0, -0.5f, 0}, {40, 1, 40}); }

    ContactRecorder* Record(GameObject* go) {
        auto* r = go->AddComponent<ContactRecorder>();
        r->log = &log;
        return r;
    }

    std::string Joined() const {
        std::string s;
        for (auto& l : log)
            s += (s.empty() ? "" : " ") + l;
        return s;
    }
};

} // namespace physics_test
