#include "story/six_year_play.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "adventure/adventure_services.h"
#include "adventure/camp_night.h"
#include "adventure/risk_map_layer.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/random.h"
#include "engine/testing.h"
#include "engine/user_defaults.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/main_menu_stub.h"
#include "foundation/save_data.h"
#include "frontend/ending_list_layer.h"
#include "frontend/start_up_screens.h"
#include "home/game_main_function_menu_layer.h"
#include "home/game_main_scene.h"
#include "home/home_services.h"
#include "home/main_person_info_layer.h"
#include "home/schedule_daily_layer.h"
#include "model/bags_goods_layer.h"
#include "model/father.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"
#include "model/schedule_plan.h"
#include "online/online_services.h"
#include "plot/ending_layer.h"
#include "plot/plot_services.h"
#include "story/daily_event.h"
#include "story/dialog_box_layer.h"
#include "story/ending.h"
#include "story/ending_links.h"
#include "story/event.h"
#include "story/game_event.h"
#include "story/month_event.h"
#include "story/story_services.h"
#include "street/goods_explain_layer.h"
#include "street/place_list.h"
#include "street/place_screen.h"
#include "street/street_services.h"

namespace sixyear {

using engine::Director;
using engine::Node;
using engine::Ptr;
using namespace game;

void registerGameServices() {
    registerStartUpScreens();
    registerOnlineServices();
    registerStoryServices();
    registerHomeServices();
    registerStreetServices();
    registerPlotServices();
    registerAdventureServices();
    registerEndingListLayer();
}

bool isProblemLine(const std::string& line) {
    static const char* const kinds[] = {
        "ERROR: ",                     // the top-level error handler
        "dialogue: no entry",          // a key no dialogue table holds
        "dialogue: table ",            // a dialogue table that is missing
        "dialogue: entry ",            // an entry of the wrong form
        "dialogue: no speaker",        // a speaker id without its row
        "dialogue box: no line",       // a box given nothing to show
        "no story flag",               // a beat, rule or talk naming a flag the registry lacks
        "no cross-play flag",
        "has no text",                 // a text table without the key asked for
        "has no tip",
        "data table missing",
        "girl figure: no placement",
        "imperial notices: no notice",
    };
    for (const char* k : kinds)
        if (line.find(k) != std::string::npos) return true;
    return false;
}

namespace {

// The whole game's state as far as the driver reads it.
MainPersonInfo* household() { return MainPersonInfo::sharedMainPersonInfo(); }

int flagStatus(const char* name) {
    auto e = GameEvent::getEventByEventName(name);
    return e ? e->getEventStatus() : 0;
}

Ptr<engine::Scene> scene() { return Director::shared().getRunningScene(); }

// The topmost child of the running scene of that class.
Ptr<Node> onScene(const std::string& cls) {
    auto s = scene();
    if (!s) return nullptr;
    Ptr<Node> top;
    for (const auto& c : s->getChildren())
        if (c->className() == cls) top = c;
    return top;
}

bool anyOnScene(std::initializer_list<const char*> classes) {
    for (const char* c : classes)
        if (onScene(c)) return true;
    return false;
}

// Every menu item under a node that a tap would reach.
std::vector<Ptr<Node>> touchableItems(const Ptr<Node>& root) {
    std::vector<Ptr<Node>> out;
    std::function<void(const Ptr<Node>&)> walk = [&](const Ptr<Node>& n) {
        if (!n->isVisible()) return;
        if (std::dynamic_pointer_cast<engine::MenuItem>(n) && engine::isTouchable(n)) out.push_back(n);
        for (const auto& c : n->getChildren()) walk(c);
    };
    walk(root);
    return out;
}

// What stands on the running scene, for a report of a stuck play.
std::string sceneSummary() {
    auto s = scene();
    if (!s) return "no running scene";
    std::string out = std::string(s->className());
    for (const auto& c : s->getChildren()) {
        out += " | ";
        out += c->className();
        if (!c->getName().empty() && c->getName() != c->className()) out += "@" + c->getName();
        out += " z" + std::to_string(c->getZOrder());
        if (!c->isVisible()) out += " hidden";
    }
    return out;
}

// The visible named nodes under a node, indented by depth, the ones a tap would reach marked:
// what a player stuck there could have tapped.
std::string outline(const Ptr<Node>& n, int depth = 0) {
    if (!n->isVisible() || depth > 10) return {};
    std::string out;
    if (!n->getName().empty()) {
        out = "    " + std::string(size_t(depth) * 2, ' ') + n->className() + "@" + n->getName();
        if (std::dynamic_pointer_cast<engine::MenuItem>(n) && engine::isTouchable(n)) out += " (touchable)";
        out += "\n";
    }
    for (const auto& c : n->getChildren()) out += outline(c, depth + 1);
    return out;
}

// What a player taps on a screen: every item a tap would reach, and every other named node
// that takes a tap of its own (a row of a list, a picture with its own handler) with nothing
// tappable under it. An item's own pieces are not counted apart, nor the pictures that only
// lie over a screen that swallows every touch.
std::vector<Ptr<Node>> tappables(const Ptr<Node>& root) {
    std::vector<Ptr<Node>> out;
    std::function<bool(const Ptr<Node>&)> walk = [&](const Ptr<Node>& n) {
        if (!n->isVisible()) return false;
        if (std::dynamic_pointer_cast<engine::MenuItem>(n)) {
            if (!engine::isTouchable(n)) return false;
            out.push_back(n);
            return true;
        }
        bool below = false;
        for (const auto& c : n->getChildren()) below = walk(c) || below;
        const bool ownTap = n->hasActiveTouchListener() || std::string(n->className()) == "TableViewCell";
        if (!below && n != root && ownTap && !n->getName().empty() && engine::isTouchable(n)) {
            out.push_back(n);
            return true;
        }
        return below;
    };
    walk(root);
    return out;
}

// The home's own layers, the month run, the dialogue boxes and the choices, and a screen's
// loose pieces: what stands on the scene beside the screens of the days.
bool isStanding(const std::string& cls) {
    static const char* const standing[] = {"GirlLayer",          "GameMainBackgroundLayer", "GameMainFunctionMenuLayer",
                                           "MainPersonInfoLayer", "ScheduleDailyLayer",      "QuitLayer",
                                           "DialogBoxLayer",      "ChoiceOverlay",           "Sprite",
                                           "Menu",                "Node",                    "Label"};
    return std::find(std::begin(standing), std::end(standing), cls) != std::end(standing);
}

// The buttons that take a player out of a place, a shop, a card or a town.
bool isWayOut(const std::string& name) {
    static const char* const ways[] = {"close", "back", "leave", "closeGoods", "goHome", "leaveTown"};
    return std::find(std::begin(ways), std::end(ways), name) != std::end(ways);
}

// The hubs a player walks between places: the capital's street and garden, the four towns.
bool isHub(const std::string& cls) {
    static const char* const hubs[] = {"GoStreetLayer", "GardenLayer",     "YunHaiTownLayer",
                                       "YiTownLayer",   "HeiShuiTownLayer", "XiangHeTownLayer"};
    return std::find(std::begin(hubs), std::end(hubs), cls) != std::end(hubs);
}

// The work whose days at the temple lower her rebelliousness.
constexpr int kTempleWork = 3;

class Player {
public:
    explicit Player(const PlayOptions& o) : m_options(o), m_rng(o.seed) {}

