// The four residences of the garden where friends of the girl live: Hong Zhan's (南三所), the Qin
// mansion (秦府), Dun Er's (元伯府, with its horse ring) and Jing Xian's (云骑尉府). Each shows
// its picture, a button with the friend's name for the monthly talk, and a back button; the
// mansions play an introduction on the first visit and dated story dialogues in year 12.
//
// Opened as every place of the garden: create, then setDelegate with the hub, then added at
// drawing order 3; the garden stays beneath, covered by the full-size picture.
#pragma once

#include <span>

#include "engine/menu.h"
#include "street/place_screen.h"
#include "street/street_dialog.h"
#include "street/visit_layer.h"

namespace game {

// Dialogue of the residences besides the talks' and their entry rows' (street/street_rules.h).
inline constexpr DialogueKey kMansionDialogue[] = {
    {StreetDialogFile, "horseRing", DialogForm::LineList},
    {StreetDialogFile, "horseRingServant", DialogForm::LineList},
    {StreetDialogFile, "horseRing2", DialogForm::LineList},
    {StreetDialogFile, "horseRing3", DialogForm::LineList},
    {StreetDialogFile, "HorseNotInHome", DialogForm::LineList},
};

// The numbers of numbered normal talks of Dun Er and Jing Xian.
inline constexpr int Dun_Er_Random_Dialog = 16;
inline constexpr int Jing_Xian_Random_Dialog = 15;

// What one residence shows and plays.
// Written with named fields; a field left out takes the default here.
struct MansionRow {
    const char* className;
    const char* picture;      // drawn at twice its size, centred
    const char* buttonList;   // the list of GostreetstringsTxt with the buttons' labels
    const AskGiftTalk::Member& talk;
    const char* entryList = nullptr;  // of street/street_rules.h, whose first row that holds plays on entry
};

class MansionLayer : public VisitLayer {
public:
    static constexpr int CharacterTag = 0;
    static constexpr int HorseRingTag = 1;

    const char* className() const override { return m_row ? m_row->className : "MansionLayer"; }
    engine::Ptr<engine::Menu> getMenu() const { return m_menu; }
    engine::Ptr<engine::Menu> getGetBackMenu() const { return m_getBackMenu; }

protected:
    bool build(const MansionRow& row);
    // The buttons besides the character's (the horse ring).
    virtual void addMoreButtons() {}
    // A tap on a button other than the character's.
    virtual void onOtherButton(int) {}
    // A button of the menu: the label of entry k (from 1) of the row's list, its upper-right
    // corner at (WIDTH - 30, HEIGHT - top).
    void createMenuItem(int tag, int entry, float top, const char* name);

private:
    const MansionRow* m_row = nullptr;
    engine::Ptr<engine::Menu> m_menu;
    engine::Ptr<engine::Menu> m_getBackMenu;

    void loadBg();
    void createMenu();
    void createGetBackMenu();
    void createFirstDialog();
};

template <class Self>
class Mansion : public ClassWideOpener<Self, MansionLayer> {
public:
    static engine::Ptr<Self> create() { return engine::makeNode<Self>(); }
    bool init() override { return this->build(Self::Row); }
};

// Hong Zhan's residence: no entry dialogue; his talk shares its monthly flag with his manor in
// the town of Yi.
class NanSanSuoLayer : public Mansion<NanSanSuoLayer> {
public:
    static const AskGiftTalk::Member Talk;
    static const MansionRow Row;
};

// The Qin mansion: the introduction, and in month 7 of year 12 the story dialogue in which Qin
// Jianquan takes up Dun Er's cause.
class QinFuLayer : public Mansion<QinFuLayer> {
public:
    static const AskGiftTalk::Member Talk;
    static const MansionRow Row;
};

// Dun Er's mansion: the talk (nobody at home from year 12) and, once it has been opened in the
// story, the horse ring, where Shuang Er's favour grows once a month until Dun Er has left.
class YuanBoFuLayer : public Mansion<YuanBoFuLayer> {
public:
    static const AskGiftTalk::Member Talk;
    static const MansionRow Row;
    // The horse by the year of the visit: it grows up.
    static std::string horsePicture(int year);

protected:
    void addMoreButtons() override;
    void onOtherButton(int tag) override;

private:
    void createHorseRingDialog();
};

// Jing Xian's mansion: the talk (nobody at home from year 12) and, in month 7 of year 12, her
// story dialogue about Dun Er's marriage.
class YunQiWeiFuLayer : public Mansion<YunQiWeiFuLayer> {
public:
    static const AskGiftTalk::Member Talk;
    static const MansionRow Row;
};

}  // namespace game
