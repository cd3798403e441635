/*
 * Helpers the example files share: joining a description into the record's work string and showing
 * it, resetting Picture1, zeroing the state vector, reading an input box and starting Timer2.
 */
#include "simulations/example.h"

#include "engine/figures.h"
#include "platform/number_text.h"

namespace vantelo {

void ShowDescription(const QStringList& lines, Dadeza& m, Controls& ui) {
  // An empty list gives an empty string here, so the box is cleared.
  m.DescriptionText = lines.value(0);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    m.DescriptionText += lines[i];
  }
  ui.Text2.SetText(m.DescriptionText);
}

void PrepareSurface(Dadeza& m, Controls& ui, int height, int width) {
  ui.Picture1.SetSize(width, height);
  ui.Picture1.Clear();
  ForgetTrails(m);
  DrawGrid(ui.Picture1);
}

void ClearState(Dadeza& m) {
  // Each pass zeroes Y(I) and Y(I+10), so ten passes cover Y(1..20); m.I is left at 11.
  for (m.I = 1; m.I <= 10; ++m.I) {
    m.Y(m.I) = 0;
    m.Y(m.I + 10) = 0;
  }
}

Real ReadBox(const TextBox& box) {
  return TextToDouble(box.Text());
}

Dadeza StartOfRun(const Dadeza& start) {
  Dadeza m = start;
  // Only the copy has its named variables refreshed; the caller's record stays as it is.
  CopyStateToNamed(m);
  return m;
}

void StartTimer(Controls& ui, int interval) {
  ui.Timer2.SetEnabled(true);
  ui.Timer2.SetInterval(interval);
}

}  // namespace vantelo
