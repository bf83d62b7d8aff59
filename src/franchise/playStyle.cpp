// The names of the four play styles.
#include "franchise/playStyle.h"

const char* PlayStyleName(PlayStyle style) {
    switch (style) {
        case PlayStyle::Forecheck: return "FORECHECK";
        case PlayStyle::Trap: return "TRAP";
        case PlayStyle::Cycle: return "CYCLE";
        default: return "BALANCED";
    }
}
