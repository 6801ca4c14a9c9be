#pragma once
// The handshake every connection begins with and the log-in on the device's stored account: the
// version exchange, the puzzle a device without an account solves before it registers, the log-in
// replies, and the generic replies of the protocol (the country, the social log-in hand-over, the
// privacy-request reply).

#include <cstdint>
#include <memory>

class NetworkPacketHandler;

namespace Network {

class ByteData;
class PacketGDPR;
class PacketInfoValue;
class PacketLoginClient;
class PacketSomeLogin;
class PacketVersion;

class GeneralPacketHandlerEvents {
public:
    static constexpr std::int32_t puzzleMax = 60000;
    static constexpr int passwordLength = 20;

    explicit GeneralPacketHandlerEvents(NetworkPacketHandler& handler);

    // The Connected message: the version packet, with its time-out.
    void connected();
    void handlePacket_Version(PacketVersion& packet);
    void versionCheckOk();
    void sendTryLogin();
    void handlePacket_LoginClient(PacketLoginClient& packet);
    void handlePacket_LoginClient_RequestPuzzle(PacketLoginClient& packet);
    void handlePacket_LoginClient_TryRegister(PacketLoginClient& packet);
    void handlePacket_LoginClient_TryLogin(PacketLoginClient& packet);
    // The puzzle worker has finished (checked once per frame).
    void LoginClient_SolverFinished();
    void handlePacket_InfoValue(PacketInfoValue& packet);
    void handlePacket_SomeLogin(PacketSomeLogin& packet);
    void handlePacket_GDPR(PacketGDPR& packet);

private:
    // Writes the packet with the main writer and sends it.
    template <class P>
    bool send(P& packet);

    NetworkPacketHandler& ph;
    std::shared_ptr<ByteData> m_bdWrite;
};

}  // namespace Network
