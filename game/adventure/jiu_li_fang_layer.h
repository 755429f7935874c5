// JiuLiFang, the crafting workshop of Yi. It lists the recipes the girl's work and lesson grades
// allow (fixed for the visit), shows the chosen recipe's four ingredients around its product on
// a board, each ingredient's name green when the bag holds it and red when not, and, when all
// four are in the bag and the money covers the fee, offers to make it: the ingredients leave the
// bag, the product joins it, the fee is paid and the visit ends after a short dialogue. Goods the
// girl wears or holds equipped are not in the bag's lists and do not count. Entering costs no
// day; one product a visit, and she may come straight back in.
#pragma once

#include <optional>
#include <vector>

#include "adventure/town_place.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "model/make_goods.h"
#include "story/dialogue_keys.h"

namespace game {

// The colour role of a slot of the board.
enum class MakeGoodsType { NeedGoods = 0, IsMakeGoods = 1, FinallyGoods = 2 };

class JiuLiFangLayer : public OwnOpener<JiuLiFangLayer, TownPlaceLayer>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr const char* Picture = "images/gameScene/ChangJing_26.png";
    static constexpr const char* Board = "images/JiuLiFang/zhizuotai.png";
    static constexpr const char* SlotFrame = "images/Bags/Wupinge.png";
    static constexpr const char* ListFrame = "images/JiuLiFang/liebiao.png";
    static constexpr const char* RecipeBar = "images/JiuLiFang/peifang.png";
    static constexpr const char* RecipeBarPressed = "images/JiuLiFang/peifang-anxia.png";
    static constexpr const char* Track = "images/JiuLiFang/huadongtiao.png";
    static constexpr const char* Block = "images/JiuLiFang/huakuai.png";
    static constexpr const char* MakeButton = "images/JiuLiFang/zhizuo.png";
    static constexpr const char* MakeButtonPressed = "images/JiuLiFang/zhizuo-anxia.png";

    static constexpr engine::Color3B Have{0, 255, 0};
    static constexpr engine::Color3B Missing{255, 0, 0};
    static constexpr engine::Color3B ToMake{0, 153, 255};
    static constexpr engine::Color3B Made{255, 0, 255};
    // The board's five slots: ingredients 1 to 4 at the top, right, bottom and left, the
    // product in the centre.
    static constexpr int SlotCount = 5;
    static constexpr int ProductSlot = 4;
    static constexpr float ListInset = 10;

    // The scroll indicator's scale from the list's offset to the block's place: taken at the
    // first scroll report after the game starts and kept, with that first offset, for every
    // later visit.
    static inline bool isFirst = true;
    static inline float offsetY = 0;
    static inline float ratio = 0;

    // The colour of a slot's name: an ingredient by whether the bag holds it, the product by
    // whether it was just made.
    static engine::Color3B getMakeGoodsTextColor(const Goods& goods, MakeGoodsType role);
    // Whether the bag's list of the goods' kind holds a goods of the same kind and id.
    static bool bagHolds(const Goods& goods);

    static void addKeys(std::vector<DialogueKey>& keys);

    bool init() override;
    const char* className() const override { return "JiuLiFangLayer"; }
    void getBackAction() override;

    // Shows recipe index + 1 of the list on the board.
    void showMakeGoodsCell(int index);

    const std::vector<MakeGoods>& getMakeGoodsArray() const { return m_makeGoodsArray; }
    const MakeGoods* getCurMakeGoods() const { return m_curMakeGoods ? &*m_curMakeGoods : nullptr; }
    bool isMeet() const { return m_isMeet; }
    bool isLeave() const { return m_isLeave; }
    engine::Ptr<engine::Label> getTitleLabel() const { return m_titleLabel; }
    engine::Ptr<engine::Label> getRemindLabel() const { return m_remindLabel; }
    engine::Ptr<engine::MenuItem> getMakeButton() const { return m_makeButton; }
    engine::Ptr<engine::Sprite> getSlidingBlock() const { return m_slidingBlock; }
    engine::Ptr<engine::Sprite> getTrack() const { return m_track; }
    engine::Ptr<engine::TableView> getList() const { return m_list; }
    // The name shown in a slot, or nothing when the slot is empty.
    engine::Ptr<engine::Label> getSlotName(int slot) const;

    // The list's rows.
    engine::Size cellSize(engine::TableView*) override { return m_cellSize; }
    size_t numberOfCells(engine::TableView*) override { return m_makeGoodsArray.size(); }
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    std::vector<MakeGoods> m_makeGoodsArray;
    std::optional<MakeGoods> m_curMakeGoods;
    bool m_isMeet = false;
    bool m_isLeave = false;
    engine::Ptr<engine::Sprite> m_titlePlate;
    engine::Ptr<engine::Label> m_titleLabel;
    engine::Ptr<engine::Sprite> m_board;
    std::vector<engine::Ptr<engine::Sprite>> m_slots;
    engine::Ptr<engine::Label> m_remindLabel;
    engine::Ptr<engine::MenuItem> m_makeButton;
    engine::Ptr<engine::TableView> m_list;
    engine::Size m_cellSize;
    engine::Ptr<engine::Sprite> m_track;
    engine::Ptr<engine::Sprite> m_slidingBlock;

    void loadBg();
    void createBoard();
    void createMoney();
    void createTableView();
    void createMakeMenu();
    void createMenu();
    void loadDialog(const char* key);
    void clearBoard();
    void showMakeGoodsInfo(int slot, const engine::Ptr<engine::Sprite>& frame, bool made);
    void setMakeTitleLabel();
    void setMakeRemindLabel(bool made);
    void makeGoods();
    void removeBagsGoodsAndAddGoods();
    void createMakeGoodsDialog();
};

}  // namespace game
