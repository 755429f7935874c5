#include "plot/branch_plot_members.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "plot/girl_lost.h"
#include "plot/plot_dialogue.h"

namespace game {

using engine::log;

namespace {

// What a choice may do: the words of the rule language that change the play.
const BeatForm& choiceForm() {
    static const BeatForm form = [] {
        using K = BeatEffect::Kind;
        BeatForm f;
        f.name = "plotScenes";
        f.effects = {K::SetFlag, K::Change, K::Money, K::Fatigue, K::Goods, K::RemoveProp, K::Healing};
        return f;
    }();
    return form;
}

struct Buttons {
    const char* name;
    ChoiceOverlay::Look (*look)();
};
const Buttons kButtons[] = {{"plot", &BranchPlotScene::plotButton},
                            {"common", &BranchPlotScene::commonButton},
                            {"wish", &BranchPlotScene::wishButton}};

std::optional<BranchPlotRow> readRow(const Json& row, size_t position, const std::string& table,
                                     std::vector<std::string>& problems) {
    const std::string where = table + " row " + std::to_string(position);
    const size_t before = problems.size();
    auto fault = [&](const std::string& field, const std::string& what) { problems.push_back(where + ": " + field + " " + what); };
    if (!row.is_object()) {
        fault("the row", "is not a record");
        return std::nullopt;
    }
    static const char* const fields[] = {"row", "scene", "file", "key", "buttons", "wishGrid", "choices"};
    for (auto it = row.begin(); it != row.end(); ++it)
        if (std::none_of(std::begin(fields), std::end(fields), [&](const char* f) { return it.key() == f; }))
            fault("the row", "has an unknown field \"" + it.key() + "\"");
    if (!row.contains("row") || !row["row"].is_number_integer() || row["row"].get<int>() != int(position))
        fault("row", "is not its place in the table, " + std::to_string(position));
    BranchPlotRow out;
    auto text = [&](const char* field, std::string& into) {
        if (!row.contains(field) || !row[field].is_string() || row[field].get<std::string>().empty())
            fault(field, "is not a name");
        else into = row[field].get<std::string>();
    };
    text("scene", out.className);
    text("file", out.fileName);
    text("key", out.key);
    const Json& buttons = row.value("buttons", Json());
    auto look = std::find_if(std::begin(kButtons), std::end(kButtons), [&](const Buttons& b) { return buttons == b.name; });
    if (look == std::end(kButtons)) fault("buttons", "is not one of plot, common, wish");
    else out.look = look->look();
    if (row.contains("wishGrid")) {
        if (!row["wishGrid"].is_boolean()) fault("wishGrid", "is not true or false");
        else out.wishGrid = row["wishGrid"].get<bool>();
    }
    const Json& choices = row.value("choices", Json());
    if (!choices.is_array() || choices.empty()) {
        fault("choices", "is not a list of choices");
    } else {
        for (size_t k = 0; k < choices.size(); ++k)
            out.choices.push_back(
                readBeatEffects(choices[k], choiceForm(), where + " choices[" + std::to_string(k) + "]", problems));
    }
    if (problems.size() != before) return std::nullopt;
    return out;
}

}  // namespace

std::vector<BranchPlotRow> BranchPlotScene::readRows(const Json& rows, const std::string& where,
                                                     std::vector<std::string>& problems) {
    std::vector<BranchPlotRow> out;
    if (!rows.is_array()) {
        problems.push_back(where + " is not a list of rows");
        return out;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto row = readRow(rows[i], i + 1, where, problems)) out.push_back(std::move(*row));
    return out;
}

const std::vector<BranchPlotRow>& BranchPlotScene::shippedRows(const std::string& list) {
    static std::map<std::string, std::vector<BranchPlotRow>> read;
    if (auto it = read.find(list); it != read.end()) return it->second;
    const Json* file = tableOrLoad(DataTable(), "plotScenes");
    const Json none;
    std::vector<std::string> problems;
    auto rows = readRows(file && file->is_object() && file->contains(list) ? (*file)[list] : none, "plotScenes " + list,
                         problems);
    for (const auto& p : problems) log("plot scenes: " + p);
    return read.emplace(list, std::move(rows)).first->second;
}

// The rows of every member (plotScenes.json `members`). Some choices do more than their row
// says: the first reading is the fortune-teller's own (fortunetelling_layer.h) and going with
// Lü Siniang loses the girl (MeetLSNLayer::chooseAnswer). A second choice that sets nothing
// leaves the scene's own flag at the 1 its opener set; no purse is looked at, so the dress may
// leave the money below zero; every draw of the dragon girl's seven wishes is its own, both
// ends included; the lies of the axe cost the old axe, if the bag still holds it.
const std::vector<BranchPlotRow>& BranchPlotScene::members() { return shippedRows("members"); }

void MeetLSNLayer::chooseAnswer(int k) {
    // Going with her: the ending takes the play over and the scene stops here.
    if (k == 1 && GirlLost::loseTheGirl(true)) return;
    BranchPlotScene::chooseAnswer(k);
}

}  // namespace game
