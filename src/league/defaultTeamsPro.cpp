// The built-in clubs of the men's top league and its four farm tiers.
#include "league/defaultTeamRows.h"

namespace clubtable {

// Each of the five functions hands out its own constant table as a read-only span. They take no
// input, change no state and never call one another, so the order of calls does not matter. The
// tables are static locals, which keeps a returned span valid until the program ends. Within these
// five tables the TeamID tells clubs apart, because names and abbreviations recur: Chicago with
// CHI stands in both the top league and the first farm tier, under the ids chicago and
// chicagofarm.
std::span<const ClubRow> TopLeagueRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"anaheim", "Anaheim", "ANA", "#111111", "#F47A38"},
        {"atlanta", "Atlanta", "ATL", "#041E42", "#5C88DA"},
        {"boston", "Boston", "BOS", "#0C0C0C", "#FCB424"},
        {"buffalo", "Buffalo", "BUF", "#0C3C84", "#FCB424"},
        {"calgary", "Calgary", "CGY", "#CC0C24", "#FCCC54"},
        {"carolina", "Carolina", "CAR", "#CC0000", "#111111"},
        {"chicago", "Chicago", "CHI", "#CF0A2C", "#111111"},
        {"colorado", "Colorado", "COL", "#84243C", "#246C9C"},
        {"columbus", "Columbus", "CBJ", "#0C243C", "#CC0C24"},
        {"dallas", "Dallas", "DAL", "#006847", "#8F8F8C"},
        {"detroit", "Detroit", "DET", "#CE1126", "#FFFFFF"},
        {"edmonton", "Edmonton", "EDM", "#0C2454", "#FF4C00"},
        {"florida", "Florida", "FLA", "#C8102E", "#041E42"},
        {"houston", "Houston", "HOU", "#00573F", "#041E42"},
        {"losangeles", "Los Angeles", "LAK", "#111111", "#A2AAAD"},
        {"minnesota", "Minnesota", "MIN", "#0C3C3C", "#9C2424"},
        {"montreal", "Montreal", "MTL", "#9C2424", "#0C246C"},
        {"nashville", "Nashville", "NSH", "#0C243C", "#FCB424"},
        {"newjersey", "New Jersey", "NJD", "#CC0C24", "#0C0C0C"},
        {"longisland", "Long Island", "NYI", "#0C3C84", "#FC540C"},
        {"newyork", "New York", "NYR", "#0C3C9C", "#CC0C24"},
        {"ottawa", "Ottawa", "OTT", "#0C0C0C", "#CC0C24"},
        {"philadelphia", "Philadelphia", "PHI", "#F74902", "#111111"},
        {"pittsburgh", "Pittsburgh", "PIT", "#0C0C0C", "#FCB424"},
        {"sanjose", "San Jose", "SJS", "#006D75", "#111111"},
        {"seattle", "Seattle", "SEA", "#0C2424", "#6C9CB4"},
        {"stlouis", "St. Louis", "STL", "#0C6CCC", "#FCB424"},
        {"tampabay", "Tampa Bay", "TBL", "#002868", "#FFFFFF"},
        {"toronto", "Toronto", "TOR", "#0C2454", "#FFFFFF"},
        {"utah", "Utah", "UTA", "#0C0C0C", "#6CB4E4"},
        {"vancouver", "Vancouver", "VAN", "#00205B", "#00843D"},
        {"vegas", "Vegas", "VGK", "#B4975A", "#333F42"},
        {"washington", "Washington", "WSH", "#C8102E", "#041E42"},
        {"winnipeg", "Winnipeg", "WPG", "#0C243C", "#9CB4B4"},
    };
    // The span takes its length from the array type, here 34 rows, so a row can be added or
    // removed without keeping a count in step. The rows are not strictly sorted by id: longisland
    // stands after newjersey. A lookup has to scan them and cannot use a binary search.
    return kRows;
}

