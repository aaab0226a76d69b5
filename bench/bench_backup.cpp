// The rolling backup of a full save (6,000 keys, as a late game holds with every
// world, factory and lounge saved): the whole copy at once, and the frame while the
// copy is stepped a few pages per frame. A frame here is the store's end-of-frame work:
// 50 keys change and CommitFrame writes them. "frame_longest_us" is the longest frame
// of the run; BM_FrameWithoutBackup measures the same frames with no copy running.
// "step_longest_us" is the longest share of a frame one Step took ("step_p99_us" …). "copying_p99_us" and
// "copying_max_us" are over the frames in which a copy ran; "p99_us" and "max_us" of
// BM_FrameWithoutBackup are their counterpart with no copy. 10,000 frames each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreBackup.h"
#include "support/FrameTimes.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 6000;
constexpr int kChangedPerFrame = 50;
constexpr int kFrames = 10000;

using bench::TempDir;

std::string Key(int i) { return "P84_" + std::to_string(i % 3) + "_" + std::to_string(i) + "_FactoryInfo_Level"; }

std::unique_ptr<engine::KeyValueStore> FullSave(const std::filesystem::path& dir) {
    auto store = engine::KeyValueStore::Open(dir / "save.db");
    for (int i = 0; i < kKeys; ++i) {
        if (i % 2) store->SetInt(Key(i), i);
        else store->SetString(Key(i), "1.234567890123e+" + std::to_string(i % 300));
    }
    store->Save();
    return store;
}

void EndOfFrame(engine::KeyValueStore& store, int frame) {
    for (int k = 0; k < kChangedPerFrame; ++k)
        store.SetInt(Key(1 + 2 * ((frame * kChangedPerFrame + k) % (kKeys / 2))), frame);
    store.CommitFrame();
}

double Micros(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_BackupWholeSave(benchmark::State& state) {
    TempDir dir("bench-backup");
    auto store = FullSave(dir.path());
    int n = 0;
    for (auto _ : state) {
        std::string error;
        auto backup =
            engine::StoreBackup::Start(*store, dir.path() / ("copy" + std::to_string(n++ % 2) + ".db"), error);
        if (!backup || !backup->Finish()) state.SkipWithError(error.c_str());
        else state.counters["pages"] = backup->pageCount();
    }
}
BENCHMARK(BM_BackupWholeSave)->Unit(benchmark::kMillisecond);

// Frames with a copy stepped at the end of each; a new copy starts when one is done.
void BM_FrameWithBackup(benchmark::State& state) {
    TempDir dir("bench-backup");
    auto store = FullSave(dir.path());
    std::unique_ptr<engine::StoreBackup> backup;
    double longest = 0, longestStep = 0, longestStart = 0;
    int frame = 0, copies = 0, steps = 0, slowSteps = 0;
    bench::FrameTimes copying(kFrames), stepping(kFrames);
    for (auto _ : state) {
        const bool copyRunning = backup != nullptr;
        const auto start = std::chrono::steady_clock::now();
        EndOfFrame(*store, frame++);
        const auto committed = std::chrono::steady_clock::now();
        if (!backup) {
            std::string error;
            backup =
                engine::StoreBackup::Start(*store, dir.path() / ("copy" + std::to_string(copies % 2) + ".db"), error);
            longestStart = std::max(longestStart, Micros(std::chrono::steady_clock::now() - committed));
        } else if (backup->Step() != engine::StoreBackup::Progress::Working) {
            backup.reset();
            ++copies;
        } else {
            stepping.Add(std::chrono::steady_clock::now() - committed);
            const double took = Micros(std::chrono::steady_clock::now() - committed);
            longestStep = std::max(longestStep, took);
            ++steps;
            if (took > 250) ++slowSteps;
        }
        const auto took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, Micros(took));
        if (copyRunning) copying.Add(took);
    }
    copying.Report(state, "copying_");
    stepping.Report(state, "step_");
    state.counters["frame_longest_us"] = longest;
    // The backup's own share of a frame: the longest step, and the longest start (once an hour in the game).
    state.counters["step_longest_us"] = longestStep;
    state.counters["start_longest_us"] = longestStart;
    state.counters["steps_over_250us"] = steps ? static_cast<double>(slowSteps) / steps : 0;
    state.counters["copies"] = copies;
}
BENCHMARK(BM_FrameWithBackup)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_FrameWithoutBackup(benchmark::State& state) {
    TempDir dir("bench-backup");
    auto store = FullSave(dir.path());
    double longest = 0;
    int frame = 0;
    bench::FrameTimes times(kFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        EndOfFrame(*store, frame++);
        const auto took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, Micros(took));
        times.Add(took);
    }
    times.Report(state);
    state.counters["frame_longest_us"] = longest;
}
BENCHMARK(BM_FrameWithoutBackup)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
