/*
 * Draws node trees into an off-screen picture, saves it as a JPEG, and gives the cameras their
 * closing touch and share button. The folder and the share itself come through PhotoLinks. The
 * path returned by take() is what share() expects, with "" meaning no photo in both.
 */
#include "story/photo.h"

#include <cmath>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "foundation/common.h"
#include "foundation/config.h"
#include "story/photo_links.h"

namespace game {

using namespace engine;

std::string Photo::fileName(std::time_t now) { return std::to_string(static_cast<long long>(now)) + ".jpg"; }

std::string Photo::take(std::initializer_list<Ptr<Node>> trees) {
    auto picture = RenderTexture::create(int(std::lround(WIDTH)), int(std::lround(HEIGHT)));
    if (!picture) {
        log("photo: no picture could be made");
        return "";
    }
    // Opaque black remains wherever no tree draws.
    picture->beginWithClear({0, 0, 0, 255});
    for (const auto& tree : trees)
        if (tree) picture->visitNode(tree);
    picture->end();
    std::string folder = PhotoLinks::photoFolder();
    // Without this stop an empty folder would yield a path at the root, such as /1700000000.jpg.
    if (folder.empty()) return "";
    std::string path = folder + "/" + fileName(std::time(nullptr));
    if (picture->saveToFile(path)) return path;
    log("photo: " + path + " could not be written");
    return "";
}

void Photo::addClosingTouch(Node& camera, std::function<void()> onClose) {
    TouchListener closer;
    closer.priority = DialogBoxChoosePriority;
    closer.swallowTouches = true;
    // onClose is captured by value because the listener is used after this call has returned.
    closer.onTouchBegan = [onClose](const Touch&) {
        if (onClose) onClose();
        return true;
    };
    camera.addTouchListener(closer);
}

void Photo::addShareButton(Node& layer, Vec2 anchor, int z, std::function<void()> onShare) {
    if (common::CC_TARGET_PLATFORM() != "android") return;
    auto shareItem = MenuItemImage::create(ShareButton, ShareButtonPressed, [onShare](MenuItem*) {
        if (onShare) onShare();
    });
    shareItem->setName("share");
    shareItem->setAnchorPoint(anchor);
    shareItem->setPosition(WIDTH - 100, HEIGHT - 100);
    auto menu = Menu::create({shareItem});
    // With the menu at the origin, the item's position is also its point on the layer.
    menu->setPosition(0, 0);
    menu->setTouchPriority(SharePriority);
    // The button is drawn one order above its notice, z + 1 against z, so the notice can't cover
    // it.
    layer.addChild(menu, z + 1);
    auto notice = Sprite::create(ShareNotice);
    notice->setName("shareNotice");
    notice->setAnchorPoint(anchor);
    notice->setPosition(WIDTH - 185, HEIGHT - 190);
    layer.addChild(notice, z);
}

void Photo::share(const std::string& picturePath) {
    if (picturePath.empty()) {
        log("photo: there is no photo to share");
        return;
    }
    PhotoLinks::share(picturePath);
}

}  // namespace game
