// Names of South Asia, the Middle East, Turkey and Armenia for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 16 entries: IND
const char* const kFirstIND[] = {
    "Rahul", "Amit", "Arjun", "Vikram", "Rohan", "Aditya", "Karan", "Sanjay", "Rajesh",
    "Suresh", "Anil", "Vijay", "Aarav", "Ishaan", "Kabir", "Nikhil",
};

// women's first names, 20 entries: IND
const char* const kFirstWomenIND[] = {
    "Priya", "Ananya", "Pooja", "Neha", "Divya", "Kavya", "Aisha", "Sneha", "Riya", "Anjali",
    "Shreya", "Meera", "Nisha", "Aditi", "Isha", "Lakshmi", "Sunita", "Kiran", "Tanvi", "Diya",
};

// surnames, 16 entries: IND
const char* const kSurIND[] = {
    "Sharma", "Singh", "Patel", "Kumar", "Gupta", "Reddy", "Iyer", "Nair", "Rao", "Verma",
    "Joshi", "Mehta", "Shah", "Das", "Chopra", "Malhotra",
};

// men's first names, 16 entries: BAN
const char* const kFirstBAN[] = {
    "Mohammad", "Abdul", "Rahim", "Karim", "Rafiq", "Shakib", "Tamim", "Mushfiq", "Arif",
    "Hasan", "Imran", "Nasir", "Sabbir", "Rubel", "Shahid", "Jamal",
};

// women's first names, 20 entries: BAN
const char* const kFirstWomenBAN[] = {
    "Fatema", "Nusrat", "Sadia", "Farzana", "Tahmina", "Jannat", "Sumaiya", "Ayesha", "Rima",
    "Shirin", "Nasrin", "Roksana", "Sharmin", "Taslima", "Salma", "Mitu", "Parvin", "Rupa",
    "Lima", "Mim",
};

// surnames, 16 entries: BAN
const char* const kSurBAN[] = {
    "Hossain", "Islam", "Rahman", "Ahmed", "Khan", "Uddin", "Chowdhury", "Miah", "Alam",
    "Akter", "Sarkar", "Haque", "Begum", "Biswas", "Sheikh", "Talukder",
};

// men's first names, 16 entries: PAK
const char* const kFirstPAK[] = {
    "Muhammad", "Ali", "Hamza", "Usman", "Bilal", "Hassan", "Zain", "Ahmed", "Faisal", "Imran",
    "Asad", "Omer", "Saad", "Danish", "Adnan", "Shahid",
};

// women's first names, 20 entries: PAK
const char* const kFirstWomenPAK[] = {
    "Ayesha", "Fatima", "Zainab", "Maryam", "Hira", "Sana", "Amna", "Mahnoor", "Iqra", "Sara",
    "Noor", "Hina", "Rabia", "Sadia", "Mehwish", "Bushra", "Nida", "Saba", "Komal", "Anum",
};

// surnames, 16 entries: PAK
const char* const kSurPAK[] = {
    "Khan", "Ahmed", "Ali", "Malik", "Butt", "Qureshi", "Sheikh", "Chaudhry", "Hussain",
    "Akhtar", "Raza", "Siddiqui", "Iqbal", "Javed", "Mirza", "Abbasi",
};

// men's first names, 16 entries: AFG
const char* const kFirstAFG[] = {
    "Ahmad", "Mohammad", "Abdul", "Mustafa", "Farid", "Habib", "Jawad", "Naveed", "Rahmat",
    "Shafiq", "Wahid", "Zahir", "Hamid", "Nasir", "Qasim", "Rashid",
};

// women's first names, 20 entries: AFG
const char* const kFirstWomenAFG[] = {
    "Zarghona", "Mariam", "Fatima", "Shabnam", "Farzana", "Nargis", "Laila", "Parwana",
    "Soraya", "Roya", "Mursal", "Zainab", "Malalai", "Nilofar", "Frishta", "Homa", "Shukria",
    "Freshta", "Maryam", "Sahar",
};

