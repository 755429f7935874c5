// The setup's last page: the two names, the two birthdays and the daughter's zodiac as chosen,
// with "enter", which commits them (user defaults, the father and the girl, both into the
// slot-save record too) and opens the game scene, and "reset", which goes back to the father
// page. It is the only place where the setup's choices reach storage and the models.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"

namespace game {

class InfoConfirmLayer : public engine::Layer {
public:
    static constexpr const char* kAtlas = "images/Setup/Confirm/ConfirmPic.plist";
    static constexpr float kFontSize = 30;
    static constexpr float RowStep = 37;
    // The boolean user defaults every new game sets true.
    static constexpr std::array<const char*, 5> kFirstTimeFlags{"firstenter", "firstprops", "firstbag",
                                                                "firstschedule", "firststreet"};

    // A new page filled from the setup's texts; it is also kept as the live one.
    static engine::Ptr<InfoConfirmLayer> create();
    static engine::Ptr<InfoConfirmLayer> last() { return s_last.lock(); }
    bool init() override;
    const char* className() const override { return "InfoConfirmLayer"; }

    // Reads the setup's texts (the month texts with "月" appended) and shows them.
    void setInfo();
    void enterCallback();
    void resetCallback();
    // The steps of "enter".
    void saveFatherData();
    void saveGirlData();
    static void enterMainScene();

    // The seven texts in their order: father's name, birth month, birth day; daughter's name,
    // birth month, birth day, zodiac.
    const std::array<std::string, 7>& getTexts() const { return m_texts; }

private:
    static engine::Weak<InfoConfirmLayer> s_last;
    std::array<std::string, 7> m_texts;
    void build();
};

}  // namespace game
