#pragma once
// The player's whole progress as plain data: 160 numbered int slots, 5 numbered long slots, the saved
// vehicles and riders, the 13 boxes standing in the gacha yard, and change counters that tell the
// connection whether anything changed since the last send. The game server keeps the record; a slot's
// number is its place in the save data and never changes.
//
// Every mutator counts one change in its category and in totalSaveChanges, also when the stored value
// stays the same; reads never count. Slot numbers outside the valid range read as 0, and writes to them
// do nothing and count nothing. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/base/Gval.h"
#include "game/base/ByteArray.h"

namespace Network {
class ByteData;
class PacketSaveDataSkidlark;
}

class UserData {
public:
    // int slots; 1 to 159 are valid
    ENGINE_NESTED_ENUM(IntValues, int,
        None = 0,  // not a slot
        UserDataVersion = 1,
        selectedVehicle = 2,
        RunCount = 3,
        Currency = 4,
        Currency2 = 5,
        PlayerLevel = 6,
        RecordScore = 7,
        CountIAP = 8,
        CountAds = 9,
        SelectedCharacter = 10,
        MysteryBoxYardRotation = 11,
        TasksIndex = 12,
        TaskProgress1 = 13,
        TaskProgress2 = 14,
        TaskProgress3 = 15,
        BooleanFlags = 16,
        RecordScoreConfirmed = 17,
        SessionCount = 18,
        MissionIndex = 19,
        Daily_PlayerEvent_01 = 20,
        Daily_PlayerEvent_02 = 21,
        Daily_PlayerEvent_03 = 22,
        Daily_PlayerEvent_04 = 23,
        Weekly_PlayerEvent_01 = 24,
        Weekly_PlayerEvent_02 = 25,
        Monthly_PlayerEvent_01 = 26,
        Special_PlayerEvent_01 = 27,
        Special_PlayerEvent_02 = 28,
        Reset_Gacha_Yard = 29,
        Stats_SecondsRunned = 30,
        Stats_EnemiesKnockedDown = 31,
        Stats_ObstaclesDestroyed = 32,
        Stats_KoinsCollected = 33,
        Stats_PowerupsCollected = 34,
        Item_Permanent_JumpStart_Rocket_01 = 35,
        Item_Permanent_JumpStart_Rocket_02 = 36,
        Item_Permanent_Shield_01 = 37,
        Item_Jump_Spring_01 = 38,
        Item_Koin_Increase_01 = 39,
        Item_Score_Increase_01 = 40,
        Item_Boost_Increase_01 = 41,
        Ability_Knock_Object_With_Hunter = 42,
        Ability_Knock_Object_With_Hunter_Spawn_Koins = 43,
        Ability_Throw_Hunters_Medium_Force = 44,
        Ability_Character_Flyes_Further = 45,
        Ability_Throw_Hunters_Causes_Extra_Score = 46,
        Item_Repair_Damage_01 = 47,
        Item_Throw_Hunters_Spawn_Extra_HP = 48,
        Daily_PlayerEvent_01_ID = 49,
        Daily_PlayerEvent_02_ID = 50,
        Daily_PlayerEvent_03_ID = 51,
        Daily_PlayerEvent_04_ID = 52,
        Currency_Mystery_Box = 53,
        Unclaimed_Medal_Value = 54,
        Bronze_Medal_Claimed = 55,
        Silver_Medal_Claimed = 56,
        Gold_Medal_Claimed = 57,
        Progress_THEME_WOODS = 58,
        Progress_THEME_CITY = 59,
        Progress_THEME_PARK = 60,
        Progress_THEME_WASTELAND = 61,
        Progress_THEME_MINE = 62,
        Progress_THEME_FILMSET = 63,
        Selected_THEME = 64,
        Daily_Treasure_Claimed = 65,
        Progress_Weekly_Map_Peace_Collect = 66,
        Week_Currently_In_Progress = 67,
        Next_WeeklyHuntEnemy_Available_Time = 68,
        WeeklyHuntEnemy_Available = 69,
        WeeklyHuntEnemy_Available_Theme = 70,
        VehicleParts_RARE = 71,
        VehicleParts_EPIC = 72,
        VehicleParts_LEGENDARY = 73,
        TaskProgress1WOODS = 74,
        TaskProgress2WOODS = 75,
        TaskProgress3WOODS = 76,
        TaskProgress1CITY = 77,
        TaskProgress2CITY = 78,
        TaskProgress3CITY = 79,
        TaskProgress1PARK = 80,
        TaskProgress2PARK = 81,
        TaskProgress3PARK = 82,
        TaskProgress1WASTELAND = 83,
        TaskProgress2WASTELAND = 84,
        TaskProgress3WASTELAND = 85,
        TaskProgress1MINE = 86,
        TaskProgress2MINE = 87,
        TaskProgress3MINE = 88,
        TaskProgress1FILMSET = 89,
        TaskProgress2FILMSET = 90,
        TaskProgress3FILMSET = 91,
        AgeGateCompleted = 92,
        AntiAliasingEnabled = 93,
        KoinsCollectedRunsDailyBonus = 94,
        DailyBonusRewardCollected = 95,
        FearFactor_WOODS = 96,
        FearFactor_CITY = 97,
        FearFactor_PARK = 98,
        FearFactor_WASTELAND = 99,
        FearFactor_MINE = 100,
        FearFactor_FILMSET = 101,
        WeeklyFearFactorChallengeProgress = 102,
        UserAge = 103,
        TutorialGeneralFlags = 104,
        TutorialSkipped = 105,
        DailyRewardVehicle = 106,
        Feature_FearFactor_Enabled = 107,
        Gacha_Value1 = 108,
        ColorBlindMode = 109,
        UserAcceptedTargetedAdvertisements = 110,
        TargetedAdvertisementConsentDisabled = 112,
        // 111 has no name
        TouchSensitivityToJump = 113,
        Tuto_JetPack = 114,
        Boss_NextAvailableTime_WOODS = 115,
        Boss_NextAvailableTime_CITY = 116,
        Boss_NextAvailableTime_PARK = 117,
        Boss_NextAvailableTime_FILMSET = 118,
        DailyTheme = 119,
        Boss_NextAvailableTime_WASTELAND = 120,
        Next_TreasureAvailable_WOODS = 121,
        Next_TreasureAvailable_CITY = 122,
        Next_TreasureAvailable_PARK = 123,
        Next_TreasureAvailable_WASTELAND = 124,
        Next_TreasureAvailable_FILMSET = 125,
        Defeated_WeeklyBosses = 126,
        DailyItemRewardType = 127,
        Weeks_Played = 128,
        Days_Played = 129,
        MysteryBoxVehicle_Index = 130,
        // one stored value shared by the gacha yard's vehicle-box index and the login calendar's week
        VehicleBoxYardLocation = 131,
        LoginCalendarWeekNumber = 131,
        LoginCalendarDaysPlayed = 132,
        BossTryouts = 133,
        WeeklyHuntsProgressIndex = 134,
        WeeklyHuntsProgressAssetIndex = 135,
        WeeklyHuntCompleted_1 = 136,
        WeeklyHuntCompleted_2 = 137,
        WeeklyHuntCompleted_3 = 138,
        WeeklyDrawGacha = 139,
        Item_BlownUpEnemy_01 = 140,
        PowerTotem_WOODS = 141,
        PowerTotem_CITY = 142,
        PowerTotem_PARK = 143,
        PowerTotem_FILMSET = 144,
        // 145 has no name
        PowerTotem_FILMSET_SkillUseCount = 146,
        ClientNetworkVersion = 147,
        PowerTotem_WASTELAND = 148,
        Tuto_Boss_Throw_Enemies = 149,
        AllTreasuresCollectedReplacedDailyEventId = 150,
        AllTreasuresCollectedDailyEventMaxValue = 151,
        TreasuresAvailableForCollectDailyEventFlag = 152,
        PushNotificationsEnabled = 153,
        FacebookLoginAllowed = 154,
        TravelDistance = 155,
        Stats_JumpCount = 156,
        Stats_CrashedTimes = 157,
        Stats_PicturesTaken = 158,
        Stats_OpenedMysteryBoxes = 159,
        MAX = 160);  // not a slot: the number of int slots

