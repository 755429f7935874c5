/*
 * A thumb on a track sets a value between two limits, with an optional bar showing the share
 * covered. Touches are turned into values by valueAt and go through userSet, which reports
 * changes; direct calls to setValue move the thumb without reporting. Both end in layout, which
 * needs the parts that init creates.
 */
#include "engine/slider.h"

#include <algorithm>

#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine {

bool Slider::init(const std::string& track, const std::string& progress, const std::string& thumb) {
    setAnchorPoint({0.5f, 0.5f});
    m_track = Sprite::create(track);
    m_thumb = Sprite::create(thumb);
    if (!m_track || !m_thumb) return false;
    Size ts = m_track->getContentSize(), hs = m_thumb->getContentSize();
    // Takes the taller of the two, so a thumb higher than its track can be grabbed over its whole
    // height.
    setContentSize({ts.width, std::max(ts.height, hs.height)});
    m_track->setPosition(ts.width / 2, getContentSize().height / 2);
    addChild(m_track, 0);
    if (!progress.empty()) {
        m_progress = ProgressTimer::create(Sprite::create(progress));
        if (m_progress) {
            m_progress->setAnchorPoint({0, 0.5f});
            m_progress->setPosition(0, getContentSize().height / 2);
            addChild(m_progress, 1);
        }
    }
    addChild(m_thumb, 2);
    layout();

    TouchListener l;
    l.priority = m_priority;
    l.onTouchBegan = [this](const Touch& t) {
        if (!m_enabled || m_touchId >= 0 || !isVisibleInTree()) return false;
        // The track's rectangle, widened by half a thumb at each end so the ends can be grabbed.
        Vec2 p = convertToNodeSpace(t.location);
        Size s = getContentSize();
        float half = m_thumb->getContentSize().width / 2;
        if (p.x < -half || p.x > s.width + half || p.y < 0 || p.y > s.height) return false;
        m_touchId = t.id;
        userSet(valueAt(t.location));
        return true;
    };
    l.onTouchMoved = [this](const Touch& t) {
        if (t.id == m_touchId) userSet(valueAt(t.location));
    };
    l.onTouchEnded = [this](const Touch& t) {
        if (t.id != m_touchId) return;
        // Let go before the last update, so the change callback finds no touch held.
        m_touchId = -1;
        userSet(valueAt(t.location));
    };
    l.onTouchCancelled = [this](const Touch& t) {
        if (t.id == m_touchId) m_touchId = -1;
    };
    m_listener = addTouchListener(l);
    return true;
}

void Slider::setTouchPriority(int priority) {
    m_priority = priority;
    if (m_listener >= 0) setTouchListenerPriority(m_listener, priority);
}

void Slider::setMinimumValue(float v) {
    m_min = v;
    // The limits push each other to keep m_min from passing m_max, as std::clamp needs: a minimum
    // of 5 over a maximum of 3 makes both 5.
    if (m_max < m_min) m_max = m_min;
    setValue(m_value);
}

void Slider::setMaximumValue(float v) {
    m_max = v;
    if (m_min > m_max) m_min = m_max;
    setValue(m_value);
}

void Slider::setValue(float v) {
    m_value = std::clamp(v, m_min, m_max);
    layout();
}

void Slider::userSet(float v) {
    float before = m_value;
    setValue(v);
    if (m_value != before && m_onChange) m_onChange(this, m_value);
}

float Slider::valueAt(Vec2 world) const {
    float w = getContentSize().width;
    if (w <= 0) return m_min;
    float t = std::clamp(convertToNodeSpace(world).x / w, 0.f, 1.f);
    // With limits 0 and 10 and a width of 200, a touch at 50 gives 2.5.
    return m_min + (m_max - m_min) * t;
}

void Slider::layout() {
    float range = m_max - m_min;
    // Equal limits would divide by zero, so the thumb then rests at the start of the track.
    float t = range > 0 ? (m_value - m_min) / range : 0;
    Size s = getContentSize();
    m_thumb->setPosition(s.width * t, s.height / 2);
    if (m_progress) m_progress->setPercentage(t * 100);
}

void Slider::onExit() {
    m_touchId = -1;
    Node::onExit();
}

}  // namespace engine
