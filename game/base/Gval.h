/*
 * Gives the game one shared set of static values and number lists; the class has no instance data.
 * The layer and animator fields hold 0 until initialize looks them up by name, and the shader
 * fields hold 0 until initializeShaderIds runs, so both calls must come before code that reads
 * those fields. The enumerations need no setup. Two of them are bit sets, meant for the flag
 * helpers at the end of the class, while the others are plain numbers that must not be combined
 * with OR. GLOBALTYPE values are also positions in the table of GlobalTypeInfoAsset, which ties
 * their numbering to that content.
 */
#pragma once
// Global identifiers of the game: physics layer numbers and masks, animator parameter and shader
// property ids, name prefixes, the current player vehicle, and the game-wide enumerations.
// The enumeration values are a format (save data, the local database, packets) and many member
// names are written as text (resource paths, analytics values), so neither may change.

#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/scene/Ref.h"

namespace engine {
// A forward declaration is enough for the Ref field below. Code that reaches into the object
// through that field has to include the class's own header.
class GameObject;
}
// Declared in the global namespace, outside engine, and only by name: a source file that calls the
// controller through Gval needs its full definition.
class MainCharacterController;

// The fields are inline statics, so the header itself defines them and all source files share one
// copy. They are plain variables without locking, which means that reads and writes from different
// threads need their own synchronisation. Nesting the enumerations keeps equal member names apart:
// THEME::NONE is 0 while CHUNKTYPE::NONE is 7, so an "empty" value must be written with its own
// enumeration and not as a bare 0.
class Gval {
public:
    // world theme of a run
    ENGINE_NESTED_ENUM(THEME, int,
        NONE = 0,
        WOODS = 1,
        CITY = 2,
        PARK = 3,
        WASTELAND = 4,
        MINE = 5,
        FILMSET = 6,
        LAST = 7);

    // application state
    ENGINE_NESTED_ENUM(GAMESTATE, int,
        DatabaseLoad = 0,
        Init = 1,
        MainMenu = 2,
        LoadingScreen = 3,
        Game = 4);

    // kind of the current run
    ENGINE_NESTED_ENUM(GAMEPLAYTYPE, int,
        NORMAL = 0,
        BOSS = 1,
        RESOURCECOLLECTING = 2,
        UNDERGROUND = 3);

    // kind of a road chunk (NONE is 7, not 0)
    ENGINE_NESTED_ENUM(CHUNKTYPE, int,
        GENERAL = 0,
        LOOT = 1,
        STATIC = 2,
        DYNAMIC = 3,
        DYNAMICVEHICLES = 4,
        GAP = 5,
        UNDERGROUND = 6,
        NONE = 7);

    // terrain ground piece; the name is the start of the template name
    ENGINE_NESTED_ENUM(TERRAINTYPE, int,
        None = 0,
        Terrain_Chunk_200_01_ = 1,
        Terrain_Chunk_River_200_01_ = 2,
        Terrain_Chunk_CliffPath_200_01_ = 3,
        Terrain_Chunk_LootChunk_100_ = 4,
        Terrain_Chunk_Tunnel_400_ = 5,
        Terrain_Chunk_CliffOnly_01_ = 6,
        Terrain_Chunk_600_01_ = 7,
        Terrain_Chunk_400_02_ = 8);

    // resource folder group of a kind
    ENGINE_NESTED_ENUM(GlobalTypeGroup, int,
        None = 0,
        Characters = 1,
        General = 2,
        Levels = 3,
        Menu = 4,
        Objects = 5,
        Ragdolls = 6,
        Tools = 7,
        Blocker_Large = 8,
        Vehicles = 9,
        COUNT = 10);

    // bit flags of a kind (bit 0 is not used)
    ENGINE_NESTED_ENUM(GLOBALTYPE_FLAG, int,
        Nothing = 0,
        Player = 2,
        Enemy = 4,
        Object = 8,
        ManualColliderSize = 16,
        Vehicle = 32,
        Boss = 64);

    // Each member except Nothing is a single bit, so a sum of members can be read back without
    // doubt: Player | Vehicle is 2 | 32 = 34, and checkFlag with 34 succeeds only for a kind that
    // has both bits. A new flag has to take an unused power of two, such as 128; a value like 96
    // would read as Vehicle and Boss together. It must also stay within the low 32 bits, because
    // checkFlag drops the upper half of the stored flags.
    ENGINE_NESTED_ENUM_FLAGS(GLOBALTYPE_FLAG)

    // bit flags of the player's movement (bit 0 is not used)
    ENGINE_NESTED_ENUM(MovementMode, uint8_t,
        Nothing = 0,
        Forward = 2,
        Left = 4,
        Right = 8,
        Jump = 16,
        Air = 32,
        JetPack = 64,
        HeadDown = 128);

    // The members fill bits 1 to 7 of a byte, HeadDown being the top one, so a flag above 128
    // would need a wider type here and in the moveFlag helpers, whose casts would otherwise cut it
    // off. Modes can be active together: Left | Jump is 4 | 16 = 20. moveFlagCheck asks for any of
    // the given bits, so testing Left | Right (12) against 20 succeeds although Right is not set.
    ENGINE_NESTED_ENUM_FLAGS(MovementMode)

