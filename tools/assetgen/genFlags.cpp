// The national flags that stand as the crests of the national teams: one
// simple, recognisable design per nation (stripes, crosses, discs, stars),
// written where the club logo loader looks for a national team's mark.
#include "assetgen/assetGen.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/nationality.h"

namespace assetgen {

namespace {

// A square image like the crests, holding a 3:2 flag on a transparent
// background, so a square logo slot shows it undistorted.
constexpr int kImage = 128;
// Most designs below give their coordinates as plain numbers for a 120 by 80 flag, with its centre
// at (60, 40). Changing this size would stretch bands and fields but leave those shapes where they
// are.
constexpr int kFlagW = 120;
constexpr int kFlagH = 80;
constexpr float kW = static_cast<float>(kFlagW);
constexpr float kH = static_cast<float>(kFlagH);
// Shift added to every coordinate inside Flag. At zero, flag coordinates and canvas coordinates
// are the same.
constexpr float kX0 = 0.0f;  // the flag is drawn on its own canvas, then placed
constexpr float kY0 = 0.0f;

// Also the starting fill of each flag's canvas, so a design that leaves an area unpainted shows
// this colour there.
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{20, 20, 20, 255};
// Shared by CAN, EGY and IRQ. Other cases, such as MEX and PHI, spell out the same numbers and do
// not follow a change made here.
constexpr Rgba kRed{206, 17, 38, 255};
constexpr Rgba kSky{116, 172, 223, 255};
constexpr Rgba kYellow{252, 209, 22, 255};
constexpr Rgba kGold{255, 196, 0, 255};
constexpr Rgba kOrange{247, 127, 0, 255};
constexpr Rgba kSaffron{255, 153, 51, 255};
constexpr Rgba kMaroon{158, 48, 57, 255};

// Drawing in flag coordinates: (0, 0) top left, kW x kH.
class Flag {
public:
    // Keeps a reference, not a copy, so the canvas must outlive the Flag drawing on it.
    explicit Flag(Canvas& c) : c_(c) {}

    // Rounds the two edges rather than the width and height, so neighbours that share an edge meet
    // without gap or overlap. Three equal bands of 26.67 get edges 0, 27, 53 and 80, and so
    // heights of 27, 26 and 27 pixels.
    void Rect(float x, float y, float w, float h, Rgba col) {
        const int x0 = static_cast<int>(std::lround(kX0 + x));
        const int y0 = static_cast<int>(std::lround(kY0 + y));
        const int x1 = static_cast<int>(std::lround(kX0 + x + w));
        const int y1 = static_cast<int>(std::lround(kY0 + y + h));
        c_.FillRect(x0, y0, x1 - x0, y1 - y0, col);
    }
    void Field(Rgba col) { Rect(0, 0, kW, kH, col); }

