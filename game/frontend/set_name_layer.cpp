/*
 * Runs the setup's two name pages on one shared base, together with the alert for a refused name.
 * init draws numbers, turns them into texts and loads the names before build puts the results on
 * the screen. After that the dice and typing change the name box, and the pickers change the other
 * texts. Next checks the name and passes control to the subclass through accepted: the father page
 * stores its values in MainSetLayer and brings up the daughter page, which stores its own and
 * opens the confirmation.
 */
#include "frontend/set_name_layer.h"

#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "foundation/text_tables.h"
#include "frontend/frontend_ui.h"
#include "frontend/info_confirm_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/main_set_layer.h"
#include "frontend/set_month_layer.h"

namespace game {

using namespace engine;

namespace {
constexpr int MainMenuMusic = 4;
constexpr float BackFadeSeconds = 0.4f;

// Rows of the page, from the top: name, birthday, zodiac; the buttons at the bottom.
constexpr float NameRowY = 420, BirthdayRowY = 330, ZodiacRowY = 240, ButtonRowY = 70;

// The position counts from 1 in the "common" list. build takes 1 for the name, 2 for the birthday,
// 3 for the word after the month and 4 for the zodiac.
Ptr<Label> caption(int position) {
    auto text = TextTables::listText(DataRegistry::SetPersonInfoTxt, "common", position).value_or("");
    auto label = Label::create(text, MVFONT, SetNameLayer::kCaptionFontSize);
    label->setColor({90, 50, 20});
    return label;
}

// A selector: its picture with the text it shows on it.
Ptr<MenuItemSprite> selector(const char* frame, const char* name, Ptr<Label>& label, std::function<void()> tap) {
    // Both states show the same frame but need a sprite each, because a node can have only one
    // parent.
    auto item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), Sprite::createWithSpriteFrameName(frame),
                                       [tap](MenuItem*) { tap(); });
    item->setName(name);
    // The label goes back to the caller through the reference, so the page can change it later. It
    // stays empty until showTexts runs.
    label = Label::create("", MVFONT, SetNameLayer::kSelectorFontSize);
    label->setColor(colors::Black);
    label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(label, 1);
    return item;
}
}  // namespace

// --- the shared page ---

bool SetNameLayer::init() {
    if (!Layer::init()) return false;
    // row() is virtual and gives the subclass's data here because init runs after construction; in
    // the base constructor the call could not reach it.
    setName(row().className);
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAtlas);
    // The order matters: takeCommittedTexts looks up the numbers that drawNumbers has just
    // committed. A new page therefore replaces whatever an earlier setup left in them.
    drawNumbers();
    takeCommittedTexts();
    m_name = defaultName();
    loadSysRoleNames();
    build();
    return true;
}

std::string SetNameLayer::defaultName() const {
    return TextTables::text(DataRegistry::SetPersonInfoTxt, row().defaultNameKey).value_or("");
}

std::string SetNameLayer::listText(const char* key, int number) {
    return TextTables::listText(DataRegistry::SetPersonInfoTxt, key, number).value_or("");
}

// Failures are logged and leave a list empty. The page still opens with its default name, and
// menuDiceCallback then leaves that name alone.
void SetNameLayer::loadSysRoleNames() {
    auto text = FileUtils::shared().readResource(kNamesFile);
    nlohmann::json names;
    std::string error;
    // The test for a missing text must come first, since the parser is given *text. When the file
    // cannot be read, error stays empty and the message ends without a reason.
    if (!text || !parsePlist(*text, names, &error) || !names.is_object()) {
        log(std::string("setup: the names file ") + kNamesFile + " cannot be read" + (error.empty() ? "" : ": " + error));
        return;
    }
    auto append = [&names](const char* key, std::vector<std::string>& out) {
        auto it = names.find(key);
        if (it == names.end() || !it->is_array()) {
            log(std::string("setup: the names file has no list \"") + key + "\"");
            return;
        }
        // Entries that are empty or no strings are skipped, so each part the dice draws has some
        // text.
        for (const auto& v : *it)
            if (v.is_string() && !v.get<std::string>().empty()) out.push_back(v.get<std::string>());
    };
    append("family_name", m_familyNames);
    // Both pages share the family names; the given names come from the list that the subclass's
    // row names.
    append(row().givenNameKey, m_givenNames);
}

