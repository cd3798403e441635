#pragma once

// Links from the book to model files. A hyperlink whose target is
//
//   vantelo:model/NAME[?KEY=VALUE[&KEY=VALUE]...]
//
// opens the model file NAME.toml in the model window: from a folder
// "models" beside the book file, else from the models installed with the
// program. Keys are the model's parameters (numbers written with "." or
// ","), and start=1 starts the model. NAME is letters, digits, "_" and "-":
// a link reaches no other folder. Keys and values may be percent-encoded.
// A key may appear only once. A link with any fault does nothing.

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "models/model.h"
#include "window_logic/example_link.h"

namespace vantelo {

struct ModelLink {
  QString name;
  std::vector<std::pair<QString, double>> parameters;  // in the link's order
  bool start = false;
};

using ModelLinkParse = std::variant<ModelLink, LinkError>;

// Whether the target is a link to a model ("vantelo:model/", any case).
bool IsModelLink(const QString& target);

// Reads a model link. No side effects.
ModelLinkParse ParseModelLink(const QString& target);

// What a link sets up, in a few words: "модель pendulum; angle = 30; пуск".
QString DescribeModelLink(const ModelLink& link);

// The message shown for a link that cannot be followed.
QString ModelLinkMessage(const QString& target, const QString& reason);
inline constexpr char kModelLinkTitle[] = QT_TRANSLATE_NOOP("UserModel", "Ссылка на модель");

// The models installed with the program, found from the folder of the
// running executable (bin/ or libexec/vantelo/); empty when there is none.
QString InstalledModelsFolder();

// The file of model `name`: in "models" beside `bookFile`, else in the
// installed models; empty when neither has it.
QString FindLinkedModel(const QString& name, const QString& bookFile);

}  // namespace vantelo

namespace vantelo {

// The model of a link read from its file with the link's parameters set,
// not started; or why it cannot be (no such file, an error in the file, a
// parameter the model lacks or one outside its range).
std::variant<std::unique_ptr<Model>, LinkError> OpenLinkedModel(const ModelLink& link,
                                                                const QString& bookFile);

}  // namespace vantelo
