#include "game/world/LevelGenerator.h"

#include "game/combat/ZombieAI.h"
#include "game/items/WorldItemObject.h"
#include "game/world/GlobalDecorationsSpawnAvoidAreasRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace game {

void LevelGenerator::Awake() {
    instance_ = this;
    LevelSection* first = firstSection.Get();
    engine::Transform* socket = first ? first->Socket.Get() : nullptr;
    if (socket) {
        nextSpawnPosition = socket->position();
    } else {
        engine::Log::Error(
            "LevelGenerator: firstSection or its Socket is not set; sections start at the generator", this);
        nextSpawnPosition = transform()->position();
    }
}

void LevelGenerator::SpawnSection() {
    int n = 1;
    const bool preload = !hasPreloaded;
    if (preload) {
        n = preloadCount;
        hasPreloaded = true;
    }
    for (int i = 0; i < n; ++i)
        LayOneSection();
    // The section's own first frame (thousands of components starting) is left to itself.
    nextJobFrame_ = std::max(nextJobFrame_, engine::Time::frameCount() + 2);
    // The game is starting: nothing to spread the first sections over.
    if (preload)
        while (!pending_.empty()) {
            const Job job = pending_.front();
            pending_.pop_front();
            RunJob(job);
        }
}

void LevelGenerator::Update() {
    const std::uint64_t now = engine::Time::frameCount();
    if (pending_.empty() || now < nextJobFrame_) return;
    const Job job = pending_.front();
    pending_.pop_front();
    RunJob(job);
    // What a piece placed starts in the next frame, which gets no piece of its own.
    nextJobFrame_ = now + kFramesPerJob;
}

void LevelGenerator::LayOneSection() {
    const float z = nextSpawnPosition.z;
    // Built under the generator at its world place: the same as placing it and re-parenting with
    // the world pose kept.
    engine::GameObject* root = engine::Templates::Instantiate(sectionPrefab.name, nextSpawnPosition,
                                                              engine::Quat::Identity(), transform());
    if (!root) return; // the template registry logged the unknown name
    LevelSection* section = root->GetComponent<LevelSection>();
    if (!section) {
        engine::Log::Error(
            "LevelGenerator: template '" + sectionPrefab.name + "' has no LevelSection at its root", this);
        engine::Object::Destroy(root);
        return;
    }

    // The town test comes first, and both compare where the section is placed, not its socket.
    LevelSection::Kind kind = LevelSection::Kind::Houses;
    if (z >= lastTownActualDistance + townInterval) {
        kind = LevelSection::Kind::Town;
        lastTownActualDistance = section->transform()->position().z;
    } else if (z >= lastVillageActualDistance + villageInterval) {
        kind = LevelSection::Kind::Village;
        lastVillageActualDistance = section->transform()->position().z;
    }
    pending_.push_back({Job::Kind::Fill, section, kind, {}});
    for (const auto& spawner : section->DecorationsFor(kind))
        pending_.push_back({Job::Kind::Decoration, section, kind, spawner});

    if (engine::Transform* socket = section->Socket.Get())
        nextSpawnPosition = socket->position();
    else
        engine::Log::Error(
            "LevelGenerator: the section template has no Socket; the next section would overlap it", this);

    activeSections.emplace_back(section);
    while (static_cast<int>(activeSections.size()) > kMaxActiveSections) {
        if (LevelSection* oldest = activeSections.front().Get()) RemoveSection(oldest);
        activeSections.pop_front();
    }
}

void LevelGenerator::RunJob(const Job& job) {
    switch (job.kind) {
    case Job::Kind::Fill:
        if (LevelSection* section = job.section.Get()) section->SpawnFill(job.sectionKind);
        break;
    case Job::Kind::Decoration:
        if (job.section)
            if (Spawner* spawner = job.spawner.Get()) spawner->Spawn();
        break;
    }
}

namespace {
// What a removed section's search destroys, and what it costs: a zombie is a whole ragdoll.
int MoverWeight(const engine::GameObject& go) {
    if (go.GetComponent<ZombieAI>()) return 8;
    return go.GetComponent<engine::Rigidbody>() ? 1 : 0;
}
} // namespace