    // Horizontal bands, top to bottom, with relative heights.
    void Bands(const std::vector<Rgba>& cols, const std::vector<float>& weights = {}) {
        // Weights are relative and need not add up to anything in particular; leaving them out
        // makes all bands equal. When given, there must be at least one per colour, because they
        // are indexed by colour. {2, 1, 1} totals 4 and gives heights of 40, 20 and 20.
        float total = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) total += weights.empty() ? 1.0f : weights[i];
        float y = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const float h = kH * (weights.empty() ? 1.0f : weights[i]) / total;
            Rect(0, y, kW, h, cols[i]);
            // The running position stays fractional; only Rect rounds it, so rounding errors do
            // not add up from band to band.
            y += h;
        }
    }
    // Vertical bands, hoist to fly.
    void Pales(const std::vector<Rgba>& cols, const std::vector<float>& weights = {}) {
        // Same scheme as Bands, across the width: {1, 2, 1} gives widths of 30, 60 and 30. The
        // weights again need an entry for each colour.
        float total = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) total += weights.empty() ? 1.0f : weights[i];
        float x = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const float w = kW * (weights.empty() ? 1.0f : weights[i]) / total;
            Rect(x, 0, w, kH, cols[i]);
            x += w;
        }
    }
    // A Nordic cross whose upright stands at `cx` (from the hoist).
    void NordicCross(Rgba col, float thickness, float cx = 44.0f) {
        // Both bars are centred on their axis, the level one at half height. With thickness 14 and
        // the default upright, the bars cover columns 37 to 50 and rows 33 to 46. Calling it again
        // with a thinner bar gives a bordered cross.
        Rect(cx - thickness / 2, 0, thickness, kH, col);
        Rect(0, kH / 2 - thickness / 2, kW, thickness, col);
    }
    void Disc(float cx, float cy, float r, Rgba col) { c_.FillCircle(kX0 + cx, kY0 + cy, r, col); }
    // Takes the points by value, so shifting them leaves the caller's list alone.
    void Poly(std::vector<SDL_FPoint> pts, Rgba col) {
        for (SDL_FPoint& p : pts) {
            p.x += kX0;
            p.y += kY0;
        }
        c_.FillPolygon(pts, col);
    }
    // Builds a five-pointed star from ten corners that alternate between the outer radius and 0.4
    // of it. `turn` is in radians; because y grows downwards, a positive turn is clockwise on
    // screen.
    void Star(float cx, float cy, float r, Rgba col, float turn = 0.0f) {
        std::vector<SDL_FPoint> pts;
        for (int i = 0; i < 10; ++i) {
            // Starts at minus a quarter circle, so the first tip points straight up, and steps by
            // a tenth of a circle (36 degrees). A turn of 1.5707963 makes that tip point to the
            // fly.
            const float a = -1.5707963f + turn + static_cast<float>(i) * 0.6283185f;
            const float rr = (i % 2 == 0) ? r : r * 0.4f;
            pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        Poly(pts, col);
    }
    // A crescent opening to the fly: a disc with a field-coloured disc over it.
    void Crescent(float cx, float cy, float r, Rgba col, Rgba field, float shift = 0.25f) {
        // The second disc paints over the first rather than erasing it, so `field` must match what
        // lies behind, and anything inside the opening must be drawn afterwards. With the default
        // shift it reaches 1.05r to the right, past the first disc's edge, which opens the
        // crescent there, and leaves 0.45r of body on the left. A negative shift mirrors this.
        Disc(cx, cy, r, col);
        Disc(cx + r * shift, cy, r * 0.8f, field);
    }
    // The base is the full hoist edge and the tip lies `depth` in from it at half height.
    void HoistTriangle(float depth, Rgba col) { Poly({{0, 0}, {depth, kH / 2}, {0, kH}}, col); }
    void Line(float x0, float y0, float x1, float y1, float t, Rgba col) {
        c_.Line(kX0 + x0, kY0 + y0, kX0 + x1, kY0 + y1, t, col);
    }

private:
    Canvas& c_;
};

// The white middle is 60 wide, from x = 30 to 90, and the leaf spans 39 to 81 inside it.
void Canada(Flag& f) {
    f.Pales({kRed, kWhite, kRed}, {1, 2, 1});
    // A stylised maple leaf: a tall star-like leaf on a short stem.
    const float cx = 60, cy = 38;
    // One outline, going clockwise from the top tip down the right side to the stem and back up
    // the left. Each point on the right has its mirror image about cx, so moving one means moving
    // its partner as well.
    f.Poly({{cx, cy - 24}, {cx + 5, cy - 14}, {cx + 11, cy - 17}, {cx + 9, cy - 4}, {cx + 19, cy - 10},
            {cx + 16, cy - 2}, {cx + 21, cy + 1}, {cx + 8, cy + 10}, {cx + 10, cy + 16}, {cx + 1, cy + 14},
            {cx + 1, cy + 24}, {cx - 1, cy + 24}, {cx - 1, cy + 14}, {cx - 10, cy + 16}, {cx - 8, cy + 10},
            {cx - 21, cy + 1}, {cx - 16, cy - 2}, {cx - 19, cy - 10}, {cx - 9, cy - 4}, {cx - 11, cy - 17},
            {cx - 5, cy - 14}},
           kRed);
}

