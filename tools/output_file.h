#pragma once

// Where the command-line tools put what they write.
//
// "-" is standard output. A pipe or a character device (a FIFO, /dev/stdout,
// a terminal) is written straight into, as cp does, and stays what it is. A
// regular file, or a name that does not exist yet, is written to a temporary
// file beside it that replaces it only once every byte is written, flushed and
// closed; a symbolic link keeps pointing where it did and its target is
// replaced. Anything else (a directory, a block device, a socket) is refused.
// Every failure keeps the system's reason; an output not committed leaves no
// temporary file behind.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vantelo {

class OutputFile {
 public:
  explicit OutputFile(QString path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const QString& Path() const { return path_; }

  // Checks what the path names and prepares to write there. False, with
  // Error() set, when nothing can be written there.
  bool Open();
  // Appends bytes. A failure is kept and reported by Commit.
  void Write(QByteArrayView bytes);
  // Writes out what is buffered, closes, and puts a file in its place. False,
  // with Error() set, when any of it failed; a file then stays as it was.
  bool Commit();

  // The system's reason for the last failure ("No space left on device").
  const QString& Error() const { return error_; }

 private:
  bool Flush();
  void Fail(int error);
  void Discard();

  QString path_;
  QByteArray temporary_;  // the temporary file, while a regular file is written
  QByteArray target_;     // the file it replaces
  int fd_ = -1;
  bool ownFd_ = false;
  bool failed_ = false;
  QByteArray buffer_;
  QString error_;
};

// True when two output names would write to the same place: the same name, or
// the same existing file or device under two names ("-" and /dev/stdout too).
bool SameOutput(const QString& a, const QString& b);

}  // namespace vantelo
