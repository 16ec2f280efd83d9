/*
 * Runs the game window as a state machine driven by the frame step and by typed characters. The
 * intro shows a logo and cycling high scores. G builds a level, the frame step advances the ball
 * and coin movements and the paddle, and the interlude waits before the next level or life.
 * Movements call back into the form (BallLost, LevelComplete, HitBricks, Respawn), which can
 * change gameState and clear every movement while a frame is open. Pictures and the ball sound are
 * used only when their checksum matches. At game end a name form appears, and its destruction
 * records the score.
 */
#include "game/shell/form_zarvo.h"

#include <algorithm>

#include "framework/elements/font.h"
#include "framework/scores/score_table.h"
#include "framework/util/date_time.h"
#include "framework/util/shell.h"
#include "framework/util/text.h"
#include "game/playfield/hits_paddle.h"
#include "game/playfield/joystick.h"
#include "game/playfield/movements.h"
#include "game/playfield/wall_layouts.h"
#include "game/shell/asset_check.h"
#include "game/shell/asset_paths.h"
#include "platform/api/mm.h"

namespace Zarvo {

using VexaUtility::DateTime;

namespace {

constexpr int kIconId = 1005;
constexpr COLORREF kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0, kBlue = 0xFF0000;

// What the frame step keeps from one call to the next.
struct FrameClock {
  DateTime lastFrameTime;
  bool started = false;
  DateTime interludeDeadline;  // the year 1900: unset
  // Set while a frame step runs, so a call arriving during it returns at once.
  bool frameBusy = false;
} frameClock;

// What the intro animation keeps, across returns to the intro too.
struct IntroState {
  DateTime lastTick;
  bool started = false;
  std::int32_t ticks = 0;
  COLORREF promptColour = kRed;
} introState;

// The cycle of eight levels a level belongs to, 0 to 5.
std::int32_t Cycle(std::int32_t level) {
  // Levels 1–8 are cycle 0 and levels 9–16 are cycle 1; level 41 onward stays at 5, and level 0 or
  // below gives 0.
  return std::clamp((level - 1) / 8, 0, 5);
}

// Called when the name form is destroyed; the score is recorded only when its owner is a
// FormZarvo.
void OnNameFormDestroyed(VexaUtility::GUIElement* element) {
  auto* form = static_cast<VexaUtility::FormNamePlayer*>(element);
  if (auto* game = dynamic_cast<FormZarvo*>(form->owner)) game->RecordScore();
}

}  // namespace

void PlayWave(const std::string& path, bool loop) {
  const std::u16string wide = VexaUtility::ToWide(path);
  // Asynchronous and without a default sound, so the caller does not wait and a missing file plays
  // nothing.
  PlaySoundW(wide.c_str(), nullptr,
             SND_FILENAME | SND_ASYNC | SND_NODEFAULT | (loop ? SND_LOOP : 0));
}

FormZarvo::FormZarvo(HINSTANCE instance, const std::string& title) : FormGames(instance, title) {
  SetIcon(*this);
  BuildMenu();
  SetClientSize();
  Load();
}

FormZarvo::~FormZarvo() {
  // The cache owns every bitmap it holds, backgroundPicture among them, so that pointer is only
  // cleared afterwards.
  for (auto& [path, bitmap] : imageCache) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
  imageCache.clear();
  backgroundPicture = nullptr;  // it was one of the cache's
  delete paddle;
  delete ball;
  delete coin1;
  delete coin2;
  delete coin3;
  paddle = nullptr;
  ball = nullptr;
  coin1 = coin2 = coin3 = nullptr;
  delete exitItem;
  delete joystickItem;
  delete homeItem;
  delete fileMenu;
  delete optionsMenu;
  delete helpMenu;
  delete menuBar;
  exitItem = joystickItem = homeItem = nullptr;
  fileMenu = optionsMenu = helpMenu = nullptr;
  menuBar = nullptr;
  ClearMovements();
  ClearBricks();
  elements.clear();
  // An open name form closes now, and the finished game is recorded.
  delete nameForm;
  nameForm = nullptr;
}

void FormZarvo::SetIcon(VexaUtility::Form& form) {
  form.iconId = kIconId;
  if (!form.created) return;
  HICON icon = LoadIconW(form.instance, MAKEINTRESOURCEW(kIconId));
  if (icon == nullptr) return;
  SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  // The previous icon is destroyed only when a different one replaces it, so setting the same icon
  // twice keeps it alive.
  if (form.iconHandle != nullptr && form.iconHandle != icon) DestroyIcon(form.iconHandle);
  form.iconHandle = icon;
}

std::int32_t FormZarvo::ClientWidth() {
  RECT client{};
  // Falls back to the stored width when the window does not exist or its client rectangle cannot
  // be read.
  if (created && GetClientRect(hwnd, &client)) return client.right - client.left;
  return width;
}

// The menu ---------------------------------------------------------------

void FormZarvo::BuildMenu() {
  using VexaUtility::Menu;
  using VexaUtility::MenuBar;
  using VexaUtility::RouteMenuCommand;
  using VexaUtility::SubMenu;
  menuBar = new MenuBar();
  menuBar->parent = this;
  fileMenu = new Menu(menuBar, "&File");
  exitItem = new SubMenu(fileMenu, "&Esci");
  exitItem->onCommand = RouteMenuCommand;
  optionsMenu = new Menu(menuBar, "&Opzioni");
  joystickItem = new SubMenu(optionsMenu, "&Abilita Joystick");
  joystickItem->checkable = true;
  joystickItem->checkMark = joystickEnabled;
  joystickItem->onCommand = RouteMenuCommand;
  helpMenu = new Menu(menuBar, "&?");
  homeItem = new SubMenu(helpMenu, "&Home");
  homeItem->onCommand = RouteMenuCommand;
  menuBar->Create();
}

void FormZarvo::OnMenuCommand(VexaUtility::GUIElement* item) {
  if (item == nullptr) return;
  if (exitItem != nullptr && item->id == exitItem->id) {
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    created = false;
  }
  if (homeItem != nullptr && item->id == homeItem->id) VexaUtility::OpenWithShell(kHomePage);
  // The item toggles its own check mark; the flag only copies it, and MovePaddle reads the flag on
  // every frame.
  if (joystickItem != nullptr && item->id == joystickItem->id) {
    joystickEnabled = joystickItem->IsChecked();
  }
}

// Pictures and sounds -----------------------------------------------------

HBITMAP FormZarvo::LoadCheckedImage(const std::string& path) {
  const std::string resolved = ResolveImagePath(path);
  // A path already loaded returns its cached bitmap without a new checksum.
  if (auto found = imageCache.find(resolved); found != imageCache.end()) return found->second;
  // ExpectedChecksum gives empty text for unknown names, while FileChecksum always gives 32
  // digits, so a file name outside the built-in list never loads.
  if (FileChecksum(resolved) == ExpectedChecksum(FileNameOf(resolved))) {
    HBITMAP bitmap = VexaUtility::LoadBitmapFile(resolved);
    imageCache[resolved] = bitmap;
    return bitmap;
  }
  // On a mismatch the window closes and null is returned without caching, so every later call
  // checks the file again.
  VexaUtility::ShowError("Immagine corrotta o dannegiata. Ripristinare la cartella immagine",
                         "errore");
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  created = false;
  return nullptr;
}

void FormZarvo::PlayBallSound() {
  const std::string path = ResolveImagePath(std::string(kAssetPrefix) + "ball.wav");
  // The file is checksummed again on every bounce and is played only when it matches.
  if (FileChecksum(path, kMaxSoundBytes) == kBallSoundChecksum) PlayWave(path, false);
}

void FormZarvo::PrepareSpriteSettings() {
  RECT client{};
  if (created && GetClientRect(hwnd, &client)) {
    width = client.right - client.left;
    height = client.bottom - client.top;
  }
  const std::int32_t w = width, h = height;
  paddleSettings = SpriteSettings{w, h, 48, 20, "player"};
  // A client width of 800 gives bricks 38 wide. With BuildBrickRow's 2-pixel gaps, column 18
  // starts at x 720 and ends at 758.
  brickSettings = SpriteSettings{w, h, (w - 40) / 20, 18, "tiles"};
  coinSettings = SpriteSettings{w, h, 24, 24, "money"};
  ballSettings = SpriteSettings{w, h, 24, 24, "ball"};
}

// Screens -----------------------------------------------------------------

void FormZarvo::Load() {
  BeginFrame(false);
  SetBackground(LoadCheckedImage(std::string(kAssetPrefix) + "logo.bmp"));
  DrawTextAt(180, 120, kCreditLine, kRed);
  // -1 marks the height as unknown. It stays so when there is no screen DC or font, or the metrics
  // cannot be read, and DrawStatusLine then draws a bar 3 pixels high.
  lineHeight = -1;
  if (screen->dc != nullptr && font != nullptr) {
    HGDIOBJ old = SelectObject(screen->dc, font->Realize());
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(screen->dc, &metrics)) lineHeight = metrics.tmHeight;
    if (old != nullptr) SelectObject(screen->dc, old);
  }
  EndFrame();
  VexaUtility::ScoreTable table("Zarvo");
  highScores = table.LoadScores();
  gameState = Intro;
}

