// Links from the book to model files: what a link says, what it may not say,
// and where its file is found.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "window_logic/model_link.h"

namespace vantelo {
namespace {

// Outer spaces are trimmed and "Model" matches in any case. "0,5" reads as 0.5. Parameters are
// kept in link order, and start is not counted among them.
TEST(ModelLink, ReadsNameParametersAndStart) {
  const ModelLinkParse parsed =
      ParseModelLink(QStringLiteral(" vantelo:Model/pendulum?angle=60&L=0,5&start=1 "));
  ASSERT_TRUE(std::holds_alternative<ModelLink>(parsed))
      << std::get<LinkError>(parsed).reason.toStdString();
  const ModelLink& link = std::get<ModelLink>(parsed);
  EXPECT_EQ(link.name, QStringLiteral("pendulum"));
  ASSERT_EQ(link.parameters.size(), 2u);
  EXPECT_EQ(link.parameters[0], std::make_pair(QStringLiteral("angle"), 60.0));
  EXPECT_EQ(link.parameters[1], std::make_pair(QStringLiteral("L"), 0.5));
  EXPECT_TRUE(link.start);
  EXPECT_TRUE(IsModelLink(QStringLiteral("vantelo://model/x")));
  EXPECT_FALSE(IsModelLink(QStringLiteral("vantelo:example/3")));
}

// Each refused target must come with a non-empty reason. A name must not reach outside its folder,
// even through an encoded slash.
TEST(ModelLink, RefusesWhatCannotBeFollowed) {
  for (const char* target : {
           "vantelo:model/",                   // no name
           "vantelo:model/../secret",          // another folder
           "vantelo:model/a%2Fb",              // the same, encoded
           "vantelo:model/p?k=1&k=2",          // a parameter twice
           "vantelo:model/p?k=abc",            // not a number
           "vantelo:model/p?k",                // no value
           "vantelo:model/p?start=2",          // start is 0 or 1
           "vantelo:model/p?start=1&start=0",  // start twice
           "vantelo:model/p#x",                // a fragment
       }) {
    const ModelLinkParse parsed = ParseModelLink(QString::fromUtf8(target));
    ASSERT_TRUE(std::holds_alternative<LinkError>(parsed)) << target;
    EXPECT_FALSE(std::get<LinkError>(parsed).reason.isEmpty()) << target;
  }
}

// The model file is looked up as models/<name>.toml beside the book's path. The book file itself
// is never written here. Parameter 0 is k, which the link sets to 2.
TEST(ModelLink, FileBesideTheBookIsOpenedWithTheLinksParameters) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("models")));
  QFile file(dir.filePath(QStringLiteral("models/decay.toml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[parameters]\nk = { default = 1, min = 0, max = 5 }\n[state]\nx = 1\n"
      "[derivatives]\nx = \"-k*x\"\n[run]\nstep = 0.1\n");
  file.close();
  const QString book = dir.filePath(QStringLiteral("book.oco"));

  auto open = [&](const char* target) {
    // std::get assumes the parse succeeded. Every target passed to this lambda parses as a link.
    return OpenLinkedModel(std::get<ModelLink>(ParseModelLink(QString::fromUtf8(target))), book);
  };
  const auto good = open("vantelo:model/decay?k=2");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Model>>(good));
  EXPECT_EQ(std::get<std::unique_ptr<Model>>(good)->Parameter(0), 2.0);
  for (const char* bad :
       {"vantelo:model/decay?k=7", "vantelo:model/decay?q=1", "vantelo:model/nothing"}) {
    const auto opened = open(bad);
    ASSERT_TRUE(std::holds_alternative<LinkError>(opened)) << bad;
  }
}

}  // namespace
}  // namespace vantelo
