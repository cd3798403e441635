#include "tools/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vantelo {
namespace {

// Written out in pieces of this size, so that a long run keeps little in memory.
constexpr qsizetype kBufferSize = 1 << 16;

bool IsStandardOutput(const QString& path) {
  return path == QStringLiteral("-");
}

// What the name leads to, following links; for "-", standard output.
bool Identity(const QString& path, struct stat& st) {
  return IsStandardOutput(path) ? ::fstat(STDOUT_FILENO, &st) == 0
                                : ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
  Discard();
}

void OutputFile::Fail(int error) {
  if (!failed_) {
    failed_ = true;
    error_ = QString::fromLocal8Bit(std::strerror(error));
  }
}

bool OutputFile::Open() {
  if (IsStandardOutput(path_)) {
    fd_ = STDOUT_FILENO;
    return true;
  }
  const QByteArray name = QFile::encodeName(path_);
  struct stat st {};
  mode_t mode = 0;
  if (::stat(name.constData(), &st) == 0) {
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
      fd_ = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) {
        Fail(errno);
        return false;
      }
      ownFd_ = true;
      return true;
    }
    if (S_ISDIR(st.st_mode)) {
      Fail(EISDIR);
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      failed_ = true;
      error_ = QStringLiteral("not a regular file, a pipe or a character device");
      return false;
    }
    // Through a link: the link stays, the file it points to is replaced.
    char* real = ::realpath(name.constData(), nullptr);
    if (real == nullptr) {
      Fail(errno);
      return false;
    }
    target_ = real;
    std::free(real);
    mode = st.st_mode & 07777;
  } else if (errno == ENOENT) {
    struct stat link {};
    if (::lstat(name.constData(), &link) == 0) {
      // A link to nothing: whatever it was meant to point at, it is not a
      // file this tool should create.
      Fail(ENOENT);
      return false;
    }
    target_ = name;
    mode = NewFileMode();
  } else {
    Fail(errno);
    return false;
  }

  const qsizetype slash = target_.lastIndexOf('/');
  temporary_ = target_.left(slash + 1) + '.' + target_.mid(slash + 1) + ".XXXXXX";
  fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail(errno);
    temporary_.clear();
    return false;
  }
  ownFd_ = true;
  if (::fchmod(fd_, mode) != 0) {
    Fail(errno);
    Discard();
    return false;
  }
  return true;
}

void OutputFile::Write(QByteArrayView bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize) {
    Flush();
  }
}

bool OutputFile::Flush() {
  qsizetype done = 0;
  while (!failed_ && done < buffer_.size()) {
    const ssize_t n =
        ::write(fd_, buffer_.constData() + done, static_cast<std::size_t>(buffer_.size() - done));
    if (n < 0 && errno != EINTR) {
      Fail(errno);
    } else if (n > 0) {
      done += n;
    }
  }
  buffer_.clear();
  return !failed_;
}

bool OutputFile::Commit() {
  if (fd_ < 0) {
    return false;
  }
  Flush();
  // Some file systems tell of a full disk only when the data reach it.
  if (!failed_ && !temporary_.isEmpty() && ::fsync(fd_) != 0) {
    Fail(errno);
  }
  if (ownFd_) {
    ownFd_ = false;
    if (::close(fd_) != 0) {
      Fail(errno);
    }
  }
  fd_ = -1;
  if (!failed_ && !temporary_.isEmpty()) {
    if (::rename(temporary_.constData(), target_.constData()) != 0) {
      Fail(errno);
    } else {
      temporary_.clear();
    }
  }
  if (failed_) {
    Discard();
  }
  return !failed_;
}

void OutputFile::Discard() {
  if (ownFd_) {
    ::close(fd_);
    ownFd_ = false;
  }
  fd_ = -1;
  if (!temporary_.isEmpty()) {
    ::unlink(temporary_.constData());
    temporary_.clear();
  }
}

bool SameOutput(const QString& a, const QString& b) {
  const auto place = [](const QString& path) {
    return IsStandardOutput(path) ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  };
  if (place(a) == place(b)) {
    return true;
  }
  // A terminal or /dev/null named twice mixes nothing that anyone keeps.
  struct stat sa {};
  struct stat sb {};
  return Identity(a, sa) && Identity(b, sb) && !S_ISCHR(sa.st_mode) && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace vantelo
