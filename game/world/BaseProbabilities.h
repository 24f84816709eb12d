#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

// One entry of a weighted table.
template <class T> struct BaseProbability {
    // Weight in percent (0 to 100 as authored); picks are relative to the candidates' total.
    float Probability = 0.0f;
    T ProbabilityTarget{};
    bool IsNumberLimited = false;
    // With IsNumberLimited, the entry drops out of a pick once this many already-used values
    // equal its target.
    std::int32_t NumberLimit = 0;

    void Fields(engine::AssetFields& f) {
        f.Field("Probability", Probability);
        f.Field("ProbabilityTarget", ProbabilityTarget);
        f.Field("IsNumberLimited", IsNumberLimited);
        f.Field("NumberLimit", NumberLimit);
    }
};

// An ordered weighted table, authored as a data asset. Immutable while the game runs.
template <class T> class BaseProbabilities : public engine::DataAsset {
public:
    std::vector<BaseProbability<T>> ProbabilitiesList;
    // Editing the asset leaves the weights as typed.
    bool dontClampProbabilities = false;

    // A weighted pick; ties go to the earlier entry. With `alreadyUsed`, capped entries whose
    // target is already used NumberLimit times are left out. When nothing is picked (no
    // candidates, all weights 0, or rounding) it logs "Chance out of range!" and returns the
    // first entry's target regardless of its cap; a table without entries gives T{}.
    T GetRandom(const std::vector<T>* alreadyUsed = nullptr) const {
        // Drawn first, whatever the table holds, so a seeded run draws the same sequence.
        const float v = engine::Random::value();
        if (!alreadyUsed) {
            if (const auto* hit = Pick(v, ProbabilitiesList)) return *hit;
        } else {
            std::vector<const BaseProbability<T>*> candidates;
            candidates.reserve(ProbabilitiesList.size());
            for (const auto& entry : ProbabilitiesList)
                if (!entry.IsNumberLimited ||
                    UsedCount(*alreadyUsed, entry.ProbabilityTarget) < entry.NumberLimit)
                    candidates.push_back(&entry);
            if (const auto* hit = Pick(v, candidates)) return *hit;
        }
        engine::Log::Warning("Chance out of range!", this);
        return ProbabilitiesList.empty() ? T{} : ProbabilitiesList.front().ProbabilityTarget;
    }
    T GetRandom(const std::vector<T>& alreadyUsed) const { return GetRandom(&alreadyUsed); }

    // Scales the weights down to a total of 100 when they add up to more; smaller totals stay.
    void ClampSumOfProbabilities() {
        float sum = 0.0f;
        for (const auto& entry : ProbabilitiesList)
            sum += entry.Probability;
        if (sum > 100.00001f)
            for (auto& entry : ProbabilitiesList)
                entry.Probability = entry.Probability * 100.0f / sum;
    }

    // The authoring step run after every edit of the asset; the game never calls it.
    void OnValidate() {
        if (!dontClampProbabilities) ClampSumOfProbabilities();
    }

    void Fields(engine::AssetFields& f) override {
        f.Field("ProbabilitiesList", ProbabilitiesList);
        f.Field("dontClampProbabilities", dontClampProbabilities);
    }

    // A table without entries would leave a pick nothing to return: refused at load.
    void Validate(engine::AssetFields& f) override {
        if (ProbabilitiesList.empty()) f.Error("ProbabilitiesList", "the table has no entries");
    }

private:
    static const T* Target(const BaseProbability<T>& e) { return &e.ProbabilityTarget; }
    static const T* Target(const BaseProbability<T>* e) { return &e->ProbabilityTarget; }
    static float Weight(const BaseProbability<T>& e) { return e.Probability; }
    static float Weight(const BaseProbability<T>* e) { return e->Probability; }

    template <class List> static const T* Pick(float v, const List& candidates) {
        float total = 0.0f;
        for (const auto& c : candidates)
            total += Weight(c);
        float cum = 0.0f;
        for (const auto& c : candidates) {
            cum += Weight(c);
            // All weights 0 gives 0/0 (NaN): no comparison holds, so the fallback answers.
            if (v <= cum / total) return Target(c);
        }
        return nullptr;
    }

    static std::int32_t UsedCount(const std::vector<T>& used, const T& target) {
        return static_cast<std::int32_t>(std::count(used.begin(), used.end(), target));
    }
};

} // namespace game
