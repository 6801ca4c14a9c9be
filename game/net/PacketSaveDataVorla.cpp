/*
 * Reads and writes three 32-bit fields followed by two byte blocks, the first with a 32-bit length
 * and the second with a 16-bit one.
 */
#include "game/net/PacketSaveDataVorla.h"

namespace Network {

PacketSaveDataVorla::PacketSaveDataVorla(PacketID id) : Packet(id) {}

PacketSaveDataVorla::PacketSaveDataVorla(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader) : PacketSaveDataVorla(id) {
    if (!beginRead(std::move(reader))) return;
    version = m_bd->readInt32();
    timestamp = m_bd->readInt32();
    generationCount = m_bd->readInt32();
    // When this block is refused, reading stops and hash keeps its empty default.
    if (!readBlock(m_bd->readInt32(), saveDataLen, saveData)) { endRead(); return; }
    if (!readBlock(m_bd->readInt16(), hashLen, hash)) { endRead(); return; }
    endRead();
}

bool PacketSaveDataVorla::write(const std::shared_ptr<ByteData>& writer) {
    // The length of hash goes out in 16 bits; testing it before beginWrite means a refusal writes
    // nothing.
    if (!blockFits(hash, 32767, "hash")) return false;
    if (!beginWrite(writer)) return false;
    m_bd->writeInt32(version);
    m_bd->writeInt32(timestamp);
    m_bd->writeInt32(generationCount);
    saveDataLen = std::int32_t(blockSize(saveData));
    m_bd->writeInt32(std::int32_t(blockSize(saveData)));
    if (saveData) m_bd->writeByteArray(*saveData);
    hashLen = std::int16_t(blockSize(hash));
    m_bd->writeInt16(std::int16_t(blockSize(hash)));
    if (hash) m_bd->writeByteArray(*hash);
    endWrite();
    return true;
}

}  // namespace Network
