// The ending-ranking client against a stand-in of the service: the two form bodies and their
// verify digests, the double encoding of the pushed record, the busy overlay, the three values
// every call-back gets (a completed request of another status than 200 brings no body), the
// settings that must be present and never show in the log.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "foundation/common.h"
#include "online/http.h"
#include "online/net_game_ending.h"
#include "online/online_fixture.h"
#include "support/loopback.h"
#include "support/ranking_stand_in.h"

namespace {

using game::NetGameEnding;
using game::netGameEnding;
using jhtest::RankingStandIn;

// What a call-back brought. Both -1 values differ from the 0 a good call gives, so an untouched
// Reply cannot pass for a success. An absent body is kept apart from an empty one.
struct Reply {
    bool called = false;
    int code = -1;
    std::string text;
    std::optional<std::string> body;
    int overlaysWhenCalled = -1;
};

class NetGameEndingTest : public jhtest::OnlineTest {
protected:
    // The base goes first because it creates the server whose address is used here. The settings
    // are then written a second time, with the ranking keys added, as the base wrote them without.
    void SetUp() override {
        OnlineTest::SetUp();
        ranking = std::make_unique<RankingStandIn>();
        ASSERT_TRUE(ranking->running());
        useServerAt(server->baseUrl(), ranking->settings());
    }
    void TearDown() override {
        OnlineTest::TearDown();
        ranking.reset();
    }
    // Keeps a reference, so the Reply must outlive the request. The values are listed in the order
    // of Reply's fields and must follow any change there. The overlays are counted inside the
    // call-back, since a later count could not tell which came first.
    NetGameEnding::Callback recordInto(Reply& r) {
        return [&r](int code, const std::string& text, const std::optional<std::string>& body) {
            r = {true, code, text, body, overlaysOnScene()};
        };
    }
    // Builds the expected digest apart from the client: head, game id, key, payload and tail are
    // joined without separators, hashed, and the hex text of that hash is hashed again.
    static std::string verify(const std::string& payload) {
        return jhtest::md5Hex(jhtest::md5Hex(std::string(RankingStandIn::kVerifyHead) + RankingStandIn::kGameId +
                                             RankingStandIn::kGameKey + payload + RankingStandIn::kVerifyTail));
    }

    std::unique_ptr<RankingStandIn> ranking;
};

TEST_F(NetGameEndingTest, TheListBodyIsTheSameOnEveryCall) {
    const std::string expected = std::string("ac=getList&game_id=") + RankingStandIn::kGameId +
                                 "&game_key=" + RankingStandIn::kGameKey + "&start=0&length=10&verify=" + verify("");
    // The list request has no payload, so its digest covers fixed values only. Calling twice shows
    // that no time or counter gets into the body.
    EXPECT_EQ(NetGameEnding::listRequestBody(), expected);
    EXPECT_EQ(NetGameEnding::listRequestBody(), expected);
}

TEST_F(NetGameEndingTest, ThePushedRecordIsEncodedTwiceAndTheDigestCoversTheFirstEncoding) {
    // A Chinese name, a blank, the "--" of a missing rating, the separators, no platform.
    const std::string info = "小 桃|煤矿商人|邱家娘子|--|凡人|小有名气|";
    const std::string once = game::common::urlencode(info);
    auto body = NetGameEnding::pushRequestBody(info);
    ASSERT_TRUE(body);
    const std::string field = "&info=";
    size_t at = body->find(field);
    ASSERT_NE(at, std::string::npos);
    // The value ends at the next "&verify=". That search cannot stop early, because an "&" within
    // the record would have been percent-encoded.
    std::string sent = body->substr(at + field.size(), body->find("&verify=") - at - field.size());
    EXPECT_EQ(sent, game::common::urlencode(once));
    // The first character shows both rounds: its UTF-8 bytes give "%E5%B0%8F" once encoded and
    // "%25E5%25B0%258F" twice.
    EXPECT_NE(once.find("%E5"), std::string::npos);
    EXPECT_NE(sent.find("%25E5"), std::string::npos);  // each percent sign encoded again
    EXPECT_NE(once.find("+"), std::string::npos);      // the blank, once
    EXPECT_NE(sent.find("%2B"), std::string::npos);    // and its plus sign, twice
    EXPECT_NE(sent.find("--"), std::string::npos);     // "-" passes both unchanged
    // 8 is the length of "&verify=". The digest is taken over the once-encoded text; taken over
    // the raw record or the text actually sent, it would not match.
    EXPECT_EQ(body->substr(body->find("&verify=") + 8), verify(once));
    EXPECT_EQ(body->rfind("ac=push&game_id=", 0), 0u);
}

TEST_F(NetGameEndingTest, APushReachesTheServiceWhichHoldsTheRecordAsSent) {
    Reply r;
    const std::string info = "小桃|帮派护法|帮主夫人|婀娜多姿|侠客|名震八方|";
    netGameEnding().saveEndingData(info, recordInto(r));
    EXPECT_EQ(overlaysOnScene(), 1);
    ASSERT_TRUE(stepUntil([&] { return r.called; }));
    EXPECT_EQ(r.overlaysWhenCalled, 0);  // the overlay goes before the call-back
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.body, std::optional<std::string>("ok"));
    ASSERT_EQ(ranking->receivedCount(), 1u);
    auto got = ranking->received()[0];
    EXPECT_EQ(got.problem, "");
    EXPECT_EQ(got.action, "push");
    // Equal to the original text, so the two encodings are fully undone on the service's side.
    EXPECT_EQ(got.info, info);
}