    PlayReport play() {
        engine::logrec::clear();
        newGame();
        while (m_report.problems.empty() && !m_done) {
            if (m_report.gameSeconds > m_options.gameSecondsLimit) {
                problem("the play did not end within " + std::to_string(int(m_options.gameSecondsLimit)) + " s of game time");
                break;
            }
            noteScreens();
            if (m_options.watch && m_options.watch(m_report)) break;
            if (!act()) wait();
            if (m_report.gameSeconds - m_lastProgress > kStuckSeconds)
                problem("nothing moved for " + std::to_string(int(kStuckSeconds)) + " s of game time at " +
                        std::to_string(household()->getNumberYear()) + "/" + std::to_string(household()->getRealMonth()) +
                        ": " + sceneSummary() + "\n" + outline(scene()));
        }
        if (!m_endingSeen) {
            m_report.year = household()->getNumberYear();
            m_report.month = household()->getRealMonth();
            m_report.illDays = flagStatus(Girl_Ill_Count);
        }
        readLog();
        return m_report;
    }

private:
    static constexpr double kStuckSeconds = 30;
    // A hub's or a place's visit: the taps made in it, how many of its own it gets before
    // the way out, when it began and when it was last tapped.
    struct Visit {
        std::weak_ptr<Node> screen;
        int taps = 0, budget = 0;
        bool fresh = true, scrolled = false;
        double since = 0, lastTap = 0;
    };
    static constexpr const char* kDoctorLabel = "回春堂";
    bool m_toDoctor = false;  // the street walk of the month is for the doctor
    PlayOptions m_options;
    std::mt19937 m_rng;
    PlayReport m_report;
    bool m_done = false;
    double m_lastProgress = 0;
    int m_lastDay = -1;
    std::vector<std::weak_ptr<Node>> m_seen;
    bool m_endingSeen = false;
    std::vector<SchedulePlan::Ptr> m_planQueue;  // the month's activities still to pick on the plan screen
    std::string m_planTab;                       // the kind of the plan screen's open tab
    int m_planTaps = 0;
    int m_streetMonth = -1;  // the month the street was last walked, as year * 100 + month
    std::weak_ptr<Node> m_merchant;  // the merchant's visit under way, and the goods looked at in it
    int m_goodsLooked = 0;

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(roll(int(v.size())))]; }

