#pragma once

// The keys of the program at F1: read from the shortcuts the windows have
// installed, so that the list shows every key there is and no other.

#include <QCoreApplication>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QWidget>
#include <vector>

namespace vantelo {

struct KeyHelp {
  QKeySequence key;
  QString what;
};

// Every key of `window`: its buttons' shortcuts and its actions', in the
// order they were made, one row per key sequence.
std::vector<KeyHelp> InstalledKeys(const QWidget& window);

class HelpWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)

 public:
  explicit HelpWindow(const std::vector<KeyHelp>& keys);
  const std::vector<KeyHelp>& Keys() const { return keys_; }

 private:
  std::vector<KeyHelp> keys_;
  QPlainTextEdit* text_;
};

}  // namespace vantelo
