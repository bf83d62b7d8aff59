/*
 * Each function returns a mutable reference to its own static string, constructed empty on first
 * call.
 */
#include "engine/basePaths.h"

std::string& AssetBaseRef() {
    static std::string base;
    return base;
}

std::string& WritableBaseRef() {
    static std::string base;
    return base;
}

std::string& AffiliationsSourceRef() {
    static std::string text;
    return text;
}
