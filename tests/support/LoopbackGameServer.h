#pragma once
// The game server's side of the protocol for the network tests, on a LoopbackTlsServer: the
// version exchange, the log-in puzzle and registration, log-in, nick changes (refused when another
// account has the nick), save data (kept per account and sent back at log-in, whole or in
// large-packet pieces), the country, client configurations, highscores, pings, privacy requests
// and the refusals (another network version, maintenance, a wrong password, a log-in from another
// device). One connection at a time. Its load balancer on UDP announces it, so that a client finds
// it through discovery alone.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackLoadBalancer.h"
#include "tests/support/LoopbackTlsServer.h"

namespace testsupport {

class LoopbackGameServer {
public:
    struct Account {
        std::string password, nick;
        std::vector<std::uint8_t> saveFrame;  // the last save-data frame received, whole
        int saves = 0;                        // save-data packets received
        std::int32_t highscore = 0;
    };
    struct Config {
        std::int16_t version = 0, id = 0, type = 0;
        std::vector<std::uint8_t> data;
    };
    struct Options {
        std::int16_t networkVersion = 40;
        std::int64_t sessionToken = 777;
        std::int64_t puzzleId = 42;
        std::int32_t puzzleAnswer = 7;
        bool maintenance = false;          // log-ins are answered with the maintenance notice
        bool maintenanceAfterLogin = false;  // the notice follows the save data
        bool multipleLogins = false;       // log-ins are refused as in use on another device
        std::string country = "FI";
        std::size_t largePieces = 0;       // > 0: the save data goes in pieces of this size
        std::size_t saveExtraBytes = 0;    // padding of the save data sent back (a large delivery)
        std::vector<Config> configs;
        // The load balancer beside the server, on UDP at the server's port + 1, announcing the
        // server as the one gateway in this reply format; 0: none.
        int loadBalancerFormat = 3;
        std::int16_t gatewayVersion = 40;  // the network version the load balancer says the server serves
        std::string nickPrefix = "Rider";  // a registered account's nick: this and its id
        std::size_t highscoreRows = 10;    // the most entries a highscore reply carries
    };

    explicit LoopbackGameServer(Options options, LoopbackTlsServer::Options tls = {});
    ~LoopbackGameServer();

    LoopbackTlsServer& tls() { return *server_; }
    // Points the game's online client at this server: the host name "game.test", resolved to
    // 127.0.0.2, with the server's port and root certificate. releaseClient() puts the previous
    // addresses back and forgets what the client kept of its log-in (the packet handler's state,
    // its queues and the device's account).
    void routeClient();
    void releaseClient();
    int port() const { return server_->port(); }
    // Points the client at this server as the shipped game finds its own: the deployment's host
    // name "game.test" (the name on the server's certificate), its root and port, and a resolver
    // that answers the server's address for that name. The restore puts the defaults back.
    void becomeTheDeployment();
    static void restoreDeployment();
    // Waits (up to a minute) until every connection thread of the client has ended: a handshake still under way ends
    // with its server, and its thread must end before the next test or the process does. False if some still run.
    static bool connectionThreadsEnded();
    // The load balancer, or none.
    LoopbackLoadBalancer* loadBalancer() { return loadBalancer_.get(); }

    // Thread-safe views and changes of the server's state.
    std::map<std::int64_t, Account> accounts() const;
    void addAccount(std::int64_t id, Account account);
    int registrations() const { return registrations_.load(); }
    int logins() const { return logins_.load(); }
    int connections() const { return connections_.load(); }
    int loginRequests() const { return loginRequests_.load(); }  // puzzle, register and log-in packets
    int configRequests() const { return configRequests_.load(); }
    int highscoreRequests() const { return highscoreRequests_.load(); }
    std::vector<std::int32_t> newHighscores() const;
    void setMaintenance(bool on) { maintenance_ = on; }
    void setMultipleLogins(bool on) { multipleLogins_ = on; }
    // Ends the connection being served (without a close notify), as a network drop does.
    void dropConnection() { drop_ = true; }
    // While on, every new connection is closed at once, as when the server is out of reach.
    void setRefuseConnections(bool on) { refuse_ = on; }
    // Privacy requests (packet 30): the frames received, whole; how the next ones are answered
    // (gdprOk: the Ok status of the request's type, gdprSilent: not at all, else this status);
    // and a reply of the test's own, sent on the connection being served as soon as it can.
    static constexpr std::int32_t gdprOk = -1, gdprSilent = -2;
    std::vector<std::vector<std::uint8_t>> gdprFrames() const;
    void setGDPRAnswer(std::int32_t answer) { gdprAnswer_ = answer; }
    void sendGDPRReply(std::int32_t requestType, std::int32_t status);

private:
    void serve(LoopbackTlsServer::Peer& peer);

    Options options_;
    std::string routedHost_, routedTrustFile_;  // the addresses before routeClient
    int routedPort_ = 0;
    mutable std::mutex lock_;
    std::map<std::int64_t, Account> accounts_;  // guarded by lock_
    std::vector<std::int32_t> newHighscores_;   // guarded by lock_
    std::vector<std::vector<std::uint8_t>> gdprFrames_, queuedFrames_;  // guarded by lock_
    std::atomic<std::int32_t> gdprAnswer_{gdprOk};
    std::int64_t nextId_ = 1000;                // guarded by lock_
    std::atomic<int> registrations_{0}, logins_{0}, connections_{0}, configRequests_{0}, highscoreRequests_{0},
        loginRequests_{0};
    std::atomic<bool> stopping_{false}, drop_{false}, maintenance_{false}, multipleLogins_{false}, refuse_{false};
    std::unique_ptr<LoopbackTlsServer> server_;
    std::unique_ptr<LoopbackLoadBalancer> loadBalancer_;
};

}  // namespace testsupport
