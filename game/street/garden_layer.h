// The garden district (静园渡), the second street screen: the pawnshop, the gem lane, the
// theatre, the dog race and the temple, and the mansions of befriended families as the story
// opens them. It offers the street's stroll, evaluation and going home, and an arrow back to
// the street, which stays hidden beneath it.
//
// The street hub opens it:
//     auto garden = GardenLayer::create();
//     GardenLayer::setDelegate(street);        // both class-wide, held weakly
//     GardenLayer::setHomeDelegate(homeMenu);
//     scene->addChild(garden, 2, GardenLayerTag);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/table_view.h"
#include "home/street_hubs.h"
#include "story/back_action_delegate.h"
#include "story/dialogue_keys.h"
#include "street/hub_parts.h"
#include "street/place_list.h"
#include "street/street_dialog.h"

namespace game {

// The largest number of rows a street list shows without a scroll indicator; the garden never
// lists more.
inline constexpr int SHOWCOUNT = 9;

inline constexpr DialogueKey kGardenDialogue[] = {
    {StreetDialogFile, "garden", DialogForm::LineList},
    {StreetDialogFile, "garden1", DialogForm::LineList},
};

class GardenLayer : public engine::Layer, public BackActionDelegate, public StreetHub {
public:
    static constexpr const char* Background = "images/gameScene/ChangJing_19.png";
    static constexpr int BackgroundTag = HubParts::BackgroundTag;
    static constexpr float ListWidth = 158;
    static constexpr float ListHeight = 540;

    // The row groups in list order: a key of GostreetstringsTxt and the flag that shows it
    // (none: always). The first group's places hide the whole garden while they are open.
    struct RowGroup {
        const char* key;
        const char* flag;
    };
    static const RowGroup Groups[4];

    // True while a garden is open (the home screen's StreetHubs::isGarden).
    static inline bool& isGarden = StreetHubs::isGarden;

    static engine::Ptr<GardenLayer> create() { return engine::makeNode<GardenLayer>(); }
    static void setDelegate(const engine::Ptr<BackActionDelegate>& street) { m_delegate = street; }
    static void setHomeDelegate(const engine::Ptr<BackActionDelegate>& menu) { m_homeDelegate = menu; }

    bool init() override;
    const char* className() const override { return "GardenLayer"; }

    // The end of the garden's dialogues and the hand-back of every place it opens.
    void getBackAction() override;
    void hideChildren() override;
    void showChildren() override;

    struct Row {
        std::string label;
        bool fixedPlace;  // one of the first group's
    };
    const std::vector<Row>& getGardenArray() const { return m_gardentArray; }
    engine::Ptr<engine::TableView> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }
    const PlaceList& getPlaceList() const { return *m_placeList; }

private:
    std::vector<Row> m_gardentArray;
    std::unique_ptr<PlaceList> m_placeList;
    engine::Ptr<engine::TableView> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;
    engine::Ptr<engine::MenuItem> m_homeItem;

    static inline engine::Weak<BackActionDelegate> m_delegate;
    static inline engine::Weak<BackActionDelegate> m_homeDelegate;

    void createGardenArrayName();
    void loadBg();
    void createMenu();
    void createTableView();
    void createDialog();

    void stroll();
    void evaluate();
    void backToStreet();
    void goHome();
    void loadPlace(size_t row);
};

}  // namespace game
