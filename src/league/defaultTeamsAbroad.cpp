// The built-in clubs of the European league and of the rest of the world.
#include "league/defaultTeamRows.h"

namespace clubtable {

// The first run of the European league: the sixteen best-known clubs.
std::span<const ClubRow> EuroPart1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"moscow", "Moscow", "MOS", "#C8102E", "#0033A0"},
        {"stpetersburg", "St. Petersburg", "SPB", "#C8102E", "#0033A0"},
        {"kazan", "Kazan", "KAZ", "#00843D", "#FFFFFF"},
        {"magnitogorsk", "Magnitogorsk", "MAG", "#0C2340", "#C8102E"},
        {"stockholm", "Stockholm", "STO", "#003DA5", "#C8102E"},
        {"gothenburg", "Gothenburg", "GOT", "#00843D", "#FFFFFF"},
        {"skelleftea", "Skelleftea", "SKE", "#111111", "#FFD100"},
        {"vaxjo", "Vaxjo", "VAX", "#00843D", "#FFD100"},
        {"berlin", "Berlin", "BER", "#0033A0", "#C8102E"},
        {"munich", "Munich", "MUN", "#C8102E", "#FFFFFF"},
        {"mannheim", "Mannheim", "MAN", "#0033A0", "#C8102E"},
        {"cologne", "Cologne", "COL", "#C8102E", "#111111"},
        {"prague", "Prague", "PRA", "#C8102E", "#FFFFFF"},
        {"trinec", "Trinec", "TRI", "#0033A0", "#FFFFFF"},
        {"helsinki", "Helsinki", "HEL", "#0033A0", "#FFFFFF"},
        {"zurich", "Zurich", "ZUR", "#0033A0", "#C8102E"},
    };
    // The span only points at the rows, so the array behind it has to outlive this call. Being
    // static, it does; as a plain local it would be gone on return, and BuildTeams would read dead
    // memory when it sums the sizes and again when it copies the rows. The length comes from the
    // array type, here 16, so a row added to or removed from the braces changes the reserve and
    // the walk with no count to keep in step. The elements are const, so no caller can alter the
    // table through the span.
    return kRows;
}

// The first run of the rest-of-the-world league.
std::span<const ClubRow> OtherPart1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"tokyo", "Tokyo", "TYO", "#BC002D", "#111111"},
        {"melbourne", "Melbourne", "MEL", "#00205B", "#6CACE4"},
        {"nottingham", "Nottingham", "NOT", "#111111", "#FFD100"},
        {"cardiff", "Cardiff", "CAR", "#C8102E", "#111111"},
        {"belfast", "Belfast", "BFT", "#00843D", "#FFFFFF"},
        {"sheffield", "Sheffield", "SHE", "#FF671F", "#111111"},
    };
    // These rows carry no league. BuildTeams pairs the run with "OTHER" and puts that text between
    // the abbreviation and the first colour, so the first row becomes {"tokyo", "Tokyo", "TYO",
    // "OTHER", "#BC002D", "#111111"}. Moving a row to another function therefore moves the club to
    // that run's league, with nothing in the row itself to show it. In the full list these six
    // stand between the two European runs, and a walk of "OTHER" meets all of them, tokyo to
    // sheffield, before mexicocity, which opens the second run.
    return kRows;
}

