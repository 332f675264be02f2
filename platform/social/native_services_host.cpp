#include "platform/social/native_services_host.h"

#include "platform/engine/time.h"
#include "platform/social/local_services.h"

namespace pouty {

NativeServicesHost::NativeServicesHost() = default;

NativeServicesHost::~NativeServicesHost() {
  Detach();
  if (NativeServices::Current() == services_.get()) NativeServices::SetCurrent(nullptr);
}

void NativeServicesHost::Detach() {
  if (flusher_.engine) flusher_.engine->RemoveSystem(&flusher_);
  flusher_.engine = nullptr;
}

void NativeServicesHost::Flush() {
  if (services_) services_->Flush();
}

void NativeServicesHost::Use(std::unique_ptr<NativeServices> services) { services_ = std::move(services); }

LocalServices* NativeServicesHost::local() const { return dynamic_cast<LocalServices*>(services_.get()); }

void NativeServicesHost::Awake() {
  if (!services_) services_ = std::make_unique<LocalServices>(LocalServices::Options::FromSettings());
  NativeServices::SetCurrent(services_.get());
  flusher_.host = this;
  flusher_.engine = Engine::Current();
  if (flusher_.engine) flusher_.engine->AddSystem(&flusher_);
}

void NativeServicesHost::Update() {
  services_->Poll(Time::unscaledTime());
  if (LocalServices* l = local()) l->toasts().Update(Time::unscaledDeltaTime());
}

void NativeServicesHost::OnDestroy() {
  Detach();
  if (!services_) return;
  // The backend stays current until this component is freed, which the
  // engine does after every OnDestroy of the teardown ran; its destructor
  // flushes what those later hooks set.
  services_->Flush();
}

}  // namespace pouty
