// The byte codec against plain copies of the same bytes, and the save-data block's write and read of a
// full record.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/UserData.h"

namespace {

// One pass is 1024 values: 4096 bytes as int32, 8192 as int64. The memcpy sizes and the pass count
// of the 10 MB comparison derive from it, so all of them move together.
constexpr int kValues = 1024;

std::vector<std::int32_t> values32() {
    std::vector<std::int32_t> v(kValues);
    // The product is unsigned and wraps modulo 2^32, so the stored values spread over the whole
    // int32 range with both signs: i = 1 gives -1640531535.
    for (int i = 0; i < kValues; ++i) v[std::size_t(i)] = i * 2654435761u;
    return v;
}
std::vector<std::int64_t> values64() {
    std::vector<std::int64_t> v(kValues);
    // The hexadecimal literal is too large for a signed 64-bit type, so it is unsigned despite its
    // ll suffix and the product wraps instead of overflowing.
    for (int i = 0; i < kValues; ++i) v[std::size_t(i)] = std::int64_t(i) * 0x9E3779B97F4A7C15ll;
    return v;
}

template <class T>
std::vector<T> valuesOf() {
    // The branch must be chosen at compile time: the two calls return different vector types, and
    // an ordinary if would not compile. A type that is not 4 bytes wide falls to the 64-bit
    // values.
    if constexpr (sizeof(T) == 4) {
        return values32();
    } else {
        return values64();
    }
}

template <class T>
void writeAll(Network::ByteData& bd, const std::vector<T>& values) {
    for (T v : values) {
        // Resolved per instantiation, so the timed loop holds no width test for each value.
        if constexpr (sizeof(T) == 4) {
            bd.writeInt32(v);
        } else {
            bd.writeInt64(v);
        }
    }
}

// The values one write at a time, or (Run) through the run writers that the save-data block uses for
// its ints and longs.
template <class T, bool Run>
void writeValues(Network::ByteData& bd, const std::vector<T>& values) {
    // Without Run every value costs a call; with it the whole vector goes over in one.
    if constexpr (!Run) {
        writeAll(bd, values);
    } else if constexpr (sizeof(T) == 4) {
        bd.writeInt32s(values);
    } else {
        bd.writeInt64s(values);
    }
}

template <class T, bool Run>
void readValues(Network::ByteData& r, std::vector<T>& out, std::int64_t& sum) {
    // The run readers fill out, which the caller has already sized to kValues, and leave sum
    // alone; the single reads go into sum and leave out alone.
    if constexpr (Run) {
        if constexpr (sizeof(T) == 4) {
            r.readInt32s(out);
        } else {
            r.readInt64s(out);
        }
        // The pointer escapes and memory counts as read, so the compiler can't drop the stores
        // into out as unused.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    } else {
        for (int i = 0; i < kValues; ++i) {
            if constexpr (sizeof(T) == 4) {
                sum += r.readInt32();
            } else {
                sum += r.readInt64();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

template <class T, bool Run>
void codecWrite(benchmark::State& state) {
    const std::vector<T> values = valuesOf<T>();
    Network::ByteData bd;
    // Made for the bytes of exactly one pass and reused by every iteration, so constructing the
    // array stays out of the timing.
    bd.m_data = std::make_shared<Network::ByteArray>(int(values.size() * sizeof(T)));
    for (auto _ : state) {
        // Each pass starts from a cleared array; otherwise its bytes would pile up behind those of
        // the pass before.
        bd.m_data->Clear();
        writeValues<T, Run>(bd, values);
        benchmark::DoNotOptimize(bd.m_data->arr()->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(values.size() * sizeof(T)));
}

template <class T, bool Run>
void codecRead(benchmark::State& state) {
    Network::ByteData w;
    w.m_data = std::make_shared<Network::ByteArray>(kValues * int(sizeof(T)));
    // The input comes from the single writes even when the run readers are measured, so both ways
    // of reading decode the same bytes.
    writeAll(w, valuesOf<T>());
    Network::ByteData r;
    r.m_readData = w.m_data->arr();
    std::vector<T> out(kValues);
    std::int64_t sum = 0;
    for (auto _ : state) {
        // A pass uses up the reader, so position, length and validity are all set back before the
        // next one; the bytes themselves stay in place.
        r.m_pos = 0;
        r.m_length = std::int32_t(r.m_readData->size());
        r.m_valid = true;
        readValues<T, Run>(r, out, sum);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kValues * sizeof(T)));
}

// These four wrappers fix the Run flag, so that the registrations name just the value type and the
// reports tell the single form from the run form by function name.
template <class T>
void BM_CodecWrite(benchmark::State& state) { codecWrite<T, false>(state); }
template <class T>
void BM_CodecRead(benchmark::State& state) { codecRead<T, false>(state); }
template <class T>
void BM_CodecWriteRun(benchmark::State& state) { codecWrite<T, true>(state); }
template <class T>
void BM_CodecReadRun(benchmark::State& state) { codecRead<T, true>(state); }
BENCHMARK_TEMPLATE(BM_CodecWrite, std::int32_t);
BENCHMARK_TEMPLATE(BM_CodecWrite, std::int64_t);
BENCHMARK_TEMPLATE(BM_CodecRead, std::int32_t);
BENCHMARK_TEMPLATE(BM_CodecRead, std::int64_t);
BENCHMARK_TEMPLATE(BM_CodecWriteRun, std::int32_t);
BENCHMARK_TEMPLATE(BM_CodecWriteRun, std::int64_t);
BENCHMARK_TEMPLATE(BM_CodecReadRun, std::int32_t);
BENCHMARK_TEMPLATE(BM_CodecReadRun, std::int64_t);

// The same bytes moved by one memcpy each way, the floor the codec is measured against.
void BM_MemcpyWrite(benchmark::State& state) {
    const std::size_t n = std::size_t(state.range(0));
    std::vector<std::uint8_t> from(n, 0x5A), to(n);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), n);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(n));
}
// 4096 and 8192 bytes, the same amounts that the int32 and int64 codec passes move.
BENCHMARK(BM_MemcpyWrite)->Arg(kValues * 4)->Arg(kValues * 8);

// The reference the single writes and reads are held to: 10 MB copied by one memcpy, out of the
// caches. The copies go round eight pairs of buffers (160 MB, several times a last-level cache), so
// the bytes of each copy were pushed out by the seven copies before it and come from and go to memory.
class OutOfCacheCopies {
public:
    static constexpr std::size_t kBytes = 10u << 20;

    OutOfCacheCopies() {
        for (int i = 0; i < kPairs; ++i) {
            // Filling both sides writes to every page in the constructor, so the timed copies
            // don't pay for first touches.
            from_.emplace_back(kBytes, std::uint8_t(0x5A + i));
            to_.emplace_back(kBytes, std::uint8_t(0));
        }
    }
    void copyNext() {
        const std::size_t at = std::size_t(next_);
        std::memcpy(to_[at].data(), from_[at].data(), kBytes);
        benchmark::DoNotOptimize(to_[at].data());
        benchmark::ClobberMemory();
        // Wraps from 7 back to 0. The strict order is what keeps a pair untouched until the other
        // seven have been copied.
        next_ = (next_ + 1) % kPairs;
    }

private:
    static constexpr int kPairs = 8;
    std::vector<std::vector<std::uint8_t>> from_, to_;
    int next_ = 0;
};

void BM_Memcpy10MB(benchmark::State& state) {
    OutOfCacheCopies copies;
    for (auto _ : state) copies.copyNext();
    state.SetBytesProcessed(state.iterations() * std::int64_t(OutOfCacheCopies::kBytes));
}
BENCHMARK(BM_Memcpy10MB)->Unit(benchmark::kMicrosecond);

// The single int32 writes and the 10 MB copy taken in turns, 10 MB of each an iteration, so that
// both meet the same load on a shared machine; "ratio" is the median over the iterations of the
// writes' speed over the copy's.
void BM_CodecWriteAgainstMemcpy10MB(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::int32_t> values = values32();
    // 10,485,760 / 4096 = 2560 passes with no remainder. The speeds below credit the writes with
    // the full kBytes, so kValues must keep dividing it evenly.
    const int passes = int(OutOfCacheCopies::kBytes / (values.size() * sizeof(std::int32_t)));
    Network::ByteData bd;
    bd.m_data = std::make_shared<Network::ByteArray>(int(values.size() * sizeof(std::int32_t)));
    OutOfCacheCopies copies;
    std::vector<double> ratios, writeSpeeds, copySpeeds;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int p = 0; p < passes; ++p) {
            bd.m_data->Clear();
            writeAll(bd, values);
            benchmark::DoNotOptimize(bd.m_data->arr()->data());
            benchmark::ClobberMemory();
        }
        // One clock reading both ends the writes and starts the copy, so the two spans adjoin with
        // nothing between them.
        const auto t1 = Clock::now();
        copies.copyNext();
        const auto t2 = Clock::now();
        // Decimal gigabytes, the same amount for both sides, so the ratio is copy time over write
        // time: writes of 2 ms against a copy of 1 ms give about 5.2 and 10.5 GB/s, ratio 0.5.
        const double gb = double(OutOfCacheCopies::kBytes) / 1e9;
        writeSpeeds.push_back(gb / std::chrono::duration<double>(t1 - t0).count());
        copySpeeds.push_back(gb / std::chrono::duration<double>(t2 - t1).count());
        ratios.push_back(writeSpeeds.back() / copySpeeds.back());
    }
    // Takes its vector by value because nth_element reorders it. With 60 samples it returns index
    // 30 of the sorted order, the upper of the two middle ones; with none it returns 0.
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["ratio"] = median(ratios);
    state.counters["writes GB/s"] = median(writeSpeeds);
    state.counters["copy GB/s"] = median(copySpeeds);
}
// The fixed count gives the medians 60 samples, however long an iteration takes.
BENCHMARK(BM_CodecWriteAgainstMemcpy10MB)->Unit(benchmark::kMillisecond)->Iterations(60);