// The second run of the European league.
std::span<const ClubRow> EuroPart2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"dusseldorf", "Dusseldorf", "DUS", "#C8102E", "#FFD100"},
        {"ingolstadt", "Ingolstadt", "ING", "#111111", "#0033A0"},
        {"krefeld", "Krefeld", "KRE", "#111111", "#FFD100"},
        {"wolfsburg", "Wolfsburg", "WOL", "#00843D", "#FFFFFF"},
        {"nuremberg", "Nuremberg", "NUR", "#C8102E", "#111111"},
        {"straubing", "Straubing", "STR", "#00205B", "#C8102E"},
        {"bremerhaven", "Bremerhaven", "BRE", "#00205B", "#FFFFFF"},
        {"iserlohn", "Iserlohn", "ISE", "#00843D", "#FFFFFF"},
        {"schwenningen", "Schwenningen", "SCH", "#00205B", "#FFFFFF"},
        {"augsburg", "Augsburg", "AUG", "#C8102E", "#00843D"},
        {"frankfurt", "Frankfurt", "FRA", "#C8102E", "#111111"},
        {"bietigheim", "Bietigheim", "BIE", "#00843D", "#111111"},
        {"brno", "Brno", "BNO", "#C8102E", "#FFFFFF"},
        {"pardubice", "Pardubice", "PAR", "#C8102E", "#FFFFFF"},
        {"liberec", "Liberec", "LIB", "#FFFFFF", "#C8102E"},
        {"vitkovice", "Vitkovice", "VIT", "#0033A0", "#FFFFFF"},
        {"plzen", "Plzen", "PLZ", "#00205B", "#C8102E"},
        {"litvinov", "Litvinov", "LIT", "#0033A0", "#C8102E"},
        {"hradeckralove", "Hradec Kralove", "HRA", "#FFD100", "#00205B"},
        {"mladaboleslav", "Mlada Boleslav", "MLA", "#00843D", "#FFFFFF"},
        {"olomouc", "Olomouc", "OLO", "#FFD100", "#0033A0"},
        {"ceskebudejovice", "Ceske Budejovice", "CES", "#003DA5", "#FFD100"},
        {"kladno", "Kladno", "KLA", "#00205B", "#C8102E"},
        {"karlovyvary", "Karlovy Vary", "KAR", "#C8102E", "#00205B"},
        {"lulea", "Lulea", "LUL", "#C8102E", "#111111"},
        {"frolunda", "Frolunda", "FRO", "#00843D", "#C8102E"},
        {"farjestad", "Farjestad", "FAR", "#00843D", "#FFD100"},
        {"rogle", "Rogle", "ROG", "#00843D", "#FFFFFF"},
        {"luleanorth", "Lulea North", "LUN", "#111111", "#C8102E"},
        {"linkoping", "Linkoping", "LIN", "#0033A0", "#FFFFFF"},
        {"malmo", "Malmo", "MAL", "#C8102E", "#FFFFFF"},
        {"timra", "Timra", "TIM", "#C8102E", "#FFFFFF"},
        {"orebro", "Orebro", "ORE", "#111111", "#FFFFFF"},
        {"leksand", "Leksand", "LEK", "#0033A0", "#FFFFFF"},
        {"brynas", "Brynas", "BRY", "#FFD100", "#111111"},
        {"vasteras", "Vasteras", "VAS", "#C8102E", "#00205B"},
        {"omsk", "Omsk", "OMS", "#00205B", "#C8102E"},
        {"ufa", "Ufa", "UFA", "#00843D", "#0033A0"},
        {"yekaterinburg", "Yekaterinburg", "YEK", "#FF671F", "#111111"},
        {"chelyabinsk", "Chelyabinsk", "CHE", "#00205B", "#FFFFFF"},
        {"nizhnynovgorod", "Nizhny Novgorod", "NIZ", "#0033A0", "#FFFFFF"},
        {"yaroslavl", "Yaroslavl", "YAR", "#C8102E", "#0033A0"},
        {"novosibirsk", "Novosibirsk", "NOV", "#C8102E", "#00205B"},
        {"vladivostok", "Vladivostok", "VLA", "#0033A0", "#FFFFFF"},
        {"sochi", "Sochi", "SOC", "#6CACE4", "#FFFFFF"},
        {"minsk", "Minsk", "MIN", "#C8102E", "#00843D"},
        {"astana", "Astana", "AST", "#00AFCA", "#FFD100"},
        {"cherepovets", "Cherepovets", "CHR", "#00843D", "#FFD100"},
        {"bern", "Bern", "BRN", "#111111", "#FFD100"},
        {"geneva", "Geneva", "GEN", "#6F263D", "#FFFFFF"},
        {"lugano", "Lugano", "LUG", "#111111", "#FFFFFF"},
        {"davos", "Davos", "DAV", "#00205B", "#FFD100"},
        {"fribourg", "Fribourg", "FRI", "#111111", "#FFFFFF"},
        {"lausanne", "Lausanne", "LAU", "#C8102E", "#FFFFFF"},
        {"biel", "Biel", "BIL", "#C8102E", "#FFD100"},
        {"ambri", "Ambri", "AMB", "#0033A0", "#FFFFFF"},
        {"kloten", "Kloten", "KLO", "#C8102E", "#FFFFFF"},
        {"langnau", "Langnau", "LAN", "#FFD100", "#C8102E"},
        {"bratislava", "Bratislava", "BRA", "#0033A0", "#C8102E"},
        {"kosice", "Kosice", "KOS", "#0033A0", "#FFD100"},
        {"zvolen", "Zvolen", "ZVO", "#C8102E", "#FFFFFF"},
        {"poprad", "Poprad", "POP", "#FFFFFF", "#00205B"},
        {"nitra", "Nitra", "NIT", "#C8102E", "#111111"},
        {"banskabystrica", "Banska Bystrica", "BAN", "#C8102E", "#FFFFFF"},
        {"trencin", "Trencin", "TRE", "#C8102E", "#FFFFFF"},
        {"tampere", "Tampere", "TAM", "#0033A0", "#FFFFFF"},
        {"turku", "Turku", "TUR", "#00843D", "#FFFFFF"},
        {"oulu", "Oulu", "OUL", "#111111", "#FFFFFF"},
    };
    // With these 68 rows the European league has 84 clubs. BuildTeams gives both runs the same
    // "EURO" text, so a walk of that league goes from zurich, its 16th club, straight to
    // dusseldorf, its 17th, although six "OTHER" clubs lie between them in the full list. Code
    // that gathers a league must therefore test the league of each club and not stop at the first
    // change. Abbreviations repeat between leagues: "KLA" is kladno here and kampala in "OTHER",
    // and "KAR" is karlovyvary here and karachi there. Only the TeamID tells such clubs apart.
    return kRows;
}

