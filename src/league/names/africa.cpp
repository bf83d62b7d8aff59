// Names of the African nations for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 16 entries: EGY
const char* const kFirstEGY[] = {
    "Mohamed", "Ahmed", "Mahmoud", "Mostafa", "Omar", "Youssef", "Karim", "Tarek", "Hassan",
    "Amr", "Khaled", "Ali", "Sherif", "Hossam", "Ibrahim", "Walid",
};

// women's first names, 20 entries: EGY
const char* const kFirstWomenEGY[] = {
    "Nour", "Fatma", "Mariam", "Aya", "Salma", "Yasmin", "Heba", "Dina", "Rana", "Mona", "Nada",
    "Shaimaa", "Esraa", "Reem", "Amira", "Hana", "Farida", "Menna", "Laila", "Rania",
};

// surnames, 16 entries: EGY
const char* const kSurEGY[] = {
    "Mohamed", "Ahmed", "Hassan", "Ibrahim", "Mahmoud", "Abdelrahman", "Saleh", "Mostafa",
    "Fathy", "Gamal", "Shawky", "Hamdy", "Soliman", "Farouk", "Naguib", "Mansour",
};

// men's first names, 16 entries: NGR
const char* const kFirstNGA[] = {
    "Chukwuemeka", "Emeka", "Oluwaseun", "Tunde", "Chinedu", "Ikenna", "Obinna", "Ayodele",
    "Babatunde", "Ifeanyi", "Musa", "Ibrahim", "Segun", "Uche", "Femi", "Kelechi",
};

// women's first names, 20 entries: NGR
const char* const kFirstWomenNGR[] = {
    "Chioma", "Ngozi", "Adaeze", "Funmilayo", "Oluwakemi", "Amaka", "Folake", "Yetunde",
    "Aisha", "Blessing", "Chiamaka", "Ifeoma", "Nneka", "Temitope", "Bukola", "Zainab",
    "Halima", "Ebere", "Titilayo", "Uchechi",
};

// surnames, 16 entries: NGR
const char* const kSurNGA[] = {
    "Okafor", "Adeyemi", "Okonkwo", "Eze", "Balogun", "Ogunleye", "Nwosu", "Bello", "Abubakar",
    "Okoro", "Afolabi", "Chukwu", "Adebayo", "Obi", "Nwachukwu", "Olawale",
};

// men's first names, 16 entries: CIV
const char* const kFirstCIV[] = {
    "Kouassi", "Yao", "Koffi", "Konan", "Ibrahim", "Seydou", "Moussa", "Didier", "Yaya",
    "Wilfried", "Serge", "Franck", "Eric", "Jean", "Arnaud", "Souleymane",
};

// women's first names, 20 entries: CIV
const char* const kFirstWomenCIV[] = {
    "Aya", "Adjoua", "Affoue", "Akissi", "Amenan", "Mariam", "Fatou", "Aminata", "Awa",
    "Salimata", "Nadia", "Grace", "Esther", "Prisca", "Larissa", "Christelle", "Estelle",
    "Nathalie", "Laetitia", "Josiane",
};

// surnames, 16 entries: CIV
const char* const kSurCIV[] = {
    "Kouame", "Kone", "Traore", "Ouattara", "Coulibaly", "Bamba", "Toure", "Diabate", "Yao",
    "Kouassi", "Konan", "Gbagbo", "Kacou", "Aka", "Kouadio", "Dosso",
};

// men's first names, 16 entries: GHA
const char* const kFirstGHA[] = {
    "Kwame", "Kofi", "Kwabena", "Kwaku", "Yaw", "Kwasi", "Kojo", "Emmanuel", "Samuel", "Daniel",
    "Isaac", "Prince", "Richard", "Michael", "Ebenezer", "Frank",
};

// women's first names, 20 entries: GHA
const char* const kFirstWomenGHA[] = {
    "Abena", "Akosua", "Ama", "Adwoa", "Afua", "Yaa", "Akua", "Esi", "Efua", "Ewurabena",
    "Abigail", "Gifty", "Priscilla", "Mavis", "Comfort", "Joyce", "Vida", "Rita", "Linda",
    "Patience",
};

