/*
 * Gives names and fixed integer widths to codes that packets carry as plain numbers. The packet
 * handler casts an enumerator to the field's type when it fills a request and casts a received
 * number back before comparing it. An existing value must keep its number, because the other end
 * reads the number and not the name.
 */
#pragma once
// The small enumerations that travel in fields of the game-server protocol's packets (values as
// stored on the wire).

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace enums {

// Requests and results share this one numbering; sendChangeNick, for one, puts TryChangeNick into
// the packet's action.
ENGINE_ENUM(LoginClient, std::int8_t, None = 0, RequestPuzzle = 1, TryRegister = 2, TryLogin = 3, TryChangeNick = 4,
            RegisterNickInUse = 5, RegisterNickAvailable = 6, RegisterBadNick = 7, ChangeNickFail = 8, RegisterFail = 9,
            RegisterSuccess = 10, LoginSuccess = 11, LoginFail = 12, DisconnectMultipleLogins = 13, MaintenanceMode = 14);

// Tarnix: the maker's own accounts.
ENGINE_ENUM(SoMeNetworks, std::int8_t, None = 0, Tarnix = 1, Facebook = 2, GooglePlay = 3);

// RateLimited is not final for an id lookup: the handler keeps the request and sends it again
// after a growing wait.
ENGINE_ENUM(PacketHandledStatus, std::int8_t, None = 0, Ok = 1, NoPermission = 2, NotImplemented = 3, InternalError = 4,
            DatabaseError = 5, DatabaseConnectionError = 6, BadNetworkVersion = 7, BadInput = 8, NotAllowed = 9,
            Ongoing = 10, RateLimited = 11, StopHandling = 12, MAX = 13);

ENGINE_ENUM(ClaimPromoCodeStatus, std::int32_t, NotFound = 0, Ok = 1, NoClaimsLeft = 2, Expired = 3, RateLimited = 4,
            DatabaseError = 5, UserAlreadyClaimed = 6);

ENGINE_ENUM(InfoType, std::int16_t, None = 0, FullSyncSize = 1, BytesWaitingFullsync = 2, RequestFullSyncData = 3,
            SaveDataClosed = 4, SetLargerSocketTimeout = 5, NewHighscore = 6, NewHighscoreAdded = 7, GeoIPLookup = 8);

// The member name is also the configuration's name in the local database.
ENGINE_ENUM(ClientConfigs, std::int16_t, None = 0, Translations = 1, BossValues = 2, ServerSettingChanges = 3,
            IntValues = 4, DailyEvents = 5, SpecialEvents = 6, GeneralConfigs = 7, MAX = 8);

ENGINE_ENUM(Platform, std::int8_t, None = 0, Android = 1, iOS = 2);

// Once a DeleteData request has been handed over for sending, the handler sets
// userDataEraseRequested.
ENGINE_ENUM(GDPRRequestTypes, std::int32_t, None = 0, DeleteData = 1, ViewData = 2, ViewDataAdmin = 3,
            ViewDataAdminForce = 4, ListRequestsAdmin = 5, UpdateRequestAdmin = 6);

ENGINE_ENUM(GDPRAdditionalData, std::int32_t, Identity = 0, MAX = 1);

ENGINE_ENUM(GDPRRequestStatus, std::int32_t, None = 0, DeleteDataOk = 1, DeleteDataError = 2, ViewDataOk = 3,
            ViewDataError = 4, ViewDataError_InvalidEmail = 5, ViewDataAlreadyProcessing = 6, RateThrottled = 7,
            DatabaseConnectionError = 8, NoPermission = 9, BadInput = 10);

}  // namespace enums
