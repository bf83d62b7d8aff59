// The built-in clubs of the women's club leagues.
#include "league/defaultTeamRows.h"

namespace clubtable {

// Six constant tables, each behind its own function, supply the rows as read-only spans over
// static storage. There is no shared state and no required order of calls, and a span stays usable
// for the rest of the run. What ties the tables together is the id scheme: prefixes or suffixes
// keep most of these ids apart from other clubs in the same city, so wtl_toronto and wc2_toronto
// are two clubs that share the abbreviation TOR. The ids are unique across the six tables, while
// abbreviations are unique only within one table.
std::span<const ClubRow> WomenTopLeagueRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wtl_boston", "Boston", "BOS", "#1B4D3E", "#7FB5A8"},
        {"wtl_minnesota", "Minnesota", "MIN", "#2E1A47", "#A77BCA"},
        {"wtl_montreal", "Montreal", "MON", "#862633", "#D1B9A3"},
        {"wtl_newyork", "New York", "NEW", "#0C1C3C", "#6CC3D5"},
        {"wtl_ottawa", "Ottawa", "OTT", "#C8102E", "#111111"},
        {"wtl_toronto", "Toronto", "TOR", "#307FE2", "#FFFFFF"},
        {"wtl_seattle", "Seattle", "SEA", "#00385F", "#9ED8DB"},
        {"wtl_vancouver", "Vancouver", "VAN", "#00483A", "#E5C9A8"},
        {"wtl_calgary", "Calgary", "CAL", "#D22630", "#FFC72C"},
        {"wtl_detroit", "Detroit", "DET", "#BA0C2F", "#FFFFFF"},
        {"wtl_hamilton", "Hamilton", "HAM", "#FFB81C", "#111111"},
        {"wtl_lasvegas", "Las Vegas", "LAS", "#B4975A", "#111111"},
        {"wtl_sanjose", "San Jose", "SAN", "#00778B", "#F15A22"},
        {"wtl_buffalo", "Buffalo", "BUF", "#003087", "#FFB81C"},
        {"wtl_brampton", "Brampton", "BRA", "#E4002B", "#00205B"},
        {"wtl_markham", "Markham", "MAR", "#5F259F", "#FFFFFF"},
    };
    // The 16 abbreviations are the first three letters of the name, which differs from the men's
    // top league for some cities. Montreal is MON here and MTL there, Calgary is CAL here and CGY
    // there, and San Jose is SAN here and SJS there. An abbreviation taken from one table may
    // therefore find nothing, or another club, in the other.
    return kRows;
}

// This table has no common id prefix. The first eleven ids, from shattuck to londondevilettes,
// stand without a marker, and the rest end in "jr". That ending matters for cities such as
// Buffalo, Dallas and Nashville, whose plain ids already belong to men's top league clubs. Code
// cannot recognise a club of this tier by the form of its id alone; it has to look in the table.
std::span<const ClubRow> WomenJuniorTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"shattuck", "Jr Faribault", "FAR", "#FFD100", "#C8102E"},
        {"bishopkearney", "Jr Rochester", "ROC", "#00205B", "#FFB81C"},
        {"naha", "Jr Connecticut", "CON", "#00205B", "#C8102E"},
        {"mountalbert", "Jr Mount Albert", "MOU", "#C8102E", "#FFFFFF"},
        {"eastcoastwizards", "Jr Burlington", "BUR", "#4B2E83", "#FFB81C"},
        {"etobicoke", "Jr Etobicoke", "ETO", "#C8102E", "#111111"},
        {"scarborough", "Jr Scarborough", "SCA", "#00205B", "#6CACE4"},
        {"reginarebels", "Jr Regina", "REG", "#C8102E", "#00205B"},
        {"calgaryfirebirds", "Jr Calgary", "CAL", "#FF671F", "#111111"},
        {"durhamwest", "Jr Durham West", "DUR", "#FFD100", "#00205B"},
        {"londondevilettes", "Jr London", "LON", "#AF272F", "#111111"},
        {"bemidjijr", "Jr Bemidji", "BEM", "#004D44", "#FFFFFF"},
        {"edenprairiejr", "Jr Eden Prairie", "EDE", "#154734", "#FFB81C"},
        {"roseaujr", "Jr Roseau", "ROS", "#00205B", "#FFB81C"},
        {"brainerdjr", "Jr Brainerd", "BRA", "#C8102E", "#FFFFFF"},
        {"hoosierjr", "Jr Bloomington", "BLO", "#990000", "#FFFFFF"},
        {"stlouisjr", "Jr St. Louis", "STL", "#0C6CCC", "#FFB81C"},
        {"nashvillejr", "Jr Nashville", "NAS", "#FFB81C", "#041E42"},
        {"milwaukeejr", "Jr Milwaukee", "MIL", "#002D62", "#4FA8DE"},
        {"kansasjr", "Jr Kansas City", "KAN", "#002D72", "#C8102E"},
        {"pittsburghjr", "Jr Pittsburgh", "PIT", "#111111", "#FCB514"},
        {"buffalojr", "Jr Buffalo", "BUF", "#003087", "#C8102E"},
        {"dallasjr", "Jr Dallas", "DAL", "#006847", "#111111"},
        {"manchesterjr", "Jr Manchester", "MAN", "#003DA5", "#FFFFFF"},
        {"concordjr", "Jr Concord", "CCD", "#C8102E", "#00205B"},
        {"bangorjr", "Jr Bangor", "BAN", "#003263", "#FFFFFF"},
        {"rutlandjr", "Jr Rutland", "RUT", "#154734", "#FFD100"},
        {"keenejr", "Jr Keene", "KEE", "#C8102E", "#FFFFFF"},
        {"fitchburgjr", "Jr Fitchburg", "FIT", "#00205B", "#FFB81C"},
        {"portlandmejr", "Jr Portland", "POR", "#041E42", "#00A3AD"},
        {"worcesterjr", "Jr Worcester", "WOR", "#602D89", "#FFFFFF"},
        {"mississaugajr", "Jr Mississauga", "MIS", "#C8102E", "#A2AAAD"},
        {"winnipegjr", "Jr Winnipeg", "WIN", "#041E42", "#A2AAAD"},
    };
    // The display names all begin with "Jr ", and the abbreviations leave that part out: Jr Regina
    // is REG. Cutting the first three characters of the full name would start every abbreviation
    // with JR. Connecticut holds CON, so Concord is CCD. Some ids name something other than the
    // place shown, as with eastcoastwizards, displayed as Jr Burlington, so the id is no source
    // for display text.
    return kRows;
}

