#pragma once

#include "engine/core/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// The quietest level a mixer parameter holds. Silence (a volume of 0, minus infinity decibels)
// is stored as this floor, and a group at the floor is silent.
inline constexpr float kMinDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// 20 · log10(linear), floored at kMinDecibels: 1 → 0 dB, 0.5 → -6.02 dB, 0 → -80 dB.
float LinearToDecibels(float linear);
// The inverse; at or below the floor gives 0.
float DecibelsToLinear(float decibels);

// A bus that sources play into. Groups form a tree under the mixer's first group ("Master");
// a group's gain is its own level times its parents'. Owned by its mixer, never destroyed.
class AudioMixerGroup : public Object {
public:
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // Own level in dB.
    float volume() const { return volumeDb_; }
    // Linear gain of the whole chain up to the master group.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    float volumeDb_ = 0.0f;
};

// A mixer: groups plus exposed float parameters, each bound to the level (dB) of one group.
//   { "type": "AudioMixer",
//     "Groups": [ { "Name": "Master" }, { "Name": "SFX", "Parent": "Master", "Volume": 0 } ],
//     "Parameters": [ { "Name": "MasterVolume", "Group": "Master", "Value": 0 } ] }
// A source names its group in a data asset as "<mixer path>:<group name>".
class AudioMixer : public DataAsset {
public:
    AudioMixer();
    ~AudioMixer() override;

    // Sets an exposed parameter in dB, clamped to [kMinDecibels, kMaxDecibels] (minus infinity
    // and NaN give the floor). False, with one warning per name, for an unknown name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the authored value.
    bool ClearFloat(std::string_view name);

    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Groups whose name contains `fragment`, in authored order ("" gives all).
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view fragment) const;
    AudioMixerGroup* masterGroup() const { return groups_.empty() ? nullptr : groups_.front().get(); }
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Building in code: the first group added is the master; a null parent means the master.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr, float volumeDb = 0.0f);
    void ExposeVolume(std::string parameterName, AudioMixerGroup* group, float defaultDb = 0.0f);
    static AudioMixer* Create(std::string path);

    struct GroupRecord {
        std::string Name, Parent;
        float Volume = 0.0f;
        void Fields(AssetFields& f) {
            f.Field("Name", Name);
            f.Field("Parent", Parent);
            f.Field("Volume", Volume);
        }
    };
    struct ParameterRecord {
        std::string Name, Group;
        float Value = 0.0f;
        void Fields(AssetFields& f) {
            f.Field("Name", Name);
            f.Field("Group", Group);
            f.Field("Value", Value);
        }
    };
    void Fields(AssetFields& f) override;
    void Validate(AssetFields& f) override;
    void OnLoaded() override;

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float authored;
    };
    const Parameter* FindParameter(std::string_view name) const;
    void BuildFromRecords();

    std::vector<GroupRecord> groupRecords_;
    std::vector<ParameterRecord> parameterRecords_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    mutable std::vector<std::string> warned_;
};

// Data-asset fields holding a group: "<mixer path>:<group name>", or null.
bool ReadAssetValue(const AssetNode& node, AudioMixerGroup*& group);
void WriteAssetValue(const AssetNode& node, AudioMixerGroup* const& group);

} // namespace engine