// surnames, 16 entries: GHA
const char* const kSurGHA[] = {
    "Mensah", "Owusu", "Boateng", "Asante", "Osei", "Appiah", "Agyeman", "Addo", "Darko",
    "Ansah", "Amoah", "Ofori", "Acheampong", "Quaye", "Annan", "Sarpong",
};

// men's first names, 16 entries: KEN
const char* const kFirstKEN[] = {
    "David", "John", "Peter", "James", "Joseph", "Daniel", "Brian", "Kevin", "Dennis", "Samuel",
    "Kiprono", "Kipchoge", "Otieno", "Mwangi", "Kamau", "Wanjiru",
};

// women's first names, 20 entries: KEN
const char* const kFirstWomenKEN[] = {
    "Mary", "Grace", "Faith", "Mercy", "Esther", "Jane", "Ann", "Wanjiku", "Akinyi", "Achieng",
    "Njeri", "Wambui", "Chebet", "Jepchirchir", "Atieno", "Nyambura", "Naliaka", "Halima",
    "Zawadi", "Imani",
};

// surnames, 16 entries: KEN
const char* const kSurKEN[] = {
    "Mwangi", "Otieno", "Kamau", "Kariuki", "Njoroge", "Odhiambo", "Kiprop", "Kimani", "Wafula",
    "Mutua", "Ochieng", "Chebet", "Koech", "Rotich", "Kiplagat", "Omondi",
};

// men's first names, 16 entries: TUN
const char* const kFirstTUN[] = {
    "Mohamed", "Ahmed", "Ali", "Youssef", "Amine", "Mehdi", "Anis", "Bilel", "Hamza", "Karim",
    "Skander", "Wassim", "Sami", "Aymen", "Nabil", "Khalil",
};

// women's first names, 20 entries: TUN
const char* const kFirstWomenTUN[] = {
    "Amira", "Fatma", "Mariem", "Nour", "Yasmine", "Rim", "Sarra", "Ines", "Salma", "Asma",
    "Emna", "Hela", "Olfa", "Sonia", "Leila", "Meriem", "Rania", "Imen", "Khadija", "Syrine",
};

// surnames, 16 entries: TUN
const char* const kSurTUN[] = {
    "Ben-Ali", "Trabelsi", "Gharbi", "Hammami", "Jebali", "Mejri", "Ayari", "Dridi", "Bouazizi",
    "Khelifi", "Sassi", "Chaabane", "Jlassi", "Oueslati", "Ferjani", "Masmoudi",
};

// men's first names, 16 entries: SUD
const char* const kFirstSUD[] = {
    "Mohamed", "Ahmed", "Osman", "Abdalla", "Hassan", "Ibrahim", "Omer", "Khalid", "Mustafa",
    "Yousif", "Babiker", "Hamza", "Elfatih", "Tarig", "Mutasim", "Awad",
};

// women's first names, 20 entries: SUD
const char* const kFirstWomenSUD[] = {
    "Fatima", "Amna", "Mariam", "Khadija", "Hawa", "Aisha", "Sara", "Samah", "Hiba", "Nada",
    "Eman", "Rania", "Safa", "Tasneem", "Alaa", "Huda", "Nafisa", "Salma", "Haleema", "Asma",
};

// surnames, 16 entries: SUD
const char* const kSurSUD[] = {
    "Osman", "Abdalla", "Mohamed", "Ahmed", "Ibrahim", "Hassan", "Elhassan", "Babiker", "Musa",
    "Adam", "Yousif", "Suleiman", "Idris", "Elamin", "Bashir", "Hamid",
};

// men's first names, 16 entries: MLI
const char* const kFirstMLI[] = {
    "Moussa", "Mamadou", "Oumar", "Amadou", "Seydou", "Bakary", "Ibrahim", "Adama", "Boubacar",
    "Sekou", "Modibo", "Sidiki", "Souleymane", "Cheick", "Lassana", "Mahamadou",
};

