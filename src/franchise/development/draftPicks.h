// Recording a finished draft in the franchise: each pick's rights, its line
// of the draft history and the use of a traded future pick; then the class
// rank of every ranked player who went undrafted.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/development/draftClass.h"
#include "franchise/development/draftOrder.h"

struct Franchise;

// A pick with key 0 changes nothing. A key missing from the class still gets
// its rights and a record, with empty descriptive texts.
void ApplyDraftPick(Franchise& franchise, const DraftPick& pick, const std::vector<DraftProspect>& draftClass,
                    int32_t year);
// Replaces the year's rank records: every undrafted member ranked within the
// draft's slots (rounds x clubs of the draft league).
void ArchiveDraftClassRanks(Franchise& franchise, const std::vector<DraftProspect>& draftClass, int32_t year);