void FormZarvo::AnimateIntro() {
  // The first call takes the last tick from the clock before it reads now.
  if (!introState.started) {
    introState.lastTick = DateTime::Now();
    introState.started = true;
  }
  const DateTime now = DateTime::Now();
  // Ticks come at most every half second, measured from the previous tick.
  if (introState.lastTick.MillisecondsUntil(now) <= 500) return;
  ++introState.ticks;
  introState.promptColour = introState.promptColour == kRed ? kWhite : kRed;
  introState.lastTick = DateTime::Now();
  BeginFrame(false);
  // Ticks run 1 to 5 and then back to 0, so a new score line shows only on tick 1, once every five
  // ticks. The entries appear in turn and wrap to the first after the last.
  if (!highScores.empty() && introState.ticks == 1) {
    FillBox(0, 0, ClientWidth(), 20, kWhite);
    const auto count = static_cast<std::int32_t>(highScores.size());
    // Brings back an index left past the end when the table holds fewer entries.
    if (highScoreIndex >= count) highScoreIndex = 0;
    const std::string line =
        "Classifica: " +
        VexaUtility::PadLeft(VexaUtility::Int64ToText(highScoreIndex + 1), ' ', 2) + "\xB0 Score " +
        highScores[static_cast<std::size_t>(highScoreIndex)];
    DrawTextAt(0, 0, line, kBlack);
    if (++highScoreIndex >= count) highScoreIndex = 0;
  }
  if (introState.ticks > 4) introState.ticks = 0;
  FillBox(480, 570, 320, 20, kBlue);
  DrawTextAt(480, 570, "Premi il tasto [G] per giocare", introState.promptColour);
  EndFrame();
}

