#pragma once
// Multicast events: any number of handlers (methods bound to an object)
// subscribed to one event; firing calls each in order of subscription.
//
// An event type is a TMethode<Tag, Signature>: the tag keeps two event types
// with the same arguments apart (the process-wide manager holds one event per
// type). A method is compared by code and object:
//   using TMonEvent = TMethode<struct TMonEventTag, void(int)>;
//   evenement.Add(TMonEvent::De<&TAbonne::SurMonEvent>(this));
//
// Firing walks the subscriptions present when it starts; one removed during
// the firing is not called any more and does not disturb the others; one
// added during the firing waits for the next one. A handler that raises
// stops the firing and the exception propagates.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ObjetInterfacable.h"

namespace core {

template <class Tag, class Signature>
class TMethode;

template <class Tag, class R, class... A>
class TMethode<Tag, R(A...)> {
 public:
  using TTrampoline = R (*)(void*, A...);

  TMethode() = default;
  TMethode(void* AObjet, TTrampoline ACode) : FObjet(AObjet), FCode(ACode) {}

  // A member function M of C bound to AObjet.
  template <auto M, class C>
  static TMethode De(C* AObjet) {
    return TMethode(static_cast<void*>(AObjet),
                    [](void* o, A... args) -> R { return (static_cast<C*>(o)->*M)(std::forward<A>(args)...); });
  }
  // A free function (no object).
  template <auto F>
  static TMethode DeFonction() {
    return TMethode(nullptr, [](void*, A... args) -> R { return F(std::forward<A>(args)...); });
  }

  R operator()(A... args) const { return FCode(FObjet, std::forward<A>(args)...); }
  explicit operator bool() const { return FCode != nullptr; }
  void* Objet() const { return FObjet; }

  friend bool operator==(const TMethode& a, const TMethode& b) { return a.FCode == b.FCode && a.FObjet == b.FObjet; }

 private:
  void* FObjet = nullptr;
  TTrampoline FCode = nullptr;
};

// The part of every multicast event that does not depend on its type.
class TMulticastEvent_ : public TObject {
 public:
  // Nested: firing is suppressed while the count is above 0 (it may go below).
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  Integer DisableCount() const { return FDisableCount; }

 protected:
  Integer FDisableCount = 0;
};

template <class T>
class TMulticastEvent;

template <class Tag, class R, class... A>
class TMulticastEvent<TMethode<Tag, R(A...)>> : public TMulticastEvent_ {
 public:
  using TEvenement = TMethode<Tag, R(A...)>;

  // Appends, even when already subscribed.
  void Add(const TEvenement& AMethod) { FHandlers.push_back(std::make_shared<TAbonnement>(TAbonnement{AMethod})); }
  // Removes the first subscription equal to AMethod; its former index or -1.
  Integer Remove(const TEvenement& AMethod) {
    const Integer i = IndexOf(AMethod);
    if (i < 0) return -1;
    FHandlers[static_cast<size_t>(i)]->FActif = false;
    FHandlers.erase(FHandlers.begin() + i);
    return i;
  }
  Integer IndexOf(const TEvenement& AMethod) const {
    for (size_t i = 0; i < FHandlers.size(); ++i)
      if (FHandlers[i]->FMethode == AMethod) return static_cast<Integer>(i);
    return -1;
  }
  Integer Count() const { return static_cast<Integer>(FHandlers.size()); }

  // Fires the event.
  void Invoke(A... args) {
    if (FDisableCount > 0 || FHandlers.empty()) return;
    const auto abonnes = FHandlers;  // the subscriptions at the start
    for (const auto& a : abonnes)
      if (a->FActif) a->FMethode(args...);
  }
  void operator()(A... args) { Invoke(args...); }

 private:
  struct TAbonnement {
    TEvenement FMethode;
    bool FActif = true;
  };
  std::vector<std::shared_ptr<TAbonnement>> FHandlers;
};

// One multicast event per event type, created on first demand and freed with
// the manager.
class TMulticastEventsManager : public TObject {
 public:
  template <class T>
  TMulticastEvent<T>& Event() {
    auto& e = FMultiCastEventDict[std::type_index(typeid(T))];
    if (!e) e = std::make_unique<TMulticastEvent<T>>();
    return static_cast<TMulticastEvent<T>&>(*e);
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<TMulticastEvent_>> FMultiCastEventDict;
};

// The notification of an object to its listeners.
using TNotifyEvent = TMethode<struct TNotifyEventTag, void(TObject* Sender)>;

}  // namespace core
