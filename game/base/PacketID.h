/*
 * Gives each kind of packet the fixed number that Packet keeps in m_id and beginWrite writes
 * behind the length.
 */
#pragma once
// The ids of the game-server protocol's packets (the int16 after a frame's length).

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Network {

// The values are spelled out because both ends of the connection must agree on them: renumbering
// one changes the wire format. MAX is one past the last id, 31, so a new packet takes 32 and moves
// it up.
ENGINE_ENUM(PacketID, std::int16_t,
    None = 0,
    Ping = 1,
    Pong = 2,
    Version = 3,
    LoginClient = 4,
    LoginServer = 5,
    SyncServerInfo = 6,
    SyncClientInfo = 7,
    SyncClientInfos = 8,
    InfoValue = 9,
    TimeoutClients = 10,
    AdminCommand = 11,
    SettingIntList = 12,
    PingAdmin = 13,
    GetLogs = 14,
    SomeLogin = 15,
    ManageClan = 16,
    ClanList = 17,
    SaveData = 18,
    SaveChange = 19,
    BossPassed = 20,
    GetBossDifficulty = 21,
    GetBossDifficultyReply = 22,
    SaveDataItems = 23,
    ClientConfigs = 24,
    Large = 25,
    ClaimPromoCode = 26,
    SaveDataSkidlark = 27,
    GetHighscores = 28,
    ResolveSomeId = 29,
    GDPRRequest = 30,
    SaveDataVorla = 31,
    MAX = 32);

}  // namespace Network
