// French-Canadian first names and surnames for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 89 entries: CAN (French-Canadian)
const char* const kFirstFC[] = {
    "Jean", "Luc", "Marc", "Pierre", "Philippe", "Francois", "Alexandre", "Mathieu", "Maxime",
    "Guillaume", "Simon", "Olivier", "Etienne", "Patrice", "Sebastien", "Benoit", "Yannick",
    "Nicolas", "Jonathan", "Martin", "Eric", "Stephane", "Michel", "Andre", "Marcel", "Louis",
    "Mario", "Gilles", "Denis", "Jacques", "Claude", "Daniel", "Sylvain", "Gabriel", "Samuel",
    "Raphael", "Felix", "Antoine", "Vincent", "Julien", "Hugo", "Thomas", "Mathis", "Xavier",
    "Anthony", "Charles", "Christophe", "Dominique", "Emile", "Frederic", "Gaetan", "Ghislain",
    "Jerome", "Jocelyn", "Joel", "Kevin", "Laurent", "Lucien", "Marco", "Normand", "Pascal",
    "Rejean", "Remi", "Rene", "Richard", "Roland", "Serge", "Steve", "Tristan", "Yves",
    "Zachary", "Alain", "Bruno", "Cedric", "Donald", "Edouard", "Fabien", "Florent", "Gaston",
    "Gerard", "Henri", "Hubert", "Jean-Guy", "Jean-Marc", "Jules", "Leo", "Mathias", "Nathan",
    "Noel",
};

// women's first names, 49 entries: CAN (French-Canadian)
const char* const kFirstWomenFC[] = {
    "Marie", "Julie", "Isabelle", "Genevieve", "Catherine", "Sophie", "Melanie", "Nathalie",
    "Valerie", "Stephanie", "Annie", "Karine", "Caroline", "Chantal", "Josee", "Sylvie",
    "Emilie", "Audrey", "Camille", "Chloe", "Amelie", "Marianne", "Laurence", "Roxanne",
    "Vanessa", "Jessica", "Elodie", "Gabrielle", "Sarah", "Maude", "Justine", "Rosalie",
    "Noemie", "Florence", "Beatrice", "Charlotte", "Alexandra", "Anne-Marie", "Eve", "Mylene",
    "Manon", "Lucie", "Veronique", "Danielle", "Monique", "Francine", "Helene", "Ariane",
    "Clara",
};

