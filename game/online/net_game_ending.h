// The client of the ending-ranking service, a separate service that keeps the endings players
// have reached: the first ten entries for the ranking list, and the push of one finished
// game's EndingInfo. Both are form posts to one address, signed with a verify digest:
// MD5 hex of the MD5 hex of head, game id, game key, payload and tail, run together.
//
// The service's address and credentials are settings (res/settings.json, overridden by the
// writable directory's settings.json): RankingServiceUrl, RankingGameId, RankingGameKey,
// RankingVerifyHead and RankingVerifyTail. None of them is ever logged.
//
// While a request is out a WaitLayer covers the running scene at WaitLayerZ; when it finishes
// the overlay goes and the call-back gets what Http::Post delivers: error code (0 when the
// transport did not fail), error text, and the body only for a reply of status 200. The
// client reads nothing of the body; a caller treats a missing body as a failure.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

class NetGameEnding {
public:
    using Callback =
        std::function<void(int errorCode, const std::string& errorText, const std::optional<std::string>& body)>;

    static constexpr const char* kUrlSetting = "RankingServiceUrl";
    static constexpr const char* kGameIdSetting = "RankingGameId";
    static constexpr const char* kGameKeySetting = "RankingGameKey";
    static constexpr const char* kVerifyHeadSetting = "RankingVerifyHead";
    static constexpr const char* kVerifyTailSetting = "RankingVerifyTail";
    // The error text a request gets when a setting is missing; it is never sent.
    static constexpr const char* kNoSettingsText = "排行榜设置缺失";

    static NetGameEnding& shared();

    // Posts the list request (the first ten entries).
    void getEndinglist(Callback callback);
    // Posts the push of one EndingInfo record, sent as it stands apart from its encoding.
    void saveEndingData(const std::string& info, Callback callback);

    // The two form bodies, for the given payload (public for the tests of their form).
    static std::optional<std::string> listRequestBody();
    static std::optional<std::string> pushRequestBody(const std::string& info);

private:
    NetGameEnding() = default;
    void post(const char* what, const std::optional<std::string>& body, Callback callback);
};

inline NetGameEnding& netGameEnding() { return NetGameEnding::shared(); }

}  // namespace game
