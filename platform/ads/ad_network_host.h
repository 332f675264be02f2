// AdNetworkHost: the scene object that keeps the advertising network
// running: when it wakes it makes the network current and plugs it into
// the engine (so its events arrive at the start of each frame); when it
// goes, it takes both back. The desktop network is the house network,
// unless a test handed it another before the object woke.
#pragma once

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/engine/component.h"

namespace pouty {

class AdNetworkHost : public Component {
 public:
  int houseCreatives = 0;  // full-screen house ads the desktop network rotates

  AdNetworkHost();
  ~AdNetworkHost() override;
  void Use(std::unique_ptr<AdNetwork> network);
  AdNetwork* network() const { return network_.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Release();
  std::unique_ptr<AdNetwork> network_;
  Engine* engine_ = nullptr;
};

}  // namespace pouty
