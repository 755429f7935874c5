// The setup's names file: a property list with the family names and the father's and the
// daughter's given-name elements, every entry written once, and every name the dice can make
// two to four characters long and one that the setup takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/plist.h"
#include "frontend/set_name_layer.h"
#include "support/json_spot.h"
#include "support/test_env.h"

namespace {

size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TEST(NamesFileCheck, HoldsThreeListsWhoseEveryDiceNameTheSetupTakes) {
    jhtest::useSourceResources();
    auto text = engine::FileUtils::shared().readResource(game::SetNameLayer::kNamesFile);
    ASSERT_TRUE(text) << game::SetNameLayer::kNamesFile;
    jhtest::Doc names;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(*text, names.raw(), &error)) << error;
    ASSERT_TRUE(names.root().isObject());
    size_t longestFamily = 0;
    for (const char* key : {"family_name", "male_name", "female_name"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(names.root().has(key) && names[key].isArray());
        const jhtest::Spot list = names[key];
        EXPECT_GE(list.size(), 40u);
        std::set<std::string> seen;
        size_t longest = 0;
        for (const jhtest::Spot& entry : list.elements()) {
            ASSERT_TRUE(entry.isString());
            const std::string s = entry.asText();
            EXPECT_FALSE(s.empty());
            EXPECT_TRUE(seen.insert(s).second) << s << " twice";
            EXPECT_FALSE(game::SetNameLayer::isRefusedName(s)) << s;
            longest = std::max(longest, characters(s));
        }
        if (std::string(key) == "family_name") {
            EXPECT_LE(longest, 2u);
            longestFamily = longest;
        } else {
            // A family name with two elements still fits a name of at most four characters.
            EXPECT_EQ(longest, 1u);
        }
    }
    EXPECT_LE(longestFamily + 2, 4u);
}

}  // namespace
