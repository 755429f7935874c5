// The new-game setup: the name pages (refused names and the alert, the name box's cap, the
// default name, the dice, the daughter page made once, the father page's back), the birthday and
// zodiac pickers (a row committed at once, "sure", "close" restoring the copies), and the
// confirmation page (the user defaults, the father and the girl in the model and the slot-save
// record, the game scene; reset).
#include <gtest/gtest.h>

#include <set>

#include "engine/edit_box.h"
#include "engine/table_view.h"
#include "engine/user_defaults.h"
#include "foundation/music.h"
#include "foundation/registry_fixture.h"
#include "foundation/text_tables.h"
#include "frontend/info_confirm_layer.h"
#include "frontend/main_set_layer.h"
#include "frontend/set_month_layer.h"
#include "frontend/set_name_layer.h"
#include "frontend_fixture.h"

namespace {

using namespace engine;
using game::MainSetLayer;
using game::SetFatherLayer;
using game::SetGirlLayer;
using game::SetMonthFatherLayer;
using game::SetMonthGirlLayer;

// Each test starts on the father page, inside a scene that holds nothing but the setup root. The
// pages are reached through their static last(), and the birthday numbers sit in static members of
// the picker classes, so a test that needs certain numbers assigns them itself.
class SetupTest : public fetest::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The record and flags of a new game, as the prompt leaves them.
        game::Event::initEventData(true);
        auto s = Scene::create();
        // The back test compares the running scene's name with this one to see that the setup has
        // been left.
        s->setName("InitAnimateScene");
        setup = MainSetLayer::create();
        s->addChild(setup);
        Director::shared().replaceScene(s);
        frame();
    }
    // last() is static and not tied to this test's root, so a test that cares which setup the page
    // belongs to must also look at its parent.
    static Ptr<SetFatherLayer> father() { return SetFatherLayer::last(); }
    static Ptr<SetGirlLayer> girl() { return SetGirlLayer::last(); }
    // The control of that name on the page (both pages name theirs alike).
    static Ptr<Node> on(const Ptr<Node>& page, const std::string& name) {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A missing control is reported and comes back as null.
        auto n = findByName(page, name);
        EXPECT_TRUE(n) << name;
        return n;
    }
    static void tapOn(const Ptr<Node>& page, const std::string& name) {
        // The null check lets a test go on after on() has reported the missing control, instead of
        // tapping nothing.
        if (auto n = on(page, name)) tapNode(n);
    }
    // Writes the text straight into the box without the keyboard, which is how names with control
    // characters and the empty name get in. The eight-character cap is tested with typed text
    // instead.
    static void setName(const Ptr<game::SetNameLayer>& page, const std::string& text) { page->getNameBox()->setText(text); }
    // The father page accepted, the daughter page shown.
    void toGirlPage() {
        // "next" leads on only if the name in the box is accepted; an untouched box holds "zuz",
        // which is. A failed ASSERT here leaves this helper but not the test that called it.
        tapOn(father(), "next");
        ASSERT_TRUE(girl());
        ASSERT_TRUE(girl()->isVisible());
    }
    void toConfirmation() {
        toGirlPage();
        tapOn(girl(), "next");
        ASSERT_TRUE(game::InfoConfirmLayer::last());
    }
    // Controls, pages and pickers are searched for below this root. The pointer also keeps the
    // root alive after the scene has been replaced.
    Ptr<MainSetLayer> setup;
};

