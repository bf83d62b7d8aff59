// Polish, Italian, Bulgarian and Spanish names for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 16 entries: POL
const char* const kFirstPOL[] = {
    "Jakub", "Kacper", "Piotr", "Tomasz", "Krzysztof", "Pawel", "Michal", "Marcin", "Lukasz",
    "Mateusz", "Bartosz", "Adam", "Grzegorz", "Wojciech", "Szymon", "Filip",
};

// women's first names, 30 entries: POL
const char* const kFirstWomenPOL[] = {
    "Anna", "Katarzyna", "Malgorzata", "Agnieszka", "Barbara", "Ewa", "Magdalena", "Joanna",
    "Aleksandra", "Monika", "Zofia", "Julia", "Maja", "Natalia", "Karolina", "Paulina",
    "Justyna", "Marta", "Dominika", "Weronika", "Patrycja", "Izabela", "Beata", "Dorota",
    "Jolanta", "Iwona", "Elzbieta", "Kinga", "Zuzanna", "Oliwia",
};

// surnames, 14 entries: POL
const char* const kSurPOL[] = {
    "Nowak", "Kowalski", "Wisniewski", "Wojcik", "Kowalczyk", "Kaminski", "Lewandowski",
    "Zielinski", "Szymanski", "Wozniak", "Dabrowski", "Kozlowski", "Jankowski", "Mazur",
};

// men's first names, 16 entries: ITA
const char* const kFirstITA[] = {
    "Francesco", "Alessandro", "Lorenzo", "Matteo", "Andrea", "Leonardo", "Gabriele",
    "Riccardo", "Marco", "Luca", "Davide", "Giuseppe", "Antonio", "Giovanni", "Simone",
    "Federico",
};

// women's first names, 30 entries: ITA
const char* const kFirstWomenITA[] = {
    "Giulia", "Sofia", "Aurora", "Alice", "Ginevra", "Emma", "Giorgia", "Beatrice", "Chiara",
    "Francesca", "Martina", "Sara", "Alessia", "Valentina", "Elisa", "Federica", "Silvia",
    "Laura", "Elena", "Anna", "Paola", "Roberta", "Cristina", "Ilaria", "Camilla", "Greta",
    "Arianna", "Noemi", "Serena", "Veronica",
};

// surnames, 16 entries: ITA
const char* const kSurITA[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino",
    "Greco", "Bruno", "Gallo", "Conti", "DeLuca", "Mancini", "Costa",
};

// men's first names, 16 entries: BUL
const char* const kFirstBUL[] = {
    "Georgi", "Ivan", "Dimitar", "Nikolay", "Petar", "Hristo", "Stoyan", "Todor", "Krasimir",
    "Aleksandar", "Martin", "Boris", "Plamen", "Kaloyan", "Yordan", "Vasil",
};

// women's first names, 26 entries: BUL
const char* const kFirstWomenBUL[] = {
    "Maria", "Ivanka", "Elena", "Yordanka", "Desislava", "Gergana", "Mariya", "Petya",
    "Nikoleta", "Teodora", "Viktoria", "Radka", "Tsvetelina", "Svetla", "Milena", "Kristina",
    "Galina", "Vesela", "Daniela", "Rositsa", "Bilyana", "Aleksandra", "Iva", "Nadezhda",
    "Snezhana", "Zornitsa",
};

// surnames, 16 entries: BUL
const char* const kSurBUL[] = {
    "Ivanov", "Georgiev", "Dimitrov", "Petrov", "Nikolov", "Hristov", "Stoyanov", "Todorov",
    "Iliev", "Vasilev", "Atanasov", "Petkov", "Angelov", "Kolev", "Yordanov", "Marinov",
};

// men's first names, 16 entries: ESP
const char* const kFirstESP[] = {
    "Alejandro", "Pablo", "Daniel", "Javier", "David", "Sergio", "Adrian", "Alvaro", "Carlos",
    "Mario", "Diego", "Hugo", "Manuel", "Marc", "Ivan", "Ruben",
};

// women's first names, 30 entries: ESP
const char* const kFirstWomenESP[] = {
    "Lucia", "Maria", "Paula", "Sofia", "Martina", "Carmen", "Julia", "Laura", "Alba",
    "Claudia", "Sara", "Irene", "Marta", "Andrea", "Elena", "Ana", "Cristina", "Nerea",
    "Ainhoa", "Noelia", "Rocio", "Beatriz", "Silvia", "Patricia", "Alicia", "Marina", "Natalia",
    "Eva", "Pilar", "Teresa",
};

// surnames, 16 entries: ESP
const char* const kSurESP[] = {
    "Garcia", "Fernandez", "Gonzalez", "Rodriguez", "Lopez", "Martinez", "Sanchez", "Perez",
    "Gomez", "Martin", "Jimenez", "Ruiz", "Hernandez", "Diaz", "Moreno", "Alvarez",
};

}  // namespace namepool
