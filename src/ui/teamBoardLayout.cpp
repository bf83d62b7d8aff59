// The team board's frame, its grid fit, the card colour and the rail labels.
#include "ui/teamBoardLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/textFormat.h"

namespace ui {

namespace {

constexpr int kLargestPoint = 30;
constexpr int kSmallestPixels = 12;
constexpr int kMostColumns = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 0xRRGGBB of a "#RRGGBB" text, or -1.
int ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return -1;
    int value = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

double Luminance(int rgb) {
    const double r = (rgb >> 16) & 0xFF;
    const double g = (rgb >> 8) & 0xFF;
    const double b = rgb & 0xFF;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += Utf8CharLength(text, i)) ++count;
    return count;
}

}  // namespace

TeamBoardLayout TeamBoardFrameFor(int width, int height, const TeamBoardOptions& options, bool wantRail,
                                  int widestLeagueLabel) {
    TeamBoardLayout l;
    if (height <= 0) {
        l.titleY = 24;
        l.leagueBoxY = 104;
        l.leagueBoxH = 48;
        l.leagueBoxW = std::max(560, widestLeagueLabel + 150);
        l.leagueBoxX = (width - l.leagueBoxW) / 2;
        l.leagueTextY = 114;
        l.panelY = 168;
        l.pad = 16;
        l.innerW = width - 172;
        l.gridBottom = height - 100;
        l.innerH = std::max(1, l.gridBottom - 168 - 32);
        l.footerH = 86;
        l.footerY = height - 86;
        l.hintLineH = 26;
        l.hintLineY = height - 26;
        l.sideMargin = 70;
        return l;
    }
    auto U = [height](int n) { return Scaled(n, height); };
    l.sideMargin = U(70);
    l.pad = U(16);
    l.titleY = U(24);
    l.leagueBoxH = U(48);
    l.leagueBoxY = U(104);
    l.leagueBoxW = std::max(U(560), widestLeagueLabel + U(150));
    l.leagueBoxX = (width - l.leagueBoxW) / 2;
    l.leagueTextY = U(104) + U(10);
    int y = U(48) + U(104) + U(10);
    if (options.rail && height >= 600 && wantRail) {
        l.railShown = true;
        l.railX = U(70);
        l.railY = y;
        l.railW = width - 2 * U(70);
        l.railH = U(30);
        y += U(30) + U(8);
    }
    const int h = std::max(U(26), std::max(12, 24 * height / 1080) + std::max(1, U(2)));
    l.hintLineH = h;
    l.hintLineY = height - h;
    l.footerH = std::max(U(86), 2 * h + U(12));
    l.footerY = height - l.footerH;
    if (options.strip && height >= 540) {
        l.stripShown = true;
        l.stripH = U(58);
    }
    l.gridBottom = l.footerY - U(14);
    if (l.stripShown) l.gridBottom -= U(14) + U(58);
    l.panelY = y + U(6);
    l.innerW = width - 2 * U(70) - 2 * U(16);
    l.innerH = std::max(1, l.gridBottom - l.panelY - 2 * U(16));
    return l;
}

int BoardPixelSize(int pt, int height) {
    if (height <= 0) return pt;
    return std::max(kSmallestPixels, static_cast<int>(static_cast<int64_t>(height) * pt / 1080));
}

