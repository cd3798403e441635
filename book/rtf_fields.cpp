/*
 * Reads a field instruction into a hyperlink target. The instruction is split into arguments at
 * spaces, and a double-quoted run stays whole as one argument. The first argument must be
 * HYPERLINK, in any case. The first plain argument after it is the URL. A \l switch adds its next
 * argument as a #fragment, and \o and \t skip theirs, so HYPERLINK "a.htm" \l "top" gives
 * a.htm#top.
 */
#include "book/rtf_fields.h"

#include <QStringList>

namespace vantelo::rtf {

QString HyperlinkTarget(const QString& instruction) {
  QStringList args;
  const QString text = instruction.trimmed();
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i].isSpace()) {
      ++i;
      continue;
    }
    QString arg;
    if (text[i] == u'"') {
      ++i;
      while (i < text.size() && text[i] != u'"') {
        // Inside quotes a doubled backslash stands for one, because the first is skipped, so
        // "a\\b" reads as a\b, while a lone backslash is kept.
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'\\') {
          ++i;
        }
        arg += text[i++];
      }
      // Steps over the closing quote; an unclosed quote runs to the end of the text.
      ++i;
    } else {
      while (i < text.size() && !text[i].isSpace()) {
        arg += text[i++];
      }
    }
    args.push_back(arg);
  }
  if (args.isEmpty() || args[0].compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) {
    return {};
  }
  QString url;
  QString location;
  for (qsizetype a = 1; a < args.size(); ++a) {
    const QString& arg = args[a];
    if (arg.size() == 2 && arg[0] == u'\\') {
      const QChar sw = arg[1].toLower();
      if (sw == u'l' && a + 1 < args.size()) {
        location = args[++a];
      } else if ((sw == u'o' || sw == u't') && a + 1 < args.size()) {
        ++a;  // tooltip and target frame
      }
    } else if (url.isEmpty()) {
      url = arg;
    }
  }
  if (!location.isEmpty()) {
    url += u'#' + location;
  }
  return url;
}

}  // namespace vantelo::rtf
