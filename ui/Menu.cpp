// The menu bar: drawing the eleven items in their states, hover, tooltip and cursor.
#include "app/Unit1.h"
#include "ui/Texts.h"

namespace vortago {

namespace {

constexpr int kHintShowAt = 10;  // ticks after entering an item
constexpr int kHintHideAt = 25;

bool IsTextItem(int i) { return (i >= miStart && i <= miHelp) || i == miSlower || i == miFaster; }

}  // namespace

void TForm1::DrawMenu(int i) {
  if (i < 1 || i > kMenuItems || !Surface) return;
  if (IsTextItem(i)) {
    DrawMenuText(i);
  } else if (i == miSettings) {
    DrawSprite(MusicOn + SoundOn > 0 ? SprSoundOn : SprSoundOff, MenuRect[i].Left + 3,
               MenuRect[i].Top);
  } else if (MenuState[i] == msPressed) {
    // the pressed minimise or close button
    DrawSprite(SprMinimizeDown + (i - miMinimize), WinW - 49 + 16 * (i - miMinimize), 0);
  } else {
    DrawSprite(SprCaptionButtons, WinW - 60, 0);
  }
}

void TForm1::DrawMenuText(int i) {
  TCanvas& canvas = Surface->GetCanvas();
  const TMenuRect& r = MenuRect[i];
  const int state = MenuState[i];
  const bool pressed = state == msPressed;
  const std::string& caption = Texts().MenuCaption[i];
  canvas.Font.Bold = true;
  canvas.Font.Size = FontSize - 1;
  const int x = (r.Left + r.Right - canvas.TextWidth(caption)) / 2 + (pressed ? 1 : 0);
  const int y = r.Top + (pressed ? 3 : 2);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = GreyColor;
  canvas.FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
  canvas.Brush.Style = TBrushStyle::bsClear;
  // engraved: two offset copies, the face in the background colour unless lit
  canvas.Font.Color = TileColorB;
  canvas.TextOut(x - 1, y - 1, caption);
  canvas.Font.Color = clGray;
  canvas.TextOut(x + 1, y + 1, caption);
  canvas.Font.Color = state > msNormal ? clSilver : GreyColor;
  canvas.TextOut(x, y, caption);
  if (state == msHover) return;  // a hovered item has no edges
  canvas.Pen.Color = pressed ? TileColorB : clGray;
  canvas.Polyline({{r.Right, r.Top}, {r.Left, r.Top}, {r.Left, r.Bottom - 1}});
  canvas.Pen.Color = pressed ? clGray : TileColorB;
  canvas.Polyline({{r.Right, r.Top}, {r.Right, r.Bottom - 1}, {r.Left, r.Bottom - 1}});
}

// Item h (0: none) is under the pointer: the items it left return to normal, and it lights up
// when it is enabled and not lit yet.
void TForm1::HoverOver(int h) {
  for (int i = 1; i <= kMenuItems; ++i) {
    if (MenuState[i] > msNormal && i != h) {
      MenuState[i] = msNormal;
      DrawMenu(i);
    }
  }
  if (h > 0 && MenuState[h] == msNormal) {
    MenuState[h] = msHover;
    DrawMenu(h);
    HintItem = h;
    if (h >= miMinimize) HintTimer = 1;  // only the picture and speed items have a tooltip
  }
}

void TForm1::UpdateMenuHover() {
  PlatformPoint mouse;
  if (!Plat.GetCursorPos(mouse)) return;
  const PlatformPoint win = Plat.WindowPosition();
  const int x = mouse.X - win.X;
  const int y = mouse.Y - win.Y;
  const int h = GetInd(x, y);
  HoverOver(h);
  if (HintTimer > 0) ++HintTimer;
  if (HintTimer == kHintShowAt && HintItem >= miMinimize) ShowMenuHint(win);
  if (HintWindow && (h == 0 || HintTimer >= kHintHideAt)) {
    HintTimer = 0;
    HintWindow = false;
    Plat.HideTooltip();
  }
  const bool hand = (h > 0 && MenuState[h] > msNormal) || InHandArea(x, y);
  SetCursorShape(hand ? CursorShape::Hand : CursorShape::Arrow);
}

void TForm1::ShowMenuHint(PlatformPoint win) {
  if (!Surface) return;
  const std::string& hint = Texts().MenuHint[HintItem];
  const TMenuRect& r = MenuRect[HintItem];
  const int w = Surface->GetCanvas().TextWidth(hint) + 15;
  HintWindow = true;  // an open tooltip is reused
  Plat.ShowTooltip(hint, win.X + r.Left - w, win.Y + r.Bottom, w, 16);
}

void TForm1::SetCursorShape(CursorShape c) {
  if (CursorShown == static_cast<int>(c)) return;
  CursorShown = static_cast<int>(c);
  Plat.SetCursor(c);
}

}  // namespace vortago
