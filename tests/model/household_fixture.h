// Shared set-up of the household tests: tables once, fresh models and a fresh slot-save
// record for every test, a seeded generator, and a figure view that records what it is told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "foundation/data_registry.h"
#include "model/father.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "support/game_screen.h"

namespace hhtest {

// Makes the new-game template's mainData, as the slot save starts, the slot-save record.
void useTemplateRecord();

inline void purgeModels() {
    game::Property::purge();
    game::MainPersonInfo::purge();
    game::Girl::purge();
    game::Father::purge();
    game::Girl::setWornClothesSource({});
}

// Records every part load, in order, as (part, path).
class RecordingFigure : public game::GirlFigureView {
public:
    std::vector<std::pair<std::string, std::string>> loads;
    void loadExpressionSp(const std::string& p) override { loads.emplace_back("face", p); }
    void loadEarringsSp(const std::string& p) override { loads.emplace_back("earrings", p); }
    void loadBodySp(const std::string& p) override { loads.emplace_back("body", p); }
    void loadHeadSp(const std::string& p) override { loads.emplace_back("head", p); }
    void loadHairSp(const std::string& p) override { loads.emplace_back("hair", p); }
    void loadNecklaceSp(const std::string& p) override { loads.emplace_back("necklace", p); }
    void loadClothesSp(const std::string& p) override { loads.emplace_back("clothes", p); }
    // The last path handed for a part ("" when none).
    std::string last(const std::string& part) const {
        for (auto it = loads.rbegin(); it != loads.rend(); ++it)
            if (it->first == part) return it->second;
        return "";
    }
    int count(const std::string& part) const {
        int n = 0;
        for (auto& l : loads) n += l.first == part;
        return n;
    }
};

class HouseholdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        jhtest::initGameHeadless();
        game::DataRegistry::loadAllTables();
    }
    void SetUp() override {
        engine::Random::seed(20240611);
        purgeModels();
        useTemplateRecord();
    }
    void TearDown() override { purgeModels(); }

    // Binds a recording view to the girl of the play.
    std::shared_ptr<RecordingFigure> bindFigure() {
        auto f = std::make_shared<RecordingFigure>();
        game::Girl::sharedGirl()->setGirlLayer(f);
        figures.push_back(f);
        return f;
    }
    // Sets an attribute to an exact value through its adding setter.
    static void setPhysicalpowerTo(int v) {
        auto* p = game::Property::sharedProperty();
        p->setPhysicalpower(-game::PropertyMaxNumber);
        p->setPhysicalpower(v);
    }
    static void setEvilTo(int v) {
        auto* p = game::Property::sharedProperty();
        p->setEvil(-game::PropertyMaxNumber);
        p->setEvil(v);
    }

    std::vector<std::shared_ptr<RecordingFigure>> figures;
};

}  // namespace hhtest
