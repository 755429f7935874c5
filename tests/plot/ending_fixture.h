// Shared set-up of the ending tests: a play as the game scene builds it (the shipped tables,
// fresh models, the story flags, nothing worn), an empty running scene, the ending check
// registered, and the ending's upward links filled with recorders: the ranking push keeps
// each record and its reply, analytics and the return to the main menu count their calls.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "foundation/registry_fixture.h"
#include "model/play_fixture.h"
#include "plot/ending_layer.h"
#include "plot/plot_services.h"
#include "story/dialog_box_layer.h"
#include "story/ending_links.h"
#include "support/game_screen.h"
#include "support/json_spot.h"

namespace endtest {

using engine::Ptr;

class EndingTestBase : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        jhtest::initGameHeadless();
        jhtest::resetStage();
        jhtest::freshWritableDir();
        scene = engine::Scene::create();
        engine::Director::shared().replaceScene(scene);
        engine::Director::shared().step(1.0 / 60);
        game::registerPlotServices();
        game::EndingLayer::hadUpdata = 0;
        engine::Device::setPlatform("");
        takeOffEverything();
        game::Girl::sharedGirl()->setName("小桃");
        pushes.clear();
        replies.clear();
        game::EndingLinks::saveEndingData = [this](const std::string& info, game::EndingLinks::RankingReply reply) {
            pushes.push_back(info);
            replies.push_back(std::move(reply));
        };
        game::EndingLinks::analyticsEvent = [this](const std::string& name) { analytics.push_back(name); };
        game::EndingLinks::releasAllResource = [this] { ++returnsToMenu; };
        game::EndingLinks::createEndingListLayer = nullptr;
        engine::logrec::clear();
    }
    void TearDown() override {
        game::EndingLinks::saveEndingData = nullptr;
        game::EndingLinks::analyticsEvent = nullptr;
        game::EndingLinks::releasAllResource = nullptr;
        game::EndingLinks::createEndingListLayer = nullptr;
        engine::Device::setPlatform("");
        jhtest::resetStage();
        PlayTest::TearDown();
    }

    // Answers the last push as the ranking service would.
    void answerPush(int code, std::optional<std::string> body) {
        ASSERT_FALSE(replies.empty());
        replies.back()(code, code ? "refused" : "", body);
    }

    static void setMoney(double money) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setMoney(money - info->getNumberMoney());
    }
    static void setCalendar(int year, int month) {
        auto* info = game::MainPersonInfo::sharedMainPersonInfo();
        info->setYear(year);
        info->setMonth(month);
    }
    // Takes the state of a named profile of res/json/data/endingProfiles.json.
    void takeProfile(const char* group, const std::string& name) {
        static const jhtest::Doc profiles = [] {
            auto text = engine::FileUtils::shared().readResource("json/data/endingProfiles.json");
            return text ? jhtest::Doc::parse(*text) : jhtest::Doc();
        }();
        takeState(profiles["base"]);
        for (const auto& p : profiles[group].elements())
            if (p["name"].textOr("") == name) {
                takeState(p["set"]);
                return;
            }
        ADD_FAILURE() << "no profile " << name;
    }

    // Sets every key of an object of state keys to its value.
    static void takeState(const jhtest::Spot& keys) {
        for (const auto& key : keys.keys()) setStateKey(key, int(keys[key].asInt()));
    }

    Ptr<game::EndingLayer> controller() const {
        for (const auto& n : scene->getChildren())
            if (auto c = std::dynamic_pointer_cast<game::EndingLayer>(n)) return c;
        return nullptr;
    }
    Ptr<game::DialogBoxLayer> box() const {
        for (const auto& n : scene->getChildren())
            if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) return b;
        return nullptr;
    }
    // The controller's step (1 world … 8 endings list), 0 for none.
    static int step(const Ptr<game::EndingLayer>& c) { return int(c->m_step); }
    // Taps through the dialogue on show until it hands back to the controller.
    void finishDialogue() {
        auto c = controller();
        ASSERT_TRUE(c);
        const int before = step(c);
        for (int taps = 0; taps < 40 && step(c) == before; ++taps) {
            auto b = box();
            ASSERT_TRUE(b) << "no dialogue on show at step " << before;
            for (int i = 0; i < 600 && !b->isTextComplete(); ++i) engine::Director::shared().step(1.0 / 60);
            engine::tapNode(engine::findByName(b, "tapStrip"));
            engine::Director::shared().step(1.0 / 60);
        }
        ASSERT_NE(step(c), before);
    }
    // Plays the ending that has begun up to its panel.
    void playToPanel() {
        for (int i = 0; i < 8 && controller() && !controller()->getEndListSp(); ++i) finishDialogue();
        ASSERT_TRUE(controller()->getEndListSp());
    }
    static std::string rowText(const Ptr<game::EndingLayer>& c, int row) {
        auto label = std::dynamic_pointer_cast<engine::Label>(engine::findByName(c, "endingRow" + std::to_string(row)));
        return label ? label->getString() : "";
    }
    static int storyFlag(const char* name) { return game::GameEvent::getEventByEventName(name)->getEventStatus(); }
    static jhtest::Spot achievement(int id) { return jhtest::currentRecord()["Achieve"][size_t(id - 1)]; }

    Ptr<engine::Scene> scene;
    std::vector<std::string> pushes;
    std::vector<game::EndingLinks::RankingReply> replies;
    std::vector<std::string> analytics;
    int returnsToMenu = 0;
};

}  // namespace endtest