    // long slots; 1 to 4 are valid
    ENGINE_NESTED_ENUM(LongValues, int,
        None = 0,  // not a slot
        AdLastResetTimestamp = 1,
        TreasureTimestamp = 2,
        TresureTypeUnlocked = 3,  // bit t set: treasure type t unlocked
        DailyWord = 4,
        MAX = 5);  // not a slot: the number of long slots

    // bits of int slot BooleanFlags
    ENGINE_NESTED_ENUM(IntValueFlag, int,
        None = 0,
        Unused_1 = 2,
        SoundsOff = 4,
        MusicOff = 8,
        GoogleLoginTried = 16,
        GoogleLoggedOut = 32,
        FacebookLoggedOut = 64,
        Unused_7 = 128);
    ENGINE_NESTED_ENUM_FLAGS(IntValueFlag)

    // bits of int slot Defeated_WeeklyBosses, found by the boss's GLOBALTYPE name
    ENGINE_NESTED_ENUM(BossDefeatedFlag, int,
        None = 0,
        Boss_WOODS = 2,
        Boss_CITY = 4,
        Boss_FILMSET = 8,
        Boss_PARK = 16,
        Boss_WASTELAND = 32,
        MAX = 33);
    ENGINE_NESTED_ENUM_FLAGS(BossDefeatedFlag)

