// Shared set-up of the tests of the garden's temple, theatre and dog track, the city gate and
// the imperial household: the visits' fixture, a place opened as its hub opens it, the music
// last asked for, the evil and treason read, the month's flags reset as the month runner does,
// and the talks of an entry of any dialogue file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/music.h"
#include "model/property.h"
#include "story/choice_overlay.h"
#include "story/month_event.h"
#include "street/visit_fixture.h"

namespace streettest {

class GardenPlacesTest : public VisitTest {
protected:
    // A place as its hub opens it: made, told the hub, added at order 3.
    template <class Place>
    engine::Ptr<Place> openPlace() {
        auto place = Place::create();
        EXPECT_TRUE(place);
        if (!place) return place;
        Place::setDelegate(opener);
        scene->addChild(place, game::StreetPlaces::PlaceZ);
        return place;
    }

    // The music last started, and whether it loops; nothing when none was started.
    static std::pair<std::string, bool> lastMusic() {
        const auto& calls = engine::AudioEngine::shared().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->op == "playBackgroundMusic") return {it->path, it->loop};
        return {"", false};
    }
    static std::string music(int id) { return game::common::getMusicPath("music", id).value_or("?"); }
    static int musicStarts() {
        int n = 0;
        for (const auto& c : engine::AudioEngine::shared().calls()) n += c.op == "playBackgroundMusic";
        return n;
    }

    static int evil() { return game::Property::sharedProperty()->getEvil(); }
    static int treason() { return game::Property::sharedProperty()->getTreason(); }
    // The month's flags as the month runner leaves them at a month change.
    static void nextMonth() { game::MonthEvent(9, 2).initEveryMonthEvent(); }

    // Plays the dialogue on show to its end; the talks of its lines as stored.
    std::vector<std::string> played() { return talksOf(playLines()); }
    // The talks of a line list of a dialogue file, as stored.
    static std::vector<std::string> talksIn(const char* file, const char* key) {
        std::vector<std::string> t;
        auto lines = game::Dialog::create(file, key)->getDialogs_A();
        for (const auto& d : *lines) t.push_back(d->getTalk());
        return t;
    }
    // The choice overlay on show, if any.
    engine::Ptr<game::ChoiceOverlay> choice() const {
        for (const auto& n : scene->getChildren())
            if (auto c = std::dynamic_pointer_cast<game::ChoiceOverlay>(n)) return c;
        return nullptr;
    }
    // Plays the dialogue on show until no box is left or a choice stands open over the last
    // one; the talks of the lines read, as stored.
    std::vector<std::string> readUntilChoice() {
        std::vector<std::string> read;
        for (int guard = 0; guard < 100 && !choice(); ++guard) {
            auto b = box();
            if (!b) break;
            for (int i = 0; i < 2000 && !b->isTextComplete(); ++i) frame();
            read.push_back(b->getDialog()->getTalk());
            engine::tapNode(engine::findByName(b, "tapStrip"));
            frame();
        }
        return read;
    }
    // Taps a button of the choice on show.
    void choose(const std::string& name) {
        auto c = choice();
        ASSERT_TRUE(c) << name;
        auto button = engine::findByName(c, name);
        ASSERT_TRUE(button) << name;
        engine::tapNode(button);
        frame();
    }
    // Whether the lines are one of the alternatives of an entry of the street's table, followed
    // by nothing.
    static bool isOneAlternative(const std::vector<std::string>& lines, const char* key) {
        for (const auto& alt : alternatives(key))
            if (alt == lines) return true;
        return false;
    }
};

}  // namespace streettest
