// The biography paragraph, the nations' adjectives and the BIO tab's
// identity lines.
#include "screens/player/playerBioModel.h"

#include <algorithm>
#include <iterator>

#include "engine/textCompare.h"
#include "history/honourSentences.h"
#include "league/leagueTable.h"
#include "league/moneyLabel.h"
#include "screens/player/playerCareerModel.h"
#include "screens/player/playerHonoursModel.h"
#include "ui/reportTable.h"

namespace {

// Indexed by NationalityIndex, so the order must follow that index exactly. Too many entries will
// not compile, but too few leave null pointers at the end, and building a string from one of those
// is undefined.
constexpr const char* kAdjectives[kNationalityCount] = {
    "Canadian",   "American",   "Swedish",   "Finnish",     "Russian",    "Czech",      "Slovak",
    "German",     "Swiss",      "Norwegian", "Danish",      "Latvian",    "Belarusian", "Ukrainian",
    "French",     "Austrian",   "British",   "Japanese",    "Korean",     "Chinese",    "Mexican",
    "Indian",     "Brazilian",  "Egyptian",  "Bangladeshi", "Pakistani",  "Turkish",    "Argentine",
    "Filipino",   "Nigerian",   "Iranian",   "Iraqi",       "Saudi",      "Ivorian",    "Ghanaian",
    "Afghan",     "Colombian",  "Kenyan",    "Vietnamese",  "Armenian",   "Polish",     "Italian",
    "Dominican",  "Chilean",    "Thai",      "Tunisian",    "Sudanese",   "Bulgarian",  "Malian",
    "Yemeni",     "Senegalese", "Zambian",   "Kuwaiti",     "Ethiopian",  "Moroccan",   "Ugandan",
    "Ecuadorian", "Spanish",    "Burmese",   "Algerian",    "Tanzanian",  "North Korean",
};

// A null result means a code without a word, which Opening tests for before it builds its
// sentence.
const char* PositionWord(const std::string& code) {
    if (code == "C") return "center";
    if (code == "LW") return "left winger";
    if (code == "RW") return "right winger";
    if (code == "LD" || code == "RD") return "defenseman";
    if (code == "G") return "goaltender";
    return nullptr;
}

const char* AgeWord(int32_t age) {
    // The bounds are inclusive: 23 is still young, 24 to 31 are in-prime and 32 starts
    // battle-tested.
    if (age <= 23) return "young";
    if (age <= 31) return "in-prime";
    return "battle-tested";
}

std::string Number(int64_t n) { return std::to_string(n); }

// "a young", "an in-prime"; with a capital for the start of a sentence.
std::string WithArticle(const std::string& word, bool capital = false) {
    std::string article = IndefiniteArticle(word);
    // Only the first letter is replaced, which serves both articles: "a" becomes "A" and "an"
    // becomes "An".
    if (capital) article[0] = 'A';
    return article + " " + word;
}

// A league named in a sentence takes its article: "in the Women Top League".
std::string TheLeague(const std::string& name) { return "the " + name; }

// Takes its own copy to change in place, so the caller's code stays usable as a lookup key:
// "TOP_LEAGUE" comes back as "TOP LEAGUE".
std::string WithBlanks(std::string code) {
    std::replace(code.begin(), code.end(), '_', ' ');
    return code;
}

// Three shapes: age and position together, age alone, or position alone. With the biography known,
// a center of 24 gives "... is a 24-year-old center. An in-prime player", then the archetype in
// brackets if there is one. With neither fact nothing is added.
void Opening(const BioInput& in, std::string& out) {
    const char* position = PositionWord(in.position);
    if (in.bioKnown) {
        if (position != nullptr) {
            out += in.name + " is " + WithArticle(Number(in.age)) + "-year-old " + position;
        } else {
            out += in.name + " is " + Number(in.age) + " years old";
        }
        out += ". " + WithArticle(AgeWord(in.age), true) + " player";
        if (!in.archetypeLabel.empty()) out += " (" + in.archetypeLabel + ")";
        out += ".";
    } else if (position != nullptr) {
        out += in.name + " is " + WithArticle(position) + ".";
    }
}

// Nation and league share one sentence when both are known, as in " A Canadian national, <name>
// plies his trade in the Top League."; either alone gets a shorter one. The nation part is left
// without a full stop until the league has been looked at.
void NationAndLeague(const BioInput& in, std::string& out) {
    const bool nation = !in.nationalityAdjective.empty();
    const bool league = !in.leagueName.empty();
    if (nation) {
        out += ' ';
        out += WithArticle(in.nationalityAdjective, true);
        out += " national";
    }
    if (nation && league) {
        const std::string possessive = PronounsFor(in.gender).possessive;
        out += ", " + in.name + " plies " + possessive + " trade in " + TheLeague(in.leagueName) + ".";
    } else if (nation) {
        out += ".";
    } else if (league) {
        out += " A fixture of " + TheLeague(in.leagueName) + ".";
    }
}

void CameFrom(const BioInput& in, std::string& out) {
    // Both names are required for every kind, even kind 3, whose sentence does not print the
    // league.
    if (in.feederKind == 0 || in.draftedFromName.empty() || in.draftedFromLeague.empty()) return;
    if (in.feederKind == 1) {
        out += " Played junior hockey at " + in.draftedFromName + " in " + TheLeague(in.draftedFromLeague) + ".";
    } else if (in.feederKind == 2) {
        out += " Played college hockey at " + in.draftedFromName + " in " + TheLeague(in.draftedFromLeague) + ".";
    } else if (in.feederKind == 3) {
        out += " Played for " + in.draftedFromName + " in EURO league.";
    }
}

// Only the totals that match isGoalie are read. A player without a game gets no sentence, so a
// newcomer is not described by a row of zeros.
void Career(const BioInput& in, std::string& out) {
    if (in.isGoalie) {
        const CareerGoalieLine& g = in.goalieTotals;
        if (g.gamesPlayed >= 1)
            out += " Career: " + ui::CountedNoun(g.wins, " win", " wins") + " and " +
                   ui::CountedNoun(g.shutouts, " shutout", " shutouts") + ".";
    } else {
        const CareerSkaterLine& s = in.skaterTotals;
        if (s.gamesPlayed >= 1)
            out += " Career: " + ui::CountedNoun(s.goals, " goal", " goals") + " and " +
                   ui::CountedNoun(s.assists, " assist", " assists") + " in " +
                   ui::CountedNoun(s.gamesPlayed, " game", " games") + ".";
    }
}

// At most one sentence is added, and the star tier comes before the numbers: a goalie of tier 2
// with shutouts is called a superstar, not a shutout artist.
void Distinction(const BioInput& in, std::string& out) {
    if (in.starTier == 2) {
        out += " A genuine superstar.";
    } else if (in.starTier == 1) {
        out += " A star performer.";
    } else if (in.isGoalie && in.goalieTotals.shutouts > 0) {
        out += " A shutout artist.";
    } else if (!in.isGoalie && in.skaterTotals.plusMinus > 0) {
        out += " A career plus player.";
    }
}

// A draft year above 0 means he was picked, and the class ranking is then ignored. The ranking is
// told only without such a year, and it needs both a rank and a class year.
void Draft(const BioInput& in, std::string& out) {
    if (in.draftYear > 0) {
        const PlayerPronouns words = PronounsFor(in.gender);
        // The verb follows the pronoun: "He was drafted", but "They were drafted".
        out += std::string(" ") + words.subject + (words.plural ? " were" : " was") + " drafted";
        if (in.draftOverall > 0) {
            out += " ";
            out += Ordinal(in.draftOverall);
            out += " overall";
            // The round is nested in the overall pick, so a round known without a pick number is
            // left out and the sentence goes straight on to the club and year.
            if (in.draftRound > 0) {
                out += " (";
                out += Ordinal(in.draftRound);
                out += " round)";
            }
        }
        if (!in.draftedByName.empty()) out += " by " + in.draftedByName;
        if (!in.draftedFromName.empty()) out += " out of " + in.draftedFromName;
        out += " in the " + Number(in.draftYear);
        if (!in.draftLeagueName.empty()) out += " " + in.draftLeagueName;
        out += " draft.";
    } else if (in.draftClassRank > 0 && in.draftClassYear > 0) {
        const PlayerPronouns words = PronounsFor(in.gender);
        out += std::string(" ") + words.subject + (words.plural ? " are" : " is") + " ranked " +
               Ordinal(in.draftClassRank) + " in the " + Number(in.draftClassYear) + " draft class.";
    }
}

}  // namespace

