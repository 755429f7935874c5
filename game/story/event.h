// The story's memory: the story-flag name constants, the sizes of the cross-play flag groups
// and `Event`, which builds the three flag registries from the two save records, writes them
// back and drops them.
//
// Only the slot position of a story flag is stored in the slot save (`gameEvent`), so the
// order of the lists below is the save format: never reorder, insert or remove an entry.
#pragma once

namespace game {

// X(constant, name text, default status), in slot order. Slots 1 to 417 come first, then the
// 24 travel records "firstLvYou0" ... "firstLvYou23" (slots 418 to 441, no constants), then
// slots 442 to 499.
#define JH_STORY_FLAGS_BEFORE_TRAVEL(X) \
    X(First_Duner_Find_Gege, "First_Duner_Find_Gege", 0) /* 1 */ \
    X(First_Dating_Six, "First_Dating_Six", 0) /* 2 */ \
    X(First_Challenge0, "First_Challenge0", 0) /* 3 */ \
    X(First_Challenge1, "First_Challenge1", 0) /* 4 */ \
    X(First_Challenge2, "First_Challenge2", 0) /* 5 */ \
    X(First_Challenge3, "First_Challenge3", 0) /* 6 */ \
    X(First_Challenge4, "First_Challenge4", 0) /* 7 */ \
    X(First_Challenge5, "First_Challenge5", 0) /* 8 */ \
    X(First_Meet_LSN, "First_Meet_LSN", 0) /* 9 */ \
    X(First_CashInBlack, "First_CashInBlack", 0) /* 10 */ \
    X(First_Leave_LSN, "First_Leave_LSN", 0) /* 11 */ \
    X(First_Meet_LSN_inPalace, "First_Meet_LSN_inPalace", 0) /* 12 */ \
    X(First_Post_Plublic, "First_Post_Plublic", 0) /* 13 */ \
    X(First_Fail, "First_Fail", 0) /* 14 */ \
    X(First_Dau_LeaveHome, "First_Dau_LeaveHome", 0) /* 15 */ \
    X(First_Der_StopHorse, "First_Der_StopHorse", 0) /* 16 */ \
    X(First_Nosh_PM, "First_Nosh_PM", 0) /* 17 */ \
    X(First_Chat_NBDJ_PM, "First_Chat_NBDJ_PM", 0) /* 18 */ \
    X(First_Meet_NBDJ, "First_Meet_NBDJ", 0) /* 19 */ \
    X(First_Donate_Count, "First_Donate_Count", 0) /* 20 */ \
    X(First_FaZhang_Gift, "First_FaZhang_Gift", 0) /* 21 */ \
    X(First_MeetUncle, "First_MeetUncle", 0) /* 22 */ \
    X(First_Drinkwith_CJL, "First_Drinkwith_CJL", 0) /* 23 */ \
    X(First_Zhou_AskAbout_Der, "First_Zhou_AskAbout_Der", 0) /* 24 */ \
    X(First_Zhou_Gift_Der, "First_Zhou_Gift_Der", 0) /* 25 */ \
    X(First_Zhou_Meet_Der, "First_Zhou_Meet_Der", 0) /* 26 */ \
    X(First_Qin_Flight_Zhou, "First_Qin_Flight_Zhou", 0) /* 27 */ \
    X(First_Zhou_Clearup, "First_Zhou_Clearup", 0) /* 28 */ \
    X(First_Meet_Li, "First_Meet_Li", 0) /* 29 */ \
    X(First_Der_GostStory, "First_Der_GostStory", 0) /* 30 */ \
    X(First_Cookwith_Jing, "First_Cookwith_Jing", 0) /* 31 */ \
    X(First_Jing_teach, "First_Jing_teach", 0) /* 32 */ \
    X(First_BoatTogether, "First_BoatTogether", 0) /* 33 */ \
    X(First_Meet_Actor_inHotsprint, "First_Meet_Actor_inHotsprint", 0) /* 34 */ \
    X(First_Theatre_Shutdown, "First_Theatre_Shutdown", 0) /* 35 */ \
    X(First_West_Open, "First_West_Open", 0) /* 36 */ \
    X(First_GoTianJiFu, "First_GoTianJiFu", 0) /* 37 */ \
    X(First_Chat_Zhan, "First_Chat_Zhan", 0) /* 38 */ \
    X(First_EventinTianJiFu, "First_EventinTianJiFu", 0) /* 39 */ \
    X(First_Der_Marry, "First_Der_Marry", 0) /* 40 */ \
    X(First_Jing_Marry, "First_Jing_Marry", 0) /* 41 */ \
    X(First_MeetAgain_Six, "First_MeetAgain_Six", 0) /* 42 */ \
    X(First_Six_Save, "First_Six_Save", 0) /* 43 */ \
    X(First_Meet_Six_inTemple, "First_Meet_Six_inTemple", 0) /* 44 */ \
    X(First_Gift_Cloth_Six, "First_Gift_Cloth_Six", 0) /* 45 */ \
    X(First_Meet_Qiu_Motorbike, "First_Meet_Qiu_Motorbike", 0) /* 46 */ \
    X(First_Arguewith_noblewomen_OnStreet, "First_Arguewith_noblewomen_OnStreet", 0) /* 47 */ \
    X(First_MoneyAward_CJL, "First_MoneyAward_CJL", 0) /* 48 */ \
    X(First_Meet_noblewomen_Risk, "First_Meet_noblewomen_Risk", 0) /* 49 */ \
    X(First_BBQtogether, "First_BBQtogether", 0) /* 50 */ \
    X(First_Meet_Six_OnStreet, "First_Meet_Six_OnStreet", 0) /* 51 */ \
    X(First_Der_Marry_1FuJing, "First_Der_Marry_1FuJing", 0) /* 52 */ \
    X(First_Jing_Marry_2FuJing, "First_Jing_Marry_2FuJing", 0) /* 53 */ \
    X(First_Fishing_Six, "First_Fishing_Six", 0) /* 54 */ \
    X(First_TalkAlance_CJL, "First_TalkAlance_CJL", 0) /* 55 */ \
    X(First_Meet_YLC_Risk, "First_Meet_YLC_Risk", 0) /* 56 */ \
    X(First_Chat_YLC_PM, "First_Chat_YLC_PM", 0) /* 57 */ \
    X(First_Meet_YLC_inCity, "First_Meet_YLC_inCity", 0) /* 58 */ \
    X(First_Bully_YLC, "First_Bully_YLC", 0) /* 59 */ \
    X(First_DeliverGoods_YLC, "First_DeliverGoods_YLC", 0) /* 60 */ \
    X(First_DeliverCloth_YLC, "First_DeliverCloth_YLC", 0) /* 61 */ \
    X(First_Der_Unhappy_Risk, "First_Der_Unhappy_Risk", 0) /* 62 */ \
    X(First_Apologize_Zhou, "First_Apologize_Zhou", 0) /* 63 */ \
    X(First_Zhou_FallowDown_Dau, "First_Zhou_FallowDown_Dau", 0) /* 64 */ \
    X(First_GoDrink_Zhou, "First_GoDrink_Zhou", 0) /* 65 */ \
    X(First_Zhou_Leave, "First_Zhou_Leave", 0) /* 66 */ \
    X(First_letter1_Zhou, "First_letter1_Zhou", 0) /* 67 */ \
    X(First_letter2_Zhou, "First_letter2_Zhou", 0) /* 68 */ \
    X(First_letter3_Zhou, "First_letter3_Zhou", 0) /* 69 */ \
    X(First_Fresh_Intro, "First_Fresh_Intro", 0) /* 70 */ \
    X(First_DrowCucumber_Dashen, "First_DrowCucumber_Dashen", 0) /* 71 */ \
    X(First_PickMoneyOnstreet, "First_PickMoneyOnstreet", 0) /* 72 */ \
    X(First_Meet_FangandUncle_Risk, "First_Meet_FangandUncle_Risk", 0) /* 73 */ \
    X(First_Meet_Emperor_PlainCloth, "First_Meet_Emperor_PlainCloth", 0) /* 74 */ \
    X(First_Jing_Unhappy_Der_Marry, "First_Jing_Unhappy_Der_Marry", 0) /* 75 */ \
    X(First_Der_Leave, "First_Der_Leave", 0) /* 76 */ \
    X(First_Meet_LeavingDer_Risk, "First_Meet_LeavingDer_Risk", 0) /* 77 */ \
    X(First_Troublein_Theatre, "First_Troublein_Theatre", 0) /* 78 */ \
    X(First_Meng_Shopping1, "First_Meng_Shopping1", 0) /* 79 */ \
    X(First_Meng_Shopping2, "First_Meng_Shopping2", 0) /* 80 */ \
    X(First_Meng_Shopping3, "First_Meng_Shopping3", 0) /* 81 */ \
    X(First_Qin_CastFor_Der, "First_Qin_CastFor_Der", 0) /* 82 */ \
    X(First_ChangAlance_Bully_HongAlance, "First_ChangAlance_Bully_HongAlance", 0) /* 83 */ \
    X(First_Meet_Conger_inShower, "First_Meet_Conger_inShower", 0) /* 84 */ \
    X(First_Unlucky, "First_Unlucky", 0) /* 85 */ \
    X(First_Meet_Conger, "First_Meet_Conger", 0) /* 86 */ \
    X(First_NoFace_warn, "First_NoFace_warn", 0) /* 87 */ \
    X(First_ChangAlance_Apologize, "First_ChangAlance_Apologize", 0) /* 88 */ \
    X(First_CantFind_Der, "First_CantFind_Der", 0) /* 89 */ \
    X(First_CantFind_Jing, "First_CantFind_Jing", 0) /* 90 */ \
    X(First_CasinoTime_Count, "First_CasinoTime_Count", 0) /* 91 */ \
    X(First_HuangBangTime_Count, "First_HuangBangTime_Count", 0) /* 92 */ \
    X(First_SaleTime_Count, "First_SaleTime_Count", 0) /* 93 */ \
    X(First_YoungMan_Chat, "First_YoungMan_Chat", 0) /* 94 */ \
    X(First_Die_Uncle, "First_Die_Uncle", 0) /* 95 */ \
    X(First_Die_Xiao4, "First_Die_Xiao4", 0) /* 96 */ \
    X(First_Meet_Fang_Injure, "First_Meet_Fang_Injure", 0) /* 97 */ \
    X(First_Fang_Meet_CJL, "First_Fang_Meet_CJL", 0) /* 98 */ \
    X(First_Note_Fang_Burn_BailianTemple, "First_Note_Fang_Burn_BailianTemple", 0) /* 99 */ \
    X(First_Event_Fang_Burn_BailianTemple, "First_Event_Fang_Burn_BailianTemple", 0) /* 100 */ \
    X(First_Listen_Fang_Burn_BailianTemple, "First_Listen_Fang_Burn_BailianTemple", 0) /* 101 */ \
    X(First_Fang_Gift_cloth, "First_Fang_Gift_cloth", 0) /* 102 */ \
    X(First_Meet_Cheng_inTemple, "First_Meet_Cheng_inTemple", 0) /* 103 */ \
    X(First_Cheng_Leave, "First_Cheng_Leave", 0) /* 104 */ \
    X(First_Cheng_killherself_inTemple, "First_Cheng_killherself_inTemple", 0) /* 105 */ \
    X(First_CJL_send_Fang_backGuangZhou, "First_CJL_send_Fang_backGuangZhou", 0) /* 106 */ \
    X(First_MapOpen_Jiangjun, "First_MapOpen_Jiangjun", 0) /* 107 */ \
    X(First_MapOpen_XianNv, "First_MapOpen_XianNv", 0) /* 108 */ \
    X(First_MapOpen_LianHua, "First_MapOpen_LianHua", 0) /* 109 */ \
    X(First_MapOpen_BaiHu, "First_MapOpen_BaiHu", 0) /* 110 */ \
    X(First_MapOpen_HuXiao, "First_MapOpen_HuXiao", 0) /* 111 */ \
    X(First_MapOpen_YueYa, "First_MapOpen_YueYa", 0) /* 112 */ \
    X(First_MapOpen_Taohua, "First_MapOpen_Taohua", 0) /* 113 */ \
    X(First_MapOpen_GuiJiao, "First_MapOpen_GuiJiao", 0) /* 114 */ \
    X(First_Der_Busy_in12, "First_Der_Busy_in12", 0) /* 115 */ \
    X(First_Stop_Conger, "First_Stop_Conger", 0) /* 116 */ \
    X(First_Conger_Visit, "First_Conger_Visit", 0) /* 117 */ \
    X(First_Zhan_ComeBack, "First_Zhan_ComeBack", 0) /* 118 */ \
    X(First_Find_Zhan_CashAnimal, "First_Find_Zhan_CashAnimal", 0) /* 119 */ \
    X(First_ServeSelection_LSN, "First_ServeSelection_LSN", 0) /* 120 */ \
    X(First_SecondTimeMeeting_Emperor, "First_SecondTimeMeeting_Emperor", 0) /* 121 */ \
    X(First_FirstTimeMeeting_Emperor, "First_FirstTimeMeeting_Emperor", 0) /* 122 */ \
    X(First_ThirdTimeMeeting_Emperor, "First_ThirdTimeMeeting_Emperor", 0) /* 123 */ \
    X(First_Assassination_Emperor, "First_Assassination_Emperor", 0) /* 124 */ \
    X(First_Li_AscendTheThrone, "First_Li_AscendTheThrone", 0) /* 125 */ \
    X(First_Jing_Leave, "First_Jing_Leave", 0) /* 126 */ \
    X(First_Cashed_LSN, "First_Cashed_LSN", 0) /* 127 */ \
    X(First_Failed_TianLiAliance, "First_Failed_TianLiAliance", 0) /* 128 */ \
    X(First_Cooperration_Zhou, "First_Cooperration_Zhou", 0) /* 129 */ \
    X(First_Find_Zhou_inCave, "First_Find_Zhou_inCave", 0) /* 130 */ \
    X(First_Assassination_ZhanAndDau, "First_Assassination_ZhanAndDau", 0) /* 131 */ \
    X(First_Find_Der_Cloth_onStreet, "First_Find_Der_Cloth_onStreet", 0) /* 132 */ \
    X(First_Mistaken_Li, "First_Mistaken_Li", 0) /* 133 */ \
    X(First_Meet_Ye, "First_Meet_Ye", 0) /* 134 */ \
    X(First_Gift_Businesswomen, "First_Gift_Businesswomen", 0) /* 135 */ \
    X(First_Li_Find_Der, "First_Li_Find_Der", 0) /* 136 */ \
    X(First_Meet_Drunk_Li, "First_Meet_Drunk_Li", 0) /* 137 */ \
    X(First_Li_Visit_Dau, "First_Li_Visit_Dau", 0) /* 138 */ \
    X(First_Dating_Li, "First_Dating_Li", 0) /* 139 */ \
    X(First_Gift_Cloth_Li, "First_Gift_Cloth_Li", 0) /* 140 */ \
    X(First_Li_GoFinding_Der, "First_Li_GoFinding_Der", 0) /* 141 */ \
    X(First_Cashed_Der_said, "First_Cashed_Der_said", 0) /* 142 */ \
    X(First_Li_Cash_Der, "First_Li_Cash_Der", 0) /* 143 */ \
    X(First_MapOpen_Long, "First_MapOpen_Long", 0) /* 144 */ \
    X(First_Room_Selection, "First_Room_Selection", 0) /* 145 */ \
    X(First_Gift_ExpensiveCloth_Dad, "First_Gift_ExpensiveCloth_Dad", 0) /* 146 */ \
    X(First_Gift_NightCloth, "First_Gift_NightCloth", 0) /* 147 */ \
    X(First_Gift_ActorCloth, "First_Gift_ActorCloth", 0) /* 148 */ \
    X(First_Gift_DancerCloth, "First_Gift_DancerCloth", 0) /* 149 */ \
    X(First_SoldierCloth, "First_SoldierCloth", 0) /* 150 */ \
    X(First_Gift_FlighCloth, "First_Gift_FlighCloth", 0) /* 151 */ \
    X(First_Gift_Bikini_StrangeUncle, "First_Gift_Bikini_StrangeUncle", 0) /* 152 */ \
    X(First_Gift_SoldierCloth_Leader, "First_Gift_SoldierCloth_Leader", 0) /* 153 */ \
    X(First_Dau_Mood, "First_Dau_Mood", 5) /* 154 */ \
    X(First_StrangeUncle_ShoppingTime_Count, "First_StrangeUncle_ShoppingTime_Count", 0) /* 155 */ \
    X(First_FirstMeet_Vampire, "First_FirstMeet_Vampire", 0) /* 156 */ \
    X(First_Summon_Vampire, "First_Summon_Vampire", 0) /* 157 */ \
    X(First_Hungry_Feeling, "First_Hungry_Feeling", 0) /* 158 */ \
    X(First_SuckBlood_Selection_FirstTime, "First_SuckBlood_Selection_FirstTime", 0) /* 159 */ \
    X(First_SuckBlood_Power, "First_SuckBlood_Power", 0) /* 160 */ \
    X(First_SuckBlood_point, "First_SuckBlood_point", 0) /* 161 */ \
    X(First_WantSB, "First_WantSB", 0) /* 162 */ \
    X(First_SBtooMuch, "First_SBtooMuch", 0) /* 163 */ \
    X(First_Cash_People_PM, "First_Cash_People_PM", 0) /* 164 */ \
    X(First_Chat_Vampaire_PM, "First_Chat_Vampaire_PM", 0) /* 165 */ \
    X(First_SendPeopleTime_Count, "First_SendPeopleTime_Count", 0) /* 166 */ \
    X(First_KillVampireCeremony, "First_KillVampireCeremony", 0) /* 167 */ \
    X(First_Sleeping_Vampire, "First_Sleeping_Vampire", 0) /* 168 */ \
    X(First_CJL_Meet_Vampire, "First_CJL_Meet_Vampire", 0) /* 169 */ \
    X(First_UnhappyTime_Count, "First_UnhappyTime_Count", 0) /* 170 */ \
    X(First_Argue_CJL, "First_Argue_CJL", 0) /* 171 */ \
    X(First_Ye_EnterShop, "First_Ye_EnterShop", 0) /* 172 */ \
    X(First_Vampire_Summon_Hiding, "First_Vampire_Summon_Hiding", 0) /* 173 */ \
    X(First_HeiMi_Say_LeaveHome, "First_HeiMi_Say_LeaveHome", 0) /* 174 */ \
    X(First_Meet_HeTao, "First_Meet_HeTao", 0) /* 175 */ \
    X(First_HelpHeTao_BuyHouse, "First_HelpHeTao_BuyHouse", 0) /* 176 */ \
    X(First_Girl_Lost, "First_Girl_Lost", 0) /* 177 */ \
    X(First_Meet_BadMan_OnStreet, "First_Meet_BadMan_OnStreet", 0) /* 178 */ \
    X(First_Meet_WuMian_OnStreet, "First_Meet_WuMian_OnStreet", 0) /* 179 */ \
    X(First_Open_NanSanSuo, "First_Open_NanSanSuo", 0) /* 180 */ \
    X(First_HQT_ZhongQiu_To, "First_HQT_ZhongQiu_To", 0) /* 181 */ \
    X(First_Start_Explain, "startExplain", 0) /* 182 */ \
    X(First_SendMeal, "firstSendMeal", 0) /* 183 */ \
    X(First_BrotherBeaten, "First_brotherBeaten", 0) /* 184 */ \
    X(First_BrotherLeaveHome, "First_BrotherLeaveHome", 0) /* 185 */ \
    X(First_Meet_Friend, "firstMeetFriend", 0) /* 186 */ \
    X(First_Enter_GreatLoft, "firstEnterGreatLoft", 0) /* 187 */ \
    X(First_Enter_GoldLoft, "firstEnterGoldLoft", 0) /* 188 */ \
    X(First_Enter_Smithy, "firstEnterSmithy", 0) /* 189 */ \
    X(First_Enter_EarringLoft, "firstEnterEarringLoft", 0) /* 190 */ \
    X(First_Enter_NorthSouthGoods, "firstEnterNorthSouthGoods", 0) /* 191 */ \
    X(First_Enter_Canteen, "firstEnterCanteen", 0) /* 192 */ \
    X(First_Enter_Hospital, "firstEnterHospital", 0) /* 193 */ \
    X(First_Enter_Salon_8_3_Ago, "firstEnterSalon83Ago", 0) /* 194 */ \
    X(First_Enter_Salon_9_2_after, "firstEnterSalon92after", 0) /* 195 */ \
    X(First_Enter_Garden, "firstEnterGarden", 0) /* 196 */ \
    X(First_Enter_GemLane, "firstEnterGemLane", 0) /* 197 */ \
    X(First_Enter_KwunYamTemple, "firstEnterKwunYamTemple", 0) /* 198 */ \
    X(First_Enter_YuanBoFu, "firstEnterYuanBoFu", 0) /* 199 */ \
    X(First_Enter_YunQiWeiFu, "firstEnterYunQiWeiFu", 0) /* 200 */ \
    X(First_Enter_QinFu, "firstEnterQinFu", 0) /* 201 */ \
    X(First_Enter_Pawnshop, "firstEnterPawnshop", 0) /* 202 */ \
    X(First_Enter_YeShiJie, "firstEnterYeShiJie", 0) /* 203 */ \
    X(First_Enter_JiuLiFang, "firstEnterJiuLiFang", 0) /* 204 */ \
    X(First_Enter_ShiGuangWu, "firstEnterShiGuangWu", 0) /* 205 */ \
    X(First_Enter_MingGuWu, "firstEnterMingGuWu", 0) /* 206 */ \
    X(First_Enter_TianZhuFang, "firstEnterTianZhuFang", 0) /* 207 */ \
    X(First_Faction_Event, "firstFactionEvent", 0) /* 208 */ \
    X(First_Brother_Talk, "firstBrotherTalk", 0) /* 209 */ \
    X(First_JingXian_GiveTicket, "firstJingXianGiveTicket", 0) /* 210 */ \
    X(First_Playgoing, "firstPlaygoing", 0) /* 211 */ \
    X(First_Bullied, "firstBullied", 0) /* 212 */ \
    X(First_Bullied_Is_Help, "firstBulliedIsHelp", 0) /* 213 */ \
    X(First_Xiang_Chu_Qu, "firstXiangChuQu", 0) /* 214 */ \
    X(First_Xiang_Chu_Qu_Is_Out, "First_Xiang_Chu_Qu_Is_Out", 0) /* 215 */ \
    X(First_ZhuXiaoLiu_EZha_LaoBan, "firstZhuXiaoLiuEZhaLaoBan", 0) /* 216 */ \
    X(First_ZhuXiaoLiu_EZha_Salon, "firstZhuXiaoLiuEZhaSalon", 0) /* 217 */ \
    X(First_QinJianQuanAndLiuAGe, "firstQinJianQuanAndLiuAGe", 0) /* 218 */ \
    X(First_ChongYanJie_First, "firstChongYanJieFirst", 0) /* 219 */ \
    X(First_XiaYuHe_JinJing, "firstXiaYuHeJinJing", 0) /* 220 */ \
    X(First_MeiPo_JieShao_GouDan, "firstMeiPoJieShaoGouDan", 0) /* 221 */ \
    X(First_JingXian_DunEr_LongZhou, "firstJingXianHunErLongZhou", 0) /* 222 */ \
    X(First_JingXian_DunEr_Please_Theatre, "firstJingXianDunErPleaseTheatre", 0) /* 223 */ \
    X(First_DunEr_16Age_1, "First_DunEr_16Age_1", 0) /* 224 */ \
    X(First_DunEr_16Age_2, "First_DunEr_16Age_2", 0) /* 225 */ \
    X(First_DunEr_Send_YHLF, "First_DunEr_Send_YHLF", 0) /* 226 */ \
    X(First_Father_Send_Trousseau, "First_Father_Send_Trousseau", 0) /* 227 */ \
    X(First_Girl_16Age, "First_Girl_16Age", 0) /* 228 */ \
    X(First_QinJianQuan_Exam, "First_QinJianQuan_Exam", 0) /* 229 */ \
    X(First_Father_Bring_Girl_Treat, "First_Father_Bring_Girl_Treat", 0) /* 230 */ \
    X(First_Like_Together_Father, "First_Like_Together_Father", 0) /* 231 */ \
    X(First_Meet_Actor, "First_Meet_Actor", 0) /* 232 */ \
    X(First_Fortune_Telling, "First_Fortune_Telling", 0) /* 233 */ \
    X(First_Steward_Food_1, "First_Steward_Food_1", 0) /* 234 */ \
    X(First_Steward_Food_2, "First_Steward_Food_2", 0) /* 235 */ \
    X(First_Steward_Food_2_Is_Eaten, "First_Steward_Food_2_Is_Eaten", 0) /* 236 */ \
    X(First_Steward_Food_3, "First_Steward_Food_3", 0) /* 237 */ \
    X(First_Steward_Dumpling_1, "First_Steward_Dumpling_1", 0) /* 238 */ \
    X(First_Steward_Dumpling_2, "First_Steward_Dumpling_2", 0) /* 239 */ \
    X(First_Steward_LazyToGo, "First_Steward_LazyToGo", 0) /* 240 */ \
    X(First_Steward_PickUp_Ball, "First_Steward_PickUp_Ball", 0) /* 241 */ \
    X(First_Steward_Is_PickUp_Ball, "First_Steward_Is_PickUp_Ball", 0) /* 242 */ \
    X(First_Meet_Tang_Steward, "First_Meet_Tang_Steward", 0) /* 243 */ \
    X(First_LuGongGong_Send_Money, "First_LuGongGong_Send_Money", 0) /* 244 */ \
    X(First_LuGongGong_Is_Accept_Bribes, "First_LuGongGong_Is_Accept_Bribes", 0) /* 245 */ \
    X(First_CJL_FollowLionHead_1, "First_CJL_FollowLionHead_1", 0) /* 246 */ \
    X(First_CJL_FollowLionHead_2, "First_CJL_FollowLionHead_2", 0) /* 247 */ \
    X(First_CJL_BecomeBoss, "First_CJL_BecomeBoss", 0) /* 248 */ \
    X(First_HHH_JJB_Fight_1, "First_HHH_JJB_Fight_1", 0) /* 249 */ \
    X(First_HHH_JJB_Fight_2, "First_HHH_JJB_Fight_2", 0) /* 250 */ \
    X(First_CJL_WuMian_Visit, "First_CJL_WuMian_Visit", 0) /* 251 */ \
    X(First_CJL_Appointment1, "First_CJL_Appointment1", 0) /* 252 */ \
    X(First_CJL_Appointment1_Is_Followed, "First_CJL_Appointment1_Is_Followed", 0) /* 253 */ \
    X(First_CJL_Appointment2, "First_CJL_Appointment2", 0) /* 254 */ \
    X(First_CJL_Celebrate_Faction_Promote, "First_CJL_Celebrate_Faction_Promote", 0) /* 255 */ \
    X(First_CJL_Become_Final_Boss, "First_CJL_Become_Final_Boss", 0) /* 256 */ \
    X(First_CJL_Drunk, "First_CJL_Drunk", 0) /* 257 */ \
    X(First_CJL_Is_Change_Clothes, "First_CJL_Is_Change_Clothes", 0) /* 258 */ \
    X(First_MSJ_Salon_DrinkTea, "First_MSJ_Salon_DrinkTea", 0) /* 259 */ \
    X(First_MSJ_Salon_Upgrade, "First_MSJ_Salon_Upgrade", 0) /* 260 */ \
    X(First_MSJ_OnTheRoof, "First_MSJ_OnTheRoof", 0) /* 261 */ \
    X(First_MSJ_OnGarden_Fiddle, "First_MSJ_OnGarden_Fiddle", 0) /* 262 */ \
    X(First_MSJ_Teach_Dance, "First_MSJ_Teach_Dance", 0) /* 263 */ \
    X(First_MSJ_CYJ_Encourage, "First_MSJ_CYJ_Encourage", 0) /* 264 */ \
    X(First_MSJ_Scones, "First_MSJ_Scones", 0) /* 265 */ \
    X(First_MSJ_Send_Clothes, "First_MSJ_Send_Clothes", 0) /* 266 */ \
    X(First_MSJ_PaoZhen, "First_MSJ_PaoZhen", 0) /* 267 */ \
    X(First_MSJ_Lady_Together, "First_MSJ_Lady_Together", 0) /* 268 */ \
    X(First_MSJ_Lady_Together_Is_Stop, "First_MSJ_Lady_Together_Is_Stop", 0) /* 269 */ \
    X(First_MSJ_Visit, "First_MSJ_Visit", 0) /* 270 */ \
    X(First_QXY_DunEr_Businessman_Arrested, "First_QXY_DunEr_Businessman_Arrested", 0) /* 271 */ \
    X(First_QXY_TZX_Find, "First_QXY_TZX_Find", 0) /* 272 */ \
    X(First_QXY_TZX_Seek, "First_QXY_TZX_Seek", 0) /* 273 */ \
    X(First_QXY_TZX_GoBack, "First_QXY_TZX_GoBack", 0) /* 274 */ \
    X(First_QXY_Find_Gun, "First_QXY_Find_Gun", 0) /* 275 */ \
    X(First_QXY_Girl_Chat, "First_QXY_Girl_Chat", 0) /* 276 */ \
    X(First_QXY_BeDriven_Event, "First_QXY_BeDriven_Event", 0) /* 277 */ \
    X(First_QXY_BeDriven_Is_Help, "First_QXY_BeDriven_Is_Help", 0) /* 278 */ \
    X(First_QXY_Repair_TimeMachine, "First_QXY_Repair_TimeMachine", 0) /* 279 */ \
    X(First_QXY_Treat, "First_QXY_Treat", 0) /* 280 */ \
    X(First_QXY_Repair_Complete_TimeMachine, "First_QXY_Repair_Complete_TimeMachine", 0) /* 281 */ \
    X(First_QXY_Perk, "First_QXY_Perk", 0) /* 282 */ \
    X(First_LongNv_LongYu, "First_LongNv_LongYu", 0) /* 283 */ \
    X(First_LongNv_LongYu_Is_Eaten, "First_LongNv_LongYu_Is_Eaten", 0) /* 284 */ \
    X(First_LongNv_LongYu_Wish, "First_LongNv_LongYu_Wish", 0) /* 285 */ \
    X(First_Meet_HongZhou, "First_Meet_HongZhou", 0) /* 286 */ \
    X(First_Meet_Qin_Jianquan, "First_Meet_Qin_Jianquan", 0) /* 287 */ \
    X(First_Meet_Barber, "First_Meet_Barber", 0) /* 288 */ \
    X(First_Father_Barber_Dispute, "First_Father_Barber_Dispute", 0) /* 289 */ \
    X(First_DunEr_Haircut, "First_DunEr_Haircut", 0) /* 290 */ \
    X(First_SendToken, "First_SendToken", 0) /* 291 */ \
    X(First_Hair_Handbill, "First_Hair_Handbill", 0) /* 292 */ \
    X(First_SendWuShuFu, "First_SendWuShuFu", 0) /* 293 */ \
    X(First_Open_ZhenSuo, "First_Open_ZhenSuo", 0) /* 294 */ \
    X(First_Open_SiShu, "First_Open_SiShu", 0) /* 295 */ \
    X(First_Open_ShouMu, "First_Open_ShouMu", 0) /* 296 */ \
    X(First_Open_NvPu, "First_Open_NvPu", 0) /* 297 */ \
    X(First_Open_FaShiZhuShou, "First_Open_FaShiZhuShou", 0) /* 298 */ \
    X(First_Open_HorseRing, "First_Open_HorseRing", 0) /* 299 */ \
    X(First_Open_QinFu, "First_Open_QinFu", 0) /* 300 */ \
    X(First_Send_Axe, "First_Send_Axe", 0) /* 301 */ \
    X(First_Gold_Silver_Axe, "First_Gold_Silver_Axe", 0) /* 302 */ \
    X(First_Girl_Birthday_1, "First_Girl_Birthday_1", 0) /* 303 */ \
    X(First_Girl_Birthday_2, "First_Girl_Birthday_2", 0) /* 304 */ \
    X(First_Girl_Birthday_3, "First_Girl_Birthday_3", 0) /* 305 */ \
    X(First_Girl_Birthday_4, "First_Girl_Birthday_4", 0) /* 306 */ \
    X(First_Girl_Birthday_5, "First_Girl_Birthday_5", 0) /* 307 */ \
    X(First_Girl_Birthday_6, "First_Girl_Birthday_6", 0) /* 308 */ \
    X(First_Father_Birthday_1, "First_Father_Birthday_1", 0) /* 309 */ \
    X(First_Father_Birthday_2, "First_Father_Birthday_2", 0) /* 310 */ \
    X(First_Father_Birthday_3, "First_Father_Birthday_3", 0) /* 311 */ \
    X(First_Father_Birthday_4, "First_Father_Birthday_4", 0) /* 312 */ \
    X(First_Father_Birthday_5, "First_Father_Birthday_5", 0) /* 313 */ \
    X(First_Father_Birthday_6, "First_Father_Birthday_6", 0) /* 314 */ \
    X(First_Mid_Autumn_1, "First_Mid_Autumn_1", 0) /* 315 */ \
    X(First_Mid_Autumn_2, "First_Mid_Autumn_2", 0) /* 316 */ \
    X(First_Mid_Autumn_3, "First_Mid_Autumn_3", 0) /* 317 */ \
    X(First_Mid_Autumn_4, "First_Mid_Autumn_4", 0) /* 318 */ \
    X(First_Mid_Autumn_5, "First_Mid_Autumn_5", 0) /* 319 */ \
    X(First_Mid_Autumn_6, "First_Mid_Autumn_6", 0) /* 320 */ \
    X(First_Chong_Yang_1, "First_Chong_Yang_1", 0) /* 321 */ \
    X(First_Chong_Yang_2, "First_Chong_Yang_2", 0) /* 322 */ \
    X(First_Chong_Yang_3, "First_Chong_Yang_3", 0) /* 323 */ \
    X(First_Chong_Yang_4, "First_Chong_Yang_4", 0) /* 324 */ \
    X(First_Chong_Yang_5, "First_Chong_Yang_5", 0) /* 325 */ \
    X(First_Chong_Yang_6, "First_Chong_Yang_6", 0) /* 326 */ \
    X(First_Alimony_1, "First_Alimony_1", 0) /* 327 */ \
    X(First_Alimony_2, "First_Alimony_2", 0) /* 328 */ \
    X(First_Alimony_3, "First_Alimony_3", 0) /* 329 */ \
    X(First_Alimony_4, "First_Alimony_4", 0) /* 330 */ \
    X(First_Alimony_5, "First_Alimony_5", 0) /* 331 */ \
    X(First_Alimony_6, "First_Alimony_6", 0) /* 332 */ \
    X(First_NewYear_1, "First_NewYear_1", 0) /* 333 */ \
    X(First_NewYear_2, "First_NewYear_2", 0) /* 334 */ \
    X(First_NewYear_3, "First_NewYear_3", 0) /* 335 */ \
    X(First_NewYear_4, "First_NewYear_4", 0) /* 336 */ \
    X(First_NewYear_5, "First_NewYear_5", 0) /* 337 */ \
    X(First_NewYear_6, "First_NewYear_6", 0) /* 338 */ \
    X(First_Meet_Businessman_1, "First_Meet_Businessman_1", 0) /* 339 */ \
    X(First_Meet_Businessman_2, "First_Meet_Businessman_2", 0) /* 340 */ \
    X(First_Meet_Businessman_3, "First_Meet_Businessman_3", 0) /* 341 */ \
    X(First_Meet_Businessman_4, "First_Meet_Businessman_4", 0) /* 342 */ \
    X(First_Meet_Businessman_5, "First_Meet_Businessman_5", 0) /* 343 */ \
    X(First_Meet_Businessman_6, "First_Meet_Businessman_6", 0) /* 344 */ \
    X(First_MaShu_0, "First_MaShu_0", 0) /* 345 */ \
    X(First_MaShu_1, "First_MaShu_1", 0) /* 346 */ \
    X(First_MaShu_2, "First_MaShu_2", 0) /* 347 */ \
    X(First_MaShu_3, "First_MaShu_3", 0) /* 348 */ \
    X(First_MaShu_4, "First_MaShu_4", 0) /* 349 */ \
    X(First_MaShu_5, "First_MaShu_5", 0) /* 350 */ \
    X(Every_Month_NeiWuFu_OpenClose, "Every_Month_NeiWuFu_OpenClose", 1) /* 351 */ \
    X(Every_Month_Eat, "Every_Month_Eat", 0) /* 352 */ \
    X(Every_Month_Donate, "Every_Month_Donate", 0) /* 353 */ \
    X(Every_Month_Evaluate, "Every_Month_Evaluate", 0) /* 354 */ \
    X(Every_Month_YuanBoFu, "Every_Month_YuanBoFu", 0) /* 355 */ \
    X(Every_Month_HorseRing, "Every_Month_HorseRing", 0) /* 356 */ \
    X(Every_Month_YunQiWeiFu, "Every_Month_YunQiWeiFu", 0) /* 357 */ \
    X(Every_Month_QinFu, "Every_Month_QinFu", 0) /* 358 */ \
    X(Every_Month_HuDong, "Every_Month_HuDong", 0) /* 359 */ \
    X(Every_Month_Meng_SanJian, "Every_Month_Meng_SanJian", 0) /* 360 */ \
    X(Every_Month_Qiu_Xingyu, "Every_Month_Qiu_Xingyu", 0) /* 361 */ \
    X(Every_Month_ZhuXiaoLiu, "Every_Month_ZhuXiaoLiu", 0) /* 362 */ \
    X(Every_Month_LiConger, "Every_Month_LiConger", 0) /* 363 */ \
    X(Every_Year_HuangBang, "Every_Year_HuangBang", -1) /* 364 */ \
    X(Every_Year_DuanWuJie, "Every_Year_DuanWuJie", 0) /* 365 */ \
    X(GemLane_Leaflet_1, "GemLane_Leaflet_1", 0) /* 366 */ \
    X(GemLane_Leaflet_2, "GemLane_Leaflet_2", 0) /* 367 */ \
    X(GemLane_Leaflet_3, "GemLane_Leaflet_3", 0) /* 368 */ \
    X(GemLane_Leaflet_4, "GemLane_Leaflet_4", 0) /* 369 */ \
    X(GemLane_Leaflet_5, "GemLane_Leaflet_5", 0) /* 370 */ \
    X(GemLane_Update_Prop, "GemLane_Update_Prop", 0) /* 371 */ \
    X(Faction_Strength0, "factionStrength0", 160) /* 372 */ \
    X(Faction_Strength1, "factionStrength1", 220) /* 373 */ \
    X(Faction_Strength2, "factionStrength2", 150) /* 374 */ \
    X(Faction_Strength3, "factionStrength3", 170) /* 375 */ \
    X(Faction_Strength4, "factionStrength4", 90) /* 376 */ \
    X(Faction_Strength5, "factionStrength5", 110) /* 377 */ \
    X(Girl_Bath_Count, "Girl_Bath_Count", 0) /* 378 */ \
    X(Girl_Ill_Count, "Girl_Ill_Count", 0) /* 379 */ \
    X(Girl_Risk_Count, "Girl_Risk_Count", 0) /* 380 */ \
    X(Kill_Enemy_Count, "Kill_Enemy_Count", 0) /* 381 */ \
    X(Kan_LongZhou_Count, "Kan_LongZhou_Count", 0) /* 382 */ \
    X(Girl_Father_Chat_Count, "Girl_Father_Chat_Count", 0) /* 383 */ \
    X(Steward_Rescued_Girl_Count, "Steward_Rescued_Girl_Count", 0) /* 384 */ \
    X(Haircut_Count, "Haircut_Count", 0) /* 385 */ \
    X(Special_YQL, "Special_YQL", 0) /* 386 */ \
    X(Special_HZW, "Special_HZW", 0) /* 387 */ \
    X(Special_HGZY, "Special_HGZY", 0) /* 388 */ \
    X(Special_CFEB, "Special_CFEB", 0) /* 389 */ \
    X(Special_LLSJ, "Special_LLSJ", 0) /* 390 */ \
    X(Special_SMDH, "Special_SMDH", 0) /* 391 */ \
    X(Special_BZSM1, "Special_BZSM1", 0) /* 392 */ \
    X(Special_BZSM2, "Special_BZSM2", 0) /* 393 */ \
    X(Special_BZSM3, "Special_BZSM3", 0) /* 394 */ \
    X(Special_JJHD, "Special_JJHD", 0) /* 395 */ \
    X(Special_SJ, "Special_SJ", 0) /* 396 */ \
    X(Special_XM, "Special_XM", 0) /* 397 */ \
    X(Special_GYZX, "Special_GYZX", 0) /* 398 */ \
    X(Special_RMSJ, "Special_RMSJ", 0) /* 399 */ \
    X(Special_KBR, "Special_KBR", 0) /* 400 */ \
    X(Special_XSQ, "Special_XSQ", 0) /* 401 */ \
    X(Special_QFL, "Special_QFL", 0) /* 402 */ \
    X(Every_Month_Father_GiveMoney, "Every_Month_Father_GiveMoney", 0) /* 403 */ \
    X(Every_Month_Father_CharOrCriticize, "Every_Month_Father_CharOrCriticize", 0) /* 404 */ \
    X(Every_Month_Brother_Talk, "Every_Month_Brother_Talk", 0) /* 405 */ \
    X(Every_Month_Brother_FactionEvent, "Every_Month_Brother_FactionEvent", 0) /* 406 */ \
    X(Every_Month_Brother_CleanRoom, "Every_Month_Brother_CleanRoom", 0) /* 407 */ \
    X(Buy_MingGuWu_Clothes, "Buy_MingGuWu_Clothes", 0) /* 408 */ \
    X(Buy_TianZhuFang_Clothes, "Buy_TianZhuFang_Clothes", 0) /* 409 */ \
    X(Buy_Duner_ExtentPackage, "Buy_Duner_ExtentPackage", 0) /* 410 */ \
    X(Buy_LiConger_ExtentPackage, "Buy_LiConger_ExtentPackage", 0) /* 411 */ \
    X(Buy_HongZhan_ExtentPackage, "Buy_HongZhan_ExtentPackage", 0) /* 412 */ \
    X(Buy_HongLi_ExtentPackage, "Buy_HongLi_ExtentPackage", 0) /* 413 */ \
    X(Buy_HongZhou_ExtentPackage, "Buy_HongZhou_ExtentPackage", 0) /* 414 */ \
    X(Buy_ZhuXiaoliu_ExtentPackage, "Buy_ZhuXiaoliu_ExtentPackage", 0) /* 415 */ \
    X(Buy_JingXian_ExtentPackage, "Buy_JingXian_ExtentPackage", 0) /* 416 */ \
    X(Buy_GuNanjue_ExtentPackage, "Buy_GuNanjue_ExtentPackage", 0) /* 417 */

// These 58 rows fill slots 442 to 499: the row marked 442 sits at index 441 of the flag list, and
// First_Event_n is at slot 449 + n, so First_Event_50 ends at 499. X is the name of another macro:
// event.cpp turns the rows into text and default pairs, this header turns them into constants, and
// both uses stay in step. Rows carry block comments because a line comment would swallow the rows
// joined on by the backslashes. When the slot save's list is shorter, the flags past its end keep
// the third argument, here 0 throughout.
#define JH_STORY_FLAGS_AFTER_TRAVEL(X) \
    X(Enter_WanGuKu_Count, "Enter_WanGuKu_Count", 0) /* 442 */ \
    X(Enter_YueLaoXiao_Count, "Enter_YueLaoXiao_Count", 0) /* 443 */ \
    X(Enter_ChangChunTing_Count, "Enter_ChangChunTing_Count", 0) /* 444 */ \
    X(Enter_YeZhuLin_Count, "Enter_YeZhuLin_Count", 0) /* 445 */ \
    X(Enter_HuXinHu_Count, "Enter_HuXinHu_Count", 0) /* 446 */ \
    X(Enter_YunDingShan_Count, "Enter_YunDingShan_Count", 0) /* 447 */ \
    X(Enter_YeCaoPo_Count, "Enter_YeCaoPo_Count", 0) /* 448 */ \
    X(Enter_ChengJiaoBei_Count, "Enter_ChengJiaoBei_Count", 0) /* 449 */ \
    X(First_Event_1, "First_Event_1", 0) /* 450 */ \
    X(First_Event_2, "First_Event_2", 0) /* 451 */ \
    X(First_Event_3, "First_Event_3", 0) /* 452 */ \
    X(First_Event_4, "First_Event_4", 0) /* 453 */ \
    X(First_Event_5, "First_Event_5", 0) /* 454 */ \
    X(First_Event_6, "First_Event_6", 0) /* 455 */ \
    X(First_Event_7, "First_Event_7", 0) /* 456 */ \
    X(First_Event_8, "First_Event_8", 0) /* 457 */ \
    X(First_Event_9, "First_Event_9", 0) /* 458 */ \
    X(First_Event_10, "First_Event_10", 0) /* 459 */ \
    X(First_Event_11, "First_Event_11", 0) /* 460 */ \
    X(First_Event_12, "First_Event_12", 0) /* 461 */ \
    X(First_Event_13, "First_Event_13", 0) /* 462 */ \
    X(First_Event_14, "First_Event_14", 0) /* 463 */ \
    X(First_Event_15, "First_Event_15", 0) /* 464 */ \
    X(First_Event_16, "First_Event_16", 0) /* 465 */ \
    X(First_Event_17, "First_Event_17", 0) /* 466 */ \
    X(First_Event_18, "First_Event_18", 0) /* 467 */ \
    X(First_Event_19, "First_Event_19", 0) /* 468 */ \
    X(First_Event_20, "First_Event_20", 0) /* 469 */ \
    X(First_Event_21, "First_Event_21", 0) /* 470 */ \
    X(First_Event_22, "First_Event_22", 0) /* 471 */ \
    X(First_Event_23, "First_Event_23", 0) /* 472 */ \
    X(First_Event_24, "First_Event_24", 0) /* 473 */ \
    X(First_Event_25, "First_Event_25", 0) /* 474 */ \
    X(First_Event_26, "First_Event_26", 0) /* 475 */ \
    X(First_Event_27, "First_Event_27", 0) /* 476 */ \
    X(First_Event_28, "First_Event_28", 0) /* 477 */ \
    X(First_Event_29, "First_Event_29", 0) /* 478 */ \
    X(First_Event_30, "First_Event_30", 0) /* 479 */ \
    X(First_Event_31, "First_Event_31", 0) /* 480 */ \
    X(First_Event_32, "First_Event_32", 0) /* 481 */ \
    X(First_Event_33, "First_Event_33", 0) /* 482 */ \
    X(First_Event_34, "First_Event_34", 0) /* 483 */ \
    X(First_Event_35, "First_Event_35", 0) /* 484 */ \
    X(First_Event_36, "First_Event_36", 0) /* 485 */ \
    X(First_Event_37, "First_Event_37", 0) /* 486 */ \
    X(First_Event_38, "First_Event_38", 0) /* 487 */ \
    X(First_Event_39, "First_Event_39", 0) /* 488 */ \
    X(First_Event_40, "First_Event_40", 0) /* 489 */ \
    X(First_Event_41, "First_Event_41", 0) /* 490 */ \
    X(First_Event_42, "First_Event_42", 0) /* 491 */ \
    X(First_Event_43, "First_Event_43", 0) /* 492 */ \
    X(First_Event_44, "First_Event_44", 0) /* 493 */ \
    X(First_Event_45, "First_Event_45", 0) /* 494 */ \
    X(First_Event_46, "First_Event_46", 0) /* 495 */ \
    X(First_Event_47, "First_Event_47", 0) /* 496 */ \
    X(First_Event_48, "First_Event_48", 0) /* 497 */ \
    X(First_Event_49, "First_Event_49", 0) /* 498 */ \
    X(First_Event_50, "First_Event_50", 0) /* 499 */

// Turns one row into a string constant and ignores the default status, which only the flag tables
// in event.cpp use. The constant and its text are separate arguments because they can differ:
// First_Start_Explain holds "startExplain" and First_SendMeal holds "firstSendMeal". Code should
// therefore pass the constant and not spell its name out as a string. The constants are plain
// character pointers, so comparing two with == compares addresses; compare the characters instead.
// Being inline, each constant is one object across all sources that include this header. The
// semicolon is part of the macro, so the expansions below need none.
#define JH_STORY_FLAG_CONSTANT(constant, text, status) inline constexpr const char* constant = text;
// The two expansions declare 417 + 58 = 475 constants in namespace game; the 24 travel records
// between them get none and are named through First_LvYou_Format. A constant listed twice stops
// the compile as a redefinition, but two rows with the same text would compile, so keep the texts
// distinct by hand. Swapping these two expansions would not touch the save format: slot order
// comes from event.cpp, which builds the first list, appends the travel records and then appends
// the second. The list macros must stay defined after this point because event.cpp expands them
// again, while the helper is dropped.
JH_STORY_FLAGS_BEFORE_TRAVEL(JH_STORY_FLAG_CONSTANT)
JH_STORY_FLAGS_AFTER_TRAVEL(JH_STORY_FLAG_CONSTANT)
#undef JH_STORY_FLAG_CONSTANT

// Name format of the travel records of one play (slots 418 to 441, index 0 to 23).
inline constexpr const char* First_LvYou_Format = "firstLvYou%d";
// appendStoryFlagsFromTravel counts i from 0 to 23 and gives record i slot 418 + i, so
// "firstLvYou5" is slot 423, at index 422 of the flag list. The name is made with snprintf from
// the format above, so that format must keep exactly one integer placeholder. Raising this to 25
// would push Enter_WanGuKu_Count from slot 442 to 443, and it would then take the status stored
// for Enter_YueLaoXiao_Count. The count check in event.cpp stops such a change from compiling
// while Story_Flag_Count stays 499. This is not LvYou_Count, which sizes a cross-play group.
inline constexpr int LvYou_Record_Count = 24;
// Total number of story flags, and the slot (counted from 1) where the travel records start.
inline constexpr int Story_Flag_Count = 499;
// Slots count from 1 but the flag list and the saved array count from 0, so the record in slot 418
// is at index 417. The build places the records purely by appending; event.cpp uses this number
// only in a compile-time check that the first list has 418 - 1 = 417 rows. A second check adds 417
// + 24 + 58 and compares the sum with Story_Flag_Count, 499. Both checks compare counts, not
// order: two swapped rows, or one removed and another added in the same list, still compile yet
// attach old saved statuses to the wrong flags.
inline constexpr int First_LvYou_Slot = 418;

// Sizes of the cross-play flag groups, in the order of the list.
inline constexpr int Bad_Ending_Count = 3;
// The cross-play list is saved as bare statuses without names, so a group's place depends on the
// sizes of the groups before it. Three badEnding entries take positions 0 to 2, which puts
// "worldEnding0" at 3 and "worldEnding1" at 4. Numbering restarts at 0 in each group. Changing
// this count moves every later group: with 3, "worldEnding2" would take position 5 and read the
// status an existing record holds for "professionEnding0", and the remaining entries would each be
// off by one. Nothing at compile time catches that, since the total below follows the change.
inline constexpr int World_Ending_Count = 2;
// Holds positions 5 to 76, so "professionEnding10" is at 5 + 10 = 15. buildOverallSituation first
// creates every flag with status 0 and then lays the stored list over them from the front. A
// record with only 10 entries therefore reaches position 9, which is "professionEnding4";
// "professionEnding5" and everything after it stay 0. A global record with no
// overallSituationEvent array, or one that is not an object, leaves all the flags at 0 in the same
// way, so a fresh record needs no special case.
inline constexpr int Profession_Ending_Count = 72;
// Holds positions 77 to 117, from "marriageEnding0" to "marriageEnding40". A stored entry that is
// not a whole number still uses up its position: if entry 77 were text, "marriageEnding0" would
// stay 0 and entry 78 would still go to "marriageEnding1". Whoever edits or repairs the stored
// list must therefore keep a placeholder for a bad entry and not delete it, because a deletion
// would shift every later status one flag forward.
inline constexpr int Marriage_Ending_Count = 41;
// Holds positions 118 to 152, "firstLvYou0" to "firstLvYou34". The first 24 names also exist as
// story flags, so "firstLvYou0" is both position 118 of the cross-play list and slot 418 of the
// slot save. They are separate objects in separate registries, and the build does not copy a
// status from one to the other: the story flag is read from DefaultTxt and the cross-play flag
// from RecordTxt. Indexes 24 to 34 exist only here. When looking up such a name, choose the
// registry first, since the name alone does not tell which of the two is meant.
inline constexpr int LvYou_Count = 35;
// Holds the last positions, 153 to 452, as "firstMonster0" to "firstMonster299". It also feeds
// Event::Fallback_Monster_Rows, so a change here alters the fallback number of monster counters
// too. The counters are a different registry, named "monster0" and up, and are normally sized by
// the row count of the monster table. A table of 320 rows gives 320 counters but still 300 flags
// in this group, and one of 280 rows gives 280 counters beside the same 300 flags. Do not assume
// that an index valid for one list is valid for the other.
inline constexpr int Monster_Count = 300;
// The running sum gives each group's starting position: 3, 5, 77, 118, 153 and finally 453 as the
// total. buildOverallSituation uses the total only to reserve space; the number of flags really
// made comes from its own table of name formats and counts, which must list the same groups in the
// same order. No compile-time check ties the two together. A new group therefore has to be added
// in both places, and at the end, after the monsters: existing records then simply run out before
// it and its flags start at 0.
inline constexpr int Overall_Situation_Count = Bad_Ending_Count + World_Ending_Count +
                                               Profession_Ending_Count + Marriage_Ending_Count +
                                               LvYou_Count + Monster_Count;  // 453

// Keeps no data of its own: the state is in the three registries and in the two JSON records, and
// these static functions move statuses between them. The loading screen triggers the build once it
// has read the slot save. Saving must come before releaseEventData, which empties the registries.
// Cross-play statuses are rebuilt from RecordTxt, not from the copy saveEventData puts in
// DefaultTxt, so a change survives the next initEventData only if
// copyOverallSituationEventToRecord ran first. The story flag and monster lists make the round
// trip through DefaultTxt alone.
class Event {
public:
    // Rebuilds the story flags, the cross-play flags and the monster counters from the
    // current records (`DefaultTxt` and `RecordTxt`). Whatever was set since the last save or
    // load is replaced. The new-game flag changes nothing in the build; it says who asks.
    static void initEventData(bool newGame);
    // Writes the three registries into the slot-save record's lists `gameEvent`,
    // `overallSituationEvent` and `monsterEvent` (not the file). A registry that does not
    // exist leaves its list as it is.
    static void saveEventData();
    // Drops the three registries.
    static void releaseEventData();

    // The whole-game save and the ending sequence: when the cross-play flags exist, the global
    // record's `overallSituationEvent` becomes their 453 statuses. The caller writes the file
    // afterwards (common::SaveUserRecordData). Returns whether the list was copied.
    static bool copyOverallSituationEventToRecord();

    // Gives the loading screen (and the main menu's continue, through it) this build. Done at
    // start-up by the story engine itself; calling it again changes nothing.
    static void registerWithLoader();

    // How many monster counters a build makes when the monster table is not loaded.
    static constexpr int Fallback_Monster_Rows = Monster_Count;
};

}  // namespace game