// The ids end in "_w", an ending that WomenOtherRows uses as well. It therefore does not say which
// of the two tables a club belongs to, and a club added to either table must be checked against
// the ids of both. The names are plain ASCII, as in Lulea and Ornskoldsvik, so one byte is one
// letter when a name is measured or cut.
std::span<const ClubRow> WomenEuroRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"lulea_w", "Lulea", "LUL", "#154734", "#F47D30"},
        {"ornskoldsvik_w", "Ornskoldsvik", "ORN", "#C8102E", "#111111"},
        {"stockholm_w", "Stockholm", "STO", "#003DA5", "#C8102E"},
        {"hameenlinna_w", "Hameenlinna", "HAM", "#C8102E", "#FFD100"},
        {"tampere_w", "Tampere", "TAM", "#0033A0", "#FFFFFF"},
        {"kuortane_w", "Kuortane", "KUO", "#00843D", "#FFFFFF"},
        {"kladno_w", "Kladno", "KLA", "#00205B", "#C8102E"},
        {"karlovyvary_w", "Karlovy Vary", "KAR", "#C8102E", "#00205B"},
        {"ingolstadt_w", "Ingolstadt", "ING", "#111111", "#0033A0"},
        {"memmingen_w", "Memmingen", "MEM", "#C8102E", "#FFFFFF"},
        {"zurich_w", "Zurich", "ZUR", "#0033A0", "#C8102E"},
        {"lugano_w", "Lugano", "LUG", "#111111", "#FFFFFF"},
    };
    // Abbreviations overlap with the other women's tables. HAM is Hameenlinna here and Hamilton in
    // the top league, KAR is Karlovy Vary here and Karachi in WomenOtherRows, and KLA is Kladno
    // here and Kampala there. Merging the tables into one index keyed by abbreviation would lose
    // clubs; keyed by TeamID it keeps them all.
    return kRows;
}