    // bits of int slot TreasuresAvailableForCollectDailyEventFlag, found by the THEME name
    ENGINE_NESTED_ENUM(TreasuresAvailableForCollectDailyEventFlag, int,
        NONE = 0,
        WOODS = 2,
        CITY = 4,
        PARK = 8,
        WASTELAND = 16,
        MINE = 32,
        FILMSET = 64,
        LAST = 7);
    ENGINE_NESTED_ENUM_FLAGS(TreasuresAvailableForCollectDailyEventFlag)

    // bits of int slot TutorialGeneralFlags: bit i is step i of the tutorial's event list
    ENGINE_NESTED_ENUM(TutorialFlag, int,
        None = 0,
        Tuto_NewMysteryBox = 2,
        Tuto_NewItem = 4,
        Tuto_NewPart = 8,
        Tuto_BuildVehicle = 16,
        Tuto_ExplainGacha = 32,
        Tuto_NewVehicle = 64,
        Tuto_ExplainVehicle = 128,
        Tuto_NewCharacter = 256,
        Tuto_ExplainCharacter = 512,
        Tuto_GoToVehicles = 1024,
        Tuto_GoToCharacters = 2048,
        Tuto_ExplainParts = 4096,
        Tuto_ExplainItems = 8192,
        Tuto_ExplainFearFactor = 16384,
        Tuto_ExplainDailyChallenges = 32768,
        Tuto_ExplainWeeklyChallenges = 65536,
        Tuto_BonusRunVehicle = 131072,
        Tuto_ExplainTheme = 262144,
        Tuto_ExplainDailyTasksCompletionBonus = 524288,
        Tuto_UnlockedDailyTasksCompletionBonus = 1048576,
        Tuto_HomeExplain_01 = 2097152,
        Tuto_HomeExplain_02 = 4194304,
        Tuto_DestroyVehicle = 8388608,
        Tuto_ExplainEndScore = 16777216,
        Tuto_CompletedFirstTreasureTasks = 33554432,
        MAX = 33554433);

    // the record has no float or double slots
    ENGINE_NESTED_ENUM(FloatValues, int, None = 0, MAX = 1);
    ENGINE_NESTED_ENUM(DoubleValues, int, None = 0, MAX = 1);

    // One saved entry. As a vehicle or rider: kind, level, upgrade points and usage count. As a sub-entry
    // (an item or part on a vehicle, an ability of a rider): kind and level, the other two 0.
    struct GlobalTypeSave {
        GlobalTypeSave(Gval::GLOBALTYPE globalType, uint8_t value, uint8_t value2, uint8_t value3)
            : globalType(globalType), value(value), value2(value2), value3(value3) {}

