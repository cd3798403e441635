#pragma once

// The way back and forward through the book, as a browser keeps it: each jump
// (a link, a contents entry, "Открыть в книге", a find) keeps the place it
// left; going back keeps the place one comes from for going forward again.
// Places are positions in the document.

#include <optional>
#include <vector>

namespace vantelo {

class BookHistory {
 public:
  // A jump from `place`: what lay ahead is forgotten.
  void Leave(int place);
  std::optional<int> Back(int here);
  std::optional<int> Forward(int here);
  bool CanGoBack() const { return !back_.empty(); }
  bool CanGoForward() const { return !forward_.empty(); }
  // Another book: its places mean nothing here.
  void Clear();

 private:
  std::vector<int> back_;
  std::vector<int> forward_;
};

}  // namespace vantelo
