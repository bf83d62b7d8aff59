// Russian, Belarusian, Ukrainian and Latvian names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 46 entries: RUS
const char* const kFirstRUS[] = {
    "Alexander", "Dmitri", "Sergei", "Andrei", "Alexei", "Ivan", "Maxim", "Nikita", "Mikhail",
    "Artem", "Pavel", "Vladimir", "Yevgeni", "Denis", "Nikolai", "Igor", "Kirill", "Ilya",
    "Roman", "Anton", "Vladislav", "Yegor", "Daniil", "Konstantin", "Oleg", "Viktor", "Vasili",
    "Yuri", "Stanislav", "Vadim", "Ruslan", "Anatoli", "Boris", "Grigori", "Fyodor", "Semyon",
    "Timur", "Arseni", "Bogdan", "Gleb", "Matvei", "Leonid", "Valeri", "Vyacheslav", "Zakhar",
    "Yaroslav",
};

// women's first names, 42 entries: RUS
const char* const kFirstWomenRUS[] = {
    "Anna", "Maria", "Yelena", "Olga", "Tatiana", "Natalia", "Irina", "Svetlana", "Yekaterina",
    "Anastasia", "Yulia", "Daria", "Polina", "Alina", "Ksenia", "Viktoria", "Sofia", "Valeria",
    "Alexandra", "Kristina", "Marina", "Galina", "Lyudmila", "Nadezhda", "Vera", "Oksana",
    "Larisa", "Lyubov", "Yana", "Arina", "Veronika", "Elizaveta", "Diana", "Milana", "Ulyana",
    "Vasilisa", "Alisa", "Yevgenia", "Nina", "Inna", "Zoya", "Raisa",
};

// surnames, 135 entries: RUS
const char* const kSurRUS[] = {
    "Ivanov", "Smirnov", "Kuznetsov", "Popov", "Vasiliev", "Petrov", "Sokolov", "Mikhailov",
    "Novikov", "Fedorov", "Morozov", "Volkov", "Alekseev", "Lebedev", "Semenov", "Yegorov",
    "Pavlov", "Kozlov", "Stepanov", "Nikolaev", "Orlov", "Andreev", "Makarov", "Nikitin",
    "Zakharov", "Zaitsev", "Solovyov", "Borisov", "Yakovlev", "Grigoriev", "Romanov",
    "Vorobyov", "Sergeev", "Kuzmin", "Frolov", "Alexandrov", "Dmitriev", "Korolev", "Gusev",
    "Kiselev", "Ilyin", "Maximov", "Polyakov", "Sorokin", "Vinogradov", "Kovalev", "Belov",
    "Medvedev", "Antonov", "Tarasov", "Zhukov", "Baranov", "Filippov", "Komarov", "Davydov",
    "Belyaev", "Gerasimov", "Bogdanov", "Osipov", "Sidorov", "Matveev", "Titov", "Markov",
    "Mironov", "Krylov", "Kulikov", "Karpov", "Vlasov", "Melnikov", "Denisov", "Gavrilov",
    "Tikhonov", "Kazakov", "Afanasiev", "Danilov", "Savelyev", "Timofeev", "Fomin", "Chernov",
    "Abramov", "Martynov", "Yefimov", "Fedotov", "Shcherbakov", "Nazarov", "Kalinin", "Isaev",
    "Chernyshev", "Bykov", "Maslov", "Rodionov", "Konovalov", "Lazarev", "Voronin", "Klimov",
    "Filatov", "Ponomarev", "Golubev", "Kudryavtsev", "Prokhorov", "Naumov", "Potapov",
    "Zhuravlev", "Ovchinnikov", "Trofimov", "Leonov", "Sobolev", "Yermakov", "Kolesnikov",
    "Goncharov", "Yemelyanov", "Nikiforov", "Grachev", "Kotov", "Grishin", "Yefremov",
    "Arkhipov", "Gromov", "Kirillov", "Malyshev", "Panov", "Moiseev", "Rumyantsev", "Akimov",
    "Kondratiev", "Biryukov", "Gorbunov", "Anisimov", "Yeremin", "Tikhomirov", "Galkin",
    "Lukyanov", "Mikheev", "Skvortsov", "Sinitsyn",
};

