// The brother's talk and his society's errand, each a controller that the brother's room adds
// to the running scene at order 4 as it begins, and that finds the room again when it closes.
//   - BrotherTalkLayer: the gift-asking talk of Chen Jialuo's favour record; in month 1 of
//     year 8, before he leaves home, his first talk, which asks for nothing;
//   - FactionEventLayer: one of the errand tasks, drawn, told with the season's street behind
//     it; it succeeds with the task's chance and changes the girl and the society's strength.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "home/ask_gift_talk.h"
#include "story/back_action_delegate.h"

namespace game {

class BrotherTalkLayer : public engine::Layer, public BackActionDelegate {
public:
    // The brother's row of the gift-asking talk. The room tests and sets his monthly flag
    // itself and plays its own already-talked line, so the member has none.
    static const AskGiftTalk::Member Talk;

    static engine::Ptr<BrotherTalkLayer> create();
    bool init() override;
    const char* className() const override { return "BrotherTalkLayer"; }
    void getBackAction() override;

    // The talk (nothing during the first month's talk).
    const AskGiftTalk* getTalk() const { return m_talk ? &*m_talk : nullptr; }

private:
    std::optional<AskGiftTalk> m_talk;
    bool m_isFirstTalk = false;
};

// One errand task of the `factionEvent` list of OtherTxt.
struct FactionEventRow {
    int id = 0;
    std::string name;  // shown in the dialogue, with its quotation marks as stored
    int p = 0;         // the chance of success, in per cent
};

class FactionEventLayer : public engine::Layer, public BackActionDelegate {
public:
    struct Result {
        int leadership, evil, treason, reputation, fatigue, strength;
    };
    static constexpr Result Success{1, 1, 2, 5, 0, 10};
    static constexpr Result Failure{0, 2, 4, 0, 5, 0};

    // The tasks, in list order.
    static std::vector<FactionEventRow> tasks();
    // One draw for a task of chance p: true with a chance of exactly p in a hundred.
    static bool succeeds(int p);

    static engine::Ptr<FactionEventLayer> create();
    bool init() override;
    const char* className() const override { return "FactionEventLayer"; }
    void getBackAction() override;

    bool isSuccess() const { return m_isScuccess; }
    const FactionEventRow& getTask() const { return m_task; }

private:
    bool m_isScuccess = false;
    FactionEventRow m_task;
};

}  // namespace game