    // jump point mode
    ENGINE_NESTED_ENUM(JumpMode, int,
        JumpOver = 0,
        JumpOn = 1,
        JumpOff = 2);

    // stat kind of items and characters
    ENGINE_NESTED_ENUM(STATTYPE, int,
        None = 0,
        Damage = 1,
        Health = 2,
        Time = 3,
        Koin_Inc = 4,
        Reward = 5,
        FearFactor = 6,
        COUNT = 7);

    // item kind
    ENGINE_NESTED_ENUM(ITEMTYPE, int,
        NONE = 0,
        CONSUMABLE = 1,
        EPICITEM = 2,
        RECHARGER = 3,
        BASESTAT = 4,
        EXTRASTAT = 5,
        ABILITY = 6);

    // when an item acts
    ENGINE_NESTED_ENUM(ITEMACTION, int,
        None = 0,
        OnAttack = 1,
        OnActivate = 2,
        OnDamageTaken = 3,
        OnDeath = 4,
        OnTriggerEnterSameTeam = 5,
        OnTriggerEnterOpponentTeam = 6,
        ProjectileCollided = 7);

    // vehicle damage level
    ENGINE_NESTED_ENUM(DAMAGELEVEL, int,
        NONE = 0,
        MINOR = 1,
        HEAVY = 2);

    // balloon enemy kind
    ENGINE_NESTED_ENUM(BALLOONTYPES, int,
        Balloon_LowPoints = 0,
        Balloon_MediumPoints = 1,
        Balloon_HighPoints = 2,
        Balloon_Bomb = 3);

    // mystery-box rarity, also the category of vehicles and characters
    ENGINE_NESTED_ENUM(MYSTERYBOXTYPES, int,
        NONE = 0,
        Mystery_Box_COMMON = 1,
        Mystery_Box_RARE = 2,
        Mystery_Box_EPIC = 3,
        Mystery_Box_LEGENDARY = 4);

    // medal of a reward
    ENGINE_NESTED_ENUM(MEDALREWARD, int,
        NONE = 0,
        Bronze = 1,
        Silver = 2,
        Gold = 3);

    // texture of a moving vehicle obstacle (the name is the texture's name)
    ENGINE_NESTED_ENUM(OBJECTCOLORTEXTURES, int,
        NONE = 0,
        Texture_Atlas_Moving_Vehicles_Black = 1,
        Texture_Atlas_Moving_Vehicles_Blue = 2,
        Texture_Atlas_Moving_Vehicles_Green = 3);

    // end-of-run choice
    ENGINE_NESTED_ENUM(RUNCONTINUEDECISION, int,
        NONE = 0,
        KILLCHARACTER = 1,
        CONTINUE = 2);

    // rider pose
    ENGINE_NESTED_ENUM(DRIVERRIDEPOSE, int,
        None = 0,
        surff = 1);

    // kind of a player event
    ENGINE_NESTED_ENUM(PlayerEventType, int,
        None = 0,
        DailyPlayerEvent = 1,
        WeeklyPlayerEvent = 2,
        MonthlyPlayerEvent = 3,
        SpecialPlayerEvent = 4);

    // vehicle size class
    ENGINE_NESTED_ENUM(VehicleSize, int,
        SMALL = 0,
        MEDIUM = 1,
        LARGE = 2);

    // outcome of a highscore list fill
    ENGINE_NESTED_ENUM(HIGHSCOREEVENTS, int,
        None = 0,
        HighScoreList_Global_Done = 1,
        HighScoreList_Friends_Done = 2,
        Not_connected_to_facebook = 3,
        No_Data_HighScoreList_Global = 4,
        No_Data_HighScoreList_Friends = 5,
        Data_Loaded_But_No_Records_Checked = 6);

    // kind of a tutorial asset
    ENGINE_NESTED_ENUM(TUTORIALTYPE, int,
        NONE = 0,
        TUTORIAL_FIRST_GAMEPLAY = 1,
        TUTORIAL_MENU = 2);

    // state of the daily bonus runs
    ENGINE_NESTED_ENUM(BONUSRUNSTATUS, int,
        NONE = 0,
        BONUSRUNSLEFT = 1,
        BONUSRUNSCOMPLETED = 2);

    // login bonus kind
    ENGINE_NESTED_ENUM(BONUSTYPES, int,
        DAILYLOGINBONUS = 0,
        FIRSTLOGINBONUS = 1);

    // why the next application pause is not treated as leaving the game
    ENGINE_NESTED_ENUM(IgnoreApplicationPauseReason, int,
        None = 0,
        GooglePlayLogin = 1,
        FacebookLogin = 2,
        ShowAd = 3,
        InAppBilling = 4,
        FacebookImageShare = 5,
        NativeImageShare = 6);

    // animation event kind (carried by `AnimatorEnumAsset`,
    ENGINE_NESTED_ENUM(AnimatorEnum, int,
        None = 0,
        AttackFinished = 1,
        AttackApplyDamage = 2,
        AttackShootProjectile = 3);

    // single member
    ENGINE_NESTED_ENUM(PlayMode, int,
        None = 0);

