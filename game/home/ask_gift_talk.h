// The gift-asking talk: the once-a-month talk with a befriendable character at the character's
// own place. The first talk of a month raises the character's favour by 1; if the bag's props
// then hold goods of the kind the character likes, the character asks for one of them and the
// player gives it (it leaves the bag, the gift count rises by 1) or keeps it. Later taps in the
// same month play the already-talked lines.
//
// One component, many owners: each place that talks holds an AskGiftTalk made with its row
// (a Member: who, which goods, which monthly flag, which lines) and hands it every end of a
// dialogue first. The talk's dialogues name the place as their delegate, as the place's own
// dialogues do:
//
//     std::optional<AskGiftTalk> m_talk;
//     m_talk.emplace(SalonLayer::Talk, selfAs<SalonLayer>());         // in init; the row is copied
//     chat button → m_talk->loadChatDialog();
//     void SalonLayer::getBackAction() {
//         if (m_talk->getBackAction() != AskGiftTalk::Step::NotTheTalks) return;
//         ...the place's own continuation...
//     }
//
// getBackAction answers Question when the asking lines have ended and the question is now up
// under its choice overlay, Over when the talk's last dialogue has ended (already talked, not at
// home, the normal talk or the reply), NotTheTalks for any other dialogue of the place. A place
// whose talk is one outcome of its own encounter (no monthly step of the talk's) calls
// loadAskFirstDialog alone.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "model/goods/prop.h"
#include "story/back_action_delegate.h"
#include "story/dialog.h"
#include "story/dialogue_keys.h"

namespace game {

// The goods kinds (the classify of prop goods) the characters ask for.
inline constexpr const char* YuLianCheng_Gift_type = "ancient";
inline constexpr const char* MengSanjian_Gift_type = "jade";
inline constexpr const char* HongZhan_Gift_Type = "bo";
inline constexpr const char* QinJianQuan_Gift_Type = "bo";
inline constexpr const char* HongZhou_Gift_Type = "wood";

class AskGiftTalk {
public:
    // Where the reply's portraits stand: the lower-left corner of the screen, or its bottom
    // centre (as every other dialogue of the talk).
    enum class ReplyPoint { Corner, Centre };

    // Written with named fields; a field left out takes the default here.
    struct Member {
        const char* character;      // the FriendlyNPC name key
        const char* giftKind;       // the classify of the goods asked for
        // The story flag of this month's talk (1: talked); none for a talk that is only ever
        // asked (loadAskFirstDialog), whose place keeps its own month.
        const char* monthlyFlag = nullptr;
        const char* fileName;       // the dialogue data file that holds the keys below
        const char* alreadyTalked = nullptr;  // line list (none: only ever asked)
        // The normal talk: an entry of alternatives, or, with numberedTalks n above 0, the
        // prefix of n line lists numbered from 0 ("dunEr" → "dunEr0" … "dunEr15").
        const char* normalTalk = nullptr;  // (none: only ever asked)
        int numberedTalks = 0;
        const char* askLine1;      // single line
        const char* askLine2;      // single line, completed by the goods' name and ILike
        const char* questionLine;  // single line, completed by the name, send and the tail
        const char* tail;          // OtherTxt key: the character's name followed by "吗？"
        const char* gave;          // line list
        const char* refused;       // line list
        ReplyPoint replyPoint = ReplyPoint::Centre;
        // From this year on the character is away from home (0: never), and the lines that
        // say so.
        int absentFromYear = 0;
        const char* notAtHome = nullptr;
    };

    // What the end of a dialogue meant to the talk.
    enum class Step { NotTheTalks, Question, Over };

    // Tags of the two choice buttons.
    static constexpr int GiveTag = 0;
    static constexpr int KeepTag = 1;

    AskGiftTalk(const Member& member, const engine::Ptr<BackActionDelegate>& screen);

    // The chat button: already talked this month, away, or this month's talk (favour + 1, then
    // the ask or the normal talk).
    void loadChatDialog();
    // The ask: one of the bag's goods of the kind, drawn with equal chances per entry, and the
    // two asking lines. False (and nothing played) when the bag holds none.
    bool loadAskFirstDialog();
    // Every end of a dialogue of the place comes here first.
    Step getBackAction();

    bool isAskGift() const { return m_isAskGift; }
    // The goods asked for: the very object in the bag's list.
    const PropPtr& getProp() const { return m_prop; }
    // The choice overlay and the question's dialogue box while the question is open.
    engine::Ptr<engine::Node> getChooseLayer() const { return m_chooseLayer.lock(); }
    engine::Ptr<engine::Node> getDialogLayer() const { return m_dialogLayer.lock(); }
    const Member& getMember() const { return m_member; }

    // The bag's props of the kind, in list order (an item held twice is there twice).
    static std::vector<PropPtr> giftsOfKind(const std::string& kind);
    // Every key a member plays, with its form, for the data check.
    static std::vector<DialogueKey> dialogueKeys(const Member& member);

private:
    Member m_member;
    engine::Weak<BackActionDelegate> m_screen;
    bool m_isAskGift = false;
    // A dialogue of the talk is up whose end ends the talk.
    bool m_isTalking = false;
    PropPtr m_prop;
    engine::Weak<engine::Node> m_chooseLayer;
    engine::Weak<engine::Node> m_dialogLayer;

    bool judgeIsAskGift();
    void loadBeenChatDialog();
    void loadNotAtHomeDialog();
    void loadChatNormalDialog();
    void createChooseLayer();
    void loadAskGiftSecondDialog();
    void choose(int tag);
    engine::Ptr<engine::Node> play(const DialogList& lines, engine::Vec2 point);
};

}  // namespace game