// surnames, 319 entries: CAN (French-Canadian)
const char* const kSurFC[] = {
    "Tremblay", "Gagnon", "Roy", "Cote", "Bouchard", "Gauthier", "Morin", "Lavoie", "Fortin",
    "Gagne", "Ouellet", "Pelletier", "Belanger", "Levesque", "Bergeron", "Leblanc", "Paquette",
    "Girard", "Simard", "Boucher", "Caron", "Beaulieu", "Cloutier", "Dube", "Poirier",
    "Fournier", "Lapointe", "Leclerc", "Lefebvre", "Poulin", "Thibault", "St-Pierre", "Nadeau",
    "Martin", "Landry", "Martel", "Bedard", "Grenier", "Lessard", "Bernier", "Richard",
    "Michaud", "Hebert", "Desjardins", "Couture", "Turcotte", "Lachance", "Parent", "Blais",
    "Gosselin", "Savard", "Proulx", "Beaudoin", "Demers", "Perreault", "Boudreau", "Lemieux",
    "Cyr", "Perron", "Dufour", "Dion", "Mercier", "Bolduc", "Berube", "Boisvert", "Langlois",
    "Menard", "Therrien", "Plante", "Bilodeau", "Blanchette", "Dussault", "Bourque", "Paradis",
    "Fortier", "Vachon", "Charbonneau", "Lacroix", "Doucet", "Goulet", "Rousseau", "Guay",
    "Lemay", "Lavallee", "Hamel", "Giroux", "Chartrand", "Gingras", "Sauve", "Daigle",
    "Jacques", "Allard", "Rioux", "Charron", "Beland", "Leduc", "Audet", "Rodrigue", "Drolet",
    "Lalonde", "Brassard", "Labbe", "Chabot", "Dumont", "Vaillancourt", "Ferland", "Guimond",
    "Lacasse", "Brunet", "Rheault", "Marchand", "Labelle", "Duchesne", "Lepage", "Seguin",
    "Brisson", "Page", "Lamontagne", "Lambert", "Sirois", "Trudel", "Charest", "Deschenes",
    "Tessier", "Benoit", "Pare", "Laroche", "Beaudry", "Paquin", "Lemire", "Harvey",
    "Ouellette", "Lauzon", "Doyon", "Desrosiers", "Thibodeau", "Lafleur", "Giguere", "Bisson",
    "Lebel", "Fontaine", "Robitaille", "Gilbert", "Nolet", "Carrier", "Lachapelle", "Asselin",
    "Vezina", "Champagne", "Caouette", "Boivin", "Brochu", "Barriault", "Hamelin", "Rochon",
    "Verreault", "Lavigne", "Pouliot", "Tanguay", "Corbeil", "Lajoie", "Beauchamp", "Gendron",
    "Laplante", "Descoteaux", "Guerin", "Larose", "Cormier", "Arsenault", "Theriault",
    "Gallant", "Chiasson", "Aucoin", "Doiron", "LeBlanc", "Boudreault", "Robichaud", "Poitras",
    "Marcotte", "Ducharme", "Lamarre", "Bissonnette", "Primeau", "Lanthier", "Sylvestre",
    "Brodeur", "Chevalier", "Duval", "Hudon", "Joly", "Labonte", "Laframboise", "Lapierre",
    "Larocque", "Leger", "Lortie", "Mailhot", "Maheu", "Marleau", "Massicotte", "Meunier",
    "Moisan", "Normandeau", "Ouimet", "Pepin", "Picard", "Pilon", "Quintal", "Racine",
    "Raymond", "Renaud", "Rivard", "Robert", "Rochette", "Rouleau", "Roussel", "Sabourin",
    "Sicard", "Soucy", "Tardif", "Theoret", "Tousignant", "Trottier", "Turgeon", "Veilleux",
    "Vigneault", "Voyer", "Archambault", "Aubin", "Auger", "Baillargeon", "Barbeau",
    "Beauregard", "Bellefeuille", "Benard", "Bertrand", "Blouin", "Bonin", "Bourassa",
    "Bourgeois", "Brault", "Brien", "Cadieux", "Campeau", "Cardinal", "Carpentier", "Casavant",
    "Chagnon", "Chalifoux", "Charette", "Chenier", "Clement", "Corriveau", "Cousineau",
    "Crevier", "Dagenais", "Danis", "Daoust", "Dault", "Delisle", "Deslauriers", "Desmarais",
    "Despres", "Desrochers", "Dorion", "Drouin", "Dubois", "Dufresne", "Dugas", "Dupuis",
    "Durand", "Emond", "Fafard", "Faucher", "Filion", "Forget", "Frechette", "Gaudreau",
    "Gaudet", "Gervais", "Godin", "Goyette", "Grondin", "Guertin", "Guindon", "Hardy", "Houle",
    "Jodoin", "Jolicoeur", "Juneau", "Labrecque", "Lachaine", "Laferriere", "Lafrance",
    "Lagace", "Laliberte", "Lamothe", "Langevin", "Lanctot", "Laporte", "Lariviere", "Laurin",
    "Lecours", "Legault", "Lemelin", "Lepine", "Letourneau", "Lussier", "Major", "Malette",
    "Marion", "Marois", "Masse", "Mathieu", "Meilleur", "Mongeau", "Monette", "Morissette",
    "Nantel",
};

}  // namespace namepool