        Gval::GLOBALTYPE globalType;
        uint8_t value;   // level
        uint8_t value2;  // upgrade points
        uint8_t value3;  // usage count
    };

    // A saved vehicle or rider with its sub-entries. The save data keeps at most 5 of them per entry;
    // the record itself does not limit the list.
    struct CharacterSave : GlobalTypeSave {
        using GlobalTypeSave::GlobalTypeSave;

        std::vector<GlobalTypeSave> listAbilities;
    };

    static constexpr int maxMysteryBoxes = 13;
    static constexpr int saveDataVersion = 3;        // version of the save-data block written
    static constexpr int ClientUserDataVersion = 6;  // data version the start-up migration brings slot 1 to

    // Change categories: the index into saveDataChanges.
    static constexpr int changesInts = 1;
    static constexpr int changesLongs = 2;
    static constexpr int changesVehicles = 3;
    static constexpr int changesCharacters = 4;
    static constexpr int changesMysteryBoxes = 5;

    std::array<int32_t, std::size_t(IntValues::MAX)> _intValues{};   // slot 0 is no slot but travels
    std::array<int64_t, std::size_t(LongValues::MAX)> _longValues{};
    std::vector<std::shared_ptr<CharacterSave>> _vehicles;
    std::vector<std::shared_ptr<CharacterSave>> _characters;
    std::array<uint8_t, maxMysteryBoxes> _mysteryBoxes{};  // byte i: Gval::MYSTERYBOXTYPES at yard position i
    int32_t totalSaveChanges = 0;                          // above 0: something to send
    std::array<int32_t, 6> saveDataChanges{};              // per category; index 0 is never counted

    // --- int and long slots ---
    int32_t getInt(IntValues slot) const;
    void setInt(IntValues slot, int32_t value);
    // Adds with 32-bit wrap-around and returns the new value; 0 for a slot outside 1 to 159.
    int32_t modifyInt(IntValues slot, int32_t amount);
    int64_t getLong(LongValues slot) const;
    void setLong(LongValues slot, int64_t value);
    int64_t modifyLong(LongValues slot, int64_t amount);

    // True when every bit of the flag is set in BooleanFlags (so None is always true).
    bool getIntFlag(IntValueFlag flag) const;
    void setIntFlag(IntValueFlag flag, bool on);

    // --- slots found by a name built at run time ---
    // The member with exactly this name (same case); a name that names no member logs an error and gives
    // nothing, and the caller stops there.
    static std::optional<IntValues> findIntSlot(std::string_view name);
    static std::optional<BossDefeatedFlag> findBossDefeatedFlag(std::string_view name);
    static std::optional<TreasuresAvailableForCollectDailyEventFlag> findTreasuresAvailableFlag(
        std::string_view name);

    // --- vehicle and rider entries ---
    // A null entry logs an error, changes nothing and counts nothing.
    // Level := level; the upgrade points lose pointsToRemove, never going below 0.
    void setVehicleLevel(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t level, uint8_t pointsToRemove);
    // Upgrade points := held + added, 255 when the sum is above 255.
    void addVehicleUpgradePoints(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t points);
    void setVehicleUsageCount(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t count);
    void setCharacterLevel(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t level, uint8_t pointsToRemove);
    void addCharacterUpgradePoints(const std::shared_ptr<GlobalTypeSave>& entry, uint8_t points);

    // Appends a new entry {kind, level, 0, 0} with no sub-entries (an entry of the same kind is not
    // looked for) and returns it; counts two changes.
    std::shared_ptr<CharacterSave> addVehicleLevel(Gval::GLOBALTYPE kind, uint8_t level);
    std::shared_ptr<CharacterSave> addCharacterLevel(Gval::GLOBALTYPE kind, uint8_t level);
    // Removes the first vehicle entry of the kind, if any (a locked vehicle has no entry). The level is
    // not stored. Counts a change also when no entry was found.
    void resetVehicleLevel(Gval::GLOBALTYPE kind, uint8_t level);
    // The first entry of the kind, or null.
    std::shared_ptr<CharacterSave> findVehicleSave(Gval::GLOBALTYPE kind) const;
    std::shared_ptr<CharacterSave> findCharacterSave(Gval::GLOBALTYPE kind) const;