    void problem(const std::string& what) { m_report.problems.push_back(what); }
    std::string today() const {
        auto* info = household();
        auto run = std::dynamic_pointer_cast<ScheduleDailyLayer>(onScene("ScheduleDailyLayer"));
        return std::to_string(info->getNumberYear()) + "/" + std::to_string(info->getRealMonth()) + "/" +
               std::to_string(run ? run->getCurDay() : 0);
    }
    // Notes each screen of the days as it first shows: whatever stands on the scene beside the
    // home's own layers, the month run, the dialogue boxes and the choices.
    void noteScreens() {
        auto s = scene();
        if (!s) return;
        std::erase_if(m_seen, [](const auto& w) { return w.expired(); });
        for (const auto& c : s->getChildren()) {
            const std::string cls = c->className();
            if (isStanding(cls)) continue;
            if (std::any_of(m_seen.begin(), m_seen.end(), [&](const auto& w) { return w.lock() == c; })) continue;
            m_seen.push_back(c);
            m_report.screensMet.push_back(today() + " " + cls);
            if (cls == "RiskMapLayer") ++m_report.adventures;
            else if (cls == "QuestionLayer" || cls == "CompetitionLayer" || cls == "NewYearLayer") ++m_report.festivals;
        }
    }
    void progress() { m_lastProgress = m_report.gameSeconds; }
    void wait() {
        Director::shared().runFrame(m_options.frameSeconds);
        ++m_report.frames;
        m_report.gameSeconds += m_options.frameSeconds;
    }
    void tap(const Ptr<Node>& n) {
        ++m_report.taps[n->getName().empty() ? std::string(n->className()) : n->getName()];
        engine::tapNode(n);
        progress();
        wait();
    }

    // --- a new game, as the main menu's new game and the setup's confirmation make it ---
    void newGame() {
        engine::Random::seed(m_options.seed);
        // A first play on the device: what earlier plays left in the global record (endings,
        // cross-play flags) would make a seed's game depend on what ran before it.
        common::useGlobalRecordTemplate();
        dropFunctionMenuSingleton();
        common::useSlotSaveTemplate();
        Event::initEventData(true);
        common::deleteSlotSave();

        static const char* const girls[] = {"林小满", "沈青禾", "苏若棠", "顾南枝", "叶知秋", "宋晚晴"};
        static const char* const fathers[] = {"林大山", "沈望川", "苏明远", "顾长风", "叶承安", "宋守拙"};
        Father* father = Father::sharedFather();
        father->setDay(1 + roll(30));
        father->setMonth(1 + roll(12));
        father->setName(fathers[roll(6)]);
        father->saveFatherData();
        Girl* girl = Girl::sharedGirl();
        girl->setDay(1 + roll(30));
        girl->setMonth(1 + roll(12));
        girl->setAnimal(roll(12));
        girl->setName(girls[roll(6)]);
        girl->saveGirlData();

        auto game = GameMainScene::create();
        if (!game) {
            problem("the game scene could not be made");
            return;
        }
        Director::shared().replaceScene(game);
        wait();
        progress();
    }

    // One thing a player would do now; false when the game is busy and the player waits.
    // The screens are told apart by the running scene's own children; a deeper search is made
    // only where one of them says it is worth it.
    bool act() {
        if (auto ending = onScene("EndingLayer"); ending && engine::findByName(ending, "endMenu")) return endOfGame();
        if (auto overlay = choiceOverlay()) return choose(overlay);
        if (auto box = topBox()) return read(box);
        if (onScene("MainGuideLayer")) {
            if (auto catcher = engine::findByName(scene(), MonthEvent::GuideCatcherName)) {
                tap(catcher);
                return true;
            }
        }
        if (auto card = onScene("GoodsExplainLayer")) return goodsCard(card);
        if (auto merchant = onScene("MeetBusinessmanLayer")) return merchantShop(merchant);
        if (auto festival = festivalScreen()) return playFestival(festival);
        if (auto map = onScene("RiskMapLayer")) return adventure(map);
        if (anyOnScene({"GoStreetLayer", "GardenLayer"})) return walk();
        if (auto plan = onScene("ScheduleLayer")) return planScreen(plan);
        if (auto run = std::dynamic_pointer_cast<ScheduleDailyLayer>(onScene("ScheduleDailyLayer"))) return monthRun(run);
        if (homeIsIdle()) {
            // Ill and not under a cure: to the doctor on the street, as the month's lines urge.
            auto* info = household();
            checkPurseShown();
            m_toDoctor = false;
            const bool toDoctor = info->getIsIll() && !info->getIsHealing() && m_options.streetEvery > 0;
            if (const int month = info->getNumberYear() * 100 + info->getRealMonth();
                month != m_streetMonth && (toDoctor || (m_options.streetEvery > 0 && roll(m_options.streetEvery) == 0))) {
                m_streetMonth = month;
                m_toDoctor = toDoctor;
                if (auto street = engine::findTouchable("street")) {
                    ++m_report.streetWalks;
                    tap(street);
                    return true;
                }
            }
            planMonth();
            return true;
        }
        return false;
    }

