// Shared set-up of the street and garden hub tests and the clinic's: the street fixture, a
// calendar and reputation set at will, the street hub opened as the home menu opens it (the
// stand-in opener as its delegate), rows tapped by index and the log read.
#pragma once

#include <algorithm>
#include <string>

#include "street/garden_layer.h"
#include "street/go_street_layer.h"
#include "street/hospital_layer.h"
#include "street/street_places.h"
#include "street/street_fixture.h"

namespace streettest {

class HubTest : public StreetTest {
protected:
    static void setDate(int year, int month) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    static void setReputation(int value) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setReputation(value - info->getNumberReputation());
    }
    // A month in which no entry rule holds for a new game's values.
    static void quietMonth() { setDate(9, 1); }

    // The street hub as the home menu adds it: made, told its opener, tag 11 at order 2.
    engine::Ptr<game::GoStreetLayer> openHub() {
        auto hub = game::GoStreetLayer::create();
        EXPECT_TRUE(hub);
        game::GoStreetLayer::setDelegate(opener);
        scene->addChild(hub, 2, game::GoStreetLayerTag);
        return hub;
    }
    engine::Ptr<game::GoStreetLayer> street() const {
        return std::dynamic_pointer_cast<game::GoStreetLayer>(scene->getChildByTag(game::GoStreetLayerTag));
    }
    engine::Ptr<game::GardenLayer> garden() const {
        return std::dynamic_pointer_cast<game::GardenLayer>(scene->getChildByTag(game::GardenLayerTag));
    }
    // The place screen on the stage (order 3), if any.
    engine::Ptr<engine::Node> placeOnStage() const {
        for (const auto& n : scene->getChildren())
            if (n->getZOrder() == game::StreetPlaces::PlaceZ && n->getTag() == engine::kInvalidTag) return n;
        return nullptr;
    }

    // Scrolls the list so the row is in sight, then taps it.
    static void tapRow(const engine::Ptr<engine::TableView>& table, size_t row) {
        const float h = table->getDataSource()->cellSize(table.get()).height;
        const float fromTop = float(row) * h;
        float y = table->getViewSize().height - table->getContainerSize().height + fromTop;
        table->setContentOffset({0, std::min(0.f, y)});
        auto cell = table->cellAtIndex(row);
        ASSERT_TRUE(cell) << "row " << row;
        engine::tapNode(cell);
        frame();
    }
    static bool touchable(const engine::Ptr<engine::TableView>& table) {
        return table->isTouchEnabled() && table->isVisibleInTree();
    }
    static bool logged(const std::string& part) {
        for (const auto& l : engine::logrec::lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Closes the place on show: its own close or back button, then its animation.
    void closePlace() {
        auto place = placeOnStage();
        ASSERT_TRUE(place);
        auto button = engine::findByName(place, "close");
        if (!button) button = engine::findByName(place, "back");
        ASSERT_TRUE(button);
        engine::tapNode(button);
        wait(0.35);
    }
};

}  // namespace streettest
