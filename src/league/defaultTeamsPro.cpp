// The built-in clubs of the men's top league and its four farm tiers.
#include "league/defaultTeamRows.h"

namespace clubtable {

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
    return kRows;
}

std::span<const ClubRow> FarmTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"abbotsford", "Abbotsford", "ABB", "#0C2454", "#0C843C"},
    };
    return kRows;
}

std::span<const ClubRow> FarmTier2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"glensfalls", "Glens Falls", "ADK", "#041E42", "#C8102E"},
    };
    return kRows;
}

std::span<const ClubRow> FarmTier3Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"pelham", "Pelham", "BHM", "#111111", "#C8102E"},
    };
    return kRows;
}

std::span<const ClubRow> FarmTier4Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"athens", "Athens", "ATH", "#C8102E", "#111111"},
    };
    return kRows;
}

}  // namespace clubtable
