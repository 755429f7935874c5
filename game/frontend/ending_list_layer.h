// The ending-ranking list: a modal overlay that asks the ranking service for its first ten
// entries as soon as it is made and draws them as a table, one line per entry (rank, the
// girl's name, profession, marriage, stature, combat and reputation ratings, the time). Its
// openers are the main menu, the home screen's other-functions menu and the ending panel;
// each passes itself through setDelegate, and the list calls that opener's getBackAction()
// when it closes, then removes itself at once.
//
// The reply is outside input: a row that is not [number, number, text] is skipped (logged),
// and a record with fewer than six parts leaves the missing cells empty. A reply that comes
// after the list has closed draws nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include <memory>

#include "engine/menu.h"
#include "story/back_action_delegate.h"

namespace game {

class EndingListLayer : public engine::Layer {
public:
    static constexpr int MaxLines = 10;
    static constexpr float FirstLineY = 480;
    static constexpr float LineStep = 39;
    static constexpr float CellFontSize = 19;
    static constexpr const char* LoadFailed = "载入失败";
    // Column x positions, added to OFFSET: rank, parts 1 to 6 of the record, time.
    static constexpr float ColumnX[8] = {77, 185, 285, 375, 465, 538, 615, 747};

    static engine::Ptr<EndingListLayer> create();
    // The one opener of the class: the last call wins; held weakly.
    static void setDelegate(const engine::Ptr<BackActionDelegate>& delegate);

    bool init() override;
    const char* className() const override { return "EndingListLayer"; }

    // The decoded reply (nothing until it comes, or when it did not decode).
    const nlohmann::json* getRequestData() const { return m_requestData.get(); }
    // The lines drawn.
    int getLineCount() const { return m_lines; }

    // The reply of the list request.
    void onReply(int errorCode, const std::string& errorText, const std::optional<std::string>& body);
    // The time of a row as the list shows it, in the device's time zone.
    static std::string timeText(long long unixSeconds);

private:
    static engine::Weak<BackActionDelegate> m_delegate;
    std::shared_ptr<const nlohmann::json> m_requestData;
    int m_lines = 0;
    bool m_closed = false;

    void drawLine(const nlohmann::json& row);
    void close();
};

// Gives this list to its three openers: the ending panel (story/ending_links.h), the home
// screen's other-functions menu and the main menu. Start-up calls it once, before the first
// scene; the tests call it too.
void registerEndingListLayer();

}  // namespace game
