// The whole path of "Загрузить текст": read the book file, decrypt it, check
// it, read the RTF and build the document, for the sample book and for books
// of 1 MB and 10 MB made by repeating its body.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include "book/book_loader.h"
#include "book/crypto_service.h"
#include "book/rtf_reader.h"
#include "headless/memory_controls.h"

namespace vantelo {
namespace {

QByteArray SampleRtf() {
  QFile file(QStringLiteral(VANTELO_SAMPLE_RTF));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

// The sample's body repeated until the RTF is at least `bytes` long.
QByteArray RepeatedRtf(qsizetype bytes) {
  const QByteArray sample = SampleRtf();
  const qsizetype bodyStart = sample.indexOf("\\pard");
  const qsizetype bodyEnd = sample.lastIndexOf('}');
  const QByteArray head = sample.left(bodyStart);
  const QByteArray body = sample.mid(bodyStart, bodyEnd - bodyStart);
  QByteArray rtf = head;
  while (rtf.size() < bytes) {
    rtf += body;
  }
  return rtf + "}";
}

void BM_LoadBook(benchmark::State& state) {
  const QByteArray rtf = state.range(0) == 0 ? SampleRtf() : RepeatedRtf(state.range(0) << 20);
  if (rtf.isEmpty()) {
    state.SkipWithError("the sample book is not built");
    return;
  }
  RecordingMessageBox messages;
  QTemporaryDir dir;
  BookFields fields{dir.filePath(kBookFileName), kBookPassword, {}};
  {
    clsCrypto crypto(messages);
    crypto.SetPassword(kBookPassword);
    crypto.SetInBuffer(rtf);
    crypto.GeneratePasswordKey();
    crypto.HashFile();
    crypto.EncryptFileData();
    QFile file(fields.BookPath);
    file.open(QIODevice::WriteOnly);
    file.write(crypto.OutBuffer());
  }
  for (auto _ : state) {
    fields.BookText.clear();
    LoadBook(fields, messages);
    QTextDocument document;
    ReadRtf(fields.BookText, document);
    benchmark::DoNotOptimize(document.characterCount());
  }
  if (!messages.Messages().empty() || fields.BookText != rtf) {
    state.SkipWithError("the book did not open");
  }
  state.SetBytesProcessed(state.iterations() * rtf.size());
  state.counters["MB"] = static_cast<double>(rtf.size()) / (1 << 20);
}
BENCHMARK(BM_LoadBook)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantelo
