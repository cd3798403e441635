#pragma once

// What goes wrong with a model: a file that does not make a model (reported
// with its place, as compilers do), and a run that a value not finite has
// stopped.

#include <QString>

#include "models/model_definition.h"
#include "platform/errors.h"

namespace vantelo {

class ModelFileError : public RuntimeError {
 public:
  // A place of line 0 is the file as a whole.
  ModelFileError(const QString& file, SourcePlace place, const QString& message);
  const QString& File() const { return file_; }
  SourcePlace Place() const { return place_; }
  const QString& Message() const { return message_; }
  // "file:line:column: message"
  QString Text() const;

 private:
  QString file_;
  SourcePlace place_;
  QString message_;
};

class ModelStopped : public RuntimeError {
 public:
  explicit ModelStopped(const QString& message);
  QString Text() const { return QString::fromUtf8(what()); }
};

}  // namespace vantelo