void States(Flag& f) {
    std::vector<Rgba> stripes;
    // Even indices are red, so the thirteen stripes begin and end with red.
    for (int i = 0; i < 13; ++i) stripes.push_back(i % 2 == 0 ? Rgba{178, 34, 52, 255} : kWhite);
    f.Bands(stripes);
    // Seven stripes deep, so the canton ends on a stripe edge: 43.08 rounds to row 43, just as the
    // seventh stripe's lower edge does.
    const float cantonH = kH * 7.0f / 13.0f;
    f.Rect(0, 0, 52, cantonH, Rgba{60, 59, 110, 255});
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Odd rows are shifted by half a column, which staggers the dots.
            const float x = 5.0f + static_cast<float>(col) * 8.4f + (row % 2) * 4.2f;
            // Drops the sixth dot of the shifted rows, which would sit at 51.2, on the canton's
            // edge at 52. Unshifted rows end at 47 and keep theirs, so the rows hold 6, 5, 6, 5
            // and 6 dots.
            if (x > 49) continue;
            f.Disc(x, 4.5f + static_cast<float>(row) * 8.6f, 1.5f, kWhite);
        }
    }
}

// Painted from back to front: both white diagonals come before either red one, so that no white
// crosses a red diagonal, and the upright cross then covers the diagonals in the middle. Its white
// bars are 26 wide and its red ones 16, leaving a 5 pixel white border on each side.
void UnitedKingdom(Flag& f) {
    f.Field(Rgba{1, 33, 105, 255});
    f.Line(0, 0, kW, kH, 16, kWhite);
    f.Line(kW, 0, 0, kH, 16, kWhite);
    f.Line(0, 0, kW, kH, 5, Rgba{200, 16, 46, 255});
    f.Line(kW, 0, 0, kH, 5, Rgba{200, 16, 46, 255});
    f.Rect(kW / 2 - 13, 0, 26, kH, kWhite);
    f.Rect(0, kH / 2 - 13, kW, 26, kWhite);
    f.Rect(kW / 2 - 8, 0, 16, kH, Rgba{200, 16, 46, 255});
    f.Rect(0, kH / 2 - 8, kW, 16, Rgba{200, 16, 46, 255});
}

void Korea(Flag& f) {
    f.Field(kWhite);
    f.Disc(60, 40, 20, Rgba{205, 46, 58, 255});
    // Wipes out the lower half of the red disc, so that only the upper half is left before the
    // blue goes in.
    f.Rect(38, 40, 44, 22, kWhite);
    // The lower half of the disc is blue.
    for (int i = 0; i < 20; ++i) {
        const float y = 40.0f + static_cast<float>(i);
        // Half the width of a circle of radius 20 at i rows below its centre: 20 at i = 0, about
        // 6.2 at i = 19. Each row becomes a strip one pixel high.
        const float half = std::sqrt(std::max(0.0f, 400.0f - static_cast<float>(i * i)));
        f.Rect(60 - half, y, 2 * half, 1.0f, Rgba{0, 71, 160, 255});
    }
    // Two half-size discs turn the straight dividing line into an S: red dips into the blue half
    // on the left, blue rises into the red half on the right. They must follow the strips, which
    // would otherwise cover the red one's lower half.
    f.Disc(50, 40, 10, Rgba{205, 46, 58, 255});
    f.Disc(70, 40, 10, Rgba{0, 71, 160, 255});
    // The four trigrams: three short black bars across each diagonal.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            // Length of the step (36, 24) towards a corner, about 43.3. Dividing by it gives a
            // unit direction, so the distances below are in pixels.
            const float len = std::sqrt(36.0f * 36.0f + 24.0f * 24.0f);
            const float dx = sx * 36.0f / len, dy = sy * 24.0f / len;  // towards the corner
            for (int k = 0; k < 3; ++k) {
                // The bars lie 29, 33 and 37 from the centre, which keeps them clear of the disc
                // of radius 20.
                const float d = 29.0f + 4.0f * static_cast<float>(k);
                const float cx = 60.0f + dx * d, cy = 40.0f + dy * d;
                // (-dy, dx) is at right angles to the direction outwards, so each bar runs 7
                // pixels to either side of the diagonal and crosses it squarely.
                f.Line(cx - dy * 7.0f, cy + dx * 7.0f, cx + dy * 7.0f, cy - dx * 7.0f, 2.5f, kBlack);
            }
        }
    }
}