    // Goal kind of a task. NONE is 0, so a zeroed value means no task. The list has no COUNT
    // member: an array indexed by task kind needs 18 slots, for 0 to 17 with NONE included, and
    // its size has to be raised by hand when a kind is added at the end.
    ENGINE_NESTED_ENUM(TaskType, int,
        NONE = 0,
        REACHDISTANCE = 1,
        KNOCKOUTHUNTERS = 2,
        GETSCORE = 3,
        COLLECTKOINS = 4,
        THROWHUNTERS = 5,
        DESTROYOBJECTWITHTHROWNHUNTER = 6,
        DESTROYOBJECTS = 7,
        COLLECTPOWERUPS = 8,
        COLLECTLETTERS = 9,
        DAILYTHEME = 10,
        COLLECTMAPPEACES = 11,
        DEFEATBOSSES = 12,
        COLLECTBOOSTTYPES = 13,
        BONUSVEHICLERUN = 14,
        DRAWGACHA = 15,
        GETTOTEM = 16,
        COLLECTALLTREASURES = 17);

    // Layout of a row of koins. There is no empty member: 0 is StraightThreeRow, so a zeroed
    // variable already names a real layout and "no streak" has to be kept elsewhere. Left and
    // right variants follow no numeric rule either. The middle-lane pair is 4 and 5, but the jump
    // pair is 7 and 10, so mirroring a layout takes an explicit mapping and not an offset.
    ENGINE_NESTED_ENUM(KOINSTREAKTYPES, int,
        StraightThreeRow = 0,
        StraightFiveRow = 1,
        StraightTenRow = 2,
        JumpOverKoinsAfter = 3,
        MiddleLaneToRightLane = 4,
        MiddleLaneToLeftLane = 5,
        KoinsBeforeJumpKoinsAfter = 6,
        JumpMiddleToLowRight = 7,
        StraightToLow = 8,
        StraightToHigh = 9,
        JumpMiddleToLowLeft = 10,
        JumpGapStraight = 11,
        JumpGapMiddleLeftMiddle = 12);

    // Kind of skill. The numbers are not grouped by prefix: the Item_ members take 8 to 14 and
    // then 18, and the Boost_ members take 6, 7 and 15 to 17. A range test such as 8 to 14 would
    // therefore miss Item_BlownUpEnemy, so code that treats a family alike should list its
    // members.
    ENGINE_NESTED_ENUM(SKILLTYPE, int,
        None = 0,
        Smacker = 1,
        Collector = 2,
        Chunky_Underground = 3,
        Chunky_HighLevel = 4,
        Ability_Skill_Repair_Damage = 5,
        Boost_Slow_Speed_Skill = 6,
        Boost_Gain_HP_Skill = 7,
        Item_Jump_Start = 8,
        Item_Shield = 9,
        Item_Spring_Jump = 10,
        Item_Koin_Increase = 11,
        Item_Score_Increase = 12,
        Item_Boost_Time_Increase = 13,
        Item_Repair_Damage = 14,
        Boost_JetPack_Skill = 15,
        Boost_SplitKoins_Skill = 16,
        Boost_Underground_Skill = 17,
        Item_BlownUpEnemy = 18,
        PictureTakenGivesExtraKoins = 19,
        DestroyedObstacleGivesExtraScore = 20,
        ThrownEnemyGivesExtraScore = 21,
        EveryWeekGivesExtraKoins = 22,
        EveryWeekGivesUpgradePartsForVehicles = 23,
        UpgradePartFromGachaIsDoubled = 24);

    // Kind of treasure, numbered apart from GLOBALTYPE even where both lists use the same name:
    // Treasure_GoldenTrophy is 30 here and 235 there. A cast between the two compiles but gives an
    // unrelated kind, as Treasure_Chest (4) would become Helper_Squirrel. Only some of these names
    // occur in GLOBALTYPE at all, Treasure_Chest not among them, so a conversion also needs an
    // answer for a treasure without a counterpart.
    ENGINE_NESTED_ENUM(Treasure_Types, int,
        None = 0,
        Treasure_Moneycase = 1,
        Treasure_Mailbox = 2,
        Treasure_PigBank = 3,
        Treasure_Chest = 4,
        Treasure_ParkChest = 5,
        Treasure_SubWoofer = 6,
        Treasure_WastelandChest = 7,
        Treasure_BigEmerald = 8,
        Treasure_BigSmaragd = 9,
        Treasure_BigDiamond = 10,
        Treasure_BigSapphire = 11,
        Treasure_BigRuby = 12,
        Treasure_GoldenTruckHorn = 13,
        Treasure_ChainSaw = 14,
        Treasure_GoldWatch = 15,
        Treasure_Vault = 16,
        Treasure_CityChest = 17,
        Treasure_SlotMachine = 18,
        Treasure_FedExPackage = 19,
        Treasure_HotDogCart = 20,
        Treasure_Pinjata = 21,
        Treasure_Bowl = 22,
        Treasure_MoneyBarrel = 23,
        Treasure_CarStereos = 24,
        Treasure_FilmChest = 25,
        Treasure_OscarTrophy = 26,
        Treasure_BigCamera = 27,
        Treasure_SheriffMannequin = 28,
        Treasure_Caravan = 29,
        Treasure_GoldenTrophy = 30);

