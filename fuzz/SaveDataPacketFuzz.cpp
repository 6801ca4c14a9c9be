// The byte codec and the save-data packet on arbitrary bytes. The input is read as a received frame
// (length, id, fields) and, when the packet is accepted, applied to a record; then the same bytes
// drive a walk of every reader of the codec, and the values read are written and read back.

#include <algorithm>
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

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    engine::Log::resetSink();
    engine::Log::error("fuzz: ", what);
    std::abort();
}

void receiveFrame(const std::shared_ptr<const Bytes>& input) {
    auto bd = std::make_shared<ByteData>();
    bd->m_readData = input;
    bd->m_length = std::int32_t(input->size());
    const std::int32_t len = bd->readInt32();
    const std::int16_t id = bd->readInt16();
    if (len >= Network::Packet::minLen && len <= bd->m_length) bd->m_length = len;
    Network::PacketSaveDataSkidlark packet(Network::PacketID(id), len, bd);
    // the fields start after the 6 header bytes, whether the frame holds them or not
    const auto given = std::max<std::int64_t>(Network::Packet::minLen, std::int64_t(input->size()));
    check(packet.m_len >= Network::Packet::minLen && packet.m_len <= given, "the packet consumed bytes it was not given");
    if (!packet.m_valid) return;
    UserData record;
    record.loadFromSaveDataPacket(packet);
    check(record.totalSaveChanges == 0 || packet.version == 0, "reading counted changes");
}

// One opcode byte per step picks a reader; what it reads is written again and must read back the same.
void walkReaders(const std::shared_ptr<const Bytes>& input) {
    ByteData r;
    r.m_readData = input;
    r.m_length = std::int32_t(input->size());
    ByteData w;
    w.m_data = std::make_shared<ByteArray>(0);
    while (r.m_pos < r.m_length) {
        const auto op = std::uint8_t(r.readInt8()) % 12;
        const std::int32_t before = r.m_pos;
        r.m_valid = true;
        switch (op) {
        case 0: w.writeInt16(r.readInt16()); break;
        case 1: w.writeInt32(r.readInt32()); break;
        case 2: w.writeInt64(r.readInt64()); break;
        case 3: w.writeFloat(r.readFloat()); break;
        case 4: w.writeDouble(r.readDouble()); break;
        case 5: w.LE_writeInt32(r.LE_readInt32()); break;
        case 6: w.LE_writeInt64(r.LE_readInt64()); break;
        case 7: w.writeVarInt64(r.readVarInt64()); break;
        case 8: w.writeVarInt32(r.readVarInt32()); break;
        case 9: {
            const std::int32_t len = std::int32_t(std::uint8_t(r.readInt8())) - 8;  // negative lengths too
            const std::string text = r.readString(len);
            w.writeString(text);
            break;
        }
        case 10: {
            const std::int32_t len = std::int32_t(std::uint8_t(r.readInt8()));
            w.writeByteArray(*r.readByteArray(len));
            break;
        }
        default: w.writeInt8(r.readInt8()); break;
        }
        check(r.m_pos >= before && r.m_pos <= r.m_length, "a read moved outside the bytes");
        if (!r.m_valid) break;
    }

    // fixed-width values come back bit for bit
    ByteData back;
    back.m_readData = w.m_data->ToArray();
    back.m_length = w.m_data->count();
    ByteData again;
    again.m_data = std::make_shared<ByteArray>(0);
    while (back.m_pos + 8 <= back.m_length) again.writeInt64(back.readInt64());
    while (back.m_pos < back.m_length) again.writeInt8(back.readInt8());
    check(*again.m_data->ToArray() == *w.m_data->ToArray(), "bytes read and written again changed");
    check(back.m_valid, "a read of bytes that are there was refused");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = std::make_shared<const Bytes>(data, data + size);
    receiveFrame(input);
    walkReaders(input);
    return 0;
}
