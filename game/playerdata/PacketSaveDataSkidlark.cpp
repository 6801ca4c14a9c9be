#include "game/playerdata/PacketSaveDataSkidlark.h"

namespace Network {

namespace {
BytesPtr emptyBlock() { return std::make_shared<Bytes>(); }

// A block read in full: its bytes are as many as its count announced.
bool whole(std::int32_t count, const BytesPtr& bytes) { return bytes && std::int64_t(bytes->size()) == count; }
}  // namespace

PacketSaveDataSkidlark::PacketSaveDataSkidlark(PacketID id)
    : Packet(id),
      ints(emptyBlock()),
      longs(emptyBlock()),
      characters(emptyBlock()),
      vehicles(emptyBlock()),
      mysteryBoxes(emptyBlock()),
      extra(emptyBlock()) {}

PacketSaveDataSkidlark::PacketSaveDataSkidlark(PacketID id, std::int32_t /*len*/, std::shared_ptr<ByteData> reader)
    : PacketSaveDataSkidlark(id) {
    if (!beginRead(std::move(reader))) return;
    version = m_bd->readInt16();
    const bool complete = readBytes16(intsLen, ints) && whole(intsLen, ints) && readBytes16(longsLen, longs) &&
                          whole(longsLen, longs) && readBytes16(charactersLen, characters) &&
                          whole(charactersLen, characters) && readBytes16(vehiclesLen, vehicles) &&
                          whole(vehiclesLen, vehicles) && readBytes16(mysteryBoxesLen, mysteryBoxes) &&
                          whole(mysteryBoxesLen, mysteryBoxes) && readBytes32(extraLen, extra) && whole(extraLen, extra);
    // Every version carries all six blocks. A frame that ends at or inside a count reads that count as 0
    // and clears the reader's validity, so the packet is valid only when no read ran past the frame (a
    // frame of the version alone would otherwise read as six empty blocks).
    if (!complete || !m_bd->m_valid) m_valid = false;
    endRead();
}

void PacketSaveDataSkidlark::write(const std::shared_ptr<ByteData>& writer) {
    if (!beginWrite(writer)) return;
    m_bd->writeInt16(version);
    writeBytes16(intsLen, ints, "ints");
    writeBytes16(longsLen, longs, "longs");
    writeBytes16(charactersLen, characters, "characters");
    writeBytes16(vehiclesLen, vehicles, "vehicles");
    writeBytes16(mysteryBoxesLen, mysteryBoxes, "mysteryBoxes");
    writeBytes32(extraLen, extra);
    endWrite();
}

}  // namespace Network
