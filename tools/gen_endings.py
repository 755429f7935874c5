#!/usr/bin/env python3
"""Writes the ending tables, the father's career guide and the table of ending profiles.

Outputs (checked in with this script):
  res/json/data/ending.data          EndingTxt: world, profession and marriage endings, the
                                     illustrations, the ratings, the panel texts and the scenes
                                     of the ending sequence
  res/jsondata/gonglue.json          StrategyTxt: 58 career rows, one per profession ending
                                     that the guide lists, its requirements read off the row
  res/json/data/endingProfiles.json  one state that reaches each profession, marriage and
                                     world ending; tests/data_check plays every one of them
                                     through the real judges

The rule of the verdicts: the first row whose conditions all hold is taken (the last
profession row and the last normal marriage row are never tested and serve as fallbacks);
a profession with a marriage key takes the special marriage of that key. This script
checks, by the same rule, that every row is reachable: a profile sets each key its row names
just past the row's bounds, every other key stays at its base, and no earlier row may hold.

Run from the repository root: python3 tools/gen_endings.py
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GIRL, FATHER, NARRATOR = 0, 3, 33


def line(speaker, expression, talk):
    return {"id": speaker, "expression": expression, "talk": talk}


def N(talk):
    return line(NARRATOR, 0, talk)


def G(expression, talk):
    return line(GIRL, expression, talk)


def F(expression, talk):
    return line(FATHER, expression, talk)


def C(speaker, talk, expression=0):
    return line(speaker, expression, talk)


def gt(key, value):
    return [key, 1, value]


def lt(key, value):
    return [key, -1, value]


def eq(key, value):
    return [key, 0, value]


# Speakers of the speaker table.
QIU_XINGYU, GU_NANJUE, HONG_LI, HONG_ZHOU, CHEN_JIALUO, BEGGAR = 82, 109, 50, 69, 4, 77
LV_SINIANG, JING_XIAN, MENG_SANJIAN, FANG_SHIYU, TANG_COOK, FU_HENG = 68, 48, 13, 71, 55, 98
RUOBAI, DOCTOR_AN, SHOPKEEPER, DUN_ER, QIN_JIANQUAN, YU_LIANCHENG = 96, 8, 100, 49, 10, 103
ZHU_XIAOLIU, HONG_ZHAN, MATCHMAKER, MASTER_HUIKONG, XIA_GUARD = 59, 101, 91, 9, 97

# ---------------------------------------------------------------------------------------
# Profession endings, in the order the judge tests them: the endings of a character's story
# first, then the careers from the most demanding to the plainest, the fallback last.
# guide: listed in the father's career guide (the story endings are found, not planned).

PROFESSIONS = [
    dict(name="煤矿商人", address="images/ending/DaiJia.png", bg="ChangJing_1_1.png", fortune="扳手",
         marriage="Qiu_Xingyu_Second", guide=True,
         condition=[gt("reputation", 500), gt("gongxue", 29), lt("qinglou", 1), gt("QiuXingyu_FAttr", 24),
                    gt("QiuXingyu_GAttr", 2), eq("First_QXY_TZX_GoBack", 0), eq("First_QXY_Perk", 1),
                    gt("wit", 300), gt("skill", 350), gt("originality", 300), gt("muscle", 200),
                    gt("money", 5000), gt("zhangfang", 15), gt("gongjiang", 15), lt("evil", 100),
                    gt("courage", 200), eq("First_QXY_Repair_Complete_TimeMachine", 0),
                    gt("physicalpower", 300), gt("scheming", 150)],
         dialog=[N("时光机终究没能修好，邱星宇便在这个年代留了下来。"),
                 C(QIU_XINGYU, "既然回不去，就用我那个时代的学问，在这里闯出一番天地！"),
                 N("girlName和邱星宇在西山开了煤矿。这些年，京城家家户户的炉火，烧的都是他们的煤。")]),
    dict(name="回到未来", bg="ChangJing_40.png", fortune="时光机", marriage="Qiu_Xingyu_Future",
         condition=[eq("First_QXY_Repair_Complete_TimeMachine", 1), gt("QiuXingyu_FAttr", 30),
                    gt("QiuXingyu_GAttr", 4), gt("gongxue", 25)],
         dialog=[N("修好的时光机轰鸣着，发出一阵刺眼的白光。"),
                 C(QIU_XINGYU, "girlName，跟我走吧，去看看几百年后的世界！"),
                 G(2, "爹爹，女儿去了……您一定要保重身子！"),
                 N("从此京城里再没有人见过girlName，只有父亲常常望着西山出神。")]),
    dict(name="男爵夫人", bg="ChangJing_41.png", fortune="银十字架", marriage="Gu_Nanjue_Bride",
         condition=[eq("Buy_GuNanjue_ExtentPackage", 1), eq("First_Summon_Vampire", 1), gt("GuNanJue_FAttr", 25),
                    gt("malicious", 200)],
         dialog=[C(GU_NANJUE, "长夜漫漫，我等的人就是你，girlName。"),
                 N("girlName随古男爵远渡重洋，住进了一座终年不见阳光的古堡。"),
                 N("听说那古堡里的舞会，一开就是整整一夜。")]),
    # The empress of the new emperor: Hong Li is crowned only after the assassination that the
    # girl's silence at the third audience let happen, and only while he has not gone to fetch
    # Dun Er back, for whom he kept the first seat.
    dict(name="皇后一", bg="ChangJing_42.png", fortune="凤冠", marriage="Emperor_Empress",
         condition=[eq("Buy_HongLi_ExtentPackage", 1), eq("First_ThirdTimeMeeting_Emperor", 2),
                    eq("First_Li_AscendTheThrone", 1), lt("First_Li_GoFinding_Der", 2), gt("ceremony", 500),
                    gt("temperament", 500), gt("charm", 500), gt("reputation", 800)],
         dialog=[C(HONG_LI, "朕的后宫，缺的是一位能与朕并肩而立的人。"),
                 N("册封大典上，girlName头戴凤冠，受百官朝拜，母仪天下。"),
                 F(1, "我的女儿……爹这辈子，值了。")]),
    dict(name="贵妃", bg="ChangJing_42.png", fortune="玉如意", marriage="Emperor_Consort",
         condition=[eq("Buy_HongLi_ExtentPackage", 1), eq("First_ThirdTimeMeeting_Emperor", 1), gt("charm", 450),
                    gt("ceremony", 350)],
         dialog=[N("一道圣旨，girlName被迎入紫禁城，晋为贵妃。"),
                 C(HONG_LI, "有你在身边，这宫墙之内也多了几分暖意。"),
                 G(0, "能陪在皇上身边，girlName知足了。")]),
    dict(name="嫔妃侧室", bg="ChangJing_43.png", fortune="宫扇", marriage="Emperor_Concubine", guide=True,
         condition=[eq("First_SecondTimeMeeting_Emperor", 1), gt("charm", 300), gt("ceremony", 200)],
         dialog=[N("选秀那日，girlName被留了牌子，成了宫中的一位嫔妃。"),
                 N("宫墙深深，一年里也难得见上皇上几回。"),
                 G(2, "原来宫里的日子，是这样安静的……")]),
    dict(name="弘昼福晋", bg="ChangJing_44.png", fortune="鸟笼", marriage="Hong_Zhou_Fujin",
         condition=[eq("Buy_HongZhou_ExtentPackage", 1), eq("First_Zhou_Clearup", 1), gt("HongZhou_FAttr", 30),
                    gt("HongZhou_GAttr", 4)],
         dialog=[C(HONG_ZHOU, "旁人都说我荒唐，只有你懂我。girlName，嫁给我吧。"),
                 N("和亲王府张灯结彩，girlName成了弘昼的嫡福晋。"),
                 N("王府里从此多了许多笑声，也多了许多稀奇古怪的热闹。")]),
    dict(name="嫁给父亲", bg="ChangJing_9.png", fortune="旧棉袄", marriage="Father_Together",
         condition=[eq("First_Like_Together_Father", 1), gt("Girl_Father_Chat_Count", 40), gt("affine", 400)],
         dialog=[G(1, "爹爹，女儿哪儿也不去，就想一辈子守着您。"),
                 F(1, "傻丫头……爹也舍不得你。"),
                 N("往后的日子里，父女俩相依相伴，小院里一年四季都有笑声。")]),
    dict(name="嫁给管家", bg="ChangJing_9.png", fortune="账本", marriage="Steward_Wife",
         condition=[eq("First_Meet_Tang_Steward", 1), gt("Steward_Rescued_Girl_Count", 2), gt("jiawu", 20)],
         dialog=[N("唐管家一次又一次护着girlName，girlName的心也一点点被他打动了。"),
                 G(1, "唐管家，往后这个家，就交给我们两个人了。"),
                 N("两人拜了天地，小院的炊烟里，从此多了一份踏实。")]),
    dict(name="丐帮夫人", bg="ChangJing_45.png", fortune="打狗棒", marriage="Beggar_Chief_Wife",
         condition=[gt("factionStrength1", 260), gt("communication", 300), gt("evil", 150)],
         dialog=[C(BEGGAR, "帮主说了，京城里能镇住咱们丐帮兄弟的，只有girlName姑娘！"),
                 N("girlName嫁给了丐帮帮主。天下的乞丐见了她，都要恭恭敬敬地喊一声“帮主夫人”。"),
                 G(1, "穿得破些不要紧，兄弟们有饭吃才要紧！")]),
    dict(name="帮派护法", bg="ChangJing_46.png", fortune="令牌", marriage="",
         condition=[eq("First_CJL_BecomeBoss", 1), gt("ChenJialuo_FAttr", 25), gt("actualCombat", 220)],
         dialog=[C(CHEN_JIALUO, "红花会上下都信得过你。护法之位，非你莫属。"),
                 N("girlName执掌红花会刑堂，江湖上提起她的名号，无人不服。")]),
    dict(name="夜莺双侠", bg="ChangJing_47.png", fortune="短剑", marriage="Heroine_Sisters",
         condition=[gt("LvSiNiang_FAttr", 25), gt("LvSiNiang_GAttr", 3), gt("actualCombat", 300), gt("morality", 300)],
         dialog=[C(LV_SINIANG, "妹子，咱们姐妹联手，专管这世上的不平事！"),
                 N("夜色里，常有两道身影掠过京城的屋脊。百姓们都叫她们“夜莺双侠”。")]),
    dict(name="隐迹山林", bg="ChangJing_48.png", fortune="竹杖", marriage="Mountain_Retreat",
         condition=[eq("Buy_JingXian_ExtentPackage", 1), eq("First_Jing_Leave", 1), gt("JingXian_FAttr", 25)],
         dialog=[C(JING_XIAN, "京城太吵了。girlName，我们去山里住吧。"),
                 N("两个好姐妹在终南山下结庐而居，采药、读书、看云，再不问世事。")]),
    dict(name="经营发屋", bg="ChangJing_49.png", fortune="剪刀", marriage="",
         condition=[gt("MengSanjian_FAttr", 25), eq("First_MSJ_Salon_Upgrade", 1), gt("originality", 300)],
         dialog=[C(MENG_SANJIAN, "我这身手艺总算后继有人了！这间发屋，以后就交给你啦。"),
                 N("girlName的发屋成了京城最时兴的去处，连王府的格格都要排着队来。")]),
    dict(name="经营武馆", bg="ChangJing_50.png", fortune="木人桩", marriage="",
         condition=[gt("FangShiYu_FAttr", 25), gt("wushu", 35), gt("actualCombat", 250)],
         dialog=[C(FANG_SHIYU, "论拳脚，京城里我只服你！咱们一起开个武馆如何？"),
                 N("武馆开张那天，前来拜师的少年从门口一直排到了胡同口。")]),
    dict(name="糕点师傅", bg="ChangJing_51.png", fortune="擀面杖", marriage="", guide=True,
         condition=[gt("pengren", 35), gt("originality", 250), gt("skill", 250)],
         dialog=[N("girlName做的点心又香又软，京城的老饕都说她是天生的糕点师傅。"),
                 C(TANG_COOK, "徒儿，你这手艺，已经比为师强了！")]),
    dict(name="军机大臣", bg="ChangJing_52.png", fortune="奏折", marriage="", guide=True,
         condition=[gt("leadership", 500), gt("scheming", 400), gt("wit", 500), gt("reputation", 700), gt("junfa", 30)],
         dialog=[N("girlName入值军机处，运筹帷幄，成了朝中举足轻重的军机大臣。"),
                 C(FU_HENG, "girlName大人思虑周全，我等佩服。")]),
    dict(name="内阁大臣", bg="ChangJing_52.png", fortune="毛笔", marriage="", guide=True,
         condition=[gt("ceremony", 400), gt("wit", 500), gt("wenxue", 35), gt("reputation", 600)],
         dialog=[N("girlName以一手锦绣文章名动朝野，官拜内阁大学士。"),
                 F(1, "我家girlName，真是出息了！")]),
    dict(name="国师", bg="ChangJing_53.png", fortune="念珠", marriage="", guide=True,
         condition=[gt("wakan", 500), gt("belief", 450), gt("fofa", 30), gt("reputation", 600)],
         dialog=[C(RUOBAI, "佛法精深，心怀苍生，国师之位，当之无愧。"),
                 N("girlName受封国师，常在宫中为天下百姓祈福。")]),
    dict(name="钦天监正", bg="ChangJing_54.png", fortune="浑天仪", marriage="", guide=True,
         condition=[gt("wakan", 350), gt("wit", 400), gt("zhusuan", 25)],
         dialog=[N("girlName夜观星象、推演历法，执掌钦天监。"),
                 G(0, "天上的星星，可比人心好懂多了。")]),
    dict(name="翰林学士", bg="ChangJing_55.png", fortune="书卷", marriage="", guide=True,
         condition=[gt("wenxue", 30), gt("shiyi", 25), gt("wit", 400)],
         dialog=[N("girlName进了翰林院，日日与典籍为伴，她编纂的书流传了很多年。")]),
    dict(name="御前女官", bg="ChangJing_43.png", fortune="宫灯", marriage="", guide=True,
         condition=[gt("ceremony", 400), gt("lifa", 30), gt("morality", 300)],
         dialog=[N("girlName进宫做了御前女官，礼数周全、处事稳妥，深得太后信任。"),
                 G(0, "宫里规矩多，可女儿都学会啦。")]),
    dict(name="宫廷画师", bg="ChangJing_56.png", fortune="画笔", marriage="", guide=True,
         condition=[gt("shuhua", 35), gt("originality", 350), gt("feel", 300)],
         dialog=[N("girlName的画被送进了宫里，皇上看了连声称赞，召她入如意馆做了画师。")]),
    dict(name="宫中御医", bg="ChangJing_57.png", fortune="药箱", marriage="", guide=True,
         condition=[gt("yixue", 35), gt("zhensuo", 20), gt("wit", 300)],
         dialog=[N("girlName医术高明，被召入太医院，专为宫中贵人诊病。"),
                 C(DOCTOR_AN, "青出于蓝啊，老夫也该歇一歇了。")]),
    dict(name="边防总兵", bg="ChangJing_58.png", fortune="虎符", marriage="", guide=True,
         condition=[gt("bingying", 25), gt("leadership", 450), gt("actualCombat", 350), gt("junfa", 30)],
         dialog=[N("girlName镇守边关，军纪严明，塞外的马贼再不敢南下一步。")]),
    dict(name="杀戮之将", bg="ChangJing_58.png", fortune="长刀", marriage="", guide=True,
         condition=[gt("bingying", 20), gt("actualCombat", 400), gt("evil", 200)],
         dialog=[N("战场上的girlName杀伐果决，敌军远远望见她的旗号，便已心惊胆寒。")]),
    dict(name="作战军师", bg="ChangJing_59.png", fortune="沙盘", marriage="", guide=True,
         condition=[gt("junfa", 35), gt("scheming", 350), gt("wit", 400)],
         dialog=[N("girlName坐镇中军帐，一张沙盘、几枚令旗，便能决胜千里之外。")]),
    dict(name="先锋青卫", bg="ChangJing_58.png", fortune="马鞭", marriage="", guide=True,
         condition=[gt("bingying", 15), gt("mashu", 30), gt("courage", 350)],
         dialog=[N("girlName一骑当先，冲锋在前，成了军中最年轻的先锋。")]),
    dict(name="军营将领", bg="ChangJing_58.png", fortune="头盔", marriage="", guide=True,
         condition=[gt("bingying", 10), gt("leadership", 300), gt("actualCombat", 200)],
         dialog=[N("girlName投身军营，从小兵做起，一步步当上了统领一营的将领。")]),
    dict(name="海盗船长", bg="ChangJing_60.png", fortune="罗盘", marriage="", guide=True,
         condition=[gt("buyu", 20), gt("courage", 400), gt("evil", 250), gt("leadership", 250)],
         dialog=[N("girlName出海之后便再没回来。听说东海上有一艘挂着黑旗的大船，船长是个年轻的姑娘。")]),
    dict(name="大漠马贼", bg="ChangJing_61.png", fortune="弯刀", marriage="", guide=True,
         condition=[gt("mashu", 25), gt("evil", 250), gt("actualCombat", 200)],
         dialog=[N("塞外黄沙漫天，一队马贼来去如风，领头的正是girlName。")]),
    dict(name="山寨首领", bg="ChangJing_62.png", fortune="虎皮椅", marriage="", guide=True,
         condition=[gt("evil", 300), gt("leadership", 300), gt("actualCombat", 250)],
         dialog=[N("girlName占山为王，手下聚了上百号弟兄，官府几次围剿都无功而返。")]),
    dict(name="女飞贼", bg="ChangJing_63.png", fortune="飞爪", marriage="", guide=True,
         condition=[gt("skill", 400), gt("evil", 200), gt("courage", 250)],
         dialog=[N("京城的大户人家接连失窃，捕快们只知道，那飞贼是个身轻如燕的姑娘。")]),
    dict(name="地痞无赖", bg="ChangJing_64.png", fortune="骰子", marriage="", guide=True,
         condition=[gt("evil", 350), lt("morality", 100), gt("malicious", 150)],
         dialog=[N("girlName整日在街头游荡，欺行霸市，街坊们见了她都绕道走。"),
                 F(2, "唉……都是爹没把你教好啊。")]),
    dict(name="赌坊老板娘", bg="ChangJing_65.png", fortune="牌九", marriage="", guide=True,
         condition=[gt("duchang", 20), gt("scheming", 300), gt("money", 8000)],
         dialog=[N("girlName盘下了城南的赌坊，日进斗金，三教九流都得给她几分面子。")]),
    dict(name="寺庙主持", bg="ChangJing_53.png", fortune="木鱼", marriage="Buddhist_Vow", guide=True,
         condition=[gt("fofa", 35), gt("belief", 500), gt("simiao", 20), gt("morality", 400)],
         dialog=[C(MASTER_HUIKONG, "你的慧根，老衲平生仅见。这座寺庙，往后就托付给你了。"),
                 N("girlName做了寺中的主持，晨钟暮鼓，普度众生。")]),
    dict(name="修行尼姑", bg="ChangJing_53.png", fortune="佛经", marriage="Buddhist_Vow", guide=True,
         condition=[gt("fofa", 25), gt("belief", 400), gt("simiao", 10)],
         dialog=[N("girlName剃度出家，青灯古佛，潜心修行。"),
                 F(2, "你既然心意已决，爹……不拦你。")]),
    dict(name="道姑", bg="ChangJing_66.png", fortune="拂尘", marriage="Taoist_Vow", guide=True,
         condition=[gt("maoshan", 25), gt("wakan", 350), gt("belief", 250)],
         dialog=[N("girlName入了道观，修身养性，每日清晨都在山间吐纳练气。")]),
    dict(name="茅山法师", bg="ChangJing_66.png", fortune="桃木剑", marriage="", guide=True,
         condition=[gt("fashizhushou", 20), gt("maoshan", 20), gt("fagong", 250)],
         dialog=[N("girlName学成茅山法术，四处降妖除魔，名声传遍了京畿。")]),
    dict(name="青楼艺妓", bg="ChangJing_67.png", fortune="琵琶", marriage="", guide=True,
         condition=[gt("qinglou", 20), gt("charm", 400), gt("yinyue", 25)],
         dialog=[N("八大胡同里最红的姑娘，弹得一手好琵琶，一曲千金。她就是girlName。")]),
    dict(name="唱曲名家", bg="ChangJing_68.png", fortune="檀板", marriage="", guide=True,
         condition=[gt("yinyue", 35), gt("xiban", 15), gt("feel", 400)],
         dialog=[N("girlName一开嗓，满园的看客都屏住了呼吸。她成了京城最有名的唱曲名家。")]),
    dict(name="风尘少女", bg="ChangJing_67.png", fortune="胭脂", marriage="", guide=True,
         condition=[gt("qinglou", 10), gt("charm", 250)],
         dialog=[N("girlName在风月场中迎来送往，笑容背后，藏着说不出的心事。")]),
    dict(name="戏班名角", bg="ChangJing_68.png", fortune="水袖", marriage="", guide=True,
         condition=[gt("xiban", 25), gt("charm", 300), gt("wudao", 20)],
         dialog=[N("戏台上的girlName一招一式都透着灵气，成了戏班里挂头牌的名角。")]),
    dict(name="宫廷舞姬", bg="ChangJing_43.png", fortune="舞裙", marriage="", guide=True,
         condition=[gt("wudao", 35), gt("charm", 350), gt("temperament", 300)],
         dialog=[N("宫宴之上，girlName翩翩起舞，满座宾客无不为之倾倒。")]),
    dict(name="棋圣", bg="ChangJing_69.png", fortune="棋盘", marriage="", guide=True,
         condition=[gt("qiyi", 40), gt("wit", 400)],
         dialog=[N("girlName纵横棋坛，未尝一败，连宫中的国手也甘拜下风。")]),
    dict(name="女诗人", bg="ChangJing_55.png", fortune="诗笺", marriage="", guide=True,
         condition=[gt("shiyi", 35), gt("feel", 350)],
         dialog=[N("girlName的诗句被传抄到大江南北，连茶馆里的说书先生都会吟上两句。")]),
    dict(name="书法大家", bg="ChangJing_55.png", fortune="砚台", marriage="", guide=True,
         condition=[gt("shuhua", 30), gt("temperament", 350)],
         dialog=[N("girlName的一幅字，在琉璃厂能卖出百两银子的价钱。")]),
    dict(name="琴师", bg="ChangJing_68.png", fortune="古琴", marriage="", guide=True,
         condition=[gt("yinyue", 25), gt("feel", 300)],
         dialog=[N("girlName抚琴一曲，如高山流水，听者无不动容。")]),
    dict(name="女镖头", bg="ChangJing_70.png", fortune="镖旗", marriage="", guide=True,
         condition=[gt("biaoju", 25), gt("actualCombat", 250), gt("courage", 300)],
         dialog=[N("插着girlName镖旗的车队，走南闯北，从没丢过一趟镖。"),
                 C(XIA_GUARD, "有girlName押镖，咱们镖局的招牌算是立住了！")]),
    dict(name="女捕头", bg="ChangJing_71.png", fortune="铁尺", marriage="", guide=True,
         condition=[gt("wushu", 20), gt("actualCombat", 200), gt("morality", 350), gt("courage", 250)],
         dialog=[N("girlName做了顺天府的捕头，京城的宵小之辈，听到她的名字就发抖。")]),
    dict(name="江湖游侠", bg="ChangJing_72.png", fortune="斗笠", marriage="", guide=True,
         condition=[gt("wushu", 25), gt("actualCombat", 250), gt("morality", 250)],
         dialog=[N("girlName仗剑走天涯，路见不平，拔刀相助。")]),
    dict(name="赏金猎人", bg="ChangJing_72.png", fortune="海捕文书", marriage="", guide=True,
         condition=[gt("shoulie", 20), gt("actualCombat", 200)],
         dialog=[N("官府悬赏的要犯，十个里有八个是girlName亲手捉回来的。")]),
    dict(name="绸缎商人", bg="ChangJing_73.png", fortune="绸缎", marriage="", guide=True,
         condition=[gt("money", 10000), gt("communication", 300), gt("fangzhi", 15)],
         dialog=[N("girlName的绸缎庄开遍了京城九门，连江南的织造都要看她的脸色。")]),
    dict(name="酒楼老板", bg="ChangJing_74.png", fortune="酒旗", marriage="", guide=True,
         condition=[gt("kezhan", 25), gt("money", 6000), gt("communication", 250)],
         dialog=[N("girlName开的酒楼宾客盈门，每到饭点，门口的队伍都排到了街上。")]),
    dict(name="账房先生", bg="ChangJing_75.png", fortune="算盘", marriage="", guide=True,
         condition=[gt("zhangfang", 25), gt("zhusuan", 30)],
         dialog=[N("girlName的算盘打得噼啪作响，城里的大商号争着请她去管账。")]),
    dict(name="神医", bg="ChangJing_57.png", fortune="银针", marriage="", guide=True,
         condition=[gt("yixue", 40), gt("caiyao", 20), gt("morality", 300)],
         dialog=[N("girlName悬壶济世，穷人看病从不收钱，百姓都叫她“女神医”。")]),
    dict(name="绣坊掌柜", bg="ChangJing_76.png", fortune="绣花针", marriage="", guide=True,
         condition=[gt("caifeng", 35), gt("fangzhi", 20), gt("skill", 300)],
         dialog=[N("girlName的绣坊里绣出的花鸟栩栩如生，连宫里都来订货。")]),
    dict(name="私塾先生", bg="ChangJing_77.png", fortune="戒尺", marriage="", guide=True,
         condition=[gt("sishu", 25), gt("wenxue", 20)],
         dialog=[N("胡同口的私塾里，girlName教孩子们念书识字，书声琅琅。")]),
    dict(name="巧手匠人", bg="ChangJing_78.png", fortune="刻刀", marriage="", guide=True,
         condition=[gt("gongjiang", 25), gt("skill", 350)],
         dialog=[N("girlName做的机巧玩意儿，连洋人看了都啧啧称奇。")]),
    dict(name="女铁匠", bg="ChangJing_79.png", fortune="铁锤", marriage="", guide=True,
         condition=[gt("tiejianpu", 25), gt("muscle", 300)],
         dialog=[N("叮叮当当的打铁声里，girlName抡起大锤，打出的刀剑削铁如泥。")]),
    dict(name="农庄主", bg="ChangJing_80.png", fortune="锄头", marriage="", guide=True,
         condition=[gt("gengzhong", 25), gt("nongye", 30)],
         dialog=[N("girlName在京郊置了田产，年年五谷丰登。")]),
    dict(name="牧场主", bg="ChangJing_81.png", fortune="套马杆", marriage="", guide=True,
         condition=[gt("muchang", 25), gt("mashu", 15)],
         dialog=[N("girlName的牧场里牛羊成群，骏马奔腾。")]),
    dict(name="渔家女", bg="ChangJing_82.png", fortune="渔网", marriage="", guide=True,
         condition=[gt("buyu", 15)],
         dialog=[N("girlName撑着小船，在河上打鱼，日子过得清贫却自在。")]),
    dict(name="猎户", bg="ChangJing_83.png", fortune="弓箭", marriage="", guide=True,
         condition=[gt("shoulie", 15)],
         dialog=[N("girlName背着弓箭出入山林，是远近闻名的好猎手。")]),
    dict(name="女仆长", bg="ChangJing_9.png", fortune="围裙", marriage="", guide=True,
         condition=[gt("nvpuguan", 25), gt("jiawu", 20)],
         dialog=[N("girlName在王府里做了管事的女仆长，上上下下打理得井井有条。")]),
    dict(name="守墓人", bg="ChangJing_84.png", fortune="灯笼", marriage="", guide=True,
         condition=[gt("shoumu", 25), gt("wakan", 200)],
         dialog=[N("girlName守着城外的陵园，夜里提着一盏灯笼，一个人走过长长的墓道。")]),
    dict(name="占卜师", bg="ChangJing_85.png", fortune="龟甲", marriage="", guide=True,
         condition=[gt("wakan", 300), gt("feel", 250)],
         dialog=[N("girlName在天桥摆了个卦摊，算得奇准，求卦的人络绎不绝。")]),
    dict(name="育幼堂主", bg="ChangJing_86.png", fortune="拨浪鼓", marriage="", guide=True,
         condition=[gt("yuyoutang", 25), gt("affine", 350)],
         dialog=[N("girlName收养了许多无家可归的孩子，育幼堂里整天都是孩子们的笑闹声。")]),
    dict(name="打更人", bg="ChangJing_87.png", fortune="铜锣", marriage="", guide=True,
         condition=[gt("dageng", 25)],
         dialog=[N("“天干物燥，小心火烛——”深夜的胡同里，传来girlName清亮的打更声。")]),
    dict(name="大户丫鬟", bg="ChangJing_9.png", fortune="扫帚", marriage="", guide=True,
         condition=[gt("yongren", 20)],
         dialog=[N("girlName进了大户人家做丫鬟，手脚勤快，很得主人家喜欢。")]),
    dict(name="小家碧玉", bg="ChangJing_1_2.png", fortune="绣帕", marriage="", guide=True,
         condition=[gt("charm", 150), gt("ceremony", 150)],
         dialog=[N("girlName出落得温婉可人，是街坊们口中人人称赞的好姑娘。")]),
    dict(name="平凡少女", bg="ChangJing_1_3.png", fortune="针线", marriage="",
         condition=[],
         dialog=[N("girlName没有什么惊天动地的本事，却也平平安安地长大了。"),
                 F(0, "平平淡淡，才是福气啊。")]),
]

# Special marriages: the marriage a profession names by its key, in flag order (first).
SPECIAL_MARRIAGES = [
    dict(key="Qiu_Xingyu_Second", who="QiuXingyu", name="邱家娘子",
         dialog=[C(QIU_XINGYU, "girlName，这一辈子，我们就在这个年代一起过吧。"),
                 N("煤矿旁的小屋里，两人一起画图纸、算账目，日子红红火火。")]),
    dict(key="Qiu_Xingyu_Future", who="QiuXingyu", name="时光伴侣",
         dialog=[N("在几百年后的世界里，girlName和邱星宇结为夫妻。"),
                 G(1, "不知道爹爹现在在做什么呢……希望他知道，我过得很好。")]),
    dict(key="Gu_Nanjue_Bride", who="GuNanJue", name="永夜新娘",
         dialog=[C(GU_NANJUE, "从今往后，你便是这座古堡的女主人。"),
                 N("古堡的钟声在午夜敲响，girlName成了永夜的新娘。")]),
    dict(key="Emperor_Empress", who="HongLi", name="母仪天下",
         dialog=[N("帝后同心，girlName辅佐皇上，开创了一段太平年景。")]),
    dict(key="Emperor_Consort", who="HongLi", name="宠冠六宫",
         dialog=[N("girlName深得圣宠，六宫之中无人能及。")]),
    dict(key="Emperor_Concubine", who="HongLi", name="深宫寂寥",
         dialog=[N("宫门一入深似海，girlName的日子，只剩下长长的宫墙和一方小小的天空。")]),
    dict(key="Hong_Zhou_Fujin", who="HongZhou", name="王府良缘",
         dialog=[C(HONG_ZHOU, "这辈子能娶到你，是我弘昼最不荒唐的一件事。"),
                 N("girlName与弘昼恩爱一生，成了京城里人人羡慕的一对。")]),
    dict(key="Father_Together", who="Father", name="父女相守",
         dialog=[N("girlName终身没有出嫁，一直陪在父亲身边，为他端茶送饭，直到白头。")]),
    dict(key="Steward_Wife", who="Steward", name="管家娘子",
         dialog=[N("girlName成了管家娘子，和唐管家一起把家里打理得红红火火。")]),
    dict(key="Beggar_Chief_Wife", who="BeggarChief", name="丐帮伉俪",
         dialog=[N("丐帮帮主与girlName夫唱妇随，帮中兄弟无不敬服。")]),
    dict(key="Heroine_Sisters", who="LvSiNiang", name="仗剑天涯",
         dialog=[C(LV_SINIANG, "嫁人？咱们姐妹俩有剑就够了！"),
                 N("girlName与吕四娘结伴行走江湖，谁也没有再提婚嫁的事。")]),
    dict(key="Mountain_Retreat", who="JingXian", name="山中知己",
         dialog=[N("山中岁月悠长，girlName与景娴相伴终老，再没有回过京城。")]),
    dict(key="Buddhist_Vow", who="Temple", name="遁入空门",
         dialog=[N("既入空门，girlName便斩断了尘缘，从此与青灯古佛为伴。")]),
    dict(key="Taoist_Vow", who="Taoist", name="清修一生",
         dialog=[N("girlName一心向道，终身未嫁，在山中道观清修了一辈子。")]),
]

# Normal marriages, in test order; the last serves when none holds.
NORMAL_MARRIAGES = [
    dict(name="福晋一", condition=[eq("Buy_Duner_ExtentPackage", 1), eq("First_Der_Marry_1FuJing", 1),
                                   gt("DunEr_FAttr", 30)],
         dialog=[C(DUN_ER, "girlName，往后咱们就在一座院子里，谁也不许再分开！"),
                 N("墩儿求了四阿哥，把girlName也迎进了府里。三只小雀儿，又停在了同一根枝头上。")]),
    dict(name="帮主夫人", condition=[eq("First_CJL_Become_Final_Boss", 1), gt("ChenJialuo_FAttr", 30)],
         dialog=[C(CHEN_JIALUO, "天下英雄虽多，陈某心中只有你一人。"),
                 N("girlName嫁给了红花会总舵主陈家洛，成了江湖人人敬重的帮主夫人。")]),
    dict(name="嫁给傅恒", condition=[eq("Buy_Duner_ExtentPackage", 1), gt("DunEr_FAttr", 25)],
         dialog=[C(DUN_ER, "我哥哥呀，书念得好，人也老实，就是见了你就脸红！"),
                 N("墩儿亲自做媒，把girlName说给了哥哥傅恒。一对好姐妹，从此成了一家人。")]),
    dict(name="嫁给陈家洛", condition=[gt("ChenJialuo_FAttr", 25), gt("ChenJialuo_GAttr", 3)],
         dialog=[N("girlName嫁给了陈家洛，从此随他浪迹江湖。")]),
    dict(name="嫁给弘昼", condition=[eq("Buy_HongZhou_ExtentPackage", 1), gt("HongZhou_FAttr", 25)],
         dialog=[N("荒唐王爷弘昼，竟真的把girlName娶进了王府。")]),
    dict(name="嫁给弘曕", condition=[eq("Buy_HongZhan_ExtentPackage", 1), gt("HongZhan_FAttr", 25)],
         dialog=[N("girlName嫁给了弘曕，两人琴瑟和鸣，相敬如宾。")]),
    dict(name="嫁给秦涧泉", condition=[gt("QinJianquan_FAttr", 25), gt("QinJianquan_GAttr", 3)],
         dialog=[N("秦涧泉高中之后，第一件事便是来向girlName提亲。")]),
    dict(name="嫁给孟三剪", condition=[gt("MengSanjian_FAttr", 25), gt("MengSanjian_GAttr", 3)],
         dialog=[N("girlName嫁给了孟三剪，夫妻俩守着发屋，日子过得有滋有味。")]),
    dict(name="嫁给邱星宇", condition=[gt("QiuXingyu_FAttr", 25), gt("QiuXingyu_GAttr", 3)],
         dialog=[N("girlName嫁给了邱星宇，家里摆满了稀奇古怪的机器。")]),
    dict(name="嫁给方世玉", condition=[gt("FangShiYu_FAttr", 25), gt("FangShiYu_GAttr", 3)],
         dialog=[N("girlName嫁给了方世玉，两人成了江湖上有名的一对侠侣。")]),
    dict(name="嫁给余连城", condition=[gt("YuLianCheng_FAttr", 25), gt("YuLianCheng_GAttr", 3)],
         dialog=[N("girlName嫁给了余连城，从此随他走南闯北。")]),
    dict(name="嫁给朱小六", condition=[eq("Buy_ZhuXiaoliu_ExtentPackage", 1), gt("ZhuXiaoLiu_FAttr", 25)],
         dialog=[N("朱小六嘴上没个正经，娶了girlName之后，却把她捧在手心里。")]),
    dict(name="嫁给古男爵", condition=[eq("Buy_GuNanjue_ExtentPackage", 1), gt("GuNanJue_FAttr", 20)],
         dialog=[N("girlName嫁给了神秘的古男爵，只是他从不在白天出门。")]),
    dict(name="嫁入豪门", condition=[gt("money", 20000), gt("charm", 350)],
         dialog=[N("京城首富的公子对girlName一见倾心，十里红妆，把她娶进了门。")]),
    dict(name="招婿入赘", condition=[gt("money", 12000)],
         dialog=[N("家底殷实的girlName招了一位上门女婿，家里的事，还是她说了算。")]),
    dict(name="嫁给状元郎", condition=[gt("wit", 500), gt("wenxue", 30)],
         dialog=[N("新科状元久慕girlName的才名，亲自登门求亲。")]),
    dict(name="嫁给将军", condition=[gt("bingying", 20), gt("courage", 400)],
         dialog=[N("girlName嫁给了一位年轻的将军，两人并肩驰骋沙场。")]),
    dict(name="嫁给镖师", condition=[gt("biaoju", 15), gt("actualCombat", 150)],
         dialog=[N("girlName嫁给了镖局里一位憨厚的镖师，夫妻俩一起走镖。")]),
    dict(name="嫁给郎中", condition=[gt("zhensuo", 15), gt("yixue", 15)],
         dialog=[N("girlName嫁给了医馆里的一位郎中，夫妻俩一起行医救人。")]),
    dict(name="嫁给书生", condition=[gt("wenxue", 15), gt("temperament", 200)],
         dialog=[N("girlName嫁给了一位温文尔雅的书生，红袖添香，夜读诗书。")]),
    dict(name="嫁给戏子", condition=[gt("xiban", 15), gt("charm", 200)],
         dialog=[N("girlName嫁给了戏班里的小生，台上台下都是一对璧人。")]),
    dict(name="嫁给铁匠", condition=[gt("tiejianpu", 15), gt("muscle", 200)],
         dialog=[N("girlName嫁给了街口的铁匠，他话不多，却打得一手好铁器。")]),
    dict(name="嫁给猎户", condition=[gt("shoulie", 15)],
         dialog=[N("girlName嫁给了山里的猎户，过起了打猎砍柴的日子。")]),
    dict(name="嫁给渔夫", condition=[gt("buyu", 15)],
         dialog=[N("girlName嫁给了河边的渔夫，日出而作，日落而息。")]),
    dict(name="嫁给农夫", condition=[gt("gengzhong", 15)],
         dialog=[N("girlName嫁给了京郊的一个庄稼汉，日子虽苦，却很安稳。")]),
    dict(name="远嫁他乡", condition=[gt("charm", 300)],
         dialog=[C(MATCHMAKER, "那户人家在江南，家境殷实，girlName姑娘嫁过去准享福！"),
                 N("girlName坐着花轿远嫁江南，从此与父亲天各一方。")]),
    dict(name="待字闺中", condition=[],
         dialog=[N("girlName还没有遇到中意的人，依旧待字闺中。"),
                 F(0, "不着急，爹养你一辈子。")]),
]

WORLD = [
    dict(name="新帝登基", address="ChangJing_30.png", condition=[eq("First_Li_AscendTheThrone", 1)],
         dialog=[N("雍正皇帝驾崩，宝亲王弘历登基为帝，改元乾隆。"),
                 N("新帝即位，大赦天下，京城内外一片欢腾。")]),
    dict(name="雍正盛世", address="ChangJing_31.png", condition=[],
         dialog=[N("雍正皇帝勤于政事，整饬吏治，天下太平，百姓安居乐业。"),
                 N("京城的街市一年比一年热闹，连胡同里的叫卖声都格外响亮。")]),
]

# The illustrations: the first 71 open with the profession ending named, the rest always show.
CHAHUA_GATED = [
    ("回到未来", ["摩托奇遇", "星宇的图纸", "西山夜话", "时光机轰鸣", "白光之中", "未来的街道"]),
    ("帮派护法", ["红花会堂口", "总舵主授令", "刑堂之上", "月下练剑", "护法的披风"]),
    ("经营发屋", ["三剪的手艺", "发屋开张", "新式发髻", "格格排队", "剪刀与梳子"]),
    ("嫁给管家", ["管家的背影", "雨中撑伞", "账本与油灯", "拜堂之日", "小院炊烟"]),
    ("丐帮夫人", ["破庙聚义", "打狗棒法", "百家饭", "帮主求亲", "丐帮大会"]),
    ("糕点师傅", ["第一笼点心", "汤师傅的考验", "桂花糕", "点心铺前", "满城飘香"]),
    ("贵妃", ["选秀之日", "御花园偶遇", "晋封贵妃", "宫灯之下", "承乾宫"]),
    ("皇后一", ["初见龙颜", "三度相逢", "新帝登基", "凤冠霞帔", "母仪天下"]),
    ("嫁给父亲", ["父亲的背影", "灯下缝衣", "小院的春天", "一碗热汤", "相依为命"]),
    ("隐迹山林", ["景娴的来信", "出京之路", "终南山下", "结庐而居", "山中看云"]),
    ("夜莺双侠", ["吕四娘的剑", "屋脊夜行", "劫富济贫", "双侠扬名", "夜莺之歌"]),
    ("经营武馆", ["方世玉比武", "武馆牌匾", "收徒之日", "梅花桩", "擂台之上"]),
    ("弘昼福晋", ["荒唐王爷", "王府夜宴", "活人出殡", "弘昼求亲", "王府良缘"]),
    ("男爵夫人", ["古堡来信", "月下初见", "血色契约", "永夜舞会", "古堡的女主人"]),
]
CHAHUA_OPEN = ["京城初雪", "元宵灯会", "端午龙舟", "中秋赏月", "重阳登高", "除夕守岁", "父女合影", "西山红叶",
               "什刹海冰嬉"]

SCRIPTS = {
    "illEnding": [N("连日高烧不退，girlName的身子一天比一天虚弱。"),
                  C(DOCTOR_AN, "老夫……已经尽力了。"),
                  F(2, "都怪爹，没有照顾好你……"),
                  N("这个冬天格外漫长，小院里再也听不到girlName的笑声了。")],
    "ganchuJingcheng": [C(SHOPKEEPER, "欠了这么多钱，今天再不还，你们就别想在京城待下去！"),
                        F(2, "女儿，是爹没用……咱们离开京城吧。"),
                        N("父女二人收拾起仅有的行李，在众人的指指点点中离开了京城。")],
    "lostEnding": [N("那一天之后，再也没有人见过girlName。"),
                   F(2, "girlName！girlName你在哪儿啊——"),
                   N("父亲找遍了京城内外的大街小巷，却始终没有女儿的消息。")],
    "ending1": [N("光阴似箭，转眼六年过去了。"),
                F(0, "当年那个跟在我身后的小丫头，如今已经长大成人了。"),
                N("这六年里，京城内外也发生了许多事情……")],
    "ending2": [N("天下大势如此，那么girlName自己，又走上了怎样的道路呢？"),
                F(0, "让爹看看，你这些年到底学成了什么。")],
    "ending3": [G(0, "爹爹，这就是女儿选择的路。"),
                F(1, "好，好……不管你做什么，爹都为你骄傲。")],
    "ending4": [N("女儿家长大了，终身大事总要有个着落。"),
                F(0, "girlName，你心里……可有中意的人了？")],
}

TEXTS = {
    "badProfessionEnding": ["负债离京", "卧病不起", "下落不明"],
    "badMarriageEnding": "无婚姻",
    "statureEnding": ["体态臃肿", "丰腴圆润", "丰满动人", "珠圆玉润", "婀娜多姿", "匀称健美", "纤细苗条", "弱不禁风"],
    "combatEnding": ["杀手", "侠客", "勇士", "猎人", "战士", "凡人"],
    "reputationEnding": ["青史留名", "名扬天下", "名震八方", "大名鼎鼎", "小有名气", "默默无闻", "无人问津"],
    "gameEnding": ["的游戏结局是：", "婚姻结局是：", "身材评价：", "战斗评价：", "声望评价：",
                   "你可以查询本游戏数十种结局中，该结局属于什么级别。", "结局已经上榜，序号："],
}

# How the career guide names the keys that are not attributes or grades.
FAVOUR_NAMES = {
    "HongZhou": "弘昼", "DunEr": "墩儿", "JingXian": "景娴", "ShuangEr": "马双儿", "QiuXingyu": "邱星宇",
    "ChenJialuo": "陈家洛", "MengSanjian": "孟三剪", "QinJianquan": "秦涧泉", "LuGongGong": "禄公公",
    "HongZhan": "弘曕", "LvSiNiang": "吕四娘", "FangShiYu": "方世玉", "ZhuXiaoLiu": "朱小六",
    "YuLianCheng": "余连城", "LiCongEr": "李聪儿", "GuNanJue": "古男爵", "RuoBaiDuoJie": "若白多杰",
}
FLAG_PHRASES = {
    "First_QXY_TZX_GoBack": "唐哲修回乡",
    "First_QXY_Perk": "邱星宇留京",
    "First_QXY_Repair_Complete_TimeMachine": "时光机修好",
    "First_SecondTimeMeeting_Emperor": "二见皇上",
}
SIGNS = {1: ">", -1: "<", 0: "="}

# What the dated story gives together, so that no row asks for a state no play can hold: Hong
# Li ascends only after the assassination, which comes only when the girl kept silent at the
# third audience (status 2) and Dun Er had fled (the flight's flag then moves on to 2).
PLAY_IMPLIES = [
    (("First_Li_AscendTheThrone", 1), [("First_Assassination_Emperor", 1), ("First_ThirdTimeMeeting_Emperor", 2),
                                       ("First_Qin_CastFor_Der", 2)]),
    (("First_Assassination_Emperor", 1), [("First_ThirdTimeMeeting_Emperor", 2), ("First_Qin_CastFor_Der", 2)]),
]


def unplayable(condition):
    """The pairs of a row's equalities that the dated story never gives together."""
    equal = {key: value for key, op, value in condition if op == 0}
    clashes = []
    for (key, value), implied in PLAY_IMPLIES:
        if equal.get(key) != value:
            continue
        for other, needed in implied:
            if other in equal and equal[other] != needed:
                clashes.append("%s = %d with %s = %d" % (key, value, other, equal[other]))
    return clashes


