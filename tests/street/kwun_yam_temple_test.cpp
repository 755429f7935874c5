// The temple: its music, picture and buttons; the monthly donation taken whatever the purse
// holds, refused a second time in a month and open again the next; the abbot's necklace on the
// entry after the fifth donation and never again; the monk met in month 1 of year 9 with his
// button at once, and his monthly chat; the entry dialogues one at a time; the back button.
#include "street/garden_places_fixture.h"

#include "model/goods/decorations.h"
#include "street/kwun_yam_temple_layer.h"

namespace {

using namespace game;
using engine::Ptr;
using streettest::GardenPlacesTest;

// Each test starts in a temple with no entry dialogue due, sets the date, flags and goods that its
// case needs, opens the layer, and presses buttons by name. The lines that play are compared with
// talks(key), and then the flags, money, evil, favour or bag are read back. Entry scenes are
// chosen when the layer opens, so date and flags must be set before that.
class TempleTest : public GardenPlacesTest {
protected:
    void SetUp() override {
        // The base fixture goes first and the temple's own defaults are laid over it. Month 3 of
        // year 9 keeps the monk's meeting away, and the flag at 1 keeps the first visit's words
        // away.
        GardenPlacesTest::SetUp();
        setDate(9, 3);
        PlayTest::setFlag(First_Enter_KwunYamTemple, 1);
    }
    // The temple with its entry dialogue, if any, played to its end.
    Ptr<KwunYamTempleLayer> enterTemple(std::vector<std::string>* entry = nullptr) {
        auto temple = openPlace<KwunYamTempleLayer>();
        // Played out even when the caller wants no lines, since the tests go on to press the
        // buttons behind the dialogue.
        auto lines = played();
        if (entry) *entry = lines;
        return temple;
    }
    static int necklaces() {
        int n = 0;
        // A piece counts only if both type and ID match; each match adds 1 to n.
        for (const auto& d : BagsGoodsLayer::m_DecorationsArray)
            n += d->getGoodsType() == "necklace" && d->getID() == KwunYamTempleLayer::AbbotNecklace;
        return n;
    }
    static int monkFavour() { return favour(RuoBai_DuoJie); }
};

TEST_F(TempleTest, ItsMusicLoopsItsPictureAndFigureStandAndTheMonksButtonWaitsForHim) {
    auto temple = enterTemple();
    EXPECT_EQ(lastMusic(), (std::pair<std::string, bool>{music(KwunYamTempleLayer::MusicId), true}));
    auto picture = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(temple, "scenePicture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getSource(), "images/gameScene/ChangJing_9.png");
    auto figure = std::dynamic_pointer_cast<engine::Sprite>(engine::findByName(temple, "figure"));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getSource(), "images/npc/LiHui_8.png");
    EXPECT_EQ(figure->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(figure->getPosition(), (engine::Vec2{WIDTH / 2, 0}));
    // The second number is the distance down from the top edge. The steps are 60, so the monk's
    // button, checked below, comes at 150.
    const std::pair<const char*, float> buttons[] = {{"pray", 30}, {"donate", 90}};
    for (auto [name, top] : buttons) {
        auto b = engine::findByName(temple, name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - top})) << name;
    }
    EXPECT_FALSE(engine::findByName(temple, "monk"));

    // The flag is set by hand here, not by a meeting, so the temple is taken down and entered
    // again to build its buttons with the flag at 1.
    PlayTest::setFlag(First_Meet_NBDJ, 1);
    temple->removeFromParent();
    temple = enterTemple();
    auto monk = engine::findByName(temple, "monk");
    ASSERT_TRUE(monk);
    EXPECT_EQ(monk->getPosition(), (engine::Vec2{WIDTH - 30, HEIGHT - 150}));
}

TEST_F(TempleTest, PrayingHasNoLimitAndChangesNothing) {
    setMoney(500);
    enterTemple();
    for (int i = 0; i < 3; ++i) {
        tap("pray");
        EXPECT_EQ(played(), talks("pray"));
    }
    EXPECT_EQ(money(), 500);
    EXPECT_EQ(flag(Every_Month_Donate), 0);
}

