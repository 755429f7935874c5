/*
 * Turns rows of the dialogue tables, or text passed in, into Dialog lines that carry speaker,
 * face, pictures and sound. A Dialog from create only holds a file name and key; its getters look
 * the entry up, check its form and send each row through fromRow, which fills a line and applies
 * the portrait rows last. The getters differ in the Pictures value they pass and in whether they
 * draw an alternative. Names and face paths are resolved only when a finished line is asked for
 * them.
 */
#include "story/dialog.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/music.h"
#include "model/father.h"
#include "model/game_data_handle.h"
#include "model/girl.h"
#include "model/main_person_info.h"
#include "model/npc.h"
#include "story/dialog_tables.h"
#include "story/story_beat.h"

namespace game {

namespace {

// Whole numbers 1..n drawn uniformly, as a position 0..n-1.
size_t drawIndex(size_t n) { return size_t(engine::Random::upTo(int(n)) - 1); }

// snprintf cuts a result at 95 characters rather than running past the buffer.
std::string printed(const char* format, int a, int b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// The entry under key when it has one of the forms; else nothing (logged).
const DialogEntry* entryOfForm(const std::string& fileName, const std::string& key,
                               std::initializer_list<DialogForm> forms) {
    const DialogEntry* e = DialogTables::rows(fileName, key);
    if (!e) return nullptr;
    // The form is optional; an entry without one is refused like an entry of the wrong form.
    if (e->form && std::find(forms.begin(), forms.end(), *e->form) != forms.end()) return e;
    // Only the first accepted form is named, so the order of the list a caller passes decides the
    // wording.
    engine::log("dialogue: entry \"" + key + "\" in " + fileName + " is not " + DialogTables::formName(*forms.begin()));
    return nullptr;
}

}  // namespace

DialogList makeDialogList(DialogArray lines) { return std::make_shared<DialogArray>(std::move(lines)); }

// --- filling lines ---

void Dialog::takeSpeaker(int id) {
    const Speaker* speaker = NPC::speaker(id);
    // An unknown id clears all three fields, so a line moved to another speaker by changeNPCId
    // keeps nothing of the previous one. The id itself stays as set.
    if (!speaker) {
        engine::logf("dialogue: no speaker %d in the speaker table", id);
        m_Name.clear();
        m_Head = 0;
        m_NPC = 0;
        return;
    }
    m_Name = speaker->name;
    m_Head = speaker->head;
    m_NPC = speaker->npc;
}

// The shared path from a row to a line. Speaker, expression, text, pictures and music are all set
// before judgeNPCByExpression runs, so the portrait rows are tested against a filled line. A row
// without a record gives null, which the list builders leave out.
DialogPtr Dialog::fromRow(const DialogRow& row, const Pictures& pictures) {
    if (!row.record) return nullptr;
    auto d = std::make_shared<Dialog>();
    d->m_NPCID = row.id;
    d->takeSpeaker(d->m_NPCID);
    d->m_Expression = row.expression;
    d->m_Talk = row.talk;
    switch (pictures.bg) {
        case Pictures::Use::Row: d->m_Background = row.bg; break;
        case Pictures::Use::Given: d->m_Background = pictures.bgPath; break;
        default: break;
    }
    switch (pictures.inset) {
        case Pictures::Use::Row: d->m_Inset = row.inset(); break;
        case Pictures::Use::Given: d->m_Inset = pictures.insetPath; break;
        // With the given inset "p", a row without a background gets "p", while a row with
        // background "b" gets no inset.
        case Pictures::Use::GivenWhereNoRowBackground: d->m_Inset = row.bg.empty() ? pictures.insetPath : ""; break;
        case Pictures::Use::None: break;
    }
    // A music pair that has no path leaves the line silent instead of failing.
    if (row.music) d->m_MusicPath = common::getMusicPath(row.music->first, row.music->second).value_or("");
    d->judgeNPCByExpression();
    return d;
}

// Tests every portrait row in table order and does not stop at the first that holds, so several
// may act on one line. The scope points at this line, which is how a row reaches it.
void Dialog::judgeNPCByExpression() {
    const StoryBeatTable& rows = shippedPortraits();
    BeatScope scope = BeatScope::now();
    scope.line = this;
    for (const auto& row : rows.beats)
        if (row.holds(scope)) row.take(scope, rows.linesFile, false);
}

// --- the loader ---

DialogPtr Dialog::create(const std::string& fileName, const std::string& key) {
    // Nothing is read here; a wrong key only shows when one of the getters runs.
    auto d = std::make_shared<Dialog>();
    d->m_FileName = fileName;
    d->m_Key = key;
    return d;
}

// The result is never null: a missing entry or one of another form gives an empty list, so callers
// can test empty() directly.
DialogList Dialog::lineList(const Pictures& pictures) const {
    auto list = makeDialogList();
    const DialogEntry* e = entryOfForm(m_FileName, m_Key, {DialogForm::LineList});
    if (!e) return list;
    for (const auto& row : e->rows)
        if (auto d = fromRow(row, pictures)) list->push_back(d);
    return list;
}

DialogList Dialog::getDialogs_A() const { return lineList(Pictures::asStored()); }

DialogList Dialog::getDialogs_B(const std::string& bg) const {
    return lineList({Pictures::Use::Given, bg, Pictures::Use::Row, ""});
}

DialogList Dialog::getDialogsByInset(const std::string& inset) const {
    return lineList({Pictures::Use::Row, "", Pictures::Use::Given, inset});
}

DialogList Dialog::getDialogsByInsetPriorityBg(const std::string& inset) const {
    return lineList({Pictures::Use::Row, "", Pictures::Use::GivenWhereNoRowBackground, inset});
}

DialogList Dialog::getSeasonBackgroundDialog() const {
    return lineList({Pictures::Use::Given, seasonBackground(), Pictures::Use::Row, ""});
}

DialogList Dialog::getRandomDialogs() const {
    auto list = makeDialogList();
    const DialogEntry* e = entryOfForm(m_FileName, m_Key, {DialogForm::Alternatives});
    if (!e) return list;
    // One draw picks the whole alternative, so its lines stay together and in order.
    for (const auto& row : e->alternatives[drawIndex(e->alternatives.size())])
        if (auto d = fromRow(row, Pictures::asStored())) list->push_back(d);
    return list;
}

DialogList Dialog::getFactionEventDialog() const {
    auto list = makeDialogList();
    const DialogEntry* e = entryOfForm(m_FileName, m_Key, {DialogForm::FactionAlternatives, DialogForm::Alternatives});
    if (!e) return list;
    const Pictures season{Pictures::Use::Given, seasonBackground(), Pictures::Use::Row, ""};
    for (const DialogRow& stored : e->alternatives[drawIndex(e->alternatives.size())]) {
        // The drawn speaker is written into a copy; the table's row keeps its list of ids for the
        // next draw. A row without such a list keeps its own id.
        DialogRow row = stored;
        if (!stored.speakers.empty()) row.id = stored.speakers[drawIndex(stored.speakers.size())];
        if (auto d = fromRow(row, season)) list->push_back(d);
    }
    return list;
}

// --- class builders ---

DialogPtr Dialog::getADialog_A(const std::string& fileName, const std::string& key) {
    const DialogEntry* e = entryOfForm(fileName, key, {DialogForm::SingleLine});
    // front() needs at least one row, which an entry of the SingleLine form has to provide.
    return e ? fromRow(e->rows.front(), Pictures::asStored()) : nullptr;
}

DialogPtr Dialog::getADialog_C(const Json& row) { return lineFromRow(readDialogRow(row)); }

DialogPtr Dialog::lineFromRow(const DialogRow& row) { return fromRow(row, Pictures::asStored()); }

DialogList Dialog::getDialogs_C(const Json& rows, const std::string& inset) {
    return linesFromRows(readDialogRows(rows), inset);
}

DialogList Dialog::linesFromRows(const DialogRows& rows, const std::string& inset) {
    auto list = makeDialogList();
    const Pictures pictures{Pictures::Use::None, "", Pictures::Use::Given, inset};
    for (const auto& row : rows)
        if (auto d = fromRow(row, pictures)) list->push_back(d);
    return list;
}

// Works through the rows in order because a draw for row i may rewrite row i + 1 before that row
// is reached. The lines start without an inset and receive the drawn one afterwards.
DialogList Dialog::getRandomInsetDialogs_B(DialogRows& rows) {
    auto list = makeDialogList();
    const Pictures noInset{Pictures::Use::Row, "", Pictures::Use::None, ""};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto d = fromRow(rows[i], noInset);
        if (!d) continue;
        list->push_back(d);
        const std::vector<std::string>& alts = rows[i].insets;
        // An empty list has no position to draw, so the line keeps its empty inset and the next
        // row is left alone.
        if (alts.empty()) continue;
        size_t r = drawIndex(alts.size());
        d->m_Inset = alts[r];
        if (i + 1 >= rows.size() || !rows[i + 1].record) continue;
        // The next row opens on the same picture: it takes this row's alternatives, for good.
        const std::vector<std::string>& next = rows[i + 1].insets;
        // The match is by position, not by content alone. If row i holds a, b, c and draws b at
        // position 1, a next row x, b takes over a, b, c, while a next row b, x stays as it is.
        // The size test comes first because the next list may be shorter than r.
        if (r < next.size() && next[r] == alts[r] && rows[i].insetList) {
            rows[i + 1].insets = rows[i].insets;
            rows[i + 1].insetList = true;
        }
    }
    return list;
}

DialogPtr Dialog::randomDialog_A(const std::string& fileName, const std::string& key) {
    auto line = create(fileName, key)->getDialogs_A();
    // All lines of the entry are built and one is kept; the empty test has to come before the
    // draw.
    return line->empty() ? nullptr : (*line)[drawIndex(line->size())];
}

DialogPtr Dialog::randomDialog_B(const std::string& fileName, const std::string& key, const std::string& bg) {
    auto line = create(fileName, key)->getDialogs_B(bg);
    return line->empty() ? nullptr : (*line)[drawIndex(line->size())];
}

// Sets the name marker directly instead of asking the speaker table, so head and portrait numbers
// stay 0 and no portrait row is applied.
DialogPtr Dialog::createGirdDialog_A(int expression, const std::string& talk) {
    auto d = std::make_shared<Dialog>();
    d->m_NPCID = GirlId;
    d->m_Name = "girlName";
    d->m_Expression = expression;
    d->m_Talk = talk;
    return d;
}

DialogPtr Dialog::createGirdDialog_B(int expression, const std::string& talk, const std::string& bg) {
    auto d = createGirdDialog_A(expression, talk);
    d->m_Background = bg;
    return d;
}

DialogPtr Dialog::createSeasonBackgroundGirdDialog(int expression, const std::string& talk) {
    // The picture is fixed when the line is made; a line kept into another season still shows the
    // earlier one.
    return createGirdDialog_B(expression, talk, seasonBackground());
}

DialogPtr Dialog::createNPCDialog(int id, int expression, const std::string& talk) {
    auto d = std::make_shared<Dialog>();
    d->m_NPCID = id;
    d->takeSpeaker(id);
    d->m_Expression = expression;
    d->m_Talk = talk;
    // Has to follow the expression and text, as in fromRow, so that the rows see the finished
    // line.
    d->judgeNPCByExpression();
    return d;
}

std::string Dialog::seasonBackground() { return GameDataHandle::getSeasonBgString(); }

// --- a line ---

void Dialog::changeNPCId(int id) {
    m_NPCID = id;
    takeSpeaker(id);
}

std::string Dialog::getName() const {
    // The stored name is a marker resolved at each call, so a line shows the name the girl has at
    // that moment.
    if (m_Name == "girlName") return MainPersonInfo::sharedMainPersonInfo()->getName();
    if (m_Name == "fatherName") return Father::sharedFather()->getName();
    return m_Name;
}

std::string Dialog::getExpressionImage() const {
    if (m_NPCID == GirlId) {
        Girl* girl = Girl::sharedGirl();
        // Asking for the picture also changes the shared girl, although the method is const, so
        // the order in which lines are asked decides which expression she is left with.
        girl->setExpression(m_Expression);
        // Image age 12 and expression 3 give images/Dialog/Expression/12age/biaoqing_3.png.
        return printed("images/Dialog/Expression/%dage/biaoqing_%d.png", girl->getImageAge(), m_Expression);
    }
    // Other speakers are told apart by face set, not by id, so a changed m_Head is enough to
    // switch the face.
    return printed("images/npcHead/TouXiang_%d_%d.png", m_Head, m_Expression);
}

std::string Dialog::getNPCImage() const { return "images/npc/LiHui_" + std::to_string(m_NPC) + ".png"; }

}  // namespace game
