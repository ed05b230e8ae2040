// One headless frame of a busy table: 60 images each looping a three-step sequence, 100 named
// timers, and a bus post reaching 20 subscribers. Reports the time per frame and, through a
// replaced global operator new, the allocations made by frames once the scene has settled.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/time/EventBus.h"
#include "engine/time/Sequence.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenShortcuts.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// GCC cannot see that operator new below is malloc, and warns on the matching free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr float FrameTime = 1.0f / 60;

struct Event {
    int type = 0;
};

// The busy table, built fresh for each benchmark.
class Table {
public:
    Table() {
        ResetEngine();
        GameObject* root = Scene::Get().Create("Table");
        for (int i = 0; i < 60; ++i) {
            GameObject* card = root->AddChild("Card");
            auto* image = card->AddComponent<Image>();
            auto sequence = Sequence::Create();
            sequence->Append(DOAnchorPos(card->transform(), {i * 10.0f, 200}, 0.3f))
                .Append(DOScale(card->transform(), 1.2f, 0.2f))
                .Join(DOFade(image, 0.5f, 0.2f))
                .AppendCallback([this] { ++callbacks; });
            sequence->SetLoops(-1, LoopType::Yoyo);
        }
        host = root->AddComponent<Component>();
        for (int i = 0; i < 100; ++i)
            InvokeRepeating(host, "Tick", 0.01f * i, 0.5f + 0.01f * i, [this] { ++ticks; });
        for (int i = 0; i < 20; ++i) subscriptions.push_back(bus.Subscribe([this](const Event& e) { received += e.type; }));
    }
    ~Table() {
        subscriptions.clear();
        ResetEngine();
    }

    void Frame() {
        Step(FrameTime);
        bus.Post({1});
    }

    Component* host = nullptr;
    EventBus<Event> bus;
    std::vector<Subscription> subscriptions;
    long callbacks = 0;
    long ticks = 0;
    long received = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    Table table;
    for (int i = 0; i < 120; ++i) table.Frame();
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        table.Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(std::max(1L, frames)));
    benchmark::DoNotOptimize(table.received);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Allocation growth over 10,000 settled frames: 0 means the frame step allocates nothing.
void BM_AllocationGrowth(benchmark::State& state) {
    Table table;
    for (int i = 0; i < 120; ++i) table.Frame();
    for (auto _ : state) {
        const long before = allocations.load();
        for (int i = 0; i < 10'000; ++i) table.Frame();
        state.counters["allocations_over_10000_frames"] = static_cast<double>(allocations.load() - before);
    }
    // Proof that the work really ran.
    state.counters["sequence_callbacks"] = static_cast<double>(table.callbacks);
    state.counters["timer_ticks"] = static_cast<double>(table.ticks);
}
BENCHMARK(BM_AllocationGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
