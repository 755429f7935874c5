// The new-game setup's root: it plays the setup music, holds the seven chosen texts (names,
// birth months and days, the daughter's zodiac) and hosts every page of the setup: the father
// page (tag 888), the daughter page (tag 999, made on the father page's first accepted "next"),
// and while open a picker or the confirmation page, drawn above the hidden pages. One root is
// live at a time; every setup makes a new one, and the texts start empty with it.
#pragma once

#include <string>

#include "engine/node.h"

namespace game {

class MainSetLayer : public engine::Layer {
public:
    static constexpr int FatherPageTag = 888;
    static constexpr int GirlPageTag = 999;
    static constexpr int FatherPageZ = 0;
    static constexpr int GirlPageZ = 2;
    static constexpr int PopUpZ = 0;  // pickers and the confirmation page, added last
    static constexpr int SetupMusic = 17;
    static constexpr const char* kBackground = "images/Setup/bg.png";

    // A new root with the background and a new father page; it is also kept as the live one.
    static engine::Ptr<MainSetLayer> create();
    static engine::Ptr<MainSetLayer> last() { return s_last.lock(); }
    bool init() override;
    const char* className() const override { return "MainSetLayer"; }

    static void setFatherName(const std::string& text) { s_fatherName = text; }
    static void setFatherMonth(const std::string& text) { s_fatherMonth = text; }
    static void setFatherDays(const std::string& text) { s_fatherDays = text; }
    static void setGirlName(const std::string& text) { s_girlName = text; }
    static void setGirlMonth(const std::string& text) { s_girlMonth = text; }
    static void setGirlDays(const std::string& text) { s_girlDays = text; }
    static void setGirlAnimal(const std::string& text) { s_girlAnimal = text; }

    struct FatherInfo {
        std::string name, month, days;
    };
    struct GirlInfo {
        std::string name, month, days, animal;
    };
    static FatherInfo getFatherInfo() { return {s_fatherName, s_fatherMonth, s_fatherDays}; }
    static GirlInfo getGirlInfo() { return {s_girlName, s_girlMonth, s_girlDays, s_girlAnimal}; }

    // The page of a tag in the live root, or nothing.
    static engine::Ptr<engine::Node> pageByTag(int tag);
    // Shows the page of that tag (888 or 999) in the live root.
    static void showPage(int tag);
    // Puts a picker or the confirmation page into the live root, above the hidden pages.
    static void addPopUp(const engine::Ptr<engine::Node>& page);

private:
    static engine::Weak<MainSetLayer> s_last;
    static std::string s_fatherName, s_fatherMonth, s_fatherDays;
    static std::string s_girlName, s_girlMonth, s_girlDays, s_girlAnimal;
};

}  // namespace game
