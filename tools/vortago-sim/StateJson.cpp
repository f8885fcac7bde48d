// The driver's picture of the game as JSON: mode, level, counters, cars, board, window, menu,
// sounds, message boxes and the tooltip.
#include "tools/vortago-sim/Json.h"
#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

// Builds the driver's JSON answers with one JsonWriter per call. The Write functions append named
// members to whatever object is open, so their caller has to open it first and close it
// afterwards. StateJson strings them together into the full picture, while ModeJson and RegionJson
// give a single part. Values come from two places: the form with its game, and the headless
// platform that stands for window, sound and messages.
void WriteMode(JsonWriter& j, const TForm1& f) {
  j.BeginObject("mode").Value("name", ModeName(f.Rejim)).Value("number", int(f.Rejim)).EndObject();
}

void WriteCars(JsonWriter& j, const TForm1& f) {
  j.BeginArray("cars");
  // Car is read from index 1, so element 0 of the JSON array is Car[1] and element 1 is Car[2].
  for (int n = 1; n <= 2; ++n) {
    const TCar& c = f.Game.Car[n];
    j.BeginObject()
        .Value("step", c.Step)
        .Value("heading", c.Heading)
        .Value("x", c.X)
        .Value("y", c.Y)
        .Value("inDir", c.InDir)
        .Value("outDir", c.OutDir)
        .Value("stopTime", c.StopTime)
        .Value("spinTime", c.SpinTime)
        .Value("popupTime", c.PopupTime)
        .EndObject();
  }
  j.EndArray();
}

// board[y - 1][x]: rows 1..Rows, columns 0..Cols + 1; each cell its kind and three object slots
// as [kind, x, y].
void WriteBoard(JsonWriter& j, const TForm1& f) {
  j.BeginArray("board");
  for (int y = 1; y <= f.Game.Rows; ++y) {
    j.BeginArray();
    for (int x = 0; x <= f.Game.Cols + 1; ++x) {
      // A null cell adds no element, so an element's index equals its column only while MasAt
      // returns a cell for the whole row. With Cols = 8 a full row has 10 elements, the border
      // columns 0 and 9 included.
      const TCell* c = f.Game.MasAt(x, y);
      if (!c) continue;
      j.BeginObject().Value("kind", c->Kind).BeginArray("slots");
      for (int s = 0; s < 3; ++s)
        j.BeginArray()
            .Item(int(c->ObjKind[s]))
            .Item(int(c->ObjX[s]))
            .Item(int(c->ObjY[s]))
            .EndArray();
      j.EndArray().EndObject();
    }
    j.EndArray();
  }
  j.EndArray();
}

// Left, top, width and height are the platform's bounds, while winW and winH are the form's own
// size, so a script can compare the two. The region is given only as a number of points;
// RegionJson writes the points themselves.
void WriteWindow(JsonWriter& j, const Sim& sim) {
  const auto& b = sim.plat.bounds;
  j.BeginObject("window")
      .Value("left", b.left)
      .Value("top", b.top)
      .Value("width", b.width)
      .Value("height", b.height)
      .Value("winW", sim.form->WinW)
      .Value("winH", sim.form->WinH)
      .Value("regionPoints", int(sim.plat.region.size()))
      .Value("regionSets", sim.plat.regionSets)
      .Value("cursor", sim.plat.cursor == CursorShape::Hand ? "hand" : "arrow")
      .Value("timer", sim.plat.timerEnabled)
      .Value("minimized", sim.plat.minimized)
      .Value("closed", sim.plat.closed)
      .Value("captionPresses", sim.captionPresses)
      .EndObject();
}

void WriteMenu(JsonWriter& j, const TForm1& f) {
  j.BeginArray("menu");
  // Items count from 1 and the array from 0, so each object carries its own number: menu[0] is
  // item 1.
  for (int i = 1; i <= 11; ++i) {
    const TMenuRect& r = f.MenuRect[i];
    j.BeginObject().Value("item", i).Value("state", f.MenuState[i]).BeginArray("rect");
    j.Item(r.Left).Item(r.Top).Item(r.Right).Item(r.Bottom).EndArray().EndObject();
  }
  j.EndArray();
}

// Both lists are written whole and in their stored order. Writing them clears nothing, so asking
// for the state twice in a row repeats the same entries.
void WriteSound(JsonWriter& j, const Sim& sim) {
  const HeadlessAudio& a = sim.plat.audio;
  j.BeginObject("sound").Value("mixerOpen", a.mixerOpen).BeginArray("played");
  for (int ch : a.played) j.Item(ch);
  j.EndArray().BeginArray("music");
  for (const std::string& p : a.musicOpened) j.Item(p);
  j.EndArray().Value("musicPlays", a.musicPlays).EndObject();
}

