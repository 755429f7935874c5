// The setup's two name pages, the father page (SetFatherLayer) and the daughter page
// (SetGirlLayer): one design, told apart by a row. Each page shows its title and portrait, the
// name box with the dice beside it, the birthday selectors (and on the daughter page the zodiac
// selector) and "next" and "back". A page's birthday (and zodiac) is drawn at random when it is
// made; its selectors open the page's picker. "next" refuses a name with a character that would
// break a stored record; the name box takes at most MaxNameLength characters.
#pragma once

#include <string>
#include <vector>

#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/menu.h"

namespace game {

class SetNameLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    // A name is two to four characters; the box leaves room for a few more.
    static constexpr int MaxNameLength = 8;
    static constexpr float kNameFontSize = 30;
    static constexpr float kCaptionFontSize = 26;
    static constexpr float kSelectorFontSize = 26;
    static constexpr const char* kAtlas = "images/Setup/InputName/InputNamePic.plist";
    static constexpr const char* kNamesFile = "xml/role_name.plist";

    struct Row {
        const char* className = "";
        const char* title = "";
        const char* portrait = "";
        const char* defaultNameKey = "";  // in SetPersonInfoTxt
        const char* givenNameKey = "";    // in the names file
        bool hasZodiac = false;
    };

    bool init() override;
    const char* className() const override { return row().className; }

    // True when the typed name may not be used: it holds an ASCII comma or full stop, a "|"
    // (the column mark of the ending record) or a control character.
    static bool isRefusedName(const std::string& name);

    // The taps.
    void goNextCallback();
    void goRenturnCallback();
    void menuDiceCallback();
    void ChoseMonthCallback() { openPicker(); }
    void ChoseDaysCallback() { openPicker(); }
    void ChoseAnimalCallback() { openPicker(); }
    // Reads the family names and the page's given-name elements from the names file.
    void loadSysRoleNames();

    const std::string& getPageName() const { return m_name; }
    const std::string& getMonthText() const { return m_monthText; }
    const std::string& getDayText() const { return m_dayText; }
    const std::string& getAnimalText() const { return m_animalText; }
    engine::Ptr<engine::EditBox> getNameBox() const { return m_nameBox; }
    const std::vector<std::string>& getFamilyNames() const { return m_familyNames; }
    const std::vector<std::string>& getGivenNames() const { return m_givenNames; }

    void editBoxEditingDidBegin(engine::EditBox*) override;
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override;
    void editBoxEditingDidEnd(engine::EditBox*) override;

protected:
    virtual const Row& row() const = 0;
    // Draws the page's numbers into its picker's committed values.
    virtual void drawNumbers() = 0;
    // The committed numbers' texts become the page's.
    virtual void takeCommittedTexts() = 0;
    virtual void accepted() = 0;
    virtual void openPicker() = 0;
    virtual void back() = 0;

    // Shows the birthday (and zodiac) texts on the selectors.
    void showTexts();
    static std::string listText(const char* key, int number);

    std::string m_name, m_monthText, m_dayText, m_animalText;

private:
    std::vector<std::string> m_familyNames, m_givenNames;
    engine::Ptr<engine::EditBox> m_nameBox;
    engine::Ptr<engine::Label> m_monthLabel, m_dayLabel, m_animalLabel;
    std::string defaultName() const;
    void build();
};

class SetFatherLayer : public SetNameLayer {
public:
    static engine::Ptr<SetFatherLayer> create();
    static engine::Ptr<SetFatherLayer> last() { return s_last.lock(); }
    // A picker's "sure": the page stores and shows the texts.
    void setMonthAndDayStr(const std::string& month, const std::string& day);
    bool hasMadeGirlPage() const { return m_madeGirlPage; }

protected:
    const Row& row() const override;
    void drawNumbers() override;
    void takeCommittedTexts() override;
    void accepted() override;
    void openPicker() override;
    void back() override;

private:
    static engine::Weak<SetFatherLayer> s_last;
    bool m_madeGirlPage = false;
};

class SetGirlLayer : public SetNameLayer {
public:
    static engine::Ptr<SetGirlLayer> create();
    static engine::Ptr<SetGirlLayer> last() { return s_last.lock(); }
    void setMonthAndDayStr(const std::string& month, const std::string& day, const std::string& animal);

protected:
    const Row& row() const override;
    void drawNumbers() override;
    void takeCommittedTexts() override;
    void accepted() override;
    void openPicker() override;
    void back() override;

private:
    static engine::Weak<SetGirlLayer> s_last;
};

// The alert that refuses a name: "您的输入不能带入非法字符" on a dimmed layer that takes every
// touch until its OK is pressed.
class DialogLayer : public engine::Layer {
public:
    static constexpr float kFontSize = 32;
    // Makes the alert and puts it on the running scene at DialogBoxZ.
    static engine::Ptr<DialogLayer> create();
    bool init() override;
    const char* className() const override { return "DialogLayer"; }
    void okCallback();

private:
    engine::Ptr<engine::LayerColor> m_chooseLayer;
    engine::Ptr<engine::Menu> m_pMenu;
};

}  // namespace game
