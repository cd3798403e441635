/*
 * Keeps two stacks of document positions. Leave pushes the place left and empties the forward
 * stack, while Back and Forward each move the current place onto the opposite stack.
 */
#include "app/book_history.h"

namespace vantelo {
namespace {

// A long session of reading keeps no more places than this.
constexpr std::size_t kMaxPlaces = 100;

}  // namespace

void BookHistory::Leave(int place) {
  // A place left twice in a row is kept once, and beyond 100 places the oldest is dropped.
  if (back_.empty() || back_.back() != place) {
    back_.push_back(place);
  }
  if (back_.size() > kMaxPlaces) {
    back_.erase(back_.begin());
  }
  forward_.clear();
}

std::optional<int> BookHistory::Back(int here) {
  if (back_.empty()) {
    return std::nullopt;
  }
  const int place = back_.back();
  back_.pop_back();
  forward_.push_back(here);
  return place;
}

std::optional<int> BookHistory::Forward(int here) {
  if (forward_.empty()) {
    return std::nullopt;
  }
  const int place = forward_.back();
  forward_.pop_back();
  back_.push_back(here);
  return place;
}

void BookHistory::Clear() {
  back_.clear();
  forward_.clear();
}

}  // namespace vantelo
