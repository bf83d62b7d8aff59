// Where the camera stands over the rink, and the frame a screen gives it.
#include "match/rinkCamera.h"

#include <algorithm>

float CameraTopReserveFor(const RinkGeometry& rink, int coverPixels, float headPixels) {
    const float head = rink.iceTopY * rink.renderScale[1] - std::max(0.0f, headPixels);
    return std::max(0.0f, static_cast<float>(coverPixels) - head);
}

float CameraBottomReserveFor(const RinkGeometry& rink, int coverPixels, float footPixels) {
    // Rows of the rink image below the boards, where the sprite may reach.
    const float below = rink.rinkPixelHeight - rink.iceBottomY * rink.renderScale[1];
    return std::max(0.0f, static_cast<float>(std::max(0, coverPixels)) + std::max(0.0f, footPixels) - below);
}

CameraFrame CameraFrameFor(const RinkGeometry& rink, int viewHeight, int topCover, int bottomCover, float headPixels,
                           float footPixels) {
    CameraFrame f;
    f.topReserve = CameraTopReserveFor(rink, topCover, headPixels);
    f.bottomReserve = CameraBottomReserveFor(rink, bottomCover, footPixels);
    const float view = static_cast<float>(std::max(0, viewHeight));
    const float top = std::clamp(static_cast<float>(topCover), 0.0f, view);
    const float bottom = std::clamp(static_cast<float>(bottomCover), 0.0f, view - top);
    // The puck never comes nearer the far cover than this while an end is
    // held: near enough that on a 16:9 view the end stays put while the puck
    // is anywhere between the faceoff circles in front of the net.
    const float margin = (view - top - bottom) / 16.0f;
    f.topHold = std::max(0.0f, view - bottom - margin - view / 2.0f);
    f.bottomHold = std::max(0.0f, view / 2.0f - top - margin);
    return f;
}

float CameraScrollFor(const RinkGeometry& rink, float viewHeight, float y) {
    const CameraFrame& f = rink.cameraFrame;
    const float lo = -std::max(0.0f, f.topReserve);
    // The top limit wins when the rink image is shorter than the view.
    const float hi = std::max(lo, rink.rinkPixelHeight - viewHeight + std::max(0.0f, f.bottomReserve));
    const float follow = y * rink.renderScale[1] - viewHeight / 2.0f;
    float topHold = std::max(0.0f, f.topHold);
    float bottomHold = std::max(0.0f, f.bottomHold);
    // Each hold and its catching up take twice the hold; on a rink too short
    // for both they share it, so the two ends never pull against each other.
    const float room = (hi - lo) / 2.0f;
    if (topHold + bottomHold > room) {
        const float k = room / (topHold + bottomHold);
        topHold *= k;
        bottomHold *= k;
    }
    const float fromTop = follow - lo;
    const float fromBottom = hi - follow;
    float scroll = follow;
    if (fromTop < 2.0f * topHold || fromTop < 0.0f)
        scroll = fromTop <= topHold ? lo : lo + 2.0f * (fromTop - topHold);
    else if (fromBottom < 2.0f * bottomHold || fromBottom < 0.0f)
        scroll = fromBottom <= bottomHold ? hi : hi - 2.0f * (fromBottom - bottomHold);
    return std::clamp(scroll, lo, hi);
}
