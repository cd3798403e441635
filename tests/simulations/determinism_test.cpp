// Every example's exact numbers, pinned: a few thousand ticks headless at the
// catalogue's values and with one value changed, the bits of the state, of
// every readout a tick writes and of every primitive drawn, hashed and
// compared with the hashes this build gave when they were taken. The project
// builds with -ffp-contract=off so that these bits are the same on every
// machine and with every compiler; a change here means an example's results
// changed, which a reworking of the code must never do.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "headless/headless_run.h"

namespace vantelo {
namespace {

// FNV-1a over 64 bits, fed value by value.
class Hash {
 public:
  void Add(std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      h_ = (h_ ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3ULL;
    }
  }
  void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
  void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Add(const QString& text) {
    Add(static_cast<int>(text.size()));
    for (const QChar c : text) {
      Add(static_cast<int>(c.unicode()));
    }
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ULL;
};

// Hashes every call with its arguments' bits, in order.
class HashingSurface : public NullSurface {
 public:
  explicit HashingSurface(Hash& hash) : hash_(hash) {}
  void SetPosition(int left, int top) override {
    NullSurface::SetPosition(left, top);
    Call(1, {static_cast<float>(left), static_cast<float>(top)});
  }
  void SetSize(int width, int height) override {
    NullSurface::SetSize(width, height);
    Call(2, {static_cast<float>(width), static_cast<float>(height)});
  }
  void Scale(float x1, float y1, float x2, float y2) override { Call(3, {x1, y1, x2, y2}); }
  void Clear() override { Call(4, {}); }
  void Line(float x1, float y1, float x2, float y2, Colour colour) override {
    Call(5, {x1, y1, x2, y2}, colour);
  }
  void Circle(float x, float y, float radius, Colour colour) override {
    Call(6, {x, y, radius}, colour);
  }
  void Arc(float x, float y, float radius, Colour colour, float start, float end,
           float aspect) override {
    Call(7, {x, y, radius, start, end, aspect}, colour);
  }
  void Point(float x, float y, Colour colour) override { Call(8, {x, y}, colour); }
  void SetCurrentPosition(float x, float y) override { Call(9, {x, y}); }
  void Print(const QString& text) override {
    Call(10, {});
    hash_.Add(text);
  }
  bool ShowsPixels() const override { return true; }