// The second run of the rest-of-the-world league.
std::span<const ClubRow> OtherPart2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"mexicocity", "Mexico City", "MEX", "#006847", "#C8102E"},
        {"delhi", "Delhi", "DEL", "#FF9933", "#138808"},
        {"mumbai", "Mumbai", "MUM", "#0033A0", "#FFD100"},
        {"bangalore", "Bangalore", "BAN", "#C8102E", "#FFD100"},
        {"kolkata", "Kolkata", "KOL", "#4B2E83", "#FFB81C"},
        {"shanghai", "Shanghai", "SHA", "#C8102E", "#FFD100"},
        {"beijing", "Beijing", "BEI", "#C8102E", "#00205B"},
        {"chongqing", "Chongqing", "CHO", "#FF671F", "#00205B"},
        {"osaka", "Osaka", "OSA", "#0033A0", "#FFFFFF"},
        {"yokohama", "Yokohama", "YOK", "#00205B", "#6CACE4"},
        {"karachi", "Karachi", "KAR", "#01411C", "#FFFFFF"},
        {"lahore", "Lahore", "LAH", "#00843D", "#FFD100"},
        {"dhaka", "Dhaka", "DHA", "#006A4E", "#F42A41"},
        {"chittagong", "Chittagong", "CHI", "#F42A41", "#006A4E"},
        {"istanbul", "Istanbul", "IST", "#C8102E", "#FFFFFF"},
        {"buenosaires", "Buenos Aires", "BUE", "#74ACDF", "#FFFFFF"},
        {"mendoza", "Mendoza", "MDZ", "#4B2E83", "#FFFFFF"},
        {"manila", "Manila", "MAN", "#0038A8", "#CE1126"},
        {"lagos", "Lagos", "LAG", "#008751", "#FFFFFF"},
        {"kano", "Kano", "KAN", "#FFD100", "#008751"},
        {"tehran", "Tehran", "TEH", "#239F40", "#DA0000"},
        {"baghdad", "Baghdad", "BAG", "#FFB81C", "#041E42"},
        {"santiago", "Santiago", "SAN", "#D52B1E", "#0039A6"},
        {"bangkok", "Bangkok", "BKK", "#2D2A4A", "#C8102E"},
        {"alexandria", "Alexandria", "ALE", "#003DA5", "#FFD100"},
        {"cairo", "Cairo", "CAI", "#C8102E", "#111111"},
        {"giza", "Giza", "GIZ", "#FFB81C", "#C8102E"},
        {"riyadh", "Riyadh", "RIY", "#006C35", "#FFFFFF"},
        {"abidjan", "Abidjan", "ABI", "#F77F00", "#009E60"},
        {"kabul", "Kabul", "KAB", "#111111", "#D32011"},
        {"hanoi", "Hanoi", "HAN", "#DA251D", "#FFFF00"},
        {"nairobi", "Nairobi", "NAI", "#BB0000", "#006600"},
        {"barcelona", "Barcelona", "BAR", "#004D98", "#A50044"},
        {"madrid", "Madrid", "MAD", "#FFFFFF", "#C8102E"},
        {"cali", "Cali", "CAL", "#00843D", "#FFFFFF"},
        {"kumasi", "Kumasi", "KUM", "#FFD100", "#C8102E"},
        {"accra", "Accra", "ACC", "#006B3F", "#FCD116"},
        {"yerevan", "Yerevan", "YER", "#D90012", "#0033A0"},
        {"warsaw", "Warsaw", "WAR", "#DC143C", "#FFFFFF"},
        {"milan", "Milan", "MIL", "#C8102E", "#111111"},
        {"tunis", "Tunis", "TUN", "#E70013", "#FFFFFF"},
        {"guadalajara", "Guadalajara", "GUA", "#C8102E", "#00205B"},
        {"santodomingo", "Santo Domingo", "SDQ", "#002D62", "#CE1126"},
        {"busan", "Busan", "BUS", "#0033A0", "#C8102E"},
        {"gwangju", "Gwangju", "GWA", "#FFD100", "#00205B"},
        {"khartoum", "Khartoum", "KHA", "#D21034", "#007229"},
        {"mandalay", "Mandalay", "MDL", "#FECB00", "#34B233"},
        {"algiers", "Algiers", "ALG", "#006233", "#D21034"},
        {"zanzibarcity", "Zanzibar City", "ZAN", "#00A3DD", "#1EB53A"},
        {"sofia", "Sofia", "SOF", "#00966E", "#D62612"},
        {"bamako", "Bamako", "BAM", "#14B53A", "#FCD116"},
        {"sanaa", "Sanaa", "SNA", "#CE1126", "#111111"},
        {"dakar", "Dakar", "DAK", "#00853F", "#FDEF42"},
        {"lusaka", "Lusaka", "LUS", "#198A00", "#EF7D00"},
        {"fes", "Fes", "FES", "#C1272D", "#006233"},
        {"kuwaitcity", "Kuwait City", "KUW", "#007A3D", "#CE1126"},
        {"addisababa", "Addis Ababa", "ADD", "#078930", "#FCDD09"},
        {"quito", "Quito", "QUI", "#FFD100", "#0072CE"},
        {"kampala", "Kampala", "KLA", "#111111", "#FCDC04"},
        {"saopaulo", "Sao Paulo", "SAO", "#009C3B", "#FFDF00"},
        {"riodejaneiro", "Rio de Janeiro", "RIO", "#FFDF00", "#002776"},
        {"chongjin", "Chongjin", "CGJ", "#024FA2", "#ED1C27"},
    };
    // The place of a new row matters. Put after chongjin, it leaves the order of the earlier clubs
    // as it was, but moves every club of the women's and national runs, which BuildTeams adds
    // later, one position down the full list; put higher up, it also shifts the clubs below it in
    // this run. The five fields are matched by position and are all plain text pointers, so two
    // swapped strings, such as name and abbreviation, still compile and simply end up in the wrong
    // fields. A row with too few strings leaves its last pointers null.
    return kRows;
}

}  // namespace clubtable
