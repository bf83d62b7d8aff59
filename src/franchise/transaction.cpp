// Labels of the transaction kinds.
#include "franchise/transaction.h"

const char* TransactionTypeLabel(TransactionType type) {
    // Indexed by the enum's numeric value, so the order here must match TransactionType.
    static const char* const kLabels[] = {
        "CALL-UP",  "SEND-DOWN",   "SIGNING", "FREE AGENT", "RELEASE",      "RETIREMENT", "PROMOTION",
        "TRANSFER", "DRAFT",       "TRADE",   "ROSTER MOVE", "LOAN",        "LOAN END",   "WAIVER CLAIM",
        "QUAL OFFER", "NON-TENDER", "OFFER SHEET", "COMPENSATION", "INJURY EXEMPT",
    };
    const int32_t index = static_cast<int32_t>(type);
    // An enum can hold a number outside its named values, so the index is checked before it
    // reaches the array.
    if (index < 0 || index >= static_cast<int32_t>(sizeof(kLabels) / sizeof(kLabels[0]))) return "";
    return kLabels[index];
}

bool ExpiredRelease(const Transaction& t) {
    return t.type == TransactionType::Release &&
           (t.notes == kContractExpiredNote || t.notes == kOrganisationContractExpiredNote);
}

bool UsersRelease(const Transaction& t, const std::string& userClub) {
    // Without the empty check, an empty club id would match entries that have no fromClub.
    if (t.type != TransactionType::Release || userClub.empty()) return false;
    // The note alone is enough, because fromClub is then the farm affiliate.
    return t.fromClub == userClub || t.notes == kOrganisationContractExpiredNote;
}