TEST_F(TempleTest, ADonationAMonthTakes200And5EvilWhateverThePurseHolds) {
    struct Case {
        const char* why;
        double money, moneyAfter;
        int evil, evilAfter;
    };
    // Money falls by 200 and may go below zero, but stops at -9999. Evil falls by 5 and stops at
    // 0, so 3 becomes 0 and not -2.
    const Case cases[] = {
        {"a full purse", 1000, 800, 20, 15},
        {"150: the donation leaves the family at -50", 150, -50, 20, 15},
        {"nothing at all", 0, -200, 3, 0},
        {"at the floor, the money stays there", -9999, -9999, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Run by hand to give each case a fresh game within one test. SetUp puts the defaults
        // back, so the case's own money and evil must be set after it.
        TearDown();
        SetUp();
        setMoney(c.money);
        PlayTest::setAttribute("evil", c.evil);
        enterTemple();
        tap("donate");
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(evil(), c.evilAfter);
        EXPECT_EQ(flag(First_Donate_Count), 1);
        EXPECT_EQ(flag(Every_Month_Donate), 1);
        EXPECT_EQ(played(), talks("donate"));

        // The same month: the lines that say so, and nothing taken.
        tap("donate");
        EXPECT_EQ(played(), talks("donated"));
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(evil(), c.evilAfter);
        EXPECT_EQ(flag(First_Donate_Count), 1);
    }
    // The next month the box is open again.
    nextMonth();
    // The last case's temple is still standing, so this donation needs no new entry; the count
    // goes from 1 to 2.
    tap("donate");
    EXPECT_EQ(played(), talks("donate"));
    EXPECT_EQ(flag(First_Donate_Count), 2);
}

TEST_F(TempleTest, TheAbbotsNecklaceComesOnTheEntryAfterTheFifthDonationAndOnlyOnce) {
    const size_t jewellery = BagsGoodsLayer::m_DecorationsArray.size();
    // Here month only counts the turns; the calendar starts at month 3. The five entries see
    // donation counts of 0 to 4, so none of them is due the gift.
    for (int month = 1; month <= 5; ++month) {
        auto temple = enterTemple();
        tap("donate");
        played();
        temple->removeFromParent();
        nextMonth();
    }
    EXPECT_EQ(flag(First_Donate_Count), 5);
    // The fifth donation itself gave nothing.
    EXPECT_EQ(necklaces(), 0);
    EXPECT_EQ(flag(First_FaZhang_Gift), 0);

    std::vector<std::string> entry;
    auto temple = enterTemple(&entry);
    EXPECT_EQ(entry, talks("First_FangZhang_Gift"));
    EXPECT_EQ(necklaces(), 1);
    // The whole array has grown by one, so nothing else came along with the necklace.
    EXPECT_EQ(BagsGoodsLayer::m_DecorationsArray.size(), jewellery + 1);
    EXPECT_EQ(flag(First_FaZhang_Gift), 1);

    // More donations and visits: never again.
    for (int month = 0; month < 3; ++month) {
        temple->removeFromParent();
        nextMonth();
        // These entries see counts of 5, 6 and 7, all enough for the gift; it is
        // First_FaZhang_Gift at 1 that holds it back.
        temple = enterTemple(&entry);
        EXPECT_TRUE(entry.empty());
        tap("donate");
        played();
    }
    EXPECT_EQ(necklaces(), 1);
}

TEST_F(TempleTest, TheEntryDialoguesPlayOneAtATimeTheNecklaceFirst) {
    struct Case {
        const char* why;
        int year, month;
        int donations, gift, met, entered;
        const char* plays;  // nullptr: nothing
        int metAfter, enteredAfter;
    };
    // At most one scene plays per entry: the necklace (five donations or more, not yet given),
    // then the monk (month 1 of year 9, not yet met), then the first visit. A scene that is passed
    // over keeps its flag at 0: with 6 donations and entered 0, the necklace plays and entered
    // stays 0.
    const Case cases[] = {
        {"a first visit", 9, 3, 0, 0, 0, 0, "kwunYamTemple", 0, 1},
        {"a first visit in month 1 of year 9 meets the monk instead", 9, 1, 0, 0, 0, 0, "First_Meet_NBDJ", 1, 0},
        {"the monk is met only in that month", 9, 2, 0, 0, 0, 1, nullptr, 0, 1},
        {"nor in month 1 of another year", 10, 1, 0, 0, 0, 1, nullptr, 0, 1},
        {"the necklace due comes before the monk", 9, 1, 5, 0, 0, 1, "First_FangZhang_Gift", 0, 1},
        {"and before the first visit", 9, 3, 6, 0, 0, 0, "First_FangZhang_Gift", 0, 0},
        {"four donations are not enough", 9, 3, 4, 0, 1, 0, "kwunYamTemple", 1, 1},
        {"given already", 9, 3, 7, 1, 1, 1, nullptr, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        setDate(c.year, c.month);
        PlayTest::setFlag(First_Donate_Count, c.donations);
        PlayTest::setFlag(First_FaZhang_Gift, c.gift);
        PlayTest::setFlag(First_Meet_NBDJ, c.met);
        PlayTest::setFlag(First_Enter_KwunYamTemple, c.entered);
        // Opened directly and not through enterTemple, which would play the dialogue out before
        // the box and its portrait could be looked at.
        auto temple = openPlace<KwunYamTempleLayer>();
        if (c.plays) {
            ASSERT_TRUE(box());
            // A dialogue may have no portrait at this point; the anchor is then not checked.
            if (auto portrait = box()->getNPCSp()) {
                EXPECT_EQ(portrait->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
            }
            EXPECT_EQ(played(), talks(c.plays));
        } else {
            EXPECT_FALSE(box());
        }
        EXPECT_EQ(flag(First_Meet_NBDJ), c.metAfter);
        EXPECT_EQ(flag(First_Enter_KwunYamTemple), c.enteredAfter);
        // The buttons were built behind the dialogue; they are there when it ends.
        EXPECT_TRUE(engine::findByName(temple, "donate")->isVisibleInTree());
        EXPECT_EQ(bool(engine::findByName(temple, "monk")), c.metAfter == 1);
    }
}

TEST_F(TempleTest, TheMonkIsMetInMonth1OfYear9WithHisButtonAtOnceAndChatsOnceAMonth) {
    setDate(9, 1);
    // The first visit is due as well, so the monk's scene must push it back to a later entry,
    // which the end of this test checks.
    PlayTest::setFlag(First_Enter_KwunYamTemple, 0);
    auto temple = openPlace<KwunYamTempleLayer>();
    // The button is there while he is being met.
    EXPECT_TRUE(engine::findByName(temple, "monk"));
    EXPECT_EQ(played(), talks("First_Meet_NBDJ"));
    // Meeting him brings no favour; only the chats do.
    EXPECT_EQ(monkFavour(), 0);

    for (int month = 0; month < 2; ++month) {
        SCOPED_TRACE(month);
        tap("monk");
        auto talk = engine::findByName(temple, "RuoBaiDuoJieTalkLayer");
        ASSERT_TRUE(talk);
        EXPECT_EQ(talk->getZOrder(), KwunYamTempleLayer::TalkZ);
        // The favour is already there while the talk is still open: 1 in the first month, 2 in the
        // second.
        EXPECT_EQ(monkFavour(), month + 1);
        EXPECT_EQ(flag(First_Chat_NBDJ_PM), 1);
        EXPECT_TRUE(isOneAlternative(played(), "ruobaiduojieTalk"));
        // The chat goes when its talk ends.
        EXPECT_FALSE(engine::findByName(temple, "RuoBaiDuoJieTalkLayer"));

        // A second press in the same month gets other lines and leaves the favour as it was.
        tap("monk");
        EXPECT_EQ(played(), talks("ruobaiduojieHadTalk"));
        EXPECT_EQ(monkFavour(), month + 1);
        nextMonth();
    }
    // The first visit's words come on the next visit.
    temple->removeFromParent();
    // Out of month 1, with the monk met and no donations made, only the first visit is left to
    // play.
    setDate(9, 2);
    std::vector<std::string> entry;
    enterTemple(&entry);
    EXPECT_EQ(entry, talks("kwunYamTemple"));
}

TEST_F(TempleTest, TheBackButtonHandsBackAtOnceAndTheTemplesMusicPlaysOn) {
    auto temple = enterTemple();
    // Counted after entering, so an equal count at the end shows that leaving started no music.
    const int starts = musicStarts();
    tap("back");
    EXPECT_EQ(opener->backs, 1);
    // The layer is still leaving: a second press on back must not be counted again, and a donation
    // must neither open a box nor set the month's flag.
    tap("back");
    tap("donate");
    EXPECT_FALSE(box());
    EXPECT_EQ(flag(Every_Month_Donate), 0);
    wait(0.35);
    EXPECT_FALSE(temple->getParent());
    EXPECT_EQ(opener->backs, 1);
    EXPECT_EQ(musicStarts(), starts);
    EXPECT_EQ(lastMusic().first, music(KwunYamTempleLayer::MusicId));
}

}  // namespace
