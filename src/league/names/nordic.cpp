// Swedish, Finnish, Norwegian and Danish names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 37 entries: NOR, DEN
const char* const kFirstNORDIC[] = {
    "Lars", "Erik", "Anders", "Henrik", "Magnus", "Jonas", "Kristian", "Mathias", "Martin",
    "Thomas", "Jens", "Ole", "Morten", "Rasmus", "Mikkel", "Frederik", "Jakob", "Sondre",
    "Emil", "Tobias", "Espen", "Sindre", "Mads", "Nikolaj", "Christoffer", "Andreas", "Petter",
    "Oskar", "Sander", "Kasper", "Jesper", "Torbjorn", "Stian", "Fredrik", "Halvard", "Oliver",
    "Tor",
};

// men's first names, 47 entries: SWE
const char* const kFirstSWE[] = {
    "Erik", "Lars", "Karl", "Johan", "Anders", "Per", "Nils", "Magnus", "Oskar", "William",
    "Lucas", "Elias", "Hugo", "Filip", "Viktor", "Gustav", "Axel", "Emil", "Linus", "Oliver",
    "Isak", "Albin", "Adam", "Ludvig", "Jonathan", "Simon", "Alexander", "Rasmus", "Sebastian",
    "Mattias", "Henrik", "Daniel", "Jonas", "Fredrik", "Niklas", "Marcus", "Patrik", "Mikael",
    "Andreas", "Tobias", "Joel", "Jesper", "Anton", "Rickard", "Joakim", "Kristoffer", "Olle",
};

// women's first names, 48 entries: SWE
const char* const kFirstWomenSWE[] = {
    "Anna", "Maria", "Emma", "Sara", "Elin", "Johanna", "Linnea", "Ida", "Hanna", "Julia",
    "Alva", "Ebba", "Wilma", "Maja", "Klara", "Moa", "Tilda", "Matilda", "Frida", "Elsa",
    "Alice", "Astrid", "Saga", "Vera", "Stina", "Karin", "Lena", "Malin", "Sofia", "Lisa",
    "Emelie", "Josefin", "Therese", "Jenny", "Cecilia", "Camilla", "Madeleine", "Amanda",
    "Fanny", "Tove", "Agnes", "Signe", "Hedda", "Lovisa", "Elvira", "Nellie", "Ronja", "Sanna",
};

// surnames, 133 entries: SWE
const char* const kSurSWE[] = {
    "Johansson", "Andersson", "Karlsson", "Nilsson", "Eriksson", "Larsson", "Olsson", "Persson",
    "Svensson", "Gustafsson", "Pettersson", "Jonsson", "Jansson", "Hansson", "Bengtsson",
    "Lindberg", "Jakobsson", "Magnusson", "Lindstrom", "Olofsson", "Lindqvist", "Lindgren",
    "Berg", "Axelsson", "Bergstrom", "Lundberg", "Lind", "Lundgren", "Lundqvist", "Mattsson",
    "Berglund", "Fredriksson", "Sandberg", "Henriksson", "Forsberg", "Sjoberg", "Wallin",
    "Engstrom", "Eklund", "Danielsson", "Lundin", "Hakansson", "Bjork", "Bergman", "Gunnarsson",
    "Holm", "Wikstrom", "Samuelsson", "Isaksson", "Fransson", "Bergqvist", "Nystrom",
    "Holmberg", "Arvidsson", "Lofgren", "Soderberg", "Nyberg", "Blomqvist", "Claesson",
    "Nordstrom", "Martensson", "Lundstrom", "Viklund", "Bjorklund", "Eliasson", "Palsson",
    "Berggren", "Sandstrom", "Lund", "Nordin", "Strom", "Aberg", "Ekstrom", "Holmgren",
    "Sundberg", "Hedlund", "Dahlberg", "Hellstrom", "Sjogren", "Abrahamsson", "Falk", "Oberg",
    "Hermansson", "Ekberg", "Blom", "Sundstrom", "Ahlberg", "Nordlund", "Ekman", "Lindholm",
    "Dahl", "Ostlund", "Hedberg", "Mansson", "Forslund", "Sjostrom", "Nordqvist", "Hedman",
    "Stromberg", "Backstrom", "Enstrom", "Karlberg", "Ericsson", "Rask", "Grundstrom",
    "Soderstrom", "Rosen", "Ekholm", "Brannstrom", "Bertilsson", "Wikner", "Fasth", "Hultgren",
    "Tornqvist", "Asplund", "Norell", "Flink", "Ohrn", "Sundqvist", "Vestberg", "Axell",
    "Carlsson", "Jernberg", "Ljung", "Rundblad", "Strand", "Lindahl", "Wahlberg", "Ekdahl",
    "Sjodin", "Norberg", "Hallberg", "Grahn",
};

