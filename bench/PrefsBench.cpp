// Preference store latency. Every set is a committed SQLite transaction, so a set costs a write to the
// -wal file; gets are answered from memory. The goal lines say whether a set stays far enough under
// a frame (16.7 ms at 60 Hz) that game code may set on a game path without a visible hitch: the
// median set within 1 ms, 99 in 100 within 5 ms.
//
// The store lives in a fresh directory beside this program (the build tree), not in /tmp, which may
// be in memory and flatter the numbers.

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;

constexpr int kKeys = 100;

std::vector<std::string> MakeKeys(const char* prefix) {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(std::string(prefix) + std::to_string(i));
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    const auto keys = MakeKeys("bench.int.");
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(keys[i % kKeys], i);
        ++i;
    }
}

void BM_SetString(benchmark::State& state) {
    const auto keys = MakeKeys("bench.text.");
    std::string value(200, 'v'); // about the size of a small stored record
    int i = 0;
    for (auto _ : state) {
        // A changing value: SQLite skips the page write when a row is rewritten with the same bytes.
        value[i % 200] ^= 1;
        PlayerPrefs::SetString(keys[i % kKeys], value);
        ++i;
    }
}

void BM_GetInt(benchmark::State& state) {
    const auto keys = MakeKeys("bench.get.");
    for (int i = 0; i < kKeys; ++i)
        PlayerPrefs::SetInt(keys[i], i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(keys[i % kKeys]));
        ++i;
    }
}

void BM_GetString(benchmark::State& state) {
    const auto keys = MakeKeys("bench.gettext.");
    for (int i = 0; i < kKeys; ++i)
        PlayerPrefs::SetString(keys[i], std::string(200, 'v'));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetString(keys[i % kKeys]));
        ++i;
    }
}

// Nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size()) + 0.999999);
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void ReportSetLatency() {
    constexpr int kSets = 2000;
    const auto intKeys = MakeKeys("goal.int.");
    const auto textKeys = MakeKeys("goal.text.");
    std::vector<double> micros;
    micros.reserve(kSets);
    for (int i = 0; i < kSets; ++i) {
        const std::string text = "value " + std::to_string(i);
        const auto start = std::chrono::steady_clock::now();
        if (i % 2 == 0)
            PlayerPrefs::SetInt(intKeys[(i / 2) % kKeys], i);
        else
            PlayerPrefs::SetString(textKeys[(i / 2) % kKeys], text);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("GOAL prefs_set_median %.1f us (goal <= 1000)\n", Percentile(micros, 50));
    std::printf("GOAL prefs_set_p99 %.1f us (goal <= 5000)\n", Percentile(micros, 99));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::error_code ec;
    auto home = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || home.empty()) home = std::filesystem::current_path();
    std::string pattern = (home / "prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    if (!PlayerPrefs::Open(dir)) return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("PlayerPrefs/SetInt", BM_SetInt);
    benchmark::RegisterBenchmark("PlayerPrefs/SetString", BM_SetString);
    benchmark::RegisterBenchmark("PlayerPrefs/GetInt", BM_GetInt);
    benchmark::RegisterBenchmark("PlayerPrefs/GetString", BM_GetString);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ReportSetLatency();

    PlayerPrefs::Close();
    std::filesystem::remove_all(dir, ec);
    return engine::Log::Count(engine::LogLevel::Error) == 0 ? 0 : 1;
}