// Writes two members, the message boxes and the tooltip. Message texts go out as stored, whereas
// the tooltip's text is in code page 1251 and is converted to UTF-8 first.
void WriteMessages(JsonWriter& j, const Sim& sim) {
  j.BeginArray("messages");
  for (const auto& m : sim.plat.messages)
    j.BeginObject().Value("text", m.text).Value("caption", m.caption).EndObject();
  j.EndArray();
  // Text and place are written even while the tooltip is hidden, so a reader has to look at
  // "visible" before using them.
  const auto& t = sim.plat.tooltip;
  j.BeginObject("tooltip")
      .Value("visible", sim.plat.tooltipVisible)
      .Value("text", Cp1251ToUtf8(t.text1251))
      .Value("left", t.left)
      .Value("top", t.top)
      .Value("width", t.width)
      .Value("height", t.height)
      .EndObject();
}

// The counters become direct members of the object the caller opened, next to the groups for hole,
// slide, cars, board and menu. The player's name is held in code page 1251, hence the conversion.
void WriteGame(JsonWriter& j, const TForm1& f) {
  WriteMode(j, f);
  j.Value("level", f.Game.Level)
      .Value("cols", f.Game.Cols)
      .Value("rows", f.Game.Rows)
      .Value("score", f.Game.Score)
      .Value("scoreDelta", f.Game.ScoreDelta)
      .Value("fuel", f.Game.Fuel)
      .Value("speed", f.Game.Speed)
      .Value("fontSize", f.FontSize)
      .Value("musicOn", f.MusicOn)
      .Value("soundOn", f.SoundOn)
      .Value("rotateOn", f.Game.RotateOn)
      .Value("car2Delay", f.Game.Car2Delay)
      .Value("playerName", Cp1251ToUtf8(f.PlayerName));
  j.BeginObject("hole")
      .Value("x", f.Game.HoleX)
      .Value("y", f.Game.HoleY)
      .Value("newX", f.Game.HoleNewX)
      .Value("newY", f.Game.HoleNewY)
      .EndObject();
  j.BeginObject("slide").Value("dx", f.Game.SlideDX).Value("dy", f.Game.SlideDY).EndObject();
  // Indexed from 1 like the cars, so flagsLeft[0] belongs with cars[0].
  j.BeginArray("flagsLeft").Item(f.Game.FlagsLeft[1]).Item(f.Game.FlagsLeft[2]).EndArray();
  WriteCars(j, f);
  WriteBoard(j, f);
  WriteMenu(j, f);
}

}  // namespace

// These names are part of the JSON, so changing one changes what scripts read. A value outside the
// listed modes gives "unknown"; WriteMode puts the number beside the name, which still tells such
// a value apart.
const char* ModeName(TRejim r) {
  switch (r) {
    case rjPlay:
      return "rjPlay";
    case rjPause:
      return "rjPause";
    case rjRecords:
      return "rjRecords";
    case rjHelp:
      return "rjHelp";
    case rjGameOver:
      return "rjGameOver";
    case rjIdle:
      return "rjIdle";
    case rjLevelDone:
      return "rjLevelDone";
    case rjSave:
      return "rjSave";
    case rjLoad:
      return "rjLoad";
    case rjScreenTooSmall:
      return "rjScreenTooSmall";
    case rjSettings:
      return "rjSettings";
    case rjRecordEntry:
      return "rjRecordEntry";
    case rjAllDone:
      return "rjAllDone";
    case rjAbout:
      return "rjAbout";
  }
  return "unknown";
}

// Uses the same WriteMode as the full state, so the "mode" member has the same form in both
// answers.
std::string ModeJson(const TForm1& form) {
  JsonWriter j;
  j.BeginObject();
  WriteMode(j, form);
  j.EndObject();
  return j.Text();
}

std::string RegionJson(const Sim& sim) {
  JsonWriter j;
  j.BeginObject().BeginArray("region");
  for (const PlatformPoint& p : sim.plat.region) j.BeginArray().Item(p.X).Item(p.Y).EndArray();
  j.EndArray().EndObject();
  return j.Text();
}

// Dereferences sim.form, which the Sim constructor fills. The outer object opened here stays open
// across the four Write calls, which all add to it.
std::string StateJson(Sim& sim) {
  JsonWriter j;
  j.BeginObject().Value("clockMs", (long long)sim.plat.clockMs);
  WriteGame(j, *sim.form);
  WriteWindow(j, sim);
  WriteSound(j, sim);
  WriteMessages(j, sim);
  j.EndObject();
  return j.Text();
}

}  // namespace vortago::sim
