// The book's example links: any text is either a link within the examples'
// bounds, with finite values and distinct boxes, or a reason; never a crash.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <variant>

#include "window_logic/example_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString target =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const vantelo::ExampleLinkParse parsed = vantelo::ParseExampleLink(target);
  if (const auto* error = std::get_if<vantelo::LinkError>(&parsed)) {
    if (error->reason.isEmpty()) {
      std::abort();  // a refusal always says why
    }
    return 0;
  }
  const auto& link = std::get<vantelo::ExampleLink>(parsed);
  if (link.example < 0 || !vantelo::FindExample(link.example).linked) {
    std::abort();
  }
  if (link.slider && (*link.slider < 0 || *link.slider > 100)) {
    std::abort();
  }
  std::set<vantelo::LinkBox> boxes;
  for (const auto& [box, value] : link.boxes) {
    if (!std::isfinite(value) || !boxes.insert(box).second) {
      std::abort();
    }
  }
  return 0;
}
