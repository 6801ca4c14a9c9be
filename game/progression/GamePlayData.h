#pragma once
// The record of one run: what the run has gathered (koins, diamonds, distance, score, knockouts,
// fear) and the boosts its totems and items gave it. The run's objects update it, views read it, and
// the progress owner takes it into the player's progress once, when the run is settled; the record
// carries its own settled marks so that no view has to remember which record it has credited.

#include <memory>

namespace engine {
class Texture2D;
}

class GamePlayData {
public:
    float currency_reward = 0;
    float boss_loot_currency_reward = 0;
    bool BossDefeatedFirstTime = false;
    float currencyAtStart = 0;
    int koinsInPlay = 0;
    int distance_travelled = 0;
    bool new_highscore = false;
    bool NewHighScoreUpdatedToServer = false;
    int knockouts = 0;
    int objects_knockedout = 0;
    int balloon_enemypoints = 0;
    int bosses_knockedout = 0;
    int score = 0;
    int FearFactorCurrentTheme = 0;
    float FearFactorIncValue = 0;
    int previousHighScore = 0;
    bool runDataAvailable = false;
    std::shared_ptr<engine::Texture2D> picture_tex;
    int DiamondsCollected = 0;
    bool fearFactorMaxedOut = false;
    bool BlowUpEnemies = false;
    float Koin_increase = 0;
    float Boost_Time_increase = 0;
    float Score_increase = 0;
    int PictureTakenGivesExtraKoinsValue = 0;
    int DestroyedObstacleGivesExtraScoreValue = 0;
    int ThrownEnemyGivesExtraScoreValue = 0;
    int JumpedAmount = 0;
    int fearfactor = 0;
    bool runEndReported = false;  // the run-end analytics report has gone out
    // The vehicle's health as it last reported it (the HUD's bar shows it).
    float vehicleHealth = 0;
    float vehicleMaxHealth = 0;

    // What the run's objects tell whoever shows the record (the run's HUD) after changing it.
    enum class Change {
        Koins,         // koins were picked up: the counter shows the new sum, the score bumps
        Score,         // knock-outs or loot added to the score: the score bumps
        Letters,       // a letter was picked up: the letters' row shows its progress
        Health,        // vehicleHealth and vehicleMaxHealth were reported
        FearMaxedOut,  // the run's fear reached the theme's maximum (once a run)
    };
    // Tells the one watcher, installed at start-up, at once.
    void changed(Change what) const {
        if (onChange) onChange(*this, what);
    }
    static inline void (*onChange)(const GamePlayData& record, Change what) = nullptr;

    // What settling has done with this record; only the progress owner writes these.
    struct Settlement {
        bool settled = false;     // the run's koins and statistics are in the player's progress
        bool doubled = false;     // the koins were credited a second time
        bool takenBack = false;   // the koins credited for the run were taken back (a retry)
        int creditedKoins = 0;    // what this record has added to the balance so far
    };
    const Settlement& settlement() const { return settlement_; }

    // The fear factor gained in the run; setting it may show the fear-maxed event once.
    int FearFactor() const { return fearfactor; }
    void setFearFactor(int value);
    // True once when the record score moved into a higher league than previousHighScore.
    bool CheckIfNewLeagueIsAchieved();

    // The run's side of the fear and league rules (the theme's maximum, the league table) lives
    // with the frame controller; it installs these at start-up.
    static inline bool (*fearReachesMax)(const GamePlayData& record, int value) = nullptr;
    static inline int (*recordScore)() = nullptr;
    static inline int (*leagueOf)(int score) = nullptr;

private:
    friend class PlayerProgress;
    Settlement settlement_;
};
