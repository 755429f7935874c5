// The seven-day sign-in panel, opened from the main menu outside play: seven day cells with the
// diamonds each is worth, a done mark on every day already signed and a marker on today's cell.
// The game server keeps the sign-ins and the diamonds; the panel shows the server's week and
// asks it to record a day when its cell is tapped. It credits nothing itself.
//
// The week comes from the user-info reply: `Attendance` (days signed, n) and `AttendanceTime`
// (the Unix seconds of the last sign-in, t). A field missing or not a whole number reads as 0.
// Days turn at 00:00 UTC, an instant exactly at midnight belonging to the day before; today's
// cell is n + 1 once a day has passed since the last sign-in, else n.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/menu.h"
#include "engine/sprite.h"

namespace game {

// One day cell: the cell picture with its diamond, the amount and the day label; its done mark
// (`flag`) and its today marker (`today`).
class AttendanceItem : public engine::MenuItemImage {
public:
    struct Info {
        std::string label;    // "第一天" ...
        std::string cell;     // the cell picture, in the panel's folder
        std::string diamond;  // the diamond picture, in the panel's folder
        std::string amount;   // shown, not applied
    };

    using engine::MenuItemImage::init;
    bool init(const Info& info, Callback onTap);
    const char* className() const override { return "AttendanceItem"; }

    // 1 puts the done mark on the cell (replacing an earlier one); anything else takes it off.
    void setState(int state);
    // True puts the today marker on the cell's top-left corner if it has none; false takes it off.
    void isToday(bool today);

    bool isDone() const { return m_flag != nullptr; }
    bool isMarkedToday() const { return m_today != nullptr; }

private:
    engine::Ptr<engine::Node> m_flag;
    engine::Ptr<engine::Node> m_today;
};

class AttendanceLayer : public engine::Layer {
public:
    static constexpr int Days = 7;
    static constexpr int SwallowPriority = -128;
    static constexpr int AchievementId = 5;  // "签到七天"
    static constexpr int64_t SecondsPerDay = 86400;
    static constexpr const char* Folder = "images/Attendance/";
    static const std::vector<AttendanceItem::Info>& itemInfo();

    // Where "now" comes from: the device clock's Unix seconds; tests set their own.
    using Clock = std::function<int64_t()>;
    static void setClock(Clock clock);
    static int64_t now();
    // The day number of a Unix time: ceil(x / 86400).
    static int64_t dayOf(int64_t unixSeconds);
    // Today's cell for n days signed and the last sign-in at t (a number outside 1..7 marks none).
    static int64_t todayCell(int64_t signedDays, int64_t lastSignIn, int64_t now);

    // Builds the panel and asks for the user info at once.
    static engine::Ptr<AttendanceLayer> create();
    bool init() override;
    const char* className() const override { return "AttendanceLayer"; }

    // Sends the user-info request; the reply sets the marks.
    void update();
    // A tap on cell `tag` (1 to 7).
    void ClickCallback(int tag, AttendanceItem* item);
    void onClose();

    const std::vector<engine::Ptr<AttendanceItem>>& getItems() const { return items; }

private:
    engine::Ptr<engine::Sprite> bg;
    engine::Ptr<engine::Sprite> tag;
    engine::Ptr<engine::Sprite> prompt;
    engine::Ptr<engine::Menu> menu;
    engine::Ptr<engine::MenuItem> close;
    std::vector<engine::Ptr<AttendanceItem>> items;

    void layOutCells();
    void onTouch();
    void showMarks(const nlohmann::json& reply);
    void reachSevenDays();
};

}  // namespace game
