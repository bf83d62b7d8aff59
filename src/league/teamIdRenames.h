// Club ids renamed since earlier versions of the world database and save
// files: the women's college clubs (once "<place>_w") and the women's
// professional clubs (once "wpro_<city>"). Databases are migrated once
// through this table, and every club id read from a save passes through it.
#pragma once

struct TeamIdRename {
    const char* oldId;
    const char* newId;
};

// Fixed order; no old id is a current club id, so the table can be applied
// to any id without changing a current one.
inline constexpr TeamIdRename kTeamIdRenames[] = {
    {"madison_w", "wc1_madison"},
    {"columbus_w", "wc1_columbus"},
    {"minneapolis_w", "wc1_minneapolis"},
    {"boston_w", "wc1_boston"},
    {"hamilton_w", "wc1_hamilton"},
    {"potsdam_w", "wc1_potsdam"},
    {"chestnuthill_w", "wc1_chestnuthill"},
    {"brookline_w", "wc1_brookline"},
    {"duluth_w", "wc1_duluth"},
    {"statecollege_w", "wc1_statecollege"},
    {"providence_w", "wc1_providence"},
    {"ithaca_w", "wc1_ithaca"},
    {"plattsburgh_w", "wc2_plattsburgh"},
    {"northfield_w", "wc2_northfield"},
    {"middlebury_w", "wc2_middlebury"},
    {"elmira_w", "wc2_elmira"},
    {"adrian_w", "wc2_adrian"},
    {"amherst_w", "wc2_amherst"},
    {"clinton_w", "wc2_clinton"},
    {"williamstown_w", "wc2_williamstown"},
    {"brunswick_w", "wc2_brunswick"},
    {"stpeter_w", "wc2_stpeter"},
    {"toronto_w", "wc2_toronto"},
    {"montreal_w", "wc2_montreal"},
    {"calgary_w", "wc2_calgary"},
    {"edmonton_w", "wc2_edmonton"},
    {"westmount_w", "wc2_westmount"},
    {"vancouver_w", "wc2_vancouver"},
    {"superior_w", "wc2_superior"},
    {"stevenspoint_w", "wc2_stevenspoint"},
    {"riverfalls_w", "wc2_riverfalls"},
    {"eauclaire_w", "wc2_eauclaire"},
    {"moorhead_w", "wc2_moorhead"},
    {"waterville_w", "wc2_waterville"},
    {"plymouth_w", "wc2_plymouth"},
    {"beverly_w", "wc2_beverly"},
    {"pittsburgh_w", "wc2_pittsburgh"},
    {"utica_w", "wc2_utica"},
    {"rochester_w", "wc2_rochester"},
    {"buffalo_w", "wc2_buffalo"},
    {"cortland_w", "wc2_cortland"},
    {"oswego_w", "wc2_oswego"},
    {"geneseo_w", "wc2_geneseo"},
    {"canton_w", "wc2_canton"},
    {"hartford_w", "wc2_hartford"},
    {"castleton_w", "wc2_castleton"},
    {"salem_w", "wc2_salem"},
    {"springfield_w", "wc2_springfield"},
    {"lynchburg_w", "wc2_lynchburg"},
    {"stcharles_w", "wc2_stcharles"},
    {"boulder_w", "wc2_boulder"},
    {"tempe_w", "wc2_tempe"},
    {"athens_w", "wc2_athens"},
    {"annarbor_w", "wc2_annarbor"},
    {"lansing_w", "wc2_lansing"},
    {"kingston_w", "wc2_kingston"},
    {"burlington_w", "wc2_burlington"},
    {"durham_w", "wc2_durham"},
    {"ames_w", "wc2_ames"},
    {"syracuse_w", "wc2_syracuse"},
    {"wpro_boston", "wtl_boston"},
    {"wpro_minnesota", "wtl_minnesota"},
    {"wpro_montreal", "wtl_montreal"},
    {"wpro_newyork", "wtl_newyork"},
    {"wpro_ottawa", "wtl_ottawa"},
    {"wpro_toronto", "wtl_toronto"},
    {"wpro_seattle", "wtl_seattle"},
    {"wpro_vancouver", "wtl_vancouver"},
    {"wpro_calgary", "wtl_calgary"},
    {"wpro_detroit", "wtl_detroit"},
    {"wpro_hamilton", "wtl_hamilton"},
    {"wpro_lasvegas", "wtl_lasvegas"},
    {"wpro_sanjose", "wtl_sanjose"},
    {"wpro_buffalo", "wtl_buffalo"},
    {"wpro_brampton", "wtl_brampton"},
    {"wpro_markham", "wtl_markham"},
};

inline constexpr int kTeamIdRenameCount = static_cast<int>(sizeof(kTeamIdRenames) / sizeof(kTeamIdRenames[0]));
static_assert(kTeamIdRenameCount == 76, "the rename table holds 76 pairs");
