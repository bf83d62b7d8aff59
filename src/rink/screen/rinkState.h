// The match screen: owns the match record (RinkModel) on the screen stack,
// and adds what needs the renderer, the mixer and the input devices: the match's own
// textures, the HUD fonts, the sound sink that plays the model's requests
// and the input reader.
//
// The rink/ folder is the match's platform half around the model in match/:
// screen/ (this screen and its sound), draw/ (the drawing), assets/ (the
// textures and sounds it loads) and input/ (pads, keys and menus). Nothing
// in match/ or ui/ includes a file of it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/inputReader.h"
#include "match/overlays/hudResolve.h"
#include "match/overlays/skaterTags.h"
#include "match/overlays/matchSettingsPanel.h"
#include "match/overlays/pregameBoard.h"
#include "match/overlays/matchScreenModel.h"
#include "match/rinkModel.h"
#include "match/art/spriteRecolor.h"
#include "ui/backdropCache.h"
#include "ui/blendedFills.h"
#include "ui/portraitCache.h"
#include "ui/qelState.h"

class InputReader;
struct InputState;


class RinkState : public QelState, private rink::MatchAssetSteps {
public:
    // A sprite strip: the texture key it is drawn from and its cell count.
    struct SpriteStrip {
        std::string textureKey;
        std::int32_t cellCount = 1;
    };
    // One side's skater set: its folder and the jersey swaps of its club.
    struct SkaterSetInfo {
        std::string folder;
        std::vector<ColorSwap> swaps;
    };

    // Builds the whole match at once; a non-empty replay list makes the
    // screen a replay viewer.
    RinkState(const ScreenContext& context, ExhibitionConfig config, RinkType rinkType,
              std::vector<rink::Replay> replays = {});
    ~RinkState() override;

    void processInput() override;
    void update() override;
    void render() override;
    // Play, a replay and a LAN match move; a held match (its pause, a panel,
    // the board before it, the menu after it) stands still.
    bool Animating() const override;
    // The words over a celebration that waits for this machine's press, in
    // the names of the device in use; empty when nothing waits for a press.
    std::string PlayOnPrompt() const;
    bool onEnter() override;
    bool onExit() override;
    // Reloads the match's images when a screen above emptied the store, and
    // puts the line editor's changes into the match.
    void resume() override;
    std::string getStateID() const override { return "RINK"; }

    // A name tag and its plate on the window: under its skater, or over his
    // head where under him it would lie on the puck or on a tag placed before
    // it, and clear of the heads-up panels (TagCovers). Empty without the
    // tags' font; skaters seated in the box carry none.
    struct PlacedTag {
        rink::SkaterTag tag;
        hud::Box plate;
    };
    std::vector<PlacedTag> PlacedTags() const;
    // The puck's disc and its shadow on the window, with a little ice around them.
    hud::Box PuckBox() const;
    // The puck's centre on screen and the radius RenderPuck draws it at.
    struct PuckDisc {
        float x = 0.0f;
        float y = 0.0f;
        float radius = 0.0f;
    };
    PuckDisc PuckOnScreen() const;

    // The match this screen shows and drives, and beside it what the screen
    // shows over it (menus, panels, the replay viewer, the heads-up skin).
    RinkModel& Model() { return model_; }
    const RinkModel& Model() const { return model_; }
    MatchScreenModel& Screen() { return screen_; }
    const MatchScreenModel& Screen() const { return screen_; }

    // Destroys the textures the match made itself (never the store's).
    void ReleaseOwnedTextures();
    // Registers the hat image under "ceremony_hat"; the hats are drawn from
    // the store by that key, so no texture is kept here.
    void LoadHatTexture();
    // The thrown hats still in flight, over the rink.
    void DrawHats();
    // The debug tally lines at the bottom of the match frame, drawn last.
    void RenderPlaytestReadout();
    // How far a skater's sprite reaches above and below the point he stands
    // on, in pixels.
    float SkaterHeadPixels() const;
    float SkaterFootPixels() const;

