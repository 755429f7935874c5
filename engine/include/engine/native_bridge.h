// Calls into native code of the host platform, by class and method name.
//
// On the desktop no native classes exist; a built-in host answers instead, as a computer
// without a publisher account service, share sheet or analytics service would:
//   AccountSdkBridge  doLogin      no account: answers "" and never calls the call-back,
//                                  so a login chain waiting for a user id does not go on
//   AccountSdkBridge  isLogin      "0" (booleans answer "1" or "0")
//   AccountSdkBridge  getUserUid   "" (no user id)
//   AccountSdkBridge  getUserName  ""
//   AccountSdkBridge  update       ""
//   GameHelperBridge  showShare    the share is done at once: the call-back is called with
//                                  "1" before call() returns; answers ""
//   GameHelperBridge  EventInfo    the event is only logged; answers ""
//   IosLoginBridge    objcShow     no account: answers "" and never calls the call-back
//   anything else                  answers "" and never calls the call-back
// Tests (or a port to a platform) replace any of these with setHandler.
//
// Each call is logged by class, method and argument count only: arguments may carry
// account data and are never written out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class NativeBridge {
public:
    static NativeBridge& shared();

    using Callback = std::function<void(const std::string& result)>;
    using Handler = std::function<std::string(const std::vector<std::string>& args, Callback cb)>;

    // Runs the native method and gives its result as text ("" for none). cb is the call-back
    // handle passed along for methods that answer later.
    std::string call(const std::string& className, const std::string& method,
                     const std::vector<std::string>& args, Callback cb = {});

    // Installs an answer for one method; an empty handler restores the built-in one.
    void setHandler(const std::string& className, const std::string& method, Handler handler);
    // Back to the built-in desktop answers.
    void clearHandlers();

    // One entry per call: "Class.method/argument count".
    const std::vector<std::string>& callLog() const { return m_callLog; }
    void clearCallLog() { m_callLog.clear(); }

private:
    std::string desktopAnswer(const std::string& className, const std::string& method, const Callback& cb);

    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    std::vector<std::string> m_callLog;
};

}  // namespace engine
