// A bar that shows the left part of a picture, by percent.
#pragma once

#include "engine/actions.h"
#include "engine/node.h"

namespace engine {

class Sprite;

// As big as its sprite and anchored like one (0.5, 0.5); 0 % shows nothing, 100 % the whole
// picture. The sprite is not a child: the bar draws its picture cut at the percentage.
class ProgressTimer : public Node {
public:
    static Ptr<ProgressTimer> create(const Ptr<Sprite>& sprite) { return makeNode<ProgressTimer>(sprite); }
    using Node::init;
    bool init(const Ptr<Sprite>& sprite);
    const char* className() const override { return "ProgressTimer"; }

    // Kept within 0..100.
    void setPercentage(float p);
    float getPercentage() const { return m_percent; }
    void setSprite(const Ptr<Sprite>& sprite);
    Ptr<Sprite> getSprite() const { return m_sprite; }

    void draw(Renderer& r, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    Ptr<Sprite> m_sprite;
    float m_percent = 0;
};

// Moves a ProgressTimer's percentage to a value over a duration.
class ProgressTo : public ActionInterval {
public:
    ProgressTo(float d, float to) : ActionInterval(d), m_to(to) {}
    static Ptr<ProgressTo> create(float d, float percent) { return std::make_shared<ProgressTo>(d, percent); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(m_duration, m_to); }

protected:
    float m_from = 0, m_to;
};

// Sets the percentage to a start value, then moves it to the end value over a duration.
class ProgressFromTo : public ProgressTo {
public:
    ProgressFromTo(float d, float from, float to) : ProgressTo(d, to), m_start(from) {}
    static Ptr<ProgressFromTo> create(float d, float from, float to) {
        return std::make_shared<ProgressFromTo>(d, from, to);
    }
    void startWithTarget(Node* t) override;
    Ptr<Action> clone() const override { return create(m_duration, m_start, m_to); }

private:
    float m_start;
};

}  // namespace engine
