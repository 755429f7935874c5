// Shared set-up of the rest's and the travel holiday's tests: the adventure's play, the
// activity opened as the day runner opens it (added to the running scene at drawing order 3),
// the lines of an entry as the box shows them, and the choice's buttons.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "adventure/rest_layer.h"
#include "adventure/travel_holiday_layer.h"
#include "adventure_fixture.h"
#include "engine/label.h"
#include "story/dialog_tables.h"

namespace advtest {

class ActivityTest : public AdventureTest {
protected:
    static constexpr int RunnerOrder = 3;

    // Opens the activity as the day runner does: made (it pauses the month and puts its
    // dialogue up), then added at order 3.
    template <class Layer>
    Ptr<Layer> open() {
        auto layer = Layer::create();
        if (layer) scene->addChild(layer, RunnerOrder);
        return layer;
    }
    // A new play on an empty stage, the month's notifications counted from 0.
    void newPlayOnAFreshStage() {
        dropPlayAndStartAgain();
        freshStage();
        ticker.pauses = ticker.executes = 0;
        ticker.running = true;
    }
    bool activityOnScene() const {
        return engine::findByName(scene, "RestLayer") || engine::findByName(scene, "TravelHolidayLayer");
    }
    // The activity closed: gone with its boxes and choice, the month paused once and resumed
    // once.
    void expectClosedOnce() {
        EXPECT_FALSE(activityOnScene());
        EXPECT_FALSE(topBox());
        EXPECT_FALSE(choiceUp());
        EXPECT_EQ(ticker.pauses, 1);
        EXPECT_EQ(ticker.executes, 1);
        EXPECT_TRUE(ticker.running);
    }

    // The lines of an entry as the box shows them, the girl's name in place.
    static std::string onScreen(std::string talk) {
        talk = game::withLineBreaks(talk);
        const std::string mark = "girlName", name = game::Girl::sharedGirl()->getName();
        for (size_t at = talk.find(mark); at != std::string::npos; at = talk.find(mark, at + name.size()))
            talk.replace(at, mark.size(), name);
        return talk;
    }
    static std::vector<std::string> linesOf(const char* file, const std::string& key);
    static std::vector<std::string> dailyLines(const std::string& key) { return linesOf(game::DailyDataFile, key); }
    static std::vector<std::string> travelLines(const std::string& key) {
        return linesOf(game::TravelHoliday::FileName, key);
    }
    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    // The labels of the choice's buttons, top to bottom, with their node names.
    std::vector<std::pair<std::string, std::string>> choiceButtons() const {
        std::vector<std::pair<std::string, std::string>> v;
        auto overlay = engine::findByName(scene, "ChoiceOverlay");
        auto menu = overlay ? engine::findByName(overlay, "choiceMenu") : nullptr;
        if (!menu) return v;
        auto items = menu->getChildren();
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a->getPosition().y > b->getPosition().y; });
        for (const auto& item : items) {
            auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(item, "choiceLabel"));
            v.push_back({item->getName(), label ? label->getString() : ""});
        }
        return v;
    }
    // Taps the question's box where a player would; the choice over it takes the touch.
    void tapTheQuestion() {
        auto box = topBox();
        ASSERT_TRUE(box);
        shownText();
        engine::tapNode(engine::findByName(box, "tapStrip"));
        wait(1);
    }
};

}  // namespace advtest
