// Every spoken or narrated line of the game is a Dialog: who speaks (speaker id, name, face and
// full-figure portrait), the text, and the pictures and sound that go with it. Lines come from
// the rows of the dialogue tables (story/dialog_tables.h) or are made on the spot for the girl
// or a named character; the dialogue box (story/dialog_box_layer.h) plays a list of them.
//
// A row of a dialogue table (`DialogLine`) is a record {id, expression, talk, bg, inset,
// music?}: id is a speaker of the speaker table (0 the girl, 3 the father, 33 the narrator),
// bg and inset picture paths ("" for none), music an optional [kind, id] pair of the music
// table. An entry of a table is a line list (the rows of one scene), a single line, a list of
// alternatives (line lists, one of which is drawn), a faction list of alternatives (the same,
// with a list of speaker ids in each row's id) or a branching entry (story/branch_dialog.h).
//
// Texts keep their display marks until the box shows them: "girlName", "tempFactionName",
// "girlMoney" and a backslash for a line break.
//
// Every builder makes new lines and a new list owned by the caller. The dialogue box consumes
// the list it plays (it removes each line once it is dismissed), so a caller that needs lines
// twice builds them twice. A key that its table lacks gives an empty list (or no line) and one
// log line naming file and key.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/types.h"

namespace game {

class Dialog;
struct DialogRow;
using DialogRows = std::vector<DialogRow>;
using DialogPtr = engine::Ptr<Dialog>;
using DialogArray = std::vector<DialogPtr>;
// A list of lines as builders hand it out and the dialogue box plays it: shared, so that the
// caller and every box of one chain hold the same list.
using DialogList = std::shared_ptr<DialogArray>;

// A new empty list, and one holding the given lines.
DialogList makeDialogList(DialogArray lines = {});

class Dialog {
public:
    using Json = nlohmann::json;

    // Speaker ids with a fixed role.
    static constexpr int GirlId = 0;
    static constexpr int FatherId = 3;
    static constexpr int NarratorId = 33;
    // The portrait of the narrator and of characters shown without a figure.
    static constexpr int NoFigurePortrait = 32;

    // --- a loader: holds a data file name and an entry key; its builders read that entry ---
    static DialogPtr create(const std::string& fileName, const std::string& key);

    // Line list: all lines in order, each with its row's background and inset.
    DialogList getDialogs_A() const;
    // Line list, every line over the given background.
    DialogList getDialogs_B(const std::string& bg) const;
    // Line list, every line with the given inset.
    DialogList getDialogsByInset(const std::string& inset) const;
    // Line list: the given inset on the lines whose row has no background, no inset on the
    // others.
    DialogList getDialogsByInsetPriorityBg(const std::string& inset) const;
    // Line list over the season's street picture of the current month.
    DialogList getSeasonBackgroundDialog() const;
    // List of alternatives: all lines of one alternative, drawn uniformly.
    DialogList getRandomDialogs() const;
    // Faction list of alternatives: one alternative drawn uniformly and, for each line, one
    // speaker drawn uniformly from its row's ids; every line over the season's street picture.
    DialogList getFactionEventDialog() const;

    // --- class builders ---
    // The single-line entry under key.
    static DialogPtr getADialog_A(const std::string& fileName, const std::string& key);
    // One line from a row passed in (as a table writes it, or read).
    static DialogPtr getADialog_C(const Json& row);
    static DialogPtr lineFromRow(const DialogRow& row);
    // Lines from rows passed in, every one with the given inset and no background.
    static DialogList getDialogs_C(const Json& rows, const std::string& inset);
    static DialogList linesFromRows(const DialogRows& rows, const std::string& inset);
    // Lines from rows whose inset is a list of alternative pictures: each line gets one drawn
    // uniformly (none from an empty list). When row i drew alternative r and row i + 1 holds
    // the same picture at position r, row i + 1's alternatives become row i's, in order, so
    // that a scene stays on its picture. The change is made to the rows passed in, which for
    // a table's entry is its working copy (DialogTables::workingEntry), and lasts.
    static DialogList getRandomInsetDialogs_B(DialogRows& rows);
    // One line drawn uniformly from the line list under key, as stored; the second over the
    // given background.
    static DialogPtr randomDialog_A(const std::string& fileName, const std::string& key);
    static DialogPtr randomDialog_B(const std::string& fileName, const std::string& key, const std::string& bg);
    // A line of the girl (speaker 0, name "girlName"), without background, inset or sound;
    // the second over the given background, the third over the season's street picture.
    static DialogPtr createGirdDialog_A(int expression, const std::string& talk);
    static DialogPtr createGirdDialog_B(int expression, const std::string& talk, const std::string& bg);
    static DialogPtr createSeasonBackgroundGirdDialog(int expression, const std::string& talk);
    // A line of speaker id, without background, inset or sound, with the speaker overrides.
    static DialogPtr createNPCDialog(int id, int expression, const std::string& talk);

    // The season's street picture of the current month.
    static std::string seasonBackground();

    // --- a line ---
    // Re-targets the line to another speaker: id, name, face set and portrait from the
    // speaker table; expression, text, pictures and sound stay; no overrides.
    void changeNPCId(int id);
    // The shown name: the girl's name for "girlName", the father's for "fatherName", any
    // other stored name ("none", the narrator, included) as it stands.
    std::string getName() const;
    // The face picture. For the girl this also sets her figure's face to the line's
    // expression.
    std::string getExpressionImage() const;
    // The full-figure portrait.
    std::string getNPCImage() const;

    void setName(const std::string& name) { m_Name = name; }
    void setNPC(int npc) { m_NPC = npc; }
    int getNPC() const { return m_NPC; }
    void setExpression(int e) { m_Expression = e; }
    int getExpression() const { return m_Expression; }
    void setHead(int head) { m_Head = head; }
    int getHead() const { return m_Head; }
    void setTalk(const std::string& talk) { m_Talk = talk; }
    const std::string& getTalk() const { return m_Talk; }
    void setBackground(const std::string& bg) { m_Background = bg; }
    const std::string& getBackground() const { return m_Background; }
    int getNPCID() const { return m_NPCID; }
    void setInset(const std::string& inset) { m_Inset = inset; }
    const std::string& getInset() const { return m_Inset; }
    void setMusicPath(const std::string& path) { m_MusicPath = path; }
    const std::string& getMusicPath() const { return m_MusicPath; }
    // A loader's data file name and key.
    const std::string& getFileName() const { return m_FileName; }
    const std::string& getKey() const { return m_Key; }

    Dialog() = default;

private:
    std::string m_Key;
    std::string m_Name;
    std::string m_FileName;
    int m_NPC = 0;
    int m_Expression = 0;
    int m_Head = 0;
    std::string m_Talk;
    std::string m_Background;
    int m_NPCID = 0;
    std::string m_Inset;
    std::string m_MusicPath;

    // What a builder does with a row's background and inset: the row's, the given one, none,
    // or (insets only) the given one where the row has no background.
    struct Pictures {
        enum class Use { Row, Given, None, GivenWhereNoRowBackground };
        Use bg;
        std::string bgPath;
        Use inset;
        std::string insetPath;
        static Pictures asStored() { return {Use::Row, "", Use::Row, ""}; }
    };
    static DialogPtr fromRow(const DialogRow& row, const Pictures& pictures);
    DialogList lineList(const Pictures& pictures) const;
    // Name, face set and portrait of speaker id from the speaker table.
    void takeSpeaker(int id);
    // Some characters are drawn with another portrait, face set or name by the expression
    // number (a costume code for them), the year or the month.
    void judgeNPCByExpression();
};

}  // namespace game
