#!/usr/bin/env python3
"""Writes res/stand_ins.json: for every picture path and atlas frame the game names, the kind of
stand-in drawn in its place while the picture is not on disk, and what it says.

The kinds are the engine's (engine/include/engine/stand_in.h): a button says what it does, a
caption is words laid on a plate, an icon is a small badge, a background says where the player
is, frame pieces and bars are plain shapes that join, a plain panel carries the text the code
draws on it, portraits and heads carry the speaker's name, the girl's figure parts take their
colour from the item's number, a good's icon names the good, a text picture says what a guide
or help page teaches.

Named pictures are written out below screen by screen; families come from the tables: goods
icons from the goods tables' names, portraits and heads from the character table, monsters
from the monster table, activity pictures from the schedule table, shop-mall goods from the
shop-mall table, ending pictures from the ending data. Scene pictures take the place they
belong to (PLACES). Sizes stay in res/placeholder_sizes.json.

Run it again after a table changes:  python3 tools/gen_stand_ins.py
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "res", "jsondata")
OUT = os.path.join(ROOT, "res", "stand_ins.json")

FONT = "FZCuYuan-M03S.ttf"

# Colours by kind and family: plate, edge, text. Every plate under light text is dark enough
# for white and yellow words (4.5 : 1); the paper family carries dark words.
PALETTES = {
    "button":            {"plate": [132, 40, 34], "edge": [222, 182, 100], "text": [255, 248, 232]},
    "button/jade":       {"plate": [30, 92, 80], "edge": [214, 190, 120], "text": [255, 255, 255]},
    "button/ink":        {"plate": [44, 50, 72], "edge": [196, 170, 110], "text": [255, 255, 255]},
    "button/paper":      {"plate": [238, 226, 196], "edge": [150, 110, 60], "text": [70, 36, 24]},
    "caption":           {"plate": [0, 0, 0], "edge": [0, 0, 0], "text": [255, 244, 214]},
    "caption/title":     {"plate": [0, 0, 0], "edge": [0, 0, 0], "text": [250, 214, 120]},
    "icon":              {"plate": [34, 78, 90], "edge": [222, 182, 100], "text": [255, 255, 255]},
    "icon/selected":     {"plate": [120, 72, 16], "edge": [255, 226, 150], "text": [255, 255, 255]},
    "icon/mark":         {"plate": [172, 36, 36], "edge": [255, 220, 140], "text": [255, 255, 255]},
    "background":        {"plate": [78, 72, 92], "edge": [200, 180, 140], "text": [255, 248, 230]},
    "background/room":   {"plate": [102, 74, 54], "edge": [200, 160, 110], "text": [255, 248, 230]},
    "background/street": {"plate": [64, 82, 102], "edge": [180, 190, 200], "text": [255, 255, 255]},
    "background/town":   {"plate": [64, 92, 70], "edge": [190, 200, 160], "text": [255, 255, 255]},
    "background/map":    {"plate": [98, 92, 60], "edge": [210, 200, 150], "text": [255, 255, 255]},
    "background/festival": {"plate": [232, 206, 178], "edge": [150, 80, 60], "text": [96, 30, 30]},
    "background/paper":  {"plate": [226, 216, 190], "edge": [140, 110, 70], "text": [70, 40, 24]},
    "background/ending": {"plate": [42, 44, 84], "edge": [190, 180, 220], "text": [255, 255, 255]},
    "background/menu":   {"plate": [88, 36, 40], "edge": [220, 170, 110], "text": [255, 248, 230]},
    "background/scene":  {"plate": [70, 74, 98], "edge": [190, 190, 210], "text": [255, 255, 255]},
    "background/night":  {"plate": [16, 16, 24], "edge": [60, 60, 80], "text": [255, 255, 255]},
    "frame":             {"plate": [40, 36, 50], "edge": [206, 170, 100], "text": [255, 255, 255]},
    "frame/dialog":      {"plate": [30, 28, 42], "edge": [214, 180, 106], "text": [255, 255, 255]},
    "frame/shade":       {"plate": [0, 0, 0], "edge": [0, 0, 0], "text": [255, 255, 255]},
    "bar":               {"plate": [44, 40, 40], "edge": [150, 130, 90], "text": [255, 255, 255]},
    "bar/fill":          {"plate": [124, 88, 30], "edge": [200, 160, 80], "text": [255, 255, 255]},
    "bar/health":        {"plate": [160, 36, 36], "edge": [230, 120, 110], "text": [255, 255, 255]},
    "bar/fatigue":       {"plate": [52, 104, 44], "edge": [150, 200, 120], "text": [255, 255, 255]},
    "bar/track":         {"plate": [70, 62, 58], "edge": [170, 150, 110], "text": [255, 255, 255]},
    "bar/knob":          {"plate": [222, 182, 100], "edge": [120, 90, 40], "text": [40, 30, 20]},
    "plain":             {"plate": [50, 44, 60], "edge": [206, 170, 100], "text": [255, 255, 255]},
    "plain/board":       {"plate": [36, 40, 52], "edge": [190, 160, 100], "text": [255, 255, 255]},
    "plain/cell":        {"plate": [62, 56, 72], "edge": [150, 130, 90], "text": [255, 255, 255]},
    "plain/row":         {"plate": [18, 17, 24], "edge": [150, 130, 90], "text": [255, 255, 255]},
    "plain/paper":       {"plate": [240, 230, 206], "edge": [150, 116, 70], "text": [40, 30, 20]},
    "plain/mark":        {"plate": [222, 182, 100], "edge": [255, 236, 170], "text": [40, 30, 20]},
    "portrait":          {"plate": [40, 34, 48], "edge": [214, 180, 106], "text": [255, 255, 255]},
    "head":              {"plate": [58, 52, 70], "edge": [214, 180, 106], "text": [255, 255, 255]},
    "goods":             {"plate": [52, 58, 82], "edge": [214, 180, 106], "text": [255, 255, 255]},
    "text":              {"plate": [30, 28, 42], "edge": [236, 196, 112], "text": [255, 255, 255]},
    "overlay":           {"plate": [0, 0, 0], "edge": [0, 0, 0], "text": [255, 255, 255]},
    "overlay/mist":      {"plate": [24, 22, 30], "edge": [0, 0, 0], "text": [255, 255, 255]},
}

PICTURES = {}


def put(key, kind, caption="", **extra):
    entry = {"kind": kind}
    if caption:
        entry["caption"] = caption
    # An alpha of 0 is a value (a frame that is only its edges), not a missing one.
    entry.update({k: v for k, v in extra.items() if v is not None and v is not False and v != ""})
    PICTURES[key] = entry


def button(key, caption, pressed=None, family=None):
    """A button plate with its caption; its pressed twin the same plate darker."""
    put(key, "button", caption, family=family)
    if pressed:
        put(pressed, "button", caption, family=family, pressed=True)


def plate(key, pressed=None, family=None):
    """A button plate that carries a caption picture or the code's own label."""
    button(key, "", pressed, family)


