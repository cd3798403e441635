#include "instruments/run_history.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cmath>

#include "platform/csv.h"
#include "platform/number_text.h"

namespace vantelo {

RunHistory::RunHistory(long keptRows) : keptLimit_(keptRows) {}

bool RunHistory::Begin(const Dadeza& start, const QString& text5, const QString& text6) {
  columns_ = std::make_unique<RunColumns>(start);
  example_ = start.ExampleNo;
  text5_ = text5;
  text6_ = text6;
  rows_ = 0;
  stride_ = 1;
  kept_.clear();
  last_.assign(static_cast<std::size_t>(columns_->Count()), NAN);
  error_.clear();
  file_ =
      std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vantelo-run-XXXXXX"));
  if (!file_->open()) {
    error_ = file_->errorString();
    file_.reset();
    return false;
  }
  return true;
}

long RunHistory::KeptRows() const {
  return columns_ ? static_cast<long>(kept_.size()) / columns_->Count() : 0;
}

void RunHistory::Record(const Dadeza& m, double text5, double text6) {
  if (!columns_) {
    return;
  }
  columns_->Read(m, text5, text6, last_.data());
  if (file_) {
    const auto bytes = static_cast<qint64>(sizeof(double) * RunColumns::kSaved);
    if (file_->write(reinterpret_cast<const char*>(last_.data()), bytes) != bytes) {
      // The disk is full or gone: the rows so far would be a lie without the
      // rest, so saving says why instead.
      error_ = file_->errorString();
      file_.reset();
    }
  }
  if (rows_ % stride_ == 0) {
    if (KeptRows() == keptLimit_) {
      const std::size_t width = last_.size();
      for (std::size_t from = 2, to = 1; from * width < kept_.size(); from += 2, ++to) {
        std::copy_n(kept_.begin() + static_cast<std::ptrdiff_t>(from * width), width,
                    kept_.begin() + static_cast<std::ptrdiff_t>(to * width));
      }
      kept_.resize((kept_.size() / width + 1) / 2 * width);
      stride_ *= 2;
    }
    if (rows_ % stride_ == 0) {
      kept_.insert(kept_.end(), last_.begin(), last_.end());
    }
  }
  ++rows_;
}

bool RunHistory::SaveCsv(const QString& path) {
  if (!columns_) {
    error_ = QStringLiteral("нет данных: пример ещё не запускали");
    return false;
  }
  if (!file_) {
    return false;  // error_ says why since the recording stopped
  }
  if (!file_->flush() || !file_->seek(0)) {
    error_ = file_->errorString();
    return false;
  }
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    error_ = out.errorString();
    return false;
  }
  QStringList header = {QStringLiteral("tick")};
  for (int c = 0; c < RunColumns::kSaved; ++c) {
    header << columns_->Columns()[static_cast<std::size_t>(c)].name;
  }
  out.write(header.join(QLatin1Char(',')).toUtf8() + '\n');

  constexpr long kChunkRows = 4096;
  const qint64 rowBytes = static_cast<qint64>(sizeof(double) * RunColumns::kSaved);
  std::vector<double> chunk(static_cast<std::size_t>(kChunkRows * RunColumns::kSaved));
  long tick = 0;
  for (long left = rows_; left > 0;) {
    const long n = std::min(left, kChunkRows);
    if (file_->read(reinterpret_cast<char*>(chunk.data()), n * rowBytes) != n * rowBytes) {
      error_ = file_->errorString();
      out.cancelWriting();
      return false;
    }
    QByteArray text;
    for (long r = 0; r < n; ++r) {
      const double* row = chunk.data() + r * RunColumns::kSaved;
      text += QByteArray::number(++tick);
      for (int c = 0; c < RunColumns::kSaved - 2; ++c) {
        text += ',' + QByteArray::number(row[c], 'g', 17);
      }
      for (int c = RunColumns::kSaved - 2; c < RunColumns::kSaved; ++c) {
        const QString& fallback = c == RunColumns::kSaved - 2 ? text5_ : text6_;
        text += ',' + CsvField(std::isnan(row[c]) ? fallback : NumToText(row[c])).toUtf8();
      }
      text += '\n';
    }
    out.write(text);
    left -= n;
  }
  file_->seek(file_->size());
  if (!out.commit()) {
    error_ = out.errorString();
    return false;
  }
  return true;
}

}  // namespace vantelo