    // Kind of obstacle slot, which is not the same as the object kind in GLOBALTYPE: 5 is
    // Blocker_general_large_02 here and Blocker_Tank there. The list also holds an enemy (30) and
    // a boss object (33), so a value other than None does not by itself mean a blocker. Related
    // members are not adjacent, for example the two rotating ones at 6 and 26, so comparisons
    // should name members and not ranges.
    ENGINE_NESTED_ENUM(BLOCKERTYPE, int,
        None = 0,
        Blocker_general_small = 1,
        Blocker_general_large = 2,
        Blocker_general_small_01 = 3,
        Blocker_general_jumpobstacle_small_01 = 4,
        Blocker_general_large_02 = 5,
        Blocker_general_rotating_01 = 6,
        Blocker_general_02 = 7,
        Blocker_general_takeofframp_60 = 8,
        Blocker_general_takeofframp_120 = 9,
        Blocker_general_takeofframp_200 = 10,
        Blocker_general_tunnels_01 = 11,
        Blocker_general_highgound_01 = 12,
        Blocker_general_select_tunnel_01 = 13,
        Blocker_general_highgound_02 = 14,
        Blocker_general_highgound_03 = 15,
        Blocker_general_swinger_01 = 16,
        Blocker_general_risingfrombelow_01 = 17,
        Blocker_general_upanddown_01 = 18,
        Blocker_general_lanedivider_01 = 19,
        Blocker_moving_object_01 = 20,
        Blocker_moving_object_02 = 21,
        Blocker_general_highgound_04 = 22,
        Blocker_general_highground_flat_01 = 23,
        Blocker_moving_side_object_01 = 24,
        Blocker_general_rolling_roller_01 = 25,
        Blocker_general_rotating_02 = 26,
        Blocker_lane_sight_block = 27,
        Blocker_general_dodge_01 = 28,
        Blocker_bomb_01 = 29,
        Enemy_general_type_01 = 30,
        Blocker_lowpoints = 31,
        Blocker_general_dodge_onelane = 32,
        Boss_Object = 33);

    // Menu panel identifier. The values run without a gap from None to MenuCanvas_continuetutorial
    // (45), and COUNT is one past the last, so an array of COUNT entries has a slot for each panel
    // and one for None. A new panel goes directly before COUNT: it takes 46 and COUNT becomes 47.
    // Inserting it further up would shift the panels behind it and change what stored numbers
    // mean.
    ENGINE_NESTED_ENUM(GUIPANEL, int,
        None = 0,
        MenuCanvas_TEST = 1,
        MenuCanvas_character_upgrade = 2,
        MenuCanvas_game_characters = 3,
        MenuCanvas_nodestroy = 4,
        MenuCanvas_game_targets = 5,
        MenuCanvas_start_menu = 6,
        MenuCanvas_end_score = 7,
        MenuCanvas_vehicles = 8,
        MenuCanvas_gatcha = 9,
        MenuCanvas_characters = 10,
        MenuCanvas_continue = 11,
        MenuCanvas_missions_completed = 12,
        MenuCanvas_themeinfo = 13,
        MenuCanvas_reward_claim = 14,
        MenuCanvas_shop = 15,
        MenuCanvas_pause = 16,
        MenuCanvas_settings = 17,
        MenuCanvas_tutorial = 18,
        MenuCanvas_highscores = 19,
        MenuCanvas_snap_shot = 20,
        MenuCanvas_ability_dialog = 21,
        MenuCanvas_ability_roll = 22,
        MenuCanvas_share_picture = 23,
        MenuCanvas_no_network_connection = 24,
        MenuCanvas_ad_watch = 25,
        MenuCanvas_login = 26,
        MenuCanvas_update_sw_or_server = 27,
        MenuCanvas_confirm_quit = 28,
        MenuCanvas_item_selection = 29,
        MenuCanvas_ability_selection = 30,
        MenuCanvas_events = 31,
        MenuCanvas_weekly_missions = 32,
        MenuCanvas_weekly_missions_completed = 33,
        MenuCanvas_bonus_window = 34,
        MenuCanvas_demolish = 35,
        MenuCanvas_dailytaskscompletedbonus_window = 36,
        MenuCanvas_firsttimeloginbonus = 37,
        MenuCanvas_tutorial_menu = 38,
        MenuCanvas_skip_tutorial = 39,
        MenuCanvas_acceptadvertisement = 40,
        MenuCanvas_login_calendar = 41,
        MenuCanvas_shop_vehicle_purchase = 42,
        MenuCanvas_achievements = 43,
        MenuCanvas_weeklybonuses = 44,
        MenuCanvas_continuetutorial = 45,
        COUNT = 46);

