// vantelo-book: prepares the book file that ships beside the viewer.
//
//   vantelo-book seal INPUT.rtf OUTPUT [--password TEXT]
//   vantelo-book open INPUT OUTPUT.rtf [--password TEXT]
//   vantelo-book text INPUT [--password TEXT]
//   vantelo-book check INPUT [--password TEXT]
//
// "seal" encrypts an RTF document into a book file, "open" gives the document
// back, "text" prints the text of a book file or of a plain RTF file, "check"
// lists its links and says which of them lead nowhere. The password defaults to the
// one the viewer opens its book with. The crypto class's message boxes are printed to stderr, one
// line each, followed by one line that says what went wrong. OUTPUT "-" is standard output; a pipe
// or a character device is written straight into; a regular file is replaced whole or not at all,
// and never when it is the input (see tools/output_file.h).
//
// Exit codes: 0 done, 1 the crypto service failed, 2 bad command line, 3 a
// file cannot be read or written, 4 wrong password (or a damaged file),
// 5 a damaged file, 6 the book has links that lead nowhere or that the
// viewer never opens.

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>
#include <optional>
#include <span>

#include "book/book_links.h"
#include "book/book_loader.h"
#include "book/crypto_service.h"
#include "book/link_policy.h"
#include "book/rtf_reader.h"
#include "platform/control_interfaces.h"
#include "platform/cp1251_text.h"
#include "platform/qt_messages.h"
#include "platform/ui_language.h"
#include "tools/output_file.h"
#include "window_logic/example_link.h"
#include "window_logic/model_link.h"

