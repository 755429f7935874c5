// The monster encounter and its turn-based fight. After the story rules, a monster of the
// place appears (its values raised by the place's bonuses) over the fight screen; the girl
// talks, strikes or evades. A peaceful talk or a successful evasion ends the encounter; a strike,
// a failed talk or a failed evasion starts the duel: the girl attacks, casts, recovers or tries
// to escape, the monster answers each action, and only the 1.2 s damage numbers pace the turns.
// A win brings evil, fight experience, an item and perhaps the bestiary picture; every ending
// but a loss camps, sleeps and hands back. A loss ends the whole adventure at once: the
// encounter, the map and the town hub that opened it close, and the month goes on.
//
// getBackAction() is the one driver: every dialogue this screen plays, and every plot scene a
// story rule opens, ends in it, and it runs the next step from the screen's flags.
#pragma once

#include <optional>
#include <string>

#include "adventure/encounter_layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "model/monster.h"
#include "story/dialog.h"

namespace game {

class MeetNPCLayer : public EncounterLayer {
public:
    // The fight buttons, each tagged with its number.
    enum FightButton { Attack = 0, Magic = 1, Recover = 2, Escape = 3 };
    static constexpr float NumberSeconds = 1.2f;

    static engine::Ptr<MeetNPCLayer> create(const RiskMapInfo& place);
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate) { m_delegate = delegate; }

    using EncounterLayer::init;
    bool init(const RiskMapInfo& place);
    const char* className() const override { return "MeetNPCLayer"; }
    void onExit() override;

    void getBackAction() override;

    // --- the fight ---
    // The monster's turn; the finished damage number to take away, or nothing.
    void monsterFightingCallback_1(const engine::Ptr<engine::Node>& number);
    void fightSuccessResult();
    void girlEscape();
    void initGirlFightingData();
    void createFightingMenu();
    void initUpCentreDownSprite();
    void loadSpecialEffectsData();

    // --- what the tests and the screens read ---
    // The encounter's monster; nothing when a story rule played instead.
    Monster* getMonster() { return m_monster ? &*m_monster : nullptr; }
    double getMonsterHarmNum() const { return m_monsterHarmNum; }
    double getGirlHarmNum() const { return m_girlHarmNum; }
    int getGirlBlood() const { return m_girlBlood; }
    int getGirlPAtk() const { return m_girlPAtk; }
    int getGirlDEF() const { return m_girlDEF; }
    int getGirlFagong() const { return m_girlFagong; }
    int getGirlFafang() const { return m_girlFafang; }
    int getWeaponFrame() const { return m_weaponFrame; }
    engine::Ptr<engine::Menu> getFightMenu() const { return m_fightMenu; }
    // The weapon's sheet of the girl's fight figure: "images/fighting/centre_%d.plist".
    std::string weaponSheet() const;

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    engine::Weak<BackActionDelegate>& delegateSlot() override { return m_delegate; }

    std::optional<Monster> m_monster;
    double m_monsterHarmNum = 0, m_girlHarmNum = 0;
    int m_girlBlood = 0, m_girlPAtk = 0, m_girlDEF = 0, m_girlFagong = 0, m_girlFafang = 0;
    int m_weaponFrame = 0;
    bool m_isLeave = false, m_isEscape = false, m_isGainPicture = false, m_isFightFail = false, m_isRecover = false;

    engine::Ptr<engine::Sprite> m_pictureSp;  // the monster picture over a dialogue
    engine::Ptr<engine::Sprite> m_monsterSp;
    engine::Ptr<engine::Node> m_girlFigure;
    engine::Ptr<engine::Sprite> m_girlUp, m_girlCentre, m_girlDown;
    engine::Ptr<engine::Sprite> m_girlFill, m_monsterFill;
    engine::Ptr<engine::Menu> m_fightMenu;
    engine::Ptr<engine::Menu> m_chooseMenu;

    // Opening.
    void pickMonster();
    void loadBg();
    void loadMeetDialog();
    void placeMonster();
    // The choice.
    void createChooseLayer();
    void onChoose(int position);
    void talk();
    void strike();
    void evade();
    // Lines with the place picture as inset and the monster picture on the first one.
    void playWithMonster(const DialogList& lines);
    engine::Ptr<engine::Sprite> monsterPicture() const;
    // What a peaceful end or a win adds to the dialogue being built.
    void gainItemLine(const DialogList& lines);
    void rollPicture();
    void showPictureDialog();
    // The fight.
    void onFightButton(int tag);
    void monsterStrikes();
    void lossTest();
    void fightFail();
    void closeAfterLostFight();
    void createHarmNumberLabel(double value, bool girlSide, std::function<void(engine::Ptr<engine::Node>)> done);
    void refreshBars();
    void playEffect(int effect, bool onMonster);
    void attackAnimation();
    static void shake(const engine::Ptr<engine::Node>& node);
    void dropWeaponSheet();
    void setButtonsShown(bool shown);
    // The camp of this screen: the monster picture and the weapon's sheet go first.
    void camp();
};

}  // namespace game
