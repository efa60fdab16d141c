#pragma once
// Marks a button that handles press-and-hold itself: no drag forwarder is added to it,
// so a drag that starts on it does not scroll the view around it.
class IPressHoldBehaviour {
 public:
  virtual ~IPressHoldBehaviour() = default;

 protected:
  IPressHoldBehaviour() = default;
  IPressHoldBehaviour(const IPressHoldBehaviour&) = default;
  IPressHoldBehaviour& operator=(const IPressHoldBehaviour&) = default;
};
