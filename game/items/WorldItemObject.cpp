/*
 * Runs a world item from creation to removal and turns its pose and instance into a JSON record
 * and back. An item gets its instance through Initialize, either from its own Awake or from
 * outside, and leaves through a pick-up or a packer. Both exits share the consumed flag, so
 * whichever comes first wins. Events that alter what would be stored call
 * WorldItemsSaveLoad::NoteChange, which items that make their own instance skip.
 */
#include "game/items/WorldItemObject.h"

#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/interaction/Interactive.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemsSaveLoad.h"
#include "game/player/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"

#include <cmath>

namespace game {

namespace {

engine::Json Vec3Json(const glm::vec3& v) {
    engine::Json o = engine::Json::object();
    o["x"] = engine::FloatJson(v.x);
    o["y"] = engine::FloatJson(v.y);
    o["z"] = engine::FloatJson(v.z);
    return o;
}

// Fills a local first and writes out only when all three numbers are present and finite, so a
// failed read leaves the caller's value as it was.
bool ReadVec3(const engine::Json& record, std::string_view key, glm::vec3& out) {
    const engine::Json* v = engine::FindMember(record, key);
    glm::vec3 r;
    if (!v || !engine::TryGet(*v, "x", r.x) || !engine::TryGet(*v, "y", r.y) || !engine::TryGet(*v, "z", r.z))
        return false;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) return false;
    out = r;
    return true;
}

} // namespace

std::string WorldItemSaveData::ToJson() const {
    engine::Json record = engine::Json::object();
    record["InstanceData"] = InstanceData;
    record["Position"] = Vec3Json(Position);
    record["Rotation"] = Vec3Json(Rotation);
    return engine::ToCompactJson(record);
}

// Stops at the first bad member, logs which one it was and returns nothing, so a partly read
// record never reaches the caller.
std::optional<WorldItemSaveData> WorldItemSaveData::Parse(std::string_view text) {
    std::string error;
    std::optional<engine::Json> record = engine::ParseJson(text, &error);
    if (!record || !record->is_object()) {
        engine::Log::Error("World item record is not a JSON object" +
                           (error.empty() ? std::string() : " (" + error + ")"));
        return std::nullopt;
    }
    WorldItemSaveData data;
    if (!engine::TryGet(*record, "InstanceData", data.InstanceData)) {
        engine::Log::Error("World item record has no text 'InstanceData'");
        return std::nullopt;
    }
    if (!ReadVec3(*record, "Position", data.Position)) {
        engine::Log::Error("World item record has no 'Position' with finite numbers x, y and z");
        return std::nullopt;
    }
    if (!ReadVec3(*record, "Rotation", data.Rotation)) {
        engine::Log::Error("World item record has no 'Rotation' with finite numbers x, y and z");
        return std::nullopt;
    }
    return data;
}

void WorldItemObject::FillReferences() {
    // Only empty references are looked up; ones already set are kept.
    if (!interactive) interactive = gameObject()->GetComponentInChildren<game::Interactive>(true);
    if (!physicsBody) physicsBody = gameObject()->GetComponentInChildren<engine::Rigidbody>(true);
}

engine::Rigidbody* WorldItemObject::GetPhysicsBody() const {
    return physicsBody.Get();
}

void WorldItemObject::Initialize(std::shared_ptr<ItemInstance> storedInstance) {
    // The instance is in place before the event is raised, so listeners can read it.
    _storedInstance = std::move(storedInstance);
    if (ShouldBeSaved()) WorldItemsSaveLoad::NoteChange();
    OnInitializeEvent.Invoke();
}

bool WorldItemObject::HasFinitePose() const {
    const glm::vec3 p = transform()->position();
    const glm::vec3 r = transform()->eulerAngles();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(r.x) &&
           std::isfinite(r.y) && std::isfinite(r.z);
}

std::string WorldItemObject::GetSaveData() const {
    WorldItemSaveData data;
    data.InstanceData = _storedInstance ? _storedInstance->GetSaveData() : std::string();
    data.Position = transform()->position();
    data.Rotation = transform()->eulerAngles();
    return data.ToJson();
}

// Only looks: unlike TakeForPacking, it leaves the item available.
std::shared_ptr<ItemInstance> WorldItemObject::GetPackItemInstance() {
    return _consumed ? nullptr : _storedInstance;
}

engine::GameObject* WorldItemObject::GetDestroyOnPackTarget() {
    engine::GameObject* root = customDestroyRoot.Get();
    return root ? root : gameObject();
}