def story_flags():
    """Name text and default status of every story flag, from the registry's source."""
    import re
    text = open(os.path.join(ROOT, "game/story/event.h"), encoding="utf-8").read()
    return {m.group(1): int(m.group(2)) for m in re.finditer(r'X\(\w+, "(\w+)", (-?\d+)\)', text)}


def key_kind(key, labels, flags):
    if key.endswith("_FAttr") or key.endswith("_GAttr"):
        if key[:-6] in FAVOUR_NAMES:
            return "favour"
    if key in flags:
        return "flag"
    if key in labels:
        return "state"
    raise SystemExit("unknown condition key " + key)


def holds(condition, state):
    for key, op, value in condition:
        v = state[key]
        if op == 1 and not v > value:
            return False
        if op == -1 and not v < value:
            return False
        if op == 0 and not v == value:
            return False
    return True


def profile_for(condition, base):
    """The base state with each key of the condition moved just past its bounds."""
    lows, highs, equal = {}, {}, {}
    for key, op, value in condition:
        if op == 1:
            lows[key] = max(lows.get(key, value), value)
        elif op == -1:
            highs[key] = min(highs.get(key, value), value)
        else:
            equal[key] = value
    state = dict(base)
    sets = {}
    for key in sorted(set(lows) | set(highs) | set(equal)):
        if key in equal:
            v = equal[key]
        else:
            v = base[key]
            if key in lows and v <= lows[key]:
                v = lows[key] + 1
            if key in highs and v >= highs[key]:
                v = highs[key] - 1
        if v != base[key]:
            sets[key] = v
        state[key] = v
    if not holds(condition, state):
        raise SystemExit("a row's conditions contradict each other: %r" % condition)
    return state, sets