    // --- Input (rinkInput.cpp) ---
    // The frame's merged input to its one consumer.
    void RouteInput(const InputState& merged);
    void ProcessOverlayInput(const InputState& in);
    // The player statistics panel's keys: rows, views, and back or menu to close.
    void ProcessPlayerStatsInput(const InputState& in);
    // The player settings panel's keys, read from the merged record.
    void ProcessPlayerSettingsInput(const InputState& in);
    // The in-match settings panel's keys: rows, values, and back or menu to
    // close. Volume and voice changes reach the mixer and the settings file.
    void ProcessSettingsInput(const InputState& in);
    // What the settings panel shows and steps: this match's rules and speed,
    // the audio system's volumes and voice.
    rink::MatchSettingsValues SettingsPanelValues() const;
    // The pause (and intermission) menu and the end of the game (rinkMenuInput.cpp).
    void ProcessPauseInput(const InputState& in);
    void ProcessGameOverInput(const InputState& in);
    // One human from his device: row -1 is the single human of the home side.
    // A joiner notes which of this frame's devices its person plays on.
    void NoteOwnDevice(const DeviceInputs& all);
    void ProcessSlotGameplay(int row, const InputState& in);
    void CloseOverlay();
    // Back to the screen below, or to a new main menu.
    void LeaveRink();
    // The line editor over the side's match lines (PrepareLineEdit); its
    // changes reach the ice when this screen resumes.
    void OpenLineCombinations(bool side);

    bool nameTagsShown = false;
    bool leaveHold = false;
    InputState lastInput;
    float faceoffAimX = 0.0f;
    float faceoffAimY = 0.0f;
    // The power of the latest human shot (shot speed x 1.0 or x 1.35).
    float lastShotPower = 0.0f;

    // --- Match images (rinkAssets.cpp, rinkAssetsIceMark.cpp) ---
    // The image recoloured by the swaps, body-resized cell by cell, tripled
    // when the renderer allows; null after a logged failure. Owned by the caller.
    SDL_Texture* LoadRecoloredTexture(const std::string& path, const std::vector<ColorSwap>& swaps);
    SDL_Texture* LoadRecoloredTexture(const std::string& path, const std::vector<ColorSwap>& swaps,
                                      rink::BodyScale bodyScale, int cellCount);
    void LoadSkaterSet(const std::string& set, const std::string& clubId, const std::string& prefix,
                       const std::string& jersey);
    void LoadGoalieSet(const std::string& clubId, const std::string& sideWord, const std::string& jersey);
    SDL_Texture* EnsureSkaterTexture(const std::string& prefix, const std::string& animId, int tone, int bodyType);
    // The side's strip in a tone with the plain body, made on the first ask
    // when the side dresses nobody of that tone; null past tone 5.
    SDL_Texture* BaselineSkaterTexture(const std::string& prefix, const std::string& animId, int tone);
    // Keeps a texture the match made under a key, destroying the one it replaces.
    void StoreRecolored(const std::string& key, SDL_Texture* texture);
    // Destroys a recoloured texture that no key of recoloredTextures names any more.
    void DropRecoloredIfUnused(SDL_Texture* texture);
    SDL_Texture* Recolored(const std::string& key) const;
    // Cells of a strip key (1 when unknown).
    int StripCells(const std::string& key) const;
    // A texture's size in texels (a tripled texture counts a third).
    bool TexelSize(SDL_Texture* texture, int& w, int& h) const;
    // A source rectangle in texels as the texture holds it.
    SDL_Rect SourceOn(SDL_Texture* texture, SDL_Rect texels) const;

