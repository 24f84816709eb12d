#include "game/presentation/SoundPresetRandom.h"

#include "game/toolkit/StaticFunctions.h"

#include <algorithm>

namespace game {

namespace {

// The entries of `clips` that `keep` accepts, duplicates kept, so a clip listed twice stays
// twice as likely.
template <class Keep>
std::vector<engine::AudioClip*> Where(const std::vector<engine::AudioClip*>& clips, Keep keep) {
    std::vector<engine::AudioClip*> out;
    std::copy_if(clips.begin(), clips.end(), std::back_inserter(out), keep);
    return out;
}

} // namespace

void SoundPresetRandom::ResetMemory() {
    _usedClips.clear();
    _lastUsedClip = nullptr;
}

engine::AudioClip* SoundPresetRandom::GetClip() {
    if (clips.empty()) return nullptr;
    if (dontRepeatBeforeUsingAllClips) return NextOfCycle();
    if (dontRepeatTwice) return OtherThanLast();
    return StaticFunctions::GetRandomElement(clips);
}

engine::AudioClip* SoundPresetRandom::NextOfCycle() {
    if (_usedClips.size() >= clips.size()) _usedClips.clear();
    auto unused = [this](engine::AudioClip* c) {
        return std::find(_usedClips.begin(), _usedClips.end(), c) == _usedClips.end();
    };
    std::vector<engine::AudioClip*> left = Where(clips, unused);
    if (left.empty()) {
        // Every distinct clip was heard before the count of entries was reached (one is listed
        // twice): the cycle is over.
        _usedClips.clear();
        left = clips;
    }
    engine::AudioClip* picked = StaticFunctions::GetRandomElement(left);
    _usedClips.push_back(picked);
    return picked;
}

engine::AudioClip* SoundPresetRandom::OtherThanLast() {
    std::vector<engine::AudioClip*> others =
        Where(clips, [this](engine::AudioClip* c) { return c != _lastUsedClip; });
    // Nothing else to offer (a single clip, or one clip listed throughout): the same again.
    if (others.empty()) return _lastUsedClip;
    _lastUsedClip = StaticFunctions::GetRandomElement(others);
    return _lastUsedClip;
}

void SoundPresetRandom::Fields(engine::AssetFields& f) {
    SoundPresetBase::Fields(f);
    f.Field("clips", clips);
    f.Field("dontRepeatTwice", dontRepeatTwice);
    f.Field("dontRepeatBeforeUsingAllClips", dontRepeatBeforeUsingAllClips);
}

} // namespace game