// men's first names, 44 entries: FIN
const char* const kFirstFIN[] = {
    "Mikko", "Juha", "Jari", "Timo", "Antti", "Janne", "Matti", "Pekka", "Sami", "Jussi",
    "Ville", "Teemu", "Tuomas", "Joni", "Lauri", "Olli", "Petteri", "Kalle", "Aleksi", "Eero",
    "Eetu", "Niko", "Jesse", "Joona", "Joel", "Aapo", "Onni", "Otto", "Veeti", "Valtteri",
    "Arttu", "Henri", "Miro", "Rasmus", "Patrik", "Kasperi", "Oskari", "Tapio", "Risto", "Esa",
    "Kimmo", "Markus", "Toni", "Tommi",
};

// women's first names, 49 entries: FIN
const char* const kFirstWomenFIN[] = {
    "Anna", "Maria", "Laura", "Emma", "Sanna", "Johanna", "Henna", "Jenni", "Noora", "Riikka",
    "Elina", "Tiina", "Minna", "Kaisa", "Sari", "Heidi", "Hanna", "Aino", "Eveliina", "Venla",
    "Ella", "Emilia", "Sofia", "Aada", "Iida", "Helmi", "Pihla", "Siiri", "Veera", "Oona",
    "Nelli", "Inka", "Petra", "Katja", "Satu", "Susanna", "Taru", "Pirjo", "Marja", "Mari",
    "Niina", "Tuuli", "Jonna", "Milla", "Roosa", "Linnea", "Saara", "Emmi", "Reetta",
};

// surnames, 85 entries: FIN
const char* const kSurFIN[] = {
    "Korhonen", "Virtanen", "Makinen", "Nieminen", "Makela", "Hamalainen", "Laine", "Heikkinen",
    "Koskinen", "Jarvinen", "Lehtonen", "Lehtinen", "Saarinen", "Salminen", "Heinonen", "Niemi",
    "Heikkila", "Kinnunen", "Salonen", "Turunen", "Salo", "Laitinen", "Tuominen", "Rantanen",
    "Karjalainen", "Jokinen", "Mattila", "Savolainen", "Lahtinen", "Ahonen", "Hiltunen",
    "Lindholm", "Hakkarainen", "Rasanen", "Lampinen", "Kallio", "Leppanen", "Miettinen",
    "Aaltonen", "Manninen", "Koivisto", "Hirvonen", "Raitanen", "Lindroos", "Pitkanen",
    "Seppala", "Ketola", "Laaksonen", "Vainio", "Nurmi", "Peltonen", "Kettunen", "Huttunen",
    "Kukkonen", "Oksanen", "Ruotsalainen", "Aho", "Rinne", "Pesonen", "Lundell", "Rantala",
    "Honka", "Maatta", "Tolvanen", "Kivinen", "Hyvonen", "Pakarinen", "Mantyla", "Palo",
    "Kauppinen", "Halonen", "Mustonen", "Leinonen", "Vaisanen", "Toivonen", "Rautiainen",
    "Partanen", "Kivela", "Harju", "Ikonen", "Lindqvist", "Hokkanen", "Lehto", "Moilanen",
    "Nyman",
};

