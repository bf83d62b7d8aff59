// Names of Mexico, South America and the Caribbean for generated players. Data only:
// earlier entries are drawn more often, so the most common names come first.
#include "league/names/nameLists.h"

namespace namepool {

// men's first names, 28 entries: MEX
const char* const kFirstMEX[] = {
    "Jose", "Juan", "Luis", "Carlos", "Miguel", "Jorge", "Alejandro", "Francisco", "Antonio",
    "Eduardo", "Ricardo", "Fernando", "Javier", "Diego", "Daniel", "Santiago", "Mateo",
    "Sebastian", "Emiliano", "Leonardo", "Rodrigo", "Arturo", "Raul", "Hector", "Roberto",
    "Sergio", "Manuel", "Gerardo",
};

// women's first names, 20 entries: MEX
const char* const kFirstWomenMEX[] = {
    "Maria", "Guadalupe", "Sofia", "Valentina", "Ximena", "Camila", "Fernanda", "Daniela",
    "Andrea", "Mariana", "Regina", "Natalia", "Alejandra", "Paola", "Gabriela", "Lucia",
    "Carmen", "Rosa", "Elena", "Veronica",
};

// surnames, 50 entries: MEX
const char* const kSurMEX[] = {
    "Hernandez", "Garcia", "Martinez", "Lopez", "Gonzalez", "Perez", "Rodriguez", "Sanchez",
    "Ramirez", "Cruz", "Flores", "Gomez", "Morales", "Vazquez", "Reyes", "Jimenez", "Torres",
    "Diaz", "Gutierrez", "Ruiz", "Mendoza", "Aguilar", "Ortiz", "Moreno", "Castillo", "Romero",
    "Alvarez", "Mendez", "Chavez", "Rivera", "Juarez", "Ramos", "Dominguez", "Herrera",
    "Medina", "Castro", "Vargas", "Guzman", "Velazquez", "Munoz", "Rojas", "Salazar",
    "Contreras", "Luna", "Ortega", "Guerrero", "Estrada", "Bautista", "Cortes", "Soto",
};

// men's first names, 16 entries: BRA
const char* const kFirstBRA[] = {
    "Joao", "Pedro", "Lucas", "Gabriel", "Rafael", "Gustavo", "Matheus", "Felipe", "Bruno",
    "Thiago", "Rodrigo", "Leonardo", "Diego", "Vinicius", "Caio", "Marcelo",
};

// women's first names, 20 entries: BRA
const char* const kFirstWomenBRA[] = {
    "Ana", "Beatriz", "Juliana", "Larissa", "Camila", "Fernanda", "Mariana", "Leticia",
    "Gabriela", "Amanda", "Bruna", "Carolina", "Isabela", "Vitoria", "Luana", "Raquel",
    "Patricia", "Aline", "Tatiana", "Renata",
};

// surnames, 16 entries: BRA
const char* const kSurBRA[] = {
    "Silva", "Santos", "Oliveira", "Souza", "Lima", "Pereira", "Ferreira", "Costa", "Rodrigues",
    "Almeida", "Nascimento", "Carvalho", "Araujo", "Ribeiro", "Gomes", "Barbosa",
};

// men's first names, 16 entries: ARG
const char* const kFirstARG[] = {
    "Santiago", "Mateo", "Juan", "Nicolas", "Matias", "Facundo", "Martin", "Agustin", "Lucas",
    "Tomas", "Franco", "Federico", "Gonzalo", "Ezequiel", "Lautaro", "Emiliano",
};

// women's first names, 20 entries: ARG
const char* const kFirstWomenARG[] = {
    "Sofia", "Valentina", "Camila", "Martina", "Lucia", "Florencia", "Agustina", "Micaela",
    "Julieta", "Milagros", "Rocio", "Carolina", "Paula", "Antonella", "Victoria", "Catalina",
    "Belen", "Daniela", "Romina", "Lourdes",
};

// surnames, 16 entries: ARG
const char* const kSurARG[] = {
    "Gonzalez", "Rodriguez", "Gomez", "Fernandez", "Lopez", "Diaz", "Martinez", "Perez",
    "Romero", "Sosa", "Alvarez", "Torres", "Ruiz", "Ramirez", "Flores", "Benitez",
};

// men's first names, 16 entries: COL
const char* const kFirstCOL[] = {
    "Juan", "Carlos", "Andres", "Santiago", "Sebastian", "Alejandro", "Felipe", "Camilo",
    "Daniel", "David", "Nicolas", "Mateo", "Julian", "Esteban", "Jhon", "Cristian",
};

// women's first names, 20 entries: COL
const char* const kFirstWomenCOL[] = {
    "Valentina", "Maria", "Daniela", "Laura", "Camila", "Sofia", "Natalia", "Paola", "Andrea",
    "Carolina", "Juliana", "Manuela", "Catalina", "Alejandra", "Luisa", "Tatiana", "Marcela",
    "Diana", "Adriana", "Isabel",
};

// surnames, 16 entries: COL
const char* const kSurCOL[] = {
    "Rodriguez", "Gomez", "Gonzalez", "Martinez", "Garcia", "Lopez", "Hernandez", "Sanchez",
    "Ramirez", "Perez", "Diaz", "Munoz", "Rojas", "Moreno", "Jimenez", "Cardona",
};

// men's first names, 16 entries: DOM
const char* const kFirstDOM[] = {
    "Jose", "Luis", "Juan", "Carlos", "Miguel", "Rafael", "Ramon", "Pedro", "Manuel",
    "Francisco", "Angel", "Victor", "Julio", "Wilson", "Starlin", "Yunior",
};

// women's first names, 20 entries: DOM
const char* const kFirstWomenDOM[] = {
    "Maria", "Ana", "Rosa", "Yolanda", "Carmen", "Altagracia", "Yesenia", "Yokasta", "Mercedes",
    "Juana", "Esther", "Lucia", "Marisol", "Ramona", "Francisca", "Katherine", "Yaritza",
    "Paola", "Nathalie", "Yarisa",
};

// surnames, 16 entries: DOM
const char* const kSurDOM[] = {
    "Rodriguez", "Perez", "Martinez", "Garcia", "Santana", "Reyes", "Peralta", "Pena",
    "Jimenez", "Rosario", "Ramirez", "Cruz", "Diaz", "Feliz", "Batista", "Tejada",
};

// men's first names, 16 entries: CHI
const char* const kFirstCHI_N[] = {
    "Benjamin", "Vicente", "Martin", "Matias", "Agustin", "Tomas", "Joaquin", "Cristobal",
    "Diego", "Felipe", "Sebastian", "Ignacio", "Maximiliano", "Nicolas", "Rodrigo", "Pablo",
};

// women's first names, 20 entries: CHI
const char* const kFirstWomenCHI[] = {
    "Sofia", "Isidora", "Florencia", "Agustina", "Emilia", "Catalina", "Josefa", "Trinidad",
    "Antonia", "Javiera", "Constanza", "Fernanda", "Francisca", "Valentina", "Camila",
    "Daniela", "Carolina", "Macarena", "Paulina", "Ximena",
};

// surnames, 16 entries: CHI
const char* const kSurCHI[] = {
    "Gonzalez", "Munoz", "Rojas", "Diaz", "Perez", "Soto", "Contreras", "Silva", "Martinez",
    "Sepulveda", "Morales", "Rodriguez", "Lopez", "Araya", "Fuentes", "Hernandez",
};

// men's first names, 16 entries: ECU
const char* const kFirstECU[] = {
    "Juan", "Carlos", "Luis", "Jose", "Andres", "Diego", "Jorge", "Miguel", "Fernando",
    "Santiago", "Mateo", "Sebastian", "Cristian", "Alex", "Bryan", "Jefferson",
};

// women's first names, 20 entries: ECU
const char* const kFirstWomenECU[] = {
    "Maria", "Gabriela", "Andrea", "Daniela", "Paola", "Carolina", "Fernanda", "Valeria",
    "Estefania", "Karla", "Jessica", "Katherine", "Monica", "Diana", "Veronica", "Lorena",
    "Tatiana", "Cristina", "Ximena", "Alexandra",
};

// surnames, 16 entries: ECU
const char* const kSurECU[] = {
    "Vera", "Zambrano", "Morales", "Sanchez", "Torres", "Castillo", "Mendoza", "Cedeno",
    "Macias", "Suarez", "Moreira", "Velez", "Guerrero", "Alvarado", "Jaramillo", "Pazmino",
};

}  // namespace namepool
