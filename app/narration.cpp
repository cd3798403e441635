/*
 * Gives screen readers words for the examples. Through a factory installed once, picture boxes
 * report as graphics and a hidden Announcer reports as a notification. Spoken formats numbers, and
 * ReadoutsInWords and PictureInWords build sentences from the example model's fields, chosen by
 * ExampleNo. A Narrator is told of selection, start, stop, continue, close and each step. It
 * speaks events through the announcer and writes a description only on the picture of the shown
 * example. While stepping, that description is refreshed at most once a second.
 */
#include "app/narration.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <utility>

#include "app/qt_controls.h"

namespace vantelo {
namespace {

double Speed(Real vx, Real vy) {
  // The speed is the magnitude of the velocity vector built from its two components.
  return std::hypot(vx.value(), vy.value());
}

// A picture box is a picture to a screen reader, named by its example.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

// Qt asks the factory for an interface for an object. Returning nullptr leaves other objects to
// the other factories.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  if (auto* picture = dynamic_cast<PictureBox*>(object)) {
    return new PictureAccessible(picture);
  }
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new AnnouncerAccessible(announcer);
  }
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  // A one-pixel widget that is hidden, takes no focus, ignores the mouse and stays below its
  // siblings. Its accessible name carries each announcement.
  setObjectName(QStringLiteral("Announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  lower();
  hide();
}

// A notification is read when it appears: it is hidden, renamed and shown.
void Announcer::Announce(const QString& text) {
  hide();
  setAccessibleName(text);
  show();
  lower();
  ++count_;
}

QString Spoken(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const double magnitude = std::fabs(value);
  // Nonzero magnitudes at or above 1e6, or below 1e-3, use 4 significant digits in the 'g' form.
  if (magnitude != 0 && (magnitude >= 1e6 || magnitude < 1e-3)) {
    return locale.toString(value, 'g', 4);
  }
  // The decimals are 4 minus the count of integer digits, with values below 1 counting one digit
  // for the leading zero. For example, 123.456 has 3 integer digits, so it gets 1 decimal and
  // reads "123,5" in a comma locale. 0.5 gets 3 decimals, giving "0,500", which is then trimmed to
  // "0,5".
  const int whole = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  QString text = locale.toString(value, 'f', std::max(0, 4 - whole));
  // No trailing zeros: "2" rather than "2,000".
  if (text.contains(locale.decimalPoint())) {
    while (text.endsWith(QLatin1Char('0'))) {
      text.chop(1);
    }
    if (text.endsWith(locale.decimalPoint())) {
      text.chop(locale.decimalPoint().size());
    }
  }
  // A result of "-0" is read as "0".
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString ReadoutsInWords(const Dadeza& m) {
  // Only examples 0, 3, 4, 5 and 7 have readouts. Any other example gives an empty string, which
  // callers treat as no readouts.
  switch (m.ExampleNo) {
    case 0:
    case 4:
      return Narrator::tr("T = %1 с, L = %2 м").arg(Spoken(m.TT.value()), Spoken(m.X2.value()));
    case 3:
      // In example 3, L is SC times 5 plus X2.
      return Narrator::tr("T = %1 с, L = %2 м")
          .arg(Spoken(m.T.value()), Spoken(m.SC.value() * 5 + m.X2.value()));
    case 5:
      return Narrator::tr("T = %1 с").arg(Spoken(m.TPlot.value()));
    case 7:
      return Narrator::tr("T = %1 м/с, L = %2 м/с").arg(Spoken(m.V1.value()), Spoken(m.V2.value()));
    default:
      return {};
  }
}

QString PictureInWords(const Dadeza& m) {
  QString bodies;
  // Example 0 speaks the signed x velocities. Examples 2, 3 and 4 speak speed magnitudes through
  // Speed. Example 5 has only readouts, example 2 only bodies, and other numbers give an empty
  // string.
  switch (m.ExampleNo) {
    case 0:
      bodies =
          Narrator::tr("Ахиллес: x = %1 м, скорость %2 м/с; черепаха: x = %3 м, скорость %4 м/с.")
              .arg(Spoken(m.X2.value()), Spoken(m.VX2.value()), Spoken(m.X1.value()),
                   Spoken(m.VX1.value()));
      break;
    case 2:
      bodies = Narrator::tr("Марс: x = %1 м, y = %2 м от Солнца, скорость %3 м/с.")
                   .arg(Spoken(m.X2.value()), Spoken(m.Y2.value()), Spoken(Speed(m.VX2, m.VY2)));
      break;
    case 3:
      bodies = Narrator::tr("Снаряд: x = %1 м, высота %2 м, скорость %3 м/с.")
                   .arg(Spoken(m.X2.value()), Spoken(m.Y2.value()), Spoken(Speed(m.VX2, m.VY2)));
      break;
    case 4:
      bodies = Narrator::tr(
                   "Тело на прямой: x = %1 м, скорость %2 м/с; тело на брахистохроне: x = %3 м, "
                   "скорость %4 м/с.")
                   .arg(Spoken(m.X2.value()), Spoken(Speed(m.VX2, m.VY2)), Spoken(m.X3.value()),
                        Spoken(Speed(m.VX3, m.VY3)));
      break;
    case 7:
      bodies = Narrator::tr("Первый шар: x = %1 м, y = %2 м; второй шар: x = %3 м, y = %4 м.")
                   .arg(Spoken(m.X1.value()), Spoken(m.Y1.value()), Spoken(m.X2.value()),
                        Spoken(m.Y2.value()));
      break;
    default:
      break;
  }
  const QString readouts = ReadoutsInWords(m);
  if (readouts.isEmpty()) {
    return bodies;
  }
  // The readouts follow the bodies after a space and end with a full stop.
  return bodies.isEmpty() ? readouts + QLatin1Char('.')
                          : bodies + QLatin1Char(' ') + readouts + QLatin1Char('.');
}

Narrator::Narrator(QWidget* window, FormR& form, const std::array<PictureBox*, 3>& surfaces,
                   std::function<PictureBox*()> exampleSurface)
    : form_(form),
      surfaces_(surfaces),
      exampleSurface_(std::move(exampleSurface)),
      announcer_(new Announcer(window)) {
  InstallAccessibleRoles();
  // Every surface starts with the generic name. Selected later adds the entry to the shown one.
  for (PictureBox* surface : surfaces_) {
    surface->setAccessibleName(tr("Рисунок примера"));
  }
}

void Narrator::Selected(const QString& entry) {
  // The entry is kept for the start announcement. Only the surface exampleSurface_ returns now
  // gets the entry in its name, and the others go back to the generic name.
  entry_ = entry;
  PictureBox* shown = exampleSurface_();
  for (PictureBox* surface : surfaces_) {
    surface->setAccessibleName(surface == shown ? tr("Рисунок примера %1").arg(entry)
                                                : tr("Рисунок примера"));
  }
  Describe(QString());
}

void Narrator::Started() {
  // The start is announced only if Timer2 is enabled when this is called.
  if (form_.Ui().Timer2.Enabled()) {
    announcer_->Announce(tr("Пример запущен: %1").arg(entry_));
    Describe(QString());
  }
}

void Narrator::Stopped(bool wasRunning) {
  // A stop while nothing was running says nothing and leaves the description unchanged.
  if (!wasRunning) {
    return;
  }
  const QString readouts = ReadoutsInWords(form_.Model());
  announcer_->Announce(readouts.isEmpty() ? tr("Пример остановлен")
                                          : tr("Пример остановлен: %1").arg(readouts));
  Describe(tr("Остановлен."));
}

void Narrator::Continued() {
  announcer_->Announce(tr("Пример продолжен"));
}

void Narrator::Closed() {
  announcer_->Announce(tr("Пример закрыт"));
  for (PictureBox* surface : surfaces_) {
    surface->setAccessibleDescription(QString());
  }
}

void Narrator::Stepped(bool wasRunning) {
  // A step that turned Timer2 off while the example was running means the example has ended, and
  // that is announced with the readouts. Other steps refresh the description at most every 1000
  // ms, counted from the last Describe.
  if (wasRunning && !form_.Ui().Timer2.Enabled()) {
    const QString readouts = ReadoutsInWords(form_.Model());
    announcer_->Announce(readouts.isEmpty() ? tr("Пример закончен")
                                            : tr("Пример закончен: %1").arg(readouts));
    Describe(tr("Закончен."));
    return;
  }
  if (!described_.isValid() || described_.elapsed() >= 1000) {
    Describe(QString());
  }
}

void Narrator::Describe(const QString& state) {
  // The clock restarts on every call, even when nothing is written, so Stepped's spacing counts
  // from here.
  described_.start();
  QString words = PictureInWords(form_.Model());
  if (!state.isEmpty()) {
    // The state goes first, as in "Остановлен." followed by the picture's sentence. Without a
    // picture sentence, the state stands alone.
    words = words.isEmpty() ? state : state + QLatin1Char(' ') + words;
  }
  // Only the picture of the example: the others keep what they last showed.
  PictureBox* surface = exampleSurface_();
  // The description is written only when it differs from the current one, and not at all when no
  // surface is shown.
  if (surface && surface->accessibleDescription() != words) {
    surface->setAccessibleDescription(words);
  }
}

void InstallAccessibleRoles() {
  // The function-local static runs the installation once, however many Narrators are created.
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace vantelo