void SetNameLayer::build() {
    const Row& r = row();
    const float cx = WIDTH / 2;
    auto title = Sprite::createWithSpriteFrameName(r.title);
    title->setPosition(cx, HEIGHT - 55);
    addChild(title);
    auto panel = Sprite::createWithSpriteFrameName("name_bg.png");
    panel->setPosition(cx, 320);
    addChild(panel);
    auto frame = Sprite::createWithSpriteFrameName("touxiang_k.png");
    frame->setPosition(cx - 190, 330);
    addChild(frame, 1);
    auto portrait = Sprite::createWithSpriteFrameName(r.portrait);
    portrait->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(portrait);

    auto nameCaption = caption(1);
    nameCaption->setPosition(cx - 65, NameRowY);
    addChild(nameCaption, 1);
    m_nameBox = EditBox::create({192, 54}, Sprite::createWithSpriteFrameName("name_k.png"));
    m_nameBox->setName("nameBox");
    m_nameBox->setFont(MVFONT, kNameFontSize);
    m_nameBox->setFontColor(colors::Black);
    m_nameBox->setMaxLength(MaxNameLength);
    m_nameBox->setText(m_name);
    // m_name still holds the default name here, so the placeholder shows what goNextCallback fills
    // in for an empty box.
    m_nameBox->setPlaceholder(m_name);
    m_nameBox->setDelegate(this);
    m_nameBox->setPosition(cx + 80, NameRowY);
    addChild(m_nameBox, 1);

    auto dice = MenuItemImage::create("images/Setup/dice.png", "images/Setup/dice_down.png",
                                      [this](MenuItem*) { menuDiceCallback(); });
    dice->setName("dice");
    dice->setPosition(cx + 225, NameRowY);

    auto birthday = caption(2);
    birthday->setPosition(cx - 65, BirthdayRowY);
    addChild(birthday, 1);
    auto month = selector("month_sx.png", "month", m_monthLabel, [this] { ChoseMonthCallback(); });
    month->setPosition(cx + 40, BirthdayRowY);
    auto yue = caption(3);
    yue->setPosition(cx + 105, BirthdayRowY);
    addChild(yue, 1);
    auto day = selector("days.png", "day", m_dayLabel, [this] { ChoseDaysCallback(); });
    day->setPosition(cx + 180, BirthdayRowY);
    std::vector<Ptr<MenuItem>> items{dice, month, day};
    // Without a zodiac row m_animalLabel stays null, which is why showTexts tests each label
    // before using it.
    if (r.hasZodiac) {
        auto zodiac = caption(4);
        zodiac->setPosition(cx - 65, ZodiacRowY);
        addChild(zodiac, 1);
        auto animal = selector("month_sx.png", "zodiac", m_animalLabel, [this] { ChoseAnimalCallback(); });
        animal->setPosition(cx + 40, ZodiacRowY);
        items.push_back(animal);
    }
    auto next = frontend::captionedItem("next", frontend::setupButton("next.png"), frontend::setupButton("next_xia.png", true),
                                        [this](MenuItem*) { goNextCallback(); });
    next->setPosition(cx - 120, ButtonRowY);
    auto back = frontend::captionedItem("back", frontend::setupButton("fanhui.png"), frontend::setupButton("fanhui_xia.png", true),
                                        [this](MenuItem*) { goRenturnCallback(); });
    back->setPosition(cx + 120, ButtonRowY);
    items.push_back(next);
    items.push_back(back);
    auto menu = Menu::create(items);
    // With the menu at the origin, the items' positions, worked out in page coordinates, hold
    // inside it too.
    menu->setPosition(0, 0);
    addChild(menu, 2);
    showTexts();
}

// Copies the stored texts to the labels, so whoever changes a text must call it afterwards, as
// setMonthAndDayStr does.
void SetNameLayer::showTexts() {
    if (m_monthLabel) m_monthLabel->setString(m_monthText);
    if (m_dayLabel) m_dayLabel->setString(m_dayText);
    if (m_animalLabel) m_animalLabel->setString(m_animalText);
}

bool SetNameLayer::isRefusedName(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        // Where char is signed, the bytes of a Chinese character are negative and would pass for
        // controls below 0x20. As unsigned values they are 0x80 or more, so a valid multi-byte
        // character cannot be taken for a comma, dot or bar.
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == ',' || c == '.' || c == '|' || c < 0x20 || c == 0x7f) return true;
        // The C1 controls, U+0080 to U+009F: C2 80 to C2 9F.
        if (c == 0xc2 && i + 1 < name.size()) {
            // C2 alone does not decide, as it also starts harmless characters: C2 85 is refused,
            // while C2 B7, the middle dot, passes.
            unsigned char n = static_cast<unsigned char>(name[i + 1]);
            if (n >= 0x80 && n <= 0x9f) return true;
        }
    }
    // An empty name is not refused here; goNextCallback puts the default in its place before it
    // asks.
    return false;
}

