#pragma once
// The scene's sound-effect library and the names of the music and effect files. Each scene that
// plays effects carries one; the newest one is the instance. It loads the scene's effect clips
// when it is created and holds the pool of effect sources that AudioLoading plays them on.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SceneAudioFiles;

class AudioResLoad : public engine::Behaviour {
public:
    // music files under "Sounds/Music/", by member name
    ENGINE_NESTED_ENUM(MUSICCLIPS, int,
        NONE = 0,
        MUSIC_MENU = 1,
        MUSIC_GAME = 2,
        MUSIC_MENU_FILMSET_WASTELAND = 3);

    // effect files under "Sounds/SoundEff/", by member name
    ENGINE_NESTED_ENUM(SOUNDEFFCLIPS, int,
        default_none = 0,
        game_char_hit_bush = 1,
        game_char_hit_movable = 2,
        game_effect_boostactivation = 3,
        game_effect_jump = 4,
        game_effect_koinget = 5,
        game_effect_reflect_projectile = 6,
        game_fireweapon_firecatapult = 7,
        game_hit_bump01 = 8,
        game_hit_bump02 = 9,
        game_hit_human = 10,
        game_hit_rock = 11,
        game_hit_vehicle = 12,
        game_runend_explosion = 13,
        map_unlock_levelbuff = 14,
        game_hpget = 15,
        game_moving_object_gethit = 16,
        game_hit_vehicle_02 = 17,
        game_effect_boost_activated = 18,
        char_basic_bear = 19,
        game_effect_kick_shing = 20,
        guitar_sound_01 = 21,
        game_effect_polaroidclick = 22,
        menu_button_click = 23,
        game_effect_explosion = 24,
        char_basic_bison = 25,
        char_basic_goat_mountain = 26,
        char_basic_moose = 27,
        char_basic_walrus = 28,
        menu_trumpets = 29,
        comic_dynamite_fuse = 30,
        menu_present_open = 31,
        char_basic_snowmonkey = 32,
        char_basic_tiger = 33,
        game_smackdown = 34,
        menu_unlock_general = 35,
        menu_koinsreceiving = 36,
        game_fireweapon_arrow = 37,
        game_effect_challengecompleted = 38,
        game_effect_wood_hit = 39,
        game_effect_BalloonPop = 40,
        game_throw01 = 41,
        game_boss_excavator_explosion = 42,
        game_boss_excavator_gethit = 43,
        game_boss_lumberjack_chainsaw = 44,
        game_boss_director_gethit = 45,
        game_effect_jetpackstart = 46);

    // The most recently created one: the library of the current scene.
    static inline engine::Ref<AudioResLoad> instance;

    std::shared_ptr<SceneAudioFiles> sceneAudioFiles;  // authored: the effects this scene uses
    // The library: the loaded clip per SOUNDEFFCLIPS value.
    std::map<int, std::shared_ptr<engine::AudioClip>> soundEffectFiles;
    // The pool of effect sources, used round robin from audioSourceIndex.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    int audioSourceIndex = 0;

    // Becomes the instance and loads the library from the authored list.
    void awake() override;

    // Replaces the library with the clips of ids, read from "Sounds/SoundEff/" + the member name.
    // default_none is skipped, a missing file is left out, and an id listed twice keeps its first clip.
    void resourceLoadAudioFiles(const std::vector<SOUNDEFFCLIPS>& ids);
    // The library's clip of id, or null.
    std::shared_ptr<engine::AudioClip> returnAudioFile(SOUNDEFFCLIPS id) const;

    // The path of an effect's file below the content root.
    static std::string soundEffectPath(SOUNDEFFCLIPS id);
};
