// Names of the Philippines, Vietnam, Thailand and Myanmar for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 16 entries: PHI
const char* const kFirstPHI[] = {
    "Jose", "Juan", "Mark", "John", "Michael", "Paolo", "Miguel", "Carlo", "Rafael", "Angelo",
    "Christian", "Jerome", "Kevin", "Ramon", "Joshua", "Adrian",
};

// women's first names, 20 entries: PHI
const char* const kFirstWomenPHI[] = {
    "Maria", "Angel", "Princess", "Jasmine", "Kristine", "Joy", "Grace", "Camille", "Nicole",
    "Patricia", "Andrea", "Bea", "Kathryn", "Carmela", "Liza", "Rowena", "Marites", "Janine",
    "Trisha", "Mae",
};

// surnames, 16 entries: PHI
const char* const kSurPHI[] = {
    "Santos", "Reyes", "Cruz", "Bautista", "Ocampo", "Garcia", "Mendoza", "Torres", "Tomas",
    "Andrada", "Castillo", "Flores", "Villanueva", "Ramos", "Castro", "Rivera",
};

// men's first names, 16 entries: VIE
const char* const kFirstVIE[] = {
    "Minh", "Anh", "Duc", "Huy", "Khang", "Phuc", "Quang", "Tuan", "Hoang", "Long", "Nam",
    "Thanh", "Trung", "Hieu", "Dung", "Bao",
};

// women's first names, 20 entries: VIE
const char* const kFirstWomenVIE[] = {
    "Linh", "Lan", "Mai", "Huong", "Trang", "Ngoc", "Thao", "Hoa", "Thu", "Ha", "Phuong", "Vy",
    "Nhung", "Yen", "Tam", "Hanh", "Nga", "Trinh", "Uyen", "Chau",
};

// surnames, 16 entries: VIE
const char* const kSurVIE[] = {
    "Nguyen", "Tran", "Le", "Pham", "Hoang", "Huynh", "Phan", "Vu", "Vo", "Dang", "Bui", "Do",
    "Ho", "Ngo", "Duong", "Ly",
};

// men's first names, 16 entries: THA
const char* const kFirstTHA[] = {
    "Somchai", "Somsak", "Anan", "Prasert", "Chaiwat", "Kittisak", "Sompong", "Surachai",
    "Nattapong", "Thanawat", "Wichai", "Apichat", "Pongsak", "Wirat", "Narong", "Jirayu",
};

// women's first names, 20 entries: THA
const char* const kFirstWomenTHA[] = {
    "Siriporn", "Kanokwan", "Pranee", "Malee", "Suda", "Wanida", "Orathai", "Ratana", "Sunisa",
    "Nattaya", "Chutima", "Kannika", "Pimchanok", "Araya", "Sasithorn", "Duangjai", "Jintana",
    "Porntip", "Supaporn", "Waraporn",
};

// surnames, 14 entries: THA
const char* const kSurTHA[] = {
    "Saetang", "Srisuk", "Wongsawat", "Chaiyaporn", "Boonmee", "Thongchai", "Rattanakorn",
    "Suksawat", "Phromma", "Kaewkla", "Sukprasert", "Jaidee", "Chanthara", "Inthong",
};

// men's first names, 16 entries: MYA
const char* const kFirstMYA[] = {
    "Aung", "Kyaw", "Min", "Zaw", "Htet", "Thiha", "Naing", "Soe", "Myo", "Win", "Hlaing",
    "Thant", "Ko", "Tun", "Thura", "Nyein",
};

// women's first names, 20 entries: MYA
const char* const kFirstWomenMYA[] = {
    "Aye", "Su", "Thandar", "Khin", "May", "Nilar", "Ei", "Hnin", "Thin", "Wai", "Yadanar",
    "Zin", "Myat", "Phyu", "Sandar", "Moe", "Cho", "Nwe", "Thida", "Khaing",
};

// surnames, 16 entries: MYA
const char* const kSurMYA[] = {
    "Aung", "Kyaw", "Htun", "Myint", "Win", "Naing", "Thein", "Oo", "Soe", "Maung", "Zaw",
    "Lwin", "Tun", "Hlaing", "Nyunt", "Thant",
};

}  // namespace namepool
