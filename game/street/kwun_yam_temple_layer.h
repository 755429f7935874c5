// The temple (观音庙) of the garden: the girl prays there, gives one donation a month (200 and
// 5 evil, whatever the purse holds), and, once she has met the monk RuoBai DuoJie, chats with
// him once a month for his favour. After the fifth donation the abbot hands her a necklace on
// her next visit. Nothing here costs a day or fatigue; the temple's music goes on playing in
// the garden after she leaves.
//
// Opened as every place of the garden: create, then setDelegate with the hub, then added at
// drawing order 3.
#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "story/dialogue_keys.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

inline constexpr DialogueKey kKwunYamTempleDialogue[] = {
    {StreetDialogFile, "First_FangZhang_Gift", DialogForm::LineList},
    {StreetDialogFile, "pray", DialogForm::LineList},
    {StreetDialogFile, "donate", DialogForm::LineList},
    {StreetDialogFile, "donated", DialogForm::LineList},
    {StreetDialogFile, "ruobaiduojieHadTalk", DialogForm::LineList},
    {StreetDialogFile, "ruobaiduojieTalk", DialogForm::Alternatives},
};

class KwunYamTempleLayer : public ClassWideOpener<KwunYamTempleLayer, VisitLayer> {
public:
    static constexpr int MusicId = 19;
    static constexpr int Donation = 200;
    static constexpr int DonationEvil = -5;
    // The donation after which the abbot's necklace is due, and the necklace.
    static constexpr int DonationsForGift = 5;
    static constexpr int AbbotNecklace = 27;
    // The buttons' tags.
    static constexpr int PrayTag = 0;
    static constexpr int DonateTag = 1;
    static constexpr int MonkTag = 2;
    // Where the monk's chat stands on the temple.
    static constexpr int TalkZ = 10;

    static engine::Ptr<KwunYamTempleLayer> create() { return engine::makeNode<KwunYamTempleLayer>(); }

    bool init() override;
    const char* className() const override { return "KwunYamTempleLayer"; }

    engine::Ptr<engine::Menu> getTableView() const { return m_tableView; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }

private:
    std::vector<std::string> m_liChunParkArray;
    engine::Ptr<engine::Menu> m_tableView;
    engine::Ptr<engine::Menu> m_getBackMenu;

    void createFirstDialog();
    void createTableView();
    void pray();
    void donate();
    void chatWithMonk();
    void playDialogue(const char* key);
};

// The monk's chat: his favour rises by one and one of his talks plays; when it ends the chat
// goes. It asks no gift and changes nothing else.
class RuoBaiDuoJieTalkLayer : public engine::Layer, public BackActionDelegate {
public:
    static engine::Ptr<RuoBaiDuoJieTalkLayer> create() { return engine::makeNode<RuoBaiDuoJieTalkLayer>(); }

    bool init() override;
    const char* className() const override { return "RuoBaiDuoJieTalkLayer"; }
    void getBackAction() override;
};

}  // namespace game