def main():
    labels = json.load(open(os.path.join(ROOT, "res/jsondata/property.json"), encoding="utf-8"))
    labels = {k: v for k, v in labels.items() if isinstance(v, str)}
    flags = story_flags()

    assert len(PROFESSIONS) == 72, len(PROFESSIONS)
    assert len(SPECIAL_MARRIAGES) + len(NORMAL_MARRIAGES) == 41
    assert len(WORLD) == 2
    names = [p["name"] for p in PROFESSIONS]
    assert len(set(names)) == 72, "profession names repeat"
    marriage_names = [m["name"] for m in SPECIAL_MARRIAGES + NORMAL_MARRIAGES]
    assert len(set(marriage_names)) == 41, "marriage names repeat"
    for open_name, _ in CHAHUA_GATED:
        assert open_name in names, open_name
    special_keys = [m["key"] for m in SPECIAL_MARRIAGES]
    assert len(set(special_keys)) == len(special_keys)
    for p in PROFESSIONS:
        assert p["marriage"] == "" or p["marriage"] in special_keys, p["name"]
        assert 2 <= len(p["name"]) <= 5, p["name"]

    # Every key at its base: attributes, values and grades 0, flags at their defaults, favour 0.
    keys = set()
    for row in PROFESSIONS + NORMAL_MARRIAGES + WORLD:
        for key, _, _ in row["condition"]:
            key_kind(key, labels, flags)
            keys.add(key)
    base = {k: (flags[k] if key_kind(k, labels, flags) == "flag" else 0) for k in sorted(keys)}

    def profession_row(state):
        for i, p in enumerate(PROFESSIONS[:-1]):
            if holds(p["condition"], state):
                return i
        return len(PROFESSIONS) - 1

    def normal_row(state):
        for i, m in enumerate(NORMAL_MARRIAGES[:-1]):
            if holds(m["condition"], state):
                return i
        return len(NORMAL_MARRIAGES) - 1

    def world_row(state):
        for i, w in enumerate(WORLD):
            if holds(w["condition"], state):
                return i
        return len(WORLD) - 1

    profiles = {"base": base, "world": [], "profession": [], "marriage": []}
    problems = []
    for row in PROFESSIONS + NORMAL_MARRIAGES + WORLD:
        for clash in unplayable(row["condition"]):
            problems.append("%s asks for %s, which no play holds" % (row["name"], clash))
    profession_states = []
    for i, p in enumerate(PROFESSIONS):
        state, sets = profile_for(p["condition"], base)
        got = profession_row(state)
        if got != i:
            problems.append("profession %s is shadowed by %s" % (p["name"], PROFESSIONS[got]["name"]))
        profession_states.append(state)
        profiles["profession"].append({"name": p["name"], "set": sets})
    for m in SPECIAL_MARRIAGES:
        by = [i for i, p in enumerate(PROFESSIONS) if p["marriage"] == m["key"]]
        if not by:
            problems.append("no profession names the special marriage " + m["key"])
            continue
        profiles["marriage"].append({"name": m["name"], "profession": PROFESSIONS[by[0]]["name"],
                                     "set": profiles["profession"][by[0]]["set"]})
    for j, m in enumerate(NORMAL_MARRIAGES):
        state, sets = profile_for(m["condition"], base)
        got = normal_row(state)
        if got != j:
            problems.append("marriage %s is shadowed by %s" % (m["name"], NORMAL_MARRIAGES[got]["name"]))
        prof = PROFESSIONS[profession_row(state)]
        if prof["marriage"]:
            problems.append("marriage %s is reached only with the profession %s, which has its own"
                            % (m["name"], prof["name"]))
        profiles["marriage"].append({"name": m["name"], "profession": prof["name"], "set": sets})
    for k, w in enumerate(WORLD):
        state, sets = profile_for(w["condition"], base)
        if world_row(state) != k:
            problems.append("world ending %s is shadowed" % w["name"])
        profiles["world"].append({"name": w["name"], "set": sets})
    if problems:
        raise SystemExit("\n".join(problems))

    # The achievements' names must each be a profession or a marriage.
    achieve = json.load(open(os.path.join(ROOT, "res/jsondata/achieve.json"), encoding="utf-8"))
    for n in achieve["AchieveName"]:
        assert n in names or n in marriage_names, n

    def ending_part(row, i):
        e = {"name": row["name"], "address": row.get("address") or "images/ending/ZhiYe_%d.png" % (i + 1),
             "bg": row["bg"], "fortunetelling": row["fortune"], "marriage": row["marriage"],
             "dialog": row["dialog"]}
        return {"condition": row["condition"], "ending": e}

    table = {
        "worldEnding": [{"condition": w["condition"],
                         "ending": {"name": w["name"], "address": w["address"], "bg": "", "fortunetelling": "",
                                    "marriage": "", "dialog": w["dialog"]}} for w in WORLD],
        "professionEnding": [ending_part(p, i) for i, p in enumerate(PROFESSIONS)],
        "specialMarriageEnding": [{"condition": [m["who"], m["key"]],
                                   "marriage": {"name": m["name"], "address": "images/ending/HunYin_%d.png" % (i + 1),
                                                "dialog": m["dialog"]}}
                                  for i, m in enumerate(SPECIAL_MARRIAGES)],
        "normalMarriageEnding": [{"condition": m["condition"],
                                  "marriage": {"name": m["name"],
                                               "address": "images/ending/HunYin_%d.png"
                                               % (len(SPECIAL_MARRIAGES) + i + 1),
                                               "dialog": m["dialog"]}}
                                 for i, m in enumerate(NORMAL_MARRIAGES)],
    }
    chahua = []
    for open_name, captions in CHAHUA_GATED:
        for c in captions:
            chahua.append({"OpenName": open_name, "name": c,
                           "address": "images/chahua/ChaHua_%d.png" % (len(chahua) + 1)})
    assert len(chahua) == 71, len(chahua)
    for c in CHAHUA_OPEN:
        chahua.append({"OpenName": "", "name": c, "address": "images/chahua/ChaHua_%d.png" % (len(chahua) + 1)})
    table["chahua"] = chahua
    table.update(TEXTS)
    table.update(SCRIPTS)

    def shown(key):
        kind = key_kind(key, labels, flags)
        if kind == "favour":
            return FAVOUR_NAMES[key[:-6]] + ("好感" if key.endswith("_FAttr") else "收礼")
        if kind == "flag":
            return FLAG_PHRASES[key]
        return labels[key]

    guide = []
    for p in PROFESSIONS:
        if not p.get("guide"):
            continue
        words = []
        for key, op, value in p["condition"]:
            words += [shown(key), SIGNS[op], str(value)]
        guide.append({"ID": str(len(guide) + 1), "Job": p["name"], "Condition": " ".join(words)})
    assert len(guide) == 58, len(guide)

    def write(rel, value):
        with open(os.path.join(ROOT, rel), "w", encoding="utf-8") as f:
            json.dump(value, f, ensure_ascii=False, indent=1)
            f.write("\n")

    write("res/json/data/ending.data", table)
    write("res/jsondata/gonglue.json", guide)
    write("res/json/data/endingProfiles.json", profiles)
    print("ending tables: %d professions, %d marriages (%d special), %d illustrations, %d guide rows"
          % (len(PROFESSIONS), 41, len(SPECIAL_MARRIAGES), len(chahua), len(guide)))


if __name__ == "__main__":
    sys.exit(main())
