// The whole start-up with networking on: the game finds its server by name through the load
// balancer, registers, logs in and reaches the menu, with nothing told to it but the host name.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/Jobs.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackGameServer.h"

TEST(StartUpDiscoveryTest, NetworkingOnReachesTheLogInAndTheMenuThroughDiscoveryAlone) {
    testsupport::LoopbackTlsServer::Options tls;
    tls.lifetime = std::chrono::seconds(90);
    auto server = std::make_unique<testsupport::LoopbackGameServer>(testsupport::LoopbackGameServer::Options{}, tls);
    ASSERT_TRUE(server->loadBalancer());
    server->becomeTheDeployment();
    {
        testsupport::Harness::Options options;
        options.boot = true;
        options.switches = {{"networking", "true"}, {"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
        testsupport::Harness h(options);
        ASSERT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }, 60));
        EXPECT_EQ(engine::SceneManager::activeScene()->name(), "MainMenu");
        EXPECT_TRUE(NetworkPacketHandler::isLoggedIn());
        EXPECT_NE(PacketHandler::userId, 0);
        EXPECT_EQ(server->registrations(), 1);
        EXPECT_EQ(server->logins(), 1);
        EXPECT_GE(server->loadBalancer()->queries(), 1);
        EXPECT_GE(server->loadBalancer()->pings(), 1);
        ASSERT_TRUE(Main::account);
        EXPECT_EQ(Main::account->accountId, PacketHandler::userId);
    }
    // a gateway's handshake still under way ends with the server; its thread must end before the
    // process does
    server.reset();
    EXPECT_TRUE(testsupport::LoopbackGameServer::connectionThreadsEnded());
    testsupport::LoopbackGameServer::restoreDeployment();
    PacketHandler::resetStaticState();
    NetworkPacketHandler::takeMessages();
    NetworkPacketHandler::takePackets();
}
