/*
 * Opens the --csv and --png files and the report on standard output before a run, and commits all
 * of them after it. Each failure is reported on stderr.
 */
#include "tools/sim_outputs.h"

#include <cstdio>
#include <utility>

#include "tools/sim_names.h"

namespace vantelo {

std::optional<QString> SimOutputs::Open(const QString& csvPath, const QString& pngPath) {
  // Pointer pairs let one loop body treat both files. The first file that cannot be opened ends
  // Open before the report is opened; a file already emplaced stays in its optional.
  for (const auto& [path, file] : {std::pair{&csvPath, &csv}, std::pair{&pngPath, &png}}) {
    if (!path->isNull()) {
      file->emplace(*path);
      if (!(*file)->Open()) {
        return VanteloSim::tr("не удаётся записать \"%1\": %2").arg(*path, (*file)->Error());
      }
    }
  }
  // The report's path is "-", which OutputFile::Open maps to standard output and always accepts,
  // so its result is not checked.
  report.Open();
  return std::nullopt;
}

bool SimOutputs::Commit() {
  bool ok = true;
  // A null entry is an output not asked for. The report comes last, and every file is committed
  // even after an earlier one fails, so each failure gets its own line.
  for (OutputFile* file : {csv ? &*csv : nullptr, png ? &*png : nullptr, &report}) {
    if (file != nullptr && !file->Commit()) {
      // The report is named in words; files are named by their quoted paths.
      const QString name = file == &report ? VanteloSim::tr("в стандартный вывод")
                                           : QLatin1Char('"') + file->Path() + QLatin1Char('"');
      const QByteArray line = VanteloSim::tr("vantelo-sim: не удаётся записать %1: %2\n")
                                  .arg(name, file->Error())
                                  .toUtf8();
      // Written straight to stderr, since stdout is itself one of the outputs that may have
      // failed.
      std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
      ok = false;
    }
  }
  return ok;
}

}  // namespace vantelo
