/*
 * Keeps a run's rows in two ways. Keep appends each saved row to pending_, and every kBlockRows
 * rows Flush writes them with pwrite into a ring of recordLimit_ rows in a file made by mkstemp.
 * Alongside, kept_ holds a thinned copy of whole rows for the plot. Begin resets all state and
 * makes the file, or sets error_ and leaves recording off. After a failed write, Stop ends
 * recording and the unwritten rows stay in pending_, where SaveCsv reads them after the file's
 * part.
 */
#include "instruments/run_history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

#include "platform/csv.h"

namespace vantelo {

namespace {

// Rows are written in blocks of this many.
constexpr long kBlockRows = 512;

// The most columns a run of an example saves.
int MostSaved() {
  std::size_t most = 0;
  for (const Example* example : Examples()) {
    most = std::max(most, example->recorded.size());
  }
  return static_cast<int>(most);
}

QString Reason(int error) {
  return qt_error_string(error);
}

}  // namespace

// The record's file: made in the folder, removed with the run.
struct RunHistory::File {
  int fd = -1;
  QByteArray path;

  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  // Closing and unlinking here removes the file whenever file_ is reset, replaced or destroyed
  // with the history.
  ~File() {
    if (fd >= 0) {
      ::close(fd);
      ::unlink(path.constData());
    }
  }
};

// The ring keeps at least kBlockRows rows; for example, recordedRows 100 gives a limit of 512.
RunHistory::RunHistory(long keptRows, long recordedRows)
    : keptLimit_(keptRows), recordLimit_(std::max(recordedRows, kBlockRows)) {}
RunHistory::RunHistory(RunHistory&&) noexcept = default;
RunHistory& RunHistory::operator=(RunHistory&&) noexcept = default;
RunHistory::~RunHistory() = default;

std::size_t RunHistory::RowDoubles() const {
  // Computed once, on first use. Before a run, the widest saved row of any example sizes what a
  // run may take.
  static const int most = MostSaved();
  return static_cast<std::size_t>(columns_ ? columns_->Saved() : most);
}

long long RunHistory::RowBytes() const {
  return static_cast<long long>(sizeof(double) * RowDoubles());
}

long long RunHistory::RecordBytes() const {
  return recordLimit_ * RowBytes();
}

QString RunHistory::Folder() {
  const QString folder = qEnvironmentVariable("TMPDIR");
  return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
}

bool RunHistory::Begin(const Dadeza& start) {
  auto columns = std::make_unique<RunColumns>(start);
  // With no columns the history is reset to empty: Active is false, Record does nothing, and this
  // counts as success.
  if (columns->Count() == 0) {
    *this = RunHistory(keptLimit_, recordLimit_);
    return true;
  }
  const bool begun = Begin(std::move(columns));
  // Set after the inner Begin, which resets example_ to -1, so Record(m, f) takes only steps of
  // this example.
  example_ = start.ExampleNo;
  return begun;
}

bool RunHistory::Begin(std::unique_ptr<RunColumns> columns) {
  columns_ = std::move(columns);
  example_ = -1;
  rows_ = 0;
  stride_ = 1;
  kept_.clear();
  // last_ holds every column, NaN until the first Record; only its first RowDoubles() values go to
  // the file.
  last_.assign(static_cast<std::size_t>(columns_->Count()), NAN);
  error_.clear();
  stopMessage_.clear();
  recorded_ = 0;
  written_ = 0;
  pending_.clear();
  // Resetting file_ closes and removes the previous run's file before a new one is made.
  file_.reset();
  recording_ = false;
  // The folder is checked first: a template in a missing folder would make
  // the file somewhere else.
  const QString folder = Folder();
  const QByteArray name = QFile::encodeName(folder);
  struct stat info {};
  int error = 0;
  if (::stat(name.constData(), &info) != 0) {
    error = errno;
  } else if (!S_ISDIR(info.st_mode)) {
    error = ENOTDIR;
  } else {
    auto file = std::make_unique<File>();
    // mkstemp replaces the six X's in place, so path holds the real name that the destructor
    // unlinks.
    file->path = name + "/vantelo-run-XXXXXX";
    file->fd = ::mkstemp(file->path.data());
    if (file->fd < 0) {
      error = errno;
    } else {
      file_ = std::move(file);
      recording_ = true;
      return true;
    }
  }
  error_ = QCoreApplication::translate("RunHistory", "не удаётся записывать в папку %1: %2")
               .arg(folder, Reason(error));
  return false;
}

long RunHistory::RecordedRows() const {
  // Past recordLimit_ rows, the file holds only the latest ones. For example, a limit of 512 with
  // 600 recorded gives 512, and FirstRecorded is 89.
  return std::min(recorded_, recordLimit_);
}

QString RunHistory::TakeStopMessage() {
  return std::exchange(stopMessage_, QString());
}

// Writes the pending rows where the oldest ones were, once the file is full.
void RunHistory::Flush() {
  const std::size_t rowDoubles = RowDoubles();
  const long long rowBytes = RowBytes();
  const long rows = static_cast<long>(pending_.size() / rowDoubles);
  long done = 0;
  while (done < rows) {
    // Row k of the run lives in slot k mod recordLimit_, and a block that reaches the end of the
    // file is split. For example, with limit 1000, written_ 900 and 512 pending, 100 rows go to
    // slots 900–999, then 412 to slots 0–411.
    const long at = (written_ + done) % recordLimit_;
    const long n = std::min(rows - done, recordLimit_ - at);
    const char* bytes = reinterpret_cast<const char*>(pending_.data() + done * rowDoubles);
    long long left = n * rowBytes;
    off_t offset = static_cast<off_t>(at * rowBytes);
    // pwrite may write less than asked; the loop goes on from where it stopped and retries on
    // EINTR.
    while (left > 0) {
      const ssize_t w = ::pwrite(file_->fd, bytes, static_cast<std::size_t>(left), offset);
      if (w < 0 && errno == EINTR) {
        continue;
      }
      // A write of zero bytes is reported as ENOSPC.
      if (w <= 0) {
        // The rows of this block stay pending: they are saved from memory.
        Stop(w < 0 ? errno : ENOSPC);
        // Only the pieces already written leave pending_. The failed piece and any after it stay,
        // and recording_ is now false, so nothing more is added.
        pending_.erase(pending_.begin(),
                       pending_.begin() + static_cast<std::ptrdiff_t>(done * rowDoubles));
        written_ += done;
        return;
      }
      bytes += w;
      left -= w;
      offset += w;
    }
    done += n;
  }
  written_ += rows;
  pending_.clear();
}

void RunHistory::Stop(int error) {
  error_ = QCoreApplication::translate("RunHistory",
                                       "запись прогона в папку %1 остановлена на шаге %2: %3")
               .arg(Folder(), QString::number(recorded_ + 1), Reason(error));
  stopMessage_ = QCoreApplication::translate("RunHistory",
                                             "%1. Пример идёт дальше; сохранить можно шаги %2–%3.")
                     .arg(error_, QString::number(FirstRecorded()), QString::number(recorded_));
  recording_ = false;
}

long RunHistory::KeptRows() const {
  // kept_ is flat: rows times Count() values.
  return columns_ ? static_cast<long>(kept_.size()) / columns_->Count() : 0;
}

void RunHistory::Record(const Dadeza& m, const FormFields& f) {
  if (!columns_ || m.ExampleNo != example_) {
    return;
  }
  columns_->Read(m, f, last_.data());
  Keep();
}

void RunHistory::Record(const double* row) {
  if (!columns_) {
    return;
  }
  // Copies last_.size() values, that is Columns().Count().
  std::copy_n(row, last_.size(), last_.begin());
  Keep();
}

void RunHistory::Keep() {
  const std::size_t rowDoubles = RowDoubles();
  if (recording_) {
    pending_.insert(pending_.end(), last_.begin(), last_.begin() + rowDoubles);
    ++recorded_;
    // A full block of kBlockRows rows triggers the write.
    if (static_cast<long>(pending_.size() / rowDoubles) == kBlockRows) {
      Flush();
    }
  }
  // A row is kept only when rows_ is a multiple of stride_. When kept_ is full, the rows at
  // positions 0, 2, 4… are moved to the front and stride_ doubles. For example, with a limit of 4
  // and rows 0–3 kept, row 4 leaves 0 and 2, then is itself appended, giving 0, 2, 4.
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
    // Checked again because stride_ may just have doubled.
    if (rows_ % stride_ == 0) {
      kept_.insert(kept_.end(), last_.begin(), last_.end());
    }
  }
  ++rows_;
}

