/*
 * Runs the travelling merchant's visit from the moment the layer is made to the hand-back.
 * Building the layer pauses the month, starts the first dialogue and lays out a freshly drawn shop
 * with a close button. The end of that dialogue arrives in getBackAction, which plays the second
 * one and opens the two-way question. Declining and the close button both end in closeVisit, which
 * clears the screen and then calls the daily runner, held weakly for the whole class.
 */
#include "plot/meet_businessman_layer.h"


#include "engine/notifications.h"
#include "engine/random.h"
#include "foundation/config.h"
#include "foundation/data_registry.h"
#include "foundation/text_tables.h"
#include "home/captioned_picture.h"
#include "home/girl_layer.h"
#include "model/goods/goods_tables.h"
#include "model/goods/prop.h"
#include "plot/plot_dialogue.h"
#include "plot/plot_links.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCloseX = 670;
constexpr float kCloseY = 40;

}  // namespace

Ptr<MeetBusinessmanLayer> MeetBusinessmanLayer::create() { return makeNode<MeetBusinessmanLayer>(); }

Ptr<Node> MeetBusinessmanLayer::open(const Ptr<BackActionDelegate>& runner) {
    auto merchant = create();
    setDailyDelegate(runner);
    return merchant;
}

// Draws without replacement: each id picked is erased from the local pool, so a place in the list
// can come up only once. A list of 38 ids or fewer is offered whole in random order, and an empty
// list gives an empty offer.
std::vector<int> MeetBusinessmanLayer::drawOffer() {
    std::vector<int> pool = goodstables::shopList("mysteriousBusinessman");
    std::vector<int> offer;
    for (int n = 0; n < Show_Business_Goods_Count && !pool.empty(); ++n) {
        // The draw counts from 1, so with 5 ids left a draw of 5 becomes index 4, the last one.
        const int i = Random::upTo(int(pool.size())) - 1;
        offer.push_back(pool[size_t(i)]);
        pool.erase(pool.begin() + i);
    }
    return offer;
}

bool MeetBusinessmanLayer::init() {
    if (!Layer::init()) return false;
    setName("MeetBusinessmanLayer");
    // Nothing in this class posts a matching resume; going on is left to the runner that
    // closeVisit calls.
    NotificationCenter::shared().post(PAUSE_EVENT);

    auto bg = Sprite::create(Background);
    bg->setName("merchantBackground");
    bg->setScale(2);
    bg->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(bg);

    showBox("meetBusinessman0");
    m_isFirst = true;

    auto portrait = Sprite::create(Portrait);
    portrait->setName("merchantPortrait");
    portrait->setAnchorPoint({0, 0});
    portrait->setPosition(0, 0);
    addChild(portrait);

    // Treasures first, then groceries, then props, each in the order drawn; an id no table
    // holds gives no good.
    auto goods = std::make_shared<std::vector<GoodsPtr>>();
    for (const auto& good : Prop::getPropOrGroceriesOrTreasures(drawOffer())) goods->push_back(good);
    const std::string title = TextTables::text(DataRegistry::OtherTxt, "mysteriousBusinessman").value_or("");
    // Null when no shop has been registered; the visit then runs with the dialogue and the close
    // button alone.
    m_shop = PlotLinks::makeShop(title, ShopKind, goods);
    if (m_shop) addChild(m_shop);

    auto close = MenuItemSprite::create(captionedPicture("images/Bags/Anniu1.png", "images/Common/guanbi.png"),
                                        captionedPicture("images/Bags/AnniuAnxia1.png", "images/Common/guanbi-anxia.png"),
                                        [this](MenuItem*) { closeVisit(); });
    close->setName("close");
    close->setAnchorPoint({0, 0});
    close->setPosition(kCloseX + OFFSET * 1.5f, kCloseY);
    auto menu = Menu::create({close});
    menu->setName("closeMenu");
    menu->setPosition(0, 0);
    addChild(menu);

    setVisible(true);
    return true;
}

Ptr<DialogBoxLayer> MeetBusinessmanLayer::showBox(const char* key) {
    return showPlotBox(Dialog::create(PlotDialogFiles::Daily, key)->getDialogs_A(), selfAs<MeetBusinessmanLayer>());
}

// Both dialogue boxes report their end here. Only the first may open the question, so m_isFirst is
// cleared once the second box is up, and that box's own end returns at the top.
void MeetBusinessmanLayer::getBackAction() {
    if (!m_isFirst) return;
    m_dialogLayer = showBox("meetBusinessman1");
    m_isFirst = false;

    ChoiceOverlay::Options ask;
    std::vector<std::string> labels;
    for (int i = 0; i < 2; ++i) labels.push_back(TextTables::choiceText(DataRegistry::OtherTxt, "browseOrNo", i).value_or(""));
    ask.buttons = {{"browse", labels[0]}, {"decline", labels[1]}};
    ask.firstTag = BrowseTag;
    // The overlay's callback holds the layer weakly, so an answer that comes after the layer is
    // gone does nothing.
    Weak<MeetBusinessmanLayer> weak = selfAs<MeetBusinessmanLayer>();
    m_chooseLayer = ChoiceOverlay::open(ask, [weak](int tag) {
        if (auto me = weak.lock()) me->answer(tag);
    });
}

// Browsing only takes the question box away, leaving the shop and its close button in charge of
// the visit. Any other tag ends the visit at once.
void MeetBusinessmanLayer::answer(int tag) {
    if (auto question = m_dialogLayer.lock()) question->removeFromParent();
    if (tag == BrowseTag) {
        // Under every screen while the shop is open.
        if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setZOrder(-1);
        return;
    }
    closeVisit();
}

// The flag lets the runner be called back only once, however often the visit is closed.
void MeetBusinessmanLayer::closeVisit() {
    if (m_isClosed) return;
    m_isClosed = true;
    // Removal from the parent may drop the last reference to this layer, so one is held until the
    // runner has been called.
    auto keep = self();
    removeAllChildren();
    removeFromParent();
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setVisible(false);
    if (auto runner = m_dailyDelegate.lock()) runner->getBackAction();
}

}  // namespace game
