/*
 * Assembles a full-screen shop from one row of data: the scene picture first, then the shopkeeper,
 * the goods grid and the close button. build() stores the row that the later steps read, so it has
 * to run before them. Depending on the row, the second part follows at once or waits until the
 * first-visit dialogue reports its end through getBackAction(). The story flag named in the row
 * decides whether that dialogue is due.
 */
#include "street/shop_front_layer.h"

#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/text_tables.h"
#include "model/goods/clothing.h"
#include "model/goods/decorations.h"
#include "model/goods/food.h"
#include "model/goods/prop.h"
#include "model/goods/smithy.h"
#include "story/event.h"
#include "story/game_event.h"
#include "street/place_screen.h"

namespace game {

using namespace engine;

namespace {

enum FrontZ { SceneZ = -1, KeeperZ = 0, ShopZ = 1, CloseZ = 2 };

int flagStatus(const char* name) { return PlaceScreen::flagStatus(name); }
void setFlag(const char* name, int status) { PlaceScreen::setFlag(name, status); }

}  // namespace

// The goods are given as a function without captures, so the list is made when a front opens and
// not when this constant is initialised.
const ShopFrontRow CanteenLayer::Row = {
    .className = "CanteenLayer",
    .titleList = "streetArray",
    .titleEntry = 9,
    .kind = "food",
    .goods = [] { return makeGoodsList(Food::getFood()); },
    .scenePicture = "images/gameScene/ChangJing_3.png",
    .keeperPicture = "images/npc/LiHui_6.png",
    .firstVisitFlag = First_Enter_Canteen,
    .dialogueKey = "canteen",
};
const ShopFrontRow EarringLoftLayer::Row = {
    .className = "EarringLoftLayer",
    .titleList = "streetArray",
    .titleEntry = 5,
    .kind = "earrings",
    .goods = [] { return makeGoodsList(Decorations::getDefaultDecorations("earrings")); },
    .scenePicture = "images/gameScene/ChangJing_16.png",
    .keeperPicture = "images/npc/LiHui_15.png",
    .keeperLeft = 10,
    .firstVisitFlag = First_Enter_EarringLoft,
    .dialogueKey = "earringLoft",
};
const ShopFrontRow GoldLoftLayer::Row = {
    .className = "GoldLoftLayer",
    .titleList = "streetArray",
    .titleEntry = 4,
    .kind = "necklace",
    .goods = [] { return makeGoodsList(Decorations::getDefaultDecorations("necklace")); },
    .scenePicture = "images/gameScene/ChangJing_14.png",
    .keeperPicture = "images/npc/LiHui_10.png",
    .firstVisitFlag = First_Enter_GoldLoft,
    .dialogueKey = "goldLoft",
    .buildsAfterDialogue = true,
};
const ShopFrontRow GreateLoftLayer::Row = {
    .className = "GreateLoftLayer",
    .titleList = "streetArray",
    .titleEntry = 3,
    .kind = "clothing",
    // The goods model has no clothes for her at 18: the shop gets no list.
    .goods = [] {
        // GoodsList() is a null pointer, not an empty list, so code that reads the shop's goods
        // has to test for it.
        auto clothes = Clothing::getDefaultClothing();
        return clothes.empty() ? GoodsList() : makeGoodsList(clothes);
    },
    .scenePicture = "images/gameScene/ChangJing_8.png",
    .keeperPicture = "images/npc/LiHui_4.png",
    .keeperLeft = -40,
    .firstVisitFlag = First_Enter_GreatLoft,
    .dialogueKey = "greatloft",
    .buildsAfterDialogue = true,
};
const ShopFrontRow NorthSouthGoodsLayer::Row = {
    .className = "NorthSouthGoodsLayer",
    .titleList = "streetArray",
    .titleEntry = 6,
    .kind = "groceries",
    .goods = [] { return makeGoodsList(Prop::getDefaultProp("groceries")); },
    .scenePicture = "images/gameScene/ChangJing_6.png",
    .keeperPicture = "images/npc/LiHui_11.png",
    .keeperLeft = 10,
    .firstVisitFlag = First_Enter_NorthSouthGoods,
    .dialogueKey = "northSouthGoods",
};
const ShopFrontRow SmithyLayer::Row = {
    .className = "SmithyLayer",
    .titleList = "streetArray",
    .titleEntry = 7,
    .kind = "smithy",
    .goods = [] { return makeGoodsList(Smithy::getDefaultSmithy()); },
    .scenePicture = "images/gameScene/ChangJing_4.png",
    .keeperPicture = "images/npc/LiHui_24.png",
    .keeperLeft = -40,
    .firstVisitFlag = First_Enter_Smithy,
    .dialogueKey = "smithy",
    .buildsAfterDialogue = true,
    .keeperTag = SmithyLayer::KeeperTag,
};

std::string ShopFrontLayer::titleOf(const ShopFrontRow& row) {
    return TextTables::listText(DataRegistry::GostreetstringsTxt, row.titleList, row.titleEntry).value_or("");
}

// Used for the dialogue's portrait and for the standing figure, so the two line up. With an OFFSET
// of 20, a keeperLeft of -40 gives x = -40 + 10 = -30.
Vec2 ShopFrontLayer::portraitPoint(const ShopFrontRow& row) { return {row.keeperLeft + 0.5f * OFFSET, 0}; }

bool ShopFrontLayer::build(const ShopFrontRow& row) {
    if (!Layer::init()) return false;
    m_row = &row;
    setName(row.className);

    auto scenePicture = Sprite::create(row.scenePicture);
    scenePicture->setName("scenePicture");
    scenePicture->setScale(SceneScale);
    scenePicture->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(scenePicture, SceneZ);

    if (row.buildsAfterDialogue) {
        // Until the dialogue ends, the shopkeeper, shop and close menu pointers are null, so
        // callers of the getters have to expect that on a first visit.
        if (flagStatus(row.firstVisitFlag) == 0) {
            playDialogue(row.dialogueKey);
            return true;  // the rest comes when the dialogue ends
        }
        addKeeperShopAndClose();
        return true;
    }
    // The step runs before the shopkeeper is chosen: the canteen's meeting already shows the
    // guest at the counter.
    firstVisitStep();
    addKeeperShopAndClose();
    return true;
}

// The flag is set as soon as the dialogue has been started, so a visit cut short still counts as
// the first.
void ShopFrontLayer::firstVisitStep() {
    if (flagStatus(m_row->firstVisitFlag) != 0) return;
    playDialogue(m_row->dialogueKey);
    setFlag(m_row->firstVisitFlag, 1);
}

void ShopFrontLayer::playDialogue(const char* key) {
    PlaceScreen::playDialogue(key, portraitPoint(*m_row), selfAs<ShopFrontLayer>());
}

// Must run once per front, since a second call would add another figure, grid and close menu. The
// picture and the goods come from virtual methods called at this moment, so they follow the flags
// as they stand now.
void ShopFrontLayer::addKeeperShopAndClose() {
    m_keeper = Sprite::create(keeperPicture());
    m_keeper->setName("shopkeeper");
    m_keeper->setAnchorPoint({0, 0});
    m_keeper->setPosition(portraitPoint(*m_row));
    addChild(m_keeper, KeeperZ, m_row->keeperTag);

    m_shop = ShopLayer::create(titleOf(*m_row), m_row->kind, goods(), m_row->mode);
    // Without a shop the front still gets its close button, so the player can leave.
    if (m_shop) addChild(m_shop, ShopZ, m_row->shopTag);

    m_closeMenu = PlaceScreen::createCloseMenu([this] { close(); });
    addChild(m_closeMenu, CloseZ);
}

// The first test drops the end of a dialogue played over a finished front. The second drops any
// call once the rest is built: a first visit comes in with flag 0 and leaves with 1, so a repeated
// call returns here.
void ShopFrontLayer::getBackAction() {
    if (!m_row->buildsAfterDialogue || flagStatus(m_row->firstVisitFlag) != 0) return;
    // The dialogue has ended: the front opens for business.
    addKeeperShopAndClose();
    PlaceScreen::bringGirlToFront();
    setVisible(true);
    setFlag(m_row->firstVisitFlag, 1);
}

void ShopFrontLayer::close() { PlaceScreen::close(self(), opener()); }


// --- the canteen ---

void CanteenLayer::firstVisitStep() {
    // The meeting goes before the ordinary greeting and sets both flags, so the greeting is not
    // played on a later visit. A player who first came with the exam flag at 0 hears the greeting,
    // and the meeting still plays once that flag is 1.
    if (flagStatus(First_QinJianQuan_Exam) == 1 && flagStatus(First_Meet_Qin_Jianquan) == 0) {
        playDialogue("meetQinJianquan");
        setFlag(First_Meet_Qin_Jianquan, 1);
        setFlag(First_Enter_Canteen, 1);
    } else if (flagStatus(First_Enter_Canteen) == 0) {
        playDialogue("canteen");
        setFlag(First_Enter_Canteen, 1);
    }
}

std::string CanteenLayer::keeperPicture() const {
    return flagStatus(First_Meet_Qin_Jianquan) == 1 ? "images/npc/LiHui_79.png" : Row.keeperPicture;
}

}  // namespace game
