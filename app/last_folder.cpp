/*
 * One folder string per process, shared by reference through a function-local static.
 */
#include "app/last_folder.h"

namespace vantelo {

QString& LastFolder() {
  static QString folder;
  return folder;
}

}  // namespace vantelo