// The prefix wc1_ marks the tier, and wc2_ does the same for the next one. A club that changes
// tier thus faces a choice: keep an id whose prefix no longer fits, or take a new id that stored
// references to the old one will not match. The prefix also keeps wc1_columbus apart from the
// men's top league club columbus.
std::span<const ClubRow> WomenCollegeTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wc1_madison", "U of Madison", "MAD", "#C5050C", "#DDDDDD"},
        {"wc1_columbus", "U of Columbus", "COL", "#BB0000", "#A2AAAD"},
        {"wc1_minneapolis", "U of Minneapolis", "MIN", "#7A0019", "#FFCC33"},
        {"wc1_boston", "U of Boston", "BOS", "#CC0000", "#FFFFFF"},
        {"wc1_hamilton", "U of Hamilton", "HAM", "#002F86", "#C4A32E"},
        {"wc1_potsdam", "U of Potsdam", "POT", "#00205B", "#FFB81C"},
        {"wc1_chestnuthill", "U of Chestnut Hill", "CHE", "#8A100B", "#B29D6C"},
        {"wc1_brookline", "U of Brookline", "BRO", "#00205B", "#C8102E"},
        {"wc1_duluth", "U of Duluth", "DUL", "#7A0019", "#FFB81C"},
        {"wc1_statecollege", "U of State College", "STA", "#041E42", "#FFFFFF"},
        {"wc1_providence", "U of Providence", "PRO", "#111111", "#A2AAAD"},
        {"wc1_ithaca", "U of Ithaca", "ITH", "#B31B1B", "#FFFFFF"},
    };
    // The abbreviation is formed from the part after "U of ", so U of Ithaca gives ITH and U of
    // State College gives STA. A new name that begins alike needs a check first: a place starting
    // with "Bos" would repeat the BOS of U of Boston.
    return kRows;
}

// All 48 clubs of this tier come from one call, whereas the men's second college tier is split
// over two functions whose results a caller has to join. The row wc2_adrian has the same name,
// abbreviation and colours as the men's row adrian. Only the id separates the two, so comparing
// rows by their visible fields would take them for one club.
std::span<const ClubRow> WomenCollegeTier2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wc2_plattsburgh", "U of Plattsburgh", "PLA", "#4B1E5A", "#F47D30"},
        {"wc2_northfield", "U of Northfield", "NOR", "#003069", "#FFD100"},
        {"wc2_middlebury", "U of Middlebury", "MID", "#0D395F", "#FFFFFF"},
        {"wc2_elmira", "U of Elmira", "ELM", "#4B2E83", "#FFB81C"},
        {"wc2_adrian", "U of Adrian", "ADR", "#111111", "#FFCB05"},
        {"wc2_amherst", "U of Amherst", "AMH", "#3F1F69", "#FFFFFF"},
        {"wc2_clinton", "U of Clinton", "CLI", "#002F86", "#FFFFFF"},
        {"wc2_williamstown", "U of Williamstown", "WIL", "#500082", "#FFBE0A"},
        {"wc2_brunswick", "U of Brunswick", "BRU", "#111111", "#FFFFFF"},
        {"wc2_stpeter", "U of St. Peter", "STP", "#111111", "#FFB81C"},
        {"wc2_toronto", "U of Toronto", "TOR", "#002A5C", "#FFFFFF"},
        {"wc2_montreal", "U of Montreal", "MON", "#ED1B2F", "#FFFFFF"},
        {"wc2_calgary", "U of Calgary", "CAL", "#CE1126", "#FFD100"},
        {"wc2_edmonton", "U of Edmonton", "EDM", "#275D38", "#F2CD00"},
        {"wc2_westmount", "U of Westmount", "WES", "#6E0E1F", "#FFB81C"},
        {"wc2_vancouver", "U of Vancouver", "VAN", "#002145", "#FFB81C"},
        {"wc2_superior", "U of Superior", "SUP", "#FFB81C", "#111111"},
        {"wc2_stevenspoint", "U of Stevens Point", "STE", "#4B2E83", "#FFB81C"},
        {"wc2_riverfalls", "U of River Falls", "RIV", "#C8102E", "#FFFFFF"},
        {"wc2_eauclaire", "U of Eau Claire", "EAU", "#00205B", "#FFB81C"},
        {"wc2_moorhead", "U of Moorhead", "MOO", "#C8102E", "#111111"},
        {"wc2_waterville", "U of Waterville", "WAT", "#002878", "#A2AAAD"},
        {"wc2_plymouth", "U of Plymouth", "PLY", "#00843D", "#FFFFFF"},
        {"wc2_beverly", "U of Beverly", "BEV", "#00205B", "#FFB81C"},
        {"wc2_pittsburgh", "U of Pittsburgh", "PIT", "#003594", "#FFB81C"},
        {"wc2_utica", "U of Utica", "UTI", "#0C2340", "#FF671F"},
        {"wc2_rochester", "U of Rochester", "ROC", "#F76902", "#111111"},
        {"wc2_buffalo", "U of Buffalo", "BUF", "#005BBB", "#FFFFFF"},
        {"wc2_cortland", "U of Cortland", "COR", "#C8102E", "#A2AAAD"},
        {"wc2_oswego", "U of Oswego", "OSW", "#00563F", "#FFB81C"},
        {"wc2_geneseo", "U of Geneseo", "GEN", "#002D72", "#FFFFFF"},
        {"wc2_canton", "U of Canton", "CAN", "#8A1538", "#A2AAAD"},
        {"wc2_hartford", "U of Hartford", "HAR", "#C8102E", "#FFFFFF"},
        {"wc2_castleton", "U of Castleton", "CAS", "#00573F", "#FFFFFF"},
        {"wc2_salem", "U of Salem", "SAL", "#003A70", "#FF671F"},
        {"wc2_springfield", "U of Springfield", "SPR", "#881C1C", "#111111"},
        {"wc2_lynchburg", "U of Lynchburg", "LYN", "#002D62", "#C41230"},
        {"wc2_stcharles", "U of St. Charles", "STC", "#00205B", "#C8102E"},
        {"wc2_boulder", "U of Boulder", "BOU", "#CFB87C", "#111111"},
        {"wc2_tempe", "U of Tempe", "TEM", "#8C1D40", "#FFC627"},
        {"wc2_athens", "U of Athens", "ATH", "#BA0C2F", "#111111"},
        {"wc2_annarbor", "U of Ann Arbor", "ANN", "#00274C", "#FFCB05"},
        {"wc2_lansing", "U of Lansing", "LAN", "#18453B", "#FFFFFF"},
        {"wc2_kingston", "U of Kingston", "KIN", "#9D1939", "#002452"},
        {"wc2_burlington", "U of Burlington", "BUR", "#154734", "#FFD100"},
        {"wc2_durham", "U of Durham", "DUR", "#041E42", "#A2AAAD"},
        {"wc2_ames", "U of Ames", "AME", "#C8102E", "#F1BE48"},
        {"wc2_syracuse", "U of Syracuse", "SYR", "#F76900", "#002D72"},
    };
    // The abbreviations skip spaces and full stops as well as the leading "U of ": St. Peter
    // becomes STP, St. Charles STC and Stevens Point STE, which keeps the three distinct. Canton's
    // CAN is also the abbreviation of the Canada rows among the national teams, so an abbreviation
    // does not even tell a club from a nation.
    return kRows;
}