std::shared_ptr<ItemInstance> WorldItemObject::TakeForPacking() {
    // A destroy request is checked as well as the flag, because the object lives on for a while
    // after something else has asked for its removal.
    if (_consumed || gameObject()->IsDestroyRequested() || !_storedInstance) return nullptr;
    _consumed = true;
    MarkTouched();
    return _storedInstance;
}

void WorldItemObject::MarkTouched() {
    _spawnedBySection.Reset();
    if (ShouldBeSaved()) WorldItemsSaveLoad::NoteChange();
}

// Compares the pose with the previous call's. For example, first call false, unmoved false, moved
// 5 cm false, unmoved true, unmoved false: only the change from moving to still answers true. The
// absolute dot product is used because a quaternion and its negation are the same rotation.
bool WorldItemObject::CameToRest() {
    const glm::vec3 position = transform()->position();
    const glm::quat rotation = transform()->rotation();
    // A millimetre, and about a twentieth of a degree.
    const bool moved = !_seen || glm::length(position - _lastSeenPosition) > 1e-3f ||
                       std::abs(glm::dot(rotation, _lastSeenRotation)) < 1.0f - 1e-7f;
    const bool first = !_seen;
    _seen = true;
    // Updated on every call, even for tiny changes, so a creep below the threshold per call counts
    // as being still.
    _lastSeenPosition = position;
    _lastSeenRotation = rotation;
    if (moved) {
        // The first call has nothing to compare with, so it is not taken as movement; otherwise a
        // resting item would report a stop on the second call.
        _moving = !first;
        return false;
    }
    const bool stopped = _moving;
    _moving = false;
    return stopped;
}

void WorldItemObject::SetSpawnedBySection(engine::GameObject* sectionRoot) {
    _spawnedBySection.Reset(sectionRoot);
}

void WorldItemObject::Awake() {
    StaticObjectsRegistry<WorldItemObject>::Register(this);
    if (initializeOnAwake) {
        if (configOnAwake)
            Initialize(configOnAwake->CreateInstance());
        else
            engine::Log::Error("World item '" + gameObject()->name + "' makes its own item but has no kind",
                               this);
    }
    // The flag remembers that the listener was added, so OnDestroy removes it only in that case.
    if (game::Interactive* target = interactive.Get()) {
        target->OnInteraction.AddListener(this, &WorldItemObject::OnInteraction);
        _listening = true;
    }
}

void WorldItemObject::OnEnable() {
    if (ShouldBeSaved() && _storedInstance) WorldItemsSaveLoad::NoteChange();
}

void WorldItemObject::OnDisable() {
    if (ShouldBeSaved() && _storedInstance) WorldItemsSaveLoad::NoteChange();
}

void WorldItemObject::OnDestroy() {
    // An item without an instance gives no notice here, nor when it is enabled or disabled.
    if (ShouldBeSaved() && _storedInstance) WorldItemsSaveLoad::NoteChange();
    StaticObjectsRegistry<WorldItemObject>::UnRegister(this);
    if (_listening)
        if (game::Interactive* target = interactive.Get())
            target->OnInteraction.RemoveListener(this, &WorldItemObject::OnInteraction);
}

void WorldItemObject::OnInteraction(InteractionData data) {
    (void)data;
    if (dontPickUpOnInteract) return;
    // Already picked up, packed, sold or burnt this frame: the object only waits for its destroy.
    if (_consumed || gameObject()->IsDestroyRequested()) return;
    if (!_storedInstance) {
        engine::Log::Warning("World item '" + gameObject()->name + "' holds no item; not picked up", this);
        return;
    }
    // Looked up before the item is marked consumed, so that without an inventory it stays in the
    // world and can be tried again.
    InventoryPresenter* inventory = PlayerData::InventoryPresenter();
    if (!inventory) {
        engine::Log::Warning("No player inventory to pick '" + gameObject()->name + "' up into", this);
        return;
    }
    // Set before anything is handed over, so a repeated interaction or a packer finds the item
    // already taken.
    _consumed = true;
    MarkTouched();
    // Every unit is added with the same shared instance: an itemsAmount of 3 makes three AddOne
    // calls with one pointer.
    for (int i = 0; i < itemsAmount; ++i)
        inventory->AddOne(_storedInstance);
    engine::Object::Destroy(gameObject());
}

} // namespace game
