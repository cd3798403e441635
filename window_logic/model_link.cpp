/*
 * Parses a "vantelo:model/" link target into a ModelLink, describes it in words, and opens the
 * named model file with the link's parameters set. ParseModelLink normalises the target and checks
 * the name. It then reads each "&"-separated pair through ReadLinkParameter, handing "start" to
 * ReadStartValue and other keys to LinkNumber; the first fault returns a LinkError.
 * OpenLinkedModel finds NAME.toml through FindLinkedModel, which tries the "models" folder beside
 * the book before InstalledModelsFolder, then applies the parameters in link order.
 */
#include "window_logic/model_link.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/number_text.h"

namespace vantelo {
namespace {

const QString kPrefix = QStringLiteral("vantelo:model/");

LinkError Fault(const QString& reason) {
  return LinkError{reason};
}

}  // namespace

bool IsModelLink(const QString& target) {
  QString text = target.trimmed();
  text.replace(QStringLiteral("vantelo://"), QStringLiteral("vantelo:"), Qt::CaseInsensitive);
  return text.startsWith(kPrefix, Qt::CaseInsensitive);
}

ModelLinkParse ParseModelLink(const QString& target) {
  QString text = target.trimmed();
  text.replace(QStringLiteral("vantelo://"), QStringLiteral("vantelo:"), Qt::CaseInsensitive);
  if (!text.startsWith(kPrefix, Qt::CaseInsensitive)) {
    return Fault(
        QCoreApplication::translate("UserModel", "ссылка на модель начинается с «vantelo:model/»"));
  }
  const QString rest = text.mid(kPrefix.size());
  if (rest.contains(u'#')) {
    return Fault(QCoreApplication::translate("UserModel", "в ссылке на модель не бывает «#»"));
  }
  const qsizetype question = rest.indexOf(u'?');
  // Only the part before "?" is the name, and it is decoded before the pattern check, so a
  // percent-encoded name must still pass the pattern; when decoding fails the message quotes the
  // raw text instead.
  const std::optional<QString> name = DecodeLinkPart(question < 0 ? rest : rest.left(question));
  // One to 100 letters, digits, "_" or "-", so neither "/" nor "." can reach the file lookup and
  // lead it out of its folder.
  static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]{1,100}$"));
  if (!name || !plainName.match(*name).hasMatch()) {
    return Fault(QCoreApplication::translate(
                     "UserModel", "имя модели — латинские буквы, цифры, «_» и «-», а не «%1»")
                     .arg(name.value_or(rest.left(question))));
  }
  ModelLink link;
  link.name = *name;
  if (question < 0) {
    return link;
  }
  // ReadStartValue uses this flag to notice a second "start" key, which the duplicate scan below
  // never sees because "start" is not stored in parameters.
  bool startSeen = false;
  for (const QString& pair : rest.mid(question + 1).split(u'&')) {
    const std::variant<LinkParameter, LinkError> read = ReadLinkParameter(pair);
    if (const auto* error = std::get_if<LinkError>(&read)) {
      return *error;
    }
    const auto& [key, value] = std::get<LinkParameter>(read);
    if (key == u"start") {
      if (const std::optional<LinkError> error = ReadStartValue(value, startSeen, link.start)) {
        return *error;
      }
      continue;
    }
    // A linear scan over keys already kept rejects a repeat: "?a=1&a=2" fails on the second "a"
    // even though both values are numbers.
    for (const auto& [earlier, v] : link.parameters) {
      if (earlier == key) {
        return Fault(QCoreApplication::translate("UserModel", "параметр %1 задан дважды").arg(key));
      }
    }
    const std::optional<double> v = LinkNumber(value);
    if (!v) {
      return Fault(
          QCoreApplication::translate("UserModel", "«%1» для %2 — не число").arg(value, key));
    }
    link.parameters.emplace_back(key, *v);
  }
  return link;
}

QString DescribeModelLink(const ModelLink& link) {
  QStringList parts = {QCoreApplication::translate("UserModel", "модель %1").arg(link.name)};
  for (const auto& [name, value] : link.parameters) {
    parts << QStringLiteral("%1 = %2").arg(name, NumToText(value));
  }
  if (link.start) {
    parts << QCoreApplication::translate("UserModel", "пуск");
  }
  return parts.join(QStringLiteral("; "));
}

QString ModelLinkMessage(const QString& target, const QString& reason) {
  return QCoreApplication::translate("UserModel", "Ссылку на модель нельзя выполнить:\n%1\n\n%2")
      .arg(target, reason);
}

QString InstalledModelsFolder() {
  const QDir here(QCoreApplication::applicationDirPath());
  // Tried in this order: one level up suits an executable in bin/, two levels up one in
  // libexec/vantelo/; the first existing folder wins.
  for (const QString& relative :
       {QStringLiteral("../share/vantelo/models"), QStringLiteral("../../share/vantelo/models")}) {
    if (QFileInfo(here.filePath(relative)).isDir()) {
      return QDir::cleanPath(here.filePath(relative));
    }
  }
  return {};
}

QString FindLinkedModel(const QString& name, const QString& bookFile) {
  const QString file = name + QStringLiteral(".toml");
  QStringList folders;
  if (!bookFile.isEmpty()) {
    // The book's own folder goes first, so a model beside the book shadows an installed model of
    // the same name.
    folders << QFileInfo(bookFile).dir().filePath(QStringLiteral("models"));
  }
  if (const QString installed = InstalledModelsFolder(); !installed.isEmpty()) {
    folders << installed;
  }
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(file);
    if (QFileInfo(path).isFile()) {
      return path;
    }
  }
  return {};
}

std::variant<std::unique_ptr<Model>, LinkError> OpenLinkedModel(const ModelLink& link,
                                                                const QString& bookFile) {
  const QString path = FindLinkedModel(link.name, bookFile);
  if (path.isEmpty()) {
    return Fault(QCoreApplication::translate("UserModel",
                                             "нет файла модели %1.toml ни в папке models рядом с "
                                             "книгой, ни среди установленных моделей")
                     .arg(link.name));
  }
  std::unique_ptr<Model> model;
  try {
    model = Model::FromFile(path);
  } catch (const ModelFileError& error) {
    return Fault(error.Text());
  }
  // The first parameter the model refuses ends the open; the partly set model is discarded with
  // the returned error.
  for (const auto& [name, value] : link.parameters) {
    if (const std::optional<QString> error = model->SetParameter(name, value)) {
      return Fault(*error);
    }
  }
  return model;
}

}  // namespace vantelo
