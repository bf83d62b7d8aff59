// Japanese, Korean and Chinese names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 30 entries: JPN
const char* const kFirstJPN[] = {
    "Hiroshi", "Takashi", "Kenji", "Yuki", "Daiki", "Haruto", "Sota", "Ren", "Yuto", "Kenta",
    "Shota", "Ryota", "Takumi", "Kaito", "Riku", "Hayato", "Naoki", "Kazuki", "Yusuke",
    "Tatsuya", "Makoto", "Shun", "Koji", "Satoshi", "Tomoya", "Yuya", "Masato", "Ryo", "Sho",
    "Taiga",
};

// women's first names, 30 entries: JPN
const char* const kFirstWomenJPN[] = {
    "Yui", "Aoi", "Hina", "Sakura", "Yuna", "Mei", "Rin", "Akari", "Haruka", "Misaki", "Nanami",
    "Ayaka", "Mio", "Saki", "Miyu", "Riko", "Kana", "Yuka", "Emi", "Nana", "Mai", "Asuka",
    "Chihiro", "Kaori", "Naomi", "Megumi", "Tomomi", "Yoko", "Keiko", "Ayumi",
};

// surnames, 62 entries: JPN
const char* const kSurJPN[] = {
    "Sato", "Suzuki", "Takahashi", "Tanaka", "Watanabe", "Ito", "Yamamoto", "Nakamura",
    "Kobayashi", "Kato", "Yoshida", "Yamada", "Sasaki", "Yamaguchi", "Matsumoto", "Inoue",
    "Kimura", "Hayashi", "Shimizu", "Yamazaki", "Mori", "Abe", "Ikeda", "Hashimoto",
    "Yamashita", "Ishikawa", "Nakajima", "Maeda", "Fujita", "Ogawa", "Goto", "Okada",
    "Hasegawa", "Murakami", "Kondo", "Ishii", "Saito", "Sakamoto", "Endo", "Aoki", "Fujii",
    "Nishimura", "Fukuda", "Ota", "Miura", "Okamoto", "Matsuda", "Nakagawa", "Nakano", "Harada",
    "Ono", "Tamura", "Takeuchi", "Kaneko", "Wada", "Nakayama", "Ishida", "Ueda", "Morita",
    "Hara", "Shibata", "Sakai",
};

// men's first names, 23 entries: KOR
const char* const kFirstKOR[] = {
    "Minjun", "Seojun", "Dohyun", "Jiho", "Junseo", "Hajun", "Yejun", "Jiwoo", "Sunwoo",
    "Hyunwoo", "Jaehyun", "Sungmin", "Jihoon", "Taeyang", "Donghyun", "Minho", "Jinwoo",
    "Seungho", "Youngjae", "Kyungmin", "Sangwoo", "Woojin", "Hyunsoo",
};

// women's first names, 28 entries: KOR
const char* const kFirstWomenKOR[] = {
    "Seoyeon", "Jiwoo", "Seoyun", "Jiyu", "Haeun", "Hayoon", "Minseo", "Jiyoon", "Yuna",
    "Chaewon", "Soyeon", "Jimin", "Yerin", "Subin", "Eunji", "Hyejin", "Minji", "Sujin",
    "Yujin", "Dahye", "Nayeon", "Yeji", "Sohee", "Jieun", "Hyunjoo", "Eunbi", "Seulgi", "Jisoo",
};

// surnames, 30 entries: KOR
const char* const kSurKOR[] = {
    "Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han", "Oh",
    "Seo", "Shin", "Kwon", "Hwang", "Ahn", "Song", "Jeon", "Hong", "Yoo", "Ko", "Moon", "Yang",
    "Son", "Bae", "Baek", "Heo", "Nam", "Shim",
};

// women's first names, 20 entries: PRK
const char* const kFirstWomenPRK[] = {
    "Kyonghui", "Chunhwa", "Oksun", "Hyangmi", "Yongae", "Myongok", "Kumsil", "Unjong",
    "Songhui", "Ryonhwa", "Solju", "Jingyong", "Yongsim", "Kyongae", "Sunhui", "Myonghwa",
    "Okhui", "Chunok", "Kumok", "Hyeyong",
};

// men's first names, 29 entries: CHN
const char* const kFirstCHN[] = {
    "Wei", "Jun", "Hao", "Lei", "Tao", "Ming", "Jie", "Yang", "Bo", "Chao", "Peng", "Bin",
    "Gang", "Qiang", "Xin", "Yu", "Long", "Feng", "Jian", "Kai", "Zhen", "Yi", "Rui", "Cheng",
    "Hui", "Zhiwei", "Haoran", "Yuxuan", "Zihan",
};

// women's first names, 26 entries: CHN
const char* const kFirstWomenCHN[] = {
    "Li", "Fang", "Jing", "Min", "Yan", "Xiu", "Ying", "Hua", "Mei", "Lan", "Xiaoyu", "Yuxin",
    "Zixuan", "Yutong", "Shiyu", "Xinyi", "Jiayi", "Ruoxi", "Yiran", "Mengyao", "Lili", "Na",
    "Ting", "Qian", "Hong", "Xue",
};

// surnames, 44 entries: CHN
const char* const kSurCHN[] = {
    "Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Huang", "Zhao", "Wu", "Zhou", "Xu", "Sun",
    "Ma", "Zhu", "Hu", "Guo", "He", "Gao", "Lin", "Luo", "Zheng", "Liang", "Xie", "Song",
    "Tang", "Han", "Feng", "Deng", "Cao", "Peng", "Zeng", "Xiao", "Tian", "Dong", "Pan", "Yuan",
    "Cai", "Jiang", "Yu", "Du", "Ye", "Cheng", "Wei", "Su",
};

}  // namespace namepool