// The 67 rows mix clubs from many countries, and ClubRow's five columns here hold no country. Code
// that needs the country cannot read it from this table. The order is neither alphabetical nor
// grouped by region, so the position of a row tells nothing about the club.
std::span<const ClubRow> WomenOtherRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"tokyo_w", "Tokyo", "TYO", "#BC002D", "#111111"},
        {"melbourne_w", "Melbourne", "MEL", "#00205B", "#6CACE4"},
        {"nottingham_w", "Nottingham", "NOT", "#111111", "#FFD100"},
        {"cardiff_w", "Cardiff", "CAR", "#C8102E", "#111111"},
        {"sheffield_w", "Sheffield", "SHE", "#FF671F", "#111111"},
        {"mexicocity_w", "Mexico City", "MEX", "#006847", "#C8102E"},
        {"delhi_w", "Delhi", "DEL", "#FF9933", "#138808"},
        {"mumbai_w", "Mumbai", "MUM", "#0033A0", "#FFD100"},
        {"bangalore_w", "Bangalore", "BAN", "#C8102E", "#FFD100"},
        {"kolkata_w", "Kolkata", "KOL", "#4B2E83", "#FFB81C"},
        {"shanghai_w", "Shanghai", "SHA", "#C8102E", "#FFD100"},
        {"beijing_w", "Beijing", "BEI", "#C8102E", "#00205B"},
        {"chongqing_w", "Chongqing", "CHO", "#FF671F", "#00205B"},
        {"osaka_w", "Osaka", "OSA", "#0033A0", "#FFFFFF"},
        {"yokohama_w", "Yokohama", "YOK", "#00205B", "#6CACE4"},
        {"karachi_w", "Karachi", "KAR", "#01411C", "#FFFFFF"},
        {"lahore_w", "Lahore", "LAH", "#00843D", "#FFD100"},
        {"dhaka_w", "Dhaka", "DHA", "#006A4E", "#F42A41"},
        {"chittagong_w", "Chittagong", "CHI", "#F42A41", "#006A4E"},
        {"istanbul_w", "Istanbul", "IST", "#C8102E", "#FFFFFF"},
        {"buenosaires_w", "Buenos Aires", "BUE", "#74ACDF", "#FFFFFF"},
        {"mendoza_w", "Mendoza", "MDZ", "#4B2E83", "#FFFFFF"},
        {"manila_w", "Manila", "MAN", "#0038A8", "#CE1126"},
        {"lagos_w", "Lagos", "LAG", "#008751", "#FFFFFF"},
        {"kano_w", "Kano", "KAN", "#FFD100", "#008751"},
        {"tehran_w", "Tehran", "TEH", "#239F40", "#DA0000"},
        {"baghdad_w", "Baghdad", "BAG", "#041E42", "#00A3AD"},
        {"santiago_w", "Santiago", "SAN", "#D52B1E", "#0039A6"},
        {"bangkok_w", "Bangkok", "BKK", "#2D2A4A", "#C8102E"},
        {"alexandria_w", "Alexandria", "ALE", "#003DA5", "#FFD100"},
        {"cairo_w", "Cairo", "CAI", "#C8102E", "#111111"},
        {"giza_w", "Giza", "GIZ", "#FFB81C", "#C8102E"},
        {"riyadh_w", "Riyadh", "RIY", "#006C35", "#FFFFFF"},
        {"abidjan_w", "Abidjan", "ABI", "#F77F00", "#009E60"},
        {"kabul_w", "Kabul", "KAB", "#111111", "#D32011"},
        {"hanoi_w", "Hanoi", "HAN", "#DA251D", "#FFFF00"},
        {"nairobi_w", "Nairobi", "NAI", "#BB0000", "#006600"},
        {"barcelona_w", "Barcelona", "BAR", "#004D98", "#A50044"},
        {"madrid_w", "Madrid", "MAD", "#FFFFFF", "#C8102E"},
        {"cali_w", "Cali", "CAL", "#00843D", "#FFFFFF"},
        {"kumasi_w", "Kumasi", "KUM", "#FFD100", "#C8102E"},
        {"accra_w", "Accra", "ACC", "#006B3F", "#FCD116"},
        {"yerevan_w", "Yerevan", "YER", "#D90012", "#0033A0"},
        {"warsaw_w", "Warsaw", "WAR", "#DC143C", "#FFFFFF"},
        {"milan_w", "Milan", "MIL", "#C8102E", "#111111"},
        {"tunis_w", "Tunis", "TUN", "#E70013", "#FFFFFF"},
        {"guadalajara_w", "Guadalajara", "GUA", "#C8102E", "#00205B"},
        {"santodomingo_w", "Santo Domingo", "SDQ", "#002D62", "#CE1126"},
        {"busan_w", "Busan", "BUS", "#0033A0", "#C8102E"},
        {"gwangju_w", "Gwangju", "GWA", "#FFD100", "#00205B"},
        {"khartoum_w", "Khartoum", "KHA", "#D21034", "#007229"},
        {"mandalay_w", "Mandalay", "MDL", "#FECB00", "#34B233"},
        {"algiers_w", "Algiers", "ALG", "#006233", "#D21034"},
        {"zanzibarcity_w", "Zanzibar City", "ZAN", "#00A3DD", "#1EB53A"},
        {"sofia_w", "Sofia", "SOF", "#00966E", "#D62612"},
        {"bamako_w", "Bamako", "BAM", "#14B53A", "#FCD116"},
        {"sanaa_w", "Sanaa", "SNA", "#CE1126", "#111111"},
        {"dakar_w", "Dakar", "DAK", "#00853F", "#FDEF42"},
        {"lusaka_w", "Lusaka", "LUS", "#198A00", "#EF7D00"},
        {"fes_w", "Fes", "FES", "#C1272D", "#006233"},
        {"kuwaitcity_w", "Kuwait City", "KUW", "#007A3D", "#CE1126"},
        {"addisababa_w", "Addis Ababa", "ADD", "#078930", "#FCDD09"},
        {"quito_w", "Quito", "QUI", "#FFD100", "#0072CE"},
        {"kampala_w", "Kampala", "KLA", "#111111", "#FCDC04"},
        {"saopaulo_w", "Sao Paulo", "SAO", "#009C3B", "#FFDF00"},
        {"riodejaneiro_w", "Rio de Janeiro", "RIO", "#FFDF00", "#002776"},
        {"chongjin_w", "Chongjin", "CGJ", "#024FA2", "#ED1C27"},
    };
    // Several abbreviations leave the first three letters because another row already has them.
    // Santiago holds SAN, so Santo Domingo is SDQ and Sanaa is SNA; Bangalore holds BAN, so
    // Bangkok is BKK; Chongqing holds CHO, so Chongjin is CGJ; Manila holds MAN, so Mandalay is
    // MDL. Others, such as Tokyo's TYO and Mendoza's MDZ, differ with no clash to avoid, so the
    // column has to be read and cannot be computed.
    return kRows;
}

}  // namespace clubtable
