// The texts of the create-a-player step views and preview card, built anew
// from the model every frame.
#include "screens/player/createPlayerModel.h"

#include "league/nationality.h"
#include "league/skaterArchetype.h"

namespace {

std::string Arrowed(const std::string& value) { return "< " + value + " >"; }

std::string SkinToneText(int tone) {
    // Tones count from 0 but are shown from 1: tone 0 reads "1 OF 6" and tone 5 reads "6 OF 6". A
    // negative tone means none was picked.
    if (tone < 0) return "FROM PLAYER ID";
    return std::to_string(tone + 1) + " OF 6";
}

}  // namespace

std::string ArchetypeName(int archetype) {
    // The range is checked before the cast, so a number outside the enum never reaches
    // ArchetypeLabel and reads "F" instead.
    if (archetype < 0 || archetype >= kArchetypeCount) return "F";
    return ArchetypeLabel(static_cast<Archetype>(archetype));
}

std::string PositionCode(const CustomPlayer& player) {
    // The goalie flag wins over positionIndex, which may still hold a skater's position. An index
    // outside the table gives an empty code.
    if (player.isGoalie) return "G";
    const int index = player.positionIndex;
    return index >= 0 && index < static_cast<int>(kPositions.size()) ? kPositions[static_cast<std::size_t>(index)] : "";
}

std::vector<CreatePlayerRow> IdentityRows(const CreatePlayerModel& model) {
    const CustomPlayer& p = model.player();
    // A row's place in this list is the number cursorRow() is compared with below, so adding or
    // moving a row has to be matched wherever the model acts on that number.
    std::vector<CreatePlayerRow> rows = {
        {"NAME", p.name.empty() ? std::string("TYPE A NAME") : p.name},
        {"NUMBER", std::to_string(p.jerseyNumber)},
        {"AGE", std::to_string(p.age)},
        {"HEIGHT (IN)", std::to_string(p.heightInches) + " IN"},
        {"WEIGHT", std::to_string(p.weightPounds) + " LB"},
        {"HAND", std::string(1, p.hand)},
        {"GOALIE?", p.isGoalie ? "YES" : "NO"},
        {"GENDER", std::string(1, p.gender)},
        {"POSITION", PositionCode(p)},
        {"NATIONALITY", NationalityCode(static_cast<Nationality>(p.nationality))},
        {"SKIN TONE", SkinToneText(p.skinTone)},
    };
    const int cursor = model.cursorRow();
    // Row 0, the typed name, gets no arrows. The other rows are 1 to 10, and a cursor beyond them
    // marks nothing instead of reading past the end.
    if (cursor > 0 && cursor < static_cast<int>(rows.size()))
        rows[static_cast<std::size_t>(cursor)].value = Arrowed(rows[static_cast<std::size_t>(cursor)].value);
    return rows;
}

std::vector<CreatePlayerRow> ReviewRows(const CreatePlayerModel& model) {
    const CustomPlayer& p = model.player();
    const std::string basedOn = p.isGoalie ? "GOALIE" : ArchetypeName(p.templateArchetype);
    // Worked out afresh from the ratings as they stand, so it can differ from "BASED ON" once the
    // ratings have moved away from the template.
    const std::string storedAs =
        p.isGoalie ? "GOALIE" : ArchetypeName(static_cast<int>(ClassifySkater(p.skaterRatings)));
    return {
        {"NAME", p.name + "  #" + std::to_string(p.jerseyNumber)},
        {"POSITION", PositionCode(p)},
        {"NATIONALITY", NationalityCode(static_cast<Nationality>(p.nationality))},
        {"BASED ON", basedOn},
        {"STORED AS", storedAs},
    };
}

std::string TargetOverallText(const CreatePlayerModel& model) {
    const std::string target = std::to_string(model.player().targetOverall);
    // The target is row 0 of its step, so it wears the arrows only while the cursor is there: a
    // target of 75 with ratings at 73 reads "< 75 >   NOW 73".
    const std::string shown = model.cursorRow() == 0 ? Arrowed(target) : target;
    return shown + "   NOW " + std::to_string(model.CurrentOverall());
}

std::string ManageTitle(const CreatePlayerModel& model) {
    const std::size_t count = model.createdPlayers().size();
    if (count == 0) return "CREATED PLAYERS - NONE YET";
    return "CREATED PLAYERS (" + std::to_string(count) + ")";
}

std::string TemplateTitle(const CreatePlayerModel& model) {
    // A negative editingId is a new player. While editing, the title warns that a template
    // overwrites the loaded ratings.
    return model.player().editingId < 0 ? "PICK A STARTING POINT" : "PICKING ONE REPLACES THESE RATINGS";
}

std::string ReviewTitle(const CreatePlayerModel& model) {
    return model.player().savedPlayerId > 0 ? "SAVED - SIGNS AS A FREE AGENT" : "REVIEW";
}

std::string CardNumberLine(const CustomPlayer& p) {
    return "#" + std::to_string(p.jerseyNumber) + "   " + PositionCode(p) + "   AGE " + std::to_string(p.age);
}

std::string CardBodyLine(const CustomPlayer& p) {
    // Height is kept in inches: 73 gives 73 / 12 = 6 and 73 % 12 = 1, shown as 6'1.
    return std::to_string(p.heightInches / 12) + "'" + std::to_string(p.heightInches % 12) + "   " +
           std::to_string(p.weightPounds) + " LB";
}