TEST_F(SetupTest, TheRootPlaysTheSetupMusicAndHoldsTheFatherPageWithItsDrawnBirthday) {
    EXPECT_EQ(lastMusic().first, *game::common::getMusicPath("music", 17));
    EXPECT_TRUE(lastMusic().second);
    ASSERT_TRUE(father());
    EXPECT_EQ(setup->getChildByTag(MainSetLayer::FatherPageTag), father());
    EXPECT_EQ(father()->getName(), "SetFatherLayer");
    // girl() may be null, or may be a page of another setup, so the check is that no daughter page
    // hangs on this root, not that last() is empty.
    EXPECT_FALSE(girl() && girl()->getParent() == setup.get());
    // The page texts are the list entries of the drawn numbers.
    EXPECT_EQ(father()->getMonthText(),
              *game::TextTables::listText(game::DataRegistry::SetPersonInfoTxt, "month", SetMonthFatherLayer::m_FatherMonth));
    // Comparing with the table entry of whatever number was drawn keeps the test independent of
    // the random birthday.
    EXPECT_EQ(father()->getDayText(),
              *game::TextTables::listText(game::DataRegistry::SetPersonInfoTxt, "day", SetMonthFatherLayer::m_FatherDay));
    EXPECT_EQ(father()->getNameBox()->getText(), "zuz");
    EXPECT_EQ(father()->getNameBox()->getPlaceholder(), "zuz");
    EXPECT_FALSE(findByName(father(), "zodiac"));
    // The box already shows "zuz", but the stored info stays empty until "next" accepts the page.
    EXPECT_TRUE(MainSetLayer::getFatherInfo().name.empty());
}

TEST_F(SetupTest, NamesThatWouldBreakARecordAreRefusedWithTheAlertAndOthersPassAsTyped) {
    struct Case {
        const char* what;
        std::string name;
        bool refused;
    };
    // The refused names must stay ahead of the accepted ones: each refusal expects the father info
    // to be still empty, and the first accepted name fills it for the rest of the loop. The two C2
    // rows share their first UTF-8 byte and differ in the second: C2 85 is the control U+0085, C2
    // A9 the printable U+00A9, so the lead byte alone can't decide.
    const Case cases[] = {
        {"an ASCII comma inside", "王,小", true},
        {"an ASCII full stop at the end", "张三.", true},
        {"the ending record's column mark", "李|四", true},
        {"a control character", std::string("赵\x01钱"), true},
        {"a tab", "孙\t李", true},
        {"a C1 control", "周\xc2\x85吴", true},
        {"full-width comma and full stop", "郑，王。", false},
        {"blanks alone", "   ", false},
        {"latin letters", "Ann", false},
        {"a C2 character that is no control", "冯\xc2\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::SetNameLayer::isRefusedName(c.name), c.refused);
        setName(father(), c.name);
        tapOn(father(), "next");
        auto alert = findByName("DialogLayer");
        if (c.refused) {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->getParent(), running().get());
            EXPECT_EQ(alert->getZOrder(), game::DialogBoxZ);
            EXPECT_TRUE(findLabel(alert, "您的输入不能带入非法字符"));
            // Nothing beneath it reacts, and the page stays as it was.
            tapOn(father(), "next");
            // Had the second tap reached the button, the same name would have been refused again
            // and two dialogs would stand here.
            EXPECT_EQ(engine::findAllByClass(running(), "DialogLayer").size(), 1u);
            EXPECT_TRUE(father()->isVisible());
            EXPECT_EQ(father()->getNameBox()->getText(), c.name);
            EXPECT_TRUE(MainSetLayer::getFatherInfo().name.empty());
            // The alert has to go before the next case, since it would swallow that case's tap on
            // "next".
            tap("ok");
            EXPECT_FALSE(findByName("DialogLayer"));
        } else {
            EXPECT_FALSE(alert);
            // The name is kept byte for byte: three blanks stay three blanks and don't count as an
            // empty box.
            EXPECT_EQ(MainSetLayer::getFatherInfo().name, c.name);
            EXPECT_FALSE(father()->isVisible());
            // Returns to the father page so that the next case can press its "next" again.
            tapOn(girl(), "back");
            EXPECT_TRUE(father()->isVisible());
        }
    }
}

TEST_F(SetupTest, TheNameBoxTakesEightCharactersAndAnEmptyBoxGivesTheDefaultName) {
    auto box = father()->getNameBox();
    EXPECT_EQ(box->getMaxLength(), game::SetNameLayer::MaxNameLength);
    tapNode(box);
    // Three backspaces remove "zuz", then ten characters are typed and the last two are dropped.
    // The cap counts characters, not bytes: the eight that remain take 24 bytes in UTF-8.
    Director::shared().injectText("\b\b\b欧阳一二三四五六七八");
    EXPECT_EQ(box->getText(), "欧阳一二三四五六");
    box->endEditing();

    setName(father(), "");
    tapOn(father(), "next");
    // The default name is written back into the box as well as into the info, so the page and the
    // stored name agree.
    EXPECT_EQ(box->getText(), "zuz");
    EXPECT_EQ(MainSetLayer::getFatherInfo().name, "zuz");
    setName(girl(), "");
    tapOn(girl(), "next");
    EXPECT_EQ(girl()->getNameBox()->getText(), "daz");
    EXPECT_EQ(MainSetLayer::getGirlInfo().name, "daz");
}

