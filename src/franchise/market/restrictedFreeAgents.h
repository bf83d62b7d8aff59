// Restricted free agents: young players whose top-league contract just ran
// out. Their club may tender a qualifying offer, which keeps a claim on them
// through the off-season market; another top-league club gets one only
// through an offer sheet (matched, or let go against draft-pick
// compensation), clubs outside the top leagues not at all, and a player
// nobody takes returns to his club on a one-year deal. Salaries in thousands.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/transaction.h"

struct Franchise;
struct PendingOfferSheet;

struct QualifiableRfa {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW" .. "RD", "" for another value, "G" for a goalie
    int32_t age = 0;
    int32_t lastSalary = 0;
    int32_t offerSalary = 0;  // lastSalary x 12 / 10, truncated
};

// {minimum salary ratio in thousandths of the cap ceiling, round, extra round}.
struct CompensationBand {
    int32_t minimumRatio = 0;
    int32_t round = 0;
    int32_t extraRound = 0;
};
inline constexpr CompensationBand kCompensationBands[5] = {
    {180, 1, 1}, {140, 1, 3}, {100, 1, 0}, {60, 2, 0}, {20, 3, 0}};

// The pool players (skaters, then goalies) who entered the pool this season,
// aged 26 or less with at most six seasons, whose last archived contract was
// a paid one with this club.
std::vector<QualifiableRfa> CollectQualifiableRfas(const Franchise& franchise, const std::string& club,
                                                   int32_t seasonYear);

// Every club's restricted free agents at once, each list in the order of
// CollectQualifiableRfas: the pool and the contract history are read once
// for all the clubs that tender. Tendering changes neither, so the lists stay
// right while the clubs tender in turn.
std::map<std::string, std::vector<QualifiableRfa>> QualifiableRfasByClub(const Franchise& franchise,
                                                                        int32_t seasonYear);

// Tenders the club's chosen restricted free agents (QUAL OFFER) and logs the
// others as NON-TENDER.
void ApplyQualifyingOffers(Franchise& franchise, const std::string& club, const std::vector<uint64_t>& keys,
                           int32_t seasonYear, int32_t day);
// The same over the club's list as QualifiableRfasByClub gave it.
void ApplyQualifyingOffers(Franchise& franchise, const std::string& club, const std::vector<QualifiableRfa>& rfas,
                           const std::vector<uint64_t>& keys, int32_t seasonYear, int32_t day);

// After the market: every pool player still holding a qualifying offer (and
// no pending offer sheet) returns to the scratched list of his club on a
// one-year deal; returns how many.
int ConsumeQualifyingOffers(Franchise& franchise, int32_t seasonYear, int32_t day);

// The compensation rounds an offer sheet of this salary costs against the
// ceiling; empty below a ratio of 20 or for non-positive amounts.
std::vector<int32_t> CompensationRoundsFor(int32_t salary, int64_t capCeiling);

// The top-league club holding a qualifying offer on the player, unless it is
// the asking club; "" otherwise.
std::string ContestedRfaHolder(const Franchise& franchise, uint64_t playerKey, const std::string& club);
// A club outside the top leagues may not sign a player another club qualified.
bool QualifiedPlayerBarredFrom(const Franchise& franchise, uint64_t playerKey, const std::string& club);
// May the club sign him directly (true), or only through an offer sheet?
bool MayPassOverContestedRfa(const Franchise& franchise, uint64_t playerKey, const std::string& club,
                             int32_t seasonYear);

// Settles an offer sheet: the receiving club (the holder on a match, FREE
// AGENT; the offering club on a let-go, OFFER SHEET) gets the player on the
// sheet's terms, wherever he stands. False, changing nothing, when there is
// no such club or player or the move is refused.
bool ResolveOfferSheet(Franchise& franchise, const PendingOfferSheet& sheet, const std::string& receivingClub,
                       TransactionType type, int32_t seasonYear, int32_t day);
// The holder matches the sheet: ResolveOfferSheet to the holder as a FREE
// AGENT entry, which carries kMatchedOfferSheetNote.
bool MatchOfferSheet(Franchise& franchise, const PendingOfferSheet& sheet, int32_t seasonYear, int32_t day);