// Later shapes cover earlier ones, so the order of calls within a case matters. There is no
// default: a nationality without a case draws nothing and keeps the plain starting canvas.
void Draw(Nationality n, Flag& f) {
    using N = Nationality;
    switch (n) {
        case N::CAN: Canada(f); break;
        case N::USA: States(f); break;
        case N::SWE: f.Field(Rgba{0, 106, 167, 255}); f.NordicCross(Rgba{254, 204, 0, 255}, 14); break;
        case N::FIN: f.Field(kWhite); f.NordicCross(Rgba{0, 53, 128, 255}, 16); break;
        case N::RUS: f.Bands({kWhite, Rgba{0, 57, 166, 255}, Rgba{213, 43, 30, 255}}); break;
        case N::CZE:
            f.Bands({kWhite, Rgba{215, 20, 26, 255}});
            // Depth 60 is half the width, so the tip touches the centre of the flag, on the line
            // between the two bands.
            f.HoistTriangle(60, Rgba{17, 69, 126, 255});
            break;
        case N::SVK:
            f.Bands({kWhite, Rgba{11, 78, 162, 255}, Rgba{238, 28, 37, 255}});
            // The white shield is drawn first and slightly larger than the red one on top, so it
            // shows as a border. The double cross then goes on the red.
            f.Poly({{26, 18}, {54, 18}, {54, 46}, {40, 60}, {26, 46}}, kWhite);
            f.Poly({{29, 21}, {51, 21}, {51, 45}, {40, 56}, {29, 45}}, Rgba{238, 28, 37, 255});
            f.Rect(38, 25, 4, 24, kWhite);
            f.Rect(32, 30, 16, 3, kWhite);
            f.Rect(34, 37, 12, 3, kWhite);
            break;
        case N::GER: f.Bands({kBlack, Rgba{221, 0, 0, 255}, kGold}); break;
        case N::SUI:
            f.Field(Rgba{218, 41, 28, 255});
            // Two bars of 14 by 44, both centred on (60, 40), give four equal arms.
            f.Rect(53, 18, 14, 44, kWhite);
            f.Rect(38, 33, 44, 14, kWhite);
            break;
        case N::NOR:
            f.Field(Rgba{186, 12, 47, 255});
            // The wide white cross goes first and the blue one on top. The blue upright runs from
            // 39.5 to 48.5, which rounds to 40 and 49, so the white beside it is 5 pixels on the
            // left and 4 on the right.
            f.NordicCross(kWhite, 18);
            f.NordicCross(Rgba{0, 32, 91, 255}, 9);
            break;
        case N::DEN: f.Field(Rgba{200, 16, 46, 255}); f.NordicCross(kWhite, 12); break;
        case N::LAT: f.Bands({kMaroon, kWhite, kMaroon}, {2, 1, 2}); break;
        case N::BLR:
            f.Bands({Rgba{200, 49, 62, 255}, Rgba{77, 153, 83, 255}}, {2, 1});
            f.Rect(0, 0, 14, kH, kWhite);
            // Eight stars at y = 5 to 75, each 4 in radius, fit the white strip of 14. The turn of
            // 0.31 is about half the 36 degree step between a star's corners.
            for (int i = 0; i < 8; ++i) f.Star(7, 5 + 10.0f * static_cast<float>(i), 4, Rgba{200, 49, 62, 255}, 0.31f);
            break;
        case N::UKR: f.Bands({Rgba{0, 87, 183, 255}, Rgba{255, 215, 0, 255}}); break;
        case N::FRA: f.Pales({Rgba{0, 35, 149, 255}, kWhite, Rgba{237, 41, 57, 255}}); break;
        case N::AUT: f.Bands({Rgba{200, 16, 46, 255}, kWhite, Rgba{200, 16, 46, 255}}); break;
        case N::GBR: UnitedKingdom(f); break;
        case N::JPN: f.Field(kWhite); f.Disc(60, 40, 24, Rgba{188, 0, 45, 255}); break;
        case N::KOR: Korea(f); break;
        case N::CHN:
            f.Field(Rgba{238, 28, 37, 255});
            f.Star(20, 20, 12, kYellow);
            f.Star(40, 8, 4, kYellow, 0.4f);
            f.Star(48, 16, 4, kYellow, 0.9f);
            f.Star(48, 27, 4, kYellow, 0.0f);
            f.Star(40, 35, 4, kYellow, 0.5f);
            break;
        case N::MEX:
            f.Pales({Rgba{0, 104, 71, 255}, kWhite, Rgba{206, 17, 38, 255}});
            f.Disc(60, 40, 11, Rgba{140, 90, 40, 255});
            // Smaller than the brown disc and 2 lower, so the brown is 6 thick at the top and 2 at
            // the bottom.
            f.Disc(60, 42, 7, Rgba{0, 104, 71, 255});
            break;
        case N::IND:
            f.Bands({kSaffron, kWhite, Rgba{19, 136, 8, 255}});
            f.Disc(60, 40, 11, Rgba{0, 0, 128, 255});
            // Leaves a blue ring 2 pixels wide. The hub and spokes must come after it, or this
            // disc would paint them out.
            f.Disc(60, 40, 9, kWhite);
            f.Disc(60, 40, 2.5f, Rgba{0, 0, 128, 255});
            for (int i = 0; i < 12; ++i) {
                // Twelve spokes, 30 degrees apart, each ending at the ring's inner edge.
                const float a = static_cast<float>(i) * 0.5235988f;
                f.Line(60, 40, 60 + 9 * std::cos(a), 40 + 9 * std::sin(a), 1.0f, Rgba{0, 0, 128, 255});
            }
            break;
        case N::BRA:
            f.Field(Rgba{0, 156, 59, 255});
            f.Poly({{10, 40}, {60, 8}, {110, 40}, {60, 72}}, Rgba{255, 223, 0, 255});
            f.Disc(60, 40, 17, Rgba{0, 39, 118, 255});
            // Both ends lie less than 17 from the centre, at about 16.8 and 16.5, so the band's
            // centre line stays on the blue disc.
            f.Line(44, 35, 76, 44, 3, kWhite);
            break;
        case N::EGY:
            f.Bands({kRed, kWhite, kBlack});
            f.Poly({{54, 32}, {66, 32}, {64, 48}, {60, 50}, {56, 48}}, Rgba{192, 147, 0, 255});
            break;
        case N::BAN: f.Field(Rgba{0, 106, 78, 255}); f.Disc(54, 40, 22, Rgba{244, 42, 65, 255}); break;
        case N::PAK:
            f.Pales({kWhite, Rgba{1, 65, 28, 255}}, {1, 3});
            f.Crescent(74, 42, 21, kWhite, Rgba{1, 65, 28, 255}, -0.25f);
            f.Star(82, 30, 7, kWhite, 0.3f);
            break;
        case N::TUR:
            f.Field(Rgba{227, 10, 23, 255});
            // Must come before the star: the red disc that opens the crescent reaches x = 65,
            // while the star's left tips lie near 62 and would be cut off.
            f.Crescent(44, 40, 20, kWhite, Rgba{227, 10, 23, 255});
            f.Star(70, 40, 10, kWhite, 1.5707963f);
            break;
        case N::ARG:
            f.Bands({kSky, kWhite, kSky});
            f.Disc(60, 40, 8, Rgba{246, 180, 14, 255});
            break;
        case N::PHI:
            f.Bands({Rgba{0, 56, 168, 255}, Rgba{206, 17, 38, 255}});
            // 69 is close to the height of an equilateral triangle with the 80 pixel hoist as its
            // side (about 69.3).
            f.HoistTriangle(69, kWhite);
            f.Disc(24, 40, 9, Rgba{252, 209, 22, 255});
            f.Star(8, 11, 4, Rgba{252, 209, 22, 255});
            f.Star(8, 69, 4, Rgba{252, 209, 22, 255});
            f.Star(58, 40, 4, Rgba{252, 209, 22, 255});
            break;
        case N::NGR: f.Pales({Rgba{0, 135, 81, 255}, kWhite, Rgba{0, 135, 81, 255}}); break;
        case N::IRN:
            f.Bands({Rgba{35, 159, 64, 255}, kWhite, Rgba{218, 0, 0, 255}});
            f.Disc(60, 40, 8, Rgba{218, 0, 0, 255});
            f.Disc(60, 40, 5, kWhite);
            f.Rect(59, 32, 2, 16, Rgba{218, 0, 0, 255});
            break;
        case N::IRQ:
            f.Bands({kRed, kWhite, kBlack});
            // Three green blocks start at x = 40, 54 and 68, with gaps of 4, inside the white
            // band.
            for (int i = 0; i < 3; ++i) f.Rect(40 + 14.0f * static_cast<float>(i), 33, 10, 14, Rgba{0, 122, 61, 255});
            break;
        case N::KSA:
            f.Field(Rgba{0, 108, 53, 255});
            // The lettering is reduced to a plain block, and the sword to a line with a short
            // crosspiece near one end.
            f.Rect(24, 24, 72, 14, kWhite);
            f.Line(28, 54, 92, 54, 3, kWhite);
            f.Rect(88, 49, 3, 10, kWhite);
            break;
        case N::CIV: f.Pales({kOrange, kWhite, Rgba{0, 158, 96, 255}}); break;
        case N::GHA:
            f.Bands({Rgba{206, 17, 38, 255}, kYellow, Rgba{0, 107, 63, 255}});
            f.Star(60, 40, 12, kBlack);
            break;
        case N::AFG:
            f.Pales({kBlack, Rgba{190, 0, 0, 255}, Rgba{0, 122, 54, 255}});
            f.Disc(60, 40, 13, kWhite);
            f.Disc(60, 40, 10, Rgba{190, 0, 0, 255});
            break;
        case N::COL: f.Bands({Rgba{252, 209, 22, 255}, Rgba{0, 56, 147, 255}, Rgba{206, 17, 38, 255}}, {2, 1, 1}); break;
        case N::KEN:
            // The weights total 20, so one unit is 4 pixels: bands of 24 with white lines of 4
            // between them.
            f.Bands({kBlack, kWhite, Rgba{187, 0, 0, 255}, kWhite, Rgba{0, 102, 0, 255}}, {6, 1, 6, 1, 6});
            f.Disc(60, 40, 1, kBlack);
            f.Poly({{60, 14}, {70, 28}, {70, 52}, {60, 66}, {50, 52}, {50, 28}}, Rgba{187, 0, 0, 255});
            f.Poly({{60, 22}, {66, 32}, {66, 48}, {60, 58}, {54, 48}, {54, 32}}, kBlack);
            f.Rect(58, 26, 4, 28, kWhite);
            break;
        // An upright star reaches r above its centre but only about 0.81r below, so centring it at
        // 41 rather than 40 moves it nearer the visual middle.
        case N::VIE: f.Field(Rgba{218, 37, 29, 255}); f.Star(60, 41, 22, Rgba{255, 255, 0, 255}); break;
        case N::ARM: f.Bands({Rgba{217, 0, 18, 255}, Rgba{0, 51, 160, 255}, Rgba{242, 168, 0, 255}}); break;
        case N::POL: f.Bands({kWhite, Rgba{220, 20, 60, 255}}); break;
        case N::ITA: f.Pales({Rgba{0, 146, 70, 255}, kWhite, Rgba{206, 43, 55, 255}}); break;
        case N::DOM:
            f.Field(kWhite);
            // Four corner blocks of 53 by 33 leave the white field showing as a cross 14 wide.
            f.Rect(0, 0, 53, 33, Rgba{0, 45, 98, 255});
            f.Rect(67, 47, 53, 33, Rgba{0, 45, 98, 255});
            f.Rect(67, 0, 53, 33, Rgba{206, 17, 38, 255});
            f.Rect(0, 47, 53, 33, Rgba{206, 17, 38, 255});
            f.Disc(60, 40, 5, Rgba{0, 106, 78, 255});
            break;
        case N::CHI:
            f.Bands({kWhite, Rgba{213, 43, 30, 255}});
            f.Rect(0, 0, 40, 40, Rgba{0, 57, 166, 255});
            f.Star(20, 21, 10, kWhite);
            break;
        case N::THA:
            f.Bands({Rgba{165, 25, 49, 255}, kWhite, Rgba{45, 42, 74, 255}, kWhite, Rgba{165, 25, 49, 255}}, {1, 1, 2, 1, 1});
            break;
        case N::TUN:
            f.Field(Rgba{231, 0, 19, 255});
            f.Disc(60, 40, 20, kWhite);
            // The opening is painted white here, not red, because the crescent lies on the white
            // disc.
            f.Crescent(58, 40, 15, Rgba{231, 0, 19, 255}, kWhite);
            f.Star(64, 40, 8, Rgba{231, 0, 19, 255}, 1.5707963f);
            break;
        case N::SUD:
            f.Bands({Rgba{210, 16, 52, 255}, kWhite, kBlack});
            f.HoistTriangle(40, Rgba{0, 114, 41, 255});
            break;
        case N::BUL: f.Bands({kWhite, Rgba{0, 150, 110, 255}, Rgba{214, 38, 18, 255}}); break;
        case N::MLI: f.Pales({Rgba{20, 181, 58, 255}, Rgba{252, 209, 22, 255}, Rgba{206, 17, 38, 255}}); break;
        case N::YEM: f.Bands({Rgba{206, 17, 38, 255}, kWhite, kBlack}); break;
        case N::SEN:
            f.Pales({Rgba{0, 133, 63, 255}, Rgba{253, 239, 66, 255}, Rgba{227, 27, 35, 255}});
            f.Star(60, 41, 11, Rgba{0, 133, 63, 255});
            break;
        case N::ZAM:
            f.Pales({Rgba{25, 138, 0, 255}, Rgba{222, 32, 16, 255}, kBlack, Rgba{239, 125, 0, 255}}, {9, 1, 1, 1});
            f.Rect(0, 0, 90, 42, Rgba{25, 138, 0, 255});
            // The weights give three stripes of 10 at the fly over the full height. Painting the
            // top 42 rows green leaves them only in the lower part, with room above for the bird.
            f.Rect(90, 0, 30, 42, Rgba{25, 138, 0, 255});
            f.Poly({{88, 18}, {100, 24}, {112, 18}, {104, 30}, {96, 30}}, Rgba{239, 125, 0, 255});
            break;
        case N::KUW:
            f.Bands({Rgba{0, 122, 61, 255}, kWhite, Rgba{206, 17, 38, 255}});
            // The slanted shape ends at rows 27 and 53, where the white band begins and ends.
            f.Poly({{0, 0}, {30, 27}, {30, 53}, {0, kH}}, kBlack);
            break;
        case N::ETH:
            f.Bands({Rgba{7, 137, 48, 255}, Rgba{252, 221, 9, 255}, Rgba{218, 18, 26, 255}});
            f.Disc(60, 40, 17, Rgba{15, 71, 175, 255});
            f.Star(60, 41, 12, Rgba{252, 221, 9, 255});
            // A smaller star in the disc's blue on the same centre hollows out the yellow one,
            // leaving an outline.
            f.Star(60, 41, 7, Rgba{15, 71, 175, 255});
            break;
        case N::MAR:
            f.Field(Rgba{193, 39, 45, 255});
            f.Star(60, 41, 20, Rgba{0, 98, 51, 255});
            f.Star(60, 41, 13, Rgba{193, 39, 45, 255});
            break;
        case N::UGA:
            f.Bands({kBlack, Rgba{252, 220, 4, 255}, Rgba{217, 0, 0, 255}, kBlack, Rgba{252, 220, 4, 255},
                     Rgba{217, 0, 0, 255}});
            // Radius 14 spans rows 26 to 54, just covering the two middle bands.
            f.Disc(60, 40, 14, kWhite);
            f.Disc(60, 40, 6, Rgba{120, 120, 120, 255});
            break;
        case N::ECU:
            f.Bands({Rgba{255, 221, 0, 255}, Rgba{3, 78, 162, 255}, Rgba{237, 28, 36, 255}}, {2, 1, 1});
            f.Disc(60, 40, 9, Rgba{120, 160, 210, 255});
            f.Disc(60, 40, 5, Rgba{170, 130, 40, 255});
            break;
        case N::ESP:
            f.Bands({Rgba{170, 21, 27, 255}, Rgba{241, 191, 0, 255}, Rgba{170, 21, 27, 255}}, {1, 2, 1});
            f.Rect(30, 30, 14, 20, Rgba{170, 21, 27, 255});
            f.Rect(33, 33, 8, 14, Rgba{241, 191, 0, 255});
            break;
        case N::MYA:
            f.Bands({Rgba{254, 203, 0, 255}, Rgba{52, 178, 51, 255}, Rgba{234, 40, 57, 255}});
            f.Star(60, 44, 30, kWhite);
            break;
        case N::ALG:
            f.Pales({Rgba{0, 98, 51, 255}, kWhite});
            f.Crescent(60, 40, 18, Rgba{210, 16, 52, 255}, kWhite, 0.3f);
            f.Star(70, 40, 8, Rgba{210, 16, 52, 255}, 1.5707963f);
            break;
        case N::TAN:
            f.Field(Rgba{30, 181, 58, 255});
            // Fills the lower right half; the two diagonal lines then hide the seam.
            f.Poly({{kW, 0}, {kW, kH}, {0, kH}}, Rgba{0, 163, 221, 255});
            // The ends lie outside the canvas, so the band is cut by the flag's edge instead of
            // stopping short in the corners. The black line is 8 thinner, which leaves 4 of yellow
            // on each side.
            f.Line(-6, kH + 6, kW + 6, -6, 26, Rgba{252, 209, 22, 255});
            f.Line(-6, kH + 6, kW + 6, -6, 18, kBlack);
            break;
        case N::PRK:
            f.Bands({Rgba{2, 79, 162, 255}, kWhite, Rgba{237, 28, 39, 255}, kWhite, Rgba{2, 79, 162, 255}},
                    {6, 1, 16, 1, 6});
            f.Disc(40, 40, 14, kWhite);
            f.Star(40, 41, 13, Rgba{237, 28, 39, 255});
            break;
    }
}

