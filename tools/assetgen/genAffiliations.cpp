// Writes "affiliations.csv", the clubs' farm chains, from the built-in club table.
#include "assetgen/assetGen.h"
#include "franchise/defaultAffiliations.h"

namespace assetgen {

VELMORA_ASSET_GENERATOR(GenerateAffiliations) {
    WriteTextIfChanged(ctx, "affiliations.csv", DefaultAffiliationsText());  // counts its own failures
}

}  // namespace assetgen