TEST_F(SetupTest, TheDiceJoinsAFamilyNameWithOneOrTwoGivenNameElements) {
    auto page = father();
    ASSERT_FALSE(page->getFamilyNames().empty());
    ASSERT_FALSE(page->getGivenNames().empty());
    // Sets give a quick lookup of a whole remainder.
    const std::set<std::string> family(page->getFamilyNames().begin(), page->getFamilyNames().end());
    const std::set<std::string> given(page->getGivenNames().begin(), page->getGivenNames().end());
    int one = 0, two = 0, repeated = 0;
    const int presses = 600;
    for (int i = 0; i < presses; ++i) {
        tapOn(page, "dice");
        const std::string name = page->getNameBox()->getText();
        EXPECT_EQ(page->getPageName(), name);
        EXPECT_FALSE(game::SetNameLayer::isRefusedName(name));
        // Split it: a family name, then one or two elements.
        bool matched = false;
        // A family name that fits the start doesn't settle the split. If one family name is the
        // beginning of a longer one, the shorter may leave a remainder that is no given name, and
        // the loop then goes on to the longer.
        for (const auto& f : family) {
            if (name.compare(0, f.size(), f) != 0) continue;
            std::string rest = name.substr(f.size());
            // The single element is tried first, so a pair whose joined text is itself an element
            // counts as one.
            if (given.count(rest)) {
                ++one;
                matched = true;
                break;
            }
            for (const auto& g : given)
                if (rest.compare(0, g.size(), g) == 0 && given.count(rest.substr(g.size()))) {
                    ++two;
                    // The same element drawn twice is accepted; it is tallied but nothing is
                    // asserted about it.
                    if (rest.substr(g.size()) == g) ++repeated;
                    matched = true;
                    break;
                }
            if (matched) break;
        }
        EXPECT_TRUE(matched) << name;
    }
    // With 600 presses this asks for 300 give or take 75. For an even chance the standard
    // deviation is about 12, so the margin is some six times that and a chance failure is very
    // unlikely.
    EXPECT_NEAR(one, presses / 2, presses / 8);
    EXPECT_NEAR(two, presses / 2, presses / 8);
    // A press adds to one of the two counters at most, so the sum reaches 600 only if each name
    // could be split.
    EXPECT_EQ(one + two, presses);
    (void)repeated;
    // The daughter page draws from the female elements.
    toGirlPage();
    EXPECT_NE(girl()->getGivenNames(), page->getGivenNames());
}

TEST_F(SetupTest, TheDaughterPageIsMadeOnceAndKeepsItsValuesAcrossBackAndNext) {
    toGirlPage();
    auto first = girl();
    EXPECT_EQ(setup->getChildByTag(MainSetLayer::GirlPageTag), first);
    EXPECT_EQ(first->getZOrder(), MainSetLayer::GirlPageZ);
    ASSERT_TRUE(findByName(first, "zodiac"));
    setName(first, "小满");
    // Copied by value before leaving the page, so that the later comparison is with the old texts
    // and not with the page itself.
    const std::string month = first->getMonthText(), day = first->getDayText(), animal = first->getAnimalText();
    // The page holds the texts and the picker class the numbers; both have to survive the trip
    // back and forth.
    const int m = SetMonthGirlLayer::m_GirlMonth, d = SetMonthGirlLayer::m_GirlDay, z = SetMonthGirlLayer::m_GirlAnimal;
    EXPECT_EQ(animal, *game::TextTables::listText(game::DataRegistry::SetPersonInfoTxt, "animals", z));
    tapOn(first, "back");
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(father()->isVisible());
    tapOn(father(), "next");
    EXPECT_EQ(girl(), first);
    EXPECT_TRUE(first->isVisible());
    // A second page made on "next" would be found here even if last() still gave the first.
    EXPECT_EQ(engine::findAllByClass(setup, "SetGirlLayer").size(), 1u);
    EXPECT_EQ(first->getNameBox()->getText(), "小满");
    EXPECT_EQ(first->getMonthText(), month);
    EXPECT_EQ(first->getDayText(), day);
    EXPECT_EQ(first->getAnimalText(), animal);
    EXPECT_EQ(SetMonthGirlLayer::m_GirlMonth, m);
    EXPECT_EQ(SetMonthGirlLayer::m_GirlDay, d);
}

