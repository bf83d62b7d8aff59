// British surnames and French names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// surnames, 79 entries: GBR
const char* const kSurUK[] = {
    "Smith", "Jones", "Williams", "Taylor", "Davies", "Brown", "Wilson", "Evans", "Thomas",
    "Johnson", "Roberts", "Walker", "Wright", "Robinson", "Thompson", "White", "Hughes",
    "Edwards", "Green", "Hall", "Wood", "Harris", "Lewis", "Martin", "Jackson", "Clarke",
    "Clark", "Turner", "Hill", "Scott", "Cooper", "Morris", "Ward", "Moore", "King", "Watson",
    "Baker", "Harrison", "Morgan", "Patel", "Young", "Allen", "Mitchell", "James", "Anderson",
    "Phillips", "Lee", "Bell", "Parker", "Davis", "Campbell", "Price", "Kelly", "Bennett",
    "Griffiths", "Carter", "Shaw", "Lloyd", "Cook", "Richardson", "Murphy", "Marshall",
    "Bailey", "Collins", "Stewart", "Murray", "Pritchard", "Ellis", "Holmes", "Gibson",
    "Fletcher", "Reid", "Wallace", "Rees", "Pugh", "Howells", "Doherty", "McAuley", "Ferris",
};

// men's first names, 30 entries: FRA
const char* const kFirstFRA[] = {
    "Thomas", "Nicolas", "Julien", "Maxime", "Alexandre", "Antoine", "Kevin", "Romain",
    "Quentin", "Guillaume", "Pierre", "Hugo", "Lucas", "Louis", "Theo", "Mathis", "Enzo",
    "Clement", "Florian", "Adrien", "Baptiste", "Damien", "Jeremy", "Loic", "Yann", "Sebastien",
    "Benjamin", "Arthur", "Jules", "Raphael",
};

// women's first names, 35 entries: FRA
const char* const kFirstWomenFRA[] = {
    "Marie", "Camille", "Manon", "Chloe", "Emma", "Lea", "Sarah", "Julie", "Laura", "Pauline",
    "Ines", "Jade", "Louise", "Alice", "Lucie", "Clara", "Juliette", "Mathilde", "Margaux",
    "Anais", "Charlotte", "Celine", "Aurelie", "Elodie", "Amandine", "Oceane", "Noemie",
    "Justine", "Marine", "Claire", "Sophie", "Isabelle", "Nathalie", "Helene", "Lola",
};

// surnames, 78 entries: FRA
const char* const kSurFRA[] = {
    "Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand", "Dubois", "Moreau",
    "Laurent", "Simon", "Michel", "Lefebvre", "Leroy", "Roux", "David", "Bertrand", "Morel",
    "Fournier", "Girard", "Bonnet", "Dupont", "Lambert", "Fontaine", "Rousseau", "Vincent",
    "Muller", "Lefevre", "Faure", "Andre", "Mercier", "Blanc", "Guerin", "Boyer", "Garnier",
    "Chevalier", "Francois", "Legrand", "Gauthier", "Garcia", "Perrin", "Robin", "Clement",
    "Morin", "Nicolas", "Henry", "Roussel", "Mathieu", "Gautier", "Masson", "Marchand", "Duval",
    "Denis", "Dumont", "Marie", "Lemaire", "Noel", "Meyer", "Dufour", "Meunier", "Brun",
    "Blanchard", "Giraud", "Joly", "Riviere", "Lucas", "Brunet", "Gaillard", "Barbier",
    "Arnaud", "Martinez", "Gerard", "Roche", "Renard", "Schmitt", "Roy", "Leroux", "Colin",
};

}  // namespace namepool
