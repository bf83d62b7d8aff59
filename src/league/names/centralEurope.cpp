// German, Swiss, Austrian, Czech and Slovak names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 42 entries: GER
const char* const kFirstGER[] = {
    "Lukas", "Leon", "Maximilian", "Felix", "Jonas", "Paul", "Tim", "Jan", "Niklas", "Florian",
    "Tobias", "Moritz", "Fabian", "Julian", "Philipp", "David", "Dominik", "Sebastian",
    "Stefan", "Michael", "Thomas", "Andreas", "Markus", "Christian", "Daniel", "Patrick",
    "Marco", "Dennis", "Kevin", "Marcel", "Tom", "Ben", "Finn", "Luca", "Elias", "Noah", "Mats",
    "Jannik", "Lennard", "Nico", "Korbinian", "Dieter",
};

// women's first names, 45 entries: GER
const char* const kFirstWomenGER[] = {
    "Anna", "Lea", "Lena", "Laura", "Julia", "Sarah", "Lisa", "Marie", "Hannah", "Sophie",
    "Lara", "Johanna", "Katharina", "Franziska", "Vanessa", "Nina", "Jana", "Carina", "Kristin",
    "Sandra", "Stefanie", "Nicole", "Sabrina", "Melanie", "Jessica", "Jennifer", "Annika",
    "Leonie", "Emilia", "Mia", "Clara", "Paula", "Greta", "Ida", "Amelie", "Luisa", "Charlotte",
    "Frieda", "Theresa", "Antonia", "Judith", "Miriam", "Svenja", "Ronja", "Tanja",
};

// surnames, 115 entries: GER
const char* const kSurGER[] = {
    "Muller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
    "Hoffmann", "Schafer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schroder", "Neumann",
    "Schwarz", "Zimmermann", "Braun", "Kruger", "Hofmann", "Hartmann", "Lange", "Schmitt",
    "Werner", "Schmitz", "Krause", "Meier", "Lehmann", "Schmid", "Schulze", "Maier", "Kohler",
    "Herrmann", "Konig", "Walter", "Mayer", "Huber", "Kaiser", "Fuchs", "Peters", "Lang",
    "Scholz", "Moller", "Weiss", "Jung", "Hahn", "Schubert", "Vogel", "Friedrich", "Keller",
    "Gunther", "Frank", "Berger", "Winkler", "Roth", "Beck", "Lorenz", "Baumann", "Franke",
    "Albrecht", "Schuster", "Simon", "Ludwig", "Bohm", "Winter", "Kraus", "Martin",
    "Schumacher", "Kramer", "Vogt", "Stein", "Jager", "Otto", "Sommer", "Gross", "Seidel",
    "Heinrich", "Brandt", "Haas", "Schreiber", "Graf", "Schulte", "Dietrich", "Ziegler", "Kuhn",
    "Pohl", "Engel", "Horn", "Busch", "Bergmann", "Thomas", "Voigt", "Sauer", "Arnold", "Wolff",
    "Pfeiffer", "Seifert", "Kessler", "Rieger", "Holzer", "Reimer", "Hager", "Sturm", "Kastner",
    "Wendt", "Beyer", "Brinkmann", "Hesse", "Lindner", "Marx", "Ritter", "Stahl",
};

// surnames, 70 entries: SUI
const char* const kSurCHE[] = {
    "Muller", "Meier", "Schmid", "Keller", "Weber", "Huber", "Schneider", "Meyer", "Steiner",
    "Fischer", "Gerber", "Brunner", "Baumann", "Frei", "Zimmermann", "Moser", "Widmer", "Wyss",
    "Graf", "Roth", "Baumgartner", "Sutter", "Kaufmann", "Hofmann", "Bachmann", "Studer",
    "Berger", "Marti", "Buhler", "Kuhn", "Lehmann", "Frey", "Hofer", "Egli", "Christen", "Koch",
    "Suter", "Stucki", "Wenger", "Schweizer", "Ammann", "Bieri", "Bosshard", "Brand",
    "Burkhalter", "Durrer", "Flury", "Furrer", "Gasser", "Hess", "Imhof", "Jenni", "Kunz",
    "Luthi", "Maurer", "Nussbaumer", "Portmann", "Rohner", "Ruegg", "Schaller", "Senn",
    "Sigrist", "Stalder", "Stettler", "Tanner", "Ulrich", "Vogel", "Waber", "Walther",
    "Zbinden",
};