bool RunHistory::SaveCsv(const QString& path) {
  if (!columns_) {
    error_ = QCoreApplication::translate("RunHistory", "нет данных: пример ещё не запускали");
    return false;
  }
  if (recorded_ == 0 && !file_) {
    return false;  // error_ says why nothing was recorded
  }
  // QSaveFile replaces path only on commit, so a failed save leaves any existing file as it was.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) {
    error_ = out.errorString();
    return false;
  }
  const std::size_t rowDoubles = RowDoubles();
  const long long rowBytes = RowBytes();
  const int saved = columns_->Saved();
  QStringList header = {QStringLiteral("tick")};
  for (int c = 0; c < saved; ++c) {
    header << CsvField(ColumnTitle(columns_->Columns()[static_cast<std::size_t>(c)]));
  }
  out.write(header.join(QLatin1Char(',')).toUtf8() + '\n');

  // The steps from `first` on: those before written_ from the file (where
  // the last recordLimit_ of them are), the rest from memory.
  const long first = FirstRecorded() - 1;
  std::vector<double> chunk(static_cast<std::size_t>(kBlockRows) * rowDoubles);
  // first counts from 0; the tick written is row + 1, as FirstRecorded counts from 1.
  for (long row = first; row < recorded_;) {
    const double* rows = nullptr;
    long n = 0;
    if (row < written_) {
      // At most one block at a time, never crossing the end of the ring, so it fits in chunk.
      const long at = row % recordLimit_;
      n = std::min({written_ - row, kBlockRows, recordLimit_ - at});
      const long long bytes = n * rowBytes;
      if (!file_ || ::pread(file_->fd, chunk.data(), static_cast<std::size_t>(bytes),
                            static_cast<off_t>(at * rowBytes)) != bytes) {
        error_ = file_ ? Reason(errno)
                       : QCoreApplication::translate("RunHistory", "файл записи прогона пропал");
        out.cancelWriting();
        return false;
      }
      rows = chunk.data();
    } else {
      // The rows from written_ on are in pending_, in order from its start.
      n = recorded_ - row;
      rows = pending_.data() + (row - written_) * static_cast<long>(rowDoubles);
    }
    QByteArray text;
    for (long r = 0; r < n; ++r) {
      const double* values = rows + r * static_cast<long>(rowDoubles);
      text += QByteArray::number(row + r + 1);
      for (int c = 0; c < saved; ++c) {
        // QByteArray::number writes a point whatever the locale, and 17 digits let each double
        // read back as itself.
        text += ',' + QByteArray::number(values[c], 'g', 17);
      }
      text += '\n';
    }
    out.write(text);
    row += n;
  }
  if (!out.commit()) {
    error_ = out.errorString();
    return false;
  }
  return true;
}

}  // namespace vantelo
