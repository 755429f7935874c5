/*
 * Answers calls addressed to a native class and method by name. Each call is first recorded in
 * m_callLog and the log, then goes to the handler registered for its class and method; without
 * one, desktopAnswer gives a fixed reply. Handlers stay until they are replaced, erased or
 * cleared.
 */
#include "engine/native_bridge.h"

#include "engine/log.h"

namespace engine {

NativeBridge& NativeBridge::shared() {
    static NativeBridge instance;
    return instance;
}

std::string NativeBridge::call(const std::string& className, const std::string& method,
                               const std::vector<std::string>& args, Callback cb) {
    // The number of arguments is kept but not their values: isLogin without arguments is recorded
    // as AccountSdkBridge.isLogin/0.
    std::string entry = className + "." + method + "/" + std::to_string(args.size());
    m_callLog.push_back(entry);
    log("native: " + className + "." + method + " (" + std::to_string(args.size()) +
        (args.size() == 1 ? " argument)" : " arguments)"));

    auto it = m_handlers.find({className, method});
    if (it != m_handlers.end()) {
        Handler handler = it->second;  // a copy: the handler may replace itself
        return handler(args, std::move(cb));
    }
    return desktopAnswer(className, method, cb);
}

std::string NativeBridge::desktopAnswer(const std::string& className, const std::string& method,
                                        const Callback& cb) {
    if (className == "AccountSdkBridge") {
        if (method == "isLogin") return "0";
        // doLogin, getUserUid, getUserName, update: no account service on this host.
        return "";
    }
    if (className == "GameHelperBridge") {
        if (method == "showShare") {
            // The callback runs before call returns, so the caller must have its state ready by
            // then.
            if (cb) cb("1");
            return "";
        }
        // EventInfo: logged above, nothing else to do.
        return "";
    }
    if (className != "IosLoginBridge") log("native: no native class " + className + " on this host");
    return "";
}

// An empty handler removes the entry, so call goes back to desktopAnswer.
void NativeBridge::setHandler(const std::string& className, const std::string& method, Handler handler) {
    if (handler) {
        m_handlers[{className, method}] = std::move(handler);
    } else {
        m_handlers.erase({className, method});
    }
}

void NativeBridge::clearHandlers() { m_handlers.clear(); }

}  // namespace engine
