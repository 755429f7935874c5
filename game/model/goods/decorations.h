// Earrings and necklaces: two tables with overlapping ids, told apart by the goods type key.
#pragma once

#include "model/goods/goods.h"

namespace game {

class Decorations;
using DecorationsPtr = std::shared_ptr<Decorations>;
using DecorationsArray = std::vector<DecorationsPtr>;

class Decorations : public Goods {
public:
    static DecorationsPtr create(const GoodsRow& row);

    // The kind last asked for by getDefaultGirlDecorations ("earrings" or "necklace").
    static std::string m_TypeStr;

    // The owned earrings or necklaces of the slot save.
    static DecorationsArray getDefaultGirlDecorations(const std::string& kind);
    // The shop's offer of that kind, with the owned pack (necklaces 10, earrings 12).
    static DecorationsArray getDefaultDecorations(const std::string& kind);
    static std::vector<int> addNecklaceExtentPackage();
    static std::vector<int> addEarringExtentPackage();
    // Look-ups in the earrings table for "earrings", the necklace table for "necklace"; any
    // other kind gives nothing.
    static DecorationsArray getDefaultDecorationsList(const std::vector<int>& ids, const std::string& kind);
    static DecorationsPtr getDecorationsByTypeAndId(const std::string& kind, int id);

    std::vector<std::string> getAllInfo() override;
    const GoodsAddArray& getGoodsAddArray() const override { return m_AddArray; }

    const std::string& getAge() const { return m_Age; }
    void setAge(const std::string& band) { m_Age = band; }

private:
    std::string m_Age;
    GoodsAddArray m_AddArray;
};

}  // namespace game