 private:
  void Call(int what, std::initializer_list<float> args, Colour colour = 0) {
    hash_.Add(what);
    for (const float a : args) {
      hash_.Add(a);
    }
    hash_.Add(static_cast<int>(colour));
  }
  Hash& hash_;
};

// How a case drives the example after selecting it.
struct Case {
  int example;
  const char* box;    // an input box to change, or nullptr
  const char* value;  // its new text
  int slider;         // the slider's new position, or -1
  bool steps;         // single steps instead of timer ticks
  std::uint64_t state, readouts, drawing;
};

struct Hashes {
  std::uint64_t state, readouts, drawing;
};

Hashes RunCase(const Case& c) {
  Hash drawing, readouts, state;
  std::array<HashingSurface, 3> pictures{HashingSurface(drawing), HashingSurface(drawing),
                                         HashingSurface(drawing)};
  HeadlessControls controls(pictures[0], pictures[1], pictures[2]);
  HeadlessRun run(controls);
  run.Select(c.example);
  if (c.box != nullptr) {
    run.Box(QString::fromLatin1(c.box)).SetText(QString::fromUtf8(c.value));
  }
  if (c.slider >= 0) {
    run.Controls().Slider1.SetValue(c.slider);
  }
  run.Handle([&] { run.Form().Command3_Click(); });

  HeadlessControls& ui = run.Controls();
  int ticks = 0;
  while (ticks < 3000 && run.Advance(c.steps)) {
    ++ticks;
    for (const MemoryTextBox* box : {&ui.Text5, &ui.Text6}) {
      readouts.Add(box->Number().value_or(-0.0));
    }
  }

  const Dadeza& m = run.Form().Model();
  state.Add(ticks);
  for (int i = 0; i < 22; ++i) {
    state.Add(m.Y(i).value());
    state.Add(m.Y0(i).value());
    state.Add(m.DY(i).value());
  }
  for (const Real* v : {&m.T, &m.TT, &m.TPlot, &m.V1, &m.V2, &m.V3, &m.X3, &m.Y3, &m.F, &m.FP}) {
    state.Add(v->value());
  }
  const FormFields& f = run.Form().Fields();
  state.Add(f.Alfa);
  for (const Real* v : {&f.XT, &f.YT, &f.Steer, &f.CourseDeg}) {
    state.Add(v->value());
  }
  for (const MemoryTextBox* box :
       {&ui.Text2, &ui.Text3, &ui.Text4, &ui.Text5, &ui.Text6, &ui.Label4}) {
    readouts.Add(box->Text());
  }
  readouts.Add(ui.Timer2.Enabled() ? 1 : 0);
  readouts.Add(ui.Timer2.Interval());
  for (const RecordingMessageBox::Message& message : ui.Messages.Messages()) {
    readouts.Add(message.title);
    readouts.Add(message.text);
  }
  return {state.Value(), readouts.Value(), drawing.Value()};
}

// Each example as the catalogue sets it, and with one value of its own changed.
const Case kCases[] = {
    {0, nullptr, nullptr, -1, false, 0x7FA7276BD08E01AAULL, 0x775C4EE6ABBA0262ULL,
     0xAA0B850876CA49B3ULL},
    {0, nullptr, nullptr, 70, false, 0x873038543DDA4769ULL, 0x5F7FB9304DF73B83ULL,
     0xBD06D17D91D33116ULL},
    {1, nullptr, nullptr, -1, false, 0x5269EA264D929ABEULL, 0x9901026A800CDBA0ULL,
     0xB9747FCC0CBE11ADULL},
    {1, "Text4", "0.3", -1, false, 0x55723E2866E5BFB4ULL, 0x6F8D5486B047C4D2ULL,
     0xDABF23A045F20DFFULL},
    {2, nullptr, nullptr, -1, false, 0xB01960BDDED8C0EBULL, 0xB318B0FBAA6D9298ULL,
     0x6EA39812251A4EFCULL},
    {2, nullptr, nullptr, 45, false, 0x88A16007B15A75F7ULL, 0x6FBB804D16520D6FULL,
     0xB59BB63734A5C1A3ULL},
    {3, nullptr, nullptr, -1, false, 0xCB5C9B6D57CAD3FCULL, 0x2189B1C11B78DAACULL,
     0x2ADFC408A69CC8A0ULL},
    {3, "Text4", "30", -1, false, 0x31535858682EA1ACULL, 0xEDAE347C34C19305ULL,
     0x7FFE110B8EF7016CULL},
    {4, nullptr, nullptr, -1, false, 0xC4F485714DE291FCULL, 0xE9E63519582DD1ULL,
     0xF333C7CFBBE3534EULL},
    {4, nullptr, nullptr, 70, false, 0xB206E549F273B3FFULL, 0xDF2FC3A88795AB9BULL,
     0xE2FB29DA83A10E16ULL},
    {5, nullptr, nullptr, -1, false, 0x341E0FB285F6CCBEULL, 0x998657BB46CF7C29ULL,
     0xAF68E14933B4A863ULL},
    {5, "Text4", "4", -1, false, 0x591E9DB10D4607C4ULL, 0xB3C24C51564BFB04ULL,
     0xBE292152B6D409D7ULL},
    {6, nullptr, nullptr, -1, false, 0xFB7D0DB3FD8237B4ULL, 0xCE834F3314328E0EULL,
     0xFCBCA3D7CBCA4B77ULL},
    {6, "Text4", "200", -1, false, 0xFF3BF00E55BE1714ULL, 0x6C3DC58A0A488C2EULL,
     0x4513D33E171B3039ULL},
    {7, nullptr, nullptr, -1, false, 0x29D76E87D7A09E00ULL, 0x6A6677CED888D719ULL,
     0xF2EDE30F92C79BCEULL},
    {7, "Text4", "900", -1, false, 0x605529554B0327A1ULL, 0xD3C8CA82EE3EE376ULL,
     0x89B6173148D93F7FULL},
    {8, nullptr, nullptr, -1, false, 0x84417A65A5EEE65FULL, 0x33E3C707DB04DBA2ULL,
     0x1FDA3093786734EDULL},
    {8, "Text5", "4", -1, false, 0x52E0AB8DC2DBAC0DULL, 0xE20E3EB17082FE14ULL,
     0xE7F8C5AB9E0E45F3ULL},
    {9, nullptr, nullptr, -1, true, 0x288CD7468F055804ULL, 0x66E562234886C47DULL,
     0x836103E260A76F05ULL},
    {10, nullptr, nullptr, 80, true, 0x288CD7468F055804ULL, 0x09982F4190A0F626ULL,
     0x836103E260A76F05ULL},
};

TEST(Determinism, EveryExampleGivesItsPinnedBits) {
  QLocale::setDefault(QLocale::c());
  for (const Case& c : kCases) {
    const Hashes h = RunCase(c);
    SCOPED_TRACE(testing::Message()
                 << "example " << c.example << (c.box ? c.box : "") << " slider " << c.slider
                 << std::hex << ": state 0x" << h.state << ", readouts 0x" << h.readouts
                 << ", drawing 0x" << h.drawing);
    EXPECT_EQ(h.state, c.state);
    EXPECT_EQ(h.readouts, c.readouts);
    EXPECT_EQ(h.drawing, c.drawing);
  }
}

}  // namespace
}  // namespace vantelo
