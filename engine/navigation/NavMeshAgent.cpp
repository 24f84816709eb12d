/*
 * Hands calls on the agent to the shared navigation system and answers queries from the state
 * block that both work on. Enabling puts the agent on the system's list, after which the system
 * moves it once a frame. Getters report what the last step or call left behind. Teardown looks the
 * system up without creating it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

using navigation_detail::NavMeshSystem;

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<navigation_detail::AgentState>()) {
    state_->agent = this;
    SetFramePhases(0); // moved by the navigation module after the updates
}

NavMeshAgent::~NavMeshAgent() {
    // Reached while still listed, the agent must leave the system's list before its memory goes.
    if (state_->registered)
        if (auto* s = NavMeshSystem::IfExists()) s->RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
    NavMeshSystem::Get().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    if (auto* s = NavMeshSystem::IfExists()) s->RemoveAgent(this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    return NavMeshSystem::Get().SetDestination(*state_, target);
}
glm::vec3 NavMeshAgent::destination() const {
    return state_->hasPath || state_->pending ? state_->destination : state_->pos;
}
bool NavMeshAgent::Warp(const glm::vec3& position) {
    return NavMeshSystem::Get().Warp(*state_, position);
}
void NavMeshAgent::ResetPath() {
    NavMeshSystem::Get().ResetPath(*state_);
}
bool NavMeshAgent::isOnNavMesh() const {
    // A ref of 0 stands for no polygon.
    return state_->registered && state_->ref != 0;
}
bool NavMeshAgent::hasPath() const {
    return state_->hasPath;
}
bool NavMeshAgent::pathPending() const {
    return state_->pending;
}
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return state_->status;
}
float NavMeshAgent::remainingDistance() const {
    return NavMeshSystem::Get().Remaining(*state_);
}
glm::vec3 NavMeshAgent::velocity() const {
    return state_->velocity;
}
glm::vec3 NavMeshAgent::nextPosition() const {
    return state_->pos;
}
glm::vec3 NavMeshAgent::steeringTarget() const {
    return state_->hasPath ? state_->steer : state_->pos;
}
bool NavMeshAgent::isStopped() const {
    return state_->stopped;
}
void NavMeshAgent::SetIsStopped(bool stopped) {
    // The path is kept, so clearing the flag resumes the walk; ResetPath gives the path up.
    state_->stopped = stopped;
}

} // namespace engine
