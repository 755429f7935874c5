// The stand-ins drawn for missing pictures, from the source tree's stand-in sheet: each kind
// looks as what it stands for, the words on the sheet's plates stay readable, the picture's
// path stays what scripts and tests see, a real picture wins, and the screen check names what
// a player would find wrong.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <set>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stand_in.h"
#include "engine/testing.h"
#include "support/json_spot.h"
#include "support/test_env.h"

using namespace engine;

namespace {

using StandIns = jhtest::StageTest;

// A stand-in drawn as the cache draws it, kept as pixels.
struct Drawn {
    StandInLook look;
    int w = 0, h = 0;
    std::vector<Color4B> px;
    Color4B at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

Drawn draw(const std::string& key, const std::string& caption = "") {
    Drawn d;
    Size size = TextureCache::shared().placeholderSize(key);
    SDL_Surface* s = drawStandIn(key, size, caption, d.look);
    EXPECT_TRUE(s) << key;
    if (!s) return d;
    d.w = s->w, d.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) d.px.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    SDL_FreeSurface(s);
    return d;
}

double luminanceOf(Color4B c) { return contrastRatio({c.r, c.g, c.b}, {0, 0, 0}); }

uint32_t rgbOf(Color4B p) { return uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b; }

// The most common opaque colour of a drawing: a figure part's fill, a portrait's robe.
uint32_t mostCommonOpaqueColour(const Drawn& d) {
    std::map<uint32_t, int> count;
    for (const auto& p : d.px)
        if (p.a == 255) ++count[rgbOf(p)];
    uint32_t best = 0;
    int most = 0;
    for (auto [c, n] : count)
        if (n > most) best = c, most = n;
    return best;
}

// The Parts' texts drawn over pictures: white and yellow words, read on every plate whose own
// words are light; dark words on the paper plates.
TEST_F(StandIns, EveryPlateUnderLightWordsIsDarkEnoughForWhiteAndYellow) {
    const auto& entries = StandInSheet::shared().entries();
    std::set<std::string> seen;
    for (const auto& [key, entry] : entries) {
        std::string palette = std::string(standInKindName(entry.kind)) + (entry.family.empty() ? "" : "/" + entry.family);
        if (!seen.insert(palette + (entry.pressed ? " pressed" : "")).second) continue;
        // A space: the plate alone, as the code's words see it.
        Drawn d = draw(key, " ");
        if (d.look.plateAlpha < 255) continue;
        SCOPED_TRACE(palette + " (" + key + ")");
        const Color3B text = StandInSheet::shared().palette(entry.kind, entry.family).text;
        const Color3B plate = d.look.plate;
        EXPECT_GE(contrastRatio(plate, text), 4.5) << "its own words";
        if (contrastRatio(text, {0, 0, 0}) > contrastRatio(text, {255, 255, 255})) {
            EXPECT_GE(contrastRatio(plate, {255, 255, 255}), 4.5) << "white";
            EXPECT_GE(contrastRatio(plate, {255, 255, 0}), 4.5) << "yellow";
        } else {
            EXPECT_GE(contrastRatio(plate, {0, 0, 0}), 4.5) << "black";
        }
    }
    EXPECT_GT(seen.size(), 30u);
}

// The plate colour a stand-in reports is the colour it draws where words go.
TEST_F(StandIns, TheGroundAStandInReportsIsTheOneItDraws) {
    struct Case {
        const char* key;
        float x, y;  // where words would go, as parts of the picture's size
    } cases[] = {
        {"zhucaidanAnniu.png", 0.5f, 0.3f},                 // a plate's lighter upper half
        {"images/Common/duihuakuang.png", 0.5f, 0.2f},      // a panel
        {"images/Dialog/RoomBg/fangjian_1.png", 0.5f, 0.02f},  // a background's lightest row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Drawn d = draw(c.key, " ");
        Color4B p = d.at(int(float(d.w) * c.x), int(float(d.h) * c.y));
        EXPECT_NEAR(contrastRatio({p.r, p.g, p.b}, d.look.plate), 1.0, 0.08);
    }
}

TEST_F(StandIns, EachKindIsDrawnAsWhatItStandsFor) {
    struct Case {
        const char* key;
        StandInKind kind;
        const char* caption;  // the words drawn on it
        bool opaque;          // covers what lies under it, every pixel
    } cases[] = {
        {"chongxinKaishi.png", StandInKind::Caption, "重新开始", false},          // the main menu's caption
        {"zhucaidanAnniu.png", StandInKind::Button, "", false},                   // the plate under it
        {"images/TitlesMainMenu/fuzhuang.png", StandInKind::Icon, "服装", false},  // a round badge
        {"images/Dialog/RoomBg/fangjian_1.png", StandInKind::Background, "女儿的房间", true},
        {"images/gameScene/ChangJing_3.png", StandInKind::Background, "一品楼", true},  // a place's scene
        {"images/Dialog/frame_mid.png", StandInKind::Frame, "", true},             // a piece, no words
        {"images/fighting/bloodUp.png", StandInKind::Frame, "", false},            // edges alone, over the health bar
        {"yinshixuanzhong.png", StandInKind::Frame, "", false},                   // the chosen diet's ring, over its button
        {"name_bg.png", StandInKind::Plain, "", true},                             // the code writes on it
        {"images/Common/mohu.png", StandInKind::Overlay, "", true},                // the blurred backdrop covers
        {"images/NewGurid/alphabg.png", StandInKind::Overlay, "", false},         // the guide's veil does not
        {"images/npcHead/TouXiang_22_0.png", StandInKind::Head, "秦涧泉", false},  // the speaker table's name
        {"images/ico/daoju_101.png", StandInKind::Goods, "", false},              // a good: its name, below
        {"images/NewGurid/schdule.png", StandInKind::Text, "安排日程", false},      // a guide over the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Drawn d = draw(c.key);
        EXPECT_EQ(d.look.kind, c.kind);
        if (c.kind != StandInKind::Goods) {
            EXPECT_EQ(d.look.caption, c.caption);
        }
        EXPECT_EQ(d.look.opaque, c.opaque);
        bool every = true;
        for (const auto& p : d.px) every = every && p.a == 255;
        EXPECT_EQ(every, c.opaque) << "every pixel opaque";
    }
    // A good's icon carries the good's name from its table (icon 101 is a food).
    EXPECT_FALSE(draw("images/ico/daoju_101.png").look.caption.empty());
    EXPECT_NE(draw("images/ico/daoju_101.png").look.caption, "物品");
}

TEST_F(StandIns, APressedTwinIsTheSamePlateDarker) {
    for (auto [normal, pressed] : {std::pair{"zhucaidanAnniu.png", "zhucaidanAnni-Anxia.png"},
                                   std::pair{"images/Common/anniu.png", "images/Common/anniu-anxia.png"},
                                   std::pair{"images/ending/chakanJieju.png", "images/ending/chakanJieju_anxia.png"}}) {
        SCOPED_TRACE(normal);
        Drawn a = draw(normal), b = draw(pressed);
        ASSERT_EQ(a.w, b.w);
        ASSERT_EQ(a.h, b.h);
        EXPECT_EQ(a.look.caption, b.look.caption);
        Color4B pa = a.at(a.w / 2, a.h * 3 / 4), pb = b.at(b.w / 2, b.h * 3 / 4);
        EXPECT_LT(luminanceOf(pb), luminanceOf(pa) * 0.8) << "darker";
    }
}

// The dialogue frame is a left piece, middle tiles and a right piece side by side: where two
// pieces meet, their columns are the same, so the frame reads as one.
TEST_F(StandIns, FramePiecesLaidSideBySideJoin) {
    Drawn left = draw("images/Dialog/frame_left.png"), mid = draw("images/Dialog/frame_mid.png"),
          right = draw("images/Dialog/frame_right.png");
    ASSERT_EQ(left.h, mid.h);
    ASSERT_EQ(mid.h, right.h);
    auto column = [](const Drawn& d, int x) {
        std::vector<Color4B> c;
        for (int y = 0; y < d.h; ++y) c.push_back(d.at(x, y));
        return c;
    };
    EXPECT_EQ(column(left, left.w - 1), column(mid, 0));
    EXPECT_EQ(column(mid, mid.w - 1), column(mid, 0));
    EXPECT_EQ(column(mid, mid.w - 1), column(right, 0));
    EXPECT_NE(column(left, 0), column(mid, 0)) << "the left end has its edge";
    EXPECT_TRUE(left.look.caption.empty());
}

// The girl's clothes, hair and jewellery take their colour from the item's number: another
// item, another colour; the same item at another picture age, the same one.
TEST_F(StandIns, AFigurePartsColourComesFromTheItem) {
    auto colourOf = [](const std::string& key) { return mostCommonOpaqueColour(draw(key)); };
    for (const char* part : {"yifu", "toufa", "xianglian", "erhuan"}) {
        SCOPED_TRACE(part);
        auto at = [&](int age, int item) { return "images/Dialog/Person/" + std::to_string(age) + "/" + part + "/" + std::to_string(item) + ".png"; };
        EXPECT_NE(colourOf(at(12, 5)), colourOf(at(12, 6)));
        EXPECT_EQ(colourOf(at(12, 5)), colourOf(at(14, 5)));
    }
}

// A speaker's head and portrait are numbered apart; both wear the colour of the speaker's name,
// and another speaker wears another.
TEST_F(StandIns, ASpeakersHeadAndPortraitWearOneColour) {
    auto share = [](const Drawn& d, uint32_t colour) {
        size_t n = 0;
        for (const auto& p : d.px) n += p.a == 255 && rgbOf(p) == colour;
        return double(n) / double(d.px.size());
    };
    Drawn portrait = draw("images/npc/LiHui_48.png"), head = draw("images/npcHead/TouXiang_51_0.png");
    ASSERT_EQ(portrait.look.caption, head.look.caption) << "one speaker";
    const uint32_t robe = mostCommonOpaqueColour(portrait);
    EXPECT_GT(share(head, robe), 0.05);
    Drawn other = draw("images/npcHead/TouXiang_22_0.png");
    ASSERT_NE(other.look.caption, head.look.caption);
    EXPECT_LT(share(other, robe), 0.01);
}

// One picture serving several controls: each control gives its stand-in its own caption; the
// tree dump keeps the picture's path and says what is drawn.
TEST_F(StandIns, AControlGivesItsStandInTheCaptionOfItsRole) {
    auto a = MenuItemImage::create("images/Property/yinshi.png", "images/Property/yinshixuanzhong.png");
    auto b = MenuItemImage::create("images/Property/yinshi.png", "images/Property/yinshixuanzhong.png");
    a->setStandInCaption("粗茶淡饭");
    b->setStandInCaption("顿顿好菜");
    auto menu = Menu::create({a, b});
    scene->addChild(menu);
    auto captionOf = [](const Ptr<Node>& image) {
        return std::static_pointer_cast<Sprite>(image)->getTexture()->standIn()->caption;
    };
    EXPECT_EQ(captionOf(a->getNormalImage()), "粗茶淡饭");
    EXPECT_EQ(captionOf(a->getSelectedImage()), "粗茶淡饭");
    EXPECT_EQ(captionOf(b->getNormalImage()), "顿顿好菜");
    const jhtest::Doc tree = jhtest::nodeTree(a->getNormalImage());
    EXPECT_EQ(tree["image"].asText(), "images/Property/yinshi.png");
    EXPECT_EQ(tree["standIn"]["caption"].asText(), "粗茶淡饭");
    EXPECT_EQ(tree["standIn"]["kind"].asText(), "button");
    // The sheet's own caption where no control gives one.
    EXPECT_EQ(captionOf(Sprite::create("images/Property/yinshi.png")), "伙食");
}

// A real picture at the path is used as it is: the sheet speaks only for what is missing
// (the sheet knows a picture of this file name).
TEST_F(StandIns, ARealPictureWinsOverItsEntry) {
    std::string path = jhtest::makeTempDir("real_picture") + "/anniu.png";
    ASSERT_TRUE(StandInSheet::shared().find(path));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    auto sprite = Sprite::create(path);
    sprite->setStandInCaption("确定");
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getTexture()->standIn(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(7, 5));
    EXPECT_FALSE(jhtest::nodeTree(sprite).root().has("standIn"));
}

// A stand-in shown larger than it is drawn (a scene's picture at double size) is smoothed, so
// its words do not break into blocks; a real picture keeps the nearest pixel, as SDL draws it.
TEST_F(StandIns, AStandInShownLargerIsSmoothedAndARealPictureIsNot) {
    std::string real = jhtest::makeTempDir("real_scene") + "/stripes.png";
    {
        // Stripes a pixel wide: drawn by the nearest pixel at double size, every 2 x 2 block is one colour.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        for (int x = 0; x < 64; ++x) {
            SDL_Rect col{x, 0, 1, 32};
            SDL_FillRect(s, &col, x % 2 ? SDL_MapRGBA(s->format, 250, 250, 250, 255) : SDL_MapRGBA(s->format, 20, 20, 60, 255));
        }
        ASSERT_EQ(SDL_SaveBMP(s, real.c_str()), 0);
        SDL_FreeSurface(s);
    }
    struct Case {
        std::string path;
        bool smooth;
    } cases[] = {{"images/gameScene/ChangJing_3.png", true}, {real, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        scene->removeAllChildren();
        auto sprite = Sprite::create(c.path);
        EXPECT_EQ(sprite->getTexture()->isSmooth(), c.smooth);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        sprite->setScale(2);
        scene->addChild(sprite);
        Director::shared().step(1.0 / 60);
        Director::shared().drawFrame();
        // Where the stand-in's words are (its caption's box, doubled), or the whole stripes.
        Rect box{0, 0, 64, 32};
        if (const StandInLook* look = sprite->getTexture()->standIn()) box = look->captionBox;
        const float top = sprite->getContentSize().height;
        int blocks = 0, mixed = 0;
        std::set<uint32_t> colours;
        for (float y = box.minY(); y + 1 <= box.maxY(); ++y)
            for (float x = box.minX(); x + 1 <= box.maxX(); ++x) {
                // The 2 x 2 block of screen pixels the picture's pixel (x, y) covers.
                Vec2 at{2 * x + 0.5f, 2 * (top - y) - 1.5f};
                Color4B a = jhtest::pixelAt(at), b = jhtest::pixelAt({at.x + 1, at.y}), d = jhtest::pixelAt({at.x, at.y + 1});
                ++blocks;
                colours.insert(uint32_t(a.r) << 16 | uint32_t(a.g) << 8 | a.b);
                if (!(a == b) || !(a == d)) ++mixed;
            }
        ASSERT_GT(blocks, 100);
        EXPECT_GT(colours.size(), 1u) << "drawn";
        if (c.smooth) {
            EXPECT_GT(mixed, blocks / 10) << "smoothed";
        } else {
            EXPECT_EQ(mixed, 0) << "the nearest pixel";
        }
    }
}

// A picture the sheet does not know is drawn as before, with its file name, and logged once.
TEST_F(StandIns, APictureWithoutAnEntryShowsItsFileNameAndIsLoggedOnce) {
    logrec::clear();
    auto a = Sprite::create("images/nowhere/unknown_thing.png");
    auto b = Sprite::create("images/nowhere/unknown_thing.png");
    EXPECT_EQ(a->getTexture()->standIn()->kind, StandInKind::Unlisted);
    EXPECT_EQ(a->getTexture()->standIn()->caption, "unknown_thing.png");
    int lines = 0;
    for (const auto& l : logrec::lines())
        if (l.find("without a stand-in entry") != std::string::npos && l.find("unknown_thing.png") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// What the screen check finds, case by case, on a small stage.
TEST_F(StandIns, TheScreenCheckNamesWhatAPlayerWouldFindWrong) {
    struct Case {
        const char* what;
        std::function<void(const Ptr<Scene>&)> build;
        const char* fault;  // a part of the one fault expected; empty: none
    } cases[] = {
        {"a plate under its own label",
         [](const Ptr<Scene>& s) {
             auto plate = Sprite::create("images/Common/anniu.png");
             plate->setPosition(300, 300);
             auto label = Label::create("确定", "", 24);
             label->setPosition(75, 30);
             plate->addChild(label);
             s->addChild(plate);
         },
         ""},
        {"a captioned button under a label",
         [](const Ptr<Scene>& s) {
             auto button = Sprite::create("images/ending/chakanJieju.png");
             button->setPosition(300, 300);
             auto label = Label::create("别的字", "", 24);
             label->setPosition(100, 30);
             button->addChild(label);
             s->addChild(button);
         },
         "caption across text"},
        {"black words on a dark panel",
         [](const Ptr<Scene>& s) {
             auto panel = Sprite::create("images/Common/duihuakuang.png");
             panel->setPosition(400, 300);
             auto label = Label::create("看不清", "", 24);
             label->setColor({0, 0, 0});
             label->setPosition(285, 160);
             panel->addChild(label);
             s->addChild(panel);
         },
         "too faint"},
        {"a caption hidden under an opaque panel",
         [](const Ptr<Scene>& s) {
             auto icon = Sprite::create("images/TitlesMainMenu/fuzhuang.png");
             icon->setPosition(400, 300);
             s->addChild(icon);
             auto panel = Sprite::create("images/Common/duihuakuang.png");
             panel->setPosition(400, 300);
             s->addChild(panel);
             auto label = Label::create("白字", "", 24);
             label->setPosition(285, 160);
             panel->addChild(label);
         },
         ""},
        {"a control's caption too long for its plate",
         [](const Ptr<Scene>& s) {
             auto button = Sprite::create("images/Common/anniu.png");
             button->setStandInCaption("一段远远放不进这块小小的牌子里去的很长很长很长又很长的说明文字一段远远放不进这块小小的牌子里去的很长的话");
             button->setPosition(300, 300);
             s->addChild(button);
         },
         "words cut"},
        {"a place's name half under a button",
         [](const Ptr<Scene>& s) {
             auto room = Sprite::create("images/Dialog/RoomBg/fangjian_1.png");
             room->setAnchorPoint({0, 0});
             s->addChild(room);
             // The button's centre on the left end of the name: half of it shows.
             const Rect& name = room->getTexture()->standIn()->captionBox;
             auto button = Sprite::create("images/Common/anniu.png");
             button->setPosition(name.minX(), room->getContentSize().height - (name.minY() + name.maxY()) / 2);
             s->addChild(button);
         },
         "partly hidden"},
        {"a picture without an entry",
         [](const Ptr<Scene>& s) {
             auto sprite = Sprite::create("images/nowhere/lost.png");
             sprite->setPosition(100, 100);
             s->addChild(sprite);
         },
         "file name"},
        {"a captioned picture out of sight",
         [](const Ptr<Scene>& s) {
             auto button = Sprite::create("images/ending/chakanJieju.png");
             button->setPosition(300, 300);
             button->setVisible(false);
             auto label = Label::create("别的字", "", 24);
             label->setPosition(300, 300);
             s->addChild(button);
             s->addChild(label);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        c.build(scene);
        auto faults = standInFaults(scene);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}

}  // namespace
