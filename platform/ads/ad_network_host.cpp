/*
 * Owns one network and lends raw pointers to it to the process-wide slot and the engine, so both
 * loans must be ended before the network is freed.
 */
#include "platform/ads/ad_network_host.h"

#include "platform/ads/house_ad_network.h"
#include "platform/engine/engine.h"

namespace pouty {

AdNetworkHost::AdNetworkHost() = default;
AdNetworkHost::~AdNetworkHost() { Release(); }

void AdNetworkHost::Use(std::unique_ptr<AdNetwork> network) { network_ = std::move(network); }

void AdNetworkHost::Awake() {
  if (!network_) network_ = std::make_unique<HouseAdNetwork>(houseCreatives);
  AdNetwork::SetCurrent(network_.get());
  engine_ = Engine::Current();
  if (engine_) engine_->AddSystem(network_.get());
}

void AdNetworkHost::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor; the second call finds no network and returns.
void AdNetworkHost::Release() {
  if (!network_) return;
  if (AdNetwork::Current() == network_.get()) AdNetwork::SetCurrent(nullptr);
  // The saved engine pointer is followed only while that engine is still the current one, as it
  // may have gone first.
  if (engine_ && Engine::Current() == engine_) engine_->RemoveSystem(network_.get());
  engine_ = nullptr;
  network_.reset();
}

}  // namespace pouty