def caption(key, text, pressed=None, family=None):
    """Words alone, laid on a plate by the code."""
    put(key, "caption", text, family=family)
    if pressed:
        put(pressed, "caption", text, family=family, pressed=True)


def icon(key, text, pressed=None, family=None):
    put(key, "icon", text, family=family)
    if pressed:
        put(pressed, "icon", text, family=family, pressed=True)


def background(key, text, family, corner="tr"):
    put(key, "background", text, family=family, corner=corner)


def frame(key, edges=None, family=None, alpha=None):
    put(key, "frame", family=family, edges=edges, alpha=alpha)


def bar(key, family=None, edges=None):
    put(key, "bar", family=family, edges=edges)


def plain(key, family=None, alpha=None):
    put(key, "plain", family=family, alpha=alpha)


def overlay(key, alpha, family=None):
    put(key, "overlay", family=family, alpha=alpha)


def text(key, title, body, footer="点击继续", box=None, alpha=None):
    put(key, "text", title, text=body, footer=footer, box=box, alpha=alpha)


# ---------------------------------------------------------------- logos, title, loading
background("images/qdLogo/shanpinghengban.jpg", "京华", "menu", corner="tl")
caption("images/TitlesMainMenu/PlumrowLOGO.png", "梅行出品", family="title")
caption("images/TitlesMainMenu/HalveneLOGO.png", "半月工作室", family="title")
background("zhucaidanBeijingtu.png", "京华", "menu", corner="bl")
background("images/TitlesMainMenu/zhucaidanBeijingtu.png", "京华", "menu", corner="bl")
caption("zhucaidanLOGO.png", "京华", family="title")
caption("banquanShuoming.png", "本游戏所有图画均为代绘示意")
plate("zhucaidanAnniu.png", "zhucaidanAnni-Anxia.png")
caption("zhanghaodenglu.png", "账号登录")
caption("images/TitlesMainMenu/youkedenglv.png", "游客登录")
plain("diban.png", "board")
# Atlas pictures: the code shows their frames, never the picture itself.
for key in ("images/loading/grilrun.png", "images/GoStreet/dog/dogs.png", "images/Illustrated/Bookrack/bookrack.png",
            "images/fighting/girlFightingUp.png", "images/fighting/girlFightingDown.png"):
    overlay(key, 0)
background("beijingtu2.png", "", "street")
background("beijingtu1.png", "京城街景", "street", corner="tl")
caption("nuliJiazai.png", "努力加载中……")
for i in range(1, 9):
    put("girlrun000%d.png" % i, "figure", part="runner")
bar("loading-di.png", "track")
frame("loading-ding.png", edges="tb", family="shade", alpha=0)
bar("sekuai.png", "fill")
put("guangbiao.png", "icon", "")

# ---------------------------------------------------------------- main menu
caption("chongxinKaishi.png", "重新开始")
caption("duquCundang.png", "读取存档")
caption("tujianXinshang.png", "图鉴欣赏")
caption("jiejubang.png", "结局榜")
icon("images/TitlesMainMenu/fuzhuang.png", "服装")
icon("images/TitlesMainMenu/chengjiu.png", "成就")
icon("images/TitlesMainMenu/qiandao.png", "签到")
icon("yinyueKai.png", "音乐开")
icon("yinyueGuan.png", "音乐关")
icon("qiehuanZhanghao.png", "切换账号")
plain("images/TitlesMainMenu/ZhuYeIDTiao.png", "board")
plain("duihuakuang.png")
plain("images/Common/duihuakuang.png")

# ---------------------------------------------------------------- opening pages
for i, what in enumerate(["京城的清晨", "出征的父亲", "战火", "归来的父亲", "托付", "新的家"], start=1):
    background("images/init/init%d.png" % i, what, "scene", corner="bl")
background("images/init/init7.png", "六年之后", "ending", corner="tl")
plate("images/init/button.png", "images/init/button_down.png")
caption("images/init/skip.png", "跳过", "images/init/skip_down.png")
plain("images/init/frame.png", "paper")
put("images/init/mouse.png", "icon", glyph="right")