// The pieces append to one string in reading order and each brings its own leading blank, so a
// piece can be dropped without leaving a gap. A new piece has to keep to that.
std::string BuildBio(const BioInput& in) {
    std::string out;
    out.reserve(256);
    Opening(in, out);
    NationAndLeague(in, out);
    CameFrom(in, out);
    Career(in, out);
    Distinction(in, out);
    // Walks pointers to the three lists so that no sentences are copied; honours come first, then
    // rings, then trades.
    for (const auto* list : {&in.honourSentences, &in.ringSentences, &in.tradeSentences})
        for (const std::string& sentence : *list)
            if (!sentence.empty()) out += " " + sentence;
    if (!in.movementSentence.empty()) out += " " + in.movementSentence;
    Draft(in, out);
    return out;
}

PlayerPronouns PronounsFor(char gender) {
    if (gender == 'M') return {"He", "him", "his", false};
    if (gender == 'W') return {"She", "her", "her", false};
    // Whatever is not 'M' or 'W', the 0 of an unknown gender included, gets the plural words.
    return {"They", "them", "their", true};
}

const char* NationalityAdjective(Nationality nationality) {
    const int index = NationalityIndex(nationality);
    // The index is checked before the table is read. An empty string is returned rather than null,
    // because BioInputFor turns the result into a std::string.
    if (index < 0 || index >= kNationalityCount) return "";
    return kAdjectives[index];
}

