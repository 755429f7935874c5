/*
 * Calls the process-wide NativeBridge by class and method name and checks what comes back as the
 * result, through the call-back, in the call log and in the text log. With no handler set the
 * built-in desktop answers apply; a handler set for a class and method takes over until it is
 * emptied or cleared. The bridge is shared state, so the fixture has to clean it around each test.
 */
#include "engine/native_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

using namespace engine;

namespace {

// Handlers are cleared after a test as well as before it, because the ones set below capture
// locals of the test body by reference and must not outlive it for long.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeBridge::shared().clearHandlers();
        NativeBridge::shared().clearCallLog();
        logrec::clear();
    }
    void TearDown() override { NativeBridge::shared().clearHandlers(); }
};

}  // namespace

TEST_F(NativeBridgeTest, DesktopAnswersAsAHostWithoutTheServices) {
    auto& nb = NativeBridge::shared();
    struct Case {
        const char* cls;
        const char* method;
        std::vector<std::string> args;
        std::string result;
        std::vector<std::string> callbacks;  // what the call-back received, in order
    };
    const std::vector<Case> cases = {
        {"AccountSdkBridge", "doLogin", {}, "", {}},
        {"AccountSdkBridge", "isLogin", {}, "0", {}},
        {"AccountSdkBridge", "getUserUid", {}, "", {}},
        {"AccountSdkBridge", "getUserName", {}, "", {}},
        {"AccountSdkBridge", "update", {"false"}, "", {}},
        {"GameHelperBridge", "showShare", {"/tmp/1700000000.jpg"}, "", {"1"}},
        {"GameHelperBridge", "EventInfo", {"Ending_Event"}, "", {}},
        {"IosLoginBridge", "objcShow", {"0123456789abcdef0123456789abcdef"}, "", {}},
        {"NoSuchBridge", "anything", {"a", "b"}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method);
        std::vector<std::string> got;
        EXPECT_EQ(nb.call(c.cls, c.method, c.args, [&](const std::string& r) { got.push_back(r); }), c.result);
        EXPECT_EQ(got, c.callbacks);
        // Asserted rather than expected, since back() on an empty log is undefined behaviour.
        ASSERT_FALSE(nb.callLog().empty());
        // An entry holds the class, the method and the number of arguments, such as
        // AccountSdkBridge.update/1, and not the arguments themselves.
        EXPECT_EQ(nb.callLog().back(), std::string(c.cls) + "." + c.method + "/" + std::to_string(c.args.size()));
    }
    // One entry for each call and none besides; this relies on the fixture having emptied the log,
    // and it must come before the extra call below.
    EXPECT_EQ(nb.callLog().size(), cases.size());
    // A share without a call-back is fine too.
    EXPECT_EQ(nb.call("GameHelperBridge", "showShare", {"/tmp/p.jpg"}), "");
}

TEST_F(NativeBridgeTest, ArgumentsAreNeverLogged) {
    const std::string secret = "token-6f1c2e9a7b";
    NativeBridge::shared().call("AccountSdkBridge", "doLogin", {secret});
    // The second call goes through a handler, so both the built-in path and the replaced one are
    // checked for the secret.
    NativeBridge::shared().setHandler("AccountSdkBridge", "doLogin",
                                      [](const std::vector<std::string>&, NativeBridge::Callback) { return ""; });
    NativeBridge::shared().call("AccountSdkBridge", "doLogin", {secret, secret});
    EXPECT_TRUE(logrec::contains("AccountSdkBridge.doLogin"));
    EXPECT_FALSE(logrec::contains(secret));
    for (const auto& entry : NativeBridge::shared().callLog()) EXPECT_EQ(entry.find(secret), std::string::npos);
}

TEST_F(NativeBridgeTest, HandlersReplaceTheDesktopAnswerUntilCleared) {
    auto& nb = NativeBridge::shared();
    NativeBridge::Callback pendingLogin;
    nb.setHandler("AccountSdkBridge", "doLogin", [&](const std::vector<std::string>& args, NativeBridge::Callback cb) {
        EXPECT_TRUE(args.empty());
        // Keeping the call-back past the handler's return is what makes the answer late: uid stays
        // empty until pendingLogin is run with 10086.
        pendingLogin = std::move(cb);  // the account service answers later
        return std::string();
    });
    nb.setHandler("AccountSdkBridge", "isLogin", [](const std::vector<std::string>&, NativeBridge::Callback) {
        return std::string("1");
    });

    std::string uid;
    nb.call("AccountSdkBridge", "doLogin", {}, [&](const std::string& r) { uid = r; });
    EXPECT_EQ(uid, "");
    // Running an empty std::function throws, so the test stops here if the handler was not
    // reached.
    ASSERT_TRUE(pendingLogin);
    pendingLogin("10086");
    EXPECT_EQ(uid, "10086");
    EXPECT_EQ(nb.call("AccountSdkBridge", "isLogin", {}), "1");

    nb.setHandler("AccountSdkBridge", "isLogin", {});  // an empty handler restores the built-in answer
    EXPECT_EQ(nb.call("AccountSdkBridge", "isLogin", {}), "0");
    nb.clearHandlers();
    // Emptied by hand because it still holds the earlier call-back; only then does finding it
    // empty at the end show that the cleared handler was not run again.
    pendingLogin = {};
    nb.call("AccountSdkBridge", "doLogin", {}, [&](const std::string& r) { uid = r; });
    EXPECT_FALSE(pendingLogin);
}