// surnames, 16 entries: AFG
const char* const kSurAFG[] = {
    "Ahmadzai", "Popal", "Karimi", "Rahimi", "Stanikzai", "Hotak", "Nazari", "Sultani", "Noori",
    "Amiri", "Safi", "Wardak", "Mohammadi", "Barakzai", "Durrani", "Sadat",
};

// men's first names, 16 entries: IRN
const char* const kFirstIRN[] = {
    "Mohammad", "Ali", "Hossein", "Reza", "Mehdi", "Amir", "Hamid", "Saeed", "Mahdi", "Javad",
    "Majid", "Arash", "Babak", "Farhad", "Kaveh", "Dariush",
};

// women's first names, 20 entries: IRN
const char* const kFirstWomenIRN[] = {
    "Fatemeh", "Zahra", "Maryam", "Narges", "Sara", "Leila", "Mina", "Shirin", "Parisa",
    "Nazanin", "Roya", "Neda", "Azadeh", "Yasaman", "Shiva", "Golnar", "Mahsa", "Negar",
    "Samira", "Elham",
};

// surnames, 16 entries: IRN
const char* const kSurIRN[] = {
    "Mohammadi", "Hosseini", "Ahmadi", "Rezaei", "Moradi", "Karimi", "Jafari", "Rahimi",
    "Hashemi", "Sadeghi", "Ghorbani", "Kazemi", "Mousavi", "Heidari", "Akbari", "Rostami",
};

// men's first names, 16 entries: IRQ
const char* const kFirstIRQ[] = {
    "Ali", "Hussein", "Ahmed", "Mohammed", "Hassan", "Omar", "Mustafa", "Abbas", "Haider",
    "Karrar", "Ammar", "Yasir", "Saif", "Zaid", "Muntadhar", "Mahdi",
};

// women's first names, 20 entries: IRQ
const char* const kFirstWomenIRQ[] = {
    "Zahraa", "Fatima", "Maryam", "Noor", "Aya", "Hiba", "Sara", "Rusul", "Ruqaya", "Huda",
    "Zainab", "Shahad", "Dua", "Tabarak", "Israa", "Ban", "Shaima", "Lina", "Marwa", "Hadeel",
};

// surnames, 16 entries: IRQ
const char* const kSurIRQ[] = {
    "Al-Jubouri", "Al-Saadi", "Al-Tamimi", "Al-Obaidi", "Hassan", "Kadhim", "Jaber",
    "Al-Shammari", "Al-Dulaimi", "Abdullah", "Salman", "Al-Rubaie", "Mahmoud", "Karim",
    "Al-Zubaidi", "Hamid",
};

// men's first names, 16 entries: KSA
const char* const kFirstKSA[] = {
    "Abdullah", "Mohammed", "Fahad", "Khalid", "Saud", "Faisal", "Sultan", "Turki", "Nasser",
    "Bandar", "Majed", "Saad", "Omar", "Yasser", "Salman", "Nawaf",
};

// women's first names, 20 entries: KSA
const char* const kFirstWomenKSA[] = {
    "Noura", "Sarah", "Reem", "Lama", "Haya", "Dana", "Jawaher", "Maha", "Nouf", "Hessa",
    "Alanoud", "Lulwa", "Ghada", "Shahad", "Rawan", "Amal", "Asma", "Bushra", "Manal", "Wafa",
};

// surnames, 15 entries: KSA
const char* const kSurKSA[] = {
    "Al-Qahtani", "Al-Ghamdi", "Al-Otaibi", "Al-Harbi", "Al-Zahrani", "Al-Shehri", "Al-Dosari",
    "Al-Mutairi", "Al-Anazi", "Al-Shammari", "Al-Subaie", "Al-Malki", "Al-Omari", "Al-Yami",
    "Al-Juhani",
};

// men's first names, 16 entries: KUW
const char* const kFirstKUW[] = {
    "Abdullah", "Mohammed", "Fahad", "Khaled", "Ahmad", "Yousef", "Bader", "Nasser", "Hamad",
    "Saad", "Salem", "Faisal", "Mubarak", "Jassim", "Talal", "Meshal",
};

