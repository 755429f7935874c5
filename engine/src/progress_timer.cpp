/*
 * Draws the left part of a sprite's picture, as wide as a percentage allows, and animates that
 * percentage. The timer takes only the frame, colour and opacity from its sprite and draws the
 * quad itself. The actions change the percentage through setPercentage, which clamps it, and leave
 * nodes of other types alone.
 */
#include "engine/progress_timer.h"

#include <algorithm>

#include "engine/renderer.h"
#include "engine/sprite.h"

namespace engine {

bool ProgressTimer::init(const Ptr<Sprite>& sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(const Ptr<Sprite>& sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float p) { m_percent = std::clamp(p, 0.f, 100.f); }

void ProgressTimer::draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) {
    if (!m_sprite || m_percent <= 0) return;
    auto frame = m_sprite->getDisplayFrame();
    if (!frame || !frame->texture) return;
    // The cut in the picture's untrimmed width; a trimmed frame sits inside that width.
    float cut = frame->originalSize.width * m_percent / 100;
    Size quad = frame->rect.size;
    float ox = (frame->originalSize.width - quad.width) / 2 + frame->offset.x;
    float oy = (frame->originalSize.height - quad.height) / 2 + frame->offset.y;
    // With an original width of 100, a trimmed width of 60 and an offset of 5, ox is 25: at 50
    // percent 25 units show, at 20 percent the cut falls in the trimmed margin and nothing does.
    float shown = std::min(quad.width, cut - ox);
    if (shown <= 0) return;
    Rect src = frame->rect;
    src.size.width = shown;  // along the picture's x, whether or not the atlas turned it
    Affine at = world;
    // The trim offset goes through the world matrix, so it turns and scales with the node.
    at.tx = world.a * ox + world.c * oy + world.tx;
    at.ty = world.b * ox + world.d * oy + world.ty;
    Color3B sc = m_sprite->getColor();
    Color4B tint{uint8_t(color.r * sc.r / 255), uint8_t(color.g * sc.g / 255), uint8_t(color.b * sc.b / 255),
                 uint8_t(int(opacity) * m_sprite->getOpacity() / 255)};
    r.drawTexture(*frame->texture, src, {shown, quad.height}, at, tint, false, false, frame->rotated);
}

void ProgressTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    if (auto* p = dynamic_cast<ProgressTimer*>(t)) m_from = p->getPercentage();
}

void ProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(m_target)) p->setPercentage(m_from + (m_to - m_from) * t);
}

void ProgressFromTo::startWithTarget(Node* t) {
    // Must come before the base call, which reads the current percentage as its starting point.
    if (auto* p = dynamic_cast<ProgressTimer*>(t)) p->setPercentage(m_start);
    ProgressTo::startWithTarget(t);
}

}  // namespace engine