TEST_F(NetGameEndingTest, TheListComesBackAsTheServiceSentIt) {
    ranking->setRows(jhtest::Doc::parse(R"([[1, 1700000000, "小桃|国师|无婚姻|--|凡人|名扬天下|android"]])"));
    Reply r;
    netGameEnding().getEndinglist(recordInto(r));
    ASSERT_TRUE(stepUntil([&] { return r.called; }));
    EXPECT_EQ(r.code, 0);
    ASSERT_TRUE(r.body);
    // The body is handed over still encoded, so a caller has to decode it before parsing. The
    // expected text has no blanks after the commas, unlike the rows set above, because it is
    // compared in compact form.
    EXPECT_EQ(game::common::urldecode(*r.body), R"([[1,1700000000,"小桃|国师|无婚姻|--|凡人|名扬天下|android"]])");
    EXPECT_EQ(ranking->received().at(0).problem, "");
}

TEST_F(NetGameEndingTest, EveryOutcomeReachesTheCallBackWithTheTransportsThreeValues) {
    // Status 500: the transport did not fail, but there is no body.
    ranking->setMode(RankingStandIn::Mode::Status500);
    Reply refused500;
    netGameEnding().saveEndingData("a|b|c|d|e|f|", recordInto(refused500));
    ASSERT_TRUE(stepUntil([&] { return refused500.called; }));
    // Code 0 says only that the request completed; a caller has to look at the body as well to
    // know whether it has an answer.
    EXPECT_EQ(refused500.code, 0);
    EXPECT_FALSE(refused500.body);

    // Nothing listens: a transport error with its text.
    useServerAt(server->baseUrl(), RankingStandIn::settingsAt(jhtest::refusedLoopbackUrl("/queue.php")));
    Reply refused;
    netGameEnding().getEndinglist(recordInto(refused));
    ASSERT_TRUE(stepUntil([&] { return refused.called; }));
    EXPECT_EQ(refused.code, game::Http::kTransportError);
    // A transport error is told from the status 500 case by its code and its text, as the body is
    // absent in both.
    EXPECT_FALSE(refused.text.empty());
    EXPECT_FALSE(refused.body);
    EXPECT_EQ(overlaysOnScene(), 0);
}

TEST_F(NetGameEndingTest, AnHttpsAddressGoesToTheTransport) {
    // Dropping the leading "http" and putting "https" in its place changes the scheme and leaves
    // the host, port and path as they were.
    useServerAt(server->baseUrl(), RankingStandIn::settingsAt("https" + jhtest::refusedLoopbackUrl("/queue.php").substr(4)));
    Reply r;
    netGameEnding().getEndinglist(recordInto(r));
    ASSERT_TRUE(stepUntil([&] { return r.called; }));
    EXPECT_NE(r.code, 0);  // refused on connecting, not turned away for its scheme
    EXPECT_FALSE(engine::logrec::contains("unsupported address"));
}

TEST_F(NetGameEndingTest, MissingSettingsFailAtOnceAndNoSettingIsEverLogged) {
    useServerAt(server->baseUrl(), R"({"RankingServiceUrl": ""})");
    Reply r;
    netGameEnding().saveEndingData("a|b|c|d|e|f|", recordInto(r));
    // Checked without stepping the director: with no address the call-back runs inside
    // saveEndingData itself, so a caller must be ready for it before that call returns.
    EXPECT_TRUE(r.called);
    EXPECT_EQ(r.code, game::Http::kTransportError);
    EXPECT_EQ(r.text, NetGameEnding::kNoSettingsText);
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_EQ(ranking->receivedCount(), 0u);

    useServerAt(server->baseUrl(), ranking->settings());
    Reply sent;
    netGameEnding().saveEndingData("小桃|a|b|c|d|e|", recordInto(sent));
    ASSERT_TRUE(stepUntil([&] { return sent.called; }));
    // Proves that the push did write to the log, so the search below has something to look
    // through.
    EXPECT_TRUE(engine::logrec::contains("ranking push sent"));
    for (const auto& line : engine::logrec::lines()) {
        // "queue.php" stands for the service's address, which must stay out of the log like the
        // key, the id and the two verify parts.
        for (const char* secret : {RankingStandIn::kGameKey, RankingStandIn::kVerifyHead, RankingStandIn::kVerifyTail,
                                   RankingStandIn::kGameId, "queue.php"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
