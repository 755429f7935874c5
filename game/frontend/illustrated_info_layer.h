// A page of the gallery: the list of one kind's entries beside a board that shows the chosen
// entry. The goods page shows an icon and the explanation, the monster page the monster's
// picture; the four picture pages (trips, characters, endings, illustrations) show their
// picture in a frame that a double tap zooms to the whole screen and back. Entries not
// reached yet are listed as "--" and cannot be shown.
//
// The double tap reads the clock of whole seconds given to setClock (the wall clock unless a
// test sets its own): two taps on the frame within the same or the next second zoom it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "home/name_plate_row.h"

namespace game {

// The kinds of entries, one a book; each is also the OtherTxt key of its book's title.
namespace IllustratedKind {
inline constexpr const char* tianGong = "tianGong";  // goods
inline constexpr const char* guiShen = "guiShen";    // monsters
inline constexpr const char* chengXi = "chengXi";    // the special trips
inline constexpr const char* renWu = "renWu";        // characters
inline constexpr const char* jieJu = "jieJu";        // profession endings
inline constexpr const char* chaHua = "chaHua";      // illustrations
}  // namespace IllustratedKind

// One entry of a page: its list name and what its detail shows.
struct IllustratedEntry {
    std::string name;
    std::string picture;   // the picture kinds: the picture's path
    float pictureScale = 1;
    int pictureNumber = 0;  // monsters: the number of "images/fighting/monster/Guai_%d.png"
    int icon = 0;           // goods: the number of "images/ico/daoju_%d.png"
    std::string explain;    // goods: the explanation
    bool isLocked() const;
};

inline constexpr const char* Default_Name = "--";

class IllustratedInfoLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using Clock = std::function<long long()>;

    static constexpr int TouchPriority = -900;
    static constexpr float FrameScale = 0.8f;
    static constexpr float ZoomScale = 2;
    static constexpr float ListInset = 12;
    static constexpr float TitleFontSize = 20;
    static constexpr float RowFontSize = 30;
    static constexpr float ExplainFontSize = 24;
    static constexpr float HintFontSize = 20;
    static constexpr float EdgeGap = 8;
    static constexpr float BlockMargin = 25;
    static constexpr int FrameZ = 2;

    static constexpr const char* Backdrop = "images/Common/mohu.png";
    static constexpr const char* Board = "images/Illustrated/tujian-di.png";
    static constexpr const char* ListFrame = "images/Illustrated/di.png";
    static constexpr const char* NamePlate = nameplaterow::Plate;
    static constexpr const char* NamePlateTouched = nameplaterow::PlateTouched;
    static constexpr const char* Track = "images/Illustrated/huatiao.png";
    static constexpr const char* Block = "images/Illustrated/huakuai.png";
    static constexpr const char* CloseNormal = "images/Illustrated/guanbi.png";
    static constexpr const char* ClosePressed = "images/Illustrated/guanbi-anxia.png";
    static constexpr const char* GoodsFrame = "images/Bags/Wupinge.png";
    static constexpr const char* IconFormat = "images/ico/daoju_%d.png";
    static constexpr const char* MonsterFormat = "images/fighting/monster/Guai_%d.png";
    static constexpr const char* HongzhouEnding = "hongzhoujieju.png";
    static constexpr const char* HongzhouEndingShown = "images/ending/hongzhoujieju_1.png";

    // The home point of a picture frame: (310 + OFFSET, 370).
    static engine::Vec2 Default_P();

    // The scroll indicator's reference, kept for the class (one page is open at a time):
    // `first` is set when a page is made, and its first scroll report takes the list's offset
    // as m_offsetY and the block's travel per point of offset as m_ratio.
    static bool first;
    static float m_offsetY;
    static float m_ratio;

    static engine::Ptr<IllustratedInfoLayer> create(const std::string& kind);
    // The clock of whole seconds the double tap reads; an empty one is the wall clock.
    static void setClock(Clock clock);
    static long long now();

    // The entries of a kind, read from the records as they are now.
    static std::vector<IllustratedEntry> entriesOf(const std::string& kind);
    // The frame picture of a picture kind, or nothing for the goods and the monsters.
    static const char* framePictureOf(const std::string& kind);
    // An ending's picture as the ending book shows it: the path, and half size for the tall
    // figures.
    static IllustratedEntry endingPicture(const std::string& path);

    using engine::Layer::init;
    bool init(const std::string& kind);
    const char* className() const override { return "IllustratedInfoLayer"; }

    // Shows an entry's detail (position from 0); a locked picture entry changes nothing.
    void showEntry(size_t position);
    // The close button: the closing animation, then the shelf's books come back.
    void closeCallback();

    const std::string& getType() const { return m_type; }
    const std::vector<IllustratedEntry>& getDataArray() const { return m_dataArray; }
    engine::Ptr<engine::Sprite> getFrame() const { return m_goodsBgSp; }
    bool isBig() const { return m_isBig; }
    engine::Ptr<engine::Sprite> getSlidingBlock() const { return m_slidingBlock; }

    engine::Size cellSize(engine::TableView*) override { return m_cellSize; }
    size_t numberOfCells(engine::TableView*) override { return m_dataArray.size(); }
    engine::Ptr<engine::TableViewCell> cellAtIndex(engine::TableView* table, size_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    static Clock s_clock;

    std::string m_type;
    std::string m_titleType;
    std::vector<IllustratedEntry> m_dataArray;
    engine::Ptr<engine::Sprite> m_illustratedBg;
    engine::Ptr<engine::Label> m_titleLabel;
    // The goods frame, the monster holder or the picture frame; made at the first shown entry.
    engine::Ptr<engine::Sprite> m_goodsBgSp;
    engine::Ptr<engine::Label> m_goodsExplainLabel;
    engine::Size m_cellSize;
    engine::Ptr<engine::TableView> m_tableView;
    engine::Ptr<engine::Sprite> m_slidingTrack;
    engine::Ptr<engine::Sprite> m_slidingBlock;
    engine::Size m_drawSlipSize;
    bool m_isFirstInTouch = false;
    long long m_startTime = 0;
    bool m_isBig = false;
    bool m_closing = false;

    void loadBg();
    void createList();
    void createMenu();
    bool onTouchBegan(const engine::Touch& touch);
    void showGoods(const IllustratedEntry& entry);
    void showMonster(const IllustratedEntry& entry);
    void showPicture(const IllustratedEntry& entry);
    void setTitle(const std::string& name);
    void placeBlock(float offsetY);
};

}  // namespace game