// surnames, 65 entries: BLR
const char* const kSurBLR[] = {
    "Ivanou", "Kavalenka", "Navumenka", "Novik", "Shevchuk", "Kavaleu", "Karpovich",
    "Lukashevich", "Yakimovich", "Vasilevich", "Zhuk", "Kazlou", "Tkachuk", "Bondar",
    "Kozlovsky", "Makarevich", "Melnik", "Savchenko", "Marchuk", "Sidorenko", "Stasevich",
    "Kovalchuk", "Kravchenko", "Lisovsky", "Mikhalevich", "Baranovsky", "Bogdanovich",
    "Gritsenko", "Dubovik", "Grabovsky", "Klimovich", "Kostyuchenok", "Levchenko", "Pashkevich",
    "Radkevich", "Sadovsky", "Shumsky", "Sokolovsky", "Tarasevich", "Voronovich", "Zhdanovich",
    "Yurkevich", "Adamovich", "Belousov", "Dashkevich", "Filimonov", "Gaiduk", "Kalyuzhny",
    "Korshun", "Kuzmenko", "Litvinov", "Lomako", "Malashenko", "Nesterovich", "Osipenko",
    "Protasevich", "Rybak", "Savitsky", "Stepanenko", "Tsikhan", "Usov", "Volchek", "Yaskevich",
    "Zharko", "Antonovich",
};

// surnames, 71 entries: UKR
const char* const kSurUKR[] = {
    "Melnyk", "Shevchenko", "Boyko", "Kovalenko", "Bondarenko", "Tkachenko", "Kovalchuk",
    "Kravchenko", "Oliynyk", "Shevchuk", "Koval", "Polishchuk", "Bondar", "Tkachuk", "Moroz",
    "Marchenko", "Lysenko", "Rudenko", "Savchenko", "Petrenko", "Kravchuk", "Klymenko",
    "Pavlenko", "Savchuk", "Ivanenko", "Kuzmenko", "Ponomarenko", "Levchenko", "Kharchenko",
    "Sydorenko", "Karpenko", "Vasylenko", "Shapoval", "Prykhodko", "Ostapenko", "Romanenko",
    "Mazur", "Panchenko", "Zinchenko", "Yurchenko", "Hrytsenko", "Danylyuk", "Fedorenko",
    "Honcharenko", "Kostenko", "Lytvynenko", "Martynyuk", "Nazarenko", "Ostapchuk", "Pavlyuk",
    "Pylypenko", "Radchenko", "Semenko", "Stepanenko", "Tymoshenko", "Vlasenko", "Yakovenko",
    "Zakharchenko", "Demchenko", "Dovzhenko", "Hnatyuk", "Ivanyuk", "Kozak", "Lytvyn",
    "Makarenko", "Nesterenko", "Onyshchenko", "Prokopenko", "Serhiyenko", "Tarasenko", "Usenko",
};

// men's first names, 28 entries: LAT
const char* const kFirstLAT[] = {
    "Janis", "Martins", "Andris", "Edgars", "Kristaps", "Roberts", "Arturs", "Rihards",
    "Ronalds", "Karlis", "Gatis", "Kaspars", "Lauris", "Maris", "Normunds", "Raimonds", "Toms",
    "Uldis", "Valters", "Juris", "Aigars", "Oskars", "Rudolfs", "Davis", "Emils", "Niks",
    "Reinis", "Ansis",
};

// women's first names, 29 entries: LAT
const char* const kFirstWomenLAT[] = {
    "Anna", "Liga", "Ilze", "Inese", "Kristine", "Laura", "Zane", "Dace", "Ieva", "Sanita",
    "Santa", "Elina", "Marta", "Evija", "Agnese", "Madara", "Linda", "Baiba", "Sandra", "Dana",
    "Anete", "Alise", "Rasma", "Daiga", "Gunta", "Inga", "Signe", "Una", "Viktorija",
};

// surnames, 59 entries: LAT
const char* const kSurLAT[] = {
    "Berzins", "Kalnins", "Ozolins", "Jansons", "Ozols", "Liepins", "Krumins", "Balodis",
    "Eglitis", "Zarins", "Petersons", "Vitols", "Klavins", "Karklins", "Vanags", "Lapins",
    "Sprogis", "Kalejs", "Zvirbulis", "Grinbergs", "Jurjevs", "Abolins", "Bite", "Celmins",
    "Dzenis", "Freimanis", "Gailis", "Liepa", "Kaulins", "Lacis", "Mednis", "Niedra", "Pavlovs",
    "Rozitis", "Saulitis", "Silins", "Strods", "Upitis", "Vilks", "Zalitis", "Ziedins",
    "Briedis", "Cirulis", "Daukste", "Egle", "Kalnajs", "Kundzins", "Leitis", "Meiers",
    "Ozolinsh", "Pujats", "Rudzitis", "Skudra", "Vasilevskis", "Zemzars", "Krastins", "Dambis",
    "Rauda", "Zeps",
};

}  // namespace namepool
