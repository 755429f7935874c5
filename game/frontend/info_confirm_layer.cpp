/*
 * Shows the setup's choices in five rows and commits them on "enter". setInfo gathers the texts
 * into m_texts, and build copies them into labels once. enterCallback writes the texts and the
 * first-time flags to user defaults, then fills and saves the father and the girl, then changes
 * the scene. The models take their names from m_texts, but their birthdays and the zodiac from the
 * static fields of the month pages. "reset" stores nothing.
 */
#include "frontend/info_confirm_layer.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/user_defaults.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/main_set_layer.h"
#include "frontend/set_month_layer.h"
#include "home/game_main_scene.h"
#include "model/father.h"
#include "model/girl.h"

namespace game {

using namespace engine;

// Weak, so last() gives nothing once the page is gone and does not keep a dismissed one alive; a
// newer page takes the place of an older one.
Weak<InfoConfirmLayer> InfoConfirmLayer::s_last;

namespace {
// These index m_texts, which setInfo fills by position, and kTextKeys follows the same order, so a
// change to one must be made in all three. GirlAnimal, for example, is 6 and is stored under
// "girlbirth".
enum Text { FatherName, FatherMonth, FatherDay, GirlName, GirlMonth, GirlDay, GirlAnimal };
// The user-default key of each text, in the texts' order.
constexpr std::array<const char*, 7> kTextKeys{"pname", "pmonth", "pdays", "girlname", "girlmonth", "girlday", "girlbirth"};
}  // namespace

Ptr<InfoConfirmLayer> InfoConfirmLayer::create() {
    auto page = makeNode<InfoConfirmLayer>();
    if (page) s_last = page;
    return page;
}

bool InfoConfirmLayer::init() {
    if (!Layer::init()) return false;
    setName("InfoConfirmLayer");
    // The order counts: build makes sprites from this atlas by frame name and copies m_texts into
    // its labels, so both the atlas and the texts must be there first.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAtlas);
    setInfo();
    build();
    return true;
}

void InfoConfirmLayer::setInfo() {
    // Without this text the months are shown and stored without a suffix.
    const std::string yue = TextTables::text(DataRegistry::SetPersonInfoTxt, "yue").value_or("");
    auto father = MainSetLayer::getFatherInfo();
    auto girl = MainSetLayer::getGirlInfo();
    // The months carry the suffix from here on, so enterCallback writes it to user defaults too;
    // the days are taken as they come.
    m_texts = {father.name, father.month + yue, father.days, girl.name, girl.month + yue, girl.days, girl.animal};
}

void InfoConfirmLayer::build() {
    auto bg = Sprite::createWithSpriteFrameName("info_bg.png");
    bg->setPosition(WIDTH / 2, HEIGHT / 2 + 30);
    addChild(bg);
    auto girl = Sprite::createWithSpriteFrameName("girl.png");
    girl->setPosition(WIDTH / 2 + 220, HEIGHT / 2 + 30);
    addChild(girl, 1);

    // Five rows: the caption in red, its values after it.
    const std::array<std::string, 5> values{m_texts[FatherName], m_texts[FatherMonth] + " " + m_texts[FatherDay],
                                            m_texts[GirlName], m_texts[GirlMonth] + " " + m_texts[GirlDay],
                                            m_texts[GirlAnimal]};
    const float left = OFFSET + 150, top = HEIGHT / 2 + 130;
    // The list's texts are asked for from 1, so row 0 takes text 1 and is named "confirmRow1". The
    // rows go down by 37: row 0 is at HEIGHT / 2 + 130, row 4 at HEIGHT / 2 - 18.
    for (int row = 0; row < 5; ++row) {
        auto captionText = TextTables::listText(DataRegistry::SetPersonInfoTxt, "confirm", row + 1).value_or("");
        auto caption = Label::create(captionText, MVFONT, kFontSize);
        caption->setColor({200, 30, 30});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(left, top - RowStep * float(row));
        addChild(caption, 2);
        auto value = Label::create(values[size_t(row)], MVFONT, kFontSize);
        value->setColor(colors::Black);
        value->setAnchorPoint({0, 0.5f});
        // Starts 10 past the caption's measured width, so captions of different lengths do not run
        // into their values.
        value->setPosition(left + caption->getContentSize().width + 10, top - RowStep * float(row));
        value->setName("confirmRow" + std::to_string(row + 1));
        addChild(value, 2);
    }

    auto enter = frontend::captionedItem("enter", frontend::setupButton("enter.png"), frontend::setupButton("enter_xia.png", true),
                                         [this](MenuItem*) { enterCallback(); });
    auto reset = frontend::captionedItem("reset", frontend::setupButton("reset.png"), frontend::setupButton("reset_xia.png", true),
                                         [this](MenuItem*) { resetCallback(); });
    auto menu = Menu::create({enter, reset});
    menu->alignItemsHorizontally(120);
    menu->setPosition(WIDTH / 2, 70);
    addChild(menu, 3);
}

void InfoConfirmLayer::enterCallback() {
    auto& defaults = UserDefault::shared();
    // The twelve writes (seven texts, five flags) are only collected here; the single flush after
    // them puts them into storage together.
    for (size_t i = 0; i < kTextKeys.size(); ++i) defaults.setStringForKey(kTextKeys[i], m_texts[i], /*writeNow*/ false);
    for (const char* flag : kFirstTimeFlags) defaults.setBoolForKey(flag, true, /*writeNow*/ false);
    defaults.flush();
    // Both models must be filled before enterMainScene, since making the scene reads the girl's
    // month and zodiac.
    saveFatherData();
    saveGirlData();
    enterMainScene();
}

void InfoConfirmLayer::saveFatherData() {
    Father* father = Father::sharedFather();
    // m_texts holds the birthday as display text, the month with its suffix, so the values come
    // from the month page. They must be set before saveFatherData stores the model.
    father->setDay(SetMonthFatherLayer::m_FatherDay);
    father->setMonth(SetMonthFatherLayer::m_FatherMonth);
    father->setName(m_texts[FatherName]);
    father->saveFatherData();
}

void InfoConfirmLayer::saveGirlData() {
    Girl* girl = Girl::sharedGirl();
    girl->setDay(SetMonthGirlLayer::m_GirlDay);
    girl->setMonth(SetMonthGirlLayer::m_GirlMonth);
    girl->setAnimal(SetMonthGirlLayer::m_GirlAnimal);
    girl->setName(m_texts[GirlName]);
    // Into the slot-save record as well, as the father's are: a record written before the first
    // whole-game save (the month runner's in month 12) would otherwise hold the template's girl.
    girl->saveGirlData();
}

void InfoConfirmLayer::enterMainScene() {
    // The scene's making builds the attributes, whose birth bonus reads her zodiac and month.
    auto scene = GameMainScene::create();
    // The setup page stays on screen in this case. The choices are already stored by then, and
    // another tap on "enter" writes the same values and tries again.
    if (!scene) {
        log("setup: the game scene could not be made");
        return;
    }
    Director::shared().replaceScene(scene);
}

void InfoConfirmLayer::resetCallback() {
    MainSetLayer::showPage(MainSetLayer::FatherPageTag);
    // Runs inside the tap of a button that belongs to this page; holding the page keeps it and the
    // button's callback alive until the method returns.
    auto keep = self();
    removeFromParent();
}

}  // namespace game
