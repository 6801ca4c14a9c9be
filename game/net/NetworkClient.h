#pragma once
// The connection manager of the game server: it takes a gateway through the packet handler's
// setNewServer, starts connection attempts to the gateway's IPv4 and IPv6 addresses one family at a
// time, keeps the first attempt that becomes ready as the live connection, forwards outgoing bytes
// to it, pings it every 25 s and drops it after 60 s without a valid frame. It also holds the
// certificate decision and, behind a NAT64 gateway, makes IPv6 addresses for IPv4-only gateways.
// Runs on the main thread, once per frame; each attempt has its own threads. With manualThreading
// off, the attempts are ServerConnection records, checked here by their states and times.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/net/ServerConnection.h"
#include "game/net/ThreadedConnection.h"

class NetworkPacketHandler;

class NetworkClient : public engine::Behaviour {
public:
    using State = Network::ThreadedConnection::State;

    // The live client, or none while networking is off.
    static inline engine::Ref<NetworkClient> instance;
    // Counts the managers that have gone: a connection made under one stops by itself once it is
    // gone (its threads cannot look at the scene).
    static inline std::atomic<int> managerGeneration{0};

    static constexpr std::int64_t PacketPingValidTicksMin = 10000000;
    static constexpr std::int64_t PingTicks_sendMoreLargePacketData = 1;
    static constexpr std::int64_t PingTicks_closeConnection = 2;
    static constexpr float timeUntilPing = 25;     // seconds
    static constexpr float timeUntilDropped = 60;  // seconds without a valid frame
    static constexpr float timeBetweenTries = 5;
    static constexpr int maxPendingAttempts = 13;
    static constexpr int maxAttemptsPerAddress = 3;
    // The well-known NAT64 prefix 64:ff9b::/96.
    static constexpr std::array<std::uint8_t, 12> WellKnownIPv6Prefix{0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};

    // Policy errors of a certificate check.
    static constexpr int certNotAvailable = 1, certNameMismatch = 2, certChainErrors = 4;

    static constexpr std::int64_t TimeoutConnectingMs = 4000;
    static constexpr std::int64_t TimeoutHandshakeMs = 10000;
    static constexpr std::int64_t TimeoutEncryptedMs = 60000;

    NetworkPacketHandler* packetHandler = nullptr;
    // True: one ThreadedConnection per attempt; false: ServerConnection records.
    bool manualThreading = true;
    bool serverSet = false;
    std::uint8_t encrypted = 1;
    int simulateDelayMillis = 0;
    std::uint8_t noDNSCheck = 1;
    std::uint8_t tryIPv6First = 0;
    std::uint8_t tryIPv4andIPv6Simultaneous = 0;
    int tried_ipv4 = 0, tried_ipv6 = 0;
    bool otherGatewayAddressNotTried = false;
    std::string hostDNS, hostDNS6;
    std::string hostDNSUnresolved;          // the configured server host name: the TLS server name
    std::string hostDNSUnresolvedOverride;  // replaces it when non-empty
    std::string extraTrustFile;             // roots trusted besides the system's (a test server)
    bool certCheck_RemoteCertificateNotAvailable = true;
    bool certCheck_RemoteCertificateChainErrors = true;
    bool certCheck_RemoteCertificateNameMismatch = true;
    bool certCheck_IgnoreAllErrors = false;
    std::uint16_t hostGamePort = 9051, hostGamePort6 = 9053;
    std::uint16_t _hostGamePort = 0, _hostGamePort6 = 0;

    // The NAT64 prefix and suffix learned from the load balancer, and the latest IPv6 address seen.
    std::mutex lockIPv6;
    std::array<std::uint8_t, 16> possibleTranslatedIPv4{};  // guarded by lockIPv6
    std::vector<std::uint8_t> networkIPv6Prefix;              // guarded by lockIPv6; empty: none known
    std::vector<std::uint8_t> networkIPv6Suffix;              // guarded by lockIPv6
    bool nat64Known = false;                                  // guarded by lockIPv6

    // While set the client does not reconnect.
    bool onHold = false;
    bool checkingNetworkStatus = false;
    float timeSinceLastConnectTry = 0;
    bool connected = false;
    std::vector<std::shared_ptr<Network::ThreadedConnection>> listThreadedConnectionAttempts;
    std::shared_ptr<Network::ThreadedConnection> conThreaded;  // the live connection
    // The records' mode: the live record and the attempts, shared with their threads, and every
    // record made, until its threads have ended.
    std::shared_ptr<Network::ServerConnection::Links> asyncLinks = std::make_shared<Network::ServerConnection::Links>();
    std::vector<Network::ServerConnection::Ptr> asyncRecords;

    void awake() override;
    void onDestroy() override;
    void update() override;

    void startCheckingNetwork();
    void stopCheckingNetwork();
    // Chooses the gateway and the address family and adds attempts; true when something was added.
    bool tryConnecting();
    // One new attempt to an address text and port; false when the text is not an IP address.
    bool addConnection(const std::string& address, std::uint16_t port);
    // The live connection and the attempts: the dead ones go, a ready one becomes live.
    void checkConnections();
    // Queues bytes on the live connection; false without one that is ready.
    bool sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len);
    // Closes the live connection and every attempt.
    void shutdownSocket();
    void closeAllConnectionAttempts();
    // Makes a gateway current; an IPv4-only gateway gets a synthesised IPv6 address behind NAT64.
    void setNewServer(const std::string& ipv4, std::uint16_t port4, const std::string& ipv6, std::uint16_t port6);
    bool isIPv4Available() const;
    bool isIPv6Available() const;
    // The bytes the live connection's send thread has written so far, and what was queued.
    std::int64_t bytesWritten() const;
    std::int64_t bytesQueued() const;

    // Accepts or refuses a server certificate from the policy errors its check reported, on the
    // rules switched on. The system's trust store (and the configured extra roots) is the only
    // anchor: a chain the check refused is never accepted on other grounds unless the rules allow it.
    struct CertRules {
        bool notAvailable = true, chainErrors = true, nameMismatch = true, ignoreAll = false;
    };
    CertRules certRules() const;
    // Safe on the thread doing the handshake: it reads only the copy of the rules it is given.
    static bool certDecision(const CertRules& rules, int policyErrors);
    // NAT64: is the IPv4 address embedded in the IPv6 one? On yes, prefix and suffix are set.
    static bool checkIPv4EmbeddedInIPv6(const std::array<std::uint8_t, 4>& ipv4, const std::array<std::uint8_t, 16>& ipv6,
                                        std::vector<std::uint8_t>& prefix, std::vector<std::uint8_t>& suffix);
    // The IPv6 text made of the prefix, the IPv4 address and the suffix; empty when the IPv4 text
    // does not parse.
    static std::string createIPv6_EmbeddedIPv4(const std::vector<std::uint8_t>& prefix,
                                               const std::vector<std::uint8_t>& suffix, const std::string& ipv4);

    // The records' mode: the pending records (last added first) and the live one, by state and time.
    void checkAsyncConnections();
    std::vector<Network::ServerConnection::Ptr> asyncAttempts();
    Network::ServerConnection::Ptr asyncLive();

private:
    void dropLiveConnection();
    void checkAsyncConnection(const Network::ServerConnection::Ptr& record, bool pending);
    void dropAsyncAttempt(const Network::ServerConnection::Ptr& record);
    Network::ThreadedConnection::Security security() const;
};
