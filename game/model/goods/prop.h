// Carried goods of three tables sharing one owned list: groceries (ids 100 to 199 and from
// 800), treasures (from 200) and props (from 400). Props change some values once when used
// and carry a remark line of the girl's. Also the grocer's offer of the month.
#pragma once

#include "model/goods/goods.h"

namespace game {

class Prop;
using PropPtr = std::shared_ptr<Prop>;
using PropArray = std::vector<PropPtr>;

// The girl's remark when she uses a prop: her face number and the line. The story engine turns
// it into a dialogue line of hers (the girl is the speaker).
struct GoodsRemark {
    int face = 0;
    std::string text;
};

class Prop : public Goods {
public:
    // Every field a look-up copies, the remark line included.
    static PropPtr create(const GoodsRow& row);
    // Only what whole-table listings copy: id, type, name, icon, picture and description.
    static PropPtr createForListing(const GoodsRow& row);

    // The grocer's offer is to be drawn anew at the next request (set at each month's end).
    static bool m_GroceriesIsChange;
    // The grocer's current offer (empty until the first draw).
    static PropArray m_RandomGroceriesArray;

    // "groceries": the grocer's current offer, drawn first when due; other kinds give nothing.
    static PropArray getDefaultProp(const std::string& kind);
    // Draws the grocer's offer anew when due.
    static void getGroceries(const std::string& kind);
    // 3 to 5 distinct positions of the pool, drawn with the game's generator, sorted by id
    // and resolved in the table of the kind.
    static PropArray getRandomProp(const std::vector<int>& pool, const std::string& kind);

    // The slot save's "prop" list: treasures, then groceries, then props, each in list order.
    static PropArray getDefaultGirlProp();
    static PropArray getPropOrGroceriesOrTreasures(const std::vector<int>& ids);
    // Look-up in one table: "treasures", "groceries" or "prop".
    static PropArray getDefaultPropList(const std::vector<int>& ids, const std::string& kind);
    static PropPtr getPropOrGroceriesOrTreasuresById(const std::string& kind, int id);
    // Every row of the groceries, treasures and props tables, for listing only.
    static PropArray getAllProp();
    static PropArray getPropArray(const std::string& kind);

    const std::optional<GoodsRemark>& getDialog() const { return m_Dialog; }
    const GoodsAddArray& getAddArray() const { return m_AddArray; }
    const GoodsAddArray& getGoodsAddArray() const override { return m_AddArray; }
    std::vector<std::string> getAllInfo() override;

    const std::string& getLabel() const { return m_Label; }
    void setLabel(const std::string& label) { m_Label = label; }
    const std::string& getClassify() const { return m_Classify; }
    void setClassify(const std::string& classify) { m_Classify = classify; }

private:
    std::string m_Label;
    std::string m_Classify;
    GoodsAddArray m_AddArray;
    std::optional<GoodsRemark> m_Dialog;
};

}  // namespace game
