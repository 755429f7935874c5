#!/usr/bin/env python3
"""Writes the goods catalogue: res/jsondata/{clothing,hair,necklace,earrings,food,bakery,
groceries,treasures,prop,smithy,shopDefault}.json.

Names, descriptions, effects and the girl's remarks are written out below item by item; only
icons, pictures and the neutral fields are filled in by rule. Run from the repository root:
    python3 tools/gen_goods.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "jsondata")

NONE = "无"


def rng(a, b):
    return list(range(a, b + 1))


def base_row(id_, type_, name, ico, frame, price, explain="", label=NONE, classify=NONE, da_type="",
             season=NONE, add=None, influence=None, condition=None, dialogue=None):
    return {
        "id": id_, "type": type_, "name": name, "ico": ico, "frame": frame, "price": price,
        "label": label, "classify": classify, "da_type": da_type, "explain": explain, "season": season,
        "add": add or [], "influence": influence or [], "condition": condition or [], "dialogue": dialogue or [],
    }


# ---------------------------------------------------------------- clothes
# (id, name, age band, season, price, effects, conditions)
CLOTHES = [
    (0, "夏装", "", "summer", 300, [], []),
    (1, "冬装", "", "winter", 300, [], []),
    (2, "碎花布裙", "12", "summer", 320, [["charm", 30]], []),
    (3, "青布袄裙", "12", "winter", 340, [["temperament", 31]], []),
    (4, "书生长衫", "12", NONE, 360, [["wit", 33]], []),
    (5, "宴会礼服", "12", NONE, 450, [["communication", 32]], [["weight", "lessThan", 70]]),
    (6, "粉蝶罗裙", "12", "summer", 400, [["affine", 35]], []),
    (7, "杏黄短袄", "12", "winter", 330, [["courage", 30]], []),
    (8, "淡紫纱衣", "12", "summer", 380, [["feel", 34]], []),
    (9, "绣荷小褂", "12", "summer", 350, [["skill", 33]], []),
    (10, "白兔绒袄", "12", "winter", 420, [["affine", 35]], []),
    (11, "学堂布衫", "12", NONE, 340, [["wit", 34]], []),
    (12, "鹅黄春衫", "12", NONE, 360, [["charm", 32]], []),
    (13, "红棉夹袄", "12", "winter", 330, [["physicalpower", 30]], []),
    (14, "采莲衣", "12", "summer", 350, [["originality", 31]], []),
    (15, "武术服", "", NONE, 400, [["pAtk", 30], ["courage", 20]], []),
    (16, "小厨娘围裙", "12", NONE, 320, [["skill", 30]], []),
    (17, "渔家蓑衣", "12", NONE, 320, [["physicalpower", 31]], []),
    (18, "湖蓝绸裙", "14", "summer", 520, [["temperament", 38]], []),
    (19, "月白襦裙", "14", NONE, 560, [["ceremony", 40]], []),
    (20, "戏服", "", NONE, 800, [["charm", 35], ["eloquence", 30]], []),
    (21, "石榴红裙", "14", "summer", 580, [["charm", 40]], []),
    (22, "墨竹长衫", "14", NONE, 600, [["wit", 38], ["originality", 30]], []),
    (23, "狐裘短袄", "14", "winter", 650, [["physicalpower", 36]], []),
    (24, "翠烟纱裙", "14", "summer", 580, [["feel", 40]], []),
    (25, "素锦夹袄", "14", "winter", 560, [["morality", 38]], []),
    (26, "海棠春衫", "14", NONE, 600, [["affine", 40]], []),
    (27, "骑射劲装", "14", NONE, 680, [["courage", 40], ["muscle", 30]], []),
    (28, "银线绣裙", "14", NONE, 700, [["skill", 42]], []),
    (29, "丁香薄纱", "14", "summer", 720, [["feel", 41], ["charm", 30]], []),
    (30, "梅花棉裙", "14", "winter", 660, [["temperament", 42]], []),
    (31, "百褶罗裙", "14", NONE, 700, [["communication", 43]], []),
    (32, "青衿学服", "14", NONE, 560, [["wit", 40]], []),
    (33, "藕荷夹衣", "14", "winter", 580, [["affine", 38]], []),
    (34, "云纹披风", "14", "winter", 640, [["selfconfidence", 40]], []),
    (35, "桃花小袄", "14", "winter", 600, [["charm", 38]], []),
    (36, "荷叶边裙", "14", "summer", 580, [["originality", 40]], []),
    (37, "大红嫁衣", "", NONE, 3000, [["charm", 50], ["ceremony", 50]], []),
    (38, "兵营军服", "", NONE, 600, [["DEF", 30], ["leadership", 30]], []),
    (39, "锦绣华服", "", NONE, 2400, [["charm", 45], ["temperament", 45]], []),
    (40, "霓裳舞衣", "", "summer", 900, [["charm", 40], ["feel", 35]], []),
    (41, "飞燕劲装", "", NONE, 900, [["courage", 35], ["actualCombat", 20]], []),
    (42, "烟罗长裙", "14", "summer", 760, [["temperament", 45]], []),
    (43, "夜行衣", "", NONE, 800, [["scheming", 35], ["courage", 30]], []),
    (44, "鹤氅", "14", "winter", 720, [["belief", 40]], []),
    (45, "绛纱裙", "14", "summer", 680, [["charm", 41]], []),
    (46, "织金马面裙", "14", NONE, 780, [["ceremony", 42]], []),
    (47, "流云广袖裙", "16", NONE, 900, [["temperament", 48], ["charm", 40]], []),
    (48, "紫貂斗篷", "16", "winter", 1100, [["selfconfidence", 50]], []),
    (49, "碧水纱衣", "16", "summer", 950, [["feel", 48], ["affine", 40]], []),
    (50, "绯罗宫裙", "16", NONE, 1050, [["ceremony", 50], ["communication", 40]], []),
    (51, "素白道袍", "16", NONE, 880, [["belief", 48], ["wakan", 35]], []),
    (52, "金丝绣袄", "16", "winter", 1200, [["charm", 50]], []),
    (53, "青衫剑客装", "16", NONE, 980, [["pAtk", 40], ["courage", 40]], []),
    (54, "胭脂红裙", "16", "summer", 1000, [["charm", 52]], []),
    (55, "孔雀翎羽裙", "16", NONE, 1250, [["charm", 50], ["originality", 45]], []),
    (56, "雪狐裘衣", "16", "winter", 1300, [["temperament", 52], ["physicalpower", 40]], []),
    (57, "水墨丹青裙", "16", NONE, 1100, [["originality", 52], ["wit", 40]], []),
    (58, "镶珠宴服", "16", NONE, 1280, [["communication", 52], ["ceremony", 45]], [["charm", "greaterThan", 150]]),
    (59, "蝶恋花纱裙", "16", "summer", 1150, [["feel", 50], ["affine", 45]], []),
    (60, "玄色骑装", "16", NONE, 1100, [["leadership", 50], ["courage", 45]], []),
    (61, "九重锦衣", "16", "winter", 1300, [["temperament", 55], ["ceremony", 40]], []),
    (62, "巧剪芙蓉裙", "", NONE, 1200, [["charm", 45], ["originality", 40]], []),
    (63, "香云纱裙", "", "summer", 1200, [["feel", 40], ["affine", 40]], []),
    (64, "素纱禅衣", "16", "summer", 900, [["belief", 50]], []),
    (65, "牡丹富贵裙", "16", NONE, 1200, [["charm", 53]], []),
    (66, "墨狐大氅", "16", "winter", 1250, [["selfconfidence", 52]], []),
    (67, "比基尼", "", "summer", 1500, [["charm", 60], ["morality", -20]], [["bust", "greaterThan", 80]]),
    (68, "梨花白裙", "16", "summer", 950, [["temperament", 50]], []),
    (69, "将军战袍", "", NONE, 2000, [["leadership", 50], ["DEF", 40]], []),
    (70, "鎏金宫纱裙", "", NONE, 2000, [["ceremony", 50], ["temperament", 45]], []),
    (71, "凌波仙裙", "16", "summer", 1280, [["charm", 55], ["feel", 45]], []),
    (72, "渔家女装", "", "summer", 600, [["physicalpower", 40], ["affine", 40]], []),
    (73, "秋香色褙子", "16", NONE, 980, [["ceremony", 48]], []),
    (74, "侠女青衣", "", NONE, 1000, [["affine", 45], ["courage", 40]], []),
    (75, "御赐宫装", "", NONE, 3000, [["ceremony", 60], ["temperament", 50]], []),
    (76, "花魁锦裙", "16", NONE, 1300, [["charm", 58]], []),
    # pack 6: swimsuits
    (77, "碧波泳衣", "", "summer", 800, [["physicalpower", 35]], []),
    (78, "樱粉泳衣", "", "summer", 800, [["charm", 36]], []),
    (79, "海军条纹泳衣", "", "summer", 820, [["courage", 36]], []),
    (80, "荷叶边泳衣", "", "summer", 820, [["affine", 37]], []),
    (81, "椰林泳衣", "", "summer", 840, [["feel", 37]], []),
    (82, "星光泳衣", "", "summer", 860, [["selfconfidence", 38]], []),
    (83, "珊瑚泳衣", "", "summer", 860, [["charm", 38]], [["weight", "lessThan", 90]]),
    (84, "白浪泳衣", "", "summer", 880, [["physicalpower", 38], ["charm", 20]], []),
    # pack 7: modern clothes
    (85, "牛仔背带裤", "", NONE, 800, [["courage", 36]], []),
    (86, "白色连衣裙", "", "summer", 820, [["temperament", 37]], []),
    (87, "格子衬衫裙", "", NONE, 820, [["wit", 37]], []),
    (88, "针织毛衣裙", "", "winter", 850, [["affine", 38]], []),
    (89, "运动套装", "", NONE, 800, [["physicalpower", 38]], []),
    (90, "风衣外套", "", "winter", 900, [["selfconfidence", 39]], []),
    (91, "碎花吊带裙", "", "summer", 860, [["charm", 39]], []),
    # pack 8: evening gowns
    (92, "香槟晚礼服", "", NONE, 1200, [["charm", 42], ["communication", 30]], []),
    (93, "酒红晚礼服", "", NONE, 1200, [["charm", 43], ["selfconfidence", 30]], []),
    (94, "星空晚礼服", "", NONE, 1260, [["temperament", 43], ["feel", 30]], []),
    (95, "珍珠白晚礼服", "", NONE, 1260, [["temperament", 44], ["ceremony", 30]], []),
    (96, "黑天鹅晚礼服", "", NONE, 1300, [["charm", 45], ["scheming", 30]], [["charm", "greaterThan", 100]]),
    (97, "玫瑰晚礼服", "", NONE, 1300, [["charm", 45], ["affine", 30]], []),
    (98, "湖蓝晚礼服", "", NONE, 1320, [["temperament", 45], ["communication", 32]], []),
    (99, "金色鱼尾礼服", "", NONE, 1380, [["charm", 46], ["selfconfidence", 32]], [["weight", "lessThan", 80]]),
    (100, "紫罗兰礼服", "", NONE, 1350, [["feel", 46], ["temperament", 32]], []),
    (101, "银河拖尾礼服", "", NONE, 1500, [["charm", 48], ["ceremony", 35]], [["temperament", "greaterThan", 120]]),
    # pack 3: Han clothes
    (102, "曲裾深衣", "", NONE, 1000, [["ceremony", 40]], []),
    (103, "直裾袍", "", NONE, 1000, [["temperament", 40]], []),
    (104, "齐胸襦裙", "", "summer", 1050, [["charm", 41]], []),
    (105, "交领袄裙", "", "winter", 1050, [["morality", 41]], []),
    (106, "褙子长衫", "", NONE, 1080, [["wit", 42]], []),
    (107, "大袖衫", "", NONE, 1120, [["temperament", 42], ["feel", 30]], []),
    # pack 4: Indian clothes (sold at TianZhuFang)
    (108, "孔雀蓝纱丽", "", "summer", 1100, [["charm", 40], ["feel", 30]], []),
    (109, "金盏花纱丽", "", "summer", 1100, [["affine", 40], ["belief", 30]], []),
    (110, "莲红纱丽", "", "summer", 1120, [["temperament", 41], ["charm", 30]], []),
    (111, "旁遮比套装", "", NONE, 1080, [["communication", 41]], []),
    (112, "天竺舞裙", "", "summer", 1150, [["charm", 42], ["physicalpower", 30]], []),
    (113, "恒河纱衣", "", "summer", 1200, [["belief", 42], ["wakan", 30]], []),
    # pack 2: kimonos (sold at MingGuWu)
    (114, "振袖·樱", "", NONE, 1100, [["ceremony", 40], ["charm", 30]], []),
    (115, "振袖·椿", "", "winter", 1100, [["temperament", 40], ["ceremony", 30]], []),
    (116, "浴衣·金鱼", "", "summer", 1000, [["affine", 40]], []),
    (117, "浴衣·朝颜", "", "summer", 1000, [["feel", 40]], []),
    (118, "访问着·藤", "", NONE, 1150, [["communication", 41], ["ceremony", 30]], []),
    (119, "小纹·竹", "", NONE, 1050, [["wit", 41]], []),
    (120, "巫女服", "", NONE, 1200, [["belief", 42], ["wakan", 32]], []),
    # pack 5: hot dance
    (121, "拉丁舞裙", "", "summer", 900, [["charm", 38], ["physicalpower", 25]], []),
    (122, "桑巴舞衣", "", "summer", 920, [["selfconfidence", 38], ["charm", 25]], []),
    (123, "探戈红裙", "", NONE, 950, [["charm", 40], ["courage", 25]], []),
    (124, "爵士舞衣", "", NONE, 920, [["originality", 39], ["feel", 25]], []),
    (125, "踢踏舞衣", "", NONE, 900, [["skill", 39], ["physicalpower", 25]], []),
    (126, "弗拉明戈裙", "", NONE, 980, [["charm", 40], ["selfconfidence", 26]], []),
    (127, "街舞套装", "", NONE, 900, [["courage", 39], ["originality", 26]], []),
    (128, "绿萝夏衫", "16", "summer", 900, [["affine", 46]], []),
    # pack 11: school uniforms
    (129, "藏青水手服", "", NONE, 800, [["wit", 36]], []),
    (130, "白色水手服", "", "summer", 800, [["affine", 36]], []),
    (131, "西式校服", "", NONE, 820, [["ceremony", 37]], []),
    (132, "格子百褶校服", "", NONE, 820, [["charm", 37]], []),
    (133, "运动校服", "", NONE, 800, [["physicalpower", 37]], []),
    (134, "冬季校服", "", "winter", 860, [["morality", 38]], []),
    (135, "天青云锦裙", "16", NONE, 1100, [["temperament", 50]], []),
    (136, "异域蕾丝裙", "", NONE, 1500, [["charm", 45], ["originality", 40]], []),
    (137, "玉兰夹袄", "16", "winter", 1000, [["temperament", 48]], []),
    (138, "石青织锦袍", "16", NONE, 1050, [["leadership", 48]], []),
    (139, "杜鹃红纱", "16", "summer", 980, [["charm", 49]], []),
    # pack 15: Han clothes, second set
    (140, "明制袄裙", "", "winter", 1100, [["ceremony", 42]], []),
    (141, "朱砂马面裙", "", NONE, 1100, [["charm", 42]], []),
    (142, "比甲长衫", "", NONE, 1120, [["wit", 42]], []),
    (143, "圆领袍", "", NONE, 1120, [["leadership", 42]], []),
    (144, "宋制褙子", "", NONE, 1150, [["temperament", 43]], []),
    (145, "唐制诃子裙", "", "summer", 1150, [["charm", 43], ["feel", 30]], []),
    (146, "魏晋大袖衫", "", NONE, 1180, [["originality", 43], ["temperament", 30]], []),
    (147, "对襟短袄", "", "winter", 1100, [["affine", 43]], []),
    (148, "披帛齐腰裙", "", "summer", 1200, [["charm", 44], ["ceremony", 30]], []),
    # pack 16: cartoon costumes
    (149, "魔法少女装", "", NONE, 1000, [["wakan", 40], ["charm", 30]], []),
    (150, "猫耳女仆装", "", NONE, 1000, [["affine", 40], ["skill", 30]], []),
    (151, "剑士斗篷装", "", NONE, 1050, [["pAtk", 38], ["courage", 30]], []),
    (152, "偶像舞台装", "", NONE, 1050, [["charm", 41], ["selfconfidence", 30]], []),
    (153, "巫女战斗服", "", NONE, 1080, [["fagong", 38], ["wakan", 30]], []),
    (154, "机甲驾驶服", "", NONE, 1080, [["DEF", 38], ["wit", 30]], []),
    (155, "精灵森林装", "", NONE, 1100, [["feel", 42], ["affine", 30]], []),
    (156, "学园偶像装", "", NONE, 1100, [["communication", 42], ["charm", 30]], []),
    (157, "忍者装束", "", NONE, 1120, [["scheming", 42], ["courage", 30]], []),
    # pack 17: costume-drama dresses
    (158, "仙侠白衣", "", NONE, 1200, [["wakan", 42], ["temperament", 30]], []),
    (159, "侠女红衣", "", NONE, 1200, [["courage", 42], ["charm", 30]], []),
    (160, "公主华服", "", NONE, 1300, [["ceremony", 44], ["charm", 32]], []),
    (161, "琵琶女锦衣", "", NONE, 1200, [["feel", 43], ["originality", 30]], []),
    (162, "江湖女侠装", "", NONE, 1200, [["pAtk", 40], ["courage", 32]], []),
    (163, "宫廷舞姬装", "", "summer", 1250, [["charm", 44], ["physicalpower", 30]], []),
    (164, "瑶池仙裙", "", NONE, 1350, [["temperament", 45], ["wakan", 32]], []),
    (165, "青丘狐衣", "", NONE, 1350, [["charm", 45], ["scheming", 32]], []),
    (166, "落霞羽衣", "", NONE, 1400, [["feel", 45], ["temperament", 33]], []),
    (167, "月白绣蝶裙", "", NONE, 1800, [["charm", 45], ["temperament", 40]], []),
    (168, "西域商旅装", "", NONE, 1500, [["communication", 45], ["eloquence", 40]], []),
    (169, "牧羊女短袄", "14", "winter", 560, [["affine", 39]], []),
    (170, "采茶女衫", "14", "summer", 540, [["skill", 39]], []),
    (171, "绣娘布裙", "14", NONE, 560, [["skill", 40]], []),
    (172, "书香罗裙", "14", NONE, 600, [["wit", 41]], []),
    # pack 23: western fairy-tale costumes
    (173, "女巫长袍", "", NONE, 1100, [["wakan", 42], ["scheming", 30]], []),
    (174, "爱丽丝蓝裙", "", NONE, 1100, [["originality", 42], ["affine", 30]], []),
    (175, "冰雪女王裙", "", "winter", 1200, [["temperament", 44], ["selfconfidence", 30]], []),
    (176, "小红帽斗篷", "", "winter", 1050, [["courage", 42], ["affine", 30]], []),
    (177, "人鱼公主裙", "", "summer", 1200, [["charm", 44], ["feel", 30]], []),
    (178, "南瓜舞会裙", "", NONE, 1150, [["charm", 43], ["communication", 30]], []),
    (179, "踏青罗衫", "14", NONE, 600, [["physicalpower", 40]], []),
    (180, "秋千彩裙", "14", "summer", 620, [["charm", 40]], []),
    (181, "踏雪斗篷", "14", "winter", 680, [["courage", 41]], []),
    (182, "赏月纱裙", "14", NONE, 640, [["feel", 41]], []),
    (183, "观灯锦袄", "14", "winter", 680, [["communication", 41]], []),
    (184, "采菊衣", "14", NONE, 600, [["temperament", 40]], []),
    # achievement garments
    (185, "云鬓霓裳", "", NONE, 2000, [["charm", 55], ["originality", 45]], []),
    (186, "百衣锦绣裙", "", NONE, 2000, [["temperament", 55], ["charm", 45]], []),
    (187, "神仙妃子装", "", NONE, 2500, [["charm", 60], ["temperament", 50]], []),
    (188, "青梅竹马裙", "", NONE, 800, [["affine", 40]], []),
    (189, "杏花春雨衫", "", NONE, 820, [["feel", 40]], []),
    (190, "蝉翼纱衣", "16", "summer", 1000, [["charm", 48]], []),
    (191, "凤尾竹裙", "16", NONE, 980, [["temperament", 47]], []),
    (192, "暮雪绒袄", "16", "winter", 1050, [["physicalpower", 46]], []),
    (193, "流萤夏衣", "14", "summer", 640, [["originality", 41]], []),
    (194, "锦鲤红裙", "14", NONE, 700, [["charm", 42]], []),
    (195, "玉簪白裙", "16", "summer", 1000, [["temperament", 49]], []),
    (196, "秋枫短袄", "14", "winter", 660, [["courage", 41]], []),
    (197, "松烟长衫", "16", NONE, 980, [["wit", 48]], []),
    (198, "清荷团扇裙", "16", "summer", 1020, [["feel", 48]], []),
    (199, "芍药花裙", "16", NONE, 1050, [["charm", 49]], []),
    (200, "紫藤萝衫", "14", NONE, 660, [["affine", 42]], []),
    (201, "鸳鸯锦袄", "16", "winter", 1150, [["affine", 49]], []),
    (202, "金缕衣", "16", NONE, 1500, [["charm", 52], ["ceremony", 40]], [["reputation", "greaterThan", 200]]),
    (203, "碧玉簪花裙", "16", NONE, 1100, [["temperament", 50]], []),
    (204, "冰绡长裙", "16", "summer", 1150, [["feel", 50]], []),
    (205, "紫霞仙衣", "16", NONE, 1300, [["wakan", 50], ["charm", 40]], []),
    (206, "凤袍", "", NONE, 5000, [["ceremony", 60], ["charm", 60], ["temperament", 50]], []),
]


def clothing_rows():
    rows = []
    for i, (id_, name, age, season, price, add, cond) in enumerate(CLOTHES):
        assert id_ == i, id_
        # Pictures: 1 the summer clothes, 2 the winter clothes; 3 and 4 are the sickbed and
        # rebel outfits, so sold clothes start at 5.
        frame = 1 if id_ == 0 else 2 if id_ == 1 else id_ + 3
        r = base_row(id_, "clothes", name, 1000 + id_, frame, price, season=season, add=add, condition=cond)
        r["age"] = age
        r["weightAdd"] = 0
        rows.append(r)
    return rows


# ---------------------------------------------------------------- hair
HAIR12 = ["双丫髻", "垂鬟分肖髻", "丸子头", "双马尾", "齐刘海短发", "麻花辫", "花苞头", "小辫儿", "蝴蝶结发辫"]
HAIR14 = ["飞仙髻", "垂挂髻", "流苏髻", "侧编发", "堕马髻", "单螺髻", "高马尾", "盘桓髻", "同心髻"]
HAIR16 = ["望仙髻", "朝云近香髻", "凌虚髻", "灵蛇髻", "惊鹄髻", "反绾髻", "元宝髻", "百合髻", "坠马髻", "牡丹头"]
HAIR_PACK = [  # ids 29 to 89
    "波波头", "梨花卷", "公主切", "空气刘海", "法式盘发", "蛋卷头", "羊毛卷", "鱼骨辫", "蜈蚣辫", "丸子双髻",
    "高颅顶马尾", "侧分长发", "水波纹", "锁骨发", "狼尾发", "蘑菇头", "姬发式", "脏辫", "玉米须烫", "法式刘海",
    "盘发髻", "蝴蝶编发", "瀑布编发", "荷叶头", "樱桃丸子", "猫耳发髻", "兔耳双马尾", "云朵卷", "麦穗辫", "侧垂鱼尾辫",
    "月牙髻", "落花髻", "芙蓉髻", "青螺髻", "偏梳髻", "十字髻", "盘龙髻", "仙女垂髻", "双环望仙髻", "螺旋盘发",
    "珍珠编发", "花环编发", "冰淇淋卷", "中分长直", "层次碎发", "大波浪", "羊角辫", "古墓派长发", "凤尾髻", "寒烟髻",
    "荷花髻", "流云髻", "玉兰髻", "缠枝髻", "倾城髻", "雪晴髻", "星月髻", "踏莎髻", "锦鲤髻", "琉璃髻", "天香髻",
]
HAIR_VEIL = ["白纱头纱", "珍珠头纱", "蕾丝头纱", "花冠头纱", "长拖尾头纱", "凤冠霞帔", "星光头纱"]  # 90 to 96
HAIR_JOB = ["女官发式", "医女发式", "厨娘发式", "绣娘发式", "女将军发式", "道姑发髻", "尼姑帽", "舞姬发式",
            "歌伎发式", "女侠发式", "商妇发式", "书童发式", "宫女发式", "镖师发式", "茶娘发式"]  # 97 to 111
ATTR_CYCLE = ["affine", "charm", "temperament", "feel", "wit", "originality", "selfconfidence", "communication",
              "ceremony", "courage", "skill", "eloquence", "belief"]
JOB_EFFECTS = [["ceremony", 40], ["wit", 40], ["skill", 40], ["skill", 42], ["leadership", 42], ["belief", 42],
               ["belief", 44], ["charm", 42], ["feel", 42], ["courage", 42], ["communication", 42], ["wit", 42],
               ["ceremony", 42], ["pAtk", 40], ["affine", 40]]


def hair_rows():
    items = [(0, "基本发型", "", 0, [])]
    for k, n in enumerate(HAIR12):
        items.append((1 + k, n, "12", 300 + 7 * k, [[ATTR_CYCLE[k % 13], 30 + k % 6]]))
    items[1] = (1, "双丫髻", "12", 300, [["affine", 30]])
    for k, n in enumerate(HAIR14):
        items.append((10 + k, n, "14", 400 + 15 * k, [[ATTR_CYCLE[(k + 3) % 13], 35 + k % 6]]))
    for k, n in enumerate(HAIR16):
        items.append((19 + k, n, "16", 560 + 15 * k, [[ATTR_CYCLE[(k + 6) % 13], 40 + k % 6]]))
    items[28] = (28, "牡丹头", "16", 700, [["charm", 45]])
    for k, n in enumerate(HAIR_PACK):
        items.append((29 + k, n, "", 600 + 5 * (k % 60), [[ATTR_CYCLE[k % 13], 30 + k % 16]]))
    for k, n in enumerate(HAIR_VEIL):
        items.append((90 + k, n, "", 900 + 30 * k, [["charm", 40 + k], ["ceremony", 30]]))
    for k, n in enumerate(HAIR_JOB):
        items.append((97 + k, n, "", 700 + 10 * k, [JOB_EFFECTS[k]]))
    rows = []
    for id_, name, age, price, add in items:
        r = base_row(id_, "hair", name, 252 if id_ == 0 else 1300 + id_, id_ + 1, price, add=add)
        r["age"] = age
        r["weightAdd"] = 0
        rows.append(r)
    # The first row is a placeholder copy of the basic hairstyle; look-ups start at the second.
    return [dict(rows[0])] + rows


# ---------------------------------------------------------------- necklaces and earrings
NECKLACES = [
    (0, "蓝水晶挂饰", 350, [["temperament", 4]]),
    (1, "银锁项圈", 1480, [["skill", 23], ["temperament", 24]]),
    (2, "珍珠项链", 1500, [["charm", 24], ["ceremony", 22]]),
    (3, "玛瑙串珠", 1420, [["courage", 22], ["affine", 23]]),
    (4, "金镶玉坠", 1600, [["ceremony", 25], ["communication", 26]]),
    (5, "琥珀挂坠", 1450, [["feel", 24], ["originality", 22]]),
    (6, "翡翠璎珞", 1580, [["temperament", 26], ["charm", 24]]),
    (7, "红珊瑚项链", 1520, [["charm", 24], ["selfconfidence", 25]]),
    (8, "白玉平安扣", 1460, [["morality", 23], ["belief", 25]]),
    (9, "如意金锁", 1560, [["communication", 25], ["eloquence", 23]]),
    (10, "紫晶项链", 1500, [["wakan", 24], ["feel", 24]]),
    (11, "蜜蜡串珠", 1440, [["affine", 25], ["belief", 22]]),
    (12, "青金石项链", 1540, [["wit", 25], ["temperament", 23]]),
    (13, "南红玛瑙坠", 1480, [["courage", 24], ["charm", 23]]),
    (14, "碧玺项链", 1520, [["feel", 25], ["originality", 23]]),
    (15, "月光石吊坠", 1560, [["temperament", 25], ["wakan", 24]]),
    (16, "黑曜石项链", 1460, [["scheming", 25], ["selfconfidence", 22]]),
    (17, "绿松石项链", 1500, [["skill", 24], ["affine", 24]]),
    (18, "鎏金璎珞", 1580, [["ceremony", 26], ["charm", 23]]),
    (19, "九转连环坠", 1540, [["wit", 24], ["scheming", 25]]),
    (20, "莲花银坠", 1420, [["belief", 26], ["morality", 22]]),
    (21, "宝相花项圈", 1580, [["charm", 25], ["temperament", 24]]),
    (22, "双鱼玉佩链", 1520, [["affine", 26], ["communication", 22]]),
    (23, "凤凰金坠", 1600, [["charm", 26], ["selfconfidence", 24]]),
    (24, "星辰项链", 1560, [["originality", 26], ["feel", 23]]),
    (25, "雪花银链", 1480, [["temperament", 24], ["courage", 25]]),
    (26, "七宝璎珞", 1600, [["ceremony", 26], ["charm", 25]]),
    # the abbot's gift at the temple; no shop sells it
    (27, "开光佛珠", 2000, [["belief", 40], ["morality", 30]]),
]

EARRINGS = [
    (0, "红珠耳环", 400, [["affine", 14]]),
    (1, "镶翠耳环", 700, [["temperament", 14], ["feel", 15]]),
    (2, "珠玉耳环", 880, [["charm", 15], ["temperament", 16]]),
    (3, "金叶耳环", 880, [["temperament", 16], ["originality", 14]]),
    (4, "翡翠耳环", 800, [["feel", 13], ["affine", 17]]),
    (5, "丹凤耳环", 800, [["communication", 12], ["selfconfidence", 18]]),
    (6, "蓝玉翠耳环", 900, [["wit", 16], ["courage", 17]]),
    (7, "粉彩玉环", 980, [["communication", 17], ["scheming", 16]]),
    (8, "白银珠帘耳环", 920, [["temperament", 16], ["originality", 17]]),
    (9, "长链耳环", 1000, [["courage", 18], ["charm", 17]]),
    (10, "双叶耳环", 1060, [["skill", 16], ["feel", 15]]),
    (11, "白银笼耳环", 1040, [["eloquence", 15], ["selfconfidence", 16]]),
    (12, "黑镶玉耳环", 1000, [["leadership", 14], ["courage", 15]]),
    (13, "小金花耳钉", 1080, [["ceremony", 16], ["wit", 17]]),
    (14, "蓝水钻耳钉", 1120, [["scheming", 18], ["belief", 19]]),
    (15, "欢沁耳环", 1100, [["feel", 20], ["affine", 18]]),
    (16, "土著耳环", 1280, [["belief", 18], ["physicalpower", 19]]),
    (17, "红辣椒耳环", 1200, [["courage", 17], ["selfconfidence", 18]]),
    (18, "红宝石耳钉", 1270, [["ceremony", 20], ["eloquence", 19]]),
    (19, "冰心玉洁耳环", 1200, [["communication", 18], ["skill", 17]]),
    (20, "蓝珠耳环", 1220, [["wit", 16], ["wit", 18]]),
    (21, "黄金耳钉", 1200, [["charm", 19], ["communication", 20]]),
    (22, "水月洞天耳环", 1250, [["originality", 20], ["affine", 19]]),
    (23, "绿宝石耳环", 1260, [["temperament", 19], ["originality", 20]]),
]


def earring_icon(id_):
    if id_ <= 1:
        return 9 + id_
    if id_ <= 5:
        return 282 + id_ - 2
    return 366 + id_ - 6


def jewel_rows(items, type_, ico, frame):
    rows = []
    for i, (id_, name, price, add) in enumerate(items):
        assert id_ == i
        r = base_row(id_, type_, name, ico(id_), frame(id_), price, add=add)
        r["age"] = ""
        rows.append(r)
    return rows


# ---------------------------------------------------------------- dishes
FOOD = [  # (name, price, fatigue, weight class) in groups of three: one dish of each group is offered
    ("阳春面", 40, 10, 0), ("葱油饼", 40, 10, 0), ("小米粥", 40, 10, 0),
    ("红烧狮子头", 80, 25, 1), ("宫保鸡丁", 80, 25, 1), ("糖醋鲤鱼", 80, 25, 1),
    ("东坡肉", 150, 40, 2), ("八宝鸭", 150, 40, 2), ("清蒸鲥鱼", 150, 40, 2),
    ("蟹黄汤包宴", 260, 60, 3), ("烤全羊", 260, 60, 3), ("满汉小宴", 260, 60, 3),
]

BAKERY = [("樱桃布丁", 1), ("奶油小蛋糕", 1), ("圆角三明治", 0), ("巧克力甜甜圈", 1), ("马卡龙", 1), ("香橙芝士蛋糕", 1),
          ("卡布奇诺", 0), ("玛格丽特", 0), ("盆栽拿铁", 0), ("椰汁", 0)]


def dish_row(id_, type_, name, ico, price, fatigue, weight, explain):
    r = base_row(id_, type_, name, ico, 0, price, explain=explain, da_type="料理", influence=["fatigue", fatigue])
    r["weightAdd"] = weight
    return r


def food_rows():
    return [dish_row(i, "food", n, 13 + i, p, f, w, "说明：一品堂的今日料理。") for i, (n, p, f, w) in enumerate(FOOD)]


def bakery_rows():
    rows = []
    for i, (n, w) in enumerate(BAKERY):
        if i < 6:
            rows.append(dish_row(i, "bakery", n, 576 + i, 120, 15, w, "西点屋的料理。疲劳减少15。"))
        else:
            rows.append(dish_row(i, "bakery", n, 576 + i, 80, 10, w, "西点屋的料理。疲劳减少10。"))
    return rows


# ---------------------------------------------------------------- groceries
# (id, name, price, sell, label, classify, description)
GROCERIES = [
    (100, "铁矿石", 50, 20, "general", NONE, "山里采来的铁矿石，铁匠铺打造兵器要用。"),
    (101, "粗麻布", 40, 20, "general", NONE, "结实的粗麻布，做衣裳、缝补都用得上。"),
    (102, "兽皮", 70, 30, "general", NONE, "硝好的野兽皮子，可以缝制皮甲。"),
    (103, "兔肉", 45, 20, "general", NONE, "新鲜的野兔肉，烧烤炖煮都很香。"),
    (104, "蛇胆", 60, 30, "general", NONE, "青蛇的胆，清热明目，可入药也可入汤。"),
    (105, "木炭", 40, 20, "general", NONE, "烧得透透的硬木炭，打铁时火力十足。"),
    (106, "磨刀石", 55, 30, "general", NONE, "细密的青磨石，刀剑磨过寒光闪闪。"),
    (107, "蜂蜜", 80, 40, "general", NONE, "山中野蜂酿的蜜，甜而不腻，入药入菜皆宜。"),
    (108, "蛇皮", 90, 40, "general", NONE, "青蛇蜕下的皮，柔韧耐磨。"),
    (109, "当归", 90, 40, "general", NONE, "补血活血的药材，药铺常备。"),
    (110, "牛筋", 100, 50, "general", NONE, "晒干的牛筋，韧性极好，缝制护具正合适。"),
    (111, "生铁", 120, 60, "general", NONE, "冶炼过的生铁块，比矿石好用多了。"),
    (112, "铜锭", 150, 70, "general", NONE, "黄澄澄的铜锭，可铸器物。"),
    (113, "精钢", 200, 100, "general", NONE, "千锤百炼的精钢，是打造利刃的好料。"),
    (114, "山药", 60, 30, "general", NONE, "粉糯的山药，健脾益气，煮粥炖汤都好。"),
    (115, "鹿皮", 160, 80, "general", NONE, "柔软的鹿皮，做猎装和软甲都合用。"),
    (116, "玄铁", 800, 400, "precious", NONE, "传说中的玄铁，沉重无比，可铸神兵。"),
    (117, "天蚕丝", 600, 300, "precious", NONE, "天蚕吐的丝，轻若无物却刀剑难断。"),
    (118, "狼牙", 80, 40, "general", NONE, "野狼的獠牙，可做挂饰，也能换几个钱。"),
    (119, "野猪獠牙", 90, 45, "general", NONE, "野猪的长牙，猎户最爱拿来炫耀。"),
    (120, "茯苓", 100, 50, "general", NONE, "宁心安神的药材，多生在松树根下。"),
    (121, "甘草", 50, 25, "general", NONE, "调和百药的甘草，嚼着有点甜。"),
    (122, "河虾", 60, 30, "general", NONE, "活蹦乱跳的河虾，清水一煮就很鲜。"),
    (123, "鲈鱼", 90, 45, "general", NONE, "肉质细嫩的鲈鱼，做河鲜宴少不了它。"),
    (124, "淬火油", 120, 60, "general", NONE, "铁匠淬火用的秘制油，能让刀刃更坚韧。"),
    (125, "桐油", 60, 30, "general", "wood", "榨自桐籽的油，刷在木器上经年不坏。"),
    (126, "曼陀罗花", 200, 100, "evil", NONE, "妖艳的曼陀罗花，少量入药可以麻醉，多了可就危险了。"),
    (127, "白银", 300, 150, "general", NONE, "成色十足的白银，可打造饰物和兵器。"),
    (128, "麻绳", 30, 15, "general", NONE, "一捆结实的麻绳。"),
    (129, "黄铜", 140, 70, "general", NONE, "黄铜料子，铸铃铛、铜镜都用得上。"),
    (130, "翡翠原石", 400, 200, "precious", "jade", "还未雕琢的翡翠原石，里面藏着一抹翠绿。"),
    (131, "松木", 50, 25, "general", "wood", "带着松香的木料。"),
    (132, "寒铁", 350, 170, "general", NONE, "冰冷刺骨的寒铁，据说产自北方极寒之地。"),
    (133, "银丝", 250, 120, "general", NONE, "拉得极细的银丝，可缠剑柄、嵌饰物。"),
    (134, "桃木", 80, 40, "general", "wood", "辟邪的桃木，道士们最喜欢。"),
    (135, "赤铜", 280, 140, "general", NONE, "泛着红光的赤铜，打出的剑身带着霞色。"),
    (136, "檀木", 300, 150, "general", "wood", "香气幽幽的檀木料子。"),
    (137, "竹料", 30, 15, "general", "wood", "一捆青竹，可编可削。"),
    (138, "羊脂玉料", 500, 250, "precious", "jade", "温润如羊脂的玉料，是玉中上品。"),
    (139, "河蚌珍珠", 400, 200, "precious", "jade", "从河蚌里取出的珍珠，圆润光洁。"),
    (140, "朱砂", 120, 60, "general", "stone", "鲜红的朱砂，画符入药都要用。"),
    (141, "雄黄", 80, 40, "general", "stone", "驱虫辟邪的雄黄，端午时家家都备着。"),
    (142, "紫金", 500, 250, "precious", NONE, "紫中透金的稀有金属，铸剑可增灵性。"),
    (143, "山鸡", 70, 35, "general", NONE, "山里打来的野鸡，羽毛鲜亮。"),
    (144, "野菌", 50, 25, "general", NONE, "雨后林间采的野菌子，鲜得很。"),
    (145, "鹿茸", 500, 250, "precious", NONE, "名贵的鹿茸，大补元气。"),
    (146, "灵芝", 600, 300, "precious", NONE, "紫色的灵芝，传说能延年益寿。"),
    (147, "何首乌", 300, 150, "general", NONE, "形似人形的何首乌，乌发养颜。"),
    (148, "冬虫夏草", 700, 350, "precious", NONE, "冬为虫、夏为草的奇药。"),
    (149, "雪莲花", 500, 250, "precious", NONE, "生在雪山之巅的雪莲，洁白如玉。"),
    (150, "龙骨", 450, 220, "precious", "ancient", "药铺说是龙的骨头，其实是远古巨兽的化石。"),
    (151, "仙鹤羽", 550, 270, "precious", NONE, "仙鹤的白羽，寓意长寿，也能织入法衣。"),
    (152, "千年人参", 1200, 600, "precious", NONE, "已经长出人形的老山参，千金难求。"),
    (153, "云锦", 800, 400, "precious", NONE, "灿若云霞的云锦，寸锦寸金。"),
    (154, "蟠桃", 400, 200, "precious", NONE, "个大汁甜的蟠桃，据说吃了能长生。"),
    (155, "犀牛皮", 600, 300, "precious", NONE, "厚重坚韧的犀牛皮，是做重甲的好料。"),
    (156, "陨铁", 1000, 500, "precious", "stone", "天上落下来的星铁，铸成兵器削铁如泥。"),
    (157, "五彩灵石", 1200, 600, "precious", "stone", "流转着五色光华的灵石，蕴含着神秘的力量。"),
    (158, "狐皮", 200, 100, "general", NONE, "毛色油亮的狐狸皮。"),
    (159, "鹰羽", 120, 60, "general", NONE, "苍鹰的翎羽，可做箭羽和装饰。"),
    (160, "香料", 150, 70, "general", "bo", "夜市胡商卖的异域香料，香气扑鼻。"),
    (161, "红花", 80, 40, "general", NONE, "活血化瘀的红花。"),
    (162, "针线包", 40, 20, "general", NONE, "针、线、顶针一应俱全，缝缝补补离不了。"),
    (163, "铜扣", 50, 25, "general", NONE, "一把铜扣，钉在甲衣上又牢又好看。"),
    (164, "蛛丝", 150, 70, "general", NONE, "山洞里巨蛛结的丝，黏而坚韧。"),
    (165, "乌鸡", 120, 60, "general", NONE, "乌骨鸡，炖汤最是滋补。"),
    (166, "精金", 900, 450, "precious", NONE, "提炼到极纯的金子，可镀甲衣。"),
    (167, "玄铁甲片", 500, 250, "general", NONE, "玄铁打成的甲片，一片片叠起来刀枪不入。"),
    (168, "天山雪莲", 900, 450, "precious", NONE, "天山绝顶的雪莲，百年一开，是入药入膳的珍品。"),
    (169, "金元宝", 2000, 1000, "general", NONE, "沉甸甸的金元宝，拿到当铺能换不少铜钱。"),
    (170, "鼻烟壶", 600, 300, "precious", "ancient", "内画山水的水晶鼻烟壶，是件老物件。"),
    (171, "旧柴斧", 60, 20, "general", NONE, "一把用了多年的旧柴斧，木柄都磨得发亮了。"),
    (172, "内务府腰牌", 0, 0, "expensive", NONE, "内务府发的腰牌，凭它才能进内务府求见。千万不能弄丢。"),
    (173, "梨春园戏票", 0, 0, "expensive", NONE, "景娴送的梨春园戏票，凭票可以看一场好戏。"),
    (174, "算盘", 120, 60, "general", "wood", "乌木框的算盘，珠子拨起来噼啪作响。"),
    (175, "神婆的黄瓜", 10, 5, "evil", NONE, "跳大神的神婆说这根黄瓜开过光……看起来就是根普通黄瓜。"),
    (176, "胭脂", 100, 50, "general", NONE, "一盒上好的胭脂。"),
    (177, "救济米", 20, 5, "general", NONE, "好心人送来的一袋白米，家里揭不开锅时救了急。"),
    (178, "冰糖葫芦", 10, 5, "general", NONE, "唐管家给的冰糖葫芦，酸酸甜甜。"),
    (179, "怀表", 800, 400, "precious", "bo", "时光屋里的西洋怀表，滴答滴答走个不停。"),
    (180, "望远镜", 900, 450, "precious", "bo", "能把远处看得清清楚楚的奇怪铜管。"),
    (181, "指南针", 500, 250, "general", NONE, "无论怎么转，指针总是朝着南方。"),
    (182, "火柴", 50, 20, "general", "bo", "轻轻一划就能生火的小木棍，真神奇。"),
    (183, "玻璃珠", 80, 40, "general", "bo", "五颜六色的玻璃弹珠，透亮好看。"),
    (184, "齿轮零件", 300, 150, "general", "bo", "时光屋里拆下来的小齿轮，不知道是什么机关上的。"),
    (185, "八音盒", 700, 350, "precious", "bo", "打开盖子就会叮叮咚咚响起乐曲的小盒子。"),
    (186, "宣纸", 80, 40, "general", NONE, "洁白绵韧的宣纸，写字作画最好。"),
    (187, "徽墨", 120, 60, "general", NONE, "落纸如漆的徽墨，墨香悠悠。"),
    (188, "湖笔", 120, 60, "general", NONE, "湖州的好笔，笔锋尖齐圆健。"),
    (189, "端砚", 500, 250, "precious", "stone", "端溪石雕成的砚台，发墨如油。"),
    (190, "古书残卷", 300, 150, "general", "ancient", "不知哪朝哪代的残书，纸页已经发黄。"),
    (191, "绢帛", 200, 100, "general", NONE, "一匹素白的绢帛，可作书画。"),
    (192, "檀香", 90, 45, "general", "wood", "一束檀香，点起来满室生香。"),
    (193, "沉香木", 800, 400, "precious", "wood", "入水即沉的沉香木，香气沉稳悠长。"),
    (194, "桃木梳", 60, 30, "general", "wood", "桃木削成的梳子，梳头又辟邪。"),
    (195, "青石印章", 150, 70, "general", "stone", "青田石刻的小印章，还没有刻字。"),
    (196, "雨花石", 100, 50, "general", "stone", "花纹像雨后彩虹一样的小石头。"),
    (197, "铜镜", 250, 120, "general", "ancient", "背面铸着花鸟纹的古铜镜。"),
    (198, "古钱币", 200, 100, "general", "ancient", "一串锈迹斑斑的古钱，不知是哪朝的。"),
    (199, "失主谢礼", 100, 50, "general", NONE, "把捡到的钱还给失主后，失主硬塞过来的谢礼。"),
    (800, "南洋香料", 300, 150, "general", "bo", "远渡重洋而来的南洋香料。"),
    (801, "西洋镜", 700, 350, "precious", "bo", "凑上去一看，里面竟有活动的西洋景致。"),
    (802, "广绣手帕", 400, 200, "general", NONE, "方诗雨从广州寄来的广绣手帕，绣工精细。"),
    (803, "叔父遗物", 0, 0, "expensive", NONE, "叔父留下的遗物，睹物思人，怎么也舍不得卖掉。"),
    (804, "自鸣钟", 1500, 700, "precious", "bo", "到了时辰就会自己敲响的西洋钟。"),
]


def groceries_rows():
    rows = []
    for id_, name, price, sell, label, classify, explain in GROCERIES:
        r = base_row(id_, "groceries", name, id_, 0, price, explain=explain, label=label, classify=classify,
                     da_type="道具")
        r["sell"] = sell
        rows.append(r)
    return rows


# ---------------------------------------------------------------- treasures
TREASURES = [
    (200, "鸡血石", 300, 100, "precious", "stone", "红如鸡血的印石，殷红欲滴。"),
    (201, "寿山石", 300, 100, "precious", "stone", "温润细腻的寿山石，最宜雕刻。"),
    (202, "田黄石", 300, 100, "precious", "stone", "石中之王田黄，一两田黄三两金。"),
    (203, "青田石", 300, 100, "precious", "stone", "青碧淡雅的青田石。"),
    (204, "和田玉", 300, 100, "precious", "jade", "产自西域的和田玉，质地坚韧。"),
    (205, "岫岩玉", 300, 100, "precious", "jade", "色泽碧绿的岫岩玉。"),
    (206, "夜明珠", 1500, 500, "precious", "stone", "在黑夜里也会发出幽幽光亮的宝珠。"),
    (207, "猫眼石", 800, 300, "precious", "stone", "转动时会出现一道光带，像猫的眼睛。"),
    (208, "蓝田玉", 900, 300, "precious", "jade", "蓝田日暖玉生烟，说的就是它。"),
    (209, "独山玉", 700, 250, "precious", "jade", "颜色斑斓的独山玉。"),
    (210, "青铜古鼎", 1200, 400, "precious", "ancient", "铸着饕餮纹的小铜鼎，少说也有上千年了。"),
    (211, "唐三彩马", 1000, 350, "precious", "ancient", "釉色黄绿白相间的三彩陶马。"),
    (212, "汝窑瓷瓶", 1600, 550, "precious", "ancient", "天青色的汝窑瓷瓶，雨过天青云破处。"),
    (213, "菩提子念珠", 600, 200, "precious", "wood", "天竺菩提树的果实串成的念珠。"),
    (214, "金丝楠木盒", 900, 300, "precious", "wood", "金丝楠木做的盒子，木纹里闪着金光。"),
    (215, "沉香手串", 1000, 350, "precious", "wood", "沉香木车成的手串，香气经久不散。"),
    (216, "鲁班锁", 500, 180, "precious", "wood", "不用一根钉子拼成的木头机关锁，巧夺天工。"),
    (217, "天竺象牙雕", 1300, 450, "precious", "bo", "天竺匠人雕的象牙小像，细致入微。"),
    (218, "紫檀木雕", 1100, 380, "precious", "wood", "紫檀木雕成的山水摆件。"),
    (219, "焦尾古琴", 1800, 600, "precious", "ancient", "琴尾有焦痕的古琴，音色清越。"),
    (220, "名家字画", 2000, 700, "precious", "ancient", "前朝名家的山水字画，笔墨淋漓。"),
    (221, "宋版古籍", 1700, 600, "precious", "ancient", "宋代刻印的古书，字字如金。"),
    (222, "西洋琉璃盏", 1500, 500, "precious", "bo", "从西洋远渡而来的琉璃酒盏，晶莹剔透。"),
    (223, "波斯地毯", 1200, 400, "precious", "bo", "波斯商人带来的羊毛地毯，花纹繁复。"),
    (224, "翡翠白菜", 3000, 1000, "expensive", "jade", "雕成白菜模样的翡翠，连菜叶上的蝈蝈都栩栩如生。"),
    (225, "玉如意", 2500, 800, "precious", "jade", "羊脂白玉雕成的如意，寓意称心如意。"),
]


def treasures_rows():
    rows = []
    for id_, name, price, sell, label, classify, explain in TREASURES:
        r = base_row(id_, "treasures", name, id_, 0, price, explain=explain, label=label, classify=classify,
                     da_type="道具")
        r["sell"] = sell
        r["weightAdd"] = 0
        rows.append(r)
    return rows


# ---------------------------------------------------------------- props
# (id, name, price, sell, label, classify, effects, description, face, remark)
PROPS = [
    (400, "茅山黄符", 300, 120, "evil", NONE, [["wakan", 3], ["fagong", 3]],
     "画着朱砂符文的黄纸符，隐隐透着一股邪气。", 0, "贴上这张符，身上凉飕飕的……好像多了点什么奇怪的力量。"),
    (401, "陈年米酒", 60, 25, "general", NONE, [["fatigue", -18]],
     "埋在地下多年的米酒，喝一小口浑身舒坦。", 1, "咕嘟……哈，暖洋洋的，一点都不累了！"),
    (402, "桂花糕", 50, 20, "general", NONE, [["fatigue", -15]],
     "香甜软糯的桂花糕。", 1, "桂花糕最好吃了！吃完浑身都有劲了~"),
    (403, "红枣", 70, 30, "general", NONE, [["fatigue", -20]],
     "又大又甜的红枣，补气养血。", 1, "一颗一颗吃下去，甜甜的，精神也好多了。"),
    (404, "朝天椒", 30, 10, "general", NONE, [["eloquence", -5]],
     "辣得人直跳脚的小辣椒。", 7, "好辣好辣好辣！舌头……舌头都不听使唤了……"),
    (405, "枸杞", 60, 25, "general", NONE, [["fatigue", -10]],
     "红艳艳的枸杞子，泡水喝最养人。", 0, "泡一杯枸杞茶，慢慢喝完，眼睛都亮了。"),
    (406, "绿豆糕", 40, 15, "general", NONE, [["fatigue", -12]],
     "清凉解暑的绿豆糕。", 1, "入口即化，清清凉凉的，好舒服。"),
    (407, "酸梅汤", 30, 10, "general", NONE, [["fatigue", -10]],
     "冰镇过的酸梅汤，酸甜解渴。", 1, "咕咚咕咚……酸酸甜甜，暑气全消啦！"),
    (408, "人参茶", 200, 80, "general", NONE, [["fatigue", -25]],
     "切片人参泡的茶，提神补气。", 0, "有点苦，不过喝完一点都不困了。"),
    (409, "菊花茶", 40, 15, "general", NONE, [["fatigue", -8], ["feel", 1]],
     "一壶清香的菊花茶。", 0, "闻着菊花的香味，心也静下来了。"),
    (410, "黄芪", 150, 60, "general", NONE, [["physicalpower", 2]],
     "补气固表的黄芪，可以直接含着。", 0, "含了几片黄芪，觉得身子骨结实了一些。"),
    (411, "党参", 150, 60, "general", NONE, [["fatigue", -12]],
     "健脾益肺的党参。", 0, "嚼一嚼党参，有点甜，身上不那么乏了。"),
    (412, "薄荷", 40, 15, "general", NONE, [["fatigue", -6]],
     "清凉的薄荷叶。", 1, "嚼一片薄荷叶，脑袋都清醒了！"),
    (413, "舒筋活络丸", 250, 100, "general", NONE, [["fatigue", -40]],
     "舒筋活血的药丸，累的时候吃一颗。", 0, "吃下药丸，浑身的筋骨都松快了。"),
    (414, "护心镜", 300, 120, "general", NONE, [["DEF", 2]],
     "挂在胸前的铜镜，能挡住要害的一击。", 0, "戴上护心镜试了试，心里踏实多了。"),
    (415, "铜铃铛", 80, 30, "general", NONE, [["courage", 2]],
     "叮当作响的铜铃，据说能吓跑野兽。", 1, "叮铃铃~有它壮胆，走夜路也不怕了。"),
    (416, "纸风筝", 60, 20, "general", NONE, [["feel", 2], ["fatigue", -5]],
     "竹骨糊纸的燕子风筝。", 1, "风筝飞得好高好高！心情也跟着飞起来了~"),
    (417, "跌打酒", 120, 50, "general", NONE, [["fatigue", -15], ["physicalpower", 1]],
     "跌打损伤时擦的药酒。", 7, "擦上去火辣辣的……不过真的不疼了。"),
    (418, "安神香", 150, 60, "general", "wood", [["fatigue", -15], ["wakan", 1]],
     "点燃后能安神助眠的线香。", 0, "闻着香气睡了一觉，醒来神清气爽。"),
    (419, "毽子", 30, 10, "general", NONE, [["physicalpower", 2]],
     "鸡毛做的毽子。", 1, "一、二、三……我能连踢三十个呢！"),
    (420, "胭脂水粉", 200, 80, "general", NONE, [["charm", 3]],
     "一套胭脂水粉。", 1, "对着镜子轻轻抹上一点，好像变漂亮了？"),
    (421, "百花蜜", 180, 70, "general", NONE, [["fatigue", -12], ["charm", 1]],
     "百种花朵酿成的蜜。", 1, "好甜好香，连说话都带着花香味儿了。"),
    (422, "黄酒", 50, 20, "general", NONE, [["fatigue", -10]],
     "绍兴的黄酒，温一温更好喝。", 0, "温过的黄酒下肚，身上暖暖的。"),
    (423, "泥人", 40, 15, "general", NONE, [["affine", 2]],
     "捏得活灵活现的小泥人。", 1, "小泥人笑眯眯的，看着它我也想笑。"),
    (424, "拨浪鼓", 20, 5, "general", NONE, [["affine", 1]],
     "咚咚作响的拨浪鼓。", 1, "咚咚咚~好像回到了小时候。"),
    (425, "古琴谱", 400, 160, "general", "ancient", [["feel", 3]],
     "前人传下的古琴曲谱。", 0, "一边看谱一边在心里哼着曲调，好美的旋律。"),
    (426, "绣花样本", 200, 80, "general", NONE, [["skill", 3]],
     "绣娘们描的花样子。", 0, "照着花样绣了一朵小花，手艺好像进步了。"),
    (427, "算学启蒙", 200, 80, "general", NONE, [["wit", 2]],
     "给孩童开蒙的算学书。", 0, "鸡兔同笼……原来是这样算的呀！"),
    (428, "礼仪图册", 300, 120, "general", NONE, [["ceremony", 3]],
     "画着各种礼节姿势的图册。", 0, "行礼要这样……嗯，再练几遍就熟了。"),
    (429, "糯米", 40, 15, "general", NONE, [["fatigue", -8]],
     "白白胖胖的糯米。", 1, "蒸了一碗糯米饭，软软糯糯的。"),
    (430, "燕窝", 600, 250, "precious", NONE, [["fatigue", -20], ["charm", 2]],
     "金丝燕的窝，滋阴养颜的上品。", 1, "炖了一盅燕窝，滑滑的，听说能养颜呢。"),
    (431, "莲子", 80, 30, "general", NONE, [["fatigue", -8]],
     "去了芯的白莲子。", 0, "莲子羹清清甜甜，喝完心里很平静。"),
    (432, "野果", 10, 5, "general", NONE, [["fatigue", -5]],
     "山里摘的野果子。", 1, "酸酸甜甜的野果，味道还不错！"),
    (433, "孔明灯", 60, 20, "general", NONE, [["originality", 2]],
     "许愿用的孔明灯。", 1, "写上愿望放上天……一定要实现哦。"),
    (434, "金创药", 300, 120, "general", NONE, [["fatigue", -30]],
     "军中常用的金创药，止血生肌。", 0, "敷上金创药，伤口一下子就不疼了。"),
    (435, "《女诫》", 300, 120, "general", NONE, [["morality", 3]],
     "教导女子德行的书。", 9, "卑弱、夫妇、敬慎……读起来好闷呀。"),
    (436, "《道德经》", 400, 160, "general", NONE, [["belief", 3]],
     "老子的五千言。", 0, "道可道，非常道……好像懂了，又好像没懂。"),
    (437, "《孙子兵法》", 500, 200, "general", NONE, [["leadership", 3]],
     "兵家圣典。", 0, "知己知彼，百战不殆。我记住了！"),
    (438, "《论语》", 400, 160, "general", NONE, [["wit", 2], ["morality", 2]],
     "孔夫子的言行录。", 0, "学而时习之，不亦说乎。爹爹常念这句呢。"),
    (439, "《楚辞》", 400, 160, "general", NONE, [["feel", 3]],
     "屈原的辞赋集。", 0, "路漫漫其修远兮……读着读着眼眶都热了。"),
    (440, "《金刚经》", 400, 160, "general", NONE, [["belief", 3], ["malicious", -2]],
     "佛门的经典。", 0, "一切有为法，如梦幻泡影……心里安静多了。"),
    (441, "《三十六计》", 500, 200, "evil", NONE, [["scheming", 3]],
     "兵法谋略之书。", 0, "瞒天过海、借刀杀人……嘿嘿，学到了。"),
    (442, "说书话本", 150, 60, "general", NONE, [["eloquence", 3]],
     "茶馆说书先生用的话本。", 1, "话说那天下大势……嗯嗯，我也会说书了！"),
    (443, "兵器图谱", 400, 160, "general", NONE, [["pAtk", 2]],
     "画着各式兵器招式的图谱。", 0, "照着图谱比划了几招，好像有点样子了。"),
    (444, "灌铅骰子", 200, 80, "evil", NONE, [["scheming", 3], ["evil", 2]],
     "赌场里做了手脚的骰子。", 7, "这骰子怎么掷都是六点……这样不太好吧？"),
    (445, "《太上感应篇》", 300, 120, "general", NONE, [["morality", 3], ["evil", -2]],
     "劝人行善的善书。", 0, "诸恶莫作，众善奉行。我要做个好人。"),
    (446, "《本草纲目》", 600, 240, "general", NONE, [["wit", 2], ["skill", 1]],
     "记载千百种药草的医书。", 0, "原来路边的小草也能治病，真了不起。"),
    (447, "乐府诗集", 400, 160, "general", NONE, [["feel", 2], ["eloquence", 1]],
     "汉魏以来的乐府诗。", 0, "青青园中葵，朝露待日晞……真好听。"),
    (448, "《诗经》", 500, 200, "general", NONE, [["wit", 3], ["feel", 2]],
     "三百零五篇诗歌。", 1, "关关雎鸠，在河之洲……我都背下来啦！"),
    (449, "围棋谱", 400, 160, "general", NONE, [["wit", 3]],
     "国手对弈的棋谱。", 0, "这一手好妙！原来棋还能这样下。"),
    (450, "傩戏面具", 300, 120, "general", "wood", [["courage", 3]],
     "驱鬼用的木雕傩面。", 1, "戴上面具吓唬人……哇！有没有被吓到？"),
    (451, "《齐民要术》", 400, 160, "general", NONE, [["skill", 2]],
     "讲农事百工的书。", 0, "种地、酿酒、做酱……原来有这么多学问。"),
    (452, "《山海经》", 500, 200, "general", NONE, [["originality", 3]],
     "记载奇山异兽的古书。", 1, "九尾狐、烛龙……世上真有这些神兽吗？"),
    (453, "强生大补丹", 500, 200, "precious", NONE, [["physicalpower", 5], ["fatigue", -30]],
     "强身健体的大补丹药。", 1, "吃下大补丹，浑身充满了力气！"),
    (454, "长生不老药", 3000, 1200, "expensive", NONE, [["physicalpower", 20], ["fatigue", -100]],
     "传说中的仙药，服之可以延年益寿。", 1, "吃下去的一瞬间，好像整个人都轻飘飘的……"),
    (455, "宁神舒心丸", 400, 160, "general", NONE, [["fatigue", -40], ["treason", -5]],
     "安神定志、舒心解郁的药丸。", 0, "吃了药丸，心里的烦躁都没有了。"),
    (456, "销魂仙露散", 600, 240, "evil", NONE, [["fatigue", -60], ["malicious", 3]],
     "效力极强的药散，用多了恐怕有害。", 9, "好舒服……可是总觉得哪里怪怪的。"),
    (457, "九花玉露丸", 800, 320, "precious", NONE, [["fatigue", -50], ["charm", 3]],
     "用九种奇花炼成的玉露丸。", 1, "一股花香从身体里散发出来，好神奇！"),
    (458, "绝味兔肉", 200, 80, "general", NONE, [["fatigue", -30]],
     "秘法烤制的兔肉，香辣入味。", 1, "好香好辣！吃得满嘴流油~"),
    (459, "清凉蛇羹汤", 250, 100, "general", NONE, [["fatigue", -35]],
     "清热解毒的蛇羹。", 0, "一开始有点怕，喝了才知道这么鲜。"),
    (460, "掌上明珠", 300, 120, "general", NONE, [["fatigue", -40], ["affine", 2]],
     "山药蜂蜜做的精致点心，形如明珠。", 1, "爹爹说我就是他的掌上明珠，嘻嘻。"),
    (461, "顶级河鲜宴", 600, 240, "precious", NONE, [["fatigue", -60]],
     "鲈鱼、河虾、珍珠蚌齐上桌的河鲜大宴。", 1, "这么丰盛的一桌，吃得好饱！"),
    (462, "长生蟠桃宴", 800, 320, "precious", NONE, [["fatigue", -80], ["physicalpower", 3]],
     "以蟠桃雪莲为主料的仙家宴席。", 1, "吃了蟠桃宴，感觉自己快要成仙啦！"),
    (463, "滋养大补汤", 700, 280, "precious", NONE, [["fatigue", -70], ["physicalpower", 2]],
     "千年人参乌鸡燕窝炖成的大补汤。", 0, "慢慢炖出来的汤，喝完浑身暖洋洋的。"),
    (464, "香囊", 100, 40, "general", NONE, [["charm", 2]],
     "装着香草的绣花香囊。", 1, "挂在腰间，走到哪儿都香香的。"),
    (465, "护身符", 200, 80, "general", NONE, [["fafang", 3]],
     "寺里求来的护身符。", 0, "贴身带着，好像有菩萨在保佑我。"),
    (466, "桃木符", 150, 60, "general", "wood", [["fagong", 2], ["wakan", 2]],
     "刻着符文的桃木片。", 0, "握着桃木符，感觉妖魔鬼怪都不敢近身。"),
    (467, "罗盘", 400, 160, "general", "ancient", [["wakan", 3]],
     "风水先生用的罗盘。", 0, "指针转啊转……这里的风水好像不错？"),
    (468, "天竺香料", 300, 120, "general", "bo", [["fatigue", -10], ["feel", 1]],
     "天竺商人带来的香料包。", 1, "好浓的香味，闻着就想起遥远的天竺。"),
    (469, "咖喱粉", 100, 40, "general", "bo", [["fatigue", -8], ["eloquence", -2]],
     "天竺人做菜用的黄色香粉。", 7, "拌在饭里……好辣！说不出话来了……"),
    (470, "抹茶", 200, 80, "general", "bo", [["fatigue", -12], ["ceremony", 1]],
     "东瀛人点茶用的绿色茶粉。", 0, "要这样慢慢地点茶……学着东瀛人的样子喝了一碗。"),
    (471, "和果子", 150, 60, "general", "bo", [["fatigue", -12]],
     "做成花朵模样的东瀛点心。", 1, "这么好看的点心，都舍不得吃了。"),
    (472, "团扇", 100, 40, "general", NONE, [["temperament", 2]],
     "绢面绣花的团扇。", 1, "轻摇团扇，是不是有几分大家闺秀的样子？"),
    (473, "胭脂盒", 150, 60, "general", NONE, [["charm", 2]],
     "描金的小胭脂盒。", 1, "打开盖子，里面的胭脂红得正好。"),
    (474, "莲花灯", 50, 20, "general", NONE, [["belief", 2]],
     "放河灯用的莲花灯。", 0, "点亮莲花灯放进河里，愿爹爹平平安安。"),
    (475, "东瀛折扇", 250, 100, "general", "bo", [["temperament", 2], ["ceremony", 1]],
     "画着富士山的折扇。", 1, "啪地一下打开，好威风！"),
    (476, "招财猫", 300, 120, "general", "bo", [["communication", 3]],
     "举着爪子招手的瓷猫。", 1, "它一直在招手，是在招财吗？"),
    (477, "清酒", 200, 80, "general", "bo", [["fatigue", -15], ["temperament", -1]],
     "东瀛的米酒，入口清冽。", 9, "嗝……脸好烫，脑袋晕乎乎的……"),
    (478, "竹蜻蜓", 30, 10, "general", "wood", [["originality", 2]],
     "双手一搓就能飞上天的竹蜻蜓。", 1, "飞起来了！飞得比屋顶还高！"),
    (479, "瑜伽经", 500, 200, "general", "bo", [["physicalpower", 2], ["belief", 2]],
     "天竺修行人的经书，画着各种奇怪的姿势。", 7, "这个姿势……腿、腿要抽筋了……"),
    (480, "檀香油", 400, 160, "general", "bo", [["fatigue", -20], ["temperament", 1]],
     "天竺檀香木提炼的香油。", 0, "抹一点在手腕上，香气一整天都在。"),
    (481, "孔雀羽扇", 600, 240, "precious", "bo", [["charm", 3], ["temperament", 2]],
     "孔雀翎羽编成的扇子。", 1, "五彩斑斓的羽毛，真是太美了！"),
    (482, "象神小像", 800, 320, "precious", "bo", [["belief", 3], ["wit", 2]],
     "天竺人供奉的象头神石像。", 0, "听说象头神能保佑聪明智慧呢。"),
    (483, "恒河圣水", 500, 200, "general", "bo", [["malicious", -3], ["belief", 2]],
     "装在铜瓶里的恒河水，天竺人说它能洗去罪孽。", 0, "喝了一小口……好像心里干净了一些。"),
    (484, "曼陀罗花露", 600, 240, "evil", "bo", [["fatigue", -30], ["malicious", 2]],
     "曼陀罗花蒸出的花露，香得让人迷醉。", 9, "闻着闻着，眼前好像出现了好多幻影……"),
    (485, "天竺奶茶", 150, 60, "general", "bo", [["fatigue", -15]],
     "加了香料煮的奶茶。", 1, "奶香和香料的味道混在一起，好特别！"),
    (486, "梵文贝叶经", 1000, 400, "precious", "bo", [["belief", 4], ["wakan", 2]],
     "写在贝叶上的梵文经卷。", 0, "一个字都看不懂，不过捧着它心里很宁静。"),
    (487, "浮世绘", 800, 320, "precious", "bo", [["originality", 3], ["feel", 2]],
     "东瀛画师印制的彩色版画。", 1, "画里的大浪好像要扑出来了！"),
    (488, "巧克力", 300, 120, "general", "bo", [["fatigue", -20], ["affine", 1]],
     "时光屋里卖的黑色糖块，又苦又甜。", 1, "入口先苦后甜……这是什么神仙糖果！"),
    (489, "时光沙漏", 1500, 600, "precious", "bo", [["wakan", 4], ["wit", 2]],
     "据说能让时间倒流的沙漏，沙子是金色的。", 0, "看着沙子一点点落下，时间好像真的慢了下来。"),
    (490, "西洋香水", 800, 320, "precious", "bo", [["charm", 5]],
     "装在水晶瓶里的西洋香水。", 1, "轻轻喷一下，满屋子都是花香~"),
    (491, "万花筒", 200, 80, "general", "bo", [["originality", 2], ["feel", 1]],
     "转一转就能看到千变万化花样的纸筒。", 1, "哇，每转一下都不一样！"),
    (492, "留声机唱片", 600, 240, "general", "bo", [["feel", 3]],
     "黑色的圆盘，据说放在机器上就会唱歌。", 9, "没有机器……它到底要怎么唱歌呢？"),
    (493, "西洋画报", 400, 160, "general", "bo", [["originality", 3], ["wit", 1]],
     "西边传来的画报，画着高楼和铁车。", 1, "原来西边的世界是这个样子的，好想去看看！"),
]


def prop_rows():
    rows = []
    for id_, name, price, sell, label, classify, add, explain, face, remark in PROPS:
        r = base_row(id_, "prop", name, id_, 0, price, explain=explain, label=label, classify=classify,
                     da_type="道具", add=add, dialogue=[face, remark])
        r["sell"] = sell
        r["weightAdd"] = 0
        rows.append(r)
    return rows


# ---------------------------------------------------------------- weapons and armour
# (id, type, name, price, sell, effects, description); frame = fight picture set
SMITHY = [
    (0, "weapon", "桃木剑", 200, 100, [["pAtk", 10], ["fagong", 8]], "桃木削成的剑，能驱邪，也能防身。"),
    (1, "weapon", "铁剑", 360, 150, [["pAtk", 25]], "铁匠铺最常见的铁剑，朴实耐用。"),
    (2, "weapon", "黑铁剑", 480, 200, [["pAtk", 40]], "黑铁打造的剑，沉稳厚重。"),
    (3, "weapon", "破甲剑", 640, 260, [["pAtk", 55]], "精钢淬火而成，专破敌人铠甲。"),
    (4, "weapon", "翡翠剑", 800, 320, [["pAtk", 75], ["fagong", 20]], "剑柄镶着翡翠，剑身隐隐泛着绿光。"),
    (5, "weapon", "玉女剑", 960, 380, [["pAtk", 105]], "剑身轻灵，缀着珍珠，最适合女子使用。"),
    (6, "weapon", "鸳鸯蝴蝶剑", 1500, 600, [["pAtk", 130], ["charm", 10]], "一对子母剑，舞动时如蝴蝶翩跹。"),
    (7, "weapon", "龙啸剑", 2500, 1000, [["pAtk", 180], ["courage", 20]], "出鞘时如龙吟长啸的神兵。"),
    (8, "weapon", "东瀛太刀", 1400, 560, [["pAtk", 120]], "东瀛武士的长刀，刃口锋利无比。"),
    (9, "weapon", "西洋火铳", 2000, 800, [["pAtk", 150]], "时光屋里来历不明的火器，声如霹雳。"),
    (10, "weapon", "青铜剑", 300, 120, [["pAtk", 20]], "仿古样式的青铜剑。"),
    (11, "weapon", "软剑", 700, 280, [["pAtk", 60], ["skill", 10]], "可以缠在腰间的软剑，出其不意。"),
    (12, "weapon", "峨眉刺", 650, 260, [["pAtk", 50], ["courage", 10]], "峨眉派的短兵器，灵巧迅捷。"),
    (13, "weapon", "天竺弯刀", 1300, 520, [["pAtk", 115]], "刀身弯如新月的天竺宝刀。"),
    (14, "weapon", "银斧", 1800, 700, [["pAtk", 140], ["morality", -10]], "银光闪闪的斧头，据说是河神之物。"),
    (15, "weapon", "金斧", 2400, 900, [["pAtk", 160], ["evil", 10]], "金灿灿的斧头，拿在手里沉甸甸的。"),
    (100, "equip", "布衣", 150, 50, [["DEF", 5]], "普通的粗布衣裳，聊胜于无。"),
    (101, "equip", "藤甲", 400, 150, [["DEF", 20]], "油浸过的藤条编成的甲，轻便结实。"),
    (102, "equip", "皮甲", 600, 240, [["DEF", 35]], "兽皮蛇皮缝制的皮甲。"),
    (103, "equip", "狩猎服", 700, 280, [["DEF", 40], ["courage", 5]], "猎户穿的鹿皮猎装，便于行动。"),
    (104, "equip", "轻甲", 900, 360, [["DEF", 55]], "缀着护心镜的轻便甲衣。"),
    (105, "equip", "重甲", 1300, 520, [["DEF", 80], ["physicalpower", 5]], "犀牛皮衬里、玄铁甲片缀成的重甲。"),
    (106, "equip", "将军甲", 1800, 720, [["DEF", 110], ["leadership", 15]], "镀着精金的将军铠甲，威风凛凛。"),
    (107, "equip", "仙灵法衣", 2200, 880, [["DEF", 60], ["fafang", 80]], "云锦天蚕丝织成，能挡法术的法衣。"),
    (108, "equip", "锁子甲", 1000, 400, [["DEF", 65]], "铁环相扣的锁子甲。"),
    (109, "equip", "鱼鳞甲", 1200, 480, [["DEF", 75]], "甲片如鱼鳞般层层叠叠。"),
    (110, "equip", "道袍法衣", 800, 320, [["DEF", 20], ["fafang", 40]], "绣着八卦的道袍，可避邪祟。"),
    (111, "equip", "护心软甲", 1100, 440, [["DEF", 60], ["fafang", 20]], "穿在衣裳里面的软甲，刀枪难入。"),
    (112, "equip", "武士铠", 1500, 600, [["DEF", 90]], "东瀛武士的铠甲，甲片漆得乌亮。"),
    (113, "equip", "金刚护身衣", 1400, 560, [["DEF", 70], ["fafang", 30]], "天竺僧人加持过的护身衣。"),
]


def smithy_rows():
    rows = []
    for id_, type_, name, price, sell, add, explain in SMITHY:
        frame = id_ if type_ == "weapon" else id_ - 100
        ico = 1500 + id_
        r = base_row(id_, type_, name, ico, frame, price, explain=explain, label="general", da_type="道具", add=add)
        r["sell"] = sell
        rows.append(r)
    return rows


# ---------------------------------------------------------------- shop lists
CLOTHING12 = [2, 3, 4, 6, 7, 8]
CLOTHING13 = CLOTHING12 + [9, 10, 11, 12]
CLOTHING14 = CLOTHING13 + [18, 19, 21, 22, 23, 24, 25]
CLOTHING15 = CLOTHING14 + [26, 27, 28, 29, 30, 31, 42]
CLOTHING16 = CLOTHING15 + [47, 48, 49, 50, 51, 52, 76]
CLOTHING17 = CLOTHING16 + [54, 55, 56, 57, 58, 59, 60, 61, 71]

SHOP_DEFAULT = {
    "clothing12": CLOTHING12,
    "clothing13": CLOTHING13,
    "clothing14": CLOTHING14,
    "clothing15": CLOTHING15,
    "clothing16": CLOTHING16,
    "clothing17": CLOTHING17,
    "hair12": rng(1, 9),
    "hair14": rng(10, 18),
    "hair16": rng(19, 28),
    "necklace": [1, 2, 3, 4, 5],
    "earrings": [1, 2, 3, 4, 5],
    "equip": [1, 2, 101, 102],
    "groceries": [101, 102, 106, 107, 109, 162, 163],
    "groceriesRandom": [100, 103, 104, 105, 110, 111, 127, 150, 168],
    "gemLaneRandom": [425, 450, 490, 435, 410, 450, 437, 425, 444, 449, 438, 446, 439, 420, 411, 433, 452, 453,
                      457, 456],
    "mysteriousBusinessman": rng(400, 487) + rng(200, 225) + [490],
    "necklacePackage": rng(6, 26),
    "earringsPackage": rng(6, 23),
    "clothingHeFu": rng(114, 120),
    "clothingHanFu": rng(102, 107),
    "clothingYinDuFu": rng(108, 113),
    "clothingReWuFu": rng(121, 127),
    "clothingYongZhuang": rng(77, 84),
    "clothingXianDaiZhuang": rng(85, 91),
    "clothingWanLiFu": rng(92, 101),
    "clothingXiaoFu": rng(129, 134),
    "clothingHanFu2": rng(140, 148),
    "clothingDongMan": rng(149, 157),
    "clothingGuZhuang": rng(158, 166),
    "clothingOMeiDongMan": rng(173, 178),
    "hairFaXing": rng(29, 77) + [79, ""] + rng(80, 89),
    "hairZhiYe": rng(97, 111),
    "ClothingHunshatousha": rng(90, 96),
}


def write(module, value):
    path = os.path.join(OUT, module + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("clothing", {"clothing": clothing_rows()})
    write("hair", {"hair": hair_rows()})
    write("necklace", {"necklace": jewel_rows(NECKLACES, "necklace", lambda i: 1450 + i, lambda i: i + 2)})
    write("earrings", {"earrings": jewel_rows(EARRINGS, "earrings", earring_icon, lambda i: i + 1)})
    write("food", {"food": food_rows()})
    write("bakery", {"bakery": bakery_rows()})
    write("groceries", {"groceries": groceries_rows()})
    write("treasures", {"treasures": treasures_rows()})
    write("prop", {"prop": prop_rows()})
    write("smithy", {"smithy": smithy_rows()})
    write("shopDefault", SHOP_DEFAULT)


if __name__ == "__main__":
    main()