# ---------------------------------------------------------------- setup pages and pickers
background("images/Setup/bg.png", "新的开始", "menu", corner="tl")
plain("name_bg.png", "paper")
frame("touxiang_k.png")
put("touxiang_p.png", "head", "父亲")
put("touxiang_nv.png", "head", "女儿")
caption("title_p.png", "父亲的名字与生辰", family="title")
caption("title_nv.png", "女儿的名字与生辰", family="title")
plain("name_k.png", "paper")
plain("month_sx.png", "paper")
plain("days.png", "paper")
caption("next.png", "下一步", "next_xia.png")
caption("fanhui.png", "返回", "fanhui_xia.png")
plate("images/Setup/button.png", "images/Setup/button_xia.png")
icon("images/Setup/dice.png", "随机", "images/Setup/dice_down.png")
plain("images/RollFrame/alterbox.png")
plate("images/RollFrame/button.png", "images/RollFrame/button_down.png")
caption("images/RollFrame/sure.png", "确定")
caption("images/RollFrame/close.png", "关闭")
caption("images/RollFrame/month.png", "月份", family="title")
caption("images/RollFrame/day.png", "日子", family="title")
caption("images/RollFrame/animal.png", "生肖", family="title")
plain("images/RollFrame/BlackFrame.png", "board")
plain("images/RollFrame/layer_bg.png", "board")
plain("images/RollFrame/roll_bg.png", "cell")
frame("images/RollFrame/black_1.png", edges="none", family="shade", alpha=110)
frame("images/RollFrame/black_2.png", edges="none", family="shade", alpha=110)
plain("images/RollFrame/item_normal.png", "paper")
plain("images/RollFrame/item_selected.png", "mark")
plain("info_bg.png", "paper")
put("girl.png", "portrait", "女儿")
caption("enter.png", "开始", "enter_xia.png")
caption("reset.png", "重填", "reset_xia.png")
caption("images/Setup/InputName/fanhui.png", "返回", "images/Setup/InputName/fanhui_xia.png")

# ---------------------------------------------------------------- common pieces
plate("images/Common/anniu.png", "images/Common/anniu-anxia.png")
plate("images/Common/anniuC.png", "images/Common/anniuC-anxia.png")
caption("images/Common/queding.png", "确定", "images/Common/queding-anxia.png")
caption("images/Common/quxiao.png", "取消", "images/Common/quxiao-anxia.png")
caption("images/Common/guanbi.png", "关闭", "images/Common/guanbi-anxia.png")
plate("images/Common/duihuaanniu.png", "images/Common/duihuaanniu-anxia.png", family="ink")
overlay("images/Common/mohu.png", 255, "mist")
overlay("images/Common/heidi.png", 120)
plain("images/Common/tishitiao.png", "board")
overlay("images/Common/waitbg.png", 150)
icon("images/Common/waiting.png", "请稍候")
put("images/Common/yuandian.png", "icon", glyph="dot")
put("images/Common/yuandian-dangqian.png", "icon", family="selected", glyph="dot")

# ---------------------------------------------------------------- home: room, status, menu
for season, name in [("Chun", "春"), ("Xia", "夏"), ("Qiu", "秋"), ("Dong", "冬")]:
    background("images/Dialog/RoomBg/fangjian%s.png" % season, "女儿的房间·" + name, "room")
background("images/Dialog/RoomBg/fangjian_*.png", "女儿的房间", "room")
for i, name in enumerate(["春", "夏", "秋", "冬"], start=1):
    put("images/Dialog/RoomBg/huapen%d.png" % i, "figure", part="flowerpot")
icon("images/Room/touxiang.png", "女儿")
plain("images/Room/shuxing.png", "board")
bar("images/Room/pilaozhi-di.png", "track")
frame("images/Room/pilaozhi-ding.png", edges="lrtb", family="dialog", alpha=0)
bar("images/Room/sekuai.png", "fatigue")
for name, text_ in [("beibao", "背包"), ("richeng", "日程"), ("shangjie", "上街"), ("save", "存档"), ("qita", "其他"),
                    ("tujian", "图鉴"), ("ending", "结局"), ("shezhi", "设置"), ("shangcheng", "商城")]:
    pressed = "beibap-anxia.png" if name == "beibao" else name + "-anxia.png"
    icon(name + ".png", text_, pressed)
background("images/gameScene/lvjing.png", "", "night")
PICTURES["images/gameScene/lvjing.png"] = {"kind": "overlay", "alpha": 0}
caption("images/gameScene/quillnest_LOGO.png", "京华")
for name, text_ in [("spring", "春"), ("summer", "夏"), ("autumn", "秋"), ("winter", "冬")]:
    caption("images/gameScene/%s.png" % name, text_ + "季到了", family="title")

# The family rooms.
# The rooms' buttons stand down the right side from the top: the name goes bottom right.
background("images/Room/newRoom/fatherRoomBg.png", "父亲的书房", "room", corner="br")
background("images/Room/newRoom/brotherRoomBg.png", "哥哥的房间", "room", corner="br")
put("images/Room/newRoom/father.png", "portrait", "父亲")
icon("images/Room/newRoom/fangjian.png", "房间", "images/Room/newRoom/fangjian-down.png")
for name, text_ in [("myroom", "女儿"), ("fatherroom", "书房"), ("brotherroom", "哥哥")]:
    icon("images/Room/newRoom/%s.png" % name, text_, "images/Room/newRoom/%s-down.png" % name)
plate("images/Room/newRoom/hudongAnniu.png", "images/Room/newRoom/hudongAnniu-down.png", family="ink")
plate("images/Room/newRoom/anniu.png", "images/Room/newRoom/anniu-down.png", family="ink")
for name, text_ in [("geiqian", "零花钱"), ("piping", "训诫"), ("xianliao", "闲聊"), ("jiaotan", "交谈"),
                    ("bangpai", "帮派"), ("dasao", "打扫")]:
    caption("images/Room/newRoom/%s.png" % name, text_, "images/Room/newRoom/%s-down.png" % name)
caption("images/Room/newRoom/zhidao.png", "指导", "images/Room/newRoom/zhidao-anxia.png")

# First-time guides.
text("images/NewGurid/xinshouzhidao.png", "欢迎回家",
     "这里是女儿的房间。每个月先点“日程”排好上、中、下三旬要做的事，女儿便会按日去做。\n"
     "“背包”里是家中的物品与衣裳，可给女儿换装；“上街”去京城的铺子买东西、走亲访友；"
     "“其他”里有存档、图鉴、结局与设置。\n点女儿的头像，可看她的各项属性。",
     box=[140, 110, 858, 420], alpha=150)
