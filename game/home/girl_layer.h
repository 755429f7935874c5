// The girl's figure: seven part pictures stacked body, necklace, clothes, head, face, hair,
// earrings, each placed by the figure-placement table.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "model/girl.h"

namespace game {

class GirlLayer : public engine::Layer, public GirlFigureView {
public:
    // Drawing order of the parts inside the figure.
    enum PartZ { BodyZ = 1, NecklaceZ = 2, ClothesZ = 3, HeadZ = 4, ExpressionZ = 5, HairZ = 6, EarringsZ = 7 };

    // The home screen's figure: made for the given girl on the first call, the same one after.
    static engine::Ptr<GirlLayer> sharedGirlLayer(Girl* girl);
    // The home screen's figure, or nothing before it has been made.
    static engine::Ptr<GirlLayer> getSharedGirlLayer();
    // A separate figure for another girl (the wardrobe's try-on figure).
    static engine::Ptr<GirlLayer> create(Girl* girl);
    // Forgets the home screen's figure (return to the main menu).
    static void purge();
    // Shows the home screen's figure at its home drawing order (1), as a screen that hands back
    // to the girl's room leaves it.
    static void showAtHome();

    using engine::Layer::init;
    bool init(Girl* girl);
    const char* className() const override { return "GirlLayer"; }

    void loadExpressionSp(const std::string& path) override;
    void loadEarringsSp(const std::string& path) override;
    void loadBodySp(const std::string& path) override;
    void loadHeadSp(const std::string& path) override;
    void loadHairSp(const std::string& path) override;
    void loadNecklaceSp(const std::string& path) override;
    void loadClothesSp(const std::string& path) override;

    engine::Ptr<engine::Sprite> getBodySp() const { return m_BodySp; }
    engine::Ptr<engine::Sprite> getNecklaceSp() const { return m_NecklaceSp; }
    engine::Ptr<engine::Sprite> getClothesSp() const { return m_ClothesSp; }
    engine::Ptr<engine::Sprite> getHeadSp() const { return m_HeadSp; }
    engine::Ptr<engine::Sprite> getExpressionSp() const { return m_ExpressionSp; }
    engine::Ptr<engine::Sprite> getHairSp() const { return m_HairSp; }
    engine::Ptr<engine::Sprite> getEarringsSp() const { return m_EarringsSp; }

    // The placement row [x, y] of a part picture; a path without a row is logged once and
    // gets its part's usual place.
    static engine::Vec2 partCoordinate(const std::string& path);
    // Where a picture with that placement row sits: (x - 142.5 + OFFSET, HEIGHT - y).
    static engine::Vec2 partPosition(engine::Vec2 row);

private:
    engine::Ptr<engine::Sprite> m_BodySp, m_NecklaceSp, m_ClothesSp, m_HeadSp, m_ExpressionSp, m_HairSp,
        m_EarringsSp;

    void placePart(engine::Ptr<engine::Sprite>& slot, const std::string& path, int z);
};

}  // namespace game
