// Shared pieces of the runner tests: a log of the month's two notifications, scene doubles that
// keep the story links' contract, and a reader that plays a dialogue chain to its end as a
// player taps through it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/notifications.h"
#include "engine/testing.h"
#include "foundation/config.h"
#include "model/girl.h"
#include "story/dialog_box_layer.h"
#include "story/dialog_tables.h"
#include "story/faction.h"
#include "story/story_links.h"
#include "support/game_screen.h"

namespace runnertest {

using engine::Ptr;

// What happened, in order: "pause" and "execute" as they are posted, and "open <name>" as a
// double is made.
struct Happenings {
    std::vector<std::string> log;
    void listen() {
        engine::NotificationCenter::shared().addObserver(this, game::PAUSE_EVENT, [this] { log.push_back("pause"); });
        engine::NotificationCenter::shared().addObserver(this, game::EXECUTE_EVENT,
                                                         [this] { log.push_back("execute"); });
    }
    void stop() { engine::NotificationCenter::shared().removeAllObservers(this); }
    int count(const std::string& what) const { return int(std::count(log.begin(), log.end(), what)); }
};

// A scene that hands back: it keeps its opener weakly, as the scenes do, and calls it once when
// the test ends it.
class HandingBackDouble : public engine::Layer {
public:
    std::string name;
    std::weak_ptr<game::BackActionDelegate> opener;
    int ends = 0;
    void end() {
        auto keep = self();
        ++ends;
        removeFromParent();
        if (auto o = opener.lock()) o->getBackAction();
    }
};

// A screen that takes the month over: it pauses the month when it is made and resumes it when
// the test ends it.
class MonthScreenDouble : public engine::Layer {
public:
    std::string name;
    void end() {
        auto keep = self();
        removeFromParent();
        engine::NotificationCenter::shared().post(game::EXECUTE_EVENT);
    }
};

// The doubles made so far, and the links filled with them.
struct SceneDoubles {
    Happenings* happenings = nullptr;
    std::vector<Ptr<HandingBackDouble>> handingBack;
    std::vector<Ptr<MonthScreenDouble>> screens;
    std::vector<std::pair<int, int>> adventures;  // month, day of each adventure opened

    game::StoryLinks::HandingBackScene handingBackScene(const std::string& name) {
        return [this, name](const Ptr<game::BackActionDelegate>& opener) {
            auto d = engine::makeNode<HandingBackDouble>();
            d->setName(name);
            d->name = name;
            d->opener = opener;
            handingBack.push_back(d);
            if (happenings) happenings->log.push_back("open " + name);
            return Ptr<engine::Node>(d);
        };
    }
    game::StoryLinks::MonthScreen monthScreen(const std::string& name) {
        return [this, name] {
            auto d = engine::makeNode<MonthScreenDouble>();
            d->setName(name);
            d->name = name;
            screens.push_back(d);
            if (happenings) happenings->log.push_back("open " + name);
            engine::NotificationCenter::shared().post(game::PAUSE_EVENT);
            return Ptr<engine::Node>(d);
        };
    }
    // Every scene link filled with a double.
    void fillAll(const std::vector<std::string>& launchScenes) {
        for (const auto& n : launchScenes) game::StoryLinks::launchScenes[n] = handingBackScene(n);
        game::StoryLinks::createGirlBirthdayLayer = handingBackScene("GirlBirthdayLayer");
        game::StoryLinks::createQuestionLayer = monthScreen("QuestionLayer");
        game::StoryLinks::createCompetitionLayer = monthScreen("CompetitionLayer");
        game::StoryLinks::createNewYearLayer = monthScreen("NewYearLayer");
        game::StoryLinks::createRestLayer = monthScreen("RestLayer");
        game::StoryLinks::createTravelHolidayLayer = monthScreen("TravelHolidayLayer");
        // The adventure's entry: the map for the block, tagged, pausing the month.
        game::StoryLinks::openAdventure = [this](int month, int dayOfMonth) {
            adventures.push_back({month, dayOfMonth});
            auto map = monthScreen("RiskMapLayer")();
            engine::Director::shared().getRunningScene()->addChild(map, 3, game::RiskMapLayerTag);
        };
    }
    Ptr<HandingBackDouble> lastHandingBack() const { return handingBack.empty() ? nullptr : handingBack.back(); }
    Ptr<MonthScreenDouble> lastScreen() const { return screens.empty() ? nullptr : screens.back(); }
};

inline void clearSceneLinks() {
    game::StoryLinks::launchScenes.clear();
    game::StoryLinks::createGirlBirthdayLayer = nullptr;
    game::StoryLinks::createQuestionLayer = nullptr;
    game::StoryLinks::createCompetitionLayer = nullptr;
    game::StoryLinks::createNewYearLayer = nullptr;
    game::StoryLinks::createRestLayer = nullptr;
    game::StoryLinks::createTravelHolidayLayer = nullptr;
    game::StoryLinks::openAdventure = nullptr;
}

// A fresh headless stage with an empty scene running.
inline Ptr<engine::Scene> emptyStage() {
    jhtest::initGameHeadless();
    jhtest::resetStage();
    auto scene = engine::Scene::create();
    engine::Director::shared().replaceScene(scene);
    engine::Director::shared().step(engine::Director::kFrame);
    return scene;
}

// The dialogue box on the running scene, or nothing.
inline Ptr<game::DialogBoxLayer> box() {
    auto scene = engine::Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& n : scene->getChildren())
        if (auto b = std::dynamic_pointer_cast<game::DialogBoxLayer>(n)) return b;
    return nullptr;
}

// The texts of the dialogue chain that is up, as shown, read to its end line by line.
inline std::vector<std::string> readChain() {
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        auto b = box();
        if (!b) break;
        for (int k = 0; k < 600 && !b->isTextComplete(); ++k) engine::Director::shared().step(engine::Director::kFrame);
        texts.push_back(b->getShownText());
        engine::tapNode(engine::findByName(b, "tapStrip"));
        engine::Director::shared().step(engine::Director::kFrame);
    }
    return texts;
}

// The texts of entries as the box shows them, one entry after another.
std::vector<std::string> entryTexts(const char* file, std::initializer_list<std::string> keys);

}  // namespace runnertest