text("images/NewGurid/props.png", "女儿的属性",
     "这里列着女儿的体力、智力、魅力等各项属性，数值越高，横条越长。\n"
     "下方四样是家里的伙食：吃得越好，花费越多，体力与体重也长得越快。点一样便换成那种伙食。",
     box=[90, 120, 673, 400], alpha=150)
text("images/NewGurid/schdule.png", "安排日程",
     "一个月分上旬、中旬、下旬。从左边的“打工”“学习”“其他”里各挑一件事，点进空着的一旬。\n"
     "打工挣钱，学习长本事，都会累；累了记得让她休息。三旬排满后点“确定”，这个月便开始了。",
     box=[90, 120, 673, 400], alpha=150)
overlay("images/NewGurid/alphabg.png", 120)
caption("images/NewGurid/homefont.png", "点“回家”便回到女儿的房间")
caption("images/NewGurid/gofont.png", "点右边的地名，去那里看看")
caption("images/NewGurid/anotherfont.png", "去静远渡 →")

# ---------------------------------------------------------------- attribute sheet
plain("ShuxingDadiban.png", "board")
plain("ShuxingDi.png", "cell")
bar("ShuzhiSekuai.png", "fill")
frame("Touxiang.png")
plain("mingzi.png", "board")
for i, name in enumerate(["粗茶淡饭", "家常便饭", "荤素搭配", "顿顿好菜"], start=1):
    icon("Yinshi%d.png" % i, name, family="jade")
button("images/Property/yinshi.png", "伙食", "images/Property/yinshixuanzhong.png", family="ink")
PICTURES["images/Property/yinshixuanzhong.png"]["pressed"] = True
put("yinshixuanzhong.png", "frame", edges="lrtb", family="shade", alpha=0)
plate("Anniu.png", "AnniuAnxia.png")
caption("Guanbi.png", "关闭", "GuanbiAnxia.png")

# ---------------------------------------------------------------- month plan and month run
plain("xingchengDiban.png", "board")
caption("shangxun.png", "上旬", family="title")
caption("zhongxun.png", "中旬", family="title")
caption("xiaxun.png", "下旬", family="title")
plain("xingchengNeirongAnniu.png", "cell")
plain("images/Schedule/SchedulePlan/xingchengNeirongAnniu.png", "cell")
caption("gongzuo.png", "打工")
caption("xuexi.png", "学习")
caption("images/Schedule/SchedulePlan/qita.png", "其他")
plate("anniu.png", family="jade")
caption("qiehuan.png", "切换")
caption("images/Schedule/SchedulePlan/qingkong.png", "清空", "images/Schedule/SchedulePlan/qingkong-anxia.png")
caption("images/Schedule/SchedulePlan/shangyue.png", "上月", "images/Schedule/SchedulePlan/shangyue-anxia.png")
bar("images/Schedule/SchedulePlan/jindutiao_di.png", "track")
bar("images/Schedule/SchedulePlan/jindutiao.png", "fill")
plain("images/Schedule/SchedulePlan/biaogedi.png", "board")
plain("images/Schedule/SchedulePlan/danyuantiao.png", "row")
put("images/Schedule/SchedulePlan/qiancao.png", "plain", "钱", family="board")
put("images/Schedule/SchedulePlan/pilaocao.png", "plain", "疲劳", family="board")

# ---------------------------------------------------------------- bag, wardrobe, item card
plain("images/Bags/BeibaoDiban.png", "board")
icon("images/Bags/Qianbi.png", "钱")
plain("images/Bags/Wupinge.png", "cell")
plain("images/Bags/Zhuangbeige.png", "cell")
put("images/Bags/Yuandian.png", "icon", glyph="dot")
put("images/Bags/DangqianYuandian.png", "icon", family="selected", glyph="dot")
frame("images/Bags/Prop/WupinXuanzhong.png", family="shade", alpha=0)
PICTURES["images/Bags/Prop/WupinXuanzhong.png"]["family"] = "dialog"
put("images/Bags/Prop/disabled.png", "icon", family="mark", glyph="forbid")
plate("images/Bags/Anniu1.png", "images/Bags/AnniuAnxia1.png")
plate("images/Bags/Anniu.png", family="ink")
plate("images/Bags/AnniuXuanzhong.png", family="jade")
for name, text_ in [("Daoju", "道具"), ("Faxing", "发型"), ("Fuzhuang", "服装"), ("Shipin", "饰品"), ("Zhuangbei", "装备")]:
    icon("images/Bags/%s.png" % name, text_)
    icon("images/Bags/%sXuanzhong.png" % name, text_, family="selected")
icon("images/Bags/erhuan.png", "耳环")
icon("images/Bags/erhuanxuanzhong.png", "耳环", family="selected")
icon("images/Bags/xianglian.png", "项链")
icon("images/Bags/xianglianxuanzhong.png", "项链", family="selected")
plate("images/Bags/zhaojingzi-anniu.png", "images/Bags/zhaojingzi-anniu-anxia.png", family="ink")
icon("images/Bags/zhaojingzi.png", "照镜", "images/Bags/zhaojingzi-anxia.png")
icon("images/Bags/liaotian.png", "聊天")
plain("images/Bags/Prop/Shang.png", "board")
plain("images/Bags/Prop/Zhong.png", "board")
plain("images/Bags/Prop/Xia.png", "board")
PICTURES["images/Bags/Prop/Zhong.png"] = {"kind": "frame", "edges": "lr", "family": "dialog"}
plate("images/Bags/Prop/Anniu.png", "images/Bags/Prop/AnniuAnxia.png")
for name, text_ in [("buy", "购买"), ("sell", "出售"), ("prop", "使用"), ("hair", "换发型"), ("clothes", "穿上"),
                    ("peidai", "佩戴"), ("equip", "装备")]:
    caption("images/Bags/Prop/%s.png" % name, text_, "images/Bags/Prop/%s-anxia.png" % name)
