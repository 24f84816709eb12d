/*
 * Builds scene objects in code and hands each back as a raw pointer, so the caller can go on
 * adjusting it. Children are created under the parent's transform and then placed in its local
 * space, while templates are placed in the world. Nothing is remembered between calls.
 */
#include "content/Build.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

GameObject* Empty(GameObject& parent, const char* name, glm::vec3 position, glm::vec3 euler) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

GameObject* Part(GameObject& parent, const char* name, PrimitiveType mesh, glm::vec3 position,
                 glm::vec3 scale, engine::Color color, bool solid, glm::vec3 euler) {
    GameObject* go = engine::CreatePrimitive(mesh, name, parent.transform());
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<engine::MeshRenderer>()->material()->color = color;
    // Copied once, here: give the parent its layer before adding parts to it.
    go->SetLayer(parent.layer());
    if (solid) {
        auto* box = go->AddComponent<engine::BoxCollider>();
        // These two meshes stand two units tall. The object's scale then applies to the box, so a
        // scale of {0.07, 0.15, 0.07} gives 0.07 x 0.3 x 0.07.
        if (mesh == PrimitiveType::Cylinder || mesh == PrimitiveType::Capsule)
            box->SetSize({1.0f, 2.0f, 1.0f});
    }
    return go;
}

engine::BoxCollider* Volume(GameObject& go, glm::vec3 size) {
    // Changes the layer of the object itself, so parts added to it afterwards land on this layer
    // too.
    go.SetLayer(Layer("Ignore Raycast"));
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return box;
}

engine::TextMeshPro* WorldText(GameObject& parent, const char* name, glm::vec3 position, float size,
                               const std::string& text) {
    // No rotation is passed, so the text faces as its parent does.
    auto* label = Empty(parent, name, position)->AddComponent<engine::TextMeshPro>();
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->SetText(text);
    return label;
}

GameObject* UiChild(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject* go = GameObject::Create(name, parent.transform());
    auto* rect = engine::RectTransform::Of(go);
    rect->SetAnchors(anchor, anchor);
    // With pivot and anchor equal, the matching corner is what gets placed: anchor {0, 1},
    // position {40, -200} and size {200, 36} span 40 to 240 across and 200 to 236 down from the
    // top left.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

engine::AudioClip* Clip(const char* name, const char* wave, float frequency, float endFrequency, float length,
                        float volume, float release) {
    // Settings not assigned below, such as Attack and Seed, keep their defaults.
    engine::SynthSettings s;
    s.Wave = wave;
    s.Frequency = frequency;
    s.EndFrequency = endFrequency;
    s.Length = length;
    s.Volume = volume;
    s.Release = release;
    return engine::AudioClip::Synthesize(name, s);
}

GameObject* Place(const char* templateName, glm::vec3 position, float yaw) {
    return engine::Templates::Instantiate(templateName, position, engine::Quat::Euler(0.0f, yaw, 0.0f));
}

} // namespace content
