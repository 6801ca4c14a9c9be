// The save-data block's round trip: arbitrary bytes read as a received save-data frame and applied to
// a fresh record; that record's dump, loaded into another fresh record, must dump to the same frame.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/base/ByteData.h"
#include "game/playerdata/PacketSaveDataSkidlark.h"
#include "game/playerdata/UserData.h"

using Network::ByteArray;
using Network::ByteData;
using Network::Bytes;
using Network::PacketSaveDataSkidlark;

namespace {

std::shared_ptr<PacketSaveDataSkidlark> receive(std::shared_ptr<const Bytes> frame) {
    auto bd = std::make_shared<ByteData>();
    bd->m_readData = std::move(frame);
    bd->m_length = std::int32_t(bd->m_readData->size());
    return std::make_shared<PacketSaveDataSkidlark>(Network::PacketID::SaveDataSkidlark, bd->m_length, bd);
}

Bytes frameOf(PacketSaveDataSkidlark& packet) {
    auto w = std::make_shared<ByteData>();
    w->m_data = std::make_shared<ByteArray>(0);
    packet.write(w);
    return *w->m_data->ToArray();
}

// A block over 32767 bytes cannot travel: its 16-bit count would read as negative.
bool fitsTheFrame(const PacketSaveDataSkidlark& p) {
    for (const auto& block : {p.ints, p.longs, p.characters, p.vehicles, p.mysteryBoxes})
        if (block && block->size() > 0x7FFF) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is the frame's fields: a frame header is put in front so that any bytes are a frame.
    auto frame = std::make_shared<Bytes>(6 + size);
    const auto total = std::uint32_t(frame->size());
    (*frame)[0] = std::uint8_t(total >> 24), (*frame)[1] = std::uint8_t(total >> 16);
    (*frame)[2] = std::uint8_t(total >> 8), (*frame)[3] = std::uint8_t(total);
    (*frame)[4] = 0, (*frame)[5] = std::uint8_t(Network::PacketID::SaveDataSkidlark);
    if (size > 0) std::copy(data, data + size, frame->begin() + 6);

    const auto received = receive(frame);
    if (!received->m_valid) return 0;
    UserData first;
    first.loadFromSaveDataPacket(*received);

    const auto dump = first.generateFullSaveDataDump();
    if (!fitsTheFrame(*dump)) return 0;
    const Bytes dumped = frameOf(*dump);
    const auto back = receive(std::make_shared<const Bytes>(dumped));
    UserData second;
    second.loadFromSaveDataPacket(*back);
    const Bytes again = frameOf(*second.generateFullSaveDataDump());
    if (!back->isAccepted(std::int32_t(dumped.size())) || again != dumped) {
        engine::Log::resetSink();
        engine::Log::error("fuzz: the dump of a loaded record did not load and dump to the same frame");
        std::abort();
    }
    return 0;
}
