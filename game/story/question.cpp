#include "story/question.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"

namespace game {

namespace {

// The rows of a bank, or nothing when the bank cannot be had.
const Json* bankRows(const std::string& kind) {
    const DataTable* field = kind == Question::ChoiceBank  ? &DataRegistry::ChoiceQuestionTxt
                             : kind == Question::JudgeBank ? &DataRegistry::JudgeQuestionTxt
                                                           : nullptr;
    if (!field) return nullptr;
    const Json* table = tableOrLoad(*field, kind);
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(kind);
    return it != table->end() && it->is_array() ? &*it : nullptr;
}

// A row as the quiz reads it. The banks' form is checked when they load; a field missing
// here reads as empty, so a bad row asks an empty question rather than ending the quiz.
Question::Ptr questionOf(const Json& row, bool judge) {
    const Json none = Json::object();
    const Json& r = row.is_object() ? row : none;
    auto title = r.find("question");
    std::vector<std::string> answers;
    if (auto c = r.find("choice"); c != r.end() && c->is_array())
        for (const auto& text : *c) answers.push_back(text.is_string() ? text.get<std::string>() : text.dump());
    auto stored = r.find("answer");
    int answer = stored != r.end() && stored->is_number_integer() ? stored->get<int>() : 0;
    if (judge && answer == 0) answer = 2;
    return std::make_shared<Question>(title != r.end() && title->is_string() ? title->get<std::string>() : "",
                                      std::move(answers), answer);
}

}  // namespace

std::vector<Question::Ptr> Question::getQuestionArray(const std::string& kind) {
    const Json* rows = bankRows(kind);
    if (!rows) {
        engine::log("quiz: no question bank \"" + kind + "\"");
        return {};
    }
    const int s = int(rows->size()) / QuizLength;
    if (s < 1) {
        engine::log("quiz: the bank \"" + kind + "\" has " + std::to_string(rows->size()) + " rows, fewer than " +
                 std::to_string(QuizLength));
        return {};
    }
    std::vector<Ptr> questions;
    for (int i = 1; i <= QuizLength; ++i) {
        int row = (i - 1) * s + engine::Random::upTo(s);
        questions.push_back(questionOf((*rows)[size_t(row - 1)], kind == JudgeBank));
    }
    return questions;
}

}  // namespace game
