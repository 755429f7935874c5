// The stand-in sheet against what the game names: every picture path and atlas frame that the
// code or the data tables name has an entry, every entry a kind the engine draws, and every
// caption fits its picture at the picture's size (res/placeholder_sizes.json), set in the
// game's font no smaller than 11 pixels and nowhere cut.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/sprite.h"
#include "engine/stand_in.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;
using engine::StandInKind;
using engine::StandInSheet;

const fs::path kSource = JH_SOURCE_DIR;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class StandInsCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jhtest::initHeadless(); }
    // A picture is known when the sheet finds an entry for it; a bare file name that the code
    // joins to its folder is known when an entry of some folder has that name.
    static bool known(const std::string& name) {
        if (StandInSheet::shared().find(name)) return true;
        if (name.find('/') != std::string::npos) return false;
        for (const auto& [key, entry] : StandInSheet::shared().entries())
            if (key.size() > name.size() && key.compare(key.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
                return true;
        return false;
    }
};

TEST_F(StandInsCheck, EveryPictureTheDataTablesNameHasAnEntry) {
    std::set<std::string> missing;
    size_t seen = 0;
    std::function<void(const jhtest::Spot&)> walk = [&](const jhtest::Spot& j) {
        if (j.isObject() || j.isArray()) {
            for (const jhtest::Spot& v : j.elements()) walk(v);
        } else if (j.isString()) {
            static const std::regex picture(R"(.+\.(png|jpg)$)");
            const std::string s = j.asText();
            if (!std::regex_match(s, picture)) return;
            ++seen;
            if (!known(s)) missing.insert(s);
        }
    };
    for (const char* folder : {"res/jsondata", "res/json"})
        for (const auto& f : fs::recursive_directory_iterator(kSource / folder)) {
            std::string ext = f.path().extension().string();
            if (!f.is_regular_file() || (ext != ".json" && ext != ".data")) continue;
            const jhtest::Doc table = jhtest::Doc::readFile(f.path().string());
            walk(table.root());
        }
    EXPECT_GT(seen, 300u) << "the tables name their pictures";
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "pictures the tables name without a stand-in entry:" << list;
}

// The picture names written in the game's sources: whole paths, folder-less atlas frames, and
// numbered families written with a printf number (checked with the number 0 and 1); a name
// with a part filled in at run time ("%s") is left to the screen tour.
TEST_F(StandInsCheck, EveryPictureTheCodeNamesHasAnEntry) {
    static const std::regex literal(R"re("([A-Za-z0-9][A-Za-z0-9_/%.-]*\.(png|jpg))")re");
    std::set<std::string> missing;
    size_t seen = 0;
    for (const auto& f : fs::recursive_directory_iterator(kSource / "game")) {
        std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = readAll(f.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            std::string name = (*it)[1];
            // A part named at run time ("%s") is checked where the name is known: on screen.
            if (name.find("%s") != std::string::npos) continue;
            std::vector<std::string> forms{name};
            if (name.find('%') != std::string::npos) {
                forms.clear();
                for (const char* n : {"0", "1"}) forms.push_back(std::regex_replace(name, std::regex("%[0-9]*d"), n));
            }
            for (const auto& form : forms) {
                ++seen;
                if (!known(form)) missing.insert(form + "  (" + fs::relative(f.path(), kSource).string() + ")");
            }
        }
    }
    EXPECT_GT(seen, 400u) << "the sources name their pictures";
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "pictures the code names without a stand-in entry:" << list;
}

TEST_F(StandInsCheck, EveryEntryHasAKindTheEngineDraws) {
    const jhtest::Doc sheet = jhtest::Doc::parse(readAll(kSource / "res/stand_ins.json"));
    ASSERT_TRUE(sheet["pictures"].isObject());
    EXPECT_GT(sheet["pictures"].size(), 500u);
    for (const std::string& key : sheet["pictures"].keys()) {
        const jhtest::Spot entry = sheet["pictures"][key];
        ASSERT_TRUE(entry.has("kind")) << key;
        auto kind = engine::standInKindFromName(entry["kind"].asText());
        ASSERT_TRUE(kind) << key << ": " << entry["kind"].dump();
        EXPECT_NE(*kind, StandInKind::Unlisted) << key;
        // A text picture says something; a button, a caption and a good's icon say what they are
        // (a plate without a caption carries the code's words or a caption picture).
        if (*kind == StandInKind::Text) {
            EXPECT_FALSE(entry["text"].textOr("").empty()) << key;
        }
        if (*kind == StandInKind::Caption || *kind == StandInKind::Goods || *kind == StandInKind::Portrait) {
            EXPECT_FALSE(entry["caption"].textOr("").empty()) << key;
        }
        if (*kind == StandInKind::Figure) {
            EXPECT_FALSE(entry["part"].textOr("").empty()) << key;
        }
    }
    EXPECT_EQ(StandInSheet::shared().entries().size(), sheet["pictures"].size()) << "the engine reads every entry";
}

// Every caption at its picture's size: fitted to the box its kind sets words in, no smaller
// than 11 px, and, drawn, inside the picture.
TEST_F(StandInsCheck, EveryCaptionFitsItsPictureAtItsSize) {
    size_t checked = 0;
    for (const auto& [key, entry] : StandInSheet::shared().entries()) {
        if (entry.caption.empty() || entry.cells || entry.kind == StandInKind::Text) continue;
        engine::Size size = engine::TextureCache::shared().placeholderSize(key);
        SCOPED_TRACE(key + " (" + entry.caption + ")");
        auto fit = engine::fitCaption(entry.caption, engine::standInCaptionArea(entry.kind, size).size,
                                      engine::standInCaptionMaxPx(entry.kind, size));
        EXPECT_TRUE(fit.fits) << "at " << size.width << " x " << size.height;
        engine::StandInLook look;
        SDL_Surface* s = engine::drawStandIn(key, size, "", look);
        ASSERT_TRUE(s);
        SDL_FreeSurface(s);
        const engine::Rect& box = look.captionBox;
        EXPECT_EQ(look.caption, entry.caption);
        EXPECT_GT(box.size.width, 0);
        EXPECT_GE(box.minX(), 0);
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxX(), size.width);
        EXPECT_LE(box.maxY(), size.height);
        ++checked;
    }
    EXPECT_GT(checked, 800u);
}

// The README shows the game by screenshots in docs/: each one it names is there, a PNG of the
// whole screen at 1136 x 640.
TEST_F(StandInsCheck, TheReadmesScreenshotsAreThereAtTheScreensSize) {
    static const std::regex shown(R"re(\]\((docs/[^)]+\.png)\))re");
    const std::string readme = readAll(kSource / "README.md");
    size_t count = 0;
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), shown); it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1];
        SCOPED_TRACE(file);
        ++count;
        const std::string png = readAll(kSource / file);
        ASSERT_GE(png.size(), 24u) << "there";
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        auto be32 = [&](size_t at) {
            return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 | uint32_t(uint8_t(png[at + 2])) << 8 |
                   uint32_t(uint8_t(png[at + 3]));
        };
        EXPECT_EQ(be32(16), 1136u);
        EXPECT_EQ(be32(20), 640u);
    }
    EXPECT_GE(count, 6u);
}

}  // namespace
