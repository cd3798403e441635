// Model files: any bytes are either a model that starts, runs a few steps,
// reports its values and draws, or an error with its place in the file;
// a run that stops says why. Never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "models/model.h"

namespace {

// Counts what is drawn, so that the picture's code runs to its end.
class CountingSurface : public vantelo::Surface {
 public:
  int Left() const override { return 0; }
  int Top() const override { return 0; }
  int Width() const override { return 400; }
  int Height() const override { return 300; }
  void SetPosition(int, int) override {}
  void SetSize(int, int) override {}
  void Scale(float, float, float, float) override {}
  void Clear() override {}
  void Line(float, float, float, float, vantelo::Colour) override { ++calls; }
  void Circle(float, float, float, vantelo::Colour) override { ++calls; }
  void Arc(float, float, float, vantelo::Colour, float, float, float) override { ++calls; }
  void Point(float, float, vantelo::Colour) override { ++calls; }
  void SetCurrentPosition(float, float) override {}
  void Print(const QString&) override { ++calls; }
  long calls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::unique_ptr<vantelo::Model> model;
  try {
    model = vantelo::Model::FromText(text, QStringLiteral("fuzz.toml"));
  } catch (const vantelo::ModelFileError& error) {
    if (error.Message().isEmpty()) {
      std::abort();  // a refusal always says why
    }
    return 0;
  }
  CountingSurface surface;
  model->KeepTraces(true);
  try {
    model->Start();
    for (int i = 0; i < 50 && !model->Finished(); ++i) {
      model->Step();
    }
    for (const QString& name : model->Names()) {
      if (!model->Value(name)) {
        std::abort();  // every name it lists has a value
      }
    }
    model->Figures();
    model->Draw(surface);
  } catch (const vantelo::ModelStopped& stop) {
    if (stop.Text().isEmpty()) {
      std::abort();
    }
  }
  return 0;
}