caption("images/Bags/Prop/eat.png", "食用")
caption("images/Bags/Prop/Guanbi.png", "关闭", "images/Bags/Prop/GuanbiAnxia.png")
caption("images/dressRoom/buy.png", "收录", "images/dressRoom/buy-anxia.png")
for age in (12, 14, 16):
    icon("images/dressRoom/%dAge.png" % age, "%d岁" % age, "images/dressRoom/%dAge-anxia.png" % age)
put("images/dressRoom/xiangji.png", "icon", glyph="camera")
put("images/dressRoom/xiangji-anxia.png", "icon", glyph="camera", pressed=True)
icon("images/dressRoom/fenxiang.png", "分享", "images/dressRoom/fenxiang-anxia.png")
caption("images/dressRoom/shareNotic.png", "点右上角分享照片")

# ---------------------------------------------------------------- dialogue box
frame("images/Dialog/frame_left.png", edges="ltb", family="dialog")
frame("images/Dialog/frame_mid.png", edges="tb", family="dialog")
frame("images/Dialog/frame_right.png", edges="rtb", family="dialog")
plain("images/Dialog/headBg.png", "cell")
frame("images/Dialog/headframe.png", family="dialog", alpha=0)
plain("images/Dialog/nameframe.png", "board")
put("images/Dialog/anxia.png", "icon", glyph="down")
put("images/Dialog/youhaodu.png", "icon", family="mark", glyph="heart")
icon("images/Dialog/down.png", "收起", "images/Dialog/down_xia.png")
icon("images/Dialog/up.png", "展开", "images/Dialog/up_xia.png")

# ---------------------------------------------------------------- street and its places
caption("naoshijie.png", "闹市街", family="title")
caption("images/GoStreet/jingyuandu.png", "静远渡", family="title")
put("images/GoStreet/xiaojiantou.png", "icon", family="jade", glyph="up")
button("xianguang.png", "闲逛", "xianguang-anxia.png")
button("pingjia.png", "评价", "pingjia-anxia.png")
button("huijia.png", "回家", "huijia-anxia.png")
button("jiatou-jingyuandu.png", "去静远渡 →", "jiatou-jingyuandu-anxia.png", family="jade")
button("jiantou-naoshijie.png", "← 回闹市街", "jiantou-naoshijie-anxia.png", family="jade")
for name in ("huatiaos.png", "huatiaoz.png", "huatiaox.png"):
    bar(name, "track", edges="lr")
bar("huakuai.png", "knob")
for d in ("images/GoStreet/", "images/Illustrated/", "images/JiuLiFang/", "images/shopMall/"):
    bar(d + "huakuai.png", "knob")
for name in ("huatiaos.png", "huatiaoz.png", "huatiaox.png"):
    bar("images/GoStreet/" + name, "track", edges="lr")
bar("images/Illustrated/huatiao.png", "track")
bar("images/JiuLiFang/huadongtiao.png", "track")
bar("images/shopMall/huadongtiao.png", "track")
plate("images/GoStreet/anniu.png", "images/GoStreet/anniu-anxia.png")
plain("images/GoStreet/shoptitle.png", "board")
plain("images/GoStreet/shangdianDibang.png", "board")
background("images/GoStreet/dog/SaiGouChang.png", "赛狗场", "street", corner="tl")
plain("images/GoStreet/yazhu.png", "board")
caption("images/GoStreet/shengchu.png", "胜出！", family="title")

# ---------------------------------------------------------------- adventure map, fights, insets
background("images/risk/map.png", "京畿舆图", "map", corner="br")
icon("images/risk/didian.png", "地点", "images/risk/didian-anxia.png", family="jade")
icon("images/risk/chengzhen.png", "城镇", "images/risk/chengzhen-anxia.png")
icon("images/risk/jingcheng.png", "京城", "images/risk/jingcheng-anxia.png", family="mark")
plain("images/risk/placeNameFrame1.png", "board")
icon("images/risk/flag.png", "旅")
plain("images/risk/dayFrame.png", "board")
bar("images/fighting/bloodDown.png", "track")
bar("images/fighting/blood.png", "health")
frame("images/fighting/bloodUp.png", edges="lrtb", family="dialog", alpha=0)
plain("images/fighting/nameInfo.png", "board")
plate("images/fighting/duihuaAnniu.png", "images/fighting/duihuaAnniu_anxia.png", family="ink")
plate("images/fighting/fightAnniu.png", "images/fighting/fightAnniu_anxia.png")
for i, name in enumerate(["攻击", "法术", "恢复", "逃跑"]):
    caption("images/fighting/fight_%d.png" % i, name, "images/fighting/fight_%d_anxia.png" % i)
for i, name in enumerate(["交谈", "战斗", "离开"]):
    button("images/fighting/choose_%d.png" % i, name, "images/fighting/choose_%d_anxia.png" % i, family="ink")
put("images/fighting/number.png", "caption", "0123456789", family="title", cells=True)
put("images/fighting/specialEffects/*", "icon", "击", family="mark")
# The fighting girl in three layers drawn one over another: behind her, herself, her weapon.
for part in ("up", "centre", "down"):
    put("%s_*.png" % part, "figure", part="fighter_" + part)
    put("images/fighting/%s_*.png" % part, "figure", part="fighter_" + part)
for i in range(3):
    put("walk_%d.png" % i, "figure", part="runner")
overlay("images/event/Hei.png", 255)
plain("images/JiuLiFang/zhizuotai.png", "row")
plain("images/JiuLiFang/liebiao.png", "row")
plate("images/JiuLiFang/peifang.png", "images/JiuLiFang/peifang-anxia.png", family="ink")
button("images/JiuLiFang/zhizuo.png", "制作", "images/JiuLiFang/zhizuo-anxia.png")

