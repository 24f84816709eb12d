#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

#include <glm/vec3.hpp>
#include <memory>

namespace engine {

namespace navigation_detail {
struct AgentState;
class NavMeshSystem;
} // namespace navigation_detail

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// Walks its object over the navigation mesh. Each frame (after the updates and routines, before
// the late updates) an agent on the mesh with a path steers along it, accelerating up to `speed`,
// turning toward where it walks at `angularSpeed`, and stops within `stoppingDistance` of its
// destination; without a path it stands and does not turn. It is on the mesh once placed on a
// tile (when enabled, by Warp, or when the tile under it is built); on a removed tile it is off
// the mesh and stands. Writing its transform places it anew where it was put.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;          // m/s
    float angularSpeed = 120.0f; // degrees per second
    float acceleration = 8.0f;   // m/s²
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f; // the transform sits this far above the mesh
    int agentTypeID = 0;
    int areaMask = -1;
    bool updatePosition = true;
    bool updateRotation = true;

    // Asks for a path to the point of the mesh nearest `target`; the path is ready by this
    // frame's agent step (pathPending until then). False, leaving the agent standing with no
    // path, when the agent is off the mesh or nothing of the mesh is near the target.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const;
    // Places the agent on the mesh at `position` (the nearest point close to it), dropping its
    // path. False, and the agent off the mesh, when there is no mesh there.
    bool Warp(const glm::vec3& position);
    void ResetPath();

    bool isOnNavMesh() const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path from the agent to its destination; 0 with no path, infinity while pending.
    float remainingDistance() const;
    glm::vec3 velocity() const;
    glm::vec3 nextPosition() const;
    glm::vec3 steeringTarget() const;
    bool isStopped() const;
    void SetIsStopped(bool stopped);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class navigation_detail::NavMeshSystem;
    std::unique_ptr<navigation_detail::AgentState> state_;
};

} // namespace engine
