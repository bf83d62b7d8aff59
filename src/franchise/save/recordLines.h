// The people lines of the season and franchise save texts: a roster player
// or goalie, a skin tone, a club's letters, a retired player, an alumnus and
// a draft-class rank. Each line kind's fields are described once for the
// save line writer and reader (saveLine.h); the readers take a line whole or
// not at all and never log (the file readers decide).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/save/saveLine.h"

// Roster line: head (for example "proster=MS"), then "," and fields 1.. of
// the record, then a line feed. 27 fields for a skater, 18 for a goalie.
void AppendRosterLine(std::string& out, std::string_view head, const FranchisePlayer& player);
void AppendRosterLine(std::string& out, std::string_view head, const FranchiseGoalie& goalie);
std::string RosterLineValue(std::string_view head, const FranchisePlayer& player);
std::string RosterLineValue(std::string_view head, const FranchiseGoalie& goalie);
// Reads a value whose field 0 is the list tag and appends the player to the
// list the tag names; a value that breaks the layout adds nothing.
void ParseRosterLine(std::string_view value, FranchiseRoster& roster);
// The same once the tag (and whatever a line kind puts before the roster
// fields) has been taken from the line.
void ParseRosterLineAfterTag(std::string_view tag, SaveLineReader& line, FranchiseRoster& roster);

// key "=" player key "|" tone, only for a tone 0..5.
void AppendSkinToneLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t tone);
bool ParseSkinToneLine(std::string_view value, uint64_t& playerKey, int32_t& tone);

// escaped club "|" format "|" captain "|" four alternates.
std::string CaptainLineBody(std::string_view club, const TeamLeadership& leadership);
// Nothing for an empty leadership (format 0, no captain, no alternates).
void AppendCaptainLine(std::string& out, std::string_view key, std::string_view club,
                       const TeamLeadership& leadership);
// Club and leadership are written only on success; the non-zero alternates
// are packed to the front in their written order.
bool ParseCaptainLine(std::string_view value, std::string& club, TeamLeadership& leadership);
// The same for a body that follows other fields on the line.
bool ParseCaptainBody(SaveLineReader& line, std::string& club, TeamLeadership& leadership);

// prefix ("retired=" or "lretired="), then the ten retired-player fields.
void AppendRetiredLine(std::string& out, std::string_view prefix, const RetiredPlayer& retired);
// Accepts the 10-field form and the 8-field form of older saves; the club id
// is migrated. The record is written only on success.
bool ParseRetiredRecord(std::string_view value, RetiredPlayer& retired);
// Appends the record to the club's retired list, or nothing.
void ParseRetiredLine(std::string_view value, FranchiseRoster& roster);

// The whole "falumni=" line; nothing for a record its reader would refuse.
void AppendAlumniLine(std::string& out, const AlumniRecord& record);
bool ParseAlumniLine(std::string_view value, AlumniRecord& record);

// The whole "fdraftrank=" line.
void AppendDraftRankLine(std::string& out, const DraftRankRecord& record);
bool ParseDraftRankLine(std::string_view value, DraftRankRecord& record);
