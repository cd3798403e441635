/*
 * Keeps the viewer's state in an INI file through QSettings, at a path fixed when the object is
 * built. Load starts from a default ViewerState and takes a key only when it has the expected type
 * or parses as a number in range, so a spoiled value keeps its default. Save drops a file
 * QSettings cannot parse, clears every key, writes each field anew and syncs. The pace is stored
 * as its index in kPaces, not as its value.
 */
#include "app/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

#include "book/book_zoom.h"

namespace vantelo {
namespace {

// A non-empty VANTELO_SETTINGS wins over the desktop's config folder.
QString DefaultPath() {
  if (const QString path = qEnvironmentVariable("VANTELO_SETTINGS"); !path.isEmpty()) {
    return path;
  }
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Vantelo/vantelo.conf");
}

// A whole number within [low, high] from a value a file may have spoiled.
std::optional<int> Number(const QVariant& value, int low, int high) {
  bool ok = false;
  // Going through text accepts both the integers Save writes and numbers typed by hand; "abc" or
  // "12x" leave ok false.
  const int number = value.toString().toInt(&ok);
  // For example, a place of "-5" fails the low bound of 0, and the caller's value_or gives 0.
  if (!ok || number < low || number > high) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

ViewerSettings::ViewerSettings(QString path)
    : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

ViewerState ViewerSettings::Load() const {
  ViewerState state;
  QSettings file(path_, QSettings::IniFormat);
  // An unreadable file yields the defaults of every field.
  if (file.status() != QSettings::NoError) {
    return state;
  }
  if (const QVariant book = file.value(QStringLiteral("book/file"));
      book.typeId() == QMetaType::QString) {
    state.book = book.toString();
  }
  state.place = Number(file.value(QStringLiteral("book/place")), 0, INT_MAX).value_or(0);
  state.zoom = Number(file.value(QStringLiteral("book/zoom")), kMinZoom, kMaxZoom).value_or(100);
  // In an INI file QSettings writes bools as "true" or "false", so any other text reads as false.
  state.contents = file.value(QStringLiteral("book/contents")).toString() == u"true";
  state.highContrast = file.value(QStringLiteral("examples/highContrast")).toString() == u"true";
  const int paces = static_cast<int>(std::size(kPaces));
  // An index outside 0 to paces - 1 keeps the default Pace::Normal.
  if (const auto pace = Number(file.value(QStringLiteral("examples/pace")), 0, paces - 1)) {
    state.pace = kPaces[*pace];
  }
  if (const QVariant geometry = file.value(QStringLiteral("window/geometry"));
      geometry.typeId() == QMetaType::QByteArray) {
    state.geometry = geometry.toByteArray();
  }
  if (const QVariant trusted = file.value(QStringLiteral("links/trustedBooks"));
      trusted.canConvert<QStringList>()) {
    state.trustedBooks = trusted.toStringList();
  }
  return state;
}

bool ViewerSettings::Save(const ViewerState& state) const {
  {
    // A file that cannot be read as settings is replaced, not kept.
    const QSettings old(path_, QSettings::IniFormat);
    // The block closes this reader before the writer below opens the same path.
    if (old.status() == QSettings::FormatError) {
      QFile::remove(path_);
    }
  }
  QSettings file(path_, QSettings::IniFormat);
  // Clearing drops keys this version does not write, so the file holds exactly the fields below.
  file.clear();
  file.setValue(QStringLiteral("book/file"), state.book);
  file.setValue(QStringLiteral("book/place"), state.place);
  file.setValue(QStringLiteral("book/zoom"), state.zoom);
  file.setValue(QStringLiteral("book/contents"), state.contents);
  // A pace missing from kPaces gives end, so the stored index equals the array's size, which Load
  // rejects and reads back as Pace::Normal.
  const auto pace = std::find(std::begin(kPaces), std::end(kPaces), state.pace);
  file.setValue(QStringLiteral("examples/pace"),
                static_cast<int>(std::distance(std::begin(kPaces), pace)));
  file.setValue(QStringLiteral("examples/highContrast"), state.highContrast);
  file.setValue(QStringLiteral("window/geometry"), state.geometry);
  file.setValue(QStringLiteral("links/trustedBooks"), state.trustedBooks);
  file.sync();
  // sync writes the file now, so the status reflects whether the write succeeded.
  return file.status() == QSettings::NoError;
}

}  // namespace vantelo
