// Drawing the star, flame and snowflake marks pixel by pixel and line by line.
#include "ui/slotBadges.h"

#include <cmath>
#include <vector>

#include "ui/palette.h"
#include "ui/textDraw.h"

namespace ui {

namespace {

// Draws a star and a streak mark inside squares of the same side, using only SDL points and lines.
// DrawSlotBadges places the marks and picks the shape; each shape sets its own colours, so the
// renderer's draw colour is changed afterwards. The star is tested against a polygon in the unit
// square, while the flame and the snowflake are computed directly in pixels.
constexpr double kPi = 3.14159265358979323846;

// The ten corners of a five-pointed star in the unit square, top point first.
struct StarShape {
    double x[10];
    double y[10];
    // Corners lie 36 degrees apart, with even ones on the outer radius and odd ones on the inner.
    // The sine is subtracted because y grows downwards. The centre sits a little below the middle
    // so that the top point and the two feet keep the same margin, about 0.048.
    StarShape() {
        for (int k = 0; k < 10; ++k) {
            const double a = k * kPi / 5.0 + kPi / 2.0;
            const double r = k % 2 == 0 ? 0.5 : 0.190983;
            x[k] = 0.5 + r * std::cos(a);
            y[k] = 0.54774575 - r * std::sin(a);
        }
    }
    // Even-odd crossing rule.
    bool Contains(double px, double py) const {
        bool inside = false;
        // j trails i by one corner and starts at 9, which closes the outline from the last corner
        // to the first.
        for (int i = 0, j = 9; i < 10; j = i++) {
            // An edge counts only if its ends lie on different sides of py, so the division never
            // meets a zero height.
            if ((y[i] > py) != (y[j] > py) && px < (x[j] - x[i]) * (py - y[i]) / (y[j] - y[i]) + x[i])
                inside = !inside;
        }
        return inside;
    }
};

void DrawStar(SDL_Renderer* renderer, int tier, int x, int y, int b) {
    static const StarShape shape;
    if (tier == 2) SetDrawColour(renderer, kBadgeStarGold);
    else SetDrawColour(renderer, kGrey235);
    // One draw call a star: a board frame can carry forty of them.
    std::vector<SDL_Point> lit;
    // The star covers about 28 percent of its square, so half of it is normally room enough
    // without growing the list.
    lit.reserve(static_cast<size_t>(b) * static_cast<size_t>(b) / 2);
    for (int j = 0; j < b; ++j)
        for (int i = 0; i < b; ++i)
            if (shape.Contains((i + 0.5) / b, (j + 0.5) / b)) lit.push_back(SDL_Point{x + i, y + j});
    if (!lit.empty()) SDL_RenderDrawPoints(renderer, lit.data(), static_cast<int>(lit.size()));
}

void DrawFlame(SDL_Renderer* renderer, int x, int y, int b) {
    // With one row the division by b - 1 below would be by zero.
    if (b == 1) return;
    const int cx = x + b / 2;
    for (int j = 0; j < b; ++j) {
        const double t = static_cast<double>(j) / (b - 1);
        // Half the flame's width in this row. The power 1.9 moves the widest place down to about
        // 69 percent of the height, and the sine brings the first and last rows to zero, where
        // nothing is drawn.
        const int m = static_cast<int>(std::lround(b * 0.36 * std::pow(std::sin(kPi * std::pow(t, 1.9)), 0.8)));
        if (m <= 0) continue;
        SetDrawColour(renderer, kFlame);
        SDL_RenderDrawLine(renderer, cx - m, y + j, cx + m, y + j);
        // The core is half as wide as the flame and starts below the top third; a row with m of 1
        // has no room for it.
        if (j > b / 3 && m != 1) {
            SetDrawColour(renderer, kBadgeFlameCore);
            SDL_RenderDrawLine(renderer, cx - m / 2, y + j, cx + m / 2, y + j);
        }
    }
}

void DrawSnowflake(SDL_Renderer* renderer, int x, int y, int b) {
    SetDrawColour(renderer, kBadgeSnowflake);
    const int cx = static_cast<int>(x + b * 0.5);
    const int cy = static_cast<int>(y + b * 0.5);
    const double r = b * 0.5 - 0.5;
    // Three lines through the centre, 60 degrees apart, make the six arms.
    for (int k = 0; k < 3; ++k) {
        const double a = kPi / 2.0 + k * kPi / 3.0;
        const int dx = static_cast<int>(std::lround(std::cos(a) * r));
        const int dy = static_cast<int>(std::lround(std::sin(a) * r));
        SDL_RenderDrawLine(renderer, cx - dx, cy - dy, cx + dx, cy + dy);
        // The same line one pixel to the right thickens the arm.
        SDL_RenderDrawLine(renderer, cx - dx + 1, cy - dy, cx + dx + 1, cy + dy);
    }
}

}  // namespace

void DrawSlotBadges(SDL_Renderer* renderer, const SlotBadges& badges, int x, int y, int size) {
    if (renderer == nullptr || size < 1) return;
    int formX = x;
    if (badges.star != 0) {
        DrawStar(renderer, badges.star, x, y, size);
        // A star of size 30 puts the form mark 40 pixels after x.
        formX = x + size + size / 3;
    }
    if (badges.form == 1) DrawFlame(renderer, formX, y, size);
    else if (badges.form == 2) DrawSnowflake(renderer, formX, y, size);
}

}  // namespace ui
