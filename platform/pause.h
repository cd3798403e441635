#pragma once

namespace vantelo {

// Blocks the calling thread; the truck example waits after each step.
class Pause {
 public:
  virtual ~Pause() = default;
  virtual void Sleep(int milliseconds) = 0;
};

// The real pause of the viewer: the calling thread sleeps.
class ThreadPause : public Pause {
 public:
  void Sleep(int milliseconds) override;
};

}  // namespace vantelo