# ---------------------------------------------------------------- festival
plain("images/festival/diban.png", "paper")
caption("images/festival/shengyushijian.png", "剩余时间")
bar("images/festival/shijiansekuai.png", "track")
bar("images/festival/shijiantiao.png", "fill")
plain("images/festival/timu.png", "board")
plate("images/festival/daAnTiao.png", "images/festival/daAnTiao_anxia.png", family="paper")
put("images/festival/zhenque.png", "icon", family="jade", glyph="tick")
put("images/festival/cuowu.png", "icon", family="mark", glyph="cross")
plate("images/festival/chongyangjieAnniu.png", "images/festival/chongyangjieAnniu_anxia.png", family="ink")
for i, name in enumerate(["登高", "赏菊", "插茱萸", "饮菊酒", "吃重阳糕", "放风筝", "回家"]):
    button("images/festival/chongyangjie%d.png" % i, name, "images/festival/chongyangjie%d_anxia.png" % i,
           family="ink")

# ---------------------------------------------------------------- ending
plain("images/ending/jiejubang.png", "paper")
plain("images/ending/hint.png", "board")
button("images/ending/chakanJieju.png", "查看结局", "images/ending/chakanJieju_anxia.png")
button("images/ending/baocunFanhui.png", "保存返回", "images/ending/baocunFanhui_anxia.png")
button("images/ending/rtijiao.png", "重新提交", "images/ending/rtijiao_anxia.png")
button("images/ending/upload.png", "上传结局")
plain("images/ending/endingList.png", "paper")

# ---------------------------------------------------------------- gallery, achievements, sign-in, shop mall
plain("images/Illustrated/di.png", "board")
plain("images/Illustrated/tujian-di.png", "paper")
plain("images/Illustrated/fuqinzhidaodi.png", "paper")
plain("images/Illustrated/mingzilan.png", "cell")
plain("images/Illustrated/mingzilan-xuanzhong.png", "mark")
icon("images/Illustrated/guanbi.png", "关闭", "images/Illustrated/guanbi-anxia.png", family="mark")
plain("images/Illustrated/Bookrack/shujia.png", "board")
for name, text_ in [("chahuaShoulu", "插画收录"), ("chengxiShiyi", "城西拾忆"), ("guishenLiaozai", "神鬼斋册"),
                    ("jiejuShoulu", "结局收录"), ("renwuShoulu", "人物收录"), ("tiangongYiwen", "天工异闻")]:
    button(name + ".png", text_, name + "2.png", family="jade")
plain("images/achieve/diban.png", "board")
frame("images/achieve/chengjiukuang.png")
plain("images/achieve/chengjiucao.png", "board")
icon("images/achieve/chengjiuxiangzi.png", "宝箱")
icon("images/achieve/chengjiuxiangzikai.png", "已开", family="selected")
caption("images/achieve/weidacheng.png", "未达成")
caption("images/achieve/dacheng.png", "已达成")
caption("images/achieve/chengjiu.png", "成就", family="title")
button("images/achieve/lingqu.png", "领取", "images/achieve/lingqu-anxia.png")
put("images/achieve/zuoyou.png", "icon", glyph="right")
put("images/achieve/zuoyou-gaoliang.png", "icon", glyph="right", pressed=True)
icon("images/achieve/guanbi.png", "关闭", "images/achieve/guanbi-anxia.png", family="mark")
plain("images/Attendance/bg.png", "board")
caption("images/Attendance/tag.png", "七日签到", family="title")
caption("images/Attendance/prompt.png", "每天登录领一次，连签七天有大礼")
icon("images/Attendance/close.png", "关闭", "images/Attendance/close1.png", family="mark")
plain("images/Attendance/cell.png", "cell")
icon("images/Attendance/diamond1.png", "钻石")
icon("images/Attendance/diamond2.png", "钻石袋")
plain("images/Attendance/donebg.png", "board")
caption("images/Attendance/done.png", "已领", family="title")
icon("images/Attendance/today.png", "今天", family="mark")
caption("images/Attendance/x.png", "×")
put("images/Attendance/0-9.png", "caption", "0123456789", cells=True)
background("images/shopMall/beijing.png", "商城", "menu", corner="tl")
plain("images/shopMall/mianban.png", "board")
caption("images/shopMall/biaoti.png", "商城", family="title")
icon("images/shopMall/guanbi.png", "关闭", "images/shopMall/guanbi-anxia.png", family="mark")
plate("images/shopMall/biaoqian.png", "images/shopMall/biaoqian-anxia.png", family="ink")
for name, text_ in [("quanbu", "全部"), ("changjing", "场景"), ("renwu", "人物"), ("fuzhuang", "服装")]:
    caption("images/shopMall/%s.png" % name, text_)
plain("images/shopMall/zuanshikuang.png", "board")
icon("images/shopMall/zuanshi.png", "钻")
icon("images/shopMall/zuanshi-xiao.png", "钻")
button("images/shopMall/jiacheng.png", "充值", "images/shopMall/jiacheng-anxia.png", family="jade")
put("images/shopMall/gou.png", "icon", family="jade", glyph="tick")
plain("images/shopMall/shangpinkuang.png", "cell")
plate("images/shopMall/anniu.png", "images/shopMall/anniu-anxia.png")
for name, text_ in [("goumai", "购买"), ("yigou", "已购"), ("shiyong", "使用")]:
    caption("images/shopMall/%s.png" % name, text_, "images/shopMall/%s-anxia.png" % name)
icon("images/shopMall/sence-S.png", "场景")
icon("images/shopMall/HOT.png", "热卖", family="mark")
icon("images/shopMall/wuzhe.png", "五折", family="mark")

# ---------------------------------------------------------------- settings
plain("images/Setup/ShezhiDi1.png", "board")
plain("images/Setup/ShezhiDi2.png", "paper")
plain("images/Setup/GuanggaoLan.png", "board")
caption("images/Setup/Guanggao.png", "京华：一位父亲与女儿的六年")
for name, text_ in [("Xuanxiang", "选项"), ("Banben", "版本"), ("Renyuan", "制作人员"), ("Bangzhu", "帮助")]:
    caption("images/Setup/%s.png" % name, text_)