    // Kind of a game object, item or bonus, and the index of its GlobalTypeInfoAsset entry. A
    // table covering the whole range has COUNT entries, 0 to 314. Numbers 29 to 31 and 43 to 58
    // have no member, yet afterRead still expects the entries at those positions to carry their
    // own number. The _unused_ members hold their numbers in the same way. Families are scattered:
    // vehicles take 11 to 26, 27 is a blocker, and vehicles return at 38. A family is therefore
    // better tested with checkFlag than by range. A new kind takes 315 and moves COUNT to 316.
    ENGINE_NESTED_ENUM(GLOBALTYPE, int,
        None = 0,
        Character_Bear = 1,
        Enemy_Hunter = 2,
        Character_Fox = 3,
        Helper_Squirrel = 4,
        Blocker_Tank = 5,
        Object_StoneFormation_Large_FOREST = 6,
        Object_Rambo_Large_FOREST = 7,
        Blocker_End_Tunnel = 8,
        Object_Spruce_Small_FOREST = 9,
        Object_Rock_Small_DESERT = 10,
        Vehicle_OfficeChair = 11,
        Vehicle_Lawnmower = 12,
        Vehicle_Metal_Gears = 13,
        Vehicle_Lollipop = 14,
        Vehicle_ColaScooter = 15,
        Vehicle_Hydrant = 16,
        Vehicle_Bathtub = 17,
        Vehicle_Formula = 18,
        Vehicle_Lada = 19,
        Vehicle_SoapBoxCar = 20,
        Vehicle_CoffeeCup = 21,
        Vehicle_IceCreamCart = 22,
        Vehicle_BubbleTank = 23,
        Vehicle_Fridge = 24,
        Vehicle_Stone_Age_Car = 25,
        Vehicle_Hockey = 26,
        Blocker_SausageClown = 27,
        Terrain_Bridge_Long = 28,
        _unused_32 = 32,
        Enemy_Cowboy = 33,
        Object_TouristProp_Kiosk_Small_FOREST = 34,
        Object_Kelo_Large_FOREST = 35,
        Object_Pillar = 36,
        _unused_37 = 37,
        Vehicle_JunkBathtub = 38,
        Vehicle_JunkRocket = 39,
        Vehicle_Donut = 40,
        Vehicle_ShoppingCart = 41,
        Vehicle_Hoverboard = 42,
        Boost_Any = 59,
        Boost_Fists = 60,
        Boost_Magnet = 61,
        Object_Cactus_Small_DESERT = 62,
        Object_Cactus_Large_DESERT = 63,
        Object_Train_Large_DESERT = 64,
        Blocker_Enemy_Circle_Pole = 65,
        Object_Moving_BubbleTank_FOREST = 66,
        Vehicle_Stove = 67,
        Vehicle_FanBox = 68,
        Object_Rock_Small_FOREST = 69,
        Vehicle_Bike = 70,
        Vehicle_Crashall = 71,
        Object_UpperLevel_20_FOREST = 72,
        TestCube = 73,
        Object_Highground_100_FOREST = 74,
        Object_Highground_100_DESERT = 75,
        Object_Logs_FOREST = 76,
        Object_TakeOff_Ramp_60_FOREST = 77,
        Object_TakeOff_Ramp_120_FOREST = 78,
        Object_TakeOff_Ramp_200_FOREST = 79,
        _unused_80 = 80,
        Object_Bus_Stop_FOREST = 81,
        Object_ForestGate = 82,
        Boost_Koin_Underground = 83,
        Boost_Koin_HighLevel = 84,
        Object_Moving_Mustang = 85,
        Object_Moving_BigBadBus = 86,
        Enemy_Tourist = 87,
        Object_Reward_Chest = 88,
        Object_Gas_Grill = 89,
        Object_Propane_Tank = 90,
        Object_Highground_80_CITY = 91,
        Object_Highground_80_FOREST = 92,
        Object_Highground_Flat_60_FOREST = 93,
        Object_Highground_Flat_60_CITY = 94,
        Object_TreeStump_Small_FOREST = 95,
        Object_ConcreteRoadBarrier_Small_Suburban = 96,
        Object_Enemy_Rotating_Cart_CITY = 97,
        Object_Enemy_Rotating_MultipleCarts = 98,
        Object_Wrecking_Ball = 99,
        Koin = 100,
        Cap = 101,
        Object_Manhole = 102,
        Object_Vertical_Saw_FOREST = 103,
        Object_Vertical_Toll_Booth_CITY = 104,
        Object_RoadConstruct_CITY = 105,
        Object_Digger = 106,
        Object_Road_Divider = 107,
        Object_Rolling_Stone = 108,
        Object_Highground_40_CITY = 109,
        Object_Highground_40_FOREST = 110,
        Object_Highground_40_PARK = 111,
        Object_Highground_40_DESERT = 112,
        Object_Highground_Flat_30_CITY = 113,
        Object_Highground_Flat_30_FOREST = 114,
        Object_Highground_Flat_30_DESERT = 115,
        Object_Highground_Flat_30_PARK = 116,
        Object_Spike_Strip = 117,
        Object_Vertical_Stone_DESERT = 118,
        Object_Long_Rock = 119,
        Object_Moving_Rotating_Blade = 120,
        Object_Triple_Gate = 121,
        Object_BridgeOverStreet = 122,
        Object_Rolling_Cable_Reel = 123,
        Object_CarCrash = 124,
        Object_Moving_Lawn_Mower = 125,
        Character_Moose = 126,
        Character_Walrus = 127,
        Character_Mountain_Goat = 128,
        Character_Polar_Bear = 129,
        Character_Bison = 130,
        Object_AppleTree = 131,
        Vehicle_PopcornMachine = 132,
        Vehicle_RubberBoat = 133,
        Vehicle_Suitcase = 134,
        Vehicle_Pool_Table = 135,
        Vehicle_Wheelbarrow = 136,
        Vehicle_Ladder = 137,
        Vehicle_Submarine = 138,
        Vehicle_Viking_Ship = 139,
        Object_WreckingLogs = 140,
        Vehicle_Barrel_Bike = 141,
        Vehicle_Phone_Booth = 142,
        Vehicle_Fighter = 143,
        Object_Scaffolding = 144,
        Object_ParkBench = 145,
        Object_FlowerBush = 146,
        Object_No_Object_Cube = 147,
        Object_BikeStand = 148,
        Object_Tourist_Bus = 149,
        Object_Rollercoaster = 150,
        Object_Vertical_Chairs_PARK = 151,
        Object_Fountain = 152,
        Object_Pipe = 153,
        Object_Skeleton_Large_DESERT = 154,
        Object_RundownRuins = 155,
        Object_RuinsGate = 156,
        Object_Moving_Buggy = 157,
        Object_Spike_Spinner = 158,
        Object_Big_Truck = 159,
        Object_WreckingStone = 160,
        Object_Geyser = 161,
        Object_RollingBoulder = 162,
        Enemy_Repairman = 163,
        Enemy_Wasteland_Dude = 164,
        Object_Highground_Flat_60_DESERT = 165,
        Object_Highground_Flat_60_PARK = 166,
        Object_Highground_80_PARK = 167,
        Object_Highground_80_DESERT = 168,
        Object_WoodPileTruck = 169,
        Object_ParkCoasterSwing = 170,
        Object_BoardBlock = 171,
        Object_Mine_Pillar = 172,
        Object_Minecart = 173,
        Object_RubbleLine = 174,
        Object_TNTBarrels = 175,
        Object_Fossil = 176,
        Object_Collapsed_Mine_Gate = 177,
        Object_TheDriller = 178,
        Object_Pick_Axe = 179,
        Object_BoulderTrain_MOVING = 180,
        Object_Vertical_Lift_MINE = 181,
        Object_SwingingCart = 182,
        Object_StudioLight = 183,
        Object_FilmSetBarrier = 184,
        Object_Film_Set_Junk = 185,
        Object_Film_Set_Trailer = 186,
        Object_Hut = 187,
        Object_Green_Screen = 188,
        Object_Camera_Car_MOVING = 189,
        Object_Camera_Crane = 190,
        Object_Limousine_MOVING = 191,
        Object_Vertical_Truss_FILMSET = 192,
        Object_RailCamera = 193,
        Enemy_Film_Crew_Man = 194,
        Enemy_Miner = 195,
        Ability_Knock_Object_With_Hunter = 196,
        Ability_Knock_Object_With_Hunter_Spawn_Koins = 197,
        Ability_Throw_Hunters_Medium_Force = 198,
        Ability_Character_Flyes_Further = 199,
        Ability_Throw_Hunters_Causes_Extra_Score = 200,
        Character_Tiger = 201,
        Character_Snow_Monkey = 202,
        Item_Repair_Damage_01 = 203,
        Object_WreckingLight = 204,
        Object_SwingingMinecart = 205,
        Object_CactusProp = 206,
        Object_Highground_40_FILMSET = 207,
        Object_Highground_80_FILMSET = 208,
        Object_Highground_Flat_60_FILMSET = 209,
        Object_Highground_Flat_30_MINE = 210,
        Object_Highground_40_MINE = 211,
        Object_Highground_80_MINE = 212,
        Object_Highground_Flat_60_MINE = 213,
        Object_Highground_Flat_30_FILMSET = 214,
        Boost_Slow_Speed = 215,
        Boost_Gain_HP = 216,
        Item_Permanent_JumpStart_Rocket_01 = 217,
        Item_Permanent_JumpStart_Rocket_02 = 218,
        Item_Permanent_Shield_01 = 219,
        Item_Throw_Hunters_Spawn_Extra_HP = 220,
        Item_Jump_Spring_01 = 221,
        Item_Koin_Increase_01 = 222,
        Item_Score_Increase_01 = 223,
        Item_Boost_Increase_01 = 224,
        Bonus_Score_Increase_01 = 225,
        Bonus_Koin_Increase_01 = 226,
        Bonus_Powerup_Increase_01 = 227,
        Vehicle_FatMobile = 228,
        Vehicle_WOODS = 229,
        Vehicle_CITY = 230,
        Vehicle_PARK = 231,
        Vehicle_MINE = 232,
        Vehicle_FILMSET = 233,
        Vehicle_WASTELAND = 234,
        Treasure_GoldenTrophy = 235,
        Enemy_Explorer = 236,
        Treasure_BigSmaragd = 237,
        Treasure_SheriffMannequin = 238,
        Treasure_BigDiamond = 239,
        Treasure_Pinjata = 240,
        Treasure_BigRuby = 241,
        Treasure_FilmChest = 242,
        Treasure_BigEmerald = 243,
        Treasure_BigSapphire = 244,
        Treasure_CityChest = 245,
        Treasure_OscarTrophy = 246,
        Treasure_WastelandChest = 247,
        Treasure_ParkChest = 248,
        VehiclePart_RARE = 249,
        VehiclePart_EPIC = 250,
        VehiclePart_LEGENDARY = 251,
        Bonus_Koin_Increase_02 = 252,
        Boss_RobotHead = 253,
        VehiclePurchase_RARE = 254,
        VehiclePurchase_EPIC = 255,
        VehiclePurchase_VehiclePart_LEGENDARY = 256,
        Object_RoboRoller = 257,
        Boost_Jetpack = 258,
        Object_WoodBarrier = 259,
        Balloon_Bomb = 260,
        Balloon_LowPoints = 261,
        Object_SingleWoodBarrier = 262,
        Boss_WOODS = 263,
        Object_Projectile_CircleSawBlade = 264,
        Object_Pipe_Middle_Still = 265,
        Object_Ducking_Barrier_CITY = 266,
        Boss_Lumberjack = 267,
        Object_Pipe_Obstacles_PARK = 268,
        Object_Ducking_Barrier_PARK = 269,
        Object_Ducking_Barrier_WASTELAND = 270,
        Object_Pipe_Obstacles_WASTELAND = 271,
        Object_Ducking_Barrier_FILMSET = 272,
        Object_Pipe_Obstacles_FILMSET = 273,
        Object_Pipe_Obstacles_MINE = 274,
        Object_Ducking_Barrier_MINE = 275,
        Boss_FILMSET = 276,
        Boss_Madam = 277,
        Object_Projectile_LaneBlockerMadam = 278,
        Boss_PARK = 279,
        Boss_Director = 280,
        Object_Projectile_Missile = 281,
        Boss_CITY = 282,
        Boss_PavementJack = 283,
        Object_Paver_Block = 284,
        Object_Projectile_BossWoods_LaneBlocker = 285,
        Object_Projectile_BossCITY_LaneBlocker = 286,
        Object_Projectile_FlamingBarrel_Madam = 287,
        Object_Projectile_Madam = 288,
        Object_Projectile_LumberJack = 289,
        Object_Projectile_PavementJack = 290,
        Object_Projectile_Director = 291,
        Boost_SplitKoins = 292,
        Vehicle_COMMON = 293,
        Vehicle_RARE = 294,
        Vehicle_EPIC = 295,
        Vehicle_LEGENDARY = 296,
        Boost_Underground = 297,
        Object_MovingMinecart = 298,
        Object_Ducking_Barrier_UNDERGROUND = 299,
        Object_Pillar_Underground = 300,
        Enemy_Conquistador = 301,
        Item_BlownUpEnemy_01 = 302,
        PowerTotem_WOODS = 303,
        PowerTotem_CITY = 304,
        PowerTotem_PARK = 305,
        PowerTotem_FILMSET = 306,
        PowerTotem_WASTELAND = 307,
        Boss_WASTELAND = 308,
        Object_LaneFire = 309,
        Object_ExplodingLaneBlocker = 310,
        Boss_Oil_Director = 311,
        Object_Ducking_Barrier_Wasteland_Boss = 312,
        Object_Oil_Grill = 313,
        Mystery_Box = 314,
        COUNT = 315);