// women's first names, 20 entries: KUW
const char* const kFirstWomenKUW[] = {
    "Fatma", "Mariam", "Dana", "Haya", "Noor", "Sara", "Shaikha", "Lulwa", "Hessa", "Dalal",
    "Nouf", "Ghanima", "Munira", "Sabeeka", "Latifa", "Asma", "Bibi", "Jana", "Alia", "Rawan",
};

// surnames, 15 entries: KUW
const char* const kSurKUW[] = {
    "Al-Sabah", "Al-Mutairi", "Al-Enezi", "Al-Ajmi", "Al-Rashidi", "Al-Azmi", "Al-Kandari",
    "Al-Otaibi", "Al-Hajri", "Al-Shammari", "Al-Dosari", "Al-Fadhli", "Behbehani",
    "Al-Failakawi", "Al-Kharafi",
};

// men's first names, 16 entries: YEM
const char* const kFirstYEM[] = {
    "Mohammed", "Ahmed", "Ali", "Abdullah", "Saleh", "Khaled", "Omar", "Nabil", "Fuad",
    "Hamoud", "Yahya", "Hussein", "Tariq", "Amin", "Waleed", "Adel",
};

// women's first names, 20 entries: YEM
const char* const kFirstWomenYEM[] = {
    "Fatima", "Amal", "Huda", "Sumaya", "Asma", "Nadia", "Arwa", "Mona", "Samira", "Khadija",
    "Maryam", "Ghada", "Rahma", "Hanan", "Lubna", "Wafa", "Afrah", "Nabila", "Eman", "Sabah",
};

// surnames, 16 entries: YEM
const char* const kSurYEM[] = {
    "Al-Ahmar", "Al-Hakimi", "Al-Awlaki", "Saleh", "Al-Sharabi", "Nasser", "Al-Yafei",
    "Al-Hadrami", "Al-Aulaqi", "Hassan", "Al-Wazir", "Qasim", "Al-Maqtari", "Al-Absi", "Ghanem",
    "Al-Iryani",
};

// men's first names, 16 entries: TUR
const char* const kFirstTUR[] = {
    "Mehmet", "Mustafa", "Ahmet", "Ali", "Huseyin", "Hasan", "Ibrahim", "Emre", "Burak",
    "Murat", "Can", "Yusuf", "Eren", "Omer", "Kerem", "Arda",
};

// women's first names, 20 entries: TUR
const char* const kFirstWomenTUR[] = {
    "Ayse", "Fatma", "Emine", "Zeynep", "Elif", "Merve", "Esra", "Ozlem", "Seda", "Derya",
    "Ebru", "Gizem", "Buse", "Ece", "Defne", "Irem", "Melis", "Selin", "Tugba", "Yagmur",
};

// surnames, 16 entries: TUR
const char* const kSurTUR[] = {
    "Yilmaz", "Kaya", "Demir", "Sahin", "Celik", "Yildiz", "Yildirim", "Ozturk", "Aydin",
    "Ozdemir", "Arslan", "Dogan", "Kilic", "Aslan", "Cetin", "Kara",
};

// men's first names, 16 entries: ARM
const char* const kFirstARM[] = {
    "Aram", "Armen", "Davit", "Hayk", "Gor", "Tigran", "Narek", "Arman", "Artur", "Karen",
    "Levon", "Samvel", "Vahe", "Sargis", "Ashot", "Hovhannes",
};

// women's first names, 20 entries: ARM
const char* const kFirstWomenARM[] = {
    "Ani", "Anahit", "Mariam", "Lusine", "Nare", "Gayane", "Armine", "Sona", "Hasmik", "Lilit",
    "Nune", "Tatevik", "Siranush", "Karine", "Astghik", "Marine", "Arpi", "Shushan", "Anush",
    "Zara",
};

// surnames, 14 entries: ARM
const char* const kSurARM[] = {
    "Grigoryan", "Sargsyan", "Harutyunyan", "Hovhannisyan", "Khachatryan", "Hakobyan",
    "Vardanyan", "Petrosyan", "Karapetyan", "Gevorgyan", "Mkrtchyan", "Poghosyan", "Avetisyan",
    "Ghazaryan",
};

}  // namespace namepool
