#include "story/question.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/data_registry.h"
#include "foundation/table_rows.h"

namespace game {

namespace {

// A row as the quiz reads it: the question, its answers (the choice bank's three), and the
// answer's place, or for the judge bank true (1) or false (0).
struct QuestionRow {
    std::string question;
    std::vector<std::string> answers;
    int answer = 0;
};

struct Bank {
    bool present = false;  // the table holds its list of rows
    std::vector<QuestionRow> rows;
};

// The banks' form is checked when they load (foundation/table_forms.cpp); a table put in
// place by hand reads a field it lacks as empty, so a bad row asks an empty question rather
// than ending the quiz.
Bank readBank(const RowRead& table, const char* kind) {
    Bank bank;
    RowRead rows = table.field(kind);
    bank.present = rows.isList();
    rows.each([&](const RowRead& row) {
        QuestionRow q;
        q.question = row.text("question");
        const Json* r = row.json();
        if (r && r->is_object()) {
            if (auto c = r->find("choice"); c != r->end() && c->is_array())
                for (const auto& text : *c) q.answers.push_back(text.is_string() ? text.get<std::string>() : text.dump());
            auto stored = r->find("answer");
            q.answer = stored != r->end() && stored->is_number_integer() ? stored->get<int>() : 0;
        }
        bank.rows.push_back(std::move(q));
    });
    return bank;
}

const TableRows<Bank> kChoiceBank(DataRegistry::ChoiceQuestionTxt, Question::ChoiceBank,
                                  [](const RowRead& t) { return readBank(t, Question::ChoiceBank); });
const TableRows<Bank> kJudgeBank(DataRegistry::JudgeQuestionTxt, Question::JudgeBank,
                                 [](const RowRead& t) { return readBank(t, Question::JudgeBank); });

const Bank* bankOf(const std::string& kind) {
    if (kind == Question::ChoiceBank) return &kChoiceBank.rows();
    if (kind == Question::JudgeBank) return &kJudgeBank.rows();
    return nullptr;
}

}  // namespace

std::vector<Question::Ptr> Question::getQuestionArray(const std::string& kind) {
    const Bank* bank = bankOf(kind);
    if (!bank || !bank->present) {
        engine::log("quiz: no question bank \"" + kind + "\"");
        return {};
    }
    const std::vector<QuestionRow>& rows = bank->rows;
    const int s = int(rows.size()) / QuizLength;
    if (s < 1) {
        engine::log("quiz: the bank \"" + kind + "\" has " + std::to_string(rows.size()) + " rows, fewer than " +
                 std::to_string(QuizLength));
        return {};
    }
    std::vector<Ptr> questions;
    for (int i = 1; i <= QuizLength; ++i) {
        int row = (i - 1) * s + engine::Random::upTo(s);
        const QuestionRow& q = rows[size_t(row - 1)];
        int answer = kind == JudgeBank && q.answer == 0 ? 2 : q.answer;
        questions.push_back(std::make_shared<Question>(q.question, q.answers, answer));
    }
    return questions;
}

}  // namespace game
