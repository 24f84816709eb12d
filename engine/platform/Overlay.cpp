/*
 * Keeps the overlay drawers sorted by order, along with the flags for availability and input
 * capture. The window code calls RunDrawers while it builds the overlay and reads the capture flag
 * while it pumps events. All of this state is file-wide and unlocked, so it belongs to one thread.
 */
#include "engine/platform/Overlay.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int handle;
    int order;
    Overlay::Drawer drawer;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int g_nextHandle = 1;
bool g_available = false;
bool g_inputCaptured = false;
} // namespace

int Overlay::Add(Drawer drawer, int order) {
    auto& entries = Entries();
    int handle = g_nextHandle++;
    // upper_bound lands after equal orders: with 0 and 10 stored, another 0 goes in at index 1.
    auto at = std::upper_bound(entries.begin(), entries.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    entries.insert(at, Entry{handle, order, std::move(drawer)});
    return handle;
}

void Overlay::Remove(int handle) {
    auto& entries = Entries();
    std::erase_if(entries, [handle](const Entry& e) { return e.handle == handle; });
}

void Overlay::SetInputCaptured(bool captured) {
    // Only the change to captured releases. PumpEvents drops key-up events from then on, so a key
    // held now would otherwise stay held.
    if (captured && !g_inputCaptured) Input::ReleaseAll();
    g_inputCaptured = captured;
}

bool Overlay::InputCaptured() {
    return g_inputCaptured;
}

void Overlay::Clear() {
    Entries().clear();
}

int Overlay::Count() {
    return static_cast<int>(Entries().size());
}

bool Overlay::Available() {
    return g_available;
}

void Overlay::SetAvailable(bool available) {
    g_available = available;
}

void Overlay::RunDrawers(OverlayFrame& frame) {
    // A drawer may add or remove drawers; run over a snapshot of the handles.
    std::vector<int> handles;
    for (const auto& e : Entries())
        handles.push_back(e.handle);
    for (int h : handles) {
        auto& entries = Entries();
        auto it = std::find_if(entries.begin(), entries.end(), [h](const Entry& e) { return e.handle == h; });
        // An earlier drawer in this run removed it. A drawer added during the run is not in the
        // snapshot and waits for the next one.
        if (it == entries.end()) continue;
        Drawer d = it->drawer; // copy: the entry may move if the list changes
        d(frame);
    }
}

} // namespace engine