caption("images/Setup/Guanbi.png", "关闭", "images/Setup/GuanbiAnxia.png")
frame("images/Setup/Xuanzhong.png", family="dialog", alpha=0)
bar("images/Setup/Huatiao.png", "track")
bar("images/Setup/Huakuai.png", "knob")
caption("images/Setup/Yinyue.png", "音乐")
caption("images/Setup/Sudu.png", "速度")
plate("images/Setup/Anniu.png", "images/Setup/AnniuAnxia.png")
caption("images/Setup/qiehuanzhanghao.png", "切换账号", "images/Setup/qiehuanzhanghao-anxia.png")
caption("images/Setup/Fanhui.png", "返回主菜单", "images/Setup/FanhuiAnxia.png")
text("images/Setup/Bangzhu0.png", "怎样过一个月",
     "每个月初在“日程”里为女儿排好上、中、下三旬：打工挣钱，学习长本事，休息解乏。"
     "排好点“确定”，日子便一天天过去，遇上节令与人物还会有故事。\n"
     "月与月之间可以上街买东西、去各处走动，也可以在家里和她说说话。", footer="向左滑看下一页")
text("images/Setup/Bangzhu1.png", "六年之后",
     "女儿的属性、名声和与各人的交情，会在六年后决定她的去处：做什么营生，嫁给什么人。\n"
     "别让她累病了，也别让家里欠下债。记得常常存档，回到主菜单前先存一下。", footer="向右滑看上一页")