// Copies the card's facts and turns league codes into names fit for a sentence. The career and
// honours must have been loaded beforehand, since nothing is fetched from a database here.
BioInput BioInputFor(const CardSubject& s, bool goalieCard, const CardCareer& career, const CardHonours& honours) {
    BioInput in;
    in.name = s.name;
    in.position = s.position;
    in.age = s.age;
    in.bioKnown = s.bioKnown;
    in.archetypeLabel = s.archetypeLabel;
    in.clubName = s.clubName;
    in.starTier = s.starTier;
    in.isGoalie = goalieCard;
    in.gender = s.gender;
    in.leagueName = honours::TitleCase(WithBlanks(s.league));
    if (!s.nationality.empty()) {
        Nationality nation;
        // A known code becomes its adjective; text that is no known code is passed on as it stands
        // and appears in the sentence unchanged.
        in.nationalityAdjective = TryNationalityFromCode(s.nationality, nation) ? NationalityAdjective(nation)
                                                                               : s.nationality;
    }
    // Only the totals for the card's own kind are filled, matching the branch Career takes on
    // isGoalie; the other kind keeps its initial values.
    if (career.hasCareer) {
        if (goalieCard) {
            in.goalieTotals = career.goalie.totals;
        } else {
            in.skaterTotals = career.skater.totals;
        }
    }
    in.honourSentences = honours.honourSentences;
    in.ringSentences = honours.ringSentences;
    in.tradeSentences = honours.tradeSentences;
    in.movementSentence = honours.movementSentence;
    in.draftOverall = s.draftOverall;
    in.draftRound = s.draftRound;
    in.draftYear = s.draftYear;
    in.draftLeagueName = honours::TitleCase(s.draftLeagueName);
    in.draftedByName = s.draftedByName;
    in.draftedFromName = s.draftedFromName;
    in.draftedFromLeague = honours::TitleCase(WithBlanks(s.draftedFromLeague));
    in.draftClassRank = s.draftClassRank;
    in.draftClassYear = s.draftClassYear;
    if (!s.draftedFromLeague.empty()) {
        // The lookup uses the subject's own league code, not the title-cased name made above,
        // which is meant for reading. Without a league the lookup is skipped and feederKind stays
        // 0.
        const LeagueRow& from = LeagueOf(s.draftedFromLeague);
        // The tests run in order and the first that holds wins; a league that is none of the three
        // gives 0, and CameFrom then says nothing.
        in.feederKind = from.Junior() ? 1 : from.College() ? 2 : from.Euro() ? 3 : 0;
    }
    return in;
}

