/*
 * Keeps a tree of volume groups in decibels and turns a group's chain of levels into one linear
 * gain. Fields binds the authored records, Validate checks them, and BuildFromRecords replays them
 * through AddGroup and ExposeVolume, the same calls that build a mixer in code. SetFloat, GetFloat
 * and ClearFloat work directly on the bound group's own level, so two parameters on one group
 * would share it. The last two functions translate between a group pointer and its text form in an
 * asset.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float LinearToDecibels(float linear) {
    if (!(linear > 0.0f)) return kMinDecibels; // 0, negatives and NaN
    return std::max(kMinDecibels, 20.0f * std::log10(linear));
}

float DecibelsToLinear(float decibels) {
    // The negated test sends NaN to 0 as well. The floor itself gives true silence, not the 0.0001
    // the formula would return.
    if (!(decibels > kMinDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// Adding decibels multiplies gains: a group at -6 dB under a parent at -6 dB gives -12 dB, about
// 0.25.
float AudioMixerGroup::EffectiveGain() const {
    float db = 0;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) {
        // One group at the floor silences everything below it. By sum alone, -80 dB under a +20 dB
        // parent would come out at -60 dB and still be heard.
        if (g->volumeDb_ <= kMinDecibels) return 0.0f;
        db += g->volumeDb_;
    }
    return DecibelsToLinear(db);
}

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::Create(std::string path) {
    return AssetDatabase::Create<AudioMixer>(std::move(path));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float volumeDb) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->name = std::move(name);
    g->mixer_ = this;
    // The first group becomes the root whatever parent is passed; later ones without a parent hang
    // under it.
    g->parent_ = groups_.empty() ? nullptr : (parent ? parent : groups_.front().get());
    g->volumeDb_ = std::clamp(volumeDb, kMinDecibels, kMaxDecibels);
    groups_.push_back(std::move(g));
    return groups_.back().get();
}

void AudioMixer::ExposeVolume(std::string parameterName, AudioMixerGroup* group, float defaultDb) {
    if (!group || group->mixer_ != this) {
        Log::Error("AudioMixer '" + name + "': parameter '" + parameterName + "' needs a group of this mixer",
                   this);
        return;
    }
    // The clamped default is also kept as the authored value that ClearFloat restores. It replaces
    // the level the group was given in AddGroup.
    defaultDb = std::clamp(defaultDb, kMinDecibels, kMaxDecibels);
    parameters_.push_back({std::move(parameterName), group, defaultDb});
    group->volumeDb_ = defaultDb;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view n) const {
    for (auto& p : parameters_)
        if (p.name == n) return &p;
    // warned_ is mutable so that this const lookup can remember which names it has already
    // reported.
    if (std::find(warned_.begin(), warned_.end(), n) == warned_.end()) {
        warned_.emplace_back(n);
        Log::Warning("AudioMixer '" + name + "': no exposed parameter '" + std::string(n) + "'", this);
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view n, float value) {
    const Parameter* p = FindParameter(n);
    if (!p) return false;
    // std::clamp does not catch NaN, so it is replaced first; infinities are handled by the clamp.
    if (std::isnan(value)) value = kMinDecibels;
    p->group->volumeDb_ = std::clamp(value, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view n, float& value) const {
    const Parameter* p = FindParameter(n);
    if (!p) return false;
    value = p->group->volumeDb_;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view n) {
    const Parameter* p = FindParameter(n);
    if (!p) return false;
    p->group->volumeDb_ = p->authored;
    return true;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view n) const {
    for (auto& g : groups_)
        if (g->name == n) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view fragment) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_)
        if (g->name.find(fragment) != std::string::npos) out.push_back(g.get());
    return out;
}

void AudioMixer::Fields(AssetFields& f) {
    f.Field("Groups", groupRecords_);
    f.Field("Parameters", parameterRecords_);
}

void AudioMixer::Validate(AssetFields& f) {
    if (groupRecords_.empty()) f.Error("Groups", "a mixer needs at least its master group");
    for (std::size_t i = 0; i < groupRecords_.size(); ++i) {
        auto& g = groupRecords_[i];
        const std::string at = "Groups[" + std::to_string(i) + "]";
        if (g.Name.empty()) f.Error(at + ".Name", "empty group name");
        for (std::size_t j = 0; j < i; ++j)
            if (groupRecords_[j].Name == g.Name) f.Error(at + ".Name", "group '" + g.Name + "' named twice");
        // BuildFromRecords looks a parent up among the groups already added, so it must come
        // earlier in the list. That order also rules out cycles, which would keep EffectiveGain
        // looping. The first group's parent is not checked, as AddGroup ignores it.
        if (i > 0 && !g.Parent.empty()) {
            bool earlier = false;
            for (std::size_t j = 0; j < i; ++j)
                earlier |= groupRecords_[j].Name == g.Parent;
            if (!earlier) f.Error(at + ".Parent", "parent '" + g.Parent + "' is not an earlier group");
        }
    }
    for (std::size_t i = 0; i < parameterRecords_.size(); ++i) {
        auto& p = parameterRecords_[i];
        bool found = false;
        for (auto& g : groupRecords_)
            found |= g.Name == p.Group;
        if (!found) f.Error("Parameters[" + std::to_string(i) + "].Group", "no group '" + p.Group + "'");
    }
}

void AudioMixer::OnLoaded() {
    BuildFromRecords();
}

void AudioMixer::BuildFromRecords() {
    groups_.clear();
    parameters_.clear();
    for (auto& r : groupRecords_)
        AddGroup(r.Name, r.Parent.empty() ? nullptr : FindGroup(r.Parent), r.Volume);
    // Runs after the groups exist, since each parameter stores a pointer to its group. An unknown
    // group arrives as null, and ExposeVolume logs and skips it.
    for (auto& p : parameterRecords_)
        ExposeVolume(p.Name, FindGroup(p.Group), p.Value);
}

bool ReadAssetValue(const AssetNode& node, AudioMixerGroup*& group) {
    if (node.IsNull()) {
        group = nullptr;
        return true;
    }
    if (!node.IsString()) return false;
    const std::string text = node.AsString();
    // Splits at the last colon, so the path may contain colons but the group name may not.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    auto* mixer = AssetDatabase::Load<AudioMixer>(text.substr(0, colon));
    if (!mixer) return false;
    // An unknown group name leaves group null and returns false; the earlier failures leave it
    // unchanged.
    group = mixer->FindGroup(text.substr(colon + 1));
    return group != nullptr;
}

void WriteAssetValue(const AssetNode& node, AudioMixerGroup* const& group) {
    // A group without a mixer has no path to be named by, so it is written as null.
    if (!group || !group->audioMixer()) node.SetNull();
    else node.SetString(group->audioMixer()->assetPath() + ":" + group->name);
}

} // namespace engine
