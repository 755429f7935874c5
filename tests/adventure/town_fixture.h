// Shared set-up of the towns' tests: the adventure's play with the four hubs registered, stand-ins
// for the plot scenes the towns open, and helpers that enter a town from the map, find its hub
// and places, and read or tap through them by name.
#pragma once

#include <string>
#include <vector>

#include "adventure/adventure_links.h"
#include "adventure/town_hubs.h"
#include "adventure_fixture.h"
#include "engine/testing.h"
#include "model/schedule_plan.h"
#include "story/event.h"

namespace towntest {

using engine::Ptr;

// A plot scene of the towns: it counts its openings and hands back when the test says so.
class SceneStandIn : public engine::Layer {
public:
    engine::Weak<game::BackActionDelegate> opener;
    static inline int opened = 0;
    static inline engine::Weak<SceneStandIn> last;
    static game::TownPlotScenes::Factory factory(const std::string& name) {
        return [name](const Ptr<game::BackActionDelegate>& o) -> Ptr<engine::Node> {
            auto s = std::make_shared<SceneStandIn>();
            s->init();
            s->setName(name);
            s->opener = o;
            ++opened;
            last = s;
            return s;
        };
    }
    void handBack() {
        auto keep = self();
        if (auto o = opener.lock()) o->getBackAction();
        removeFromParent();
    }
};

class TownTest : public advtest::AdventureTest {
protected:
    static constexpr int YunHai = 26, HeiShui = 27, XiangHe = 28, Yi = 29;

    void SetUp() override {
        AdventureTest::SetUp();
        game::registerTownHubs();
        SceneStandIn::opened = 0;
        game::TownPlotScenes::createMeetLSNLayer = SceneStandIn::factory("MeetLSNLayer");
        game::TownPlotScenes::createCongerStopLayer = SceneStandIn::factory("CongerStopLayer");
    }
    void TearDown() override {
        game::TownPlotScenes::createMeetLSNLayer = {};
        game::TownPlotScenes::createCongerStopLayer = {};
        AdventureTest::TearDown();
    }

    static const char* hubClass(int townId) {
        switch (townId) {
            case YunHai: return "YunHaiTownLayer";
            case HeiShui: return "HeiShuiTownLayer";
            case XiangHe: return "XiangHeTownLayer";
            default: return "YiTownLayer";
        }
    }
    // The hub on the running scene, if one is.
    Ptr<game::TownHubLayer> hub() const {
        for (const auto& n : scene->getChildren())
            if (auto h = std::dynamic_pointer_cast<game::TownHubLayer>(n)) return h;
        return nullptr;
    }
    // Enters a town from the map of the running adventure (opened if none runs) on a day
    // index, with the riding grade for it; the entry's dialogue is not read.
    Ptr<game::TownHubLayer> enterTown(int townId, int day = 0) {
        if (!map()) openAdventure();
        game::RiskMapLayer::day = day;
        setRiding(100);
        tapPlace(townId);
        for (int i = 0; i < 10 && !hub(); ++i) read();
        auto h = hub();
        EXPECT_TRUE(h) << "no hub for town " << townId;
        if (h) {
            EXPECT_EQ(h->getName(), hubClass(townId));
        }
        return h;
    }
    // A node of that name on the running scene.
    Ptr<engine::Node> named(const std::string& name) const { return engine::findByName(scene, name); }
    // The button of the hub's column or its leave button, by name.
    Ptr<engine::Node> button(const std::string& name) const {
        auto h = hub();
        return h ? engine::findByName(h, name) : nullptr;
    }
    std::string buttonLabel(const std::string& name) const {
        auto b = button(name);
        if (!b) return "";
        auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(b, "buttonLabel"));
        return label ? label->getString() : "";
    }
    // Reads the lines up to the end (at most n), returning what each box showed.
    std::vector<std::string> readLines(int n = 60) { return readAll(n); }
    static std::vector<std::string> shownLines(const std::string& key);
    // The lines of rows as the box shows them, the girl's name in place.
    static std::vector<std::string> shownRows(const jhtest::Spot& rows);
    // The line of one row as the box shows it.
    static std::string shownRow(const jhtest::Spot& row);
    // Whether a node lies wholly on the screen, and two nodes' boxes do not meet.
    static bool onScreen(const Ptr<engine::Node>& n) {
        engine::Rect r = engine::screenBox(n);
        return r.origin.x >= -0.5f && r.origin.y >= -0.5f && r.origin.x + r.size.width <= game::WIDTH + 0.5f &&
               r.origin.y + r.size.height <= game::HEIGHT + 0.5f;
    }
    static bool apart(const Ptr<engine::Node>& a, const Ptr<engine::Node>& b) {
        return !engine::screenBox(a).intersects(engine::screenBox(b));
    }
    // The household's money label as the player sees it on a screen: held by that screen,
    // visible, wholly on screen, drawn, showing the money as it stands.
    static void expectMoneyShown(const Ptr<engine::Label>& label, const Ptr<engine::Node>& screen) {
        ASSERT_TRUE(label && screen);
        bool held = false;
        for (engine::Node* p = label->getParent(); p && !held; p = p->getParent()) held = p == screen.get();
        EXPECT_TRUE(held);
        EXPECT_TRUE(label->isRunning() && label->isVisibleInTree());
        EXPECT_TRUE(onScreen(label));
        EXPECT_EQ(label->getString(), std::to_string(static_cast<long long>(money())));
        EXPECT_GT(jhtest::pixelsDrawnBy(label), 20);
    }
    static int dayNow() { return game::RiskMapLayer::day; }
    static int riskCount() { return flag(game::Girl_Risk_Count); }
    static void setFavour(const char* who, int favour) {
        game::FriendlyNPC::getFriendlyNPCByName(who)->setFriendlyAttr(favour);
    }
};

}  // namespace towntest