std::string IdentityNameText(const CardSubject& s) {
    if (s.number == 0) return s.name;
    std::string text = "#";
    text += Number(s.number);
    text += "  ";
    text += s.name;
    return text;
}

std::string IdentityFactsText(const CardSubject& s) {
    std::string text = s.position;
    if (!s.archetypeCode.empty()) text += "   " + s.archetypeCode;
    // Hand, size, weight and overall hang on this flag together with the age, so an unknown
    // biography leaves no zeros on the line.
    if (s.bioKnown) {
        text += "   AGE " + Number(s.age) + "   " + std::string(1, s.shoots) + "-SHOT   " +
                Number(s.heightInches / 12) + "'" + Number(s.heightInches % 12) + "   " + Number(s.weightLbs) +
                " LBS   OVR " + Number(s.overall);
    }
    return text;
}

std::string IdentityClubText(const CardSubject& s) {
    std::string text;
    if (!s.clubName.empty()) text = "TEAM " + s.clubName;
    // The gap is added only when a club stands before it, so a league alone starts at the left
    // edge.
    if (!s.league.empty()) text += (text.empty() ? "" : "   ") + WithBlanks(s.league);
    return text;
}

// The order of the pushes is the order of the lines. The facts line is pushed unconditionally, so
// the result is never empty.
std::vector<IdentityLine> IdentityLines(const CardSubject& s, bool hallOfFamer) {
    std::vector<IdentityLine> lines;
    lines.push_back({IdentityFactsText(s), IdentityTone::Facts, true});
    if (std::string club = IdentityClubText(s); !club.empty()) lines.push_back({club, IdentityTone::Facts, true});
    if (s.starTier > 0) lines.push_back({s.starTier == 2 ? "SUPERSTAR" : "STAR", IdentityTone::Gold, false});
    // Both are required: a player still active gets no hall of fame line even when hallOfFamer is
    // set.
    if (s.retired && hallOfFamer) lines.push_back({"HALL OF FAMER", IdentityTone::Gold, false});
    if (!s.captaincy.empty()) lines.push_back({s.captaincy, IdentityTone::Gold, false});
    if (s.injured)
        lines.push_back({"INJURED -- " + s.injuryName + "  " + Number(s.injuryDays) +
                             (s.injuryDays == 1 ? " DAY" : " DAYS"),
                         IdentityTone::Injury, true});
    // An unknown value leaves the contract line out altogether, while a known value without a
    // contract says so in words.
    if (s.valueKnown) {
        if (s.hasContract) {
            std::string text = "CONTRACT   " + MoneyLabel(s.salary) + " x " + Number(s.contractYears) +
                               (s.contractYears == 1 ? " YR" : " YRS");
            if (s.contractThrough > 0) text += "   (THRU " + Number(s.contractThrough) + ")";
            lines.push_back({text, IdentityTone::Contract, true});
        } else {
            lines.push_back({"CONTRACT   NONE ON FILE", IdentityTone::Facts, true});
        }
    }
    return lines;
}

std::string TradeValueText(const CardSubject& s) { return "TRADE VALUE   " + Number(s.tradeValue); }

std::string ContractDragText(int32_t drag) {
    if (drag == 0) return "CONTRACT   AT MARKET";
    // A negative drag is shown as a plus. Widening to 64 bits before the minus matters for the
    // lowest int32_t, whose positive counterpart does not fit in 32 bits.
    if (drag < 0) return "CONTRACT   +" + Number(-int64_t{drag});
    return "CONTRACT   -" + Number(drag);
}

std::string NetAssetValueText(const CardSubject& s) { return "NET ASSET VALUE   " + Number(s.netAssetValue); }