TeamBoardLayout FitTeamBoardGrid(TeamBoardLayout l, int width, int height, const std::vector<TeamBoardRow>& rows,
                                 const PointMeasure& measure) {
    std::vector<std::string> longest = WidestRowTexts(rows);
    if (longest.empty()) longest.emplace_back();
    std::array<int, kLargestPoint + 1> widestAt{};
    widestAt.fill(-1);
    auto widest = [&](int pt) {
        int& w = widestAt[static_cast<size_t>(std::clamp(pt, 0, kLargestPoint))];
        if (w < 0) {
            w = 0;
            for (const std::string& t : longest) w = std::max(w, measure ? measure(t, pt) : 0);
        }
        return w;
    };
    const int gw = std::max(1, l.innerW);
    const int gh = std::max(1, l.innerH);
    const int n = std::max(1, static_cast<int>(rows.size()));

    bool found = false;
    int bestColumns = 1, bestRows = 1, bestPt = 12, bestPx = 0;
    for (int c = 1; c <= std::min(kMostColumns, n); ++c) {
        const int r = (n + c - 1) / c;
        for (int pt = kLargestPoint; pt > 0; --pt) {
            const int px = BoardPixelSize(pt, height);
            const bool tallEnough = static_cast<int64_t>(gh) * 100 / (static_cast<int64_t>(r) * 121) >= px;
            if (tallEnough && gw / c >= widest(pt) + px * 240 / 100) {
                if (!found || px > bestPx) {
                    found = true;
                    bestColumns = c;
                    bestRows = r;
                    bestPt = pt;
                    bestPx = px;
                }
                break;
            }
            if (px <= kSmallestPixels) break;
        }
    }
    if (found) {
        l.columns = bestColumns;
        l.rows = bestRows;
        l.namePointSize = bestPt;
        l.cardSize = bestPx;
        l.pageCount = 1;
    } else {
        int pt = 12;
        if (height > 0) {
            for (int p = kLargestPoint - 1; p > 0; --p) {
                if (BoardPixelSize(p, height) <= kSmallestPixels) {
                    pt = p;
                    break;
                }
            }
        }
        l.namePointSize = pt;
        l.cardSize = kSmallestPixels;
        l.columns = std::clamp(gw / (widest(pt) + kSmallestPixels * 240 / 100), 1, kMostColumns);
        l.rows = std::max(1, gh * 100 / (kSmallestPixels * 121));
        const int perPage = l.rows * l.columns;
        l.pageCount = (n + perPage - 1) / perPage;
    }
    const int px = l.cardSize;
    if (l.columns > 1) {
        l.columnWidth = gw / l.columns;
    } else {
        const int natural = widest(l.namePointSize) + px * 240 / 100 + Scaled(60, height);
        l.columnWidth = std::min(gw, std::max(Scaled(520, height), natural));
    }
    l.rowHeight = std::max(1, std::min(px * 175 / 100, gh / l.rows));
    l.panelW = l.columns * l.columnWidth + 2 * l.pad;
    l.panelH = l.rows * l.rowHeight + 2 * l.pad;
    l.panelX = (width - l.panelW) / 2;
    if (l.stripShown) {
        l.stripW = std::max(l.panelW, std::min(Scaled(900, height), width - 2 * l.sideMargin));
        l.stripX = (width - l.stripW) / 2;
        l.stripY = l.panelY + l.panelH + Scaled(14, height);
    }
    return l;
}

int CardColor(const std::string& primary, const std::string& secondary) {
    const int p = ParseColour(primary);
    if (p < 0) return -1;
    if (Luminance(p) < 40.0) {
        const int s = ParseColour(secondary);
        if (s >= 0 && Luminance(s) > Luminance(p)) return s;
    }
    return p;
}

std::string LeagueRailLabel(const std::string& code) {
    static const std::array<std::pair<const char*, const char*>, 20> kTable{{
        {"TOP_LEAGUE", "TOP"},          {"WOMEN_TOP_LEAGUE", "TOP"},   {"FARM_LEAGUE_TIER_1", "F1"},
        {"FARM_LEAGUE_TIER_2", "F2"},   {"FARM_LEAGUE_TIER_3", "F3"},  {"FARM_LEAGUE_TIER_4", "F4"},
        {"JUNIOR_TIER_1", "J1"},        {"WOMEN_JUNIOR_TIER_1", "J1"}, {"JUNIOR_TIER_2", "J2"},
        {"WOMEN_JUNIOR_TIER_2", "J2"},  {"COLLEGE_TIER_1", "C1"},      {"WOMEN_COLLEGE_TIER_1", "C1"},
        {"COLLEGE_TIER_2", "C2"},       {"WOMEN_COLLEGE_TIER_2", "C2"}, {"EURO", "EUR"},
        {"WOMEN_EURO", "EUR"},          {"INTL", "INTL"},              {"WOMEN_INTL", "INTL"},
        {"OTHER", "OTH"},               {"WOMEN_OTHER", "OTH"},
    }};
    for (const auto& [from, to] : kTable)
        if (code == from) return to;
    return code.substr(0, 3);
}

std::vector<std::string> WidestRowTexts(const std::vector<TeamBoardRow>& rows) {
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<size_t> lengths(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) lengths[i] = CodePoints(rows[i].text);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lengths[a] > lengths[b]; });
    std::vector<std::string> out;
    for (size_t i = 0; i < order.size() && i < 4; ++i) out.push_back(rows[order[i]].text);
    return out;
}

}  // namespace ui
