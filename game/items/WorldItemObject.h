#pragma once

#include "game/interaction/InteractionData.h"
#include "game/items/IPackableItem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Rigidbody;
}

namespace game {

class Interactive;
class ItemConfig;
class ItemInstance;

// The world record of one item, compact JSON with its members in this order:
// {"InstanceData": item record, "Position": {x,y,z}, "Rotation": {x,y,z} (Euler degrees)}.
struct WorldItemSaveData {
    std::string InstanceData;
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};

    std::string ToJson() const;
    // None (with a log line) when the text is not such a record.
    static std::optional<WorldItemSaveData> Parse(std::string_view text);
};

// An item lying in the world: a scene object holding one item instance. Interacting with it
// picks it up into the player's inventory (itemsAmount units of its instance) and removes it.
//
// Placed in scenes and section templates, it makes its own instance when created
// (initializeOnAwake); everything else is made by the world-items factory, and only those are
// stored (ShouldBeSaved).
//
// Once picked up or packed it is consumed: a second pick-up or pack in the same frame (before the
// deferred destroy) does nothing, so one item never lands in the inventory twice.
//
// Spawn marker: the spawner that lays loot with a track section calls SetSpawnedBySection with
// that section's root. While the section is alive and the item untouched, the item is not stored:
// the land is laid afresh at every start with fresh loot, so storing it would multiply loot at
// every quit. Whatever the player does to it (pick up, pack, grab: MarkTouched) clears the
// marker; an item the player drops again is a new object without one.
class WorldItemObject : public engine::Behaviour, public IPackableItem {
public:
    // Raised once the object has its instance (from Initialize, the factory or the creation step).
    engine::Event<> OnInitializeEvent;

    // ---- Designer values ----
    // Its interactions pick the item up.
    engine::Ref<game::Interactive> interactive;
    // Receives throw impulses.
    engine::Ref<engine::Rigidbody> physicsBody;
    int itemsAmount = 1;
    bool initializeOnAwake = false;
    ItemConfig* configOnAwake = nullptr;
    bool dontPickUpOnInteract = false;
    // What disappears when packed into a bag; none means this object.
    engine::Ref<engine::GameObject> customDestroyRoot;

    // Fills interactive and physicsBody with the first ones on this object or its children, as
    // adding the component in an editor would. Template builders call it.
    void FillReferences();

    const std::shared_ptr<ItemInstance>& GetStoredInstance() const { return _storedInstance; }
    engine::Rigidbody* GetPhysicsBody() const;
    bool ShouldBeSaved() const { return !initializeOnAwake; }

    // Stores the instance and raises OnInitializeEvent.
    void Initialize(std::shared_ptr<ItemInstance> storedInstance);
    // Position and rotation are numbers the record can hold (the reader refuses anything else).
    bool HasFinitePose() const;
    // The world record text at the object's current world pose.
    std::string GetSaveData() const;

    // Packing: the stored instance, or none once consumed.
    std::shared_ptr<ItemInstance> GetPackItemInstance() override;
    engine::GameObject* GetDestroyOnPackTarget() override;
    // For the packer: the instance, marking the item consumed; none if it already was (or is
    // going away), so one item is never packed twice.
    std::shared_ptr<ItemInstance> TakeForPacking();

    bool IsConsumed() const { return _consumed; }

    // ---- Spawn marker ----
    void SetSpawnedBySection(engine::GameObject* sectionRoot);
    engine::GameObject* GetSpawnedBySection() const { return _spawnedBySection.Get(); }
    // The player did something with it: from now on it is stored like any other.
    void MarkTouched();
    // Laid by a spawner of a section that still exists, and not touched since.
    bool IsUntouchedInSpawnSection() const { return static_cast<bool>(_spawnedBySection); }

    // Asked once a frame by the world items record: true in the frame the item is still again
    // after having moved since the last ask (a resting or rolling item answers false).
    bool CameToRest();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInteraction(InteractionData data);

    std::shared_ptr<ItemInstance> _storedInstance;
    engine::Ref<engine::GameObject> _spawnedBySection;
    bool _consumed = false;
    bool _listening = false;
    // The pose at the last CameToRest, and whether it had changed since the one before.
    glm::vec3 _lastSeenPosition{0.0f};
    glm::quat _lastSeenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _seen = false;
    bool _moving = false;
};

} // namespace game