// One value at a time, as a reader walks a block: a memcpy per value.
template <class T>
void BM_MemcpyPerValue(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(kValues * sizeof(T), 0x5A);
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            T v;
            // Copying into a local reads the value without needing the byte buffer to be aligned
            // for T.
            std::memcpy(&v, bytes.data() + std::size_t(i) * sizeof(T), sizeof(T));
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kValues * sizeof(T)));
}
BENCHMARK_TEMPLATE(BM_MemcpyPerValue, std::int32_t);
BENCHMARK_TEMPLATE(BM_MemcpyPerValue, std::int64_t);

// A record as full as a long-played save: every slot set, 30 vehicles with 5 parts, 12 riders with 3
// abilities, a full yard.
UserData fullRecord() {
    UserData ud;
    // Slot 0 holds -1000 and slot 159 holds 1258121, so negative, small and large ints all occur.
    for (int i = 0; i < 160; ++i) ud._intValues[std::size_t(i)] = i * 7919 - 1000;
    // Slots 1 to 4 need more than 32 bits: slot 1 is 2^40.
    for (int i = 0; i < 5; ++i) ud._longValues[std::size_t(i)] = std::int64_t(i) << 40;
    for (int i = 0; i < 13; ++i) ud._mysteryBoxes[std::size_t(i)] = std::uint8_t(1 + i % 4);
    // Appends one entry with subs sub-entries, numbered from kind + 100: vehicle 200 gets 300 to
    // 304, rider 60 gets 160 to 162. In all the record has 42 entries and 186 sub-entries.
    auto add = [](auto& list, int kind, int subs) {
        auto e = std::make_shared<UserData::CharacterSave>(Gval::GLOBALTYPE(kind), 5, 3, 9);
        for (int s = 0; s < subs; ++s) e->listAbilities.emplace_back(Gval::GLOBALTYPE(kind + 100 + s), 2, 0, 0);
        list.push_back(e);
    };
    for (int i = 0; i < 30; ++i) add(ud._vehicles, 200 + i, 5);
    for (int i = 0; i < 12; ++i) add(ud._characters, 60 + i, 3);
    return ud;
}

