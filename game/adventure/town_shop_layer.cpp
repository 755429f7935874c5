/*
 * Builds a town shop from a constant row that names its picture, keeper, title, stock and flags.
 * initShop stores the row and runs the building steps, all of which read it; the title found with
 * the background is later given to the shop grid. The pack's clothes join the stock on the way,
 * and two story flags keep the first-visit dialogue and the pack from coming twice. The close
 * button leads back to the opener, while the end of a dialogue just records the visit.
 */
#include "adventure/town_shop_layer.h"

#include <nlohmann/json.hpp>

#include "adventure/adventure_dialogue.h"
#include "engine/sprite.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "model/goods/goods_tables.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

const TownShopRow& TownShopLayer::shiGuangWuRow() {
    static const TownShopRow row{
        .className = "ShiGuangWuLayer",
        .kind = Shi_Guang_Wu,
        .titleList = "heiShuiTownSGW",
        .titleEntry = 1,
        .firstVisitFlag = First_Enter_ShiGuangWu,
        .firstVisitKey = nullptr,
        .background = "images/gameScene/ChangJing_51.png",
        .portrait = "images/npc/LiHui_96.png",
    };
    return row;
}

const TownShopRow& TownShopLayer::yeShiJieRow() {
    static const TownShopRow row{
        .className = "YeShiJieLayer",
        .kind = Ye_Shi_Jie,
        .titleList = "xiangheTown",
        .titleEntry = 4,
        .firstVisitFlag = First_Enter_YeShiJie,
        .firstVisitKey = "yeshijie",
        .background = "images/gameScene/ChangJing_40.png",
        .portrait = "images/npc/LiHui_53.png",
    };
    return row;
}

const TownShopRow& TownShopLayer::mingGuWuRow() {
    static const TownShopRow row{
        .className = "MingGuWuLayer",
        .kind = Ming_Gu_Wu,
        .titleList = "xiangheTown",
        .titleEntry = 5,
        .firstVisitFlag = First_Enter_MingGuWu,
        .firstVisitKey = "mingGuWu",
        .background = "images/gameScene/ChangJing_47.png",
        .portrait = "images/npc/LiHui_86.png",
        .packRow = 2,
        .packList = "clothingHeFu",
        .packFlag = Buy_MingGuWu_Clothes,
    };
    return row;
}

const TownShopRow& TownShopLayer::tianZhuFangRow() {
    static const TownShopRow row{
        .className = "TianZhuFangLayer",
        .kind = Tian_Zhu_Fang,
        .titleList = "xiangheTown",
        .titleEntry = 6,
        .firstVisitFlag = First_Enter_TianZhuFang,
        .firstVisitKey = "tianZhuFang",
        .background = "images/gameScene/ChangJing_49.png",
        .portrait = "images/npc/LiHui_94.png",
        .packRow = 4,
        .packList = "clothingYinDuFu",
        .packFlag = Buy_TianZhuFang_Clothes,
    };
    return row;
}

void TownShopLayer::addKeys(std::vector<DialogueKey>& keys) {
    // The ShiGuangWu row is left out because its firstVisitKey is null and there is no key to
    // check.
    for (const TownShopRow* row : {&yeShiJieRow(), &mingGuWuRow(), &tianZhuFangRow()})
        keys.push_back({RiskDataFile, row->firstVisitKey, DialogForm::LineList});
}

std::vector<int> TownShopLayer::addClothingExtentPackage(const TownShopRow& row) {
    // Rows without a pack leave here, before their null packFlag and packList are read.
    if (!row.packRow) return {};
    auto flag = GameEvent::getEventByEventName(row.packFlag);
    if (!flag || flag->getEventStatus() != 0 || !goodstables::shopMallOwned(row.packRow)) return {};
    // The flag is set as the ids are handed out, so the caller must store them: a second call
    // returns an empty list. While the pack is not owned the flag stays 0, and a purchase made
    // later still brings the clothes on the next visit.
    flag->setEventStatus(1);
    return goodstables::shopList(row.packList);
}

bool TownShopLayer::initShop(const TownShopRow& row) {
    if (!Layer::init()) return false;
    // Must come before the steps below, which all read the row through m_row. loadBg also has to
    // run before createKnapsack, since it fills the title that the grid shows.
    m_row = &row;
    setName(row.className);
    loadBg();
    createFirstDialog();
    loadPerson();
    createKnapsack();
    createCloseMenu();
    return true;
}

void TownShopLayer::loadBg() {
    // Entries are counted from 1 in the rows, so titleEntry 4 reads index 3 of the list.
    m_title = riskTexts(m_row->titleList).at(size_t(m_row->titleEntry - 1));
    auto bg = Sprite::create(m_row->background);
    bg->setName("shopPicture");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg, -1);
}

Vec2 TownShopLayer::keeperPoint() { return {0.5f * OFFSET, 0}; }

void TownShopLayer::loadPerson() {
    auto keeper = Sprite::create(m_row->portrait);
    keeper->setName("shopkeeper");
    keeper->setAnchorPoint({0, 0});
    keeper->setPosition(keeperPoint());
    addChild(keeper, 1);
}

void TownShopLayer::createKnapsack() {
    // The pack's clothes are written into the stock as they come, so that a visit without a
    // purchase keeps them for the rest of the play.
    if (auto pack = addClothingExtentPackage(*m_row); !pack.empty()) {
        Json& clothing = DataRegistry::DefaultTxt[m_row->kind]["clothing"];
        // A missing entry comes back as null and is made an empty array, so that the ids can be
        // pushed onto it.
        if (!clothing.is_array()) clothing = Json::array();
        for (int id : pack) clothing.push_back(id);
    }
    // Asks for the goods after the pack has been written, so new clothes are on sale during this
    // same visit.
    m_shop = ShopLayer::create(m_title, m_row->kind, ShopLayer::townShopGoods(m_row->kind));
    addChild(m_shop, ShopZ);
}

void TownShopLayer::createCloseMenu() {
    Weak<TownShopLayer> weak = selfAs<TownShopLayer>();
    // The place owns this menu, so the callback holds the place weakly; a strong reference would
    // let the two keep each other alive.
    m_closeMenu = PlaceScreen::createCloseMenu([weak] {
        auto me = weak.lock();
        if (!me || me->m_handedBack) return;
        // Marks the place as handed back before closing, so a second tap does nothing.
        me->m_handedBack = true;
        PlaceScreen::close(me, me->opener());
    });
    addChild(m_closeMenu, ShopZ + 1);
}

void TownShopLayer::playAtKeeper(const DialogList& lines) {
    playDialog(lines, keeperPoint(), selfAs<TownShopLayer>());
}

void TownShopLayer::createFirstDialog() {
    auto flag = GameEvent::getEventByEventName(m_row->firstVisitFlag);
    // The key is passed on unchecked, so a row used with initShop needs a firstVisitKey.
    if (flag && flag->getEventStatus() == 0) playAtKeeper(riskDialog(m_row->firstVisitKey));
}

// The flag is set at the end of the dialogue and not at its start, so leaving before then lets it
// play again on the next visit. Nothing closes here; that is left to the close button.
void TownShopLayer::getBackAction() {
    if (auto flag = GameEvent::getEventByEventName(m_row->firstVisitFlag); flag && flag->getEventStatus() == 0)
        flag->setEventStatus(1);
}

}  // namespace game
