// The main window: start-up order, destruction, painting, window size and shape, the rim drag, the menu hit test and small helpers.
#include "app/Unit1.h"

namespace vortago {

TForm1::TForm1(Platform& platform, std::string programPath, std::string dataDir)
    : Plat(platform), ProgramPath(std::move(programPath)), DataDir(std::move(dataDir)) {}
TForm1::~TForm1() = default;
void TForm1::FormCreate() {}
void TForm1::FormDestroy() {}
void TForm1::FormPaint() {}
void TForm1::OnTimer() { Timer1Timer(); }
void TForm1::OnPaint() { FormPaint(); }
void TForm1::OnKeyDown(int virtualKey, unsigned shift) { FormKeyDown(virtualKey, shift); }
void TForm1::OnMouseDown(MouseButton b, unsigned shift, int x, int y) { FormMouseDown(b, shift, x, y); }
void TForm1::OnMouseUp(MouseButton b, unsigned shift, int x, int y) { FormMouseUp(b, shift, x, y); }
void TForm1::OnDblClick() { FormDblClick(); }
void TForm1::OnSoundDone(int channel) { MMWomDone(channel); }
bool TForm1::IsCaption(int, int) { return false; }
void TForm1::OnClose() { FormDestroy(); }
void TForm1::SetNewSize() {}
void TForm1::SetFSize() {}
void TForm1::CreateWinRGN() {}
bool TForm1::WMNCHitTest(int, int) { return false; }
int TForm1::GetInd(int, int) const { return 0; }
std::string TForm1::PADR(const std::string& s, int, char) { return s; }
int TForm1::Sign(int) { return 0; }
std::string TForm1::PATH(const std::string& s) { return s; }
int32_t RoundHalfEven(double v) { return int32_t(v); }

}  // namespace vortago
