#include "game/items/WorldItemsSaveLoad.h"

#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/items/inventory/StoredRecordBackup.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <vector>

namespace game {

bool WorldItemsSaveLoad::IsStored(const WorldItemObject* item, bool includeDying) const {
    if (!item || !item->ShouldBeSaved() || item->IsConsumed() || !item->GetStoredInstance()) return false;
    const engine::GameObject* go = item->gameObject();
    if (!go->activeInHierarchy() || go->scene() != gameObject()->scene()) return false;
    // Sold, burnt or otherwise removed this frame; while the scene itself is torn down every
    // object reads as going away, and the items still lying there are what must be kept.
    if (!includeDying && go->IsDestroyRequested()) return false;
    return !item->IsUntouchedInSpawnSection();
}

std::string WorldItemsSaveLoad::SaveData(bool includeDying) const {
    std::vector<const WorldItemObject*> stored;
    for (auto& entry : StaticObjectsRegistry<WorldItemObject>::GetObjectsList())
        if (const WorldItemObject* item = entry.Get())
            if (IsStored(item, includeDying)) stored.push_back(item);
    std::sort(stored.begin(), stored.end(), [](const WorldItemObject* a, const WorldItemObject* b) {
        return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
    });
    engine::Json records = engine::Json::array();
    for (const WorldItemObject* item : stored) {
        // Written, it would be refused at the next start and the item lost there: left out now,
        // with a line saying so, the rest of the record stays readable.
        if (!item->HasFinitePose()) {
            engine::Log::Error("World item '" + item->gameObject()->name +
                                   "' has a position or rotation that is not a number; not stored",
                               item);
            continue;
        }
        records.push_back(item->GetSaveData());
    }
    return engine::ToStructuredJson(records);
}

std::string WorldItemsSaveLoad::GetSaveData() const {
    return SaveData(false);
}

void WorldItemsSaveLoad::Store() {
    if (!_restored && engine::PlayerPrefs::HasKey(saveKey)) {
        engine::Log::Warning("World items not stored: the stored ones were not restored yet", this);
        return;
    }
    // Stored before the first frame with nothing stored before (a pause at once on a first start):
    // there is nothing to restore, and restoring what this writes would make every item twice.
    _restored = true;
    if (saveKey.empty()) {
        engine::Log::Warning("The world items have no save key; they are not stored", this);
        return;
    }
    engine::PlayerPrefs::SetString(saveKey, SaveData(IsDestroyRequested()));
    _writtenAt = changes_;
}

int WorldItemsSaveLoad::Restore() {
    _restored = true;
    if (!engine::PlayerPrefs::HasKey(saveKey)) return 0;
    const std::string text = engine::PlayerPrefs::GetString(saveKey);
    std::string error;
    std::optional<engine::Json> records = engine::ParseJson(text, &error);
    if (!records || !records->is_array()) {
        engine::Log::Error("World items record is not a JSON array" +
                               (error.empty() ? std::string() : " (" + error + ")") + "; nothing restored",
                           this);
        StoredRecordBackup::Keep(saveKey, text);
        _writtenAt = changes_; // kept aside; replaced at the next change
        return 0;
    }
    int made = 0;
    bool complete = true;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const engine::Json& entry = (*records)[i];
        bool read = true;
        WorldItemObject* item =
            entry.is_string() ? WorldItemsFactory::CreateFromSaveData(entry.get_ref<const std::string&>(), &read)
                              : nullptr;
        // An item whose own state was not read in full is made with what could be read; the
        // record is kept aside all the same.
        if (item && !read) complete = false;
        if (item) {
            if (!OnLand(item->transform()->position()))
                PutAtSafePlace(item, "was stored beyond the land laid at the start");
            ++made;
            continue;
        }
        engine::Log::Error(engine::Format("World items record entry {0} could not be restored; skipped",
                                          static_cast<int>(i)),
                           this);
        complete = false;
    }
    if (!complete) StoredRecordBackup::Keep(saveKey, text);
    // What was just made is what the record says (its unreadable entries are kept aside): the
    // record is written again at the next change, not for the restore itself.
    _writtenAt = changes_;
    return made;
}

void WorldItemsSaveLoad::Awake() {
    _commitWriter = engine::PlayerPrefs::AddCommitWriter([this] {
        if (_restored && IsDirty()) Store();
    });
}

void WorldItemsSaveLoad::Start() {
    if (!_restored) Restore();
}

void WorldItemsSaveLoad::LateUpdate() {
    for (auto& entry : StaticObjectsRegistry<WorldItemObject>::GetObjectsList()) {
        WorldItemObject* item = entry.Get();
        if (!IsStored(item, false)) continue;
        if (hasLandSpan && (!(item->transform()->position().y >= landMin.y) || !item->HasFinitePose()))
            PutAtSafePlace(item, "fell below the world");
        if (item->CameToRest()) NoteChange();
    }
}

bool WorldItemsSaveLoad::OnLand(const glm::vec3& p) const {
    if (!hasLandSpan) return true;
    return p.x >= landMin.x && p.x <= landMax.x && p.y >= landMin.y && p.y <= landMax.y && p.z >= landMin.z &&
           p.z <= landMax.z;
}

void WorldItemsSaveLoad::PutAtSafePlace(WorldItemObject* item, const char* why) {
    // Side by side in rows of eight, half a metre apart, so put-back items do not start inside
    // one another.
    const int slot = _putBack++ % 64;
    const glm::vec3 at = safePlace + glm::vec3(0.5f * static_cast<float>(slot % 8), 0.0f,
                                               0.5f * static_cast<float>(slot / 8));
    const glm::vec3 from = item->transform()->position();
    item->transform()->SetPosition(at);
    item->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (engine::Rigidbody* body = item->GetPhysicsBody()) {
        body->SetPosition(at);
        body->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    engine::Log::Warning(engine::Format("World item '{0}' {1} (at {2}, {3}, {4}); put back near the start",
                                        item->gameObject()->name, why, engine::ToString(from.x),
                                        engine::ToString(from.y), engine::ToString(from.z)),
                         item);
    NoteChange();
}

void WorldItemsSaveLoad::OnDestroy() {
    if (_commitWriter) engine::PlayerPrefs::RemoveCommitWriter(_commitWriter);
    _commitWriter = 0;
}

void WorldItemsSaveLoad::OnApplicationQuit() {
    Store();
}

void WorldItemsSaveLoad::OnApplicationPause(bool paused) {
    if (paused) Store();
}

void WorldItemsSaveLoad::OnDisable() {
    // Disabled because the scene is being torn down (or this object destroyed): every world item
    // is still readable now, before the destroy pass.
    if (IsDestroyRequested()) Store();
}

} // namespace game