void FormZarvo::DrawStatusLine() {
  const std::int32_t w = ClientWidth();
  const std::int32_t h = lineHeight + 4;
  FillBox(0, 0, w, h, kBlack);
  DrawTextAt(2, 2, "Score: " + VexaUtility::ZeroPadded(score, 6), kWhite);
  DrawBarText(w - 4, h, "Lives: " + VexaUtility::Int64ToText(lives), kWhite, 2);
  DrawBarText(w - 4, h, "Level: " + VexaUtility::Int64ToText(level), kWhite, 1);
}

void FormZarvo::ShowBlankBackground() {
  SetBackground(LoadCheckedImage(std::string(kAssetPrefix) + "blank.bmp"));
}

void FormZarvo::LevelComplete() {
  // Paused is set first so the frame step stops stepping the remaining movement clones. Interlude,
  // set at the end, makes the frame step wait out its delay and then build the level just counted
  // up.
  gameState = Paused;
  elements.clear();
  ClearMovements();
  ++level;
  SetBackground(LoadCheckedImage(std::string(kAssetPrefix) + "livello.bmp"));
  // Closes the frame opened by the frame step or by the N key, bringing the level picture to the
  // window.
  EndFrame();
  gameState = Interlude;
}

// Game over -----------------------------------------------------------------

