// The daughter: name, birthday, zodiac, age and picture age, and what she wears. She hands
// her figure view one picture path per body part.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

constexpr int Clothes_Normal = 1;
constexpr int Clothes_Ill = 3;
constexpr int Clothes_Treason = 4;

constexpr int Expression_Normal = 0;
constexpr int Expression_Happy = 1;
constexpr int Expression_Anger = 3;
constexpr int Expression_Pout = 7;
constexpr int Expression_Ill = 8;
constexpr int Expression_Speechless = 9;

// What draws the girl: the figure view of the home screen or of the wardrobe.
class GirlFigureView {
public:
    virtual ~GirlFigureView() = default;
    virtual void loadExpressionSp(const std::string& path) = 0;
    virtual void loadEarringsSp(const std::string& path) = 0;
    virtual void loadBodySp(const std::string& path) = 0;
    virtual void loadHeadSp(const std::string& path) = 0;
    virtual void loadHairSp(const std::string& path) = 0;
    virtual void loadNecklaceSp(const std::string& path) = 0;
    virtual void loadClothesSp(const std::string& path) = 0;
};

// The clothes she actually wears (picture number and item id), as the bag knows them.
struct WornClothes {
    int frame = Clothes_Normal;
    int id = 0;
};

class Girl {
public:
    // The girl of the play, made with the start values on first use.
    static Girl* sharedGirl();
    // A separate girl with the start values (the wardrobe's try-on figure); never saved and
    // never reads the household or the attributes.
    static std::shared_ptr<Girl> create();
    // Drops the girl of the play (return to the main menu).
    static void purge();

    // The bag tells where her worn clothes come from (its m_Clothes); without a source the
    // last clothes she was dressed in are used.
    static void setWornClothesSource(std::function<std::optional<WornClothes>()> source);
    // The worn clothes: the bag's, else the last ones given to setClothes (after a load that
    // shows the sickbed or rebel picture, the worn item's picture from the catalogue).
    WornClothes getWornClothes() const;

    // Slot-save record: mainData.girl (name, day, month, animal, girlBodyData).
    void initGirlData();
    void saveGirlData();

    void setName(const std::string& name) { m_Name = name; }
    const std::string& getName() const { return m_Name; }
    void setDay(int day) { m_Day = day; }
    int getDay() const { return m_Day; }
    void setMonth(int month) { m_Month = month; }
    int getMonth() const { return m_Month; }
    void setAnimal(int animal) { m_Animal = animal; }
    int getAnimal() const { return m_Animal; }

    // Sets age and picture age (12, 14 or 16) and redraws the whole figure.
    void setAge(int age);
    int getAge() const { return m_Age; }
    int getImageAge() const { return m_ImageAge; }

    // Binds the figure view (not owned) and draws every part at once.
    void setGirlLayer(std::weak_ptr<GirlFigureView> view);
    bool hasGirlLayer() const { return !m_girlLayer.expired(); }
    // Hands every part's path to the view: face, earrings, body, head, hair, necklace, clothes.
    void updateGirlLayer();

    void setExpression(int face);
    int getExpression() const { return m_Expression; }
    void setHair(int picture, int id);
    void setEarrings(int picture, int id);
    void setNecklace(int picture, int id);
    // Bed-ridden: sickbed clothes; treason above 200: rebel clothes; else the given picture.
    void setClothes(int picture, int id);
    void setWeaponID(int id) { m_WeaponID = id; }
    void setEquipID(int id) { m_EquipID = id; }

    int getHair() const { return m_Hair; }
    int getClothes() const { return m_Clothes; }
    int getNecklace() const { return m_Necklace; }
    int getEarrings() const { return m_Earrings; }
    int getClothesID() const { return m_ClothesID; }
    int getHairID() const { return m_HairID; }
    int getEarringID() const { return m_EarringsID; }
    int getNecklaceID() const { return m_NecklaceID; }
    int getWeaponID() const { return m_WeaponID; }
    int getEquipID() const { return m_EquipID; }

    // The mood face when she is shown again after a month, a dialogue or a scene.
    void loadGirlExpression();

    std::string getExpressImageStr() const;
    std::string getHairImageStr() const;
    std::string getNecklaceImageStr() const;
    std::string getBodyImageStr() const;
    std::string getHeadImageStr() const;
    std::string getClothesImageStr() const;
    std::string getEarringsImageStr() const;

    // True for the try-on girl made by create().
    bool isTryOn() const { return m_isTryOn; }

    Girl() = default;

private:
    std::string m_Name;
    int m_Day = 0;
    int m_Month = 0;
    int m_Animal = 0;
    int m_Age = 12;
    int m_ImageAge = 12;
    int m_Expression = Expression_Normal;
    int m_Hair = 1, m_HairID = 0;
    int m_Clothes = Clothes_Normal, m_ClothesID = 0;
    int m_Necklace = 2, m_NecklaceID = 0;
    int m_Earrings = 1, m_EarringsID = 0;
    int m_WeaponID = 0;
    int m_EquipID = 100;
    std::weak_ptr<GirlFigureView> m_girlLayer;
    bool m_isTryOn = false;
    // The last clothes she was dressed in other than the forced sickbed and rebel pictures.
    WornClothes m_lastWorn;

    std::shared_ptr<GirlFigureView> view() const { return m_girlLayer.lock(); }
};

}  // namespace game