// surnames, 74 entries: AUT
const char* const kSurAUT[] = {
    "Gruber", "Huber", "Bauer", "Wagner", "Muller", "Pichler", "Steiner", "Moser", "Mayer",
    "Hofer", "Leitner", "Berger", "Fuchs", "Eder", "Fischer", "Schmid", "Winkler", "Weber",
    "Schwarz", "Maier", "Schneider", "Reiter", "Mayr", "Schmidt", "Wimmer", "Egger", "Brunner",
    "Lang", "Baumgartner", "Auer", "Binder", "Lechner", "Wolf", "Wallner", "Aigner", "Ebner",
    "Koller", "Lehner", "Haas", "Schuster", "Holzer", "Haider", "Strasser", "Brandstatter",
    "Koch", "Kaiser", "Stadler", "Wieser", "Thaler", "Hackl", "Grabner", "Lackner", "Hofbauer",
    "Riegler", "Pointner", "Kogler", "Obermayr", "Zauner", "Hirsch", "Kainz", "Lindner",
    "Unterweger", "Hochgatterer", "Sattler", "Trattnig", "Fuchsbichler", "Ortner", "Danzer",
    "Gschwendtner", "Gasser", "Hauser", "Pucher", "Rainer", "Tischler",
};

// men's first names, 41 entries: CZE
const char* const kFirstCZE[] = {
    "Jan", "Jakub", "Tomas", "Martin", "Petr", "Lukas", "Ondrej", "David", "Michal", "Filip",
    "Adam", "Vojtech", "Matej", "Daniel", "Pavel", "Jiri", "Josef", "Radek", "Roman", "Marek",
    "Dominik", "Jaroslav", "Milan", "Vaclav", "Karel", "Ales", "Libor", "Zdenek", "Ladislav",
    "Frantisek", "Stanislav", "Vit", "Patrik", "Radim", "Robert", "Richard", "Stepan", "Simon",
    "Vladimir", "Miroslav", "Antonin",
};

// women's first names, 43 entries: CZE
const char* const kFirstWomenCZE[] = {
    "Jana", "Eva", "Hana", "Anna", "Lenka", "Katerina", "Lucie", "Petra", "Veronika", "Martina",
    "Tereza", "Kristyna", "Barbora", "Klara", "Adela", "Natalie", "Eliska", "Karolina",
    "Nikola", "Michaela", "Zuzana", "Monika", "Pavla", "Marketa", "Simona", "Denisa", "Andrea",
    "Alena", "Ivana", "Jitka", "Marie", "Sabina", "Vendula", "Dominika", "Kamila", "Gabriela",
    "Aneta", "Silvie", "Magdalena", "Ludmila", "Radka", "Irena", "Blanka",
};

// surnames, 87 entries: CZE
const char* const kSurCZE[] = {
    "Novak", "Svoboda", "Novotny", "Dvorak", "Cerny", "Prochazka", "Kucera", "Vesely", "Horak",
    "Nemec", "Marek", "Pospisil", "Pokorny", "Hajek", "Kral", "Jelinek", "Ruzicka", "Benes",
    "Fiala", "Sedlacek", "Dolezal", "Zeman", "Kolar", "Navratil", "Cermak", "Vanek", "Urban",
    "Blazek", "Kriz", "Kovar", "Bartos", "Vlcek", "Polak", "Kopecky", "Musil", "Konecny",
    "Maly", "Holub", "Stepanek", "Kadlec", "Stastny", "Soukup", "Mares", "Moravec", "Tichy",
    "Vacek", "Vales", "Simek", "Bures", "Hruby", "Pavlik", "Janda", "Matousek", "Sykora",
    "Kratochvil", "Hlavacek", "Riha", "Toman", "Safar", "Machala", "Hajny", "Kaspar", "Klima",
    "Lukes", "Mach", "Nedved", "Petrik", "Rada", "Stanek", "Tuma", "Zahradnik", "Bednar",
    "Brabec", "Charvat", "Dusek", "Fischer", "Havlicek", "Jezek", "Kafka", "Linhart", "Mika",
    "Netolicky", "Pesek", "Rehak", "Slama", "Suchy", "Trnka",
};

// surnames, 60 entries: SVK
const char* const kSurSVK[] = {
    "Horvath", "Kovac", "Varga", "Toth", "Nagy", "Balaz", "Szabo", "Molnar", "Baranek", "Lukac",
    "Kral", "Novak", "Simko", "Kollar", "Hudak", "Olah", "Marek", "Polak", "Cerny", "Gajdos",
    "Urban", "Zeman", "Vanek", "Zak", "Sloboda", "Sandor", "Majernik", "Danko", "Bystricky",
    "Dudas", "Hrasko", "Jakubec", "Kacmar", "Lesko", "Matus", "Minarik", "Mraz", "Oravec",
    "Pavlik", "Repka", "Sabol", "Stefanik", "Tomcik", "Uhrin", "Vrabel", "Zelenak", "Ziak",
    "Kmet", "Bielik", "Chovanec", "Ducky", "Fabian", "Hornak", "Jurik", "Kocian", "Lacko",
    "Mikulas", "Nemcek", "Ondrus", "Palko",
};

}  // namespace namepool
