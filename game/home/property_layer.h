// The girl's attribute sheet, opened by the status display's portrait wherever the display
// shows: in the girl's room, in the father's and the brother's rooms, on the street and in the
// garden. It shows the 27 attributes with their effective values as numbers and bars, the
// girl's name, seven lines of body and household data and the four diets; choosing another
// diet records it and plays the kitchen scene. It is built anew at each opening and keeps
// nothing between openings.
#pragma once

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"

namespace game {

class PropertyLayer : public engine::Layer, public BackActionDelegate {
public:
    static constexpr const char* Atlas = "images/Property/PropertyPic.plist";
    static constexpr int CloseTag = 4;  // the diet buttons are tagged by their diet, 0 to 3
    static constexpr int MenuZ = 5;
    // The grid of attributes: 9 rows of 3 cells, filled row by row from the top.
    static constexpr int GridRows = 9, GridColumns = 3;
    static constexpr float RowStep = 51, ColumnStep = 193;
    static constexpr float DietStep = 130;
    static constexpr float InfoStep = 35;

    // Shows the sheet's first-time guide over it once per new game, then builds the sheet; the
    // caller (the portrait) hides the status display and the function menu and adds the sheet
    // to the running scene at order 4.
    static engine::Ptr<PropertyLayer> create();
    bool init() override;
    const char* className() const override { return "PropertyLayer"; }

    // The first step of closing: the status display and the menu back, or the hub beneath.
    void getBackAction() override;

    engine::Ptr<engine::Menu> getMenu() const { return m_pMenu; }
    engine::Ptr<engine::Sprite> getDietMarker() const { return m_pSprite; }

private:
    engine::Ptr<engine::Menu> m_pMenu;
    engine::Ptr<engine::Sprite> m_pSprite;

    void buildBackground();
    void buildValues();
    void buildMenu();
    void buildNames();
    void buildHouseholdData();
    void hideWhatLiesBeneath();
    void onDiet(int diet);
    void onClose();
};

}  // namespace game