    // ---- physics layers: numbers, except the fields marked as masks ----
    static inline int layer_Object = 0;
    // A layer number such as 9, not a bit. Where a mask is wanted it has to be shifted first, 1 <<
    // 9 = 512; passing the 9 itself would select layers 0 and 3, whose bits are 1 and 8.
    static inline int layer_Enemy = 0;
    static inline int layer_Player = 0;
    // Looked up under its own name, like layer_Projectile_Player and layer_Projectile_Enemy. It
    // does not stand for those two together, so a check meant for all projectiles has to test the
    // three numbers.
    static inline int layer_Projectile = 0;
    static inline int layer_InputLayer = 0;
    // Already shifted by initialize: with Blocker on layer 9 this holds 512. To test an object's
    // layer n, use flagContains(layer_Blocker, 1 << n); comparing the field with n directly is
    // wrong. If the project lacks the layer, the mask is 0 and matches nothing.
    static inline int layer_Blocker = 0;  // mask
    static inline int layer_Ragdoll = 0;
    // Holds one bit, so it can be combined with the other masks by OR. It must not be shifted
    // again or given to something that expects a layer number.
    static inline int layer_Terrain = 0;  // mask
    static inline int layer_Projectile_Player = 0;
    static inline int layer_Projectile_Enemy = 0;
    // A number, although the similarly named layer_Blocker is a mask. Neither layer_Blocker nor
    // layer_Blocker_Terrain includes this layer; a query that wants it as well has to add 1 <<
    // layer_TriggerBlocker.
    static inline int layer_TriggerBlocker = 0;
    // Kept out of layer_Blocker_Terrain, so a query with that combined mask does not find jump
    // points unless this one is added.
    static inline int layer_Jumppoint = 0;  // mask
    static inline int layer_Collec = 0;     // mask
    static inline int layer_Icon = 0;
    static inline int layer_UI = 0;
    // Separate from layer_Enemy: while the project has both layers, a comparison with layer_Enemy
    // does not match an object on the boss layer, and code that means both has to test both.
    static inline int layer_Boss = 0;
    // Computed once at the end of the layer lookups in initialize and not kept in step afterwards.
    // Code that changed layer_Blocker or layer_Terrain by hand would have to rebuild it. With the
    // layers at 9 and 10 it is 512 | 1024 = 1536.
    static inline int layer_Blocker_Terrain = 0;  // mask: blocker | terrain

