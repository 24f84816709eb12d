#pragma once

// The small pieces every content builder is made of: empty holders, coloured primitives, trigger
// volumes, world and screen texts, synthesised sounds and placed templates. Each one that makes a
// child takes its arguments in one order: the parent, the name, where it goes, then how it looks.

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {
class AudioClip;
class BoxCollider;
class GameObject;
class TextMeshPro;
} // namespace engine

namespace content {

// The layer's index by its name ("Items", "Interactable", ...).
int Layer(const char* name);

// An empty child at a local position and rotation (Euler degrees).
engine::GameObject* Empty(engine::GameObject& parent, const char* name, glm::vec3 position = glm::vec3(0.0f),
                          glm::vec3 euler = glm::vec3(0.0f));

// A primitive in its own colour on its parent's layer; `solid` adds a box collider matching its
// mesh (a cylinder's or capsule's box is 1 x 2 x 1 before scaling).
engine::GameObject* Part(engine::GameObject& parent, const char* name, engine::PrimitiveType mesh,
                         glm::vec3 position, glm::vec3 scale, engine::Color color, bool solid,
                         glm::vec3 euler = glm::vec3(0.0f));

// Makes `go` a trigger box on "Ignore Raycast", so the view ray passes through it to whatever
// lies inside.
engine::BoxCollider* Volume(engine::GameObject& go, glm::vec3 size);

// A centred text in the world, on a child at a local position.
engine::TextMeshPro* WorldText(engine::GameObject& parent, const char* name, glm::vec3 position, float size,
                               const std::string& text);

// A screen element anchored (and pivoted) at one point of its parent: {0, 0} the lower left,
// {1, 1} the upper right; `position` is its offset from there, `size` its width and height.
engine::GameObject* UiChild(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);

// A short synthesised sound: `wave` from `frequency` to `endFrequency` over `length` seconds.
engine::AudioClip* Clip(const char* name, const char* wave, float frequency, float endFrequency, float length,
                        float volume, float release);

// An instance of a registered template at a world position, turned `yaw` degrees.
engine::GameObject* Place(const char* templateName, glm::vec3 position, float yaw = 0.0f);

} // namespace content