# ---------------------------------------------------------------- families from the tables
def load(name):
    path = os.path.join(DATA, name + ".json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def rows(table):
    """Every row of a table: rows sit in a list, or in a list under the table's name."""
    if isinstance(table, list):
        for r in table:
            if isinstance(r, dict):
                yield r
    elif isinstance(table, dict):
        for v in table.values():
            if isinstance(v, list):
                yield from rows(v)


# Goods icons: the good's name (the first row that names an icon wins).
GOODS = ["clothing", "hair", "necklace", "earrings", "food", "bakery", "groceries", "treasures", "prop", "smithy"]
for module in GOODS:
    for r in rows(load(module)):
        ico, name = r.get("ico"), r.get("name")
        if isinstance(ico, int) and isinstance(name, str) and name:
            key = "images/ico/daoju_%d.png" % ico
            if key not in PICTURES:
                put(key, "goods", name)
put("images/ico/daoju_*", "goods", "物品")

# Portraits and heads: the speaker's name from the character table.
SPECIAL_NAMES = {"girlName": "女儿", "fatherName": "父亲", "none": "？？？"}
for r in rows(load("npc")):
    name = SPECIAL_NAMES.get(r["name"], r["name"])
    head, npc = r.get("head"), r.get("npc")
    if isinstance(head, int) and "images/npcHead/TouXiang_%d_*" % head not in PICTURES:
        put("images/npcHead/TouXiang_%d_*" % head, "head", name)
    if isinstance(npc, int) and "images/npc/LiHui_%d.png" % npc not in PICTURES and npc != 32:
        put("images/npc/LiHui_%d.png" % npc, "portrait", name)
# The shared portrait number of speakers who have none is a picture of nothing.
put("images/npc/LiHui_32.png", "overlay", alpha=0)
put("images/npc/LiHui_*", "portrait", "路人")
put("images/npcHead/TouXiang_*", "head", "路人")
for n in (3, 82):
    put("images/Room/newRoom/LiHui_%d.png" % n, "portrait", "哥哥")
put("images/Dialog/Expression/*", "head", "女儿")

# The girl's figure: every part at every picture age, coloured by the item's number.
for part, name in [("shenzi", "body"), ("tou", "head"), ("biaoqing", "face"), ("toufa", "hair"), ("yifu", "clothes"),
                   ("xianglian", "necklace"), ("erhuan", "earrings")]:
    put("images/Dialog/Person/*/%s/*" % part, "figure", part=name)

# Monsters: the monster's name by its picture number.
for r in rows(load("monster")):
    if isinstance(r.get("skin"), int):
        put("images/fighting/monster/Guai_%d.png" % r["skin"], "portrait", r["name"])
put("images/fighting/monster/Guai_*", "portrait", "野怪")

# Activities of the plan: the activity's name by its picture number.
for r in rows(load("schedule")):
    if isinstance(r.get("frame"), int) and isinstance(r.get("name"), str):
        key = "images/Schedule/Event/event_%d.png" % r["frame"]
        if key not in PICTURES:
            put(key, "icon", r["name"], family="jade")
put("images/Schedule/Event/event_*", "icon", "活动", family="jade")

# Shop-mall goods: the row's name by its picture number.
for r in rows(load("shopMall")):
    if str(r.get("frame", "")).isdigit():
        put("images/shopMall/shangchengdaojv/frame_%s.png" % r["frame"], "goods", r["name"])
put("images/shopMall/shangchengdaojv/*", "goods", "商城物品")

# Dogs of the race: the lane's dog by its look.
for look, name in enumerate(load("gostreetstrings")["dogs"] if load("gostreetstrings") else []):
    put("Gou_%d000*" % look, "portrait", name, part="dog")
put("Gou_*", "portrait", "赛狗", part="dog")

# Scene pictures: the place each belongs to, as the screens and dialogues that show it name it.
PLACES = {
    "1_1": "京城街道·春", "1_2": "京城街道·夏", "1_3": "京城街道·秋", "1_4": "京城街道·冬",
    "3": "一品楼", "4": "铁匠铺", "5": "回春堂", "6": "南北货", "7": "城西", "8": "锦绣阁", "9": "观音庙",
    "11": "美发屋", "12": "典当行", "13": "珍宝坊", "14": "金玉轩", "15": "城门口", "16": "耳饰店", "17": "梨春园",
    "18": "内务府", "19": "静远渡", "20": "赛狗场", "21": "厨房", "22": "庙会", "23": "城郊驿道",
    "26": "九黎坊", "27": "画舫", "30": "京城远眺", "31": "通吃坊", "32": "元伯府", "33": "云骑尉府",
    "34": "贵妃香浴", "35": "小镇", "36": "渡口小镇", "37": "香河县", "38": "美发屋·新张", "40": "镖局",
    "41": "关帝庙", "44": "秦府", "47": "集市", "49": "天竺坊", "51": "客栈", "53": "御花园", "59": "天机府",
    "61": "铺子里", "62": "南三所", "67": "郊外", "69": "湖畔",
}
SCENE_FAMILY = {"1_1": "street", "1_2": "street", "1_3": "street", "1_4": "street", "22": "festival",
                "34": "town", "35": "town", "36": "town", "37": "town", "47": "town", "49": "town", "51": "town"}
# The place's name sits at the top left, where the portraits that stand at the left leave
# room and the places' lists at the right and the dialogue box at the bottom do not reach; on
# the hubs, where the status display holds the top left, at the bottom left.
# The camera's backdrops keep the top left for the photo's mark.
HUBS = {"1_1", "1_2", "1_3", "1_4", "19", "34", "35", "36", "37", "18", "30", "32", "53", "59", "67", "69"}
for sid, place in PLACES.items():
    background("images/gameScene/ChangJing_%s.png" % sid, place, SCENE_FAMILY.get(sid, "scene"),
               corner="bl" if sid in HUBS else "tl")
background("images/gameScene/ChangJing_*.png", "京城一景", "scene", corner="tl")


# Pictures the data files name: a row's picture takes the row's name where the row has one.
def walk_data(node, row_name=None):
    if isinstance(node, dict):
        name = node.get("name") if isinstance(node.get("name"), str) else row_name
        for v in node.values():
            walk_data(v, name)
    elif isinstance(node, list):
        for v in node:
            walk_data(v, row_name)
    elif isinstance(node, str) and re.search(r"\.(png|jpg)$", node):
        key = node
        scene = re.fullmatch(r"ChangJing_(\d+)\.png", key)
        if scene and scene.group(1) not in PLACES and row_name:
            # An ending's scene: where the life that ending tells of is led.
            PLACES[scene.group(1)] = row_name
            background("images/gameScene/" + key, row_name, "ending")
        elif key.startswith("images/ending/") and key not in PICTURES and row_name:
            put(key, "portrait", row_name)
        elif key.startswith("images/chahua/") and key not in PICTURES:
            background(key, row_name or "插画", "scene")


DATA_FILES = [os.path.join(ROOT, "res", "json", "data", f) for f in ("ending.data",)]
for path in DATA_FILES:
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            walk_data(json.load(f))
put("images/ending/ZhiYe_*.png", "portrait", "结局")
put("images/ending/HunYin_*.png", "background", "良缘", family="ending", corner="tl")
# Ending pictures the gallery names by file (its half-size and Hongzhou's pages).
put("images/ending/JieHun_*.png", "background", "良缘", family="ending", corner="tl")
put("images/ending/HunJia_*.png", "background", "良缘", family="ending", corner="tl")
put("images/ending/hongzhoujieju*.png", "background", "弘昼", family="ending", corner="tl")
put("images/ending/DaiJia.png", "portrait", "煤矿商人")
background("images/chahua/*", "插画", "scene")

# Inset pictures of the events: what each shows.
INSETS = {
    "images/event/HuaDeng.png": "元宵花灯", "images/event/A.png": "一幕往事",
}
for key, what in INSETS.items():
    background(key, what, "scene")
# The dragon-boat race's ranking is written on its picture in dark ink.
background("images/event/DuanWuJie_LongZhou.png", "端午赛龙舟", "paper")
for i, what in enumerate(["宝箱", "宝箱", "宝箱"]):
    background("images/event/BaoXiang_%d.png" % i, what, "town")
for i, what in enumerate(["温泉·十二岁", "温泉·十四岁", "温泉·十六岁"]):
    background("images/event/WenQuan_%d.png" % i, what, "town")
for i, what in enumerate(["搓澡", "搓澡", "搓澡"]):
    background("images/event/CuoZao_%d.png" % i, what, "town")
for i in range(1, 6):
    background("images/event/YangMa_%d.png" % i, "马儿长大了（%d）" % i, "scene")
for i in range(3):
    background("images/event/ZhaYing_%d.png" % i, "野外扎营", "map")
background("images/event/NeiWuFu_*", "内务府门前", "scene")
# A question's answers stand over the fair's picture from its top: its name goes bottom left.
background("images/event/MiaoHui_*", "庙会", "festival", corner="bl")
# Place pictures: a trip's dialogue names its place ("这里是香山。"); a map place names the
# picture its fights are drawn on (its combatBg).
def risk_places():
    found = {}
    path = os.path.join(ROOT, "res", "json", "data", "travelHoliday.data")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            trips = json.load(f)
        for lines in trips.values():
            if not isinstance(lines, list):
                continue
            place = None
            for line in lines:
                m = re.match(r"这里是(.+?)[。！]", str(line.get("talk", "")))
                if m:
                    place = m.group(1)
            for line in lines:
                for field in ("bg", "inset"):
                    pic = line.get(field, "")
                    if place and re.fullmatch(r"images/event/(Tu|LvYou)_\d+\.png", pic) and pic not in found:
                        found[pic] = place
    path = os.path.join(ROOT, "res", "json", "data", "risk.data")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            risk = json.load(f)
        for row in risk.get("mapData", []):
            pic = "images/event/Tu_%d.png" % row.get("combatBg", 0)
            if row.get("label") != "backCity" and pic not in found:
                found[pic] = row["name"]
    return found


for pic, place in risk_places().items():
    background(pic, place, "map", corner="tr")
background("images/event/LvYou_*", "旅途风光", "scene")
background("images/event/Tu_*", "野外", "map")
background("images/event/*", "一幕", "scene")


def main():
    sheet = {"font": FONT, "palettes": PALETTES, "pictures": dict(sorted(PICTURES.items()))}
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(sheet, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote %d pictures to %s" % (len(PICTURES), os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