TEST_F(SetupTest, TheFatherPagesBackReturnsToTheMainMenuAndWritesNothing) {
    // A typed but unaccepted name, which must turn up neither in the user defaults nor in the
    // record below.
    setName(father(), "不留下");
    tapOn(father(), "back");
    EXPECT_TRUE(Director::shared().isInTransition());
    EXPECT_EQ(lastMusic().first, *game::common::getMusicPath("music", 4));
    EXPECT_TRUE(lastMusic().second);
    // Long enough for the transition to end, so that running() is the menu's scene.
    wait(0.45);
    EXPECT_NE(running()->getName(), "InitAnimateScene");
    ASSERT_TRUE(findByName("MainMenuLayer"));
    EXPECT_FALSE(findByName("QuitLayer"));
    EXPECT_FALSE(slotFileExists());
    // "none" is the fallback handed back for a missing key, so this shows that the key was never
    // written.
    EXPECT_EQ(UserDefault::shared().getStringForKey("pname", "none"), "none");
    EXPECT_EQ(jhtest::currentSlot()["mainData"]["father"]["name"].asText(), "zuz");
}

TEST_F(SetupTest, APickerCommitsATouchedRowAtOnceAndSureHandsTheTextsToThePage) {
    // Numbers and texts are set separately: setMonthAndDayStr receives texts alone, so the test
    // must keep the pair in step, 5 with "五" and 12 with "十二".
    SetMonthFatherLayer::m_FatherMonth = 5;
    SetMonthFatherLayer::m_FatherDay = 12;
    father()->setMonthAndDayStr("五", "十二");
    tapOn(father(), "day");  // either selector opens the same picker
    auto picker = findByName(setup, "SetMonthFatherLayer");
    ASSERT_TRUE(picker);
    EXPECT_FALSE(father()->isVisible());
    EXPECT_TRUE(findByName(picker, "monthList") && findByName(picker, "dayList"));
    EXPECT_FALSE(findByName(picker, "zodiacList"));
    EXPECT_EQ(labelText("monthListChosen"), "五");
    // The lists open at their top rows whatever the choice; five rows show.
    auto months = std::dynamic_pointer_cast<TableView>(findByName(picker, "monthList"));
    // The smallest vertical offset is the one that shows the first rows; the largest, used further
    // down, shows the last.
    EXPECT_EQ(months->getContentOffset().y, months->minContainerOffset().y);
    EXPECT_TRUE(months->cellAtIndex(0));
    // Cells exist just for rows near the visible part, so a row further down has none yet.
    EXPECT_FALSE(months->cellAtIndex(6));

    // Row names count from 1 like the stored numbers, while cellAtIndex counts from 0.
    tapOn(picker, "monthListRow3");
    EXPECT_EQ(SetMonthFatherLayer::m_FatherMonth, 3);
    EXPECT_EQ(labelText("monthListChosen"), "三");
    tapOn(picker, "monthListRow2");  // the last touch counts
    EXPECT_EQ(SetMonthFatherLayer::m_FatherMonth, 2);
    auto days = std::dynamic_pointer_cast<TableView>(findByName(picker, "dayList"));
    // Row 30 has no cell to tap until the list is scrolled to its end and a frame has passed.
    days->setContentOffset(days->maxContainerOffset());
    frame();
    // The day isn't cut to the length of the month, so 30 stands beside month 2.
    tapOn(picker, "dayListRow30");  // day 30 with month 2
    EXPECT_EQ(SetMonthFatherLayer::m_FatherDay, 30);
    tapOn(picker, "sure");
    // "sure" removes the picker at once, unlike "close", which fades first.
    EXPECT_FALSE(picker->getParent());
    EXPECT_TRUE(father()->isVisible());
    EXPECT_EQ(father()->getMonthText(), "二");
    EXPECT_EQ(father()->getDayText(), "三十");

    // Reopened: the boxes show the last choice, the lists their tops.
    tapOn(father(), "month");
    // The old picker has been removed and opening makes another, so the picker and its day list
    // are looked up afresh.
    picker = findByName(setup, "SetMonthFatherLayer");
    EXPECT_EQ(labelText("monthListChosen"), "二");
    EXPECT_EQ(labelText("dayListChosen"), "三十");
    days = std::dynamic_pointer_cast<TableView>(findByName(picker, "dayList"));
    EXPECT_TRUE(days->cellAtIndex(0));
    // "sure" without a touch hands back what stood.
    tapOn(picker, "sure");
    EXPECT_EQ(father()->getMonthText(), "二");
    EXPECT_EQ(SetMonthFatherLayer::m_FatherMonth, 2);
}