    // --- The frame (rinkRender*.cpp) ---
    // The frame's ground, covering all of it: the rink, the benches and
    // boxes and the arena light over black.
    void RenderRink();
    void RenderNet(const GoalNet& net);
    void RenderPuck();
    void RenderDrillBox();
    void RenderOverlayPanel(Overlay id);
    void RenderSkaters();
    void DrawSkater(const SkaterComponent& c, glm::vec2 pos, SkateDir facing, const std::string& prefix, char hand,
                    float hitFlash, float fadeOut, float fallTimer, bool outline, int skinTone, int bodyType);
    void DrawCelebrationPose(const OnIceSkater& s, const char* prefix);
    void DrawSkaterTag(const PlacedTag& tag);
    void DrawControlIndicator(const OnIceSkater& s, bool home);
    void DrawPokeStick(const OnIceSkater& s);
    void RenderSkaterReflections();
    void DrawSkaterReflection(const SkaterComponent& c, glm::vec2 pos, SkateDir facing, const std::string& prefix,
                              char hand, float fallTimer, int skinTone, int bodyType);
    void PushEchoTrail();
    void RenderSkaterEchoes();
    void DrawSkaterGhost(const OnIceSkater& s, glm::vec2 at, const std::string& prefix, std::uint8_t alpha);
    void RenderBenchesAndBoxes(const SDL_Rect& rinkRect);
    // The bench and box drawing as a list of numbers (what, where, which
    // texture), drawn as well when draw is set: the backdrop's key.
    void BenchesAndBoxes(const SDL_Rect& rinkRect, bool draw, std::vector<long long>* plan);
    // The software renderer's way to the frame's ground: one prepared
    // picture copied each frame, over black where it does not reach; false
    // when it cannot, and the ground is drawn the plain way.
    bool RenderBackdrop(SDL_Texture* rinkTexture, const SDL_Rect& rinkRect);
    bool BakeBackdrop(SDL_Texture* rinkTexture, const SDL_Rect& rinkRect, std::vector<long long>&& plan);
    void PrepareBackdropLight(int width, int height);
    void ReleaseBackdrop();
    // Drops what was prepared from the match's own sprites.
    void ForgetPreparedFigures();
    bool SoftwareRenderer() const;
    // The software renderer stretches (and mirrors) a sprite through
    // scratch surfaces on every copy; this keeps the cell at the size drawn
    // and copies it unscaled with the texture's blend and modulation. False
    // when nothing was drawn.
    // A store texture is named by its id (storeId), never by its address;
    // angle turns the kept cell about its centre.
    bool CopyPrescaled(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_RendererFlip flip,
                       double angle = 0.0, const char* storeId = nullptr);
    // One skater cell's reflection as a picture width wide: its rows bottom
    // up, rows high, fading from alphaTop; null when none can be made.
    SDL_Texture* PreparedReflection(SDL_Texture* texture, int cell, int cw, int ch, SDL_RendererFlip flip, int rows,
                                    int alphaTop, int width);
    void RenderStarDecals();
    void RenderGoalies();
    void BuildArenaLight();
    void RenderArenaLight();
    // Heads-up layer and panels of the frame (rinkRenderHud*.cpp and one
    // file per panel).
    void RenderHud();
    void RenderLineHud();
    void RenderFlankHud();
    void RenderPenaltyHud();
    // The penalty chips the frame shows (a side whose box is empty shows
    // none), placed for their texts: drawn by RenderPenaltyHud, kept clear
    // of by the name tags.
    struct PenaltyChip {
        bool side = false;  // true home
        std::string text;
        SDL_Color ink{};
        hud::Box box;
    };
    std::vector<PenaltyChip> PenaltyChips() const;
    // The heads-up panels a name tag keeps off: the rows the layer covers at
    // the top, and the penalty chips.
    std::vector<hud::Box> TagCovers() const;
    void RenderInjuryFlash();
    void RenderGoalHud();
    void RenderLineSelect();
    void RenderEndMenu();
    void RenderThreeStars();
    // The pregame board (rinkRenderPregame.cpp): both clubs' boards are built
    // on its first frame, then drawn each frame while the intro is up, its
    // veil and panels (kept with the match under them in boardBackdrop)
    // apart from its words and pictures.
    enum class BoardLayers { Backdrop, Content };
    void RenderIntro(BoardLayers layers);
    // The match under the board never moves while the board is up: the
    // world, the heads-up layer and the board's backdrop as one kept picture.
    void RenderIntroBackdrop();
    // What may change the picture under the board while it is up.
    std::string IntroBackdropKey() const;
    // The world and the heads-up layer up to the goal banner: everything
    // under the pregame board.
    void RenderWorldAndHud();
    void BuildPregameBoards();
    // The twelve slot rows of a LAN match in two columns, the first line at
    // pixel row top; compact uses the smaller line step. Nothing without the
    // 20-point font or with no slot rows.
    void RenderNetSeatGrid(int top, bool compact) const;
    void RenderNetWaiting();
    void RenderIntermissionBanner();
    void RenderPauseMenu();
    void RenderRemotePauseBanner();
    // The replay screens (rinkRenderReplay.cpp): the rink world at the
    // viewed frame (the live match when none applies, and put back after),
    // the list of the match's replays and the viewer over it.
    void RenderReplayWorld();
    void RenderReplayList();
    void RenderReplayViewer();
    // The frame's input while a replay mode is on; leaves to the main menu's
    // replay list when a viewer opened from a file is left.
    void ProcessReplayFrame(const InputState& input);
    void RenderStats();
    void RenderRosters();
    void RenderControlsHelp();
    void RenderScoringSummary();
    void RenderPenaltySummary();
    void RenderStarPlayers();
    // Rebuilds the league-stars rows when the shown league changed.
    void EnsureLeagueStars();
    void RenderLeagueStars();
    void RenderPlayerStats();
    void RenderPlayerSettings();
    void RenderSettings();
    // What the panels stand on (rinkRenderPanels.cpp): a framed panel over
    // nearly the whole window for the panels that fill it, a framed box
    // around a menu's rows, and a row of hints along the bottom on a dark
    // band, its lower row whole in the window (returns the band's top).
    void DrawWindowPanel();
    void DrawMenuBox(int centreX, int top, int bottom, int widest);
    int DrawHintBand(const std::vector<std::string>& hints);
    // One sentence on the same band (returns the band's top).
    int DrawPromptBand(const std::string& sentence);