void SetNameLayer::menuDiceCallback() {
    if (m_familyNames.empty() || m_givenNames.empty()) {
        log("setup: no names to draw from; the name stays");
        return;
    }
    // Both ends of the range can come up, hence the size minus 1: five names give indexes 0 to 4.
    // An empty list would give 0 to -1, so the check above must stay ahead of this.
    auto pick = [](const std::vector<std::string>& list) { return list[size_t(Random::range(0, int(list.size()) - 1))]; };
    std::string name = pick(m_familyNames);
    // One or two given parts follow the family name. Each is drawn on its own, so the same part
    // can come twice: family A with parts B and B gives ABB.
    int parts = Random::range(1, 2);
    for (int i = 0; i < parts; ++i) name += pick(m_givenNames);
    m_name = name;
    m_nameBox->setText(name);
}

void SetNameLayer::goNextCallback() {
    // The box is read rather than m_name, because typing changes the box alone and the edit
    // callbacks only log. m_name takes the text once it has passed the check, before accepted uses
    // it.
    std::string text = m_nameBox->getText();
    if (text.empty()) {
        text = defaultName();
        m_nameBox->setText(text);
    }
    if (isRefusedName(text)) {
        // The alert adds itself to the running scene, so the returned pointer is not needed. The
        // page stays open with the refused text in its box.
        DialogLayer::create();
        return;
    }
    m_name = text;
    accepted();
}

void SetNameLayer::goRenturnCallback() { back(); }

void SetNameLayer::editBoxEditingDidBegin(EditBox*) { log("setup: name box editing began"); }
void SetNameLayer::editBoxTextChanged(EditBox*, const std::string& text) { log("setup: name box text " + text); }
void SetNameLayer::editBoxReturn(EditBox*) { log("setup: name box return"); }
void SetNameLayer::editBoxEditingDidEnd(EditBox*) { log("setup: name box editing ended"); }

// --- the father page ---

Weak<SetFatherLayer> SetFatherLayer::s_last;

Ptr<SetFatherLayer> SetFatherLayer::create() {
    auto page = makeNode<SetFatherLayer>();
    // The reference is weak: the picker can reach the newest page through last() without keeping
    // it alive.
    if (page) s_last = page;
    return page;
}

const SetNameLayer::Row& SetFatherLayer::row() const {
    static const Row r{.className = "SetFatherLayer",
                       .title = "title_p.png",
                       .portrait = "touxiang_p.png",
                       .defaultNameKey = "defaultFatherName",
                       .givenNameKey = "male_name"};
    return r;
}

// The draw goes into the picker's static numbers, so a picker opened later starts from the values
// the page shows.
void SetFatherLayer::drawNumbers() {
    // Nothing ties the day to the month.
    SetMonthFatherLayer::m_FatherMonth = Random::range(1, 12);
    SetMonthFatherLayer::m_FatherDay = Random::range(1, 30);
}

// These texts come from the lists "month" and "day", while the picker reads "monthList" and
// "dayList". A number must mean the same in both, or the page would show something else after a
// picker hands its texts back.
void SetFatherLayer::takeCommittedTexts() {
    m_monthText = listText("month", SetMonthFatherLayer::m_FatherMonth);
    m_dayText = listText("day", SetMonthFatherLayer::m_FatherDay);
}

void SetFatherLayer::setMonthAndDayStr(const std::string& month, const std::string& day) {
    m_monthText = month;
    m_dayText = day;
    showTexts();
}

void SetFatherLayer::accepted() {
    setVisible(false);
    MainSetLayer::setFatherName(m_name);
    MainSetLayer::setFatherMonth(m_monthText);
    MainSetLayer::setFatherDays(m_dayText);
    // The name and the dates are stored by now; without a setup root there is just no place for
    // the next page.
    auto root = MainSetLayer::last();
    if (!root) return;
    // The daughter page is made at the first acceptance and shown again after that. A new one each
    // time would draw new numbers and lose what the player had entered for her.
    if (!m_madeGirlPage) {
        if (auto girl = SetGirlLayer::create()) root->addChild(girl, MainSetLayer::GirlPageZ, MainSetLayer::GirlPageTag);
        m_madeGirlPage = true;
    }
    MainSetLayer::showPage(MainSetLayer::GirlPageTag);
}

// The page is hidden, not removed, so the picker can hand its texts to it and have showPage bring
// it back.
void SetFatherLayer::openPicker() {
    setVisible(false);
    MainSetLayer::addPopUp(SetMonthFatherLayer::create());
}

void SetFatherLayer::back() {
    // Nothing is written: the setup's choices go with it.
    TextureCache::shared().removeUnusedTextures();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    auto scene = Scene::create();
    scene->setName("MainMenuScene");
    if (auto menu = MainMenuLayer::create()) scene->addChild(menu);
    // The pages are not removed one by one; they go with the scene that is replaced.
    Director::shared().replaceScene(scene, BackFadeSeconds);
    SoundHelper::playBGM(common::getMusicPath("music", MainMenuMusic), true);
}

// --- the daughter page ---

Weak<SetGirlLayer> SetGirlLayer::s_last;