void LevelGenerator::RemoveSection(LevelSection* section) {
    engine::GameObject* root = section->gameObject();
    engine::Transform* rootTransform = root->transform();
    // What is stored or keeps decorations away leaves the game at once: world items (the stored
    // record must never see one whose section is gone) and global avoid areas. The rest is freed
    // over the next frames, far behind the train, so one frame never pays for a whole town:
    // bodies and zombies first (nothing may be left lying on ground that is gone), then the
    // static scenery (ground, rails, buildings, props, its navigation).
    for (const auto& entry : StaticObjectsRegistry<WorldItemObject>::GetObjectsList())
        if (WorldItemObject* item = entry.Get(); item && item->transform()->IsChildOf(rootTransform))
            engine::Object::Destroy(item->gameObject());
    const auto areas = GlobalDecorationsSpawnAvoidAreasRegistry::GetObjectsList();
    for (const auto& entry : areas)
        if (SpawnArea* area = entry.Get(); area && area->transform()->IsChildOf(rootTransform))
            area->SetEnabled(false);

    engine::Transform* holder = RemovedSectionsHolder();
    const std::vector<engine::Transform*> parts = rootTransform->children();
    for (engine::Transform* part : parts) {
        part->SetParent(holder, true);
        if (MoverWeight(*part->gameObject()))
            engine::Object::Destroy(part->gameObject());
        else
            moverSearch_.emplace_back(part->gameObject());
    }
    engine::Object::Destroy(root);
    navigationPending_ = true;
    if (!clearing_) StartRoutine(ClearRemovedSections());
}

// A walk over the parts (thousands of objects), a share a frame; what goes is not walked into,
// as everything under it goes with it. Siblings go together: the loot of one building lies
// together, and a body taken out wakes those touching it, which would tumble until their turn.
bool LevelGenerator::DestroySomeZombiesAndBodies() {
    int searched = 0, destroyed = 0;
    bool any = false;
    while (!moverSearch_.empty() && searched < kMoverSearchPerFrame && destroyed < kMoversPerFrame) {
        engine::GameObject* parent = moverSearch_.back().Get();
        moverSearch_.pop_back();
        if (!parent || parent->IsDestroyRequested()) continue;
        any = true;
        int ofParent = 0;
        for (engine::Transform* child : parent->transform()->children()) {
            engine::GameObject* go = child->gameObject();
            if (go->IsDestroyRequested()) continue;
            if (ofParent >= kMostSiblingsPerFrame) {
                moverSearch_.emplace_back(parent); // the rest of them next frame
                break;
            }
            ++searched;
            if (const int weight = MoverWeight(*go)) {
                engine::Object::Destroy(go);
                destroyed += weight;
                ofParent += weight;
            } else {
                moverSearch_.emplace_back(go);
            }
        }
    }
    return any || !moverSearch_.empty();
}

engine::Transform* LevelGenerator::RemovedSectionsHolder() {
    if (engine::GameObject* h = removedHolder_.Get()) return h->transform();
    engine::GameObject* h = engine::GameObject::Create("Removed Sections", transform());
    removedHolder_ = h;
    return h->transform();
}

namespace {
int CountObjects(engine::GameObject* go) {
    int n = 1 + static_cast<int>(go->components().size());
    for (engine::Transform* child : go->transform()->children())
        n += CountObjects(child->gameObject());
    return n;
}
} // namespace

engine::Routine LevelGenerator::ClearRemovedSections() {
    clearing_ = true;
    // After the new section's own spreading work (its decorations, buildings and loot over the
    // first half second), which this would otherwise share frames with.
    for (int i = 0; i < kRemovalDelayFrames; ++i)
        co_await engine::WaitForNextFrame();
    for (;;) {
        engine::GameObject* holder = removedHolder_.Get();
        if (!holder || holder->transform()->childCount() == 0) break;
        if (DestroySomeZombiesAndBodies()) {
            co_await engine::WaitForNextFrame();
            continue;
        }
        // Its navigation regions go next, one a frame: had its buildings and ground left the
        // mesh one by one, the mesh would rebuild tiles about to be dropped.
        if (navigationPending_) {
            navigationPending_ = false;
            for (engine::NavMeshSurface* surface :
                 holder->GetComponentsInChildren<engine::NavMeshSurface>(true))
                if (surface->enabled()) {
                    surface->SetEnabled(false);
                    navigationPending_ = true;
                    break;
                }
            if (navigationPending_) {
                co_await engine::WaitForNextFrame();
                continue;
            }
        }
        int budget = kRemovedObjectsPerFrame;
        // From the back, splitting parts too big for one frame into their children.
        std::vector<engine::Transform*> parts = holder->transform()->children();
        while (budget > 0 && !parts.empty()) {
            engine::GameObject* part = parts.back()->gameObject();
            parts.pop_back();
            if (part->IsDestroyRequested()) continue;
            const int size = CountObjects(part);
            if (size > kRemovedObjectsPerFrame && part->transform()->childCount() > 0) {
                const std::vector<engine::Transform*> pieces = part->transform()->children();
                for (engine::Transform* piece : pieces) {
                    piece->SetParent(holder->transform(), true);
                    parts.push_back(piece);
                }
                continue;
            }
            engine::Object::Destroy(part);
            budget -= size;
        }
        co_await engine::WaitForNextFrame();
    }
    clearing_ = false;
}

} // namespace game