    // Textures the match made itself besides the recoloured sprites.
    std::set<SDL_Texture*> ownedTextures;
    SDL_Texture* arenaLightTextures[2] = {nullptr, nullptr};  // key light, vignette
    // The software renderer scales and blends pixel by pixel, so the rink is
    // kept scaled with the benches drawn in, and the two light layers as one
    // per-pixel add and multiply laid over it into a frame-sized picture.
    struct Backdrop {
        std::vector<long long> key;          // rink size, texture key, bench and box plan
        std::vector<std::uint32_t> rink;     // ARGB8888, rinkW x rinkH, over black
        int rinkW = 0, rinkH = 0;
        SDL_Texture* plain = nullptr;        // the same rink pixels, when no light is drawn
        int lightW = 0, lightH = 0, lightKey = -1, lightVignette = -1;
        std::vector<std::uint32_t> lightAdd;  // per screen column, per light row: premultiplied colour
        std::vector<std::uint16_t> lightMul;  // what is left of the picture's colours under it, 0..256
        std::vector<int> lightRowOf;          // screen row -> light row
        SDL_Texture* frame = nullptr;         // streaming, the screen's size
        int frameW = 0, frameH = 0;
        bool unusable = false;                // a failed bake: draw the plain way
        // Skater reflections, each as one picture of its faded rows.
        std::map<std::array<long long, 9>, SDL_Texture*> reflections;
        std::map<std::array<long long, 9>, SDL_Texture*> prescaled;
    };
    Backdrop backdrop;
    std::map<std::string, SDL_Texture*> recoloredTextures;
    std::map<std::string, SpriteStrip> spriteStrips;
    std::map<std::string, SkaterSetInfo> skaterSets;
    std::set<SDL_Texture*> supersampledTextures;
    // The recoloured textures by a digest of their pixels: a recolouring that
    // changes nothing (a skin tone on a strip that shows no skin) takes the
    // texture already made, so several keys of recoloredTextures may share one.
    std::map<std::uint64_t, SDL_Texture*> recoloredByPicture;
    // Body variants that failed to load, not tried again until the next load.
    std::set<std::string> failedSkaterKeys;
    // Images that failed to load during this load: logged once, not tried again.
    std::set<std::string> failedImagePaths;
    TTF_Font* hudFonts[3] = {nullptr, nullptr, nullptr};  // small, large, flank
    TTF_Font* smallFont = nullptr;                         // 20 points
    // Window rows the heads-up layer covers at the top, known with the fonts.
    int hudTopRows = 0;
    // [0] the away club, [1] the home club; built once, on the board's first frame.
    std::array<ui::PregameBoard, 2> pregameBoards;
    bool pregameBuilt = false;
    PortraitCache pregamePortraits;
    // The picture under the board's words while the board is up, freed when it goes.
    BackdropCache boardBackdrop;
    // The heads-up layer's translucent plates.
    BlendedFills hudFills;

private:
    // The screen's steps of building the match.
    void ClearAssets() override;
    void LoadAssets() override;
    void ChooseHud() override;
    void LoadHudOverlay() override;
    void LoadHudFonts() override;

    // Plays the model's sounds, music and announcer lines.
    class ScreenSound final : public rink::MatchSoundSink {
    public:
        void PlaySfx(std::int32_t sfx, std::int32_t importance) override;
        void PlayMusic(std::int32_t track) override;
        void Announce(std::int32_t line) override;
        void SetLoopGain(float gain) override;
        void PlayOnLoopChannel(std::int32_t sfx, std::int32_t times) override;
        void HaltLoopChannel() override;
        std::int32_t LoopChannelSound() const override;
        void StopAnnouncer() override;
        void ServiceAnnouncer() override;
        void HaltMusic() override;
        void StartArenaSting() override;
        void EndArenaSting() override;
    };

    RinkModel model_;
    MatchScreenModel screen_;
    // The pause menu was up after the last tick: the intermission opening it
    // puts its cursor at the top.
    bool pauseMenuWasOpen_ = false;
    // What the waiting celebration showed at the last tick.
    std::uint64_t waitSceneKey_ = 0;
    bool waitSceneKnown_ = false;
    ScreenSound screenSound_;
    std::unique_ptr<InputReader> input_;
    DeviceInputs frameDevices_;
};
