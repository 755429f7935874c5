/*
 * Shows the card of one bag item and carries out its button: wear or use the item, record it for
 * the wardrobe, or close. init picks the button from the item's type and two static flags. A close
 * or a successful wear ends in finish; using a prop or being refused goes through playDialogue,
 * which hides the bag, the grid and the card until the dialogue's end calls getBackAction. Both
 * ends call the shared delegate before they remove the card.
 */
#include "home/bags_goods_explain_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/log.h"
#include "foundation/config.h"
#include "foundation/option_services.h"
#include "foundation/text_tables.h"
#include "home/bags_goods_grid_layer.h"
#include "home/dressing_room_collection.h"
#include "home/girl_layer.h"
#include "model/bags_goods_layer.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "story/dialog_box_layer.h"

namespace game {

using namespace engine;

// Both flags are shared by all cards and init only ever turns them off, so they have to be set
// anew before a card is made.
bool BagsGoodsExplainLayer::m_isShowUseBtn = true;
bool BagsGoodsExplainLayer::m_RecordBtn = true;
// Held weakly: the card does not keep the screen behind it alive, and once that is gone both ends
// skip the call.
Weak<BackActionDelegate> BagsGoodsExplainLayer::m_delegate;

namespace {

// Where the figure stands while the bag is open, and while the card's dialogue plays.
constexpr float kFigureBesideBagX = -280;
// The girl's face in a refusal.
constexpr int kRefusalFace = 4;

std::string other(const char* key) { return TextTables::text(DataRegistry::OtherTxt, key).value_or(""); }

// Gives null when no scene is running; setVisibleIfThere accepts that, so callers need no test of
// their own.
Ptr<Node> sceneChild(int tag) {
    auto scene = Director::shared().getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

void setVisibleIfThere(const Ptr<Node>& node, bool visible) {
    if (node) node->setVisible(visible);
}

// Gives null, with a log line, when the item's class does not match its type name; callers then
// skip the step.
template <class T>
std::shared_ptr<T> as(const GoodsPtr& item) {
    auto typed = std::dynamic_pointer_cast<T>(item);
    if (!typed) log("bag card: the " + item->getGoodsType() + " item " + std::to_string(item->getID()) + " is not of its kind");
    return typed;
}

}  // namespace

// --- building ---

Ptr<BagsGoodsExplainLayer> BagsGoodsExplainLayer::createHair(const GoodsPtr& item) { return makeNode<BagsGoodsExplainLayer>(item); }
// The creators all do the same: init reads the kind from the item, so which one is called makes no
// difference to the card.
Ptr<BagsGoodsExplainLayer> BagsGoodsExplainLayer::createProp(const GoodsPtr& item) { return makeNode<BagsGoodsExplainLayer>(item); }
Ptr<BagsGoodsExplainLayer> BagsGoodsExplainLayer::createClothes(const GoodsPtr& item) { return makeNode<BagsGoodsExplainLayer>(item); }
Ptr<BagsGoodsExplainLayer> BagsGoodsExplainLayer::createDecoration(const GoodsPtr& item) { return makeNode<BagsGoodsExplainLayer>(item); }
Ptr<BagsGoodsExplainLayer> BagsGoodsExplainLayer::createSmithy(const GoodsPtr& item) { return makeNode<BagsGoodsExplainLayer>(item); }

void BagsGoodsExplainLayer::setDelegate(const Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

// Jewels share one picture, and weapon and equip another; any other type names its own file, as
// "hair" gives images/Bags/Prop/hair.png. A new wearable type therefore needs a picture of its
// name or a case here.
std::string BagsGoodsExplainLayer::useLabel(const std::string& t) {
    if (t == "necklace" || t == "earrings") return "images/Bags/Prop/peidai.png";
    if (t == "weapon" || t == "equip") return "images/Bags/Prop/equip.png";
    return "images/Bags/Prop/" + t + ".png";
}

std::vector<std::string> BagsGoodsExplainLayer::infoLines(Goods& item) {
    // The item's own lines stay first; clothes then add the season and the wearing conditions, a
    // prop adds its kind, and other types add nothing.
    std::vector<std::string> lines = item.getAllInfo();
    const std::string& t = item.getGoodsType();
    if (t == "clothes") {
        auto* clothes = dynamic_cast<Clothing*>(&item);
        const std::string season = clothes ? clothes->getSeason() : "";
        lines.push_back(season == "summer" ? "服装：【薄】" : season == "winter" ? "服装：【厚】" : "");
        // What she must be to wear it, so that a refusal is not a riddle.
        if (clothes)
            for (const auto& condition : clothes->getConditionStringArray()) lines.push_back(condition);
    } else if (t == "prop") {
        static const std::pair<const char*, const char*> kTypes[] = {
            {"bo", "类型：舶"}, {"ancient", "类型：古"}, {"wood", "类型：木"}, {"stone", "类型：石"}, {"jade", "类型：玉"}};
        auto* prop = dynamic_cast<Prop*>(&item);
        std::string line;
        for (const auto& [classify, text] : kTypes)
            if (prop && prop->getClassify() == classify) line = text;
        lines.push_back(line);
    }
    return lines;
}

bool BagsGoodsExplainLayer::init(const GoodsPtr& item) {
    if (!item) return false;
    const std::string& t = item->getGoodsType();
    // The card's own tests on the opener's flags.
    if (t == "groceries" || t == "treasures") m_isShowUseBtn = false;
    if (t == "weapon" || t == "equip") m_RecordBtn = false;

    Ptr<MenuItem> action;
    // Use comes before record: the record button appears only where use is off, and a weapon or
    // equip then gets neither.
    if (m_isShowUseBtn) {
        std::string label = useLabel(t);
        // Cuts the four characters of ".png", so hair.png becomes hair-anxia.png; whatever
        // useLabel returns must end in an extension of that length.
        std::string pressed = label.substr(0, label.size() - 4) + "-anxia.png";
        action = createMenuItem(label, pressed, [this](MenuItem*) { onUse(); });
        action->setName("useGoods");
    } else if (m_RecordBtn) {
        action = createMenuItem("images/dressRoom/buy.png", "images/dressRoom/buy-anxia.png",
                                [this](MenuItem*) { onRecord(); });
        action->setName("recordGoods");
    }
    auto close = createMenuItem("images/Bags/Prop/Guanbi.png", "images/Bags/Prop/GuanbiAnxia.png",
                                [this](MenuItem*) { onClose(); });
    close->setName("closeGoods");
    // With both flags off, action is still null here and the close button is the only one handed
    // over.
    if (!initCard(item, infoRows(infoLines(*item), laterLinesColor(t)), action, close)) return false;
    setName("BagsGoodsExplainLayer");
    return true;
}

// --- the buttons ---

void BagsGoodsExplainLayer::finish() {
    // The delegate's call or the removal may drop the last reference to the card, so keep holds it
    // to the end. The parent is tested because the delegate may already have taken the card off.
    auto keep = selfAs<BagsGoodsExplainLayer>();
    if (auto d = m_delegate.lock()) d->getBackAction();
    if (getParent()) removeFromParent();
}

void BagsGoodsExplainLayer::onClose() { finish(); }

void BagsGoodsExplainLayer::onUse() {
    // keep matters most for a prop: if no dialogue can be shown, playDialogue ends the card at
    // once, and useProp still reads m_Goods afterwards.
    auto keep = selfAs<BagsGoodsExplainLayer>();
    setVisibleIfThere(sceneChild(BlurBgTag), false);
    if (m_GoodsType == "prop") {
        useProp();
        return;
    }
    if (!wear()) return;  // her refusal plays; the card ends after it
    if (auto grid = BagsGoodsGridLayer::getSharedBagsGoodsGrid()) {
        grid->initTableView();
        grid->setDotSpPosition();
    }
    finish();
}

// The effects are applied and the dialogue started before the prop leaves the bag. The end of the
// dialogue, not this method, closes the card.
void BagsGoodsExplainLayer::useProp() {
    createPropDialog();
    // Of two props with the same id only the one tapped goes.
    auto& props = BagsGoodsLayer::m_PropArray;
    // Compares the objects, not their ids. The card's own m_Goods keeps the prop alive after the
    // erase.
    auto it = std::find_if(props.begin(), props.end(), [&](const PropPtr& p) { return p.get() == m_Goods.get(); });
    if (it != props.end()) props.erase(it);
    if (auto grid = BagsGoodsGridLayer::getSharedBagsGoodsGrid()) grid->reloadPages();
}

// True means the card can end now; false means a refusal is playing and getBackAction will end it.
// An item of the wrong class, or a type not named below, changes nothing and still gives true.
// Each branch tells both Girl and BagsGoodsLayer, so a new type needs both calls.
bool BagsGoodsExplainLayer::wear() {
    Girl* girl = Girl::sharedGirl();
    const std::string& t = m_GoodsType;
    const std::string& name = m_Goods->getGoodsName();
    const bool ageFits = BagsGoodsLayer::judgeGoodsAge(*m_Goods);
    if (t == "hair") {
        if (!ageFits) {
            createGoodsDisabledDialogByAge(name);
            return false;
        }
        if (auto hair = as<Hair>(m_Goods)) {
            girl->setHair(hair->getFrame(), hair->getID());
            BagsGoodsLayer::changeBagHair(hair);
        }
    } else if (t == "clothes") {
        auto clothes = as<Clothing>(m_Goods);
        // Age counts first, then the conditions in order until one fails: with three conditions
        // and the second unmet, the third is never looked at.
        bool fits = ageFits;
        for (size_t i = 0; fits && clothes && i < clothes->getConditionArray().size(); ++i)
            fits = judgeClothesCondition(i);
        if (!fits) {
            createGoodsDisabledDialogByCondition(name);
            return false;
        }
        if (clothes) {
            girl->setClothes(clothes->getFrame(), clothes->getID());
            BagsGoodsLayer::changeBagClothes(clothes);
        }
    } else if (t == "necklace" || t == "earrings") {
        if (!ageFits) {
            createGoodsDisabledDialogByCondition(name);
            return false;
        }
        if (auto jewel = as<Decorations>(m_Goods)) {
            if (t == "necklace") {
                girl->setNecklace(jewel->getFrame(), jewel->getID());
                BagsGoodsLayer::changeBagNecklace(jewel);
            } else {
                girl->setEarrings(jewel->getFrame(), jewel->getID());
                BagsGoodsLayer::changeBagEarrings(jewel);
            }
        }
    } else if (t == "weapon" || t == "equip") {
        // No age or condition test holds back a weapon or equip, so this branch has no refusal.
        if (auto smithy = as<Smithy>(m_Goods)) {
            if (t == "weapon") {
                girl->setWeaponID(smithy->getID());
                BagsGoodsLayer::changeBagWeapon(smithy);
            } else {
                girl->setEquipID(smithy->getID());
                BagsGoodsLayer::changeBagEquip(smithy);
            }
        }
    }
    return true;
}

// A condition that is not there cannot fail: an index past the end, a null entry or an item that
// is not clothing gives true. Otherwise the condition's type is the key under which the current
// value is looked up, and the condition judges that value.
bool BagsGoodsExplainLayer::judgeClothesCondition(size_t index) const {
    auto clothes = std::dynamic_pointer_cast<Clothing>(m_Goods);
    if (!clothes || index >= clothes->getConditionArray().size()) return true;
    const auto& condition = clothes->getConditionArray()[index];
    return !condition || condition->isMetBy(GameDataHandle::getTempValueByKey(condition->getConditionType()));
}

void BagsGoodsExplainLayer::onRecord() {
    auto keep = selfAs<BagsGoodsExplainLayer>();
    switch (DressingRoomCollection::record(m_GoodsType, m_Goods->getID())) {
        case DressingRoomCollection::Recording::AlreadyRecorded:
            createTooltip(1);
            return;  // the card stays
        case DressingRoomCollection::Recording::Recorded:
            // Said once the record is written: a write that fails stops before it.
            createTooltip(2);
            break;
        case DressingRoomCollection::Recording::NotRecordable:
            // A type the wardrobe does not take leaves a log line and no tooltip, and the card
            // still closes.
            log("bag card: a " + m_GoodsType + " item is not recorded for the wardrobe");
            break;
    }
    finish();
}

void BagsGoodsExplainLayer::createTooltip(int kind) {
    // 1 says the item was recorded before; any other number says the record succeeded.
    OptionServices::createTooltip(kind == 1 ? "haveRecorded" : "recordSucceed");
}

// --- dialogues ---

std::string BagsGoodsExplainLayer::propSummary(const std::vector<std::string>& keys) {
    // Positions 1 and 2 of the propRemind list frame the names: for two keys labelled A and B the
    // result is the first text, then "A,B", then the second.
    auto remind = [](int position) {
        return TextTables::listText(DataRegistry::OtherTxt, "propRemind", position).value_or("");
    };
    std::string names;
    for (const auto& key : keys) names += (names.empty() ? "" : ",") + goodsKeyLabel(key);
    return remind(1) + names + remind(2);
}

// Applies the prop's effects and then builds the lines that tell of them. Calling it twice would
// apply them twice. An item that is not a Prop has no effects, and the narration is played without
// names.
void BagsGoodsExplainLayer::createPropDialog() {
    auto prop = as<Prop>(m_Goods);
    std::vector<std::string> keys;
    if (prop) {
        for (const auto& add : prop->getAddArray()) {
            if (!add) continue;
            GameDataHandle::setValueByKey(add->getAddType(), add->getAddValue());
            // Only effects really applied are named, in the order of the prop's list; two of the
            // same type are named twice.
            keys.push_back(add->getAddType());
        }
    }
    auto lines = makeDialogList();
    // Every shipped prop has its remark (the data check holds it); one without plays the
    // narration alone.
    if (prop && prop->getDialog())
        lines->push_back(Dialog::createGirdDialog_A(prop->getDialog()->face, prop->getDialog()->text));
    else
        log("bag card: the prop " + std::to_string(m_Goods->getID()) + " has no remark; the narration plays alone");
    auto narration = Dialog::createGirdDialog_A(-1, propSummary(keys));
    narration->setNPC(-1);
    narration->setName("none");
    lines->push_back(narration);
    playDialogue(lines);
}

void BagsGoodsExplainLayer::createGoodsDisabledDialogByAge(const std::string& name) {
    playDialogue(makeDialogList({Dialog::createGirdDialog_A(kRefusalFace, other("underAge") + name + "~")}));
}

void BagsGoodsExplainLayer::createGoodsDisabledDialogByCondition(const std::string& name) {
    playDialogue(makeDialogList({Dialog::createGirdDialog_A(kRefusalFace, other("underCondition") + name + "~")}));
}

// Clears the screen for the dialogue. Whatever is hidden or moved here has to be put back in
// getBackAction.
void BagsGoodsExplainLayer::playDialogue(const DialogList& lines) {
    setVisibleIfThere(sceneChild(BagsLayerTag), false);
    setVisibleIfThere(BagsGoodsGridLayer::getSharedBagsGoodsGrid(), false);
    setVisible(false);
    // The figure returns to the origin from its place beside the bag; getBackAction shifts it back
    // to x = -280.
    if (auto girl = GirlLayer::getSharedGirlLayer()) girl->setPosition(0, 0);
    auto box = DialogBoxLayer::create_A(lines, {0, 0});
    auto scene = Director::shared().getRunningScene();
    // Without a box or a scene no dialogue end would ever come, so getBackAction is called
    // directly; otherwise the bag, the grid and the card would stay hidden.
    if (!box || !scene) {
        log("bag card: its dialogue cannot be shown");
        getBackAction();
        return;
    }
    // Makes the end of the box's dialogue arrive at this card's getBackAction. That is why the
    // card was only hidden above and not removed.
    DialogBoxLayer::setDelegate(selfAs<BagsGoodsExplainLayer>());
    scene->addChild(box, DialogBoxZ);
}

// Ends the card after a dialogue: it undoes what playDialogue hid and moved, calls the delegate
// and removes the card.
void BagsGoodsExplainLayer::getBackAction() {
    auto keep = selfAs<BagsGoodsExplainLayer>();
    auto girl = GirlLayer::getSharedGirlLayer();
    auto scene = Director::shared().getRunningScene();
    // Order 3 is one above BagPanel::BackdropZ, so the figure stands in front of the blurred
    // backdrop. The parent is tested because only the scene's own child can be reordered in it.
    if (girl && scene && girl->getParent() == scene.get()) scene->reorderChild(girl, 3);
    Girl::sharedGirl()->loadGirlExpression();
    setVisibleIfThere(sceneChild(BagsLayerTag), true);
    setVisibleIfThere(BagsGoodsGridLayer::getSharedBagsGoodsGrid(), true);
    if (auto d = m_delegate.lock()) d->getBackAction();
    // Comes after the delegate's call, so this x stands even if the delegate moved the figure; y
    // is left as it is.
    if (girl) girl->setPositionX(kFigureBesideBagX);
    if (getParent()) removeFromParent();
}

}  // namespace game
