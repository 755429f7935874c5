// The dialogue box: plays a list of lines one at a time along the bottom of the screen — the
// speaker's face and name, the text typed out character by character, the line's background,
// inset, portrait and sound. A tap on the finished text shows the next line in a fresh box;
// after the last line the box calls its delegate's getBackAction().
//
// How a screen plays a dialogue:
//     auto lines = Dialog::create("json/data/daily.data", key)->getDialogs_A();
//     auto box = DialogBoxLayer::create_A(lines, {WIDTH * 0.5f, 0});
//     DialogBoxLayer::setDelegate(selfAs<MyLayer>());   // MyLayer is a BackActionDelegate
//     Director::shared().getRunningScene()->addChild(box, DialogBoxZ);
// The list is the caller's and is consumed: it is empty when the chain ends. A screen that
// asks a question starts the chain with create_B(…, false), so that the box of the last line
// stays under its choice overlay; it removes that box itself (tag DialogLayer_Tag when the
// chain had several lines).
//
// While it is up the box swallows every touch at DialogBoxPriority, hides the home screen's
// status display and function menu (the screen that takes over shows them again) and uses the
// girl's home figure as her portrait. It carries a hide/show toggle for its body and a camera
// button that opens the dialogue camera.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"

namespace game {

class DialogBoxLayer : public engine::Layer {
public:
    // The tag of every box that a box chains to.
    static constexpr int DialogLayer_Tag = 120;

    // A box showing the first line of lines; the box of the last line goes away after its
    // tap. point: where portraits stand (anchored at their bottom centre when point.x is
    // WIDTH * 0.5, else at their bottom-left corner).
    static engine::Ptr<DialogBoxLayer> create_A(const DialogList& lines, engine::Vec2 point);
    // The same; with removeLast false the box of the last line stays after its tap (and its
    // delegate is still called; a further tap calls it again).
    static engine::Ptr<DialogBoxLayer> create_B(const DialogList& lines, engine::Vec2 point, bool removeLast);

    // The one delegate of every box: the last call wins. It is held weakly: a box whose
    // delegate has gone ends its chain without calling anyone.
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate);
    static engine::Ptr<BackActionDelegate> getDelegate() { return m_Delegate.lock(); }

    // Seconds between two typed characters at a game speed (3 fastest, 12 slowest).
    static double typingInterval(double gameSpeed);

    using engine::Layer::init;
    bool init(const DialogList& lines, engine::Vec2 point, bool removeLast);
    const char* className() const override { return "DialogBoxLayer"; }
    void onEnter() override;
    void onExit() override;

    // The line on show, and the text as shown in full (display marks replaced).
    DialogPtr getDialog() const { return m_Dialog; }
    const std::string& getShownText() const { return m_pTxtStr; }
    // The text typed so far, and whether all of it is.
    const std::string& getTypedText() const { return m_Temp; }
    bool isTextComplete() const { return m_Index >= m_pTxtStr.size(); }
    bool isBodyShown() const { return m_ToggleState; }

    engine::Ptr<engine::Node> getDialogSp() const { return m_DialogSp; }
    engine::Ptr<engine::Menu> getToggleMenu() const { return m_ToggleMenu; }
    engine::Ptr<engine::Menu> getCaramer() const { return m_Caramer; }
    engine::Ptr<engine::Label> getTextLabel() const { return m_pLabelTTF; }
    engine::Ptr<engine::Sprite> getBgSp() const { return m_BgSp; }
    engine::Ptr<engine::Sprite> getInsetSp() const { return m_InsetSp; }
    engine::Ptr<engine::Sprite> getNPCSp() const { return m_NPCSp; }
    engine::Ptr<engine::Sprite> getFriendlySp() const { return m_FriendlySp; }
    engine::Ptr<engine::Label> getFriendlyLabel() const { return m_FriendlyLabel; }

    // The dialogue camera's closing gives the box its buttons back.
    void showButtons();

private:
    DialogList m_DialogArray;
    DialogPtr m_Dialog;
    engine::Ptr<engine::Menu> m_ToggleMenu;
    engine::Size m_FrameSize;
    size_t m_Index = 0;  // byte offset of the next character to type
    bool m_ToggleState = true;
    std::string m_pTxtStr;
    std::string m_Temp;
    engine::Ptr<engine::Label> m_pLabelTTF;
    engine::Ptr<engine::Node> m_DialogSp;
    engine::Ptr<engine::Sprite> m_BgSp, m_InsetSp, m_NPCSp;
    bool m_IsRemoveFromParent = true;
    engine::Vec2 m_Point;
    engine::Ptr<engine::Label> m_FriendlyLabel;
    engine::Ptr<engine::Sprite> m_FriendlySp;
    engine::Ptr<engine::Menu> m_Caramer;
    engine::Ptr<engine::MenuItemToggle> m_Toggle;

    static engine::Weak<BackActionDelegate> m_Delegate;

    static std::string replaceDisplayMarks(std::string text);
    void addPictures();
    void placeGirlFigure();
    void addBody();
    void addFavourBadge();
    void addButtons();
    void typeOneCharacter();
    void onTap();
    void onToggle();
    void openCamera();
    // The end of a chain (also a kept last box tapped again, or a box with no line at all).
    void endChain();
};

}  // namespace game