// Ids in this tier carry the suffix "farm" where the top league already uses the plain city:
// calgaryfarm, chicagofarm, sanjosefarm and torontofarm. Dropping the suffix would give two clubs
// one id. The abbreviation gives no such help, as Toronto is TOR in both tables.
std::span<const ClubRow> FarmTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"abbotsford", "Abbotsford", "ABB", "#0C2454", "#0C843C"},
        {"bakersfield", "Bakersfield", "BAK", "#F26722", "#111111"},
        {"belleville", "Belleville", "BEL", "#C8102E", "#111111"},
        {"bridgeport", "Hamilton", "HAM", "#00205B", "#F47D30"},
        {"calgaryfarm", "Calgary", "CAL", "#C8102E", "#FFC72C"},
        {"charlotte", "Charlotte", "CHA", "#CE1126", "#041E42"},
        {"chicagofarm", "Chicago", "CHI", "#8A8D8F", "#C8102E"},
        {"cleveland", "Cleveland", "CLE", "#041E42", "#4A9FDD"},
        {"coachella", "Coachella Valley", "CVF", "#0C2340", "#E03A3E"},
        {"loveland", "Loveland", "LOV", "#6F263D", "#236192"},
        {"grandrapids", "Grand Rapids", "GRR", "#9E1B32", "#D1D3D4"},
        {"hartford", "Hartford", "HAR", "#0033A0", "#C8102E"},
        {"henderson", "Henderson", "HEN", "#A2AAAD", "#111111"},
        {"hershey", "Hershey", "HER", "#4E3629", "#FFFFFF"},
        {"desmoines", "Des Moines", "DES", "#154734", "#A6192E"},
        {"laval", "Laval", "LAV", "#00205B", "#AF1E2D"},
        {"lehighvalley", "Lehigh Valley", "LEH", "#F74902", "#111111"},
        {"manitoba", "Manitoba", "MAN", "#041E42", "#6CACE4"},
        {"milwaukee", "Milwaukee", "MIL", "#002D62", "#4FA8DE"},
        {"ontario", "Ontario", "ONT", "#111111", "#572A84"},
        {"providence", "Providence", "PRO", "#111111", "#FFB81C"},
        {"rochester", "Rochester", "ROC", "#C8102E", "#002868"},
        {"rockford", "Rockford", "RFD", "#A6192E", "#111111"},
        {"sandiego", "San Diego", "SAN", "#F47A38", "#041E42"},
        {"sanjosefarm", "San Jose", "SJB", "#006D75", "#FF671F"},
        {"springfield", "Springfield", "SPR", "#002D72", "#FFC72C"},
        {"syracuse", "Syracuse", "SYR", "#003087", "#C8102E"},
        {"cedarpark", "Cedar Park", "CED", "#006847", "#111111"},
        {"torontofarm", "Toronto", "TOR", "#003E7E", "#FFFFFF"},
        {"tucson", "Tucson", "TUC", "#8C2633", "#E2D6B5"},
        {"utica", "Utica", "UTI", "#00205B", "#C8102E"},
        {"wilkesbarre", "Wilkes-Barre", "WIL", "#111111", "#FCB514"},
        {"baltimore", "Baltimore", "BAL", "#DF4601", "#111111"},
        {"sanantonio", "San Antonio", "SAT", "#111111", "#C4CED4"},
    };
    // An id need not match the place shown: bridgeport is displayed as Hamilton, HAM. Code should
    // therefore take the display text from the Name column and never build it from the id.
    // Rockford uses RFD because its first three letters would repeat Rochester's ROC in the same
    // table.
    return kRows;
}

// The abbreviations are unique within this table, which takes some care where names begin alike.
// Greenville has GRE, so Greensboro is GSO; Norfolk has NOR, so North Charleston is NCH. A new row
// needs the same check, since a plain cut to three letters can clash.
std::span<const ClubRow> FarmTier2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"glensfalls", "Glens Falls", "ADK", "#041E42", "#C8102E"},
        {"allen", "Allen", "ALL", "#C8102E", "#041E42"},
        {"gwinnett", "Gwinnett", "GWI", "#D50032", "#111111"},
        {"bloomington", "Bloomington", "BLO", "#4B2E83", "#FFB81C"},
        {"cincinnati", "Cincinnati", "CIN", "#C8102E", "#111111"},
        {"fortwayne", "Fort Wayne", "FTW", "#FF671F", "#111111"},
        {"estero", "Estero", "EST", "#00843D", "#111111"},
        {"greenville", "Greenville", "GRE", "#F47A38", "#041E42"},
        {"boise", "Boise", "BOI", "#005EB8", "#A2AAAD"},
        {"indianapolis", "Indianapolis", "IND", "#CC0000", "#53565A"},
        {"coralville", "Greensboro", "GSO", "#00205B", "#FFB81C"},
        {"jacksonville", "Jacksonville", "JAC", "#00205B", "#6CACE4"},
        {"kalamazoo", "Kalamazoo", "KAL", "#7A0019", "#FFB81C"},
        {"kansascity", "Kansas City", "KAN", "#002D72", "#FF671F"},
        {"portlandme", "Portland", "POR", "#041E42", "#00A3AD"},
        {"norfolk", "Norfolk", "NOR", "#041E42", "#C8102E"},
        {"orlando", "Orlando", "ORL", "#5F259F", "#FF9E1B"},
        {"rapidcity", "Rapid City", "RAP", "#A6192E", "#111111"},
        {"reading", "Reading", "REA", "#4B2E83", "#A2AAAD"},
        {"savannah", "Savannah", "SAV", "#00A3AD", "#111111"},
        {"northcharleston", "North Charleston", "NCH", "#005EB8", "#F47A38"},
        {"stateline", "Stateline", "STA", "#154734", "#B4975A"},
        {"toledo", "Toledo", "TOL", "#0C2340", "#FFD100"},
        {"troisrivieres", "Trois-Rivieres", "TRO", "#00573F", "#FFB81C"},
        {"tulsa", "Tulsa", "TUL", "#0033A0", "#FFB81C"},
        {"westvalley", "New Mexico", "NMX", "#00A3AD", "#C8102E"},
        {"wheeling", "Wheeling", "WHE", "#111111", "#FFB81C"},
        {"wichita", "Wichita", "WIC", "#0C2340", "#A2AAAD"},
        {"worcester", "Worcester", "WOR", "#041E42", "#C8102E"},
        {"kenaicity", "Trenton", "TRE", "#7A0019", "#FFB81C"},
        {"louisville", "Louisville", "LOU", "#BA0C2F", "#FFFFFF"},
        {"neworleans", "New Orleans", "NEW", "#461D7C", "#FDD023"},
    };
    // Three rows show a place that differs from the id: coralville is Greensboro, westvalley is
    // New Mexico and kenaicity is Trenton. The id is more than a label, because gen::SlotSeed
    // hashes the bytes of a club id. Changing an id to suit its name would change the seeds made
    // from it, while changing Name or Abbr leaves them alone.
    return kRows;
}

