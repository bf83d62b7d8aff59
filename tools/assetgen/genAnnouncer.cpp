// The announcer's lines for all 18 voices, spoken by espeak-ng in each
// voice's language with its own voice variant and pitch, then given a touch
// of arena echo by sox. Each line goes through the command cache, so a
// rebuild only speaks what changed.
#include "assetgen/assetGen.h"

#include "engine/announcerVoices.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace assetgen {

namespace {

// The 15 lines of one language, in the order of kSayLines.
struct Phrasebook {
    // A line is found by its index alone, so slot 0 is the offside call and slot 14 the
    // interference call in every book. A book with too few strings still compiles and leaves null
    // pointers at its end, which must not reach Quoted. A comma lost between two strings joins
    // them into one line and shifts the rest up by one.
    const char* lines[kSayLineCount];
};

const Phrasebook kEnglish = {{
    "Offside!", "Icing!", "Power play for the home team!", "Power play for the visitors!",
    "The home team is short-handed.", "The visitors are short-handed.", "Two minutes for hooking.",
    "Two minutes for holding.", "Two minutes for slashing.", "Two minutes for high sticking.",
    "Two minutes for tripping.", "Two minutes for cross checking.", "Two minutes for roughing.",
    "Two minutes for boarding.", "Two minutes for interference.",
}};

// Four voices read this book, fr_f, ch_m, ch_f and fr_m, so a changed line here is spoken again
// four times. Its apostrophes, as in "l'équipe", are why the text must pass through Quoted before
// it enters a command.
const Phrasebook kFrench = {{
    "Hors-jeu!", "Dégagement refusé!", "Supériorité numérique pour l'équipe locale!",
    "Supériorité numérique pour les visiteurs!", "L'équipe locale joue en infériorité numérique.",
    "Les visiteurs jouent en infériorité numérique.", "Deux minutes pour accrochage.",
    "Deux minutes pour retenue.", "Deux minutes pour cinglage.", "Deux minutes pour bâton élevé.",
    "Deux minutes pour avoir fait trébucher.", "Deux minutes pour double-échec.", "Deux minutes pour rudesse.",
    "Deux minutes pour mise en échec contre la bande.", "Deux minutes pour obstruction.",
}};

const Phrasebook kCzech = {{
    "Postavení mimo hru!", "Zakázané uvolnění!", "Přesilová hra domácích!", "Přesilová hra hostů!",
    "Domácí hrají v oslabení.", "Hosté hrají v oslabení.", "Dvě minuty za háknutí.", "Dvě minuty za držení.",
    "Dvě minuty za sekání.", "Dvě minuty za vysokou hůl.", "Dvě minuty za podrážení.", "Dvě minuty za krosček.",
    "Dvě minuty za hrubost.", "Dvě minuty za napadení u hrazení.", "Dvě minuty za bránění ve hře.",
}};

const Phrasebook kGerman = {{
    "Abseits!", "Unerlaubter Weitschuss!", "Überzahl für die Heimmannschaft!", "Überzahl für die Gäste!",
    "Die Heimmannschaft in Unterzahl.", "Die Gäste in Unterzahl.", "Zwei Minuten wegen Hakens.",
    "Zwei Minuten wegen Haltens.", "Zwei Minuten wegen Stockschlags.", "Zwei Minuten wegen hohen Stocks.",
    "Zwei Minuten wegen Beinstellens.", "Zwei Minuten wegen Crosschecks.", "Zwei Minuten wegen Übertriebener Härte.",
    "Zwei Minuten wegen Checks gegen die Bande.", "Zwei Minuten wegen Behinderung.",
}};

const Phrasebook kSwedish = {{
    "Offside!", "Icing!", "Powerplay för hemmalaget!", "Powerplay för bortalaget!",
    "Hemmalaget spelar i numerärt underläge.", "Bortalaget spelar i numerärt underläge.",
    "Två minuter för hakning.", "Två minuter för fasthållning.", "Två minuter för slashing.",
    "Två minuter för hög klubba.", "Två minuter för fällning.", "Två minuter för crosscheck.",
    "Två minuter för ruffning.", "Två minuter för boarding.", "Två minuter för obstruktion.",
}};

const Phrasebook kRussian = {{
    "Вне игры!", "Проброс!", "Хозяева играют в большинстве!", "Гости играют в большинстве!",
    "Хозяева играют в меньшинстве.", "Гости играют в меньшинстве.", "Две минуты за задержку клюшкой.",
    "Две минуты за задержку соперника.", "Две минуты за удар клюшкой.", "Две минуты за высоко поднятую клюшку.",
    "Две минуты за подножку.", "Две минуты за блокировку клюшкой.", "Две минуты за грубость.",
    "Две минуты за толчок на борт.", "Две минуты за блокировку.",
}};

const Phrasebook kFinnish = {{
    "Paitsio!", "Pitkä kiekko!", "Kotijoukkue ylivoimalla!", "Vierasjoukkue ylivoimalla!",
    "Kotijoukkue alivoimalla.", "Vierasjoukkue alivoimalla.", "Kaksi minuuttia koukkaamisesta.",
    "Kaksi minuuttia kiinnipitämisestä.", "Kaksi minuuttia huitomisesta.", "Kaksi minuuttia korkeasta mailasta.",
    "Kaksi minuuttia kampituksesta.", "Kaksi minuuttia poikittaisesta mailasta.", "Kaksi minuuttia karkeudesta.",
    "Kaksi minuuttia laitataklauksesta.", "Kaksi minuuttia estämisestä.",
}};

const Phrasebook kMandarin = {{
    "越位!", "死球!", "主队以多打少!", "客队以多打少!", "主队以少防多。", "客队以少防多。",
    "钩人犯规，两分钟。", "拉人犯规，两分钟。", "砍人犯规，两分钟。", "高杆犯规，两分钟。",
    "绊人犯规，两分钟。", "横杆推人，两分钟。", "粗暴行为，两分钟。", "撞板犯规，两分钟。",
    "阻挡犯规，两分钟。",
}};

const Phrasebook kSpanish = {{
    "¡Fuera de juego!", "¡Despeje prohibido!", "¡Superioridad numérica para el equipo local!",
    "¡Superioridad numérica para los visitantes!", "El equipo local juega en inferioridad.",
    "Los visitantes juegan en inferioridad.", "Dos minutos por enganchar.", "Dos minutos por sujetar.",
    "Dos minutos por golpear con el stick.", "Dos minutos por stick alto.", "Dos minutos por zancadilla.",
    "Dos minutos por golpe cruzado.", "Dos minutos por brusquedad.", "Dos minutos por carga contra la valla.",
    "Dos minutos por obstrucción.",
}};

// How each voice folder speaks: its phrasebook, the espeak-ng voice and
// variant, pitch (0 to 99) and speed (words a minute).
struct Speaker {
    // Both the key checked against the game's voice table and the folder name in the output path.
    const char* folder;
    // Points to a shared book, so voices of one language differ only in voice, pitch and speed.
    const Phrasebook* book;
    const char* voice;
    int pitch;
    int speed;
};

// Row order matters: row v is paired with entry v of kAnnouncerVoices, so a new voice goes at the
// same position in both tables. A surplus row does not compile, but a missing one is zero-filled
// and would hand strcmp a null folder. The _m rows keep their pitch between 34 and 44, the _f rows
// between 60 and 66.
const Speaker kSpeakers[kAnnouncerVoiceCount] = {
    {"en_m", &kEnglish, "en-us+m3", 38, 160},   {"en_f", &kEnglish, "en-gb+f3", 62, 165},
    {"fr_f", &kFrench, "fr-fr+f2", 60, 160},    {"cs_m", &kCzech, "cs+m2", 40, 155},
    {"cs_f", &kCzech, "cs+f4", 64, 160},        {"de_m", &kGerman, "de+m4", 36, 155},
    {"de_f", &kGerman, "de+f2", 60, 160},       {"ch_m", &kFrench, "fr-ch+m1", 44, 150},
    {"ch_f", &kFrench, "fr-ch+f5", 66, 155},    {"sv_m", &kSwedish, "sv+m3", 42, 160},
    {"ru_m", &kRussian, "ru+m1", 34, 150},      {"ru_f", &kRussian, "ru+f3", 62, 155},
    {"fi_m", &kFinnish, "fi+m6", 40, 150},      {"zh_m", &kMandarin, "cmn+m2", 40, 150},
    {"zh_f", &kMandarin, "cmn+f2", 64, 155},    {"es_m", &kSpanish, "es+m5", 40, 165},
    {"es_f", &kSpanish, "es+f1", 62, 170},      {"fr_m", &kFrench, "fr-fr+m3", 38, 160},
};

// Wraps text in single quotes so that the shell takes it as one literal word, spaces and
// exclamation marks included.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
    // quote added and the quoting opened again: L'équipe becomes 'L'\''équipe'. Going byte by byte
    // is fine for UTF-8, where no byte of a multi-byte character equals the quote.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

// Without espeak-ng nothing can be spoken, so that counts as one failure and ends the generator. A
// missing sox only costs the echo.
VELMORA_ASSET_GENERATOR(GenerateAnnouncer) {
    if (!HaveTool("espeak-ng")) {
        std::fprintf(stderr, "assetgen: espeak-ng not found (install espeak-ng) - no announcer lines\n");
        ++ctx.failures;
        return;
    }
    // Asked once, before the loops, so that all voices of a run are made the same way.
    const bool echo = HaveTool("sox");
    for (int v = 0; v < kAnnouncerVoiceCount; ++v) {
        const Speaker& s = kSpeakers[v];
        // The voice table of the game names the folders; this one only says
        // how each sounds, so the two must agree.
        if (std::strcmp(s.folder, kAnnouncerVoices[v].folder) != 0) {
            std::fprintf(stderr, "assetgen: speaker %d is '%s' but the game's voice is '%s'\n", v, s.folder,
                         kAnnouncerVoices[v].folder);
            ++ctx.failures;
            // Only this voice is dropped; the ones after it are still checked and spoken.
            continue;
        }
        for (int l = 0; l < kSayLineCount; ++l) {
            // RunCached looks for the product under this relative path while the command writes to
            // the full path below, so both must be built from the same string.
            const std::string asset = std::string("sfx/announcer/") + s.folder + "/" + kSayLines[l].file + ".wav";
            const std::string product = Quoted((ctx.out / asset).string());
            // For en_m this gives "espeak-ng -v en-us+m3 -p 38 -s 160 -a 160 ". The voice goes in
            // unquoted, so the table must keep to names without spaces or shell characters. The
            // trailing space separates the options added next.
            std::string speak = "espeak-ng -v " + std::string(s.voice) + " -p " + std::to_string(s.pitch) + " -s " +
                                std::to_string(s.speed) + " -a 160 ";
            std::string command;
            // The command text is what the cache compares, so a change of wording, pitch, speed or
            // effect makes the line anew, and so does sox being installed or removed between runs.
            // The -R option keeps sox's dither repeatable, so equal input gives equal bytes.
            if (echo) {
                // A big hall: a short, low reverb, then back to full level.
                command = speak + "--stdout " + Quoted(s.book->lines[l]) + " | sox -R -t wav - -r 22050 -c 1 -b 16 " +
                          product + " reverb 30 50 70 gain -n -1";
            } else {
                // With no sox to pipe into, espeak-ng writes the WAV itself, in its own sample
                // rate rather than the 22050 Hz asked of sox.
                command = speak + "-w " + product + " " + Quoted(s.book->lines[l]);
            }
            RunCached(ctx, asset, command + " 2>/dev/null");
        }
    }
}

}  // namespace assetgen
