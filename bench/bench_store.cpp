// The end-of-frame save: a store of 2,000 keys in which 50 change per frame, written
// by the store alone and by the game's local save over 2,000 registered values.
// KeyValueStore writes the 50 as one transaction (CommitFrame); the baseline writes the
// same 50 rows as separate autocommit statements, one transaction each, on the same
// schema, file mode (WAL) and synchronous level (NORMAL). Both use a file on disk.
// The "...Frames" cases time each of 10,000 frames and report median, p99 and longest
// (checkpoints included); the "...Unchanged" cases are frames in which nothing changed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveIntData.h"
#include "support/FrameTimes.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 2000;
constexpr int kChangedPerFrame = 50;
constexpr int kTimedFrames = 10000;

using bench::TempDir;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("P84_" + std::to_string(i % 3) + "_" + std::to_string(i) + "_FactoryInfo_ProduceValueLevelInfo");
    return keys;
}

void BM_StoreCommitFrame(benchmark::State& state) {
    TempDir dir("bench-store");
    auto keys = Keys();
    auto store = engine::KeyValueStore::Open(dir.path() / "save.db");
    if (!store->isPersistent()) {
        state.SkipWithError("the store did not open its file");
        return;
    }
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    store->Save();

    int frame = 0;
    for (auto _ : state) {
        int first = (frame * kChangedPerFrame) % kKeys;
        for (int i = 0; i < kChangedPerFrame; ++i) store->SetInt(keys[first + i], frame);
        if (!store->CommitFrame()) state.SkipWithError("commit failed");
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * kChangedPerFrame);
}
BENCHMARK(BM_StoreCommitFrame)->Unit(benchmark::kMicrosecond);

// BM_StoreCommitFrame's frames, each timed on its own, over 10,000 frames; with a
// pause of `gap_ms` between frames (untimed), as a game has between its saves.
void BM_StoreCommitFrames(benchmark::State& state) {
    const auto gap = std::chrono::milliseconds(state.range(0));
    TempDir dir("bench-store");
    auto keys = Keys();
    auto store = engine::KeyValueStore::Open(dir.path() / "save.db");
    if (!store->isPersistent()) {
        state.SkipWithError("the store did not open its file");
        return;
    }
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    store->Save();

    bench::FrameTimes times(kTimedFrames);
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int first = (frame * kChangedPerFrame) % kKeys;
        for (int i = 0; i < kChangedPerFrame; ++i) store->SetInt(keys[first + i], frame);
        if (!store->CommitFrame()) state.SkipWithError("commit failed");
        times.Add(std::chrono::steady_clock::now() - start);
        ++frame;
        if (gap.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(gap);
            state.ResumeTiming();
        }
    }
    times.Report(state);
}
BENCHMARK(BM_StoreCommitFrames)
    ->ArgName("gap_ms")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames);

// A frame in which nothing changed: the commit has nothing to write.
void BM_StoreCommitUnchanged(benchmark::State& state) {
    TempDir dir("bench-store");
    auto keys = Keys();
    auto store = engine::KeyValueStore::Open(dir.path() / "save.db");
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    store->Save();
    for (auto _ : state) {
        for (int i = 0; i < kChangedPerFrame; ++i) store->SetInt(keys[i], i);  // the values they hold
        benchmark::DoNotOptimize(store->CommitFrame());
    }
}
BENCHMARK(BM_StoreCommitUnchanged)->Unit(benchmark::kMicrosecond);

// The game's own end-of-frame save: 2,000 registered saved values, 50 of them changed
// (none with `changed` 0), LocalSave's frame step writing and committing the changed
// ones. With `timed`, each frame is timed on its own.
void LocalSaveFrames(benchmark::State& state, int changed, bool timed) {
    TempDir dir("bench-store");
    auto keys = Keys();
    bench::FrameTimes times(timed ? kTimedFrames : 0);
    {
        engine::Engine engine;
        engine.SetStore(engine::KeyValueStore::Open(dir.path() / "save.db"));
        if (!engine.store().isPersistent()) {
            state.SkipWithError("the store did not open its file");
            return;
        }
        std::vector<std::unique_ptr<game::SaveIntData>> values;
        for (int i = 0; i < kKeys; ++i) values.push_back(std::make_unique<game::SaveIntData>(keys[i], 0));
        for (int i = 0; i < kKeys; ++i) values[i]->SetValue(i + 1);
        game::LocalSave::Instance().WriteChanged();
        engine.store().Save();

        int frame = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            int first = (frame * changed) % kKeys;
            for (int i = 0; i < changed; ++i) values[first + i]->SetValue(-frame - 1);
            game::LocalSave::Instance().WriteChanged();
            if (timed) times.Add(std::chrono::steady_clock::now() - start);
            ++frame;
        }
        values.clear();
    }
    game::SingletonRegistry::DestroyAll();
    state.SetItemsProcessed(state.iterations() * changed);
    times.Report(state);
}

void BM_LocalSaveEndOfFrame(benchmark::State& state) { LocalSaveFrames(state, kChangedPerFrame, false); }
BENCHMARK(BM_LocalSaveEndOfFrame)->Unit(benchmark::kMicrosecond);

void BM_LocalSaveFrames(benchmark::State& state) { LocalSaveFrames(state, kChangedPerFrame, true); }
BENCHMARK(BM_LocalSaveFrames)->Unit(benchmark::kMicrosecond)->Iterations(kTimedFrames);

// Nothing of the 2,000 values changed: the frame step finds nothing to write.
void BM_LocalSaveUnchanged(benchmark::State& state) { LocalSaveFrames(state, 0, false); }
BENCHMARK(BM_LocalSaveUnchanged)->Unit(benchmark::kMicrosecond);

// Baseline: the raw SQLite API, one autocommit INSERT OR REPLACE per changed key.
void BM_AutocommitBaseline(benchmark::State& state) {
    TempDir dir("bench-store");
    auto keys = Keys();
    sqlite3* db = nullptr;
    if (sqlite3_open((dir.path() / "baseline.db").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open the baseline file");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, 1, ?2)", -1, &upsert, nullptr);
    auto write = [&](const std::string& key, int value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        int rc = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        return rc == SQLITE_DONE;
    };
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeys; ++i) write(keys[i], i);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);

    int frame = 0;
    for (auto _ : state) {
        int first = (frame * kChangedPerFrame) % kKeys;
        for (int i = 0; i < kChangedPerFrame; ++i)
            if (!write(keys[first + i], frame)) state.SkipWithError("write failed");
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * kChangedPerFrame);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_AutocommitBaseline)->Unit(benchmark::kMicrosecond);

// For scale: the durable flush (commit and checkpoint) the game runs on pause, quit and every 60 s.
void BM_StoreSave(benchmark::State& state) {
    TempDir dir("bench-store");
    auto keys = Keys();
    auto store = engine::KeyValueStore::Open(dir.path() / "save.db");
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    store->Save();
    int frame = 0;
    for (auto _ : state) {
        int first = (frame * kChangedPerFrame) % kKeys;
        for (int i = 0; i < kChangedPerFrame; ++i) store->SetInt(keys[first + i], frame);
        if (!store->Save()) state.SkipWithError("save failed");
        ++frame;
    }
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

}  // namespace
