// The girl's 27 attributes and the three states derived from them (rebellious, left home,
// the day she left), with the household's diet choice.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The property table (`PropertyTxt`), read once with the table: the attribute names in the
// sheet's order, the birth bonuses by zodiac sign and by birth month, and the display label of
// every state key. A place a lenient read finds empty holds nothing.
struct PropertyTexts {
    std::vector<std::optional<std::string>> names;  // 27
    std::vector<std::optional<int>> animalBonus;    // 12, by sign
    std::vector<std::optional<int>> monthBonus;     // 12, by month
    std::map<std::string, std::string> labels;

    static const PropertyTexts& table();
    // The label of a state key, or nothing when the table has none.
    static std::optional<std::string> label(const std::string& key);
};

constexpr int PropertyMinNumber = 0;
constexpr int PropertyMaxNumber = 999;
constexpr int PropertyCount = 27;

class Property {
public:
    // The model of the current play, made (and rolled) on first use.
    static Property* sharedProperty();
    // Drops the model (return to the main menu); the next call makes a fresh one.
    static void purge();
    // True while a model exists (nothing is made by asking).
    static bool exists();

    // The attribute keys in their fixed order (slot-save list, sheet captions, state keys).
    static const std::array<std::string, PropertyCount>& propertyKeys();
    // The position 1..27 of an attribute key; 0 for any other text.
    static int keyPosition(std::string_view key);

    // Rolls the 27 starting values, clears the derived states, diet 2, then the birth bonuses.
    bool init();
    // Adds the zodiac and birth-month bonuses of the girl of the play.
    void addPropertyByAnimalAndMonth();

    int getPhysicalpower() const { return m_Physicalpower; }
    int getMuscle() const { return m_Musicle; }
    int getCharm() const { return m_Charm; }
    int getTemperament() const { return m_Temperament; }
    int getWit() const { return m_Wit; }
    int getWakan() const { return m_Wakan; }
    int getScheming() const { return m_Scheming; }
    int getLeadership() const { return m_Leadership; }
    int getEloquence() const { return m_Eloquence; }
    int getCommunication() const { return m_Communication; }
    int getCeremony() const { return m_Ceremony; }
    int getBelief() const { return m_Belief; }
    int getMorality() const { return m_Morality; }
    int getAffine() const { return m_Affine; }
    int getFeel() const { return m_Feel; }
    int getOriginality() const { return m_Originality; }
    int getSkill() const { return m_Skill; }
    int getSelfConfidence() const { return m_Selfconfidence; }
    int getCourage() const { return m_Courage; }
    int getMalicious() const { return m_Malicious; }
    int getEvil() const { return m_Evil; }
    int getPAtk() const { return m_pAtk; }
    int getDEF() const { return m_Def; }
    int getFagong() const { return m_Fagong; }
    int getFafang() const { return m_Fafang; }
    int getTreason() const { return m_Treason; }
    int getActualCombat() const { return m_ActualCombat; }

    // Each setter adds a signed change and clamps to 0..999; a change of 0 re-runs its rules.
    void setPhysicalpower(int delta);
    void setMuscle(int delta);
    void setCharm(int delta);
    void setTemperament(int delta);
    void setWit(int delta);
    void setWakan(int delta);
    void setScheming(int delta);
    void setLeadership(int delta);
    void setEloquence(int delta);
    void setCommunication(int delta);
    void setCeremony(int delta);
    void setBelief(int delta);
    void setMorality(int delta);
    void setAffine(int delta);
    void setFeel(int delta);
    void setOriginality(int delta);
    void setSkill(int delta);
    void setSelfConfidence(int delta);
    void setCourage(int delta);
    void setMalicious(int delta);
    void setEvil(int delta);
    void setPAtk(int delta);
    void setDEF(int delta);
    void setFagong(int delta);
    void setFafang(int delta);
    // Also re-dresses the girl above 200 and redraws the rebellious flag (see the .cpp).
    void setTreason(int delta);
    void setActualCombat(int delta);
    // The adding setter of the attribute named by key (treason with its rules); false, with
    // nothing changed, for a text that names no attribute.
    bool addByKey(std::string_view key, int delta);

    // 0 if v <= 0, 999 if v >= 999, else v.
    static int validValue(int v);
    // A fresh list of the 27 values in attribute order.
    std::vector<int> getPropertyNumArray() const;
    // The value at position 1..27 (0 outside).
    int getPropertyByIndex(int position) const;

    bool getisTreason() const { return m_isTreasure; }
    bool getisLeaveHome() const { return m_isLeaveHome; }
    void setisLeaveHome(bool v) { m_isLeaveHome = v; }
    int getLeaveHomeDay() const { return m_LeaveHomeDay; }
    void setLeaveHomeDay(int day) { m_LeaveHomeDay = day; }
    int getDietIndex() const { return m_DietIndex; }
    void setDietIndex(int index) { m_DietIndex = index; }

    // Fatigue > 100, evil > 100 and treason > 200: a 2-in-100 chance to leave home;
    // otherwise she is at home.
    void judgeIsLeaveHome();

    // Slot-save record: mainData.girl.property (27 values) and dietIndex.
    void initPropertyData();
    void initPropertyDataByIndex(int position, int value);
    bool savePropertyData();

private:
    int m_Physicalpower = 0, m_Musicle = 0, m_Charm = 0, m_Temperament = 0, m_Wit = 0, m_Wakan = 0,
        m_Scheming = 0, m_Leadership = 0, m_Eloquence = 0, m_Communication = 0, m_Ceremony = 0,
        m_Belief = 0, m_Morality = 0, m_Affine = 0, m_Feel = 0, m_Originality = 0, m_Skill = 0,
        m_Selfconfidence = 0, m_Courage = 0, m_Malicious = 0, m_Evil = 0, m_pAtk = 0, m_Def = 0,
        m_Fagong = 0, m_Fafang = 0, m_Treason = 0, m_ActualCombat = 0;
    bool m_isTreasure = false;
    bool m_isLeaveHome = false;
    int m_LeaveHomeDay = 0;
    int m_DietIndex = 2;

    // The field at position 1..27, or nullptr.
    int* slot(int position);
    // In a wider type: a value restored unclamped from an edited save may sit near the ends of int.
    static void add(int& value, int delta) {
        long long v = static_cast<long long>(value) + delta;
        value = v <= PropertyMinNumber ? PropertyMinNumber : (v >= PropertyMaxNumber ? PropertyMaxNumber : int(v));
    }
};

}  // namespace game