Ptr<SetGirlLayer> SetGirlLayer::create() {
    auto page = makeNode<SetGirlLayer>();
    if (page) s_last = page;
    return page;
}

const SetNameLayer::Row& SetGirlLayer::row() const {
    // hasZodiac makes build add the fourth caption and the zodiac selector, which the father's
    // page does without.
    static const Row r{.className = "SetGirlLayer",
                       .title = "title_nv.png",
                       .portrait = "touxiang_nv.png",
                       .defaultNameKey = "defaultGirlName",
                       .givenNameKey = "female_name",
                       .hasZodiac = true};
    return r;
}

void SetGirlLayer::drawNumbers() {
    SetMonthGirlLayer::m_GirlMonth = Random::range(1, 12);
    SetMonthGirlLayer::m_GirlDay = Random::range(1, 30);
    // The zodiac is drawn separately and does not follow from the birthday.
    SetMonthGirlLayer::m_GirlAnimal = Random::range(1, 12);
}

void SetGirlLayer::takeCommittedTexts() {
    m_monthText = listText("month", SetMonthGirlLayer::m_GirlMonth);
    m_dayText = listText("day", SetMonthGirlLayer::m_GirlDay);
    m_animalText = listText("animals", SetMonthGirlLayer::m_GirlAnimal);
}

// The parameters follow the picker's column order. All three are strings, so the compiler would
// not notice two of them swapped.
void SetGirlLayer::setMonthAndDayStr(const std::string& month, const std::string& day, const std::string& animal) {
    m_monthText = month;
    m_dayText = day;
    m_animalText = animal;
    showTexts();
}

void SetGirlLayer::accepted() {
    setVisible(false);
    MainSetLayer::setGirlName(m_name);
    MainSetLayer::setGirlMonth(m_monthText);
    MainSetLayer::setGirlDays(m_dayText);
    MainSetLayer::setGirlAnimal(m_animalText);
    // The confirmation page is made after the four values are stored, so they are in place from
    // its start.
    MainSetLayer::addPopUp(InfoConfirmLayer::create());
}

void SetGirlLayer::openPicker() {
    setVisible(false);
    MainSetLayer::addPopUp(SetMonthGirlLayer::create());
}

// Unlike the father page's way back, this one stays in the setup. The page is merely hidden and
// keeps its name and choices for the next visit.
void SetGirlLayer::back() {
    setVisible(false);
    MainSetLayer::showPage(MainSetLayer::FatherPageTag);
}

// --- the alert ---

Ptr<DialogLayer> DialogLayer::create() {
    auto alert = makeNode<DialogLayer>();
    auto scene = Director::shared().getRunningScene();
    // Without a running scene the alert is returned but not shown, and it lives only as long as
    // the caller holds it.
    if (alert && scene) scene->addChild(alert, DialogBoxZ);
    return alert;
}

bool DialogLayer::init() {
    if (!Layer::init()) return false;
    setName("DialogLayer");
    // An alpha of 125 out of 255 darkens what lies beneath by about half.
    m_chooseLayer = LayerColor::create({0, 0, 0, 125});
    m_chooseLayer->setName("dimmer");
    addChild(m_chooseLayer);
    // Nothing beneath the alert reacts while it is up.
    TouchListener blocker;
    blocker.priority = DialogBoxChoosePriority;
    blocker.swallowTouches = true;
    // Claims each touch without testing visibility, because the alert is removed when it is done,
    // not hidden.
    blocker.onTouchBegan = [](const Touch&) { return true; };
    m_chooseLayer->addTouchListener(blocker);

    auto box = Sprite::create("images/RollFrame/alterbox.png");
    box->setPosition(WIDTH / 2, HEIGHT / 2);
    m_chooseLayer->addChild(box);
    auto text = TextTables::text(DataRegistry::StoryTxt, "c1").value_or("");
    auto label = Label::create(text, MVFONT, kFontSize);
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    label->setName("alertText");
    box->addChild(label);
    auto ok = frontend::captionedItem("ok", frontend::captioned("images/RollFrame/button.png", "images/RollFrame/sure.png"),
                                      frontend::captioned("images/RollFrame/button_down.png", "images/RollFrame/sure.png"),
                                      [this](MenuItem*) { okCallback(); });
    m_pMenu = Menu::create({ok});
    m_pMenu->setTouchPriority(DialogBoxChoosePriority);
    m_pMenu->setPosition(WIDTH / 2, HEIGHT / 2 - 100);
    m_chooseLayer->addChild(m_pMenu);
    return true;
}

void DialogLayer::okCallback() {
    // The ok button that called this is among the children removed next, so the alert must be held
    // until the end. The blocker hangs on m_chooseLayer and goes with it, which lets touches reach
    // the page again.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
}

}  // namespace game