TEST_F(SetupTest, ClosingAPickerRestoresTheNumbersItOpenedWithAndFadesOut) {
    toGirlPage();
    // The drawn numbers may happen to equal the rows tapped below; the test still holds, as it
    // compares with what stood before.
    const int m = SetMonthGirlLayer::m_GirlMonth, z = SetMonthGirlLayer::m_GirlAnimal;
    const std::string month = girl()->getMonthText();
    tapOn(girl(), "zodiac");
    auto picker = std::dynamic_pointer_cast<SetMonthGirlLayer>(findByName(setup, "SetMonthGirlLayer"));
    ASSERT_TRUE(picker);
    EXPECT_TRUE(findByName(picker, "zodiacList"));
    tapOn(picker, "monthListRow3");
    tapOn(picker, "zodiacListRow1");
    EXPECT_EQ(SetMonthGirlLayer::m_GirlMonth, 3);
    tapOn(picker, "close");
    // The numbers are restored at the tap itself, not when the fade ends.
    EXPECT_EQ(SetMonthGirlLayer::m_GirlMonth, m);
    EXPECT_EQ(SetMonthGirlLayer::m_GirlAnimal, z);
    EXPECT_TRUE(picker->isClosing());
    // From the close on, nothing of it reacts.
    tapOn(picker, "monthListRow4");
    tapOn(picker, "sure");
    EXPECT_EQ(SetMonthGirlLayer::m_GirlMonth, m);
    // The daughter page stays hidden while the picker fades, and is shown once the picker has
    // gone.
    EXPECT_FALSE(girl()->isVisible());
    // Partway through the fade the controls are both fainter and larger; the further 0.2 seconds
    // carry it past its end.
    wait(0.15);
    EXPECT_LT(findByName(picker, "sure")->getOpacity(), 255);
    EXPECT_GT(findByName(picker, "sure")->getScale(), 1.0f);
    wait(0.2);
    EXPECT_FALSE(picker->getParent());
    EXPECT_TRUE(girl()->isVisible());
    EXPECT_EQ(girl()->getMonthText(), month);
}

