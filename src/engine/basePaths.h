// The process-wide folders every relative path is joined under. Both bases
// stay empty (meaning the working folder) unless the shell finds an
// "assets.pak" beside the executable; only the shell sets them.
#pragma once

#include <string>

// Folder under which asset paths ("./assets/...", "./assets.pak") are joined.
std::string& AssetBaseRef();
// Folder under which the user's files ("./data/...") are joined.
std::string& WritableBaseRef();
// The affiliations table as read at start-up; empty when it could not be read.
std::string& AffiliationsSourceRef();