    // Sets the level of the first sub-entry of the kind, appending {kind, level, 0, 0} when there is none.
    void updateVehicleItemLevel(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind, uint8_t level);
    void updateCharacterAbilityLevel(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind,
                                     uint8_t level);
    void clearVehicleItems(const std::shared_ptr<CharacterSave>& entry);
    void clearCharacterAbilities(const std::shared_ptr<CharacterSave>& entry);
    // Removes every sub-entry of the kind.
    void clearVehicleItem(const std::shared_ptr<CharacterSave>& entry, Gval::GLOBALTYPE kind);

    // --- the gacha yard's boxes ---
    // Slot is the yard-slot record (fields mysteryBoxType, count, indexOnGatcha).
    // Byte i := the rarity of slot i, for i below both the slot count and 13; later bytes keep their
    // values. A null slot is an empty position. Counts one mystery-box change per byte written and one in
    // the total.
    template <class Slot>
    void saveMysteryBoxes(const std::vector<std::shared_ptr<Slot>>& slots);
    // Replaces slots by one new slot per non-zero byte, in byte order: rarity = the byte, count 1,
    // indexOnGatcha = the byte's position.
    template <class Slot>
    void loadMysteryBoxes(std::vector<std::shared_ptr<Slot>>& slots) const;
    // Index 0 to 12: the byte becomes 0 (the box was opened); any other index does nothing.
    void clearMysteryBox(int index);

    // --- treasure types (long slot TresureTypeUnlocked) ---
    // Types 0 to 63 only; others read false and set nothing.
    bool getTreasureTypeUnlocked(Gval::Treasure_Types type) const;
    void setTreasureTypeUnlocked(Gval::Treasure_Types type);

    void clearSaveDataChangesCounters();

    // --- the save data (the payload of the save-data packet) ---
    // A new packet (id 27, version 3) holding the whole record: the ints, longs, vehicles, characters
    // and mystery-box blocks and an empty extra block. Changes nothing, counts nothing.
    std::shared_ptr<Network::PacketSaveDataSkidlark> generateFullSaveDataDump() const;
    // Applies a received save-data packet by its version: 0 is a first play (the first-play resets,
    // unless the switch that unlocks all themes is on); 1, 2 and 3 read the blocks of that layout; any
    // other version changes nothing. The blocks are read into a copy of the record that replaces it only
    // once the whole payload has been read; an invalid packet or a malformed block leaves the record as
    // it was. A short block fills what it holds (the rest keep their values); a list block cut inside an
    // entry's own fields keeps the entries before it, and one cut inside an entry's sub-entries keeps that
    // entry too, with the sub-entries it holds in full. Reading counts no changes.
    void loadFromSaveDataPacket(const Network::PacketSaveDataSkidlark& packet);
    // A new player: every theme locked, then the default theme opened and the tutorial steps marked
    // done that a first play skips. Counts its changes, so the result is sent at the next flush. The
    // last two steps are done by firstPlayOpenings and act on the frame controller's record only.
    void FirstPlayDataResets();
    // Installed by the frame controller: opens the default theme and marks the tutorial steps a first
    // play skips, when `record` is its own record (then true); false for any other record.
    static inline bool (*firstPlayOpenings)(UserData& record) = nullptr;

private:
    static bool isIntSlot(IntValues slot) { return int(slot) >= 1 && int(slot) < int(IntValues::MAX); }
    static bool isLongSlot(LongValues slot) { return int(slot) >= 1 && int(slot) < int(LongValues::MAX); }

    // Adds to one category and one to the total; the counters stop at the largest int rather than wrap,
    // so pending changes never read as none.
    void countChange(int category, int32_t amount = 1);

