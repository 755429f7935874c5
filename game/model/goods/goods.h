// The goods record shared by every kind of item (clothes, hair, jewellery, props, groceries,
// treasures, weapons, armour, dishes), its effects and the wear conditions of clothes, and the
// row format of the ten goods tables.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// One row of a goods table, read tolerantly: a missing field keeps its neutral value.
struct GoodsRow {
    struct Condition {
        std::string key;
        std::string cond;
        int value = 0;
    };

    int id = 0;
    std::string type;
    std::string name;
    int ico = 0;
    int frame = 0;
    int price = 0;
    int sell = 0;
    std::string label;
    std::string classify;
    std::string da_type;
    std::string explain;
    std::string season;
    std::string age;
    int weightAdd = 0;
    std::vector<std::pair<std::string, int>> add;
    std::optional<std::pair<std::string, int>> influence;
    std::vector<Condition> condition;
    // The girl's remark when the item is used: face number and line (props only).
    std::optional<std::pair<int, std::string>> dialogue;

    static GoodsRow fromJson(const nlohmann::json& row);
};

// One effect of an item: a state key and a signed amount.
class GoodsAddInfo {
public:
    // Nothing when the key is empty.
    static std::shared_ptr<GoodsAddInfo> create(const std::string& key, int value);

    // "<label>: <value>", e.g. "疲劳: -18". A key without a label shows the key itself.
    std::string getGoodsInfoString() const;

    const std::string& getAddType() const { return m_AddType; }
    void setAddType(const std::string& key) { m_AddType = key; }
    int getAddValue() const { return m_AddValue; }
    void setAddValue(int value) { m_AddValue = value; }

private:
    std::string m_AddType;
    int m_AddValue = 0;
};
using GoodsAddArray = std::vector<std::shared_ptr<GoodsAddInfo>>;

// One wear condition of clothes: the state key tested, the comparison key and the bound.
class GoodsCondition {
public:
    // Nothing when the key is empty.
    static std::shared_ptr<GoodsCondition> create(const std::string& key, const std::string& cond, int value);

    // "<label> <comparison word> <value>", e.g. "体重 小于 70".
    std::string getGoodsCondition() const;
    // Whether the condition holds for the key's effective value: "greaterThan" means at least
    // the bound, "lessThan" at most the bound; any other comparison always holds.
    bool isMetBy(int value) const;

    const std::string& getConditionType() const { return m_ConditionType; }
    void setConditionType(const std::string& key) { m_ConditionType = key; }
    const std::string& getCond() const { return m_Cond; }
    void setCond(const std::string& cond) { m_Cond = cond; }
    int getCondValue() const { return m_CondValue; }
    void setCondValue(int value) { m_CondValue = value; }

private:
    std::string m_ConditionType;
    std::string m_Cond;
    int m_CondValue = 0;
};
using GoodsConditionArray = std::vector<std::shared_ptr<GoodsCondition>>;

// The base of every item kind. Items are values made fresh by each look-up.
class Goods {
public:
    static std::shared_ptr<Goods> createMS();
    virtual ~Goods() = default;

    int getID() const { return m_ID; }
    void setID(int id) { m_ID = id; }
    const std::string& getGoodsType() const { return m_Type; }
    void setGoodsType(const std::string& type) { m_Type = type; }
    const std::string& getGoodsName() const { return m_Name; }
    void setGoodsName(const std::string& name) { m_Name = name; }
    int getIcon() const { return m_Ico; }
    void setIcon(int ico) { m_Ico = ico; }
    int getFrame() const { return m_Frame; }
    void setFrame(int frame) { m_Frame = frame; }
    int getPrice() const { return m_Price; }
    void setPrice(int price) { m_Price = price; }
    const std::string& getExplain() const { return m_Explain; }
    void setExplain(const std::string& explain) { m_Explain = explain; }
    int getSell() const { return m_Sell; }
    void setSell(int sell) { m_Sell = sell; }

    // "要求年龄:" followed by the band, or by "通用" when the band is empty.
    static std::string getAgeCondition(const std::string& band);
    // "价格: <price>".
    std::string getPriceStr() const;

    // The pop-up lines of the item; kept until the next call.
    virtual std::vector<std::string> getAllInfo();
    // The item's effects (none for the plain record).
    virtual const GoodsAddArray& getGoodsAddArray() const;

protected:
    int m_ID = 0;
    std::string m_Type;
    std::string m_Name;
    int m_Ico = 0;
    int m_Frame = 0;
    int m_Price = 0;
    std::string m_Explain;
    int m_Sell = 0;
    std::vector<std::string> m_InfoArray;
};
using GoodsPtr = std::shared_ptr<Goods>;

// Builds the effect records of a row, in row order.
GoodsAddArray makeGoodsAddArray(const GoodsRow& row);
// The info lines of a wearable: age text, price text, one line per effect.
std::vector<std::string> wearableInfo(const Goods& item, const std::string& band, const GoodsAddArray& adds);
// The info lines of a carried item: description, price text, one line per effect.
std::vector<std::string> carriedInfo(const Goods& item, const GoodsAddArray& adds);

// Display texts: the PropertyTxt label of a state key, and a text of OtherTxt. A key that the
// table does not hold (or a table not loaded) gives the key itself, so a pop-up still shows
// something readable.
std::string goodsKeyLabel(const std::string& key);
std::string goodsOtherText(const std::string& key);

// Any item by goods type key and id, the way state access and crafting hand goods out:
// groceries/prop/treasures, weapon/equip, necklace/earrings, clothes. Hair and other kinds,
// or an id without a row, give nothing.
GoodsPtr getGoodsByTypeAndId(const std::string& kind, int id);

}  // namespace game
