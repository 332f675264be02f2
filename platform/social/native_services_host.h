// NativeServicesHost: the scene object that keeps the native services
// running: it makes the backend current when it wakes (the desktop one from
// the settings, unless a test handed it another), polls it every frame,
// counts down its toasts, and flushes it at pause and quit (after every
// component had the event, so the save store's pause save goes out with it)
// and at teardown.
#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/social/native_services.h"

namespace pouty {

class LocalServices;

class NativeServicesHost : public Component {
 public:
  NativeServicesHost();
  ~NativeServicesHost() override;

  // Before the object wakes: use this backend instead of the desktop one.
  void Use(std::unique_ptr<NativeServices> services);
  NativeServices* services() const { return services_.get(); }
  // The desktop backend when that is what runs; nullptr otherwise.
  LocalServices* local() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Hears pause and quit after the components.
  struct Flusher : EngineSystem {
    NativeServicesHost* host = nullptr;
    Engine* engine = nullptr;
    void OnApplicationPause(bool paused) override {
      if (paused) host->Flush();
    }
    void OnApplicationQuit() override { host->Flush(); }
  };
  void Flush();
  void Detach();
  std::unique_ptr<NativeServices> services_;
  Flusher flusher_;
};

}  // namespace pouty
