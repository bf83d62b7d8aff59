// The letters every club wore in a season, kept by year for the history screens.
#pragma once

#include <cstdint>

struct Franchise;

// Replaces the captaincy records of the year with the clubs' current
// letters: the user's club, then the world clubs by id; a club without a
// captain or an alternate gets no record.
void ArchiveCaptaincySeason(Franchise& franchise, int32_t year);