    void setLevel(int category, const char* operation, const std::shared_ptr<GlobalTypeSave>& entry,
                  uint8_t level, uint8_t pointsToRemove);
    void addUpgradePoints(int category, const char* operation, const std::shared_ptr<GlobalTypeSave>& entry,
                          uint8_t points);
    std::shared_ptr<CharacterSave> addEntry(int category, std::vector<std::shared_ptr<CharacterSave>>& list,
                                            Gval::GLOBALTYPE kind);
    static std::shared_ptr<CharacterSave> findEntry(const std::vector<std::shared_ptr<CharacterSave>>& list,
                                                    Gval::GLOBALTYPE kind);
    void updateSubEntryLevel(int category, const char* operation, const std::shared_ptr<CharacterSave>& entry,
                             Gval::GLOBALTYPE kind, uint8_t level);
    void clearSubEntries(int category, const char* operation, const std::shared_ptr<CharacterSave>& entry);

    // --- save-data blocks ---
    // Writers: each attaches a fresh buffer to the writer and returns the whole buffer after the writes.
    void _generateSaveData_v3(Network::PacketSaveDataSkidlark& packet) const;
    Network::BytesPtr _generateSaveData_v1_ints(Network::ByteData& bd) const;
    Network::BytesPtr _generateSaveData_v1_longs(Network::ByteData& bd) const;
    Network::BytesPtr _generateSaveData_v3_vehicles(Network::ByteData& bd) const;
    Network::BytesPtr _generateSaveData_v3_characters(Network::ByteData& bd) const;
    Network::BytesPtr _generateSaveData_v1_mysteryBoxes(Network::ByteData& bd) const;
    // Readers: each aims the reader at its block. The version readers and the counted list readers
    // return false for a malformed block (the whole payload is then dropped).
    bool _loadSaveData_v1(const Network::PacketSaveDataSkidlark& packet, Network::ByteData& bd);
    bool _loadSaveData_v2(const Network::PacketSaveDataSkidlark& packet, Network::ByteData& bd);
    bool _loadSaveData_v3(const Network::PacketSaveDataSkidlark& packet, Network::ByteData& bd);
    void _loadSaveData_v1_ints(const Network::BytesPtr& block, Network::ByteData& bd);
    void _loadSaveData_v1_longs(const Network::BytesPtr& block, Network::ByteData& bd);
    void _loadSaveData_v1_vehicles(const Network::BytesPtr& block, Network::ByteData& bd);
    bool _loadSaveData_v2_vehicles(const Network::BytesPtr& block, Network::ByteData& bd);
    bool _loadSaveData_v3_vehicles(const Network::BytesPtr& block, Network::ByteData& bd);
    bool _loadSaveData_v1_characters(const Network::BytesPtr& block, Network::ByteData& bd);
    bool _loadSaveData_v3_characters(const Network::BytesPtr& block, Network::ByteData& bd);
    void _loadSaveData_v1_mysteryBoxes(const Network::BytesPtr& block, Network::ByteData& bd);
};

template <class Slot>
void UserData::saveMysteryBoxes(const std::vector<std::shared_ptr<Slot>>& slots) {
    const std::size_t n = slots.size() < std::size_t(maxMysteryBoxes) ? slots.size() : std::size_t(maxMysteryBoxes);
    for (std::size_t i = 0; i < n; ++i) {
        if (!slots[i]) {
            engine::Log::error("UserData::saveMysteryBoxes: yard slot ", int(i), " is null; stored as empty");
            _mysteryBoxes[i] = 0;
            continue;
        }
        _mysteryBoxes[i] = uint8_t(int(slots[i]->mysteryBoxType));
    }
    countChange(changesMysteryBoxes, int32_t(n));
}

template <class Slot>
void UserData::loadMysteryBoxes(std::vector<std::shared_ptr<Slot>>& slots) const {
    std::vector<std::shared_ptr<Slot>> loaded;
    for (int i = 0; i < maxMysteryBoxes; ++i) {
        const uint8_t box = _mysteryBoxes[std::size_t(i)];
        if (box == 0) continue;
        auto slot = std::make_shared<Slot>();
        slot->mysteryBoxType = Gval::MYSTERYBOXTYPES(box);
        slot->count = 1;
        slot->indexOnGatcha = i;
        loaded.push_back(std::move(slot));
    }
    slots = std::move(loaded);
}