TEST_F(SetupTest, EnterStoresTheUserDefaultsTheFatherAndTheGirlAndOpensTheGameScene) {
    SetMonthFatherLayer::m_FatherMonth = 11;
    SetMonthFatherLayer::m_FatherDay = 20;
    // The page takes the text as given and doesn't derive it from the number, so this same text is
    // expected on the confirmation page and in the user defaults.
    father()->setMonthAndDayStr("十一", "廿十");
    setName(father(), "王守仁");
    toGirlPage();
    SetMonthGirlLayer::m_GirlMonth = 2;
    SetMonthGirlLayer::m_GirlDay = 30;
    SetMonthGirlLayer::m_GirlAnimal = 12;
    girl()->setMonthAndDayStr("二", "三十", "猪");
    tapOn(girl(), "next");
    auto confirm = game::InfoConfirmLayer::last();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->getParent(), setup.get());
    EXPECT_EQ(labelText("confirmRow1"), "王守仁");
    // The confirmation adds the month sign: "十一" becomes "十一月", followed by a blank and the day.
    // In the user defaults the two parts are stored under separate keys.
    EXPECT_EQ(labelText("confirmRow2"), "十一月 廿十");
    // The daughter's name box was left alone, so its default comes through.
    EXPECT_EQ(labelText("confirmRow3"), "daz");
    EXPECT_EQ(labelText("confirmRow4"), "二月 三十");
    EXPECT_EQ(labelText("confirmRow5"), "猪");
    tapOn(confirm, "enter");

    UserDefault fresh;  // as stored
    const std::pair<const char*, const char*> texts[] = {{"pname", "王守仁"}, {"pmonth", "十一月"}, {"pdays", "廿十"},
                                                         {"girlname", "daz"}, {"girlmonth", "二月"}, {"girlday", "三十"},
                                                         {"girlbirth", "猪"}};
    for (const auto& [key, value] : texts) EXPECT_EQ(fresh.getStringForKey(key), value) << key;
    for (const char* flag : {"firstenter", "firstprops", "firstbag", "firstschedule", "firststreet"})
        EXPECT_TRUE(fresh.getBoolForKey(flag)) << flag;
    // The record keeps numbers where the user defaults keep the displayed texts: month 11 here,
    // "十一月" there.
    const auto mainData = jhtest::currentSlot()["mainData"];
    EXPECT_EQ(mainData["father"]["name"].asText(), "王守仁");
    EXPECT_EQ(mainData["father"]["month"].asInt(), 11);
    EXPECT_EQ(mainData["father"]["day"].asInt(), 20);
    // The girl in the model, and in the slot-save record before any whole-game save.
    auto* g = game::Girl::sharedGirl();
    EXPECT_EQ(g->getName(), "daz");
    EXPECT_EQ(g->getMonth(), 2);
    EXPECT_EQ(g->getDay(), 30);
    EXPECT_EQ(g->getAnimal(), 12);
    EXPECT_EQ(mainData["girl"]["name"].asText(), "daz");
    EXPECT_EQ(mainData["girl"]["month"].asInt(), 2);
    EXPECT_EQ(mainData["girl"]["day"].asInt(), 30);
    EXPECT_EQ(mainData["girl"]["animal"].asInt(), 12);
    // The record has changed in memory, but entering the game writes no slot file.
    EXPECT_FALSE(slotFileExists());
    EXPECT_EQ(running()->getName(), "GameMainScene");
}

TEST_F(SetupTest, EveryNewGameSetsTheFirstTimeFlagsAgain) {
    // Stands for flags that an earlier game has already used up; without it the checks below could
    // pass on values that were never cleared.
    for (const char* flag : {"firstprops", "firstschedule"}) UserDefault::shared().setBoolForKey(flag, false);
    toConfirmation();
    tapOn(game::InfoConfirmLayer::last(), "enter");
    EXPECT_TRUE(UserDefault::shared().getBoolForKey("firstprops"));
    EXPECT_TRUE(UserDefault::shared().getBoolForKey("firstschedule"));
}

TEST_F(SetupTest, ResetGoesBackToTheFatherPageAndTheNextConfirmationShowsTheNewName) {
    toConfirmation();
    auto confirm = game::InfoConfirmLayer::last();
    // Reset drops the confirmation page but keeps both name pages, so the daughter's name needn't
    // be entered again.
    tapOn(confirm, "reset");
    EXPECT_FALSE(confirm->getParent());
    EXPECT_TRUE(father()->isVisible());
    EXPECT_FALSE(girl()->isVisible());
    setName(father(), "林大山");
    tapOn(father(), "next");
    tapOn(girl(), "next");
    auto again = game::InfoConfirmLayer::last();
    // The test still holds the old layer, so its address can't have been reused and unequal
    // pointers do mean a new layer.
    ASSERT_NE(again, confirm);
    EXPECT_EQ(again->getTexts()[0], "林大山");
    // getTexts() is indexed by single text, not by row: the daughter's name has index 3 here, yet
    // is shown in confirmRow3, the third row.
    EXPECT_EQ(again->getTexts()[3], "daz");
    // Reaching the confirmation twice and resetting once stores nothing; that is left to "enter".
    EXPECT_EQ(UserDefault::shared().getStringForKey("pname", "none"), "none");
}

}  // namespace
