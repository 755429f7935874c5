// Shared set-up of the visits' tests (the gift-asking talk at its six places, the bakery, the
// salon and the four mansions): the hub fixture, the places opened as their hubs open them,
// favour and gifts read and set, the bag's props set at will, and the talk's question found on
// the stage.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/text_tables.h"
#include "home/ask_gift_play.h"
#include "home/ask_gift_talk.h"
#include "model/friendly_npc.h"
#include "street/hub_fixture.h"
#include "street/mansion_layers.h"
#include "street/shop_visit_layer.h"

namespace streettest {

class VisitTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        game::BagsGoodsLayer::m_PropArray.clear();
    }

public:
    // (Public, so that tables of cases can open places through the fixture.)

    // A place as its hub opens it: made, told the hub, added at order 3.
    template <class Place>
    engine::Ptr<Place> openVisit() {
        engine::Ptr<Place> place;
        if constexpr (std::is_same_v<Place, game::SalonLayer>) {
            place = game::SalonLayer::create(opener);
        } else {
            place = Place::create();
            Place::setDelegate(opener);
        }
        EXPECT_TRUE(place);
        if (place) scene->addChild(place, game::StreetPlaces::PlaceZ);
        return place;
    }
    // Opens the place and plays its entry dialogue, if any, to the end.
    template <class Place>
    engine::Ptr<Place> enterVisit() {
        auto place = openVisit<Place>();
        playLines();
        return place;
    }

    static game::FriendlyNPC::Ptr npc(const char* name) { return game::FriendlyNPC::getFriendlyNPCByName(name); }
    static int favour(const char* name) { return npc(name)->getFriendlyAttr(); }
    static int gifts(const char* name) { return npc(name)->getSendGiftAttr(); }
    static void setFavour(const char* name, int value) { npc(name)->setFriendlyAttr(value); }

    // Puts new goods (kind, id) at the end of the bag's props; returns them.
    static std::vector<game::PropPtr> give(std::vector<std::pair<const char*, int>> goods) {
        std::vector<game::PropPtr> added;
        for (auto [kind, id] : goods) {
            auto p = game::Prop::getPropOrGroceriesOrTreasuresById(kind, id);
            EXPECT_TRUE(p) << kind << " " << id;
            game::BagsGoodsLayer::m_PropArray.push_back(p);
            added.push_back(p);
        }
        return added;
    }

    // The talk's overlay and the question's box beneath it, while the question is open.
    engine::Ptr<engine::Node> chooseLayer() const { return scene->getChildByName("ChoiceOverlay"); }
    // The talks (before display marks) of an entry of the street's table: a line list, or each
    // alternative of a list of alternatives.
    static std::vector<std::vector<std::string>> alternatives(const char* key);
    static std::string singleLine(const char* key) {
        return game::Dialog::getADialog_A(game::StreetDialogFile, key)->getTalk();
    }
    static std::string other(const char* key) {
        return game::TextTables::text(game::DataRegistry::OtherTxt, key).value_or("?");
    }
    // Plays the dialogue on show to its end, or until the talk's question is open; the talks of
    // its lines.
    std::vector<std::string> playTalks() { return hometest::playUntilQuestion(scene); }
    // Removes every dialogue box from the stage without playing it.
    void dropBoxes() {
        for (auto b = box(); b; b = box()) b->removeFromParent();
    }
};

}  // namespace streettest
