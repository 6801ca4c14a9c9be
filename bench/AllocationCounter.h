#pragma once
// Counts the heap allocations of the main thread while counting is on, by replacing the global
// operator new and delete (which pair malloc with free). Include it in one source file of a bench
// program only: the replacements are definitions. Set t_mainThread on the thread that runs the
// frames; the database worker and other threads are not counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
thread_local bool t_mainThread = false;
}  // namespace

void* operator new(std::size_t size) {
    if (t_mainThread && g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// A steady frame must allocate nothing: a bench that finds one that does says so here, and its
// program ends with a failure (scripts/test runs every bench once, so the fault fails the tests).
namespace {
bool g_steadyFrameAllocated = false;

[[maybe_unused]] void steadyFrameAllocated(benchmark::State& state, const char* what) {
    g_steadyFrameAllocated = true;
    state.SkipWithError(what);
}

[[maybe_unused]] int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_steadyFrameAllocated ? 1 : 0;
}
}  // namespace
