#pragma once
// The login calendar (panel 41): the current week's five reward days and the next week's, with the
// days already logged in marked done, the days that can no longer be reached this week crossed
// out and a shine on the vehicle days. When a reward waits, the last logged-in day is the claim
// cell: its reward sits on the cell for a moment, the day's done mark pops in and the reward flies
// to its claim place, whose button sends the calendar claim. Otherwise the bear says how the week
// goes. Closing grants the weekly totem bonuses that wait.

#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}
class Holder_LoginInfo;

class MenuCanvas_login_calendar : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> Holder_LoginInfo;  // day template (a Holder_LoginInfo)
    engine::Ref<engine::GameObject> WeekLayoutHolder;  // week template: child 0 the day grid, child 1 the label
    engine::Ref<engine::Transform> gridLayoutCurrentWeek, gridLayoutWeeks;
    engine::Ref<engine::Image> background_darkening;
    engine::Ref<engine::Text> Text_CurrentWeek;
    std::shared_ptr<engine::Sprite> ShineSprite, UI_Completed, UI_CrossedOver;
    engine::Ref<engine::GameObject> ClaimDailyRewardHolder;  // child 0: icon image with the amount text under it
    engine::Ref<engine::GameObject> Image_Bear, NewWeekHolder;
    engine::Ref<engine::Text> Text_Bear;
    // the reward the calendar claim builds
    Gval::GLOBALTYPE GlobalTypeRewardClaim = Gval::GLOBALTYPE::None;
    int GainAmountRewardClaim = 0;
    engine::Ref<::Holder_LoginInfo> StartTargetClaimRewardPosition;
    bool MoveClaimRewardToPosition = false;
    float MoveClaimToPositionStartDelay = 1.1f;
    engine::Vector3 EndClaimPosition;

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void update() override;

    void FillLoginRewards(int loginCalendarAssetweekNumber, bool dailyLoginRewardEnabled);
    void ShowNewWeek(bool enabled);

    // ---- the calendar's rules (days of the week 0 Sunday to 6 Saturday) ----
    // How many of the week's days can still be reached: 7 - dayOfWeek + daysPlayed.
    static int reach(int dayOfWeek, int daysPlayed);
    // A day not logged in that the week no longer reaches.
    static bool dayCrossed(int day, int daysPlayed, int reach);
    // The calendar week a block shows (0-based): a number past the last week shows the first.
    static int weekIndex(int index, int weeks);
    // The bear's message: its text id and, for the "more days" message, the days left.
    struct BearMessage {
        Loc::ID id;
        int daysLeft;
    };
    static BearMessage bearMessage(int daysPlayed, int dayOfWeek);
    // Units per second the claimed reward flies at, for a screen height.
    static float claimSpeed(int screenHeight);
    // Vehicle days shine on the calendar.
    static bool ShowShineOnLoginCalendarIcon(Gval::GLOBALTYPE globalType);

protected:
    void closing() override;
    void destroyed() override;

private:
    void buildWeek(int block, int weekIndexShown, int weekLabel, int& dayCounter, int daysPlayed, int reach,
                   ::Holder_LoginInfo*& claimCell);
    void offerClaim(::Holder_LoginInfo* cell);
    void showBear(int daysPlayed, int dayOfWeek);
    bool targetSetUp_ = false;  // the claim's move was prepared on its cell
    // The claim's place in its parent: the panel may still be placed or scaled by its canvas after
    // the move was prepared, so the end point is taken from here on every frame.
    engine::Vector3 endLocal_;
};