    // The home's status display shows the purse as it stands, whatever the street took.
    void checkPurseShown() {
        auto status = MainPersonInfoLayer::getSharedMainPersonInfoLayer();
        auto label = status ? status->getMoneyLabel() : nullptr;
        if (label && label->getString() != household()->getMoney())
            problem("at " + today() + " the home shows the purse as \"" + label->getString() + "\", not \"" +
                    household()->getMoney() + "\"");
    }

    // --- the street, the garden and the towns: hubs of places ---
    // The topmost screen of the days on the scene.
    Ptr<Node> topScreen() {
        auto s = scene();
        if (!s) return nullptr;
        Ptr<Node> top;
        for (const auto& c : s->getChildren())
            if (c->isVisible() && !isStanding(c->className())) top = c;
        return top;
    }
    // What a player does on the street or in a town: in a place, its own business; on a hub,
    // a few of its places, then the way home or out of town.
    bool walk() {
        auto top = topScreen();
        if (!top) return false;
        if (isHub(top->className())) return hubStep(top);
        return visitPlace(top);
    }
    bool hubStep(const Ptr<Node>& hub) {
        Visit& v = visitOf(hub);
        if (v.fresh) v.budget = 1 + roll(3);
        if (!paced(v, hub)) return false;
        auto list = engine::findByName(hub, "placeList");
        std::vector<Ptr<Node>> ways, places;
        for (const auto& n : tappables(hub)) {
            if (isWayOut(n->getName())) ways.push_back(n);
            else places.push_back(n);
        }
        if (ways.empty() && places.empty()) return false;  // a place is open or a line plays
        v.lastTap = m_report.gameSeconds;
        if (m_toDoctor && list) {
            // The doctor's row, scrolled into reach.
            if (auto row = placeRow(list, kDoctorLabel)) {
                ++m_report.hubVisits;
                tap(row);
            } else {
                scrollList(list, 120);
            }
            return true;
        }
        if (v.taps < v.budget && !places.empty()) {
            // The list shows a few places at a time; now and then a player scrolls it first.
            if (list && roll(3) == 0 && !v.scrolled) {
                v.scrolled = true;
                scrollList(list, roll(2) == 0 ? 60 + roll(200) : -(60 + roll(200)));
                return true;
            }
            v.scrolled = false;
            ++v.taps;
            ++m_report.hubVisits;
            tap(pick(places));
            return true;
        }
        if (ways.empty()) return false;
        tap(ways.front());
        return true;
    }
    // A place, a shop, a pastime: a few of its buttons, then its way out. A shop's goods open
    // their card, which goodsCard answers. A screen with nothing to tap but itself (a race
    // waiting for a tap to go on) is tapped.
    bool visitPlace(const Ptr<Node>& place) {
        if (PlaceScreen::isClosing(place)) return false;
        Visit& v = visitOf(place);
        if (v.fresh) v.budget = roll(4);
        if (!paced(v, place)) return false;
        std::vector<Ptr<Node>> ways, others;
        for (const auto& n : tappables(place)) (isWayOut(n->getName()) ? ways : others).push_back(n);
        if (ways.empty() && others.empty()) {
            if (!engine::isTouchable(place)) return false;
            others.push_back(place);
        }
        v.lastTap = m_report.gameSeconds;
        ++m_report.placeTaps;
        if (m_toDoctor && std::string(place->className()) == "HospitalLayer") {
            auto treat = engine::findByName(place, "treat");
            if (!treat || !engine::isTouchable(treat)) return false;  // the doctor's welcome first
            m_toDoctor = false;
            ++m_report.cures;
            tap(treat);
            return true;
        }
        if (v.taps++ < v.budget && !others.empty()) tap(pick(others));
        else tap(ways.empty() ? pick(others) : ways.front());
        return true;
    }
    // The row of a place list that bears the name.
    static Ptr<Node> placeRow(const Ptr<Node>& list, const std::string& label) {
        for (const auto& row : engine::findAllByClass(list, "TableViewCell")) {
            auto name = std::dynamic_pointer_cast<engine::Label>(row->getChildByTag(PlaceList::RowLabelTag));
            if (name && name->getString() == label && engine::isTouchable(row)) return row;
        }
        return nullptr;
    }
    // A finger drawn up the list (down for a negative distance), as far as it will go.
    void scrollList(const Ptr<Node>& list, float distance) {
        ++m_report.taps[list->getName()];
        const engine::Rect box = engine::screenBox(list);
        const engine::Vec2 mid{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        engine::dragFromTo({mid.x, mid.y - distance / 2}, {mid.x, mid.y + distance / 2}, 8);
        progress();
        for (int i = 0; i < 10; ++i) wait();
    }
    // A player's pace on a hub or in a place: a tap every half second at most. A visit still
    // going after kVisitSeconds has failed: the player could not get out.
    bool paced(Visit& v, const Ptr<Node>& screen) {
        if (v.fresh) {
            v.fresh = false;
            v.since = m_report.gameSeconds;
            v.lastTap = -1;
        }
        if (m_report.gameSeconds - v.since > kVisitSeconds) {
            problem(std::string("could not leave ") + screen->className() + " at " + today() + "\n" + outline(screen));
            v.since = m_report.gameSeconds;
            return false;
        }
        return m_report.gameSeconds - v.lastTap >= 0.5;
    }
    static constexpr double kVisitSeconds = 300;
    std::vector<Visit> m_visits;
    // The visit of a screen, kept while the screen lives, so that coming back to it from a
    // place it opened goes on with the same visit.
    Visit& visitOf(const Ptr<Node>& screen) {
        std::erase_if(m_visits, [](const Visit& v) { return v.screen.expired(); });
        for (auto& v : m_visits)
            if (v.screen.lock() == screen) return v;
        m_visits.push_back(Visit{screen});
        return m_visits.back();
    }

    // --- dialogue ---
    Ptr<DialogBoxLayer> topBox() {
        auto s = scene();
        if (!s) return nullptr;
        Ptr<DialogBoxLayer> top;
        for (const auto& c : s->getChildren())
            if (auto b = std::dynamic_pointer_cast<DialogBoxLayer>(c)) top = b;
        return top;
    }
    bool read(const Ptr<DialogBoxLayer>& box) {
        if (!box->isTextComplete()) return false;
        auto strip = engine::findByName(box, "tapStrip");
        if (!strip) {
            problem("a dialogue box without its tap strip: " + sceneSummary());
            return true;
        }
        ++m_report.linesRead;
        tap(strip);
        return true;
    }

    // --- choices: the shared overlays of the adventure and the festivals ---
    Ptr<Node> choiceOverlay() {
        auto s = scene();
        if (!s) return nullptr;
        Ptr<Node> top;
        for (const auto& c : s->getChildren()) {
            if (std::string(c->className()) == "ChoiceOverlay") top = c;
        }
        return top;
    }
    bool choose(const Ptr<Node>& overlay) {
        auto items = touchableItems(overlay);
        if (items.empty()) return false;  // still coming in
        ++m_report.choices;
        tap(pick(items));
        return true;
    }

    // --- the travelling merchant's shop: a look at a good or two, then the close button ---
    bool merchantShop(const Ptr<Node>& merchant) {
        if (m_merchant.lock() != merchant) {
            m_merchant = merchant;
            m_goodsLooked = 0;
        }
        if (auto cells = engine::findByName(merchant, "goodsCells"); cells && m_goodsLooked < 2 && roll(2) == 0) {
            auto items = touchableItems(cells);
            if (!items.empty()) {
                ++m_goodsLooked;
                ++m_report.choices;
                tap(pick(items));  // an empty cell shows nothing, as for the player
                return true;
            }
        }
        return leave(merchant, "close");
    }
    // A good's card: bought (or eaten, at the eating places) now and then while the purse
    // allows, now and then sold at the pawnshop, otherwise closed. What the purse and the bag
    // show after it is checked against the good's price.
    bool goodsCard(const Ptr<Node>& node) {
        auto card = std::dynamic_pointer_cast<GoodsExplainLayer>(node);
        auto goods = card ? card->getGoods() : nullptr;
        const double money = household()->getNumberMoney();
        const bool spend = money > 1500 && roll(2) == 0;
        const size_t bag = bagCount();
        if (goods && spend && leave(node, "buy")) {
            ++m_report.purchases;
            checkPurchase(*goods, money, bag);
            return true;
        }
        if (goods && spend && leave(node, "eat")) {
            ++m_report.purchases;
            if (household()->getNumberMoney() > money || bagCount() != bag)
                problem("a meal of " + goods->getGoodsName() + " at " + today() + " changed the purse from " +
                        std::to_string(money) + " to " + std::to_string(household()->getNumberMoney()) + " or the bag");
            return true;
        }
        if (goods && roll(3) == 0 && leave(node, "sell")) {
            ++m_report.sales;
            const double after = household()->getNumberMoney();
            // A sale pays and the good leaves the bag; a refusal leaves both as they were.
            if (after < money || (after > money) != (bagCount() + 1 == bag))
                problem("a sale of " + goods->getGoodsName() + " at " + today() + ": the purse " + std::to_string(money) +
                        " to " + std::to_string(after) + ", the bag " + std::to_string(bag) + " to " + std::to_string(bagCount()));
            return true;
        }
        return leave(node, "closeGoods");
    }
    static size_t bagCount() {
        return BagsGoodsLayer::m_PropArray.size() + BagsGoodsLayer::m_ClothingArray.size() +
               BagsGoodsLayer::m_DecorationsArray.size() + BagsGoodsLayer::m_EquipArray.size();
    }
    // A purchase takes the price and puts the good in the bag (a haircut is worn at once); a
    // good she has already, or one the purse cannot pay, changes neither.
    void checkPurchase(const Goods& goods, double money, size_t bag) {
        const double price = goods.getPrice(), after = household()->getNumberMoney();
        const bool hair = goods.getGoodsType() == "hair";
        const bool bought = after != money;
        std::string wrong;
        if (bought && after != money - price) wrong = "the purse went from " + std::to_string(money) + " to " + std::to_string(after);
        else if (!bought && money >= price && !BagsGoodsLayer::isHadGoods(goods)) wrong = "nothing was paid";
        else if (bought && !hair && bagCount() != bag + 1) wrong = "the bag holds " + std::to_string(bagCount()) + " after " + std::to_string(bag);
        else if (!bought && bagCount() != bag) wrong = "the bag changed with nothing paid";
        if (!wrong.empty())
            problem("a purchase of " + goods.getGoodsName() + " (" + goods.getGoodsType() + ", " + std::to_string(int(price)) +
                    ") at " + today() + ": " + wrong);
    }

    // A screen left by its own button once nothing of it plays.
    bool leave(const Ptr<Node>& screen, const std::string& button) {
        auto b = engine::findByName(screen, button);
        if (!b || !engine::isTouchable(b)) return false;
        tap(b);
        return true;
    }

    // --- festivals: the quiz's answers come when no line plays ---
    Ptr<Node> festivalScreen() {
        for (const char* cls : {"QuestionLayer", "CompetitionLayer", "NewYearLayer"})
            if (auto f = onScene(cls)) return f;
        return nullptr;
    }
    bool playFestival(const Ptr<Node>& festival) {
        auto items = touchableItems(festival);
        if (items.empty()) return false;
        ++m_report.choices;
        tap(pick(items));
        return true;
    }

    // --- the adventure ---
    bool adventure(const Ptr<Node>& node) {
        auto map = std::dynamic_pointer_cast<RiskMapLayer>(node);
        auto encounter = onScene("MeetNPCLayer");
        if (auto fight = encounter ? engine::findByName(encounter, "fightMenu") : nullptr) {
            auto buttons = touchableItems(fight);
            if (buttons.empty()) return false;  // the turn is playing
            // Mostly strikes; now and then a rest or a try at running.
            static const std::vector<std::string> moves = {"attack", "attack", "magic", "magic", "attack", "recover", "escape"};
            const std::string move = pick(moves);
            Ptr<Node> button;
            for (const auto& b : buttons)
                if (b->getName() == move) button = b;
            ++m_report.choices;
            tap(button ? button : buttons.front());
            return true;
        }
        // An encounter or the night still playing.
        if (anyOnScene({"MeetNPCLayer", "FindTreasureLayer", "HotSpringLayer", "BackCityLayer"}) ||
            engine::findByName(CampNight::NightName))
            return false;
        if (!map) return false;
        // In a town, or in what it opened.
        if (auto top = topScreen(); top && top != map) {
            if (isHub(top->className()) && visitOf(top).fresh) ++m_report.townsEntered;
            return walk();
        }
        // A place to explore, now and then a town; the way home now and then.
        std::vector<Ptr<Node>> places, towns;
        Ptr<Node> wayHome;
        for (const auto& place : map->getPlaces()) {
            auto button = engine::findByName(map->getPlaceMenu(), "place" + std::to_string(place.getId()));
            if (!button || !engine::isTouchable(button)) continue;
            if (place.getId() == 0) wayHome = button;
            else (place.getLabel() == "town" ? towns : places).push_back(button);
        }
        if (places.empty() && !wayHome && towns.empty()) return false;
        ++m_report.placesVisited;
        if (!towns.empty()) ++m_report.townsOffered;
        // The first town the map offers is entered; later ones now and then.
        if (m_options.townEvery > 0 && !towns.empty() &&
            (places.empty() || roll(m_options.townEvery) == 0 || m_report.townsEntered == 0))
            tap(pick(towns));
        else if (wayHome && (places.empty() || roll(6) == 0)) tap(wayHome);
        else if (!places.empty()) tap(pick(places));
        else tap(wayHome);
        return true;
    }

    // --- the month run ---
    bool monthRun(const Ptr<ScheduleDailyLayer>& run) {
        if (run->getCurDay() != m_lastDay) {
            m_lastDay = run->getCurDay();
            progress();
        }
        if (!run->isFinished()) return false;
        auto confirm = engine::findByName(run, "confirm");
        if (!confirm || !engine::isTouchable(confirm)) return false;
        ++m_report.monthsRun;
        m_lastDay = -1;
        tap(confirm);
        return true;
    }

    bool homeIsIdle() {
        auto s = scene();
        if (!s || std::string(s->className()) != "GameMainScene") return false;
        auto menu = GameMainFunctionMenuLayer::getSharedGameMainFunctionMenuLayer();
        if (!menu || !menu->isVisible()) return false;
        if (MonthEvent::getRunningMonthEvent() || DailyEvent::getRunningDailyEvent()) return false;
        return !anyOnScene({"ScheduleLayer", "ScheduleDailyLayer", "MonthDietLayer", "EndingLayer", "MainGuideLayer"});
    }

    // The three activities of the month: rest when she is tired, the temple when she grows
    // rebellious, paid work when money runs short, otherwise works, lessons, now and then a
    // holiday or an adventure, drawn from what is open; then the plan screen, which picks them.
    void planMonth() {
        auto* info = household();
        auto* property = Property::sharedProperty();
        const auto works = SchedulePlan::getSchedulePlanArrayByType("work");
        const auto lessons = SchedulePlan::getSchedulePlanArrayByType("study");
        const auto others = SchedulePlan::getSchedulePlanArrayByType("other");
        auto other = [&](int id) -> SchedulePlan::Ptr {
            for (const auto& o : others)
                if (o->getID() == id) return o;
            return nullptr;
        };
        SchedulePlan::Ptr temple;  // the temple's work calms her
        for (const auto& w : works)
            if (w->getID() == kTempleWork) temple = w;
        const double limit = info->getIllFatigueLimit();
        double fatigue = info->getNumberFatigue();
        double money = info->getNumberMoney();
        bool adventurePlanned = false;

        ScheduleDailyLayer::SlotMap slots;
        for (int slot = 1; slot <= 3; ++slot) {
            SchedulePlan::Ptr plan;
            const int r = roll(100);
            if (fatigue > 0.45 * limit || info->getIsIll()) {
                auto holiday = other(1);
                plan = holiday && info->getIsHealing() && money > 1500 && r < 30 ? holiday : other(0);
            } else if (property->getTreason() > 120 && temple) {
                plan = temple;
            } else if (money < 400 && !works.empty()) {
                auto paid = works;
                std::sort(paid.begin(), paid.end(), [](const auto& a, const auto& b) { return a->getSalary() > b->getSalary(); });
                paid.resize(std::min<size_t>(paid.size(), 3));
                plan = pick(paid);
            } else if (m_options.adventures && other(2) && !adventurePlanned && fatigue < 0.25 * limit &&
                       (r < 8 || m_report.adventures == 0)) {
                // Now and then, and at the first chance while she has been on none.
                plan = other(2);
                adventurePlanned = true;
                ++m_report.adventuresPlanned;
            } else if (r < 50 && !lessons.empty() && money > 800) {
                plan = pick(lessons);
            } else if (!works.empty()) {
                plan = pick(works);
            }
            if (!plan) plan = other(0);
            if (!plan) {
                problem("no activity to plan at " + std::to_string(info->getNumberYear()) + "/" +
                        std::to_string(info->getRealMonth()));
                return;
            }
            // What ten days of it will roughly do to her and the purse.
            const bool rest = plan->getPlanType() == "other";
            fatigue += rest ? -60 : plan->getExpend() * 9;
            money += rest ? 0 : plan->getSalary() * 9;
            slots[std::to_string(slot)] = plan;
        }
        // Into the plan screen with them.
        auto schedule = engine::findTouchable("schedule");
        if (!schedule) {
            problem("the home's plan button is not there to tap at " + today());
            return;
        }
        m_planQueue.clear();
        for (const auto& [slot, plan] : slots) m_planQueue.push_back(plan);
        m_planTab.clear();
        m_planTaps = 0;
        m_lastDay = -1;
        tap(schedule);
    }

    // The plan screen: each activity of the month from its tab (the page turned to it when it
    // is on the second), then the confirm.
    bool planScreen(const Ptr<Node>& screen) {
        if (auto guide = engine::findTouchable("SchduleGuideLayer")) {
            tap(guide);
            return true;
        }
        if (++m_planTaps > 60) {
            problem("the plan screen took no plan at " + today() + "\n" + outline(screen));
            return true;
        }
        if (m_planQueue.empty()) return leave(screen, "confirm");
        const auto plan = m_planQueue.front();
        static const std::map<std::string, std::string> tabs = {{"work", "works"}, {"study", "lessons"}, {"other", "others"}};
        if (m_planTab != plan->getPlanType()) {
            if (!leave(screen, tabs.at(plan->getPlanType()))) return false;
            m_planTab = plan->getPlanType();
            return true;
        }
        const auto list = SchedulePlan::getSchedulePlanArrayByType(plan->getPlanType());
        const auto at = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->getID() == plan->getID(); });
        auto area = engine::findByName(screen, "choiceArea");
        auto view = area ? engine::findByName(area, "planScroll") : nullptr;
        auto button = area ? engine::findByName(area, "activity" + std::to_string(at - list.begin() + 1)) : nullptr;
        if (at == list.end() || !view || !button) {
            problem("the plan screen shows no button for " + plan->getName() + " at " + today() + "\n" + outline(screen));
            return true;
        }
        const engine::Rect box = engine::screenBox(view), b = engine::screenBox(button);
        const engine::Vec2 mid{b.minX() + b.size.width / 2, b.minY() + b.size.height / 2};
        if (!box.containsPoint(mid)) {
            // A swipe across the view towards the page that holds it.
            const float y = box.minY() + box.size.height / 2, from = mid.x > box.maxX() ? box.maxX() - 20 : box.minX() + 20;
            ++m_report.taps["planScroll"];
            engine::dragFromTo({from, y}, {from + (mid.x > box.maxX() ? -1 : 1) * (box.size.width - 40), y}, 10);
            progress();
            for (int i = 0; i < 15; ++i) wait();
            return true;
        }
        if (!engine::isTouchable(button)) return false;
        tap(button);
        m_planQueue.erase(m_planQueue.begin());
        return true;
    }

    // --- the end ---
    bool endOfGame() {
        auto controller = std::dynamic_pointer_cast<EndingLayer>(onScene("EndingLayer"));
        auto back = engine::findByName("saveAndReturn");
        if (!controller || !back || !engine::isTouchable(back)) return false;
        if (!m_endingSeen) {
            m_endingSeen = true;
            auto* info = household();
            m_report.year = info->getNumberYear();
            m_report.month = info->getRealMonth();
            m_report.illDays = flagStatus(Girl_Ill_Count);
            m_report.ending = flagStatus(Girl_Ill_Count) > 120    ? "illness"
                              : info->getNumberMoney() < -3000    ? "debt"
                              : flagStatus(First_Girl_Lost) == 1  ? "lost"
                                                                  : "regular";
            if (auto e = controller->getEnding()) m_report.world = e->getWorldName();
            m_report.profession = controller->getProfessionEnding();
            m_report.marriage = controller->getMarriageEnding();
        }
        tap(back);
        for (int i = 0; i < 30; ++i) wait();
        m_report.backAtMainMenu = engine::findByName("MainMenuLayer") != nullptr;
        m_done = true;
        return true;
    }

    void readLog() {
        for (const auto& line : engine::logrec::lines()) {
            if (isProblemLine(line)) m_report.problems.push_back(line);
            if (line.find("has been registered") != std::string::npos &&
                std::find(m_report.unfilledLinks.begin(), m_report.unfilledLinks.end(), line) == m_report.unfilledLinks.end())
                m_report.unfilledLinks.push_back(line);
        }
    }
};

}  // namespace

PlayReport playSixYears(const PlayOptions& options) {
    Player player(options);
    // The ranking service is not part of the game: the upload reaches a stand-in that answers
    // as an unreachable service does.
    auto keptPush = EndingLinks::saveEndingData;
    std::string pushed;
    EndingLinks::saveEndingData = [&pushed](const std::string& info, EndingLinks::RankingReply reply) {
        pushed = info;
        reply(7, "couldn't connect to the ranking service", std::nullopt);
    };
    PlayReport report = player.play();
    EndingLinks::saveEndingData = keptPush;
    report.endingRecord = pushed;
    return report;
}

}  // namespace sixyear