    // ---- the player vehicle of the current run ----
    static inline engine::Ref<engine::GameObject> transform_player;
    // Held separately from transform_player, which refers to a game object and not to a transform.
    // Nothing here links the two, so code that changes the player vehicle has to update both.
    // initialize touches neither of them.
    static inline engine::Ref<MainCharacterController> mainCharacterController;
    // A factor of 1 is the neutral value. initialize writes 1 again, so a scale set before a
    // repeated call is lost.
    static inline float timeScale = 1;

    // ---- animator parameter ids ----
    static inline int anim_lean = 0, anim_drive = 0, anim_air = 0, anim_relax = 0, anim_headdown = 0, anim_throw = 0,
                      anim_jump = 0, anim_openmiddlegate = 0, anim_openleftgate = 0, anim_openrightgate = 0,
                      anim_takehit = 0, anim_duck = 0, anim_run = 0, anim_hit = 0, anim_jumpramp = 0,
                      anim_jumprampblend = 0, anim_recovery = 0, anim_jumplookcamera = 0, anim_startrun = 0,
                      anim_takedmg = 0;

    // ---- shader property ids, filled when Main is created ----
    static inline int shader_id_customTime = 0;
    // Comes from initializeShaderIds and not from initialize, so running initialize again after a
    // content change leaves this id and shader_id_customTime as they are.
    static inline int shader_id_emissionEffect = 0;