// women's first names, 20 entries: MLI
const char* const kFirstWomenMLI[] = {
    "Aminata", "Fatoumata", "Mariam", "Kadiatou", "Oumou", "Awa", "Hawa", "Djeneba", "Rokia",
    "Assitan", "Bintou", "Salimata", "Kadidia", "Aissata", "Nana", "Fanta", "Korotoumou",
    "Maimouna", "Ramata", "Sitan",
};

// surnames, 16 entries: MLI
const char* const kSurMLI[] = {
    "Traore", "Keita", "Coulibaly", "Diarra", "Toure", "Kone", "Sangare", "Doumbia", "Sissoko",
    "Camara", "Diallo", "Kante", "Maiga", "Cisse", "Dembele", "Sidibe",
};

// men's first names, 16 entries: SEN
const char* const kFirstSEN[] = {
    "Mamadou", "Moussa", "Abdoulaye", "Ibrahima", "Cheikh", "Ousmane", "Modou", "Babacar",
    "Pape", "Aliou", "Serigne", "Amadou", "Lamine", "Idrissa", "Saliou", "Malick",
};

// women's first names, 20 entries: SEN
const char* const kFirstWomenSEN[] = {
    "Fatou", "Aminata", "Awa", "Mariama", "Khady", "Ndeye", "Aissatou", "Coumba", "Astou",
    "Bineta", "Sokhna", "Adama", "Dieynaba", "Rokhaya", "Seynabou", "Nafi", "Yacine", "Oumou",
    "Maimouna", "Codou",
};

// surnames, 16 entries: SEN
const char* const kSurSEN[] = {
    "Diop", "Ndiaye", "Fall", "Sow", "Gueye", "Faye", "Diallo", "Ba", "Mbaye", "Sarr", "Niang",
    "Sy", "Thiam", "Cisse", "Seck", "Kane",
};

// men's first names, 16 entries: ZAM
const char* const kFirstZAM[] = {
    "Mwansa", "Chanda", "Mulenga", "Bwalya", "Kabwe", "Mumba", "Banda", "Phiri", "Emmanuel",
    "Joseph", "Patson", "Kennedy", "Brian", "Francis", "Felix", "Moses",
};

// women's first names, 20 entries: ZAM
const char* const kFirstWomenZAM[] = {
    "Mutale", "Chileshe", "Natasha", "Mwila", "Chipo", "Mercy", "Grace", "Bupe", "Memory",
    "Precious", "Thandiwe", "Musonda", "Mary", "Esther", "Lushomo", "Namukolo", "Chisomo",
    "Mwaka", "Ruth", "Barbara",
};

// surnames, 16 entries: ZAM
const char* const kSurZAM[] = {
    "Banda", "Phiri", "Mwale", "Zulu", "Tembo", "Mulenga", "Chanda", "Mwansa", "Bwalya",
    "Sakala", "Lungu", "Mumba", "Daka", "Ngoma", "Mbewe", "Kunda",
};

// men's first names, 16 entries: ETH
const char* const kFirstETH[] = {
    "Abebe", "Dawit", "Tesfaye", "Getachew", "Haile", "Kenenisa", "Solomon", "Yonas", "Bereket",
    "Mulugeta", "Tadesse", "Girma", "Berhanu", "Fikru", "Amanuel", "Kebede",
};

// women's first names, 20 entries: ETH
const char* const kFirstWomenETH[] = {
    "Tirunesh", "Meseret", "Almaz", "Genzebe", "Hana", "Selam", "Tigist", "Meron", "Bethlehem",
    "Yeshi", "Aster", "Mahlet", "Rahel", "Sara", "Eden", "Liya", "Hiwot", "Kidist", "Feven",
    "Tsion",
};

// surnames, 16 entries: ETH
const char* const kSurETH[] = {
    "Bekele", "Tadesse", "Haile", "Gebre", "Tesfaye", "Alemu", "Girma", "Mekonnen", "Wolde",
    "Kebede", "Desta", "Abebe", "Negash", "Assefa", "Tefera", "Lemma",
};

// men's first names, 16 entries: MAR
const char* const kFirstMAR[] = {
    "Mohamed", "Youssef", "Ahmed", "Amine", "Hamza", "Mehdi", "Omar", "Anas", "Ayoub",
    "Yassine", "Soufiane", "Hicham", "Rachid", "Karim", "Said", "Othmane",
};

