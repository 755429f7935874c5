#!/usr/bin/env python3
"""Writes res/json/data/travelHoliday.data, the holiday-trip table (TravelHolidayTxt).

- travelHolidayRemind: the one line that opens every holiday and names its fee, 300.
- common0 .. common23: the ordinary sightseeing scenes, two lines each: the girl names the
  place (expression 0), then says what she sees (expression 1), both over the scene's
  picture "images/event/Tu_<n>.png".
- travelHoliday: the 24 one-off trips, trip k = (year - 8) * 4 + season (season 0 for months
  1-3, 1 for 4-7, 2 for 8-9, 3 for 10-12). Each plays its scenery scene `relevancy` first,
  then its scene line, its question with two answers, the chosen answer's reply and effect,
  and a closing line. The trip's lines show "images/event/LvYou_<k>.png", the picture the
  gallery's trip book unlocks; the closing line stands over "images/event/Tu_<57 + k>.png".

Run from the repository root: python3 tools/gen_travel_holiday.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GIRL, FATHER, NARRATOR = 0, 3, 33
FEE = 300

# (place, what the girl says there)
SCENES = [
    ("这里是香山。", "满山的枫叶红得像一团火！"),
    ("这里是什刹海。", "湖边的柳树绿油油的，真好看。"),
    ("这里是卢沟桥。", "桥栏上的石狮子，怎么数也数不清呢。"),
    ("这里是潭柘寺。", "都说先有潭柘寺、后有北京城，原来是真的！"),
    ("这里是八达岭。", "长城像一条巨龙，趴在山脊上一动不动。"),
    ("这里是居庸关。", "关城好高啊，守城的兵士一定很辛苦吧。"),
    ("这里是玉泉山。", "泉水清得能看见底下的小石子。"),
    ("这里是西山。", "站在山顶上，整个京城都看得见！"),
    ("这里是通州的运河码头。", "这么多船，都是往京城运粮食的吗？"),
    ("这里是白洋淀。", "荷花开得密密麻麻，像一片粉红的云。"),
    ("这里是盘山。", "山上的松树都长在石头缝里，真了不起。"),
    ("这里是云居寺。", "寺里的石经，听说刻了好几百年呢。"),
    ("这里是戒台寺。", "这棵老松树，好像一条卧着的龙。"),
    ("这里是陶然亭。", "亭子边的芦苇沙沙作响，好安静啊。"),
    ("这里是钓鱼台。", "湖水映着垂柳，难怪有人喜欢在这里钓鱼。"),
    ("这里是十渡。", "河水绕着山，拐了一个又一个弯。"),
    ("这里是古北口。", "这里离塞外不远了，连风都变得硬了。"),
    ("这里是承德。", "山里好凉快，夏天来这儿正合适！"),
    ("这里是南苑。", "草地上有好多麋鹿，一点儿也不怕人。"),
    ("这里是妙峰山。", "上山进香的人，排成了一条长龙。"),
    ("这里是永定河。", "河滩上开满了五颜六色的野花。"),
    ("这里是密云。", "这里的山，一座比一座青翠。"),
    ("这里是蓟州。", "独乐寺里的观音像，好高好高！"),
    ("这里是京西古道。", "石板路上还留着深深的马蹄印呢。"),
]

# Trip k: (scene, scene line, question, (answer 1, answer 2), (reply 1, reply 2),
#          (effect 1, effect 2), closing line)
TRIPS = [
    (20, "河滩上有几个孩子在放风筝，飞得好高啊。", "要不要过去和他们一起玩呢？",
     ("上前和他们一起放", "把风筝抢过来玩"),
     ("我也放起了一只燕子风筝，越飞越高，越飞越远！", "嘿嘿，这只风筝现在归我啦！"),
     (["selfconfidence", 10], ["treason", 10]), "春风吹过河滩，girlName玩得满脸通红。"),
    (9, "船娘撑着小船从荷花丛里钻了出来。", "坐船去采莲蓬，还是下水摸鱼呢？",
     ("坐船采莲蓬", "挽起裤腿下水摸鱼"),
     ("莲蓬又大又甜，girlName剥了一颗又一颗。", "哇，摸到一条大鲤鱼！就是衣裳全湿了……"),
     (["feel", 10], ["courage", 10]), "夕阳照在湖面上，girlName恋恋不舍地上了岸。"),
    (0, "地上落满了红叶，踩上去沙沙地响。", "捡几片红叶回去，还是爬到最高的山头去？",
     ("夹几片红叶在书里", "一口气爬上鬼见愁"),
     ("把红叶夹在书里，等到冬天再拿出来看。", "呼……呼……终于爬上来了，风好大！"),
     (["originality", 10], ["physicalpower", 10]), "下山的路上，girlName的小手里还攥着一片红叶。"),
    (1, "湖面结了厚厚的冰，好多人在上面滑冰。", "坐冰床，还是自己学着滑呢？",
     ("坐冰床让人拉着走", "自己学着滑冰"),
     ("冰床跑得飞快，拉冰床的大叔一路都在讲笑话。", "摔了好几跤，可我总算能滑一小段了！"),
     (["affine", 10], ["courage", 10]), "天色暗了，什刹海边亮起了一盏盏灯笼。"),
    (3, "大殿前的香炉里，香火缭绕。", "要去求一支签，还是诚心上一炷香？",
     ("求一支签", "诚心上一炷香"),
     ("是上上签！签文说，girlName将来必有好运。", "girlName默默许了愿：愿爹爹身体康健。"),
     (["belief", 10], ["morality", 10]), "寺里的钟声悠悠地响起，girlName心里一片宁静。"),
    (17, "远处的围场上，传来阵阵马蹄声。", "去看围猎，还是在湖上泛舟？",
     ("悄悄去看围猎", "在湖上泛舟"),
     ("骑手们弯弓搭箭，一箭射中了飞奔的狍子，真威风！", "小船慢慢地漂着，湖水清凉，girlName差点睡着了。"),
     (["courage", 10], ["temperament", 10]), "girlName带着一身清凉回到了京城。"),
    (7, "山顶的亭子里，几个读书人正在吟诗作画。", "girlName也想试一试，是作诗好，还是画画好？",
     ("作一首诗", "画一幅山景"),
     ("“西山秋色好，红叶满枝头。”读书人们都夸girlName有灵气。", "girlName画的西山歪歪扭扭，却别有一番趣味。"),
     (["eloquence", 10], ["originality", 10]), "回家的路上，girlName还在念叨着刚才的山景。"),
    (4, "大雪覆盖了长城，只有烽火台露出尖尖的顶。", "要登上烽火台，还是和守城的老兵聊聊天？",
     ("登上最高的烽火台", "和守城的老兵聊天"),
     ("站在烽火台上，girlName觉得自己也像个将军！", "老兵讲了好多守边的故事，girlName听得入了神。"),
     (["selfconfidence", 10], ["communication", 10]), "雪越下越大，girlName裹紧了棉袄往回走。"),
    (13, "亭子里有个书生在出对子，说对上了就送一把扇子。", "girlName要不要去对一对？",
     ("上前对对子", "在水边放纸船"),
     ("girlName对得又快又巧，书生拱手认输，把扇子送给了她。", "纸船顺着水漂走了，载着girlName小小的心愿。"),
     (["wit", 10], ["feel", 10]), "春日融融，girlName摇着扇子回了家。"),
    (15, "河水清凉，好多孩子在河里扑腾。", "跳下去游一会儿，还是在岸边歇着？",
     ("跳进河里游泳", "坐在岸边看山"),
     ("girlName像条小鱼一样，在水里游来游去。", "山影倒映在河里，girlName看得发呆。"),
     (["muscle", 10], ["temperament", 10]), "太阳下山了，河面上升起一层薄薄的雾。"),
    (19, "庙会上人山人海，卖什么的都有。", "去猜灯谜，还是去买糖人？",
     ("去猜灯谜", "去买糖人"),
     ("一连猜中了三个灯谜，girlName赢了一盏兔子灯！", "捏糖人的老爷爷给girlName捏了一只小猴子。"),
     (["wit", 10], ["affine", 10]), "girlName提着满手的小玩意儿，心满意足地下了山。"),
    (23, "一队骆驼驮着货物，慢悠悠地走过古道。", "要帮驼队卸货，还是听驼夫讲路上的故事？",
     ("帮驼队卸货", "听驼夫讲故事"),
     ("货物沉甸甸的，girlName累得直喘气，驼夫送了她一块奶糖。", "驼夫讲起塞外的风沙和星空，girlName听得入了迷。"),
     (["muscle", 10], ["feel", 10]), "驼铃声渐渐远去，girlName踏着暮色回到了家。"),
    (2, "桥头有个老乞丐，缩在墙角发抖。", "girlName该怎么做呢？",
     ("专心数石狮子", "把铜钱给老乞丐"),
     ("一个、两个、三个……哎呀，又数乱了！", "老乞丐接过铜钱，颤巍巍地说了声“好心人”。"),
     (["skill", 10], ["morality", 10]), "夕阳把卢沟桥染成了金色。"),
    (14, "湖边有人在安安静静地钓鱼。", "girlName是陪着钓鱼，还是……",
     ("安安静静地陪着钓鱼", "往湖里扔石子吓跑鱼"),
     ("等了半天，终于钓上来一条小鱼，girlName高兴得直拍手。", "扑通！鱼全跑了，钓鱼的人气得直瞪眼，girlName笑着跑开了。"),
     (["temperament", 10], ["malicious", 10]), "湖风吹过，垂柳轻轻地摇晃。"),
    (12, "寺里的高僧正在给众人讲经。", "girlName要去听经，还是去后山的林子里练武？",
     ("坐下来听高僧讲经", "去后山林子里练武"),
     ("高僧的话像清泉一样，流进了girlName的心里。", "girlName在林中练了一套拳，打得落叶纷纷扬扬。"),
     (["belief", 10], ["pAtk", 10]), "晚风送来阵阵松涛，girlName下山回家了。"),
    (16, "关口的将士们穿着单薄的衣裳站岗。", "girlName能为他们做些什么呢？",
     ("给将士们送去棉衣", "跟将士们学骑马"),
     ("将士们穿上棉衣，纷纷向girlName道谢。", "girlName骑着马在关前跑了一圈，风在耳边呼呼作响。"),
     (["morality", 10], ["courage", 10]), "关外的风雪里，girlName踏上了回京的路。"),
    (6, "泉水叮咚，泉边开着不知名的小花。", "用泉水煮一壶茶，还是对着泉水梳妆？",
     ("用泉水煮茶", "对着泉水梳妆"),
     ("泉水煮的茶，清香扑鼻，girlName细细地品了一口。", "泉水映出girlName的模样，她已经是个大姑娘了。"),
     (["ceremony", 10], ["charm", 10]), "girlName打了一壶泉水，准备带回去给爹爹尝尝。"),
    (21, "山谷里传来一阵阵奇怪的声响。", "girlName要去山里探个究竟，还是去山脚的农家帮忙？",
     ("去山里探个究竟", "去农家帮忙收麦子"),
     ("原来是一群猴子在打闹！girlName看得哈哈大笑。", "农家大娘留girlName吃了一碗热腾腾的面条。"),
     (["courage", 10], ["affine", 10]), "满天星斗的时候，girlName回到了住处。"),
    (10, "山腰的草庐里，住着一位白发隐士。", "girlName要去向隐士请教，还是去采野果？",
     ("向隐士请教", "去林子里采野果"),
     ("隐士只说了一句“静能生慧”，girlName却想了很久很久。", "野果酸酸甜甜的，girlName一口气摘了满满一篮。"),
     (["wakan", 10], ["physicalpower", 10]), "下山时，girlName回头望了一眼那座草庐。"),
    (11, "寺里的小沙弥在扫雪，雪地上留下一串串脚印。", "girlName想抄一卷经，还是和小沙弥打雪仗？",
     ("静下心来抄一卷经", "和小沙弥打雪仗"),
     ("一笔一画地抄完经卷，girlName觉得心里亮堂堂的。", "雪球飞来飞去，小沙弥笑得比girlName还开心。"),
     (["belief", 10], ["selfconfidence", 10]), "雪后的云居寺，安静得能听见雪落的声音。"),
    (22, "客栈里坐着一位背着长剑的侠客，正独自饮酒。", "girlName要上前结识他吗？",
     ("在客栈里写一首诗", "上前和侠客结交"),
     ("girlName把一路的见闻写成了诗，店家把它贴在了墙上。", "侠客见girlName有胆识，教了她几招防身的功夫。"),
     (["originality", 10], ["evil", 10]), "girlName带着满满的见闻，回到了京城。"),
    (8, "码头上，船家正吆喝着招揽客人。", "girlName要怎么过河呢？",
     ("和船家讨价还价", "帮船工拉纤抵船钱"),
     ("一番唇枪舌剑，船家只好少收了girlName一半的船钱。", "girlName和船工们一起喊着号子，把船拉过了浅滩。"),
     (["eloquence", 10], ["muscle", 10]), "运河上千帆竞渡，girlName看了很久才回家。"),
    (18, "一群麋鹿在草地上悠闲地吃草。", "girlName要喂麋鹿，还是骑马去追它们？",
     ("拿青草喂麋鹿", "骑马去追麋鹿"),
     ("小麋鹿从girlName手里吃草，湿湿的鼻子蹭得她痒痒的。", "马蹄声惊得鹿群四散奔逃，girlName却觉得痛快极了。"),
     (["affine", 10], ["treason", 10]), "秋草黄了，girlName恋恋不舍地离开了南苑。"),
    (5, "站在关城上，关外是一望无际的雪原。", "girlName望着远方，心里想着什么呢？",
     ("眺望关外，想去更远的地方", "想念爹爹，早些回家"),
     ("总有一天，girlName要去看看关外的天地！", "girlName收拾好行李，第二天一早就踏上了归途。"),
     (["selfconfidence", 10], ["morality", 10]), "这是girlName长大后的又一个冬天。"),
]


def row(speaker, expression, talk, bg="", inset=""):
    return {"id": speaker, "expression": expression, "talk": talk, "bg": bg, "inset": inset}


def main():
    assert len(SCENES) == 24 and len(TRIPS) == 24
    table = {"travelHolidayRemind": [row(FATHER, 0, "出门游玩一趟，要花掉%d个铜钱。路上当心些，早去早回。" % FEE)]}
    for n, (place, remark) in enumerate(SCENES):
        picture = "images/event/Tu_%d.png" % n
        table["common%d" % n] = [row(GIRL, 0, place, picture), row(GIRL, 1, remark, picture)]
    trips = []
    for k, (scene, scene_line, question, answers, replies, effects, closing) in enumerate(TRIPS):
        inset = "images/event/LvYou_%d.png" % k
        trips.append({
            "id": k,
            "relevancy": "common%d" % scene,
            "dialog1": row(GIRL, 0, scene_line, "", inset),
            "dialog2": row(GIRL, 0, question, "", inset),
            "choose": list(answers),
            "branch": [row(GIRL, 1, replies[0], "", inset), row(GIRL, 1, replies[1], "", inset)],
            "effect": [effects[0], effects[1]],
            "endDialog": row(NARRATOR, 0, closing, "images/event/Tu_%d.png" % (57 + k)),
        })
    assert len({t["relevancy"] for t in trips}) == 24
    table["travelHoliday"] = trips
    with open(os.path.join(ROOT, "res/json/data/travelHoliday.data"), "w", encoding="utf-8") as f:
        json.dump(table, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("travel holidays: %d trips, %d scenes" % (len(trips), len(SCENES)))


if __name__ == "__main__":
    main()
