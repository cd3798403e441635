// How fast RTF becomes a document: a generated book in the style of a
// rich-edit control writing Russian (cp1251 escapes, formatting, lists, tables).

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <string>

#include "book/rtf_parser.h"
#include "book/rtf_reader.h"
#include "platform/code_pages.h"
#include "tests/support/hostile_rtf.h"

namespace vantelo {
namespace {

QByteArray Escaped(const QString& text) {
  QByteArray out;
  for (const char byte : CodePage::Find(1251)->Encode(text)) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      out.append(byte);
    } else {
      out.append("\\'").append(QByteArray::number(b, 16));
    }
  }
  return out;
}

// A book of about `size` bytes.
QByteArray Book(qsizetype size) {
  const QByteArray sentence = Escaped(
      QStringLiteral("Метод Рунге-Кутты четвёртого порядка вычисляет приращение как взвешенную "
                     "сумму четырёх наклонов, и его ошибка на шаге пропорциональна пятой степени "
                     "шага. "));
  const QByteArray bold = Escaped(QStringLiteral("начальные значения"));
  const QByteArray cells[] = {Escaped(QStringLiteral("Масса")), Escaped(QStringLiteral("кг")),
                              Escaped(QStringLiteral("Скорость")), Escaped(QStringLiteral("м/с"))};
  QByteArray rtf(
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
      "{\\f1\\froman\\fcharset204 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20\r\n");
  rtf.reserve(size + 4096);
  for (int n = 0; rtf.size() < size; ++n) {
    rtf += "\\pard\\qj\\fi284\\f1\\fs24 " + sentence + "\\b " + bold +
           "\\b0 , \\i E = mc\\super 2" + "\\nosupersub\\i0 , \\cf1 " + sentence + "\\cf0 " +
           sentence + "\\par\r\n";
    if (n % 10 == 0) {
      rtf += "{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2{\\pntxtb\\'b7}}\\fi-360\\li720 " +
             sentence + "\\par\r\n";
    }
    if (n % 20 == 0) {
      for (int row = 0; row < 4; ++row) {
        rtf +=
            "\\trowd\\trgaph108\\clbrdrt\\brdrs\\cellx3000\\clbrdrt\\brdrs\\cellx6000\\pard\\intbl"
            " ";
        rtf += cells[row % 2 * 2] + "\\cell " + cells[row % 2 * 2 + 1] + "\\cell\\row\r\n";
      }
    }
  }
  rtf += "}";
  return rtf;
}

void BM_ReadRtf(benchmark::State& state) {
  const QByteArray rtf = Book(state.range(0) << 20);
  for (auto _ : state) {
    QTextDocument document;
    benchmark::DoNotOptimize(ReadRtf(rtf, document));
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The parser alone, without the document.
void BM_ParseRtf(benchmark::State& state) {
  const QByteArray rtf = Book(state.range(0) << 20);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseRtf(rtf));
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ParseRtf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Documents whose reading or layout could grow far beyond their size: each
// must open (read, build, lay out at the text box's width) in well under half a
// second per MB, whatever its content.
void OpenAtBoxWidth(benchmark::State& state, const QByteArray& rtf) {
  for (auto _ : state) {
    QTextDocument document;
    ReadRtf(rtf, document);
    document.setTextWidth(687);
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
  state.counters["bytes"] = static_cast<double>(rtf.size());
}

void BM_OpenNestedTables(benchmark::State& state) {
  OpenAtBoxWidth(state, hostile::NestedTables(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenNestedTables)->Arg(3)->Arg(22)->Unit(benchmark::kMillisecond);

// A nest again and again, up to 1 MB.
void BM_OpenNestedTables1MB(benchmark::State& state) {
  OpenAtBoxWidth(
      state,
      hostile::Repeated(hostile::CompactNestedTables(static_cast<int>(state.range(0))), 1 << 20));
}
BENCHMARK(BM_OpenNestedTables1MB)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(22)
    ->Unit(benchmark::kMillisecond);

void BM_OpenWideRow(benchmark::State& state) {
  OpenAtBoxWidth(state, hostile::WideRow(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_OpenWideRow)->Arg(60)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_OpenLargePictures(benchmark::State& state) {
  OpenAtBoxWidth(state, hostile::LargePictures(static_cast<int>(state.range(0)), 4000, 4000));
}
BENCHMARK(BM_OpenLargePictures)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// Every hostile shape at 1 MB and at 10 MB, with the time per MB: a reading
// that grows faster than the document shows as a larger figure at 10 MB.
const bool kShapesRegistered = [] {
  for (const hostile::Shape& shape : hostile::kShapes) {
    for (const int megabytes : {1, 10}) {
      const std::string name =
          std::string("BM_OpenHostile/") + shape.name + "/" + std::to_string(megabytes) + "MB";
      benchmark::RegisterBenchmark(name.c_str(), [&shape, megabytes](benchmark::State& state) {
        const QByteArray rtf = shape.make(qsizetype{megabytes} << 20).rtf;
        OpenAtBoxWidth(state, rtf);
        state.counters["s/MB"] = benchmark::Counter(
            static_cast<double>(rtf.size()) / (1 << 20),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
      })->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace vantelo