namespace vantelo {
namespace {

// The smallest sealed message: the check value of an empty text, padded.
constexpr qsizetype kSmallestSealed = 24;

enum Exit {
  kDone = 0,
  kCryptoFailed = 1,
  kUsage = 2,
  kFileError = 3,
  kWrongPassword = 4,
  kDamaged = 5,
  kBadLinks = 6,
};

void PrintLine(const QString& line) {
  QString text = line;
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void Error(const QString& message) {
  PrintLine(QStringLiteral("vantelo-book: ") + message);
}

// The crypto class's message boxes as lines on stderr. The caption of the last
// one tells a failed platform call ("KL Crypto") from a failed check.
class StderrMessageBox : public MessageBox {
 public:
  void Show(const QString& text, const QString& title) override {
    lastTitle_ = title;
    PrintLine(title + QStringLiteral(": ") + text);
  }
  const QString& LastTitle() const { return lastTitle_; }

 private:
  QString lastTitle_;
};

struct Arguments {
  QStringList files;
  QString password = kBookPassword;
};

std::optional<QByteArray> ReadWhole(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    Error(QStringLiteral("cannot read %1: not a regular file").arg(path));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    Error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return std::nullopt;
  }
  return bytes;
}

// Whole or not at all: a failed write leaves an existing file as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
  OutputFile file(path);
  if (file.Open()) {
    file.Write(bytes);
    if (file.Commit()) {
      return true;
    }
  }
  const QString name = path == QStringLiteral("-") ? QStringLiteral("standard output") : path;
  Error(QStringLiteral("cannot write %1: %2").arg(name, file.Error()));
  return false;
}

// The same file also under another name: a link, a relative path, a hard link.
bool SameFile(const QString& a, const QString& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

struct Opening {
  Exit status;
  QByteArray text;
};

Opening OpenSealed(const QByteArray& sealed, const QString& password) {
  StderrMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(password);
  crypto.SetInBuffer(sealed);
  if (!crypto.GeneratePasswordKey()) {
    return {kCryptoFailed, {}};
  }
  if (!crypto.DecryptFileData()) {
    if (box.LastTitle() != QStringLiteral("KL Crypto")) {
      return {kDamaged, {}};
    }
    // Most wrong passwords end here, on the padding of the last block.
    const bool decryption = crypto.ErrorMsg().endsWith(QStringLiteral(" during CryptDecrypt!"));
    return {decryption ? kWrongPassword : kCryptoFailed, {}};
  }
  crypto.DestroySessionKey();
  return {kDone, crypto.OutBuffer()};
}

int Seal(const Arguments& args) {
  const QString& input = args.files[0];
  const QString& output = args.files[1];
  if (SameFile(input, output)) {
    Error(QStringLiteral("%1 is the input file; it is not overwritten").arg(output));
    return kFileError;
  }
  const auto text = ReadWhole(input);
  if (!text) {
    return kFileError;
  }
  StderrMessageBox box;
  clsCrypto crypto(box);
  crypto.SetPassword(args.password);
  crypto.SetInBuffer(*text);
  if (!crypto.GeneratePasswordKey() || !crypto.HashFile() || !crypto.EncryptFileData()) {
    Error(QStringLiteral("cannot seal %1: the crypto service failed").arg(input));
    return kCryptoFailed;
  }
  const QByteArray sealed = crypto.OutBuffer();
  crypto.DestroySessionKey();
  // A book file that would not open again is worse than none.
  if (const Opening check = OpenSealed(sealed, args.password);
      check.status != kDone || check.text != *text) {
    Error(QStringLiteral("cannot seal %1: the sealed file does not open again; nothing written")
              .arg(input));
    return kCryptoFailed;
  }
  return WriteWhole(output, sealed) ? kDone : kFileError;
}

// Opens the bytes of a sealed book file, saying on stderr what went wrong.
Opening OpenBookFile(const QString& input, const QByteArray& sealed, const QString& password) {
  if (sealed.size() < kSmallestSealed || sealed.size() % 8 != 0) {
    Error(QStringLiteral("%1 is damaged or not a book file: %2 bytes is not a whole number of "
                         "8-byte blocks of at least %3 bytes")
              .arg(input)
              .arg(sealed.size())
              .arg(kSmallestSealed));
    return {kDamaged, {}};
  }
  const Opening opening = OpenSealed(sealed, password);
  switch (opening.status) {
    case kDone:
      break;
    case kWrongPassword:
      Error(QStringLiteral("cannot open %1: wrong password, or the file is damaged").arg(input));
      break;
    case kDamaged:
      Error(QStringLiteral("cannot open %1: the file is damaged (its text does not match its "
                           "check value), or the password is wrong")
                .arg(input));
      break;
    default:
      Error(QStringLiteral("cannot open %1: the crypto service failed").arg(input));
      break;
  }
  return opening;
}

int Open(const Arguments& args) {
  const QString& input = args.files[0];
  const QString& output = args.files[1];
  if (SameFile(input, output)) {
    Error(QStringLiteral("%1 is the input file; it is not overwritten").arg(output));
    return kFileError;
  }
  const auto sealed = ReadWhole(input);
  if (!sealed) {
    return kFileError;
  }
  const Opening opening = OpenBookFile(input, *sealed, args.password);
  if (opening.status != kDone) {
    return opening.status;
  }
  return WriteWhole(output, opening.text) ? kDone : kFileError;
}

// The document of a book file, or of a plain RTF file, read as the viewer
// reads it. Returns the exit status.
int ReadDocument(const Arguments& args, QTextDocument& document) {
  const QString& input = args.files[0];
  const auto bytes = ReadWhole(input);
  if (!bytes) {
    return kFileError;
  }
  QByteArray rtf = *bytes;
  if (!bytes->startsWith("{\\rtf")) {
    const Opening opening = OpenBookFile(input, *bytes, args.password);
    if (opening.status != kDone) {
      return opening.status;
    }
    rtf = opening.text;
  }
  ReadRtf(rtf, document);
  return kDone;
}

// A document needs the font machinery of a GUI application, not a display.
bool UseNoDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return true;
}

struct DocumentApp {
  bool noDisplay = UseNoDisplay();  // before the application starts
  int argc = 1;
  char name[13] = "vantelo-book";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
  // The viewer's texts among the lines (why a link leads nowhere) in the
  // user's language; the command's own are English.
  QString language = InstallTranslations(
      app, {QString::fromLatin1(kViewerCatalogue), QString::fromLatin1(kToolsCatalogue)});
};

bool Print(const QByteArray& text) {
  return WriteWhole(QStringLiteral("-"), text);
}

// The text of a book file, or of a plain RTF file, as UTF-8 on stdout: a line
// per paragraph, a line per table cell.
int Text(const Arguments& args) {
  DocumentApp app;
  QTextDocument document;
  if (const int status = ReadDocument(args, document); status != kDone) {
    return status;
  }
  QByteArray text = RtfPlainText(document).toUtf8();
  if (!text.endsWith('\n')) {
    text += '\n';
  }
  return Print(text) ? kDone : kFileError;
}

// Every link of the book with its target, whether it works, and which
// examples have their section bookmark for the way back from the list.
int Check(const Arguments& args) {
  DocumentApp app;
  QTextDocument document;
  if (const int status = ReadDocument(args, document); status != kDone) {
    return status;
  }
  const QStringList names = DocumentBookmarks(document);
  const QSet<QString> bookmarks(names.begin(), names.end());
  int examples = 0, models = 0, internal = 0, other = 0, bad = 0;
  QString out;
  for (const BookLink& link : DocumentLinks(document)) {
    QString verdict;
    const LinkVerdict judged = JudgeLink(link.target);
    if (judged.action == LinkAction::Refused) {
      // Counted where it meant to lead, though it leads nowhere.
      ++(IsModelLink(link.target)                 ? models
         : IsExampleLink(link.target)             ? examples
         : link.target.trimmed().startsWith(u'#') ? internal
                                                  : other);
      verdict = QStringLiteral("BAD  never opened: ") + RefusalWords(judged);
    } else if (judged.action == LinkAction::Outside) {
      ++other;
      verdict = QStringLiteral("--   opens outside the viewer, after a question");
    } else if (IsModelLink(link.target)) {
      // The model's file is found as the viewer finds it beside this book,
      // read and given the link's parameters.
      ++models;
      const ModelLinkParse parsed = ParseModelLink(link.target);
      if (const auto* error = std::get_if<LinkError>(&parsed)) {
        verdict = QStringLiteral("BAD  ") + error->reason;
      } else {
        const ModelLink& model = std::get<ModelLink>(parsed);
        const auto opened = OpenLinkedModel(model, args.files[0]);
        verdict = std::holds_alternative<LinkError>(opened)
                      ? QStringLiteral("BAD  ") + std::get<LinkError>(opened).reason
                      : QStringLiteral("ok   ") + DescribeModelLink(model);
      }
    } else if (IsExampleLink(link.target)) {
      ++examples;
      const ExampleLinkParse parsed = ParseExampleLink(link.target);
      if (const auto* error = std::get_if<LinkError>(&parsed)) {
        verdict = QStringLiteral("BAD  ") + error->reason;
      } else {
        verdict = QStringLiteral("ok   ") + DescribeExampleLink(std::get<ExampleLink>(parsed));
      }
    } else {
      const QString name = InternalTarget(link.target.trimmed());
      ++internal;
      verdict = bookmarks.contains(name) ? QStringLiteral("ok   bookmark ") + name
                                         : QStringLiteral("BAD  no bookmark ") + name;
    }
    if (verdict.startsWith(QStringLiteral("BAD"))) {
      ++bad;
    }
    // A target may hold anything, also percent-encoded into what a verdict
    // quotes: a terminal sees it escaped and cut short.
    out += QStringLiteral("%1\n       %2  \"%3\"\n")
               .arg(EscapeControls(verdict), LinkForDisplay(link.target, 200),
                    LinkForDisplay(link.text, 200));
  }
  QStringList with, without;
  for (int n = 0; n <= LastLinkedExample(); ++n) {
    (bookmarks.contains(ExampleBookmark(n)) ? with : without) << ExampleBookmark(n);
  }
  out += QStringLiteral("way back to the book: %1\n")
             .arg(with.isEmpty() ? QStringLiteral("none") : with.join(u' '));
  if (!without.isEmpty()) {
    out += QStringLiteral("no section bookmark: %1\n").arg(without.join(u' '));
  }
  out += QStringLiteral(
             "%1 links: %2 to examples, %3 to models, %4 within the book, %5 outside; %6 bad\n")
             .arg(examples + models + internal + other)
             .arg(examples)
             .arg(models)
             .arg(internal)
             .arg(other)
             .arg(bad);
  if (!Print(out.toUtf8())) {
    return kFileError;
  }
  return bad == 0 ? kDone : kBadLinks;
}

struct Command {
  const char* name;
  const char* usage;
  qsizetype files;
  int (*run)(const Arguments&);
};

const Command kCommands[] = {
    {"seal", "seal INPUT.rtf OUTPUT|- [--password TEXT]", 2, Seal},
    {"open", "open INPUT OUTPUT.rtf|- [--password TEXT]", 2, Open},
    {"text", "text INPUT [--password TEXT]", 1, Text},
    {"check", "check INPUT [--password TEXT]", 1, Check},
};

void PrintUsage(std::FILE* to) {
  const char* lead = "usage:";
  for (const Command& c : kCommands) {
    std::fprintf(to, "%s vantelo-book %s\n", lead, c.usage);
    lead = "      ";
  }
  std::fprintf(to,
               "Seals an RTF document into the viewer's book file, opens a book file, or\n"
               "prints the text of a book file or an RTF file, or checks its links.\n"
               "Without --password, the viewer's own book password is used; after --\n"
               "every word is a file name. -h, --help prints this help.\n"
               "Exit codes: 0 done, 1 the crypto service failed, 2 bad command line,\n"
               "3 a file cannot be read or written, 4 wrong password or a damaged file,\n"
               "5 a damaged file, 6 the book has links that lead nowhere or that the\n"
               "viewer never opens.\n");
}

int UsageError(const QString& message) {
  Error(message);
  PrintUsage(stderr);
  return kUsage;
}

int Run(std::span<char*> argv) {
  QStringList words;
  for (char* arg : argv.subspan(1)) {
    words << QString::fromLocal8Bit(arg);
  }
  const auto isHelp = [](const QString& word) {
    return word == QStringLiteral("--help") || word == QStringLiteral("-h");
  };
  if (words.isEmpty()) {
    return UsageError(QStringLiteral("no command given"));
  }
  if (isHelp(words.first())) {
    PrintUsage(stdout);
    return kDone;
  }
  const QString name = words.takeFirst();
  const Command* command = nullptr;
  for (const Command& c : kCommands) {
    if (name == QLatin1String(c.name)) {
      command = &c;
    }
  }
  if (command == nullptr) {
    return UsageError(QStringLiteral("unknown command '%1'").arg(name));
  }

  Arguments args;
  bool options = true;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    if (options && isHelp(word)) {
      PrintUsage(stdout);
      return kDone;
    } else if (options && word == QStringLiteral("--")) {
      options = false;
    } else if (options && word == QStringLiteral("--password")) {
      if (i + 1 == words.size()) {
        return UsageError(QStringLiteral("--password needs a value"));
      }
      args.password = words[++i];
    } else if (options && word.startsWith(QStringLiteral("--password="))) {
      args.password = word.mid(QStringLiteral("--password=").size());
    } else if (options && word.startsWith(QLatin1Char('-')) && word.size() > 1) {
      return UsageError(QStringLiteral("unknown option '%1'").arg(word));
    } else {
      args.files << word;
    }
  }
  if (args.files.size() != command->files) {
    return UsageError(QStringLiteral("'%1' takes %2 file names, not %3")
                          .arg(name)
                          .arg(command->files)
                          .arg(args.files.size()));
  }
  // The key comes from the password's code page 1251 bytes; a character the
  // code page lacks would silently become '?'.
  if (!FitsCp1251(args.password)) {
    return UsageError(QStringLiteral("the password has characters outside code page 1251"));
  }
  return command->run(args);
}

}  // namespace
}  // namespace vantelo

int main(int argc, char** argv) {
  vantelo::QuietQtMessages();
  return vantelo::Run(std::span<char*>(argv, static_cast<std::size_t>(argc)));
}
