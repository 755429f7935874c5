/*
 * Plays one visit, in which age and then costume decide between being turned away and being
 * offered a companion. init picks the opening dialogue and raises m_isLeave on the two refusals.
 * createChooseLayer puts up the buttons, whose position onChoice uses to charge the girl or play
 * the lack of money, and afterChoice ends both outcomes in the night.
 */
#include "adventure/yi_hong_yuan_layer.h"

#include "adventure/adventure_dialogue.h"
#include "foundation/config.h"
#include "foundation/music.h"
#include "foundation/sound_helper.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/property.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kTooYoung = "yihongyuan1";
constexpr const char* kAsHerself = "yihongyuan2";
constexpr const char* kLetIn = "yihongyuan3";
constexpr const char* kEvening = "yihongyuan4";
constexpr const char* kNoMoney = "yihongyuanNoMoney";
constexpr const char* kMorning = "yihongyuan5";

constexpr int kEvil = 1, kTreason = 2, kFatigue = -50;
// The lines of the evening the chosen companion speaks (from 0).
constexpr size_t kHerLines[] = {0, 2};

}  // namespace

// The row number is the button position that onChoice receives, so the order must match both the
// buttons and their labels.
const std::array<YiHongYuanLayer::Companion, 5>& YiHongYuanLayer::companions() {
    static const std::array<Companion, 5> table = {{
        {1000, 42, "meiHua"},
        {900, 45, "juHua"},
        {800, 43, "lanHua"},
        {700, 44, "heHua"},
        {200, 46, "caiHua"},
    }};
    return table;
}

void YiHongYuanLayer::addKeys(std::vector<DialogueKey>& keys) {
    for (const char* key : {kTooYoung, kAsHerself, kLetIn, kEvening, kNoMoney, kMorning})
        keys.push_back({RiskDataFile, key, DialogForm::LineList});
}

bool YiHongYuanLayer::init() {
    if (!Layer::init()) return false;
    setName("YiHongYuanLayer");
    m_isFirst = true;
    m_isLeave = false;
    // It plays on after the visit.
    SoundHelper::playBGM(common::getMusicPath("music", MusicId), true);
    // Age is tested before costume: a girl of 15 wearing both 76 and 28 still hears kTooYoung. One
    // half of the disguise without the other counts as coming as herself.
    auto* girl = Girl::sharedGirl();
    if (girl->getAge() < AgeFrom) {
        m_isLeave = true;
        playCentred(riskDialog(kTooYoung));
    } else if (girl->getClothesID() == DisguiseClothesId && girl->getHairID() == DisguiseHairId) {
        playCentred(riskDialog(kLetIn));
    } else {
        m_isLeave = true;
        playCentred(riskDialog(kAsHerself));
    }
    return true;
}

void YiHongYuanLayer::afterChoice() {
    // The evening's lines have ended, paid for or not.
    spendTheNight(2, kMorning, TownPicture);
}

void YiHongYuanLayer::createChooseLayer() {
    const auto labels = riskTexts("yihongyuanNPC");
    std::vector<ChoiceOverlay::Button> buttons;
    // A missing label leaves an empty string instead of dropping the button, so later positions
    // still match their rows.
    for (size_t i = 0; i < companions().size(); ++i)
        buttons.push_back({companions()[i].name, i < labels.size() ? labels[i] : std::string()});
    openChoice(std::move(buttons), DialogBoxChooseLayerZ, [this](int position) { onChoice(position); });
}

void YiHongYuanLayer::onChoice(int position) {
    const bool listed = position >= 0 && size_t(position) < companions().size();
    auto* info = MainPersonInfo::sharedMainPersonInfo();
    // The range test comes first because the price look-up indexes the table. Having exactly the
    // price is not enough: 1000 is refused for the first companion, while 1001 leaves 1.
    if (!listed || info->getNumberMoney() <= companions()[size_t(position)].price) {
        playCentred(riskDialog(kNoMoney));
        return;
    }
    const Companion& her = companions()[size_t(position)];
    // The setters are handed changes, not totals, hence the negative price.
    info->setMoney(-her.price);
    Property::sharedProperty()->setEvil(kEvil);
    Property::sharedProperty()->setTreason(kTreason);
    info->setFatigue(kFatigue);
    DialogList lines = riskDialog(kEvening);
    for (size_t at : kHerLines)
        if (at < lines->size()) (*lines)[at]->changeNPCId(her.speaker);
    playCentred(lines);
}

}  // namespace game