// An abbreviation cannot be worked out from the name by rule: Pelham is BHM here, while the other
// ten rows use the first three letters. Read the column instead of deriving it.
std::span<const ClubRow> FarmTier3Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"pelham", "Pelham", "BHM", "#111111", "#C8102E"},
        {"batonrouge", "Baton Rouge", "BAT", "#461D7C", "#FDD023"},
        {"evansville", "Evansville", "EVA", "#0033A0", "#FF671F"},
        {"fayetteville", "Fayetteville", "FAY", "#00205B", "#C8102E"},
        {"huntsville", "Huntsville", "HUN", "#C8102E", "#041E42"},
        {"knoxville", "Knoxville", "KNO", "#FF671F", "#FFFFFF"},
        {"macon", "Macon", "MAC", "#CE1126", "#FFB81C"},
        {"pensacola", "Pensacola", "PEN", "#6CACE4", "#041E42"},
        {"peoria", "Peoria", "PEO", "#C8102E", "#111111"},
        {"moline", "Moline", "MOL", "#0C2340", "#E2D6B5"},
        {"roanoke", "Roanoke", "ROA", "#111111", "#8A8D8F"},
    };
    // The table has 11 rows against 34 in the first farm tier, so a caller has to use the span's
    // own size and not assume that tiers are equally long.
    return kRows;
}

// The id columbusga keeps this Columbus apart from the top league's columbus. Its abbreviation COL
// is also Colorado's in the top league, and Port Huron's POR is also Portland's in the second farm
// tier, so an abbreviation needs its tier beside it to point to one club.
std::span<const ClubRow> FarmTier4Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"athens", "Athens", "ATH", "#C8102E", "#111111"},
        {"binghamton", "Binghamton", "BIN", "#041E42", "#FF671F"},
        {"wytheville", "Wytheville", "WYT", "#154734", "#FFB81C"},
        {"winstonsalem", "Winston-Salem", "WIN", "#C8102E", "#A2AAAD"},
        {"columbusga", "Columbus", "COL", "#C8102E", "#111111"},
        {"danbury", "Danbury", "DAN", "#00843D", "#111111"},
        {"biloxi", "Biloxi", "BIL", "#0033A0", "#FFFFFF"},
        {"fraser", "Fraser", "FRA", "#4B2E83", "#6CACE4"},
        {"porthuron", "Port Huron", "POR", "#041E42", "#C8102E"},
        {"watertown", "Watertown", "WAT", "#FF671F", "#111111"},
        {"elmira", "Elmira", "ELM", "#005EB8", "#FFD100"},
        {"dubois", "DuBois", "DUB", "#7A0019", "#A2AAAD"},
    };
    // The ids are lower case without spaces or punctuation even where the name has them:
    // Winston-Salem is winstonsalem and DuBois is dubois. A new row should keep to that form,
    // because an exact comparison or a hash treats a different spelling as a different club.
    return kRows;
}

}  // namespace clubtable
