// The texts and rows that show one task: the reward text of an event, and the task row of the
// theme-information, pause and achievements panels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskBase.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/SkillAsset.h"
#include "tests/support/Harness.h"

namespace {

using GT = Gval::GLOBALTYPE;
using TT = Gval::TaskType;
using Panel = Gval::GUIPANEL;

// The item carries exactly one stat, and the amount goes in as the skill asset's third argument
// with the two values after it left at 0. The reward texts below are built from that one number.
std::shared_ptr<ItemAsset> bonus(GT kind, float amount) {
    auto item = std::make_shared<ItemAsset>();
    item->globalType = kind;
    ItemAsset::ItemStat stat;
    stat.skillAsset = std::make_shared<SkillAsset>(Gval::SKILLTYPE(0), 0, amount, 0.0f, 0.0f);
    item->stats.push_back(stat);
    return item;
}

// Each row is asked twice, once with the bonus list and once with an empty one. Only the bonus
// kinds depend on the list; the part rewards must give the same text both times, and a vehicle or
// no reward gives an empty text.
TEST(TaskRewardTextTest, ByRewardTypeWithTheBonusPresentAndMissing) {
    // The amounts are chosen to show rounding to the nearest whole percent: 25.4 must read +25%
    // and 49.6 must read +50%, where cutting off the fraction would give 49. If the last entry
    // were read instead of the first, the score row would show +99%.
    const std::vector<std::shared_ptr<ItemAsset>> bonuses = {
        bonus(GT::Bonus_Score_Increase_01, 25.4f), bonus(GT::Bonus_Koin_Increase_01, 2),
        bonus(GT::Bonus_Koin_Increase_02, 3), bonus(GT::Bonus_Powerup_Increase_01, 49.6f),
        bonus(GT::Bonus_Score_Increase_01, 99)};  // a later one of the same kind is not read
    using L = Loc::ID;
    struct Row {
        GT reward;
        std::string present, missing;
    };
    const Row rows[] = {
        {GT::Bonus_Score_Increase_01, Loc::getString(L::text_score) + "\n+25%", "GET BONUS"},
        {GT::Bonus_Koin_Increase_01, "KOINS\nX2", "GET BONUS"},
        {GT::Bonus_Koin_Increase_02, "KOINS\nX3", "GET BONUS"},
        {GT::Bonus_Powerup_Increase_01, Loc::getString(L::text_poweruptime) + "\n+50%", "GET BONUS"},
        {GT::VehiclePart_RARE, Loc::getString(L::text_rarity_RARE) + "\nPART!", Loc::getString(L::text_rarity_RARE) + "\nPART!"},
        {GT::VehiclePart_EPIC, Loc::getString(L::text_rarity_EPIC) + "\nPART!", Loc::getString(L::text_rarity_EPIC) + "\nPART!"},
        {GT::VehiclePart_LEGENDARY, Loc::getString(L::text_rarity_LEGENDARY) + "\nPART!",
         Loc::getString(L::text_rarity_LEGENDARY) + "\nPART!"},
        {GT::Vehicle_Formula, "", ""},
        {GT::None, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(engine::enumName(r.reward));
        // The constructor does not take the reward, so it is set on the next line. Type, maximum
        // and progress stay the same for every row, which leaves the reward as the only thing that
        // can change the text.
        TaskBase::Task task(TT::COLLECTKOINS, GT::None, 10, false, false);
        task.targetRewardType = r.reward;
        EXPECT_EQ(task.getRewardDescription(bonuses), r.present);
        EXPECT_EQ(task.getRewardDescription({}), r.missing);
    }
    // a bonus item without stats reads as 0
    TaskBase::Task task(TT::COLLECTKOINS, GT::None, 10, false, false);
    task.targetRewardType = GT::Bonus_Koin_Increase_01;
    // This item matches the wanted kind but has an empty stats list, so the lookup finds it and
    // must not read a first stat. The result is X0 and not GET BONUS, which is kept for a kind
    // that is not in the list at all.
    auto bare = std::make_shared<ItemAsset>();
    bare->globalType = GT::Bonus_Koin_Increase_01;
    EXPECT_EQ(task.getRewardDescription({bare}), "KOINS\nX0");
}

TEST(TaskRowsTest, TheDevelopmentSampleReply) {
    // The reply holds mixed value types: the enums travel as their names in text, while the
    // maximum is a number.
    const auto reply = TaskHandler::build_dicktinary();
    EXPECT_EQ(reply.at("playerEventTaskType"), "REACHDISTANCE");
    EXPECT_EQ(reply.at("playerEventTargetType"), "Vehicle_Formula");
    EXPECT_EQ(reply.at("playerEventCompletionMax"), 1000);
}

// A task row as the panels lay it out: fills as children 0 and 1, the name's text as the last child,
// the count, the name, the completed mark and the totem picture beside them.
class TaskRowsFixture : public ::testing::Test {
protected:
    // The harness has to exist before makeRow creates objects and components. TearDown drops it
    // without clearing the raw pointers, so they are only meant for use while h is set.
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        makeRow();
    }
    // A fresh row; the ones made before stay in the scene, untouched.
    void makeRow() {
        // The filler is handed the count, the name, the mark and the totem picture, but neither
        // the fills nor the last text. Those are reached by their place among the children, so
        // Fill0 and Fill1 must be created first and LastText last; a child added before or after
        // them would shift what the filler writes to.
        engine::GameObject* row = engine::GameObject::createWithRectTransform("Row");
        row->addComponent<engine::Image>();
        fill0 = child(row, "Fill0")->addComponent<engine::Image>();
        fill1 = child(row, "Fill1")->addComponent<engine::Image>();
        completion = child(row, "Completion")->addComponent<engine::Text>();
        name = child(row, "Name")->addComponent<engine::Text>();
        engine::GameObject* mark = child(row, "Completed");
        markImage = mark->addComponent<engine::Image>();
        // An alpha of 0.5 lets a test tell a mark that was made opaque from one whose colour was
        // left alone.
        markImage->setColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
        rect = child(row, "Rect");
        rect->addComponent<engine::Image>();
        lastText = child(row, "LastText")->addComponent<engine::Text>();
        filler = row->addComponent<SliderDataFiller>();
        filler->Text_completion = completion;
        filler->Text_name = name;
        // The cast holds because child() creates every object with a RectTransform.
        filler->Image_completed = static_cast<engine::RectTransform*>(mark->transform());
        filler->Image_rect = rect;
        this->row = row;
        // Both fills start at 0.5 so that a test can see which one fillData wrote: the fill
        // belonging to the other kind of panel must still read 0.5 afterwards.
        fill0->setFillAmount(0.5f);
        fill1->setFillAmount(0.5f);
    }
    void TearDown() override { h.reset(); }

    static engine::GameObject* child(engine::GameObject* parent, const std::string& n) {
        engine::GameObject* c = engine::GameObject::createWithRectTransform(n);
        c->transform()->setParent(parent->transform(), false);
        return c;
    }
    // The kind is fixed, so the expected description and mission picture are the same for all
    // tasks made here. Progress is written directly and completed stays as constructed, so a
    // filler has to judge completion from progress and maximum.
    static std::shared_ptr<TaskBase::Task> task(int progress, int max) {
        auto t = std::make_shared<TaskBase::Task>(TT::KNOCKOUTHUNTERS, GT::None, max, false, false);
        t->progress = progress;
        return t;
    }

    std::unique_ptr<testsupport::Harness> h;
    engine::GameObject* row = nullptr;
    engine::GameObject* rect = nullptr;
    engine::Image *fill0 = nullptr, *fill1 = nullptr, *markImage = nullptr;
    engine::Text *completion = nullptr, *name = nullptr, *lastText = nullptr;
    SliderDataFiller* filler = nullptr;
};

// Covers the panels that show missions. The return value is 1 when progress has reached the
// maximum and 0 below it, and the fill is progress divided by maximum, so 3 of 12 gives 0.25.
TEST_F(TaskRowsFixture, MissionRowsBelowAndAtTheMaximumByPanel) {
    struct Row {
        Panel panel;
        int progress, max;
        int result;
        float fill;
        std::string count, text;
        bool missionPicture;  // the kind's picture on the completed mark
        bool completedLook;   // the mark grown, the totem picture gone, the mark opaque
    };
    const std::string description = Loc::getString(Loc::ID::text_task_knockouthunters);
    const std::string done = Loc::getString(Loc::ID::text_completed);
    const Row rows[] = {
        {Panel::MenuCanvas_themeinfo, 3, 12, 0, 0.25f, "3 / 12", description, true, false},
        {Panel::MenuCanvas_pause, 6, 12, 0, 0.5f, "6 / 12", description, true, false},
        {Panel::MenuCanvas_themeinfo, 12, 12, 1, 1, done, "", false, true},
        {Panel::MenuCanvas_pause, 12, 12, 1, 1, done, "", false, true},
        {Panel::MenuCanvas_events, 3, 12, 0, 0.25f, "3 / 12", description, false, false},
        {Panel::MenuCanvas_events, 12, 12, 1, 1, done, "", false, true},
        // a task without a maximum has an empty fill; it stands at its maximum
        {Panel::MenuCanvas_pause, 0, 0, 1, 0, done, "", false, true},
        {Panel::MenuCanvas_events, 0, -4, 1, 0, done, "", false, true},
    };
    for (const Row& r : rows) {
        // Every case needs its own row, because a completed one hides the totem picture and grows
        // the mark to 1.3, and that state would carry over into the next case.
        makeRow();
        SCOPED_TRACE(engine::enumName(r.panel) + " " + std::to_string(r.progress) + "/" + std::to_string(r.max));
        const auto t = task(r.progress, r.max);
        EXPECT_EQ(filler->fillData(t, r.panel, nullptr), r.result);
        // This compares pointers: the row must keep the very task it was given, not an equal one.
        EXPECT_EQ(filler->linkedTask, t);
        EXPECT_FLOAT_EQ(fill0->fillAmount(), r.fill);
        EXPECT_FLOAT_EQ(fill1->fillAmount(), 0.5f);  // the achievements' fill is not touched
        EXPECT_EQ(completion->text(), r.count);
        EXPECT_EQ(name->text(), r.text);
        // The picture is expected only if the loader has one for this kind, so the check does not
        // depend on the picture being present among the resources.
        EXPECT_EQ(markImage->sprite() != nullptr, r.missionPicture && ResLoad::LoadMenuMissionImage(TT::KNOCKOUTHUNTERS));
        EXPECT_EQ(rect->activeSelf(), !r.completedLook);
        EXPECT_FLOAT_EQ(filler->Image_completed->localScale().x, r.completedLook ? 1.3f : 1.0f);
        // The mark's opacity is checked for the events panel alone. Below the maximum it must keep
        // the 0.5 set in makeRow.
        if (r.panel == Panel::MenuCanvas_events) {
            EXPECT_FLOAT_EQ(markImage->color().a, r.completedLook ? 1.0f : 0.5f);
        }
    }
}

TEST_F(TaskRowsFixture, AchievementRowsNameTheItemAndTurnGreenAtTheMaximum) {
    // The amount of 12.7 must not show up anywhere: the achievement text is only the item's name
    // and description, joined by a line break.
    auto item = bonus(GT::Bonus_Score_Increase_01, 12.7f);
    item->itemName = Loc::ID::text_score;
    item->itemDescription = Loc::ID::text_poweruptime;
    const std::string text = Loc::getString(Loc::ID::text_score) + "\n" + Loc::getString(Loc::ID::text_poweruptime);

    auto below = task(1, 4);
    EXPECT_EQ(filler->fillData(below, Panel::MenuCanvas_achievements, item), 0);
    // The roles of the fills are swapped compared with mission rows: 1 of 4 goes to the second
    // fill and the first keeps its preset 0.5.
    EXPECT_FLOAT_EQ(fill1->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(fill0->fillAmount(), 0.5f);
    EXPECT_EQ(name->text(), text);
    EXPECT_EQ(name->alignment(), engine::TextAnchor::UpperCenter);
    EXPECT_FALSE(filler->Image_completed->gameObject()->activeSelf());
    EXPECT_TRUE(rect->activeSelf());
    EXPECT_EQ(row->getComponent<engine::Image>()->color(), engine::Color(0.66f, 0.85f, 1, 1));

    // The same row is filled again on purpose, so the second call has to undo the first: the
    // hidden mark comes back and the blue background turns green.
    auto at = task(4, 4);
    EXPECT_EQ(filler->fillData(at, Panel::MenuCanvas_achievements, item), 1);
    EXPECT_TRUE(filler->Image_completed->gameObject()->activeSelf());
    EXPECT_FALSE(completion->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 1.2f);
    // At the maximum the text moves to the last child, and the name, the count and both fills are
    // hidden.
    EXPECT_EQ(lastText->text(), text);
    EXPECT_FALSE(name->gameObject()->activeSelf());
    EXPECT_FALSE(fill0->gameObject()->activeSelf());
    EXPECT_FALSE(fill1->gameObject()->activeSelf());
    EXPECT_EQ(row->getComponent<engine::Image>()->color(), engine::Color(0.72f, 1, 0.62f, 1));
    EXPECT_FLOAT_EQ(filler->Image_completed->localScale().x, 1.0f);  // the mission's completed look is not used
}

TEST_F(TaskRowsFixture, EventRowsOwnFill) {
    engine::GameObject* eventRow = engine::GameObject::createWithRectTransform("EventRow");
    engine::Image* fill = child(eventRow, "Fill")->addComponent<engine::Image>();
    auto* events = eventRow->addComponent<SliderDataFillerEvents>();
    // The two texts belong to the fixture's other row, which shows that they are used through
    // these references. The fill is not passed in and has to be found under the event row itself.
    events->Text_completion = completion;
    events->Text_description = name;
    EXPECT_EQ(events->fillData(task(5, 20)), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_EQ(completion->text(), "5 / 20");
    EXPECT_EQ(name->text(), Loc::getString(Loc::ID::text_task_knockouthunters));
    EXPECT_EQ(events->fillData(task(20, 20)), 1);
    // This row writes a fixed English word here, while the mission rows use the localised
    // completed text.
    EXPECT_EQ(completion->text(), "COMPLETED!");
    EXPECT_EQ(name->text(), "");
    // A maximum of 0 counts as reached, and the fill must be written as 0, not divided out or left
    // over from the earlier calls on this row.
    EXPECT_EQ(events->fillData(task(0, 0)), 1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

}  // namespace