// women's first names, 40 entries: NOR
const char* const kFirstWomenNOR[] = {
    "Ingrid", "Kari", "Anne", "Hilde", "Silje", "Ida", "Nora", "Emma", "Sofie", "Ingeborg",
    "Thea", "Maja", "Tuva", "Sara", "Marte", "Kristine", "Camilla", "Hanne", "Linn", "Mari",
    "Marit", "Solveig", "Astrid", "Guro", "Ragnhild", "Synne", "Vilde", "Frida", "Julie",
    "Hedda", "Andrea", "Karoline", "Tonje", "Stine", "Kjersti", "Sigrid", "Line", "Eli",
    "Torunn", "Mette",
};

// surnames, 68 entries: NOR
const char* const kSurNOR[] = {
    "Hansen", "Johansen", "Olsen", "Larsen", "Andersen", "Pedersen", "Nilsen", "Kristiansen",
    "Jensen", "Karlsen", "Johnsen", "Pettersen", "Eriksen", "Berg", "Haugen", "Hagen",
    "Johannessen", "Andreassen", "Jacobsen", "Dahl", "Jorgensen", "Halvorsen", "Henriksen",
    "Lund", "Sorensen", "Jakobsen", "Moen", "Gundersen", "Iversen", "Strand", "Solberg",
    "Svendsen", "Eide", "Knutsen", "Martinsen", "Paulsen", "Bakken", "Mathisen", "Lie",
    "Amundsen", "Rasmussen", "Solheim", "Berge", "Moe", "Nygard", "Bakke", "Kristensen",
    "Fredriksen", "Holm", "Lunde", "Myhre", "Aas", "Tangen", "Vik", "Hauge", "Haugland",
    "Thorsen", "Brekke", "Lien", "Aasen", "Nordby", "Sandvik", "Ruud", "Foss", "Engen", "Dale",
    "Wold", "Fossum",
};

// women's first names, 33 entries: DEN
const char* const kFirstWomenDEN[] = {
    "Anne", "Mette", "Kirsten", "Hanne", "Lene", "Camilla", "Louise", "Maria", "Sofie", "Emma",
    "Ida", "Freja", "Clara", "Laura", "Anna", "Mathilde", "Julie", "Caroline", "Cecilie",
    "Sarah", "Nanna", "Katrine", "Signe", "Astrid", "Karen", "Birgitte", "Pernille", "Trine",
    "Rikke", "Tina", "Line", "Maja", "Ellen",
};

// surnames, 68 entries: DEN
const char* const kSurDEN[] = {
    "Nielsen", "Jensen", "Hansen", "Pedersen", "Andersen", "Christensen", "Larsen", "Sorensen",
    "Rasmussen", "Jorgensen", "Petersen", "Madsen", "Kristensen", "Olsen", "Thomsen",
    "Christiansen", "Poulsen", "Johansen", "Moller", "Mortensen", "Knudsen", "Jakobsen",
    "Jacobsen", "Mikkelsen", "Olesen", "Frederiksen", "Laursen", "Henriksen", "Lund", "Schmidt",
    "Eriksen", "Holm", "Kristiansen", "Clausen", "Simonsen", "Svendsen", "Andreasen", "Iversen",
    "Jeppesen", "Vestergaard", "Mogensen", "Nissen", "Lauridsen", "Kjaer", "Jepsen", "Frandsen",
    "Dam", "Bach", "Thygesen", "Toft", "Kjeldsen", "Brandt", "Bruun", "Winther", "Lassen",
    "Bang", "Ostergaard", "Schou", "Dahl", "Lind", "Bertelsen", "Storm", "Friis", "Skov",
    "Bundgaard", "Ravn", "Hald", "Bjerregaard",
};

}  // namespace namepool