// Returns the written bytes by value, since the writer that produced them is gone when the
// function ends.
std::vector<std::uint8_t> frameOf(Network::PacketSaveDataSkidlark& p) {
    auto w = std::make_shared<Network::ByteData>();
    w->m_data = std::make_shared<Network::ByteArray>(102400);
    p.write(w);
    return *w->m_data->ToArray();
}

void BM_SaveBlockWrite(benchmark::State& state) {
    const UserData ud = fullRecord();
    auto w = std::make_shared<Network::ByteData>();
    w->m_data = std::make_shared<Network::ByteArray>(102400);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        w->m_data->Clear();
        // Building the packet from the record is timed along with writing it, as both are part of
        // a save.
        auto packet = ud.generateFullSaveDataDump();
        packet->write(w);
        // The size of a block is known only once it is written, so it is added up here instead of
        // being multiplied out at the end.
        bytes += w->m_data->count();
        benchmark::DoNotOptimize(w->m_data->arr()->data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_SaveBlockWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveBlockRead(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const UserData source = fullRecord();
    // The packet is a temporary that lives to the end of this statement, long enough for frameOf
    // to write from it; only the copied bytes are kept.
    auto frame = std::make_shared<std::vector<std::uint8_t>>(frameOf(*source.generateFullSaveDataDump()));
    auto r = std::make_shared<Network::ByteData>();
    r->m_readData = frame;
    // One record takes every load, so from the second iteration on the data goes into a record
    // that is already filled.
    UserData ud;
    for (auto _ : state) {
        r->m_pos = 0;
        r->m_length = std::int32_t(frame->size());
        r->m_valid = true;
        // A packet is constructed over the rewound reader in each iteration, so its construction
        // counts as part of the read.
        Network::PacketSaveDataSkidlark packet(Network::PacketID::SaveDataSkidlark, r->m_length, r);
        ud.loadFromSaveDataPacket(packet);
        benchmark::DoNotOptimize(ud._intValues.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(frame->size()));
}
BENCHMARK(BM_SaveBlockRead)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
