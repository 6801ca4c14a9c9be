// The receive side's frame cutter on arbitrary bytes, as if they had arrived on a connection: it
// must never read outside the buffer, deliver only accepted packets, and leave a count that lies
// inside the buffer it hands back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/base/ByteArray.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/ThreadedConnection.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the buffer's room beyond the input, so frames that need it make it grow.
    if (size < 1) return 0;
    const std::size_t room = std::size_t(data[0]) * 16;
    auto buffer = std::make_shared<Network::Bytes>(data + 1, data + size);
    buffer->resize(buffer->size() + room);
    auto count = std::int32_t(size - 1);
    Network::ThreadedConnection::readPackets(nullptr, count, buffer);
    if (count < 0 || std::size_t(count) > buffer->size()) std::abort();
    for (const auto& packet : NetworkPacketHandler::takePackets()) {
        if (!packet || !packet->m_valid) std::abort();
    }
    NetworkPacketHandler::takeMessages();
    return 0;
}