void FormZarvo::BallLost() {
  gameState = Paused;
  elements.clear();
  ClearMovements();
  --lives;
  // With a life left, the replay picture and the same interlude as between levels follow;
  // otherwise the game-over picture and the name form.
  if (lives >= 1) {
    SetBackground(LoadCheckedImage(std::string(kAssetPrefix) + "replay.bmp"));
    gameState = Interlude;
  } else {
    SetBackground(LoadCheckedImage(std::string(kAssetPrefix) + "gameover.bmp"));
    // Any earlier name form is deleted before a new one is made.
    delete nameForm;
    nameForm = new VexaUtility::FormNamePlayer(instance, "Classifica");
    nameForm->owner = this;
    nameForm->onDestroy = OnNameFormDestroyed;
    SetIcon(*nameForm);
    nameForm->SetPrompt("Inserisci il tuo nome:");
    const POINT corner = RefreshPosition();
    RECT game{}, dialog{};
    GetWindowRect(hwnd, &game);
    GetWindowRect(nameForm->hwnd, &dialog);
    // Centres the dialog over the game window. A game window 816 wide and a dialog 300 wide put it
    // 258 pixels right of the window's corner.
    nameForm->x = corner.x + ((game.right - game.left) - (dialog.right - dialog.left)) / 2;
    nameForm->y = corner.y + ((game.bottom - game.top) - (dialog.bottom - dialog.top)) / 2;
    if (nameForm->created) {
      SetWindowPos(nameForm->hwnd, nullptr, nameForm->x, nameForm->y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
      nameForm->Redraw();
    } else {
      nameForm->Create();
    }
    // SW_SHOWNA shows the name form without activating it.
    ShowWindow(nameForm->hwnd, SW_SHOWNA);
    nameForm->visible = true;
    gameState = EnteringName;
  }
  // The frame stays open: the ball's step goes on to draw the ball once more
  // at the bottom, over the picture, and the frame step then closes the frame.
  // Closed here, the ball would reach the back surface only.
}

void FormZarvo::RecordScore() {
  VexaUtility::ScoreTable table("Zarvo");
  // The player name is padded to 12 characters and followed by the level, as in "Ann
  // Level 3".
  const std::string entry = VexaUtility::PadRight(VexaUtility::playerName, ' ', 12) + " Level " +
                            VexaUtility::Int64ToText(level);
  // A result that could not be kept is told once, by name of the file; the
  // game goes on. A table sent to the null device keeps nothing and is no
  // failure.
  if (!table.AddScore(score, entry)) lostScoreFile = table.ScoreFolder("Zarvo") + "Classifica.txt";
  // In GameOver, the next typed character returns to the intro through Load.
  gameState = GameOver;
}

void FormZarvo::TellLostScore() {
  // Cleared before the message is shown, so the frame step tells of it only once.
  const std::string file = lostScoreFile;
  lostScoreFile.clear();
  VexaUtility::ShowError("Punteggio non salvato.\nImpossibile scrivere il file " + file, "Errore");
}

// The frame step -----------------------------------------------------------

void FormZarvo::OnFrame() {
  // The first call takes the last frame's time from the clock before it
  // reads now: two equal readings make a frame that does nothing.
  if (!frameClock.started) {
    frameClock.lastFrameTime = DateTime::Now();
    frameClock.started = true;
  }
  const DateTime now = DateTime::Now();
  const auto dt = static_cast<std::int32_t>(frameClock.lastFrameTime.MillisecondsUntil(now));
  // Returning here stores no new time, so the next call still measures from the same last frame.
  if (dt == 0 || frameClock.frameBusy) return;
  frameClock.frameBusy = true;
  if (!lostScoreFile.empty()) TellLostScore();
  switch (gameState) {
    case Intro:
      AnimateIntro();
      break;
    case Playing: {
      BeginFrame(false);
      // Steps run on clones because a step can reach BallLost or LevelComplete, which delete every
      // movement through ClearMovements. The clones outlive that, and the state check skips the
      // rest once the state has left Playing.
      std::vector<VexaUtility::SpriteAnim*> snapshot;
      for (VexaUtility::SpriteAnim* movement : movements) {
        snapshot.push_back(movement->Clone());
        movement->elapsed += dt;
        // The original keeps the timing. With period 30, elapsed 20 and dt 16, the clone reaches
        // 36 and steps, while the original resets to 0.
        if (movement->elapsed >= movement->period) movement->elapsed = 0;
      }
      for (VexaUtility::SpriteAnim* clone : snapshot) {
        if (gameState == Playing) {
          clone->elapsed += dt;
          if (clone->elapsed >= clone->period) clone->Step();
        }
        delete clone;
      }
      if (gameState == Playing) MovePaddle();
      EndFrame();
      break;
    }
    case Interlude: {
      DateTime t = DateTime::Now();
      // The first interlude frame sets the deadline. A later frame past it sets the deadline back
      // to unset and builds the level.
      if (frameClock.interludeDeadline.time.wYear == 1900) {
        frameClock.interludeDeadline = t.PlusDelay();
      } else if (t.IsLaterThan(frameClock.interludeDeadline)) {
        frameClock.interludeDeadline = DateTime();
        StartLevel();
      }
      break;
    }
    default:
      break;
  }
  frameClock.lastFrameTime = now;
  frameClock.frameBusy = false;
}

bool FormZarvo::OnChar(std::int32_t code) {
  // The whole character code counts: a letter beyond Latin-1 whose low byte
  // happens to be a G, P or N is not one of them.
  const auto is = [code](char upper) { return code == upper || code == upper + ('a' - 'A'); };
  switch (gameState) {
    case Intro:
      if (is('G')) {
        PrepareSpriteSettings();
        // A new game starts at level 1 with score 0 and three lives.
        level = 1;
        score = 0;
        lives = 3;
        elements.clear();
        StartLevel();
      }
      break;
    case Playing:
      if (is('P')) {
        gameState = Paused;
      } else if (is('N')) {
        // A character arrives outside the frame step: the level picture
        // reaches the window only inside a frame, which LevelComplete closes.
        BeginFrame(false);
        LevelComplete();
      }
      break;
    case Paused:
      if (is('P')) gameState = Playing;
      break;
    case GameOver:
      // Any character returns to the intro.
      Load();
      break;
    default:
      break;
  }
  // Every character is reported as handled, whatever the state.
  return true;
}

// Levels ---------------------------------------------------------------------

void FormZarvo::StartLevel() {
  // While Idle the frame step does nothing, so the level is torn down and rebuilt undisturbed;
  // Playing is set only after the last EndFrame.
  gameState = Idle;
  const int layout = LayoutForLevel(level);
  elements.clear();
  ClearMovements();
  ClearBricks();
  BeginFrame(false);
  ShowBlankBackground();
  // Taken after the blank picture is set and before the status line and any sprite are drawn.
  SnapshotPlayField();
  DrawStatusLine();
  BuildWall(layout);
  // Old sprites are deleted only here, after their movements were already cleared above.
  delete paddle;
  paddle = CreatePaddle();
  delete ball;
  ball = CreateBall();
  delete coin1;
  delete coin2;
  delete coin3;
  // The coins move 1, 2 and 3 pixels per step, and a caught coin adds the number in its text to
  // the score.
  coin1 = CreateCoin("50", 1, 0x00FFFF);
  coin2 = CreateCoin("100", 2, 0x0000FF);
  coin3 = CreateCoin("150", 3, 0xFF0000);
  EndFrame();
  gameState = Playing;
}

void FormZarvo::BuildWall(int layout) {
  for (int row = 1; row <= kWallRows; ++row) {
    BuildBrickRow(layout, brickSettings, RowTop(row), RowKind(row), row);
  }
}

void FormZarvo::BuildBrickRow(int layout, const SpriteSettings& settings, std::int32_t y,
                              std::int32_t kind, int row) {
  for (int column = 1; column <= kWallColumns; ++column) {
    if (!HasBrick(layout, row, column)) continue;
    auto* brick = static_cast<SpriteTiles*>(settings.CreateSprite(this, kind));
    if (brick == nullptr) continue;
    // The left edge is column × (width + 2), so column 1 already stands one brick and gap in from
    // the field's edge.
    brick->x = column * (settings.width + 2);
    brick->y = y;
    bricks.push_back(brick);
    RedrawSprite(brick);
  }
}

void FormZarvo::ClearMovements() {
  for (VexaUtility::SpriteAnim* movement : movements) delete movement;
  movements.clear();
}

void FormZarvo::ClearBricks() {
  for (SpriteTiles* brick : bricks) delete brick;
  bricks.clear();
}

SpritePlayer* FormZarvo::CreatePaddle() {
  // The paddle narrows by 10 pixels each cycle: 100 wide in levels 1–8, down to 50 from level 41.
  paddleSettings.width = 100 - 10 * Cycle(level);
  auto* made = static_cast<SpritePlayer*>(paddleSettings.CreateSprite(this, 0));
  if (made == nullptr) return nullptr;
  made->y = paddleSettings.fieldHeight - made->height;
  // Centred on the bottom edge: a field 800 wide and a paddle 100 wide give x 350.
  made->x = (paddleSettings.fieldWidth - made->width) / 2;
  RedrawSprite(made);
  return made;
}

SpriteBall* FormZarvo::CreateBall() {
  // The ball grows from 17 pixels in levels 1–8 to 22 from level 41.
  ballSettings.width = ballSettings.height = 17 + Cycle(level);
  auto* made = static_cast<SpriteBall*>(ballSettings.CreateSprite(this, 0));
  if (made == nullptr) return nullptr;
  made->x = 50;
  made->y = 250;
  RedrawSprite(made);
  movements.push_back(new MovementBall(&ballSettings, made, this));
  return made;
}

SpriteMonete* FormZarvo::CreateCoin(const std::string& text, std::int32_t speed, COLORREF color) {
  auto* made =
      static_cast<SpriteMonete*>(coinSettings.CreateSprite(this, static_cast<std::int32_t>(color)));
  if (made == nullptr) return nullptr;
  made->text = text;
  made->stepX = made->stepY = made->baseStepX = speed;
  Respawn(made);
  RedrawSprite(made);
  movements.push_back(new MovementMoney(&coinSettings, made, this));
  return made;
}

void FormZarvo::Respawn(SpriteMonete* coin) {
  coin->x = VexaUtility::RandomBetween(coin->minX, coin->maxX);
  coin->y = coin->minY;
  coin->caught = false;
}

bool FormZarvo::HitBricks(SpriteBall* hitter) {
  // Set for every brick standing when the loop reaches it, the one hit in this call included. So
  // breaking the last brick still returns true, and the level ends on the next step, which finds
  // none.
  bool anyStanding = false;
  for (SpriteTiles* brick : bricks) {
    if (!brick->alive) continue;
    anyStanding = true;
    if (!hitter->Intersects(*brick)) continue;
    EraseSprite(brick);
    score += 50;
    PlaySoundW(MAKEINTRESOURCEW(1008), instance, SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
    DrawStatusLine();
    brick->alive = false;
    // A brick at or below the ball's top edge sends it up, one above sends it down. For example, a
    // ball at y 150 hitting a brick at y 144 turns downward.
    hitter->movingUp = brick->y >= hitter->y;
  }
  return anyStanding;
}

void FormZarvo::MovePaddle() {
  if (paddle == nullptr) return;
  JoystickReading reading;
  if (joystickEnabled) {
    // The joystick is looked for on every frame, so one plugged in mid-game is used at once.
    reading.id = FindJoystick();
    if (reading.id != -1 && joyGetDevCapsW(static_cast<UINT_PTR>(reading.id), &reading.capabilities,
                                           sizeof reading.capabilities) == JOYERR_NOERROR) {
      reading.valid = true;
    }
  }
  const auto step = [&](std::int32_t delta) {
    const std::int32_t newX = paddle->x + delta;
    // At least 10 pixels of the paddle stay on the field. A paddle 100 wide may reach x -90 on the
    // left and x fieldWidth - 10 on the right.
    if (10 - paddleSettings.width <= newX && newX <= paddleSettings.fieldWidth - 10) {
      paddle->x = newX;
      RedrawSprite(paddle);
    }
  };
  // A held arrow key skips the joystick read; otherwise each direction reads the joystick again.
  if (keys[VK_LEFT] ||
      (reading.valid && ReadJoystick(reading, reading.id) && MappedX(reading) < 0)) {
    step(paddleStepLeft);
  }
  if (keys[VK_RIGHT] ||
      (reading.valid && ReadJoystick(reading, reading.id) && MappedX(reading) > 0)) {
    step(paddleStepRight);
  }
}

}  // namespace Zarvo
