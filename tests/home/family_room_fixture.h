// Shared set-up of the family rooms' tests: a continued play's home screen on a chosen month,
// the rooms reached through the room switcher, and the dialogue played through line by line
// with the keys the lines came from.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "home/brother_room_layer.h"
#include "home/father_room_layer.h"
#include "home/month_fixture.h"
#include "model/friendly_npc.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "story/dialog_tables.h"
#include "story/event.h"
#include "story/game_event.h"

namespace roomtest {

// One line as the box showed it.
struct Shown {
    std::string key;   // the entry it came from
    int speaker;
    std::string text;  // as typed out
};

class FamilyRoomTest : public monthtest::MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        homeScreen();
    }

    static game::MainPersonInfo* household() { return game::MainPersonInfo::sharedMainPersonInfo(); }
    static game::Property* girl() { return game::Property::sharedProperty(); }
    static engine::Ptr<game::GameEvent> flag(const char* name) {
        auto f = game::GameEvent::getEventByEventName(name);
        EXPECT_TRUE(f) << name;
        return f;
    }
    static int statusOf(const char* name) { return flag(name)->getEventStatus(); }
    static void setStatus(const char* name, int s) { flag(name)->setEventStatus(s); }
    static engine::Ptr<game::FriendlyNPC> brotherRecord() {
        return game::FriendlyNPC::getFriendlyNPCByName(game::Chen_Jialuo);
    }

    // The calendar moved to a month, before a room is built.
    static void onDate(int year, int month) {
        household()->setYear(year);
        household()->setMonth(month);
    }
    // Values set outright through the clamping setters' changes.
    static void setMoney(double m) { household()->setMoney(m - household()->getNumberMoney()); }
    static void setFatigue(double f) { household()->setFatigue(f - household()->getNumberFatigue()); }

    void openRoom(const char* button) {
        tap("rooms");
        wait(game::GameMainFunctionMenuLayer::SlideTime + 0.05);
        tap(button);
        frame();
    }
    engine::Ptr<game::FatherRoomLayer> openFatherRoom() {
        openRoom("fatherRoom");
        return game::FatherRoomLayer::getSharedFatherRoomLayer();
    }
    engine::Ptr<game::BrotherRoomLayer> openBrotherRoom() {
        openRoom("brotherRoom");
        return game::BrotherRoomLayer::getSharedBrotherRoomLayer();
    }

    // The month-event entry a line's text comes from: the entry holding a row of that text, or
    // for a line the game completes, the row its text begins with.
    static std::string keyOf(const std::string& talk);
    // The line the box on the scene shows, typed out.
    static Shown shownLine() {
        auto box = dialogueBox();
        if (!box) return {};
        for (int t = 0; t < 400 && !box->isTextComplete(); ++t) wait(0.05);
        auto d = box->getDialog();
        return {d ? keyOf(d->getTalk()) : "", d ? d->getNPCID() : -1, box->getShownText()};
    }
    // Taps through the dialogue on the scene, every line shown in order, up to a line that a
    // tap does not take away (a question under its choice).
    static std::vector<Shown> playThrough() {
        std::vector<Shown> shown;
        for (int guard = 0; guard < 60; ++guard) {
            auto box = dialogueBox();
            if (!box) break;
            shown.push_back(shownLine());
            auto strip = engine::findByName(box, "tapStrip");
            EXPECT_TRUE(strip);
            if (!strip) break;
            engine::tapNode(strip);
            frame();
            if (dialogueBox() == box) break;
        }
        return shown;
    }
    static std::vector<std::string> keysOf(const std::vector<Shown>& shown) {
        std::vector<std::string> keys;
        for (const auto& s : shown)
            if (keys.empty() || keys.back() != s.key) keys.push_back(s.key);
        return keys;
    }
    // How many lines an entry of the month-event table holds.
    static std::size_t entryLines(const char* key);

    // Back in the room after an interaction: the status display and the function menu shown,
    // the girl's figure hidden at order 1, no dialogue left.
    static void expectBackInRoom() {
        auto girlFigure = game::GirlLayer::getSharedGirlLayer();
        EXPECT_FALSE(girlFigure->isVisible());
        EXPECT_EQ(girlFigure->getZOrder(), 1);
        EXPECT_TRUE(status()->isVisible());
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_FALSE(dialogueBox());
    }
};

}  // namespace roomtest
