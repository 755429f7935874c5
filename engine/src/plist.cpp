/*
 * Reads property list XML into a JSON value, and rectangles and points from strings. parsePlist
 * opens the plist element and hands over to Parser::value, which calls itself for the contents of
 * dict and array. The Parser methods share the position i and move it forward as they read;
 * openTag and closeTag first skip white space, comments and declarations, while text keeps the
 * white space it finds.
 */
#include "engine/plist.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

struct Parser {
    const std::string& s;
    size_t i = 0;
    std::string err;

    void skipMisc() {
        // i must not pass s.size(), since compare throws beyond it; at the end itself compare just
        // finds no match.
        for (;;) {
            while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            // Comments are tested before other declarations, because a > inside a comment does not
            // end it.
            if (s.compare(i, 4, "<!--") == 0) {
                size_t e = s.find("-->", i);
                i = e == std::string::npos ? s.size() : e + 3;
            } else if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
                size_t e = s.find('>', i);
                i = e == std::string::npos ? s.size() : e + 1;
            } else {
                return;
            }
        }
    }
    // Reads "<name ...>" or "<name/>"; returns the name, sets selfClosing.
    bool openTag(std::string& name, bool& selfClosing) {
        skipMisc();
        if (i >= s.size() || s[i] != '<' || (i + 1 < s.size() && s[i + 1] == '/')) return false;
        size_t e = s.find('>', i);
        if (e == std::string::npos) return false;
        std::string inner = s.substr(i + 1, e - i - 1);
        selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.pop_back();
        // Attributes are dropped: plist version="1.0" gives the name plist.
        size_t sp = inner.find_first_of(" \t\r\n");
        name = inner.substr(0, sp);
        i = e + 1;
        return true;
    }
    bool closeTag(const std::string& name) {
        skipMisc();
        std::string t = "</" + name + ">";
        // On a mismatch the tag is left unread, so the dict and array loops can use closeTag to
        // ask whether they have reached their end.
        if (s.compare(i, t.size(), t) != 0) return false;
        i += t.size();
        return true;
    }
    std::string text() {
        size_t e = s.find('<', i);
        if (e == std::string::npos) e = s.size();
        std::string raw = s.substr(i, e - i);
        i = e;
        std::string out;
        // Entities are decoded in a single pass, so &amp;lt; becomes &lt; and is not decoded
        // again. An unknown entity is copied as it stands, and so is an & with no semicolon after
        // it.
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] == '&') {
                size_t semi = raw.find(';', k);
                if (semi != std::string::npos) {
                    std::string ent = raw.substr(k + 1, semi - k - 1);
                    if (ent == "amp") out += '&';
                    else if (ent == "lt") out += '<';
                    else if (ent == "gt") out += '>';
                    else if (ent == "quot") out += '"';
                    else if (ent == "apos") out += '\'';
                    else out += raw.substr(k, semi - k + 1);
                    k = semi;
                    continue;
                }
            }
            out += raw[k];
        }
        return out;
    }
    bool value(nlohmann::json& out, int depth) {
        // Each dict or array adds a level of recursion, and the limit keeps deeply nested input
        // from using up the stack. The outermost value has depth 0, so depth 64 is still read and
        // 65 fails.
        if (depth > 64) {
            err = "nested too deeply";
            return false;
        }
        std::string name;
        bool self = false;
        if (!openTag(name, self)) {
            err = "expected a value at offset " + std::to_string(i);
            return false;
        }
        if (name == "true" || name == "false") {
            out = (name == "true");
            if (!self && !closeTag(name)) return false;
            return true;
        }
        if (name == "dict") {
            out = nlohmann::json::object();
            if (self) return true;
            for (;;) {
                skipMisc();
                if (closeTag("dict")) return true;
                std::string k;
                bool ks = false;
                if (!openTag(k, ks) || k != "key") {
                    err = "expected <key> at offset " + std::to_string(i);
                    return false;
                }
                std::string key = ks ? std::string() : text();
                if (!ks && !closeTag("key")) return false;
                nlohmann::json v;
                if (!value(v, depth + 1)) return false;
                // A repeated key replaces the earlier value.
                out[key] = std::move(v);
            }
        }
        if (name == "array") {
            out = nlohmann::json::array();
            if (self) return true;
            for (;;) {
                skipMisc();
                if (closeTag("array")) return true;
                nlohmann::json v;
                if (!value(v, depth + 1)) return false;
                out.push_back(std::move(v));
            }
        }
        std::string t = self ? std::string() : text();
        if (!self && !closeTag(name)) {
            err = "unclosed <" + name + ">";
            return false;
        }
        // The conversions take the leading number and ignore what follows it; empty text gives 0.
        if (name == "integer") out = std::strtoll(t.c_str(), nullptr, 10);
        else if (name == "real") out = std::strtod(t.c_str(), nullptr);
        else out = t;  // string, date, data
        return true;
    }
};

// Braces, commas and spaces are passed over: {{2,3},{40,50}} gives 2, 3, 40, 50.
std::vector<float> numbers(const std::string& s) {
    std::vector<float> v;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            v.push_back(std::strtof(p, &end));
            // When strtof can read no number it leaves end at p; without this step forward the
            // loop would never finish.
            if (end == p) ++p;
            else p = end;
        } else {
            ++p;
        }
    }
    return v;
}

}  // namespace

bool parsePlist(const std::string& text, nlohmann::json& out, std::string* error) {
    Parser p{text, 0, {}};
    std::string name;
    bool self = false;
    if (!p.openTag(name, self) || name != "plist") {
        if (error) *error = "no <plist> element";
        return false;
    }
    // On failure out can already hold the entries read up to that point.
    if (!p.value(out, 0)) {
        if (error) *error = p.err;
        return false;
    }
    return true;
}

Rect parsePlistRect(const std::string& s) {
    auto v = numbers(s);
    // Fewer than four numbers give a default Rect; any beyond the fourth are ignored.
    if (v.size() < 4) return {};
    return {v[0], v[1], v[2], v[3]};
}

Vec2 parsePlistPoint(const std::string& s) {
    auto v = numbers(s);
    if (v.size() < 2) return {};
    return {v[0], v[1]};
}

}  // namespace engine
