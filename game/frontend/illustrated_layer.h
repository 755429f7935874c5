// The gallery's bookshelf: six books, each opening the page of one kind of entries (goods,
// monsters met, the special trips, characters, profession endings, illustrations). Opened by
// the main menu and by the home screen's other-functions menu, each of which passes itself
// through setDelegate and gets getBackAction() when the shelf closes.
//
// The shelf needs the cross-play flags. It builds the flag registries from the two records
// only when they do not exist (on the main menu after a return from play, which drops them);
// in play it reads the live ones, so opening it loses nothing set since the last save.
#pragma once

#include <array>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "story/back_action_delegate.h"

namespace game {

// A book: the text key of its kind (also the OtherTxt key of its title) and its two atlas
// frames, the book and the overlay laid on it while pressed.
struct IllustratedBook {
    const char* kind;
    const char* frame;
    const char* pressedOverlay;
};

class IllustratedLayer : public engine::Layer {
public:
    static constexpr const char* Shelf = "images/Illustrated/Bookrack/shujia.png";
    static constexpr const char* BookAtlas = "images/Illustrated/Bookrack/bookrack.plist";
    static constexpr const char* BookTexture = "images/Illustrated/Bookrack/bookrack.png";
    static constexpr float CloseY = 58;

    // The books in shelf order.
    static const std::array<IllustratedBook, 6>& books();

    static engine::Ptr<IllustratedLayer> create();
    // The opener (the last call wins; held weakly).
    static void setDelegate(const engine::Ptr<BackActionDelegate>& opener);
    // Builds the flag registries from the records when they do not exist.
    static void ensureFlagRegistries();

    bool init() override;
    const char* className() const override { return "IllustratedLayer"; }

    // Shows or hides the books and the close button together.
    void setMenuIsVisible(bool visible);
    // A book's tap: the books go and the page of its kind opens on the shelf.
    void openBook(const char* kind);
    // The close button: the closing animation, then the opener's getBackAction().
    void closeCallback();

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    engine::Ptr<engine::Menu> m_menu;
    engine::Ptr<engine::Menu> m_closeMenu;
    bool m_closing = false;
};

// Gives the bookshelf to its two openers, the main menu and the home screen's other-functions
// menu (registerStartUpScreens calls it).
void registerIllustratedLayer();

}  // namespace game
