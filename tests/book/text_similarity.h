#pragma once

// How close two plain texts are, for comparing our reader with another one.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace vantelo {

// Whitespace made single blanks, and a list marker (a bullet sign alone before
// the text) left out of each line: readers differ in how they show lists.
inline QString NormalisedText(const QString& text) {
  QStringList words;
  for (const QString& line : text.split(u'\n')) {
    QStringList tokens = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (tokens.size() > 1 && tokens.front().size() == 1 && !tokens.front()[0].isLetterOrNumber()) {
      tokens.removeFirst();
    }
    words += tokens;
  }
  return words.join(u' ');
}

// The number of insertions and deletions that turn a into b (Myers' O(ND)
// algorithm), or nothing where it exceeds `limit`.
template <typename T>
std::optional<long> EditDistance(const std::vector<T>& a, const std::vector<T>& b, long limit) {
  const long n = static_cast<long>(a.size());
  const long m = static_cast<long>(b.size());
  const long max = std::min(n + m, limit);
  std::vector<long> v(static_cast<std::size_t>(2 * max + 2), 0);
  const auto at = [&](long k) -> long& { return v[static_cast<std::size_t>(k + max + 1)]; };
  for (long d = 0; d <= max; ++d) {
    for (long k = -d; k <= d; k += 2) {
      long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
      long y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) {
        ++x;
        ++y;
      }
      at(k) = x;
      if (x >= n && y >= m) {
        return d;
      }
    }
  }
  return std::nullopt;
}

// 2 x matches / total length, as Python's difflib reports it, over characters
// or over words; nothing where the texts are too far apart to measure cheaply.
template <typename T>
std::optional<double> Similarity(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.empty() && b.empty()) {
    return 1.0;
  }
  const auto d = EditDistance(a, b, 20000);
  if (!d) {
    return std::nullopt;
  }
  return 1.0 - static_cast<double>(*d) / static_cast<double>(a.size() + b.size());
}

inline std::vector<char16_t> Characters(const QString& s) {
  return std::vector<char16_t>(s.utf16(), s.utf16() + s.size());
}

inline std::vector<QString> Words(const QString& s) {
  const QStringList list = s.split(u' ', Qt::SkipEmptyParts);
  return std::vector<QString>(list.begin(), list.end());
}

}  // namespace vantelo
