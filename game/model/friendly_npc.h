// The seventeen befriendable characters: favour and the number of gifts each has received,
// kept in a class-wide list in a fixed order (the order of the slot save's friendlyNPC pairs).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

// Name keys of the befriendable characters, in the fixed order.
inline constexpr const char* Hong_Zhou = "HongZhou";
inline constexpr const char* Dun_Er = "DunEr";
inline constexpr const char* Jing_Xian = "JingXian";
inline constexpr const char* Shuang_Er = "ShuangEr";
inline constexpr const char* Qiu_Xingyu = "QiuXingyu";
inline constexpr const char* Chen_Jialuo = "ChenJialuo";
inline constexpr const char* Meng_Sanjian = "MengSanjian";
inline constexpr const char* Qin_JianQuan = "QinJianquan";
inline constexpr const char* Lu_GongGong = "LuGongGong";
inline constexpr const char* Hong_Zhan = "HongZhan";
inline constexpr const char* Lv_SiNiang = "LvSiNiang";
inline constexpr const char* Fang_ShiYu = "FangShiYu";
inline constexpr const char* Zhu_XiaoLiu = "ZhuXiaoLiu";
inline constexpr const char* Yu_LianCheng = "YuLianCheng";
inline constexpr const char* Li_CongEr = "LiCongEr";
inline constexpr const char* Gu_NanJue = "GuNanJue";
inline constexpr const char* RuoBai_DuoJie = "RuoBaiDuoJie";

class FriendlyNPC {
public:
    using Ptr = std::shared_ptr<FriendlyNPC>;

    // The name keys in the fixed order, with each character's speaker id.
    struct Member {
        const char* name;
        int speakerId;
    };
    static const std::vector<Member>& members();

    static Ptr create(const std::string& name, int favour, int gifts);

    const std::string& getName() const { return m_Name; }
    void setName(const std::string& name) { m_Name = name; }
    int getFriendlyAttr() const { return m_FriendlyAttr; }
    void setFriendlyAttr(int n) { m_FriendlyAttr = n; }
    int getSendGiftAttr() const { return m_SendGifAttr; }
    void setSendGiftAttr(int n) { m_SendGifAttr = n; }

    // The list of the play; empty before initFriendlyNPC and after releaseFriendlyNPCData.
    static std::vector<Ptr> m_FriendlyNPCArray;

    // Builds the list (when there is none) and loads the saved [favour, gifts] pairs.
    static void initFriendlyNPC();
    // The record with that name key, or nullptr.
    static Ptr getFriendlyNPCByName(const std::string& name);
    // "<name>_FAttr": favour; "<name>_GAttr": gifts; -1 for any other key or an unknown name.
    static int getFriendlyNPCAttr(const std::string& key);
    // Rewrites the slot save's friendlyNPC with one pair per character, in list order.
    static void saveFriendlyNPCData();
    static void releaseFriendlyNPCData();

private:
    std::string m_Name;
    int m_FriendlyAttr = 0;
    int m_SendGifAttr = 0;
};

}  // namespace game