    // ---- name prefixes ----
    static constexpr const char* prefix_enemy = "Enemy_";
    // The prefixes include the underscore and are C strings: compare them by content, since == on
    // two pointers compares addresses. The kinds in GLOBALTYPE do not use this prefix; their names
    // start with Object_ or Blocker_ instead.
    static constexpr const char* prefix_obstacle = "Obstacle_";
    // Matches the start of names such as Character_Bear; cutting off its 10 characters leaves
    // "Bear".
    static constexpr const char* prefix_character = "Character_";

    // Computes the layer and animator values from the project's layer names (once; again after
    // the content root changed).
    static void initialize();
    // Fills the shader property ids (Main does this when it is created).
    static void initializeShaderIds();

    // ---- bit-flag helpers ----
    // every bit of flags is set in value (flags 0: true)
    static bool globalFlagCheck(int value, int flags) { return (value & flags) == flags; }
    // Changes the caller's variable and leaves the other bits alone: a value of 2 with flags 32
    // becomes 34, and a second call changes nothing. The parameter is an int reference, so the
    // 64-bit flags of a GlobalTypeInfo cannot be passed directly.
    static void globalFlagSet(int& value, int flags) { value |= flags; }
    // The inverted mask keeps all bits except the given ones: 34 with flags 2 becomes 32. Clearing
    // a bit that is not set has no effect, which subtracting the flag would not guarantee.
    static void globalFlagClear(int& value, int flags) { value &= ~flags; }
    // any bit of flags is set in value (flags 0: false)
    static bool moveFlagCheck(uint8_t value, uint8_t flags) { return (value & flags) != 0; }
    // The OR is computed as int because bytes are promoted, hence the cast back to a byte. No bits
    // are lost, as both operands fit in eight: Left (4) with Air (32) gives 36.
    static void moveFlagSet(uint8_t& value, uint8_t flags) { value = uint8_t(value | flags); }
    // ~flags is a negative int with its upper bits set, but the AND with a byte removes those
    // again. Clearing Jump from Jump | Air turns 48 into 32. Several modes can be cleared in one
    // call by passing their OR.
    static void moveFlagClear(uint8_t& value, uint8_t flags) { value = uint8_t(value & ~flags); }
    // Same test as globalFlagCheck: all the requested bits must be present. A value of 36 fails
    // for flags 34, because bit 2 is missing, and any value passes for flags 0.
    static bool flagCheck(int value, int flags) { return (value & flags) == flags; }
    // The looser test: one shared bit is enough, so 36 passes for flags 34 through bit 32.
    // Comparing with != 0 and not > 0 matters for masks, since the bit of layer 31 makes an int
    // negative.
    static bool flagContains(int value, int flags) { return (value & flags) != 0; }
    // Takes the value by copy and returns the result, unlike globalFlagSet. Calling it without
    // using the return value changes nothing.
    static int flagSet(int value, int flags) { return value | flags; }
    // Also returns a new value and leaves its argument as it was: flagClear(34, 2) is 32, and with
    // flags 0 the value comes back unchanged.
    static int flagClear(int value, int flags) { return value & ~flags; }
};
