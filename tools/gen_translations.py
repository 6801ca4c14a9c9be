#!/usr/bin/env python3
"""Writes content/XFiles/translations.tsv: the translation table, one row per Loc::ID value.

The ids are read from game/frame/Loc.h, so the rows follow the enumeration: row 3 + i holds the
text of value i, and values without a member get a row too (with an empty text) so that the rows
after them keep their places. The table has one language, English.

Layout (tab-separated, lines split by a line feed, no line feed at the end):
    line 1: a label, then the language names
    line 2: a label, then the languages' own names
    line 3 + i: the member name of value i (or its number), then its text per language
In a text the two characters backslash and n stand for a line break; texts hold no tab and no
line feed, and a text is shorter than 32768 UTF-16 code units.

Texts: the given texts below first, then the hand-written ones, else a text read from the member
name (prefix dropped, words split at '_' and at lower-to-upper changes). Texts with {0}, {1} are
filled in by the code that shows them.

Run from anywhere: python3 tools/gen_translations.py
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = os.path.join(ROOT, "game", "frame", "Loc.h")
OUTPUT = os.path.join(ROOT, "content", "XFiles", "translations.tsv")

LANGUAGES = [("English", "English")]

# Texts the game already gives: the toast that this id's command shows.
FIXED = {
    "button_noitemscanbeequipped": "YOU NEED TO UNLOCK VEHICLE TO EQUIP ITEMS!",
}

# Rows that carry no text: the "no text" id, the end marker and the unused ids.
EMPTY = {"loc_none", "LAST", "_unused", "_unused_54"}

TEXTS = {
    # commands and buttons
    "ui_example_text": "Example text",
    "button_example": "Example",
    "button_selectLoot": "Select loot",
    "button_confirmLoot": "Confirm loot",
    "button_build_res": "Build",
    "button_closeStatView": "Close",
    "button_shop_exit": "Exit",
    "button_shop_upgrades": "Upgrades",
    "button_shop_offers": "Offers",
    "button_shop_currency": "Koins",
    "button_shop_purchase": "Purchase",
    "button_shop_view": "Shop",
    "button_start": "Start",
    "button_menu": "Menu",
    "button_turn_left": "Left",
    "event_character_died": "Crashed!",
    "button_turn_right": "Right",
    "event_end_level": "Run over",
    "button_pause": "Pause",
    "button_debug": "Debug",
    "button_select_level": "Select level",
    "button_auto_equip": "Auto equip",
    "button_select_ride": "Select ride",
    "button_activate_skill": "Activate",
    "button_continue": "Continue",
    "button_clans": "Clans",
    "button_guide": "Guide",
    "button_settings": "Settings",
    "button_select_vehicle": "Select",
    "button_community": "Community",
    "button_vehicles_view": "Vehicles",
    "button_gacha_view": "Prizes",
    "button_open_gatch_box": "Open",
    "button_close_panel_and_sender": "Close",
    "button_missions_view": "Missions",
    "button_defence_troops_selection": "Defence",
    "button_select_theme": "Select world",
    "button_character_view": "Characters",
    "event_button_unavailable": "Not available",
    "button_coins": "Koins",
    "slider_upgrade": "Upgrade",
    "show_chest_rewards": "Rewards",
    "button_claim_reward": "Claim",
    "ui_base_upgrade_available": "Upgrade available!",
    "menu_buttons": "Menu",
    "button_take_picture": "Take picture",
    "ui_claim_resource": "Claim",
    "ui_clear_ui_Item": "Clear",
    "button_events_list": "Events",
    "resource_buttons": "Resources",
    "button_double_your_reward": "Double your reward",
    "press_buttons": "Press",
    "button_upgrade_vehicle": "Upgrade",
    "tuto_showtooltip": "Tip",
    "button_fb_share_image": "Share",
    "button_watch_ad": "Watch video",
    "button_purchase": "Buy",
    "button_continue_run_after_pause": "Continue",
    # the first run's tutorial
    "tuto_txt_welcome": "Welcome!",
    "tuto_txt_press_screen": "Press the screen",
    "tuto_txt_steer_left_or_right": "Steer left or right",
    "tuto_txt_keep_finger_on_screen": "Keep your finger on the screen",
    "tuto_txt_practice_jumping": "Practice jumping",
    "tuto_txt_excellent": "Excellent!",
    "tuto_event_controlcharacter": "Control your rider",
    "tuto_complete_any_press": "Press anywhere",
    "tuto_event_keep_finger_onscreen": "Keep your finger on the screen",
    "tuto_show_jump": "Jump!",
    "tuto_txt_turn_left_or_right": "Turn left or right",
    "tuto_you_got_it_controls": "You got it!",
    "tuto_gameplay_end": "Well done!",
    "button_activate_tutorial": "Tutorial",
    "button_switch_highscores_list": "Switch list",
    "button_highscores": "Highscores",
    "IAP_Item_1": "Pile of koins",
    "IAP_Item_2": "Sack of koins",
    "IAP_Item_3": "Chest of koins",
    "text_unlocked": "Unlocked",
    "ui_text_scrappedforpart": "Scrapped for a part",
    "ui_text_raccoon_missions_to_complete_01": "Complete missions to get more",
    "ui_text_buy_some_koins_01": "Buy some koins",
    "ui_text_use_dynamites_desc_01": "Use dynamite to open the treasure",
    "ui_text_explode_treasure_01": "Explode the treasure",
    "ui_text_try_some_missions": "Try some missions",
    "button_remove_ability": "Remove",
    "button_remove_item": "Remove",
    "button_select_character": "Select",
    # characters
    "char_name_Bear": "Bear",
    "char_name_Moose": "Moose",
    "char_name_Mountain_Goat": "Mountain goat",
    "char_name_Walrus": "Walrus",
    "char_name_Polar_Bear": "Polar bear",
    "char_name_Bison": "Bison",
    "char_name_Tiger": "Tiger",
    "char_name_Snow_Monkey": "Snow monkey",
    "char_name_Tiger_lore": "Fast, fierce and always hungry for a race.",
    "char_name_Snow_Monkey_lore": "Cool under pressure, even on the hottest road.",
    "char_name_Bear_lore": "Big, strong and not afraid of a bump or two.",
    "char_name_Moose_lore": "Antlers first, brakes never.",
    "char_name_Bison_lore": "Once it starts rolling, nothing stops it.",
    "button_open_ability_dialog": "Abilities",
    # abilities and items
    "text_desc_Ability_Knock_Object_With_Hunter_Spawn_Koins": "Objects hit by hunters drop koins",
    "text_name_Ability_Knock_Object_With_Hunter_Spawn_Koins": "Koin knock",
    "text_desc_Ability_Throw_Hunters_Medium_Force": "Throw hunters with more force",
    "text_name_Ability_Throw_Hunters_Medium_Force": "Strong throw",
    "text_desc_Ability_Character_Flyes_Further": "Your rider flies further",
    "text_name_Ability_Character_Flyes_Further": "Long flight",
    "text_desc_Ability_Throw_Hunters_Causes_Extra_Score": "Thrown hunters give extra score",
    "text_name_Ability_Throw_Hunters_Causes_Extra_Score": "Score throw",
    # worlds
    "text_theme_Woods": "Woods",
    "text_theme_City": "City",
    "text_theme_Park": "Park",
    "text_theme_Wasteland": "Wasteland",
    "text_theme_Mine": "Mine",
    "text_theme_Filmset": "Film set",
    "text_looking_for_treasure": "Looking for treasure",
    "text_missions": "Missions",
    # sharing and social
    "button_share_image_native": "Share",
    "button_fb_invite_friends": "Invite friends",
    "button_share_text": "Share",
    "button_fb_friendlist": "Friends",
    "button_fb_invitablefriendlist": "Invite",
    "button_fb_sharelink": "Share link",
    "button_fb_login": "Log in",
    "button_fb_logout": "Log out",
    "button_open_share_image": "Share picture",
    "text_connecting_to_server": "Connecting to server",
    "button_clear_and_reset_gacha_yard": "Reset",
    "text_desc_Item_Repair_Damage": "Repairs damage to your vehicle",
    "text_name_Item_Repair_Damage": "Repair kit",
    # settings
    "button_toggle_sfx": "Sound",
    "button_toggle_music": "Music",
    "button_open_eula": "Terms of use",
    "button_open_privacy": "Privacy",
    "button_open_support": "Support",
    "button_open_credits": "Credits",
    "button_gameservices": "Game services",
    "button_switch_settings_tab": "More",
    "text_koin_inc": "Koins",
    "button_confirm_login_nick": "Confirm",
    "tuto_your_turn_to_jump": "Your turn to jump!",
    "button_quit_game": "Quit",
    "button_softwareUpdateRequired": "Update",
    "button_select_item": "Select",
    "button_open_MenuCanvas_item_selection": "Items",
    "text_desc_Jump_Start_Rocket_01": "Start the run with a rocket boost",
    "text_name_Jump_Start_Rocket_01": "Jump start rocket",
    "text_desc_Jump_Start_Rocket_02": "Start the run with a long rocket boost",
    "text_name_Jump_Start_Rocket_02": "Super jump start rocket",
    "text_desc_Item_Permanent_Shield_01": "A shield that lasts the whole run",
    "text_name_Item_Permanent_Shield_01": "Shield",
    "text_desc_Item_Throw_Hunters_Spawn_Extra_HP": "Thrown hunters repair your vehicle",
    "text_name_Item_Throw_Hunters_Spawn_Extra_HP": "Repair throw",
    "text_desc_Item_Jump_Spring_01": "Jump higher",
    "text_name_Item_Jump_Spring_01": "Jump spring",
    "ui_newitems": "New items",
    "button_equip_item": "Equip",
    "text_desc_Item_Koin_Increase": "More koins from every run",
    "text_name_Item_Koin_Increase": "Koin boost",
    "text_desc_Item_Score_Increase": "More score from every run",
    "text_name_Item_Score_Increase": "Score boost",
    "text_desc_Item_Boost_Increase": "Power-ups last longer",
    "text_name_Item_Boost_Increase": "Power-up boost",
    "text_unscrew": "Unscrew",
    "text_out_of_stock": "Out of stock",
    "text_equip": "Equip",
    "button_open_MenuCanvas_ability_selection": "Abilities",
    "ui_text_new_ability": "New ability",
    "text_equip_ability": "Equip ability",
    "button_show_MenuCanvas_events": "Events",
    "text_playerevent_travel_distance": "Travel distance",
    "button_get_vehicle_from_events": "Get vehicle",
    "button_purchase_item_by_ad": "Watch video",
    "text_collect_letters": "Collect letters",
    "tuto_your_turn": "Your turn!",
    "tuto_run_them_over": "Run them over!",
    "tuto_no_worries": "No worries, try again!",
    "text_league_gold": "Gold league",
    "text_league_silver": "Silver league",
    "text_league_bronze": "Bronze league",
    "text_medal_received": "Medal received!",
    "text_completed_more_missions_to_unlock": "Complete more missions to unlock",
    "button_skip_mission_task": "Skip",
    "text_league_bambu": "Bamboo league",
    "button_show_MenuCanvas_weekly_missions": "Weekly",
    "button_claim_map_treasure": "Claim treasure",
    "text_get_daily_letters_to_unlock": "Get daily letters to unlock",
    "text_keep_coming_back_for_daily_challenges_to_unlock":
        "Keep coming back for daily challenges to unlock",
    # rider comments, per world and rider
    "text_charcomment_WOODS_Character_Bear": "Smells like home!",
    "text_charcomment_CITY_Character_Bear": "So many bins to raid!",
    "text_charcomment_PARK_Character_Bear": "Picnic time!",
    "text_charcomment_WASTELAND_Character_Bear": "Not a berry in sight.",
    "text_charcomment_MINE_Character_Bear": "Dark as a winter den.",
    "text_charcomment_FILMSET_Character_Bear": "Ready for my close-up!",
    "text_charcomment_WOODS_Character_Bison": "Plenty of room to charge!",
    "text_charcomment_CITY_Character_Bison": "Out of my way, traffic!",
    "text_charcomment_PARK_Character_Bison": "Keep off the grass? Never!",
    "text_charcomment_WASTELAND_Character_Bison": "Dust never bothered me.",
    "text_charcomment_MINE_Character_Bison": "Mind the horns!",
    "text_charcomment_FILMSET_Character_Bison": "Action!",
    "text_charcomment_WOODS_Character_Snow_Monkey": "Too many trees, not enough snow.",
    "text_charcomment_CITY_Character_Snow_Monkey": "Hot streets, cool monkey.",
    "text_charcomment_PARK_Character_Snow_Monkey": "Swings! Finally!",
    "text_charcomment_WASTELAND_Character_Snow_Monkey": "I miss my hot spring.",
    "text_charcomment_MINE_Character_Snow_Monkey": "Shiny rocks everywhere!",
    "text_charcomment_FILMSET_Character_Snow_Monkey": "Is this my big break?",
    "text_charcomment_WOODS_Character_Moose": "My kind of forest!",
    "text_charcomment_CITY_Character_Moose": "Watch out for my antlers!",
    "text_charcomment_PARK_Character_Moose": "Nice lawn. Mine now.",
    "text_charcomment_WASTELAND_Character_Moose": "Where did all the trees go?",
    "text_charcomment_MINE_Character_Moose": "Low ceilings, big antlers.",
    "text_charcomment_FILMSET_Character_Moose": "Moose, the movie!",
    "text_charcomment_WOODS_Character_Tiger": "Jungle, almost.",
    "text_charcomment_CITY_Character_Tiger": "The city is my hunting ground.",
    "text_charcomment_PARK_Character_Tiger": "Time to stretch my legs.",
    "text_charcomment_WASTELAND_Character_Tiger": "Hot sand, fast paws.",
    "text_charcomment_MINE_Character_Tiger": "My eyes love the dark.",
    "text_charcomment_FILMSET_Character_Tiger": "Born to be a star!",
    "tuto_jump_automatically": "You jump automatically from ramps",
    "button_demolishforparts": "Demolish for parts",
    "button_buildvehicle": "Build vehicle",
    "text_new_part_received": "New part received!",
    "text_partscanbegotfrom": "Parts can be got from prizes",
    "text_gotmorekoins": "You got more koins!",
    "text_deletedata": "Delete data",
    "text_fetchdata": "Fetch data",
    "text_questionedeletedata": "Do you want to delete your data?",
    "text_thankyouforplaying": "Thank you for playing!",
    "text_gamewillclosein": "The game will close in",
    "text_datasent": "Data sent",
    "text_personaldata": "Personal data",
    "tutotooltip_collectkoinstogetprize": "Collect koins to get a prize!",
    "button_dailybonuscollect": "Collect",
    "button_skiptutorial": "Skip tutorial",
    "IAP_Item_4": "Crate of koins",
    "IAP_Item_5": "Vault of koins",
    "IAP_Item_6": "Mountain of koins",
    "IAP_Item_7": "Starter pack",
    "text_tuto_fearmeter": "The fear meter fills when you scare hunters",
    "text_tuto_fearmetermultiplier": "A full fear meter multiplies your rewards",
    "text_tuto_fearcharacterstat": "Some riders are scarier than others",
    "text_tuto_huntweeklyenemy": "Hunt down the weekly enemy!",
    # menu tutorials
    "Tuto_NewMysteryBox": "You got a new prize!",
    "Tuto_NewItem": "You got a new item!",
    "Tuto_NewPart": "You got a new part!",
    "Tuto_BuildVehicle": "Build a vehicle from parts",
    "Tuto_ExplainGacha": "Open prizes to get vehicles and parts",
    "Tuto_NewVehicle": "You got a new vehicle!",
    "Tuto_ExplainVehicle": "Upgrade your vehicle to make it faster and tougher",
    "Tuto_NewCharacter": "You got a new rider!",
    "Tuto_ExplainCharacter": "Every rider has a different ability",
    "Tuto_GoToVehicles": "Go to the vehicles",
    "Tuto_GoToCharacters": "Go to the riders",
    "Tuto_ExplainParts": "Collect parts to upgrade your vehicles",
    "Tuto_ExplainItems": "Equip items to help you on the run",
    "Tuto_ExplainFearFactor": "Scare the hunters to raise the fear factor",
    "Tuto_ExplainDailyChallenges": "Complete daily challenges for rewards",
    "Tuto_ExplainWeeklyChallenges": "Complete weekly challenges for big rewards",
    "text_tuto_openworldtounlockfearfactor": "Open a new world to unlock the fear factor",
    "Tuto_BonusRunVehicle": "Try this vehicle in a bonus run",
    "Tuto_ExplainTheme": "Every world has its own missions and treasures",
    "Tuto_ExplainDailyTasksCompletionBonus": "Complete all daily tasks for a bonus",
    "Tuto_UnlockedDailyTasksCompletionBonus": "Daily tasks bonus unlocked!",
    "Tuto_HomeExplain_01": "This is your home",
    "Tuto_HomeExplain_02": "Collect treasures to fill it up",
    "Tuto_NewMysteryBoxFreeKoins": "A free prize for your koins!",
    "Tuto_DestroyVehicle": "Demolish a vehicle to get parts",
    "Tuto_ExplainEndScore": "Your score is counted at the end of the run",
    "Tuto_CompletedFirstTreasureTasks": "You completed your first treasure tasks!",
    "Tuto_GoToHome": "Go home",
    "Tuto_ExplainJetPack": "Jet pack! Fly over everything",
    "Tuto_CloseDuringRealGameplay": "Close",
    "text_maxlevelofvehicles": "Maximum level of vehicles reached",
    # bosses
    "text_Boss_Taunt_01": "You can't escape me!",
    "text_Boss_Taunt_02": "Is that all you've got?",
    "text_Boss_Taunt_03": "I'll get you next time!",
    "text_Boss_Appear_01": "Here I come!",
    "text_Boss_PhaseOneOver_01": "You'll pay for that!",
    "text_Boss_WOODS_desc": "The boss of the woods",
    "text_Boss_Theme_Attacking": "The boss is attacking!",
    "text_BOSS_FindMe": "Find me if you can!",
    "tuto_finger_up": "Swipe up",
    "tuto_finger_down": "Swipe down",
    "tuto_finger_left": "Swipe left",
    "tuto_finger_right": "Swipe right",
    "tutotooltip_defeat_boss_first": "Defeat the boss of {0} first!",
    "tuto_doing_great": "You're doing great!",
    "text_Boss_Theme_NotAvailableYet": "Not available yet",
    "Tuto_ExplainThemeTreasures": "Collect treasures from every world",
    "Tuto_SelectTheme": "Select a world",
    "text_Boss_Taunt_04": "Too slow!",
    "text_Boss_Taunt_05": "Catch me if you can!",
    "text_Boss_Taunt_06": "This city is mine!",
    "text_Boss_Appear_02": "Out of my way!",
    "text_Boss_PhaseOneOver_02": "That hurt!",
    "text_Boss_CITY_desc": "The boss of the city",
    "text_Boss_Theme_Attacking_02": "The boss is attacking!",
    "text_BOSS_FindMe_02": "Find me if you can!",
    "text_Boss_Taunt_07": "Cut! Do it again!",
    "text_Boss_Taunt_08": "You call that acting?",
    "text_Boss_Taunt_09": "You'll never be a star!",
    "text_Boss_Appear_03": "Lights, camera, action!",
    "text_Boss_PhaseOneOver_03": "That's a wrap... not!",
    "text_Boss_FILMSET_desc": "The boss of the film set",
    "text_Boss_Theme_Attacking_03": "The boss is attacking!",
    "text_BOSS_FindMe_03": "Find me if you can!",
    "text_Boss_Taunt_10": "Keep off my grass!",
    "text_Boss_Taunt_11": "You're no match for me!",
    "text_Boss_Taunt_12": "Give up already!",
    "text_Boss_Appear_04": "Welcome to my park!",
    "text_Boss_PhaseOneOver_04": "Now I'm angry!",
    "text_Boss_PARK_desc": "The boss of the park",
    "text_Boss_Theme_Attacking_04": "The boss is attacking!",
    "text_BOSS_FindMe_04": "Find me if you can!",
    "text_Boss_Broken_01": "I'll be back!",
    "text_Boss_Broken_02": "Noooo!",
    "text_Boss_Broken_03": "You win... this time.",
    "text_Boss_Broken_04": "My beautiful machine!",
    "button_login_calendar": "Daily bonus",
    "Tuto_ClaimLoginCalendarReward": "Claim your daily login reward!",
    "tuto_pressitemequip": "Press to equip the item",
    "button_openvehiclepurchaseview": "Get vehicle",
    "text_Boost_Magnet": "Magnet",
    "text_Boost_Fists": "Fists",
    "text_desc_Item_BlownUpEnemy": "Blown-up enemies give extra koins",
    "text_name_Item_BlownUpEnemy": "Blast bonus",
    "text_desc_Item_PowerTotem_WOODS": "The power totem of the woods",
    "text_name_Item_PowerTotem_WOODS": "Woods totem",
    "text_desc_Item_PowerTotem_CITY": "The power totem of the city",
    "text_name_Item_PowerTotem_CITY": "City totem",
    "text_desc_Item_PowerTotem_PARK": "The power totem of the park",
    "text_name_Item_PowerTotem_PARK": "Park totem",
    "text_desc_Item_PowerTotem_FILMSET": "The power totem of the film set",
    "text_name_Item_PowerTotem_FILMSET": "Film set totem",
    "text_new_PowerTotemPart": "New totem part!",
    "button_achievements": "Achievements",
    "tuto_tooltip_powertotem": "Build the power totem to get bonuses",
    "tuto_tooltip_minereward": "Treasures of the mine await!",
    "text_desc_Item_PowerTotem_WASTELAND": "The power totem of the wasteland",
    "text_name_Item_PowerTotem_WASTELAND": "Wasteland totem",
    "Tuto_ExplainBoss_Throw_Enemies": "Throw hunters at the boss!",
    "text_mysteryboxesreceived": "Prizes received",
    "Tuto_ExplainSpecialVehicleBox": "This prize holds a special vehicle",
    "Tuto_ExplainBossAppear": "A boss has appeared!",
    "Tuto_ExplainCrashTotem": "Crash into the totem to get a reward",
    "tutotooltip_no_more_prizes": "No more prizes",
    "text_scoretobeat": "Score to beat",
    "text_score": "Score",
    "text_friendscores": "Friend scores",
    "text_topruns": "Top runs",
    "text_tryminerunagain": "Try the mine run again",
    "text_updatingrecords": "Updating records",
    "text_Boss_Theme_Attacking_05": "The boss is attacking!",
    "text_BOSS_FindMe_05": "Find me if you can!",
    "text_Boss_Taunt_13": "This wasteland is mine!",
    "text_Boss_Taunt_14": "Eat my dust!",
    "text_Boss_Taunt_15": "You'll run out of road!",
    "text_Boss_Appear_05": "Welcome to the wasteland!",
    "text_Boss_PhaseOneOver_05": "You'll regret that!",
    "text_Boss_WASTELAND_desc": "The boss of the wasteland",
    "text_Boss_Broken_05": "Not my engine!",
    # menus, rewards and messages
    "text_tryyourluck": "Try your luck",
    "text_freeupgrade": "Free upgrade",
    "text_bonusrunsleft": "{0} bonus runs left",
    "text_bonusrunscompleted": "Bonus runs completed",
    "text_yes": "Yes",
    "text_no": "No",
    "text_buy": "Buy",
    "text_treasureminefound": "Treasure mine found!",
    "text_letsgetreadytorumble": "Let's get ready to rumble!",
    "text_max": "Max",
    "text_collected": "Collected",
    "text_newdailyprizesin": "New daily prizes in",
    "text_taptocontinue": "Tap to continue",
    "text_getextrapart": "Get an extra part",
    "text_noprizes": "No prizes",
    "text_upgradepartfor": "Upgrade part for",
    "text_enoughpartstoupgrade": "Enough parts to upgrade!",
    "text_noadsavailable": "No videos available",
    "text_tryyoulucktogetcharacter": "Try your luck to get a rider",
    "text_rarity_COMMON": "Common",
    "text_rarity_RARE": "Rare",
    "text_rarity_EPIC": "Epic",
    "text_rarity_LEGENDARY": "Legendary",
    "text_vehicle": "vehicle",
    "text_firsttutorialcompletedkeeprunningquery": "Tutorial completed! Keep running?",
    "text_newhighscore": "New highscore!",
    "text_skipcrashview": "Skip",
    "text_taptoexplode": "Tap to explode",
    "text_missionscompleted": "Missions completed",
    "text_crashtotem": "Crash totem",
    "text_alltreasurescollected_crashtotemready": "All treasures collected!\\nThe crash totem is ready",
    "text_collecttreasures": "Collect treasures",
    "text_readyforarematch": "Ready for a rematch?",
    "text_unlocks": "Unlocks",
    "text_get": "Get",
    "text_newmissionsareavailabletomorrow": "New missions are available tomorrow",
    "text_task_reachdistance": "Reach the distance",
    "text_task_knockouthunters": "Knock out hunters",
    "text_task_getscore": "Get the score",
    "text_task_collectkoins": "Collect koins",
    "text_task_throwhunters": "Throw hunters",
    "text_task_destroyobjectswiththrownhunters": "Destroy objects with thrown hunters",
    "text_task_destroyobjects": "Destroy objects",
    "text_task_collectpowerups": "Collect power-ups",
    "text_task_crashphotos": "Take crash photos",
    "text_missionstocomplete": "Missions to complete",
    "text_collectletters": "Collect letters",
    "text_alltreasurescollected": "All treasures collected!",
    "text_leaving": "Leaving?",
    "text_scorenotsaved": "Your score will not be saved",
    "text_leave": "Leave",
    "text_stay": "Stay",
    "text_completed": "Completed",
    "text_logoutgameservices": "Log out of game services",
    "text_sharelinkinothermedia": "Share the link in other media",
    "text_sharelink": "Share link",
    "text_touchsensitivity": "Touch sensitivity",
    "text_colorblindmode": "Colour-blind mode",
    "text_normal": "Normal",
    "text_greenblinddeuteranopia": "Green-blind (deuteranopia)",
    "text_redblindprotanopia": "Red-blind (protanopia)",
    "text_version": "Version",
    "text_importantgamedata": "Important game data",
    "text_openadditionaldataprivacypage": "Open the additional data privacy page",
    "text_confirm": "Confirm",
    "text_cancel": "Cancel",
    "text_additionalprivacydata": "Additional privacy data",
    "text_pleasewait": "Please wait",
    "text_wrongemailadressprovided": "Wrong e-mail address",
    "text_contactsupport": "Contact support",
    "text_somethingwentwrong": "Something went wrong",
    "text_ok": "OK",
    "text_youneedtodeleteadditionaldata": "You need to delete the additional data",
    "text_provideemailaddress": "Enter your e-mail address",
    "text_send": "Send",
    "text_confirmwithtime": "Confirm ({0})",
    "text_bestplayers": "Best players",
    "text_newrecord": "New record!",
    "text_nicepicture": "Nice picture!",
    "text_checkinternet": "Check your internet connection",
    "text_connectionlost": "Connection lost",
    "text_tryagain": "Try again",
    "text_loading": "Loading",
    "text_somethingwentwrongadnotloaded": "Something went wrong, the video did not load",
    "text_newupdateavailable": "New update available",
    "text_goodnewsnewupdate": "Good news! There is a new update",
    "text_update": "Update",
    "text_enternickname": "Enter nickname",
    "text_enternicknamefortheleaderboards": "Enter a nickname for the leaderboards",
    "text_nickalreadyinuse": "Nickname already in use",
    "text_tryagainlater": "Try again later",
    "text_namemorethantwochar": "The name needs more than two characters",
    "text_namelessthantwentyone": "The name needs less than twenty-one characters",
    "text_namecannotbeusedtrysomeothername": "This name cannot be used, try another one",
    "text_quitgame": "Quit the game?",
    "text_items": "Items",
    "text_equipitems": "Equip items",
    "text_buymore": "Buy more",
    "text_dailychallenges": "Daily challenges",
    "text_time": "Time",
    "text_daychallenges": "Day {0} challenges",
    "text_selectvehicle": "Select vehicle",
    "text_poweruptime": "Power-up time",
    "text_findletterstogetupgradeparts": "Find letters to get upgrade parts for",
    "text_successpartcollected": "Success! Part collected",
    "text_reward": "Reward",
    "text_takeamountofcrashphotosintheme": "Take {0} crash photos in {1}",
    "text_jobwelldone": "Job well done!",
    "text_collecttreasurefromworlds": "Collect treasure from the worlds",
    "text_collectamountofboosttypes": "Collect {0} {1} power-ups",
    "text_newchallengesin": "New challenges in",
    "text_comebacktocomplete": "Come back to complete",
    "text_week": "Week {0}",
    "text_huntdownforarewardrun": "Hunt down for a reward run",
    "text_updatingpleasewait": "Updating, please wait",
    "text_rewardsruncompleted": "Reward run completed",
    "text_entermine": "Enter the mine",
    "text_defeatbossesforarewardrun": "Defeat bosses for a reward run",
    "text_collectprizesforarewardrun": "Collect prizes for a reward run",
    "text_weekisover": "The week is over",
    "text_huntdownenemyfrom": "Hunt down the enemy from {0}",
    "text_destroyenoughbosses": "Destroy {0} bosses",
    "text_surewanttoskiptutorial": "Are you sure you want to skip the tutorial?",
    "text_stepbeforeshowadvertisements": "One more step before we show advertisements",
    "text_servetargetedadvertisements": "May we serve you targeted advertisements?",
    "text_consenttrackingtechnologies": "I consent to tracking technologies",
    "text_iaccept": "I accept",
    "text_dailyloginbonus": "Daily login bonus",
    "text_playeverydayhigherrewards": "Play every day for higher rewards",
    "text_newweek": "New week",
    "text_keepupcollectrewards": "Keep it up and collect rewards",
    "text_day": "Day {0}",
    "text_newvehicle": "New vehicle!",
    "text_comebacknextweekforerewards": "Come back next week for more rewards",
    "text_goodjobgettingrewards": "Good job getting the rewards!",
    "text_therearestillsomenicerewardstocollect": "There are still some nice rewards to collect",
    "text_onemoredaytocomplete": "One more day to complete",
    "text_moredaystocomplete": "{0} more days to complete",
    "text_buyvehiclemaxlevel": "Buy a vehicle at maximum level",
    "text_allvehiclesfromcategoryunlocked": "All vehicles of this category unlocked",
    "text_crashtotembonus": "Crash totem bonus",
    "text_atleastthisold": "I am at least {0} years old",
    "text_age": "Age",
    "text_thismobileapplicationusescookies": "This mobile application uses cookies",
    "text_analyzeandundestand": "to analyse and understand how the game is played",
    "text_confirmtos": "I confirm the terms of service",
    "button_notifications": "Notifications",
    "IAP_ITEM_8": "Small vehicle box",
    "IAP_ITEM_9": "Rare vehicle box",
    "IAP_ITEM_10": "Epic vehicle box",
    "IAP_ITEM_11": "Legendary vehicle box",
    # achievements
    "achi_unlockcommonvehicle": "Unlock a common vehicle",
    "achi_unlockrarevehicle": "Unlock a rare vehicle",
    "achi_unlockepicvehicle": "Unlock an epic vehicle",
    "achi_unlocklegendaryvehicle": "Unlock a legendary vehicle",
    "button_playerachievements": "Achievements",
    "tuto_tooltip_youneedtologinin": "You need to log in",
    "achi_runmillionmeters": "Run a million metres",
    "achi_unlockallvehicles": "Unlock all vehicles",
    "achi_defeataboss": "Defeat a boss",
    "achi_achievegoldenleague": "Reach the gold league",
    "achi_jumpxtimes": "Jump many times",
    "achi_runintoenemies": "Run into enemies",
    "achi_crashxtimes": "Crash many times",
    "achi_takepictures": "Take pictures",
    "achi_collectkoins": "Collect koins",
    "achi_buildalltotems": "Build all totems",
    "achi_buildonetotem": "Build a totem",
    "achi_openprizes": "Open prizes",
}

PREFIXES = ["button_", "text_name_", "text_desc_", "text_", "ui_text_", "ui_", "tuto_txt_", "tuto_tooltip_",
            "tutotooltip_", "tuto_event_", "tuto_", "Tuto_", "achi_", "char_name_", "event_"]

MAX_UNITS = 32767


def enum_members(header, enum_name):
    """(name, value) of an ENGINE_NESTED_ENUM whose members all carry a decimal value."""
    with open(header, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"ENGINE_NESTED_ENUM\(\s*" + re.escape(enum_name) + r"\s*,\s*\w+\s*,(.*?)\);", text, re.S)
    if not m:
        sys.exit(f"{header}: no enumeration {enum_name}")
    members = []
    for raw in m.group(1).split(","):
        item = re.sub(r"//.*", "", raw).strip()
        if not item:
            continue
        mm = re.fullmatch(r"(\w+)\s*=\s*(-?\d+)", item)
        if not mm:
            sys.exit(f"{header}: {enum_name}: cannot read member '{item}'")
        members.append((mm.group(1), int(mm.group(2))))
    return members


def text_from_name(name):
    """A plain reading of a member name: "button_toggle_music" gives "Toggle music"."""
    for p in PREFIXES:
        if name.startswith(p) and len(name) > len(p):
            name = name[len(p):]
            break
    name = re.sub(r"([a-z])([A-Z])", r"\1 \2", name)
    words = [w for w in name.split("_") if w]
    if not words:
        return ""
    s = " ".join(words).lower()
    return s[0].upper() + s[1:]


def text_of(name):
    if name in EMPTY:
        return ""
    if name in FIXED:
        return FIXED[name]
    if name in TEXTS:
        return TEXTS[name]
    return text_from_name(name)


def utf16_units(s):
    return len(s.encode("utf-16-le")) // 2


def main():
    members = enum_members(HEADER, "ID")
    by_value = {}
    for name, value in members:
        if value < 0 or value in by_value:
            sys.exit(f"{HEADER}: Loc::ID {name} = {value}: negative or repeated value")
        by_value[value] = name
    for name in list(FIXED) + list(TEXTS) + list(EMPTY):
        if name not in dict(members):
            sys.exit(f"{__file__}: text for {name}, which Loc::ID does not have")

    lines = ["Key\t" + "\t".join(lang for lang, _ in LANGUAGES),
             "Native\t" + "\t".join(native for _, native in LANGUAGES)]
    for value in range(max(by_value) + 1):
        name = by_value.get(value)
        text = text_of(name) if name else ""
        if "\t" in text or "\n" in text:
            sys.exit(f"{name}: a text holds a tab or a line feed")
        if utf16_units(text) > MAX_UNITS:
            sys.exit(f"{name}: the text is longer than {MAX_UNITS} UTF-16 code units")
        cells = [name if name else str(value)] + [text] * len(LANGUAGES)
        lines.append("\t".join(cells))

    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    # the table ends without a line feed: one after the last row would be read as an empty row
    with open(OUTPUT, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))
    print(f"{os.path.relpath(OUTPUT, ROOT)}: {len(lines) - 2} rows, {len(LANGUAGES)} language(s)")


if __name__ == "__main__":
    main()