std::string LowerCode(Nationality n) {
    std::string code = NationalityCode(n);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return code;
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateNationalFlags) {
    // Counts from 0 and casts, so the enumerators must run without gaps from 0 up to the count.
    for (int i = 0; i < kNationalityCount; ++i) {
        const auto nation = static_cast<Nationality>(i);
        // Drawn on a canvas of the flag's own size so that nothing (a
        // diagonal, say) spills past its edges, then placed in the middle.
        Canvas art(kFlagW, kFlagH, kWhite);
        Flag flag(art);
        Draw(nation, flag);
        // A thin dark edge keeps white flags visible on light backgrounds.
        const Rgba edge{40, 40, 40, 150};
        flag.Rect(0, 0, kW, 1, edge);
        flag.Rect(0, kH - 1, kW, 1, edge);
        flag.Rect(0, 1, 1, kH - 2, edge);
        flag.Rect(kW - 1, 1, 1, kH - 2, edge);
        Canvas canvas(kImage, kImage);
        // Centres the flag: 4 columns are left free on each side and 24 rows above and below.
        const int left = (kImage - kFlagW) / 2, top = (kImage - kFlagH) / 2;
        for (int y = 0; y < kFlagH; ++y) {
            for (int x = 0; x < kFlagW; ++x) canvas.Set(left + x, top + y, art.Get(x, y));
        }
        // The lower-cased code is the file name, so each nation needs a code of its own or one
        // flag would overwrite another.
        canvas.SavePng(ctx, "gfx/flags/" + LowerCode(nation) + ".png");
    }
}

}  // namespace assetgen