// women's first names, 20 entries: MAR
const char* const kFirstWomenMAR[] = {
    "Fatima", "Khadija", "Salma", "Imane", "Meryem", "Aya", "Hajar", "Houda", "Nadia", "Sanae",
    "Zineb", "Ghita", "Loubna", "Hind", "Asmaa", "Wiam", "Rajae", "Oumaima", "Laila", "Sara",
};

// surnames, 16 entries: MAR
const char* const kSurMAR[] = {
    "Alaoui", "Benali", "Bennani", "Tazi", "Idrissi", "Chraibi", "Amrani", "Berrada", "Fassi",
    "Lahlou", "Bouzid", "Mansouri", "Benjelloun", "Ziani", "Haddad", "Saidi",
};

// men's first names, 16 entries: UGA
const char* const kFirstUGA[] = {
    "Joseph", "John", "Moses", "Ronald", "Isaac", "Emmanuel", "Brian", "Samuel", "Denis",
    "Patrick", "Fred", "Robert", "Julius", "Godfrey", "Henry", "Paul",
};

// women's first names, 20 entries: UGA
const char* const kFirstWomenUGA[] = {
    "Grace", "Sarah", "Esther", "Florence", "Harriet", "Agnes", "Prossy", "Juliet", "Sylvia",
    "Irene", "Ruth", "Winnie", "Doreen", "Brenda", "Annet", "Immaculate", "Sharon", "Stella",
    "Patience", "Joan",
};

// surnames, 15 entries: UGA
const char* const kSurUGA[] = {
    "Okello", "Mukasa", "Ssempala", "Nakato", "Kato", "Waiswa", "Otim", "Mugisha", "Byaruhanga",
    "Kiprotich", "Ochieng", "Tumusiime", "Kasozi", "Namutebi", "Lubega",
};

// men's first names, 16 entries: ALG
const char* const kFirstALG[] = {
    "Mohamed", "Ahmed", "Yacine", "Riyad", "Islam", "Karim", "Sofiane", "Amine", "Bilal",
    "Abdelkader", "Walid", "Nabil", "Mehdi", "Ismail", "Said", "Rafik",
};

// women's first names, 20 entries: ALG
const char* const kFirstWomenALG[] = {
    "Amina", "Fatima", "Meriem", "Sarah", "Yasmine", "Lina", "Imane", "Nesrine", "Souad",
    "Samira", "Karima", "Nadia", "Lamia", "Dounia", "Rym", "Asma", "Ikram", "Chahinez",
    "Sabrina", "Wissem",
};

// surnames, 15 entries: ALG
const char* const kSurALG[] = {
    "Benali", "Bouzid", "Saadi", "Mansouri", "Hamidi", "Belkacem", "Rahmani", "Khelifi",
    "Boudiaf", "Zerrouki", "Mebarki", "Haddad", "Cherif", "Slimani", "Bensalem",
};

// men's first names, 16 entries: TAN
const char* const kFirstTAN[] = {
    "Juma", "Hamisi", "Baraka", "Joseph", "Emmanuel", "Amani", "Rashidi", "Salum", "Said",
    "Idrisa", "Mussa", "Ally", "Godfrey", "Elias", "Frank", "Hassani",
};

// women's first names, 20 entries: TAN
const char* const kFirstWomenTAN[] = {
    "Neema", "Rehema", "Zawadi", "Mwanaisha", "Amina", "Halima", "Esther", "Upendo", "Furaha",
    "Imani", "Grace", "Subira", "Asha", "Mwajuma", "Saida", "Tumaini", "Lucy", "Faraja", "Rose",
    "Joyce",
};

// surnames, 16 entries: TAN
const char* const kSurTAN[] = {
    "Mohamed", "Juma", "Hassan", "Mwakyusa", "Kimaro", "Massawe", "Mushi", "Shirima", "Mrema",
    "Lyimo", "Temba", "Msuya", "Mollel", "Swai", "Mbwana", "Njau",
};

}  // namespace namepool
