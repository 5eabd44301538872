#pragma once
// The interfaced object model: the root object, reference-counted interfaces
// identified by GUID, the intrusive reference TRef<I>, and TObjetInterfacable,
// an object whose lifetime is either owned (its creator frees it) or detached
// (it frees itself on the release that brings its count to 0), and which can
// be aggregated into a container that then answers its counting and queries.
//
// Interfaces derive *virtually* from IInterface, so an object has exactly one
// IInterface sub-object whatever the number of interfaces it implements: a
// pointer comparison of two IInterface* is an identity test.
//
// Reference counts are plain integers: an object is used by one thread at a
// time.
#include <cstddef>
#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Types.h"

namespace core {

// Results of QueryInterface, as the COM-style contract gives them.
inline constexpr Integer S_OK = 0;
inline constexpr Integer E_NOINTERFACE = static_cast<Integer>(0x80004002u);

namespace detail {
constexpr int ChiffreHex(char c) {
  return (c >= '0' && c <= '9') ? c - '0'
         : (c >= 'a' && c <= 'f') ? c - 'a' + 10
         : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                  : throw "chiffre hexadecimal invalide";
}
constexpr uint32_t LireHex(const char* t, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v * 16 + static_cast<uint32_t>(ChiffreHex(t[i]));
  return v;
}
}  // namespace detail

// A GUID literal "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" usable at compile
// time, so that interface identities need no dynamic initialisation.
constexpr TGUID GuidDe(const char (&t)[39]) {
  if (t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-')
    throw "GUID mal forme";
  TGUID g;
  g.D1 = detail::LireHex(t + 1, 8);
  g.D2 = static_cast<uint16_t>(detail::LireHex(t + 10, 4));
  g.D3 = static_cast<uint16_t>(detail::LireHex(t + 15, 4));
  g.D4[0] = static_cast<uint8_t>(detail::LireHex(t + 20, 2));
  g.D4[1] = static_cast<uint8_t>(detail::LireHex(t + 22, 2));
  for (int i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<uint8_t>(detail::LireHex(t + 25 + 2 * i, 2));
  return g;
}

struct IInterface;

// The root of every object of the framework. AfterConstruction runs once the
// most-derived constructor has completed (the factories below call it);
// BeforeDestruction runs before the first destructor when the object is freed
// through Liberer (it may be called more than once).
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // The class name without namespace, as the traces and messages show it.
  String ClassName() const;

  // The object's IInterface, nil when it has none. Interfaced objects answer
  // without a run-time cast.
  virtual IInterface* InterfaceObjet();
};

// Frees an object: BeforeDestruction, then delete. Nothing for nullptr.
void Liberer(TObject* AObjet);

// dynamic_cast<C*>(AObjet), remembering on each thread the offset found for
// the last dynamic type seen: a cast through virtual bases compares type
// names at every step, and the hot callers see one type over and over. The
// offset is fixed by the complete type's layout (TObject is a single base).
template <class C>
C* ObjetComme(TObject* AObjet) {
  if (!AObjet) return nullptr;
  struct TDernier {
    const std::type_info* Type = nullptr;
    std::ptrdiff_t Decalage = 0;
    bool Convertible = false;
  };
  thread_local TDernier dernier;
  const std::type_info* type = &typeid(*AObjet);
  if (type != dernier.Type) {
    C* c = dynamic_cast<C*>(AObjet);
    dernier.Convertible = c != nullptr;
    dernier.Decalage = c ? reinterpret_cast<char*>(c) - reinterpret_cast<char*>(AObjet) : 0;
    dernier.Type = type;
    return c;
  }
  return dernier.Convertible ? reinterpret_cast<C*>(reinterpret_cast<char*>(AObjet) + dernier.Decalage) : nullptr;
}

// Deleter for std::unique_ptr that goes through Liberer. It takes over from
// the default deleter, so what Creer makes can be held either way.
struct TLibereur {
  TLibereur() = default;
  template <class T>
  TLibereur(std::default_delete<T>) noexcept {}
  void operator()(TObject* AObjet) const { Liberer(AObjet); }
};

// An owned object, freed through Liberer. What Creer makes converts to it.
template <class T>
using TPossede = std::unique_ptr<T, TLibereur>;

// Moves an owned object to the derived type C when it is one; otherwise
// leaves AObjet holding it (so that it is freed) and gives nil.
template <class C>
TPossede<C> PossedeComme(TPossede<TObject>& AObjet) {
  C* c = ObjetComme<C>(AObjet.get());
  if (c) AObjet.release();
  return TPossede<C>(c);
}

// Makes an owned object and completes its construction. An object whose
// AfterConstruction throws is freed (without BeforeDestruction: it was never
// complete).
template <class T, class... A>
std::unique_ptr<T> Creer(A&&... args) {
  std::unique_ptr<T> o(new T(std::forward<A>(args)...));
  o->AfterConstruction();
  return o;
}

struct IInterface {
  static constexpr TGUID IID = GuidDe("{00000000-0000-0000-C000-000000000046}");
  // On success stores the requested interface, with a reference added, as a
  // void* that is a pointer to that interface type.
  virtual Integer QueryInterface(const TGUID& AIID, void** AObjet) = 0;
  virtual Integer AddRef() = 0;
  virtual Integer Release() = 0;

 protected:
  ~IInterface() = default;  // never deleted through an interface
};

// Intrusive counted reference to an interface (or to an object implementing
// IInterface). Copy adds a reference, destruction releases it.
template <class I>
class TRef {
 public:
  TRef() noexcept = default;
  TRef(std::nullptr_t) noexcept {}
  TRef(I* p) noexcept : FP(p) {
    if (FP) FP->AddRef();
  }
  TRef(const TRef& o) noexcept : TRef(o.FP) {}
  TRef(TRef&& o) noexcept : FP(std::exchange(o.FP, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  TRef(const TRef<J>& o) noexcept : TRef(static_cast<I*>(o.Get())) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  TRef(TRef<J>&& o) noexcept : FP(static_cast<I*>(o.Abandonner())) {}
  ~TRef() {
    if (FP) FP->Release();
  }
  TRef& operator=(TRef o) noexcept {
    std::swap(FP, o.FP);
    return *this;
  }

  // Takes over a reference already counted (a QueryInterface result).
  static TRef Adopter(I* p) noexcept {
    TRef r;
    r.FP = p;
    return r;
  }
  // Gives up the pointer without releasing it.
  I* Abandonner() noexcept { return std::exchange(FP, nullptr); }
  void Reset() noexcept { TRef().Echanger(*this); }
  void Echanger(TRef& o) noexcept { std::swap(FP, o.FP); }

  I* Get() const noexcept { return FP; }
  I* operator->() const noexcept { return FP; }
  I& operator*() const noexcept { return *FP; }
  explicit operator bool() const noexcept { return FP != nullptr; }

  friend bool operator==(const TRef& a, const TRef& b) noexcept { return a.FP == b.FP; }
  friend bool operator==(const TRef& a, std::nullptr_t) noexcept { return a.FP == nullptr; }
  friend bool operator==(const TRef& a, const I* b) noexcept { return a.FP == b; }

 private:
  I* FP = nullptr;
};

// Asks a source for the interface J; nil when it does not offer it.
template <class J>
TRef<J> Interroger(IInterface* ASource) {
  void* p = nullptr;
  if (ASource && ASource->QueryInterface(J::IID, &p) == S_OK && p) return TRef<J>::Adopter(static_cast<J*>(p));
  return {};
}
template <class J, class I>
TRef<J> Interroger(const TRef<I>& ASource) {
  return Interroger<J>(static_cast<IInterface*>(ASource.Get()));
}
template <class J>
bool Supporte(IInterface* ASource) {
  return static_cast<bool>(Interroger<J>(ASource));
}

// Hands an owned object over to a counted reference: an owned interfaced
// object is detached so that its last reference frees it. Nil, leaving
// AObjet holding it (and so freeing it), when no reference could free it.
TRef<IInterface> AdopterEnReference(TPossede<TObject>& AObjet);

// Makes a detached object, completes its construction and hands it over in a
// counted reference: it is freed when the last reference goes. A class whose
// constructor makes owned objects is detached here, since no owner would
// ever free it; one made inside a container lives as its container says.
// Only an interfaced object frees itself on its last release: a counted
// reference to any other object (one whose AddRef and Release count
// nothing) would never free it, so CreerRef refuses it; Creer owns it.
class TObjetInterfacable;
template <class T>
inline constexpr bool EstCompteParReferences = std::is_base_of_v<TObjetInterfacable, T>;
template <class T, class... A>
TRef<T> CreerRef(A&&... args) {
  static_assert(EstCompteParReferences<T>,
                "CreerRef: the type is not reference counted (not a TObjetInterfacable); own it with Creer");
  TRef<T> r(Creer<T>(std::forward<A>(args)...).release());
  if constexpr (EstCompteParReferences<T>) {
    if (!r->EstDetache() && !r->Conteneur()) r->Detacher();
  }
  return r;
}

struct IAvecConteneur : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual bool SetConteneur(IInterface* AConteneur) = 0;
};

struct IInterfaceExtensible : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool Etendre(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

// Reference-counted object that may delegate to a container (not counted:
// the container must outlive it). Subclasses announce their interfaces by
// overriding GetInterfacePropre with Offrir<I1, I2...>(this, ...) followed by
// the inherited lookup. A destructor that takes or drops references on its
// own object calls BeforeDestruction first.
class TObjetInterfacable : public TObject, public virtual IAvecConteneur {
 public:
  explicit TObjetInterfacable(bool ADetacher = false);
  TObjetInterfacable(IInterface* AConteneur, bool ADetacher);
  ~TObjetInterfacable() override;

  Integer QueryInterface(const TGUID& AIID, void** AObjet) final;
  IInterface* InterfaceObjet() final { return static_cast<IAvecConteneur*>(this); }
  Integer AddRef() override;
  Integer Release() override;
  bool SetConteneur(IInterface* AConteneur) override;

  // Owned -> detached; frees the object at once when nothing references it.
  void Detacher();

  void AfterConstruction() override;
  void BeforeDestruction() override;

  bool DestructionEnCours() const { return FDestructionEnCours; }
  bool EstDetache() const { return FDetruireSiNonReference; }
  bool EstConstruit() const { return FConstruit; }
  Integer CompteurReferences() const { return FCompteurReferences; }
  IInterface* Conteneur() const { return FConteneur; }

 protected:
  // The object's own interfaces (not the container's); adds a reference on
  // success.
  virtual bool GetInterfacePropre(const TGUID& AIID, void** AObjet);

  // Answers AIID when it is one of Is..., with a reference added.
  template <class... Is, class Self>
  static bool Offrir(Self* self, const TGUID& AIID, void** AObjet) {
    const bool trouve = ((AIID == Is::IID && (*AObjet = static_cast<Is*>(self), true)) || ...);
    if (trouve) self->AddRef();
    return trouve;
  }

  // Drops one reference without ever freeing this object.
  void RelacherSansDetruire();

 private:
  Integer FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;
  bool FDetruireSiNonReference = false;
  bool FConstruit = false;
  bool FDestructionEnCours = false;
  // Set by the destructor when a release through the container freed this
  // object, so the release that triggered it no longer touches it.
  bool* FTemoinDestruction = nullptr;
};

// Object to which extensions (contained objects) answering further
// interfaces can be attached at run time.
class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  bool Etendre(const TGUID& AGuid, IAvecConteneur* AExtension) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  struct TExtension {
    void* FInterface;     // the extension's AGuid interface, not counted
    IInterface* FObjet;   // the same object, to release it
  };
  std::unique_ptr<std::map<TGUID, TExtension>> FAssociations;
};

// List of objects that may own (and then free) its items.
class TListeObjets : public TObject {
 public:
  explicit TListeObjets(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TListeObjets() override;

  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TObject* operator[](Integer AIndex) const { return FItems[static_cast<size_t>(AIndex)]; }
  Integer Add(TObject* AObjet);
  Integer IndexOf(const TObject* AObjet) const;
  // Removes the first occurrence, freeing it when owned; its former index or -1.
  Integer Remove(TObject* AObjet);
  // Removes the first (or, from the end, the last) occurrence without freeing
  // it; nullptr when absent.
  TObject* Extract(TObject* AObjet, bool ADepuisLaFin = false);
  // Removes the item at AIndex (out of range raises), freeing it when owned.
  // The item leaves the list before it is freed.
  void Delete(Integer AIndex);
  void Clear();
  // Drops the nullptr slots.
  void Pack();
  void SetItem(Integer AIndex, TObject* AObjet) { FItems.at(static_cast<size_t>(AIndex)) = AObjet; }
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool AValeur) { FOwnsObjects = AValeur; }

 private:
  std::vector<TObject*> FItems;
  bool FOwnsObjects;
};

// List of interfaces holding a counted reference on each; identity is the
// IInterface pointer.
class TListeInterfaces : public TObject {
 public:
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  IInterface* operator[](Integer AIndex) const { return FItems[static_cast<size_t>(AIndex)].Get(); }
  Integer Add(IInterface* AInterface);
  Integer IndexOf(const IInterface* AInterface) const;
  // Removes the first occurrence; its former index or -1.
  Integer Remove(IInterface* AInterface);
  void Delete(Integer AIndex);  // out of range raises
  void Clear();

 private:
  std::vector<TRef<IInterface>> FItems;
};

// Object list that offers interfaces without counting: its lifetime is never
// governed by references. It holds a counted reference on its container.
class TListeObjetsInterfacable : public TListeObjets, public virtual IInterface {
 public:
  TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur);
  ~TListeObjetsInterfacable() override;

  Integer QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer AddRef() override { return 1; }
  Integer Release() override { return 1; }

 protected:
  virtual bool GetInterfacePropre(const TGUID& AIID, void** AObjet);

 private:
  TRef<IInterface> FConteneur;
};

// Base of classes used only through class (static) operations.
class TClasseNonInstanciable {};

// An ordered list of finalisers: each is called once, oldest registration
// first; a finaliser may register itself again to be called later, at most
// N + 101 calls in all for N registered at the start. Exceptions are
// swallowed.
class TListeFinalisation {
 public:
  using TFinaliseur = void (*)();
  void Ajouter(TFinaliseur AFinaliseur);  // once: a registered one is not added again
  void Enlever(TFinaliseur AFinaliseur);
  bool Contient(TFinaliseur AFinaliseur) const;
  bool EstVide() const { return FFinaliseurs.empty(); }
  void Finaliser();

 private:
  std::vector<TFinaliseur> FFinaliseurs;
};

// Base of process-wide singletons that need a clean-up call at program end.
// A "class" is known by its static Finaliser routine.
class TClasseFinalisable : public TClasseNonInstanciable {
 public:
  using TFinaliseur = TListeFinalisation::TFinaliseur;
  static void AjouterClasse(TFinaliseur AFinaliseur);
  static void EnleverClasse(TFinaliseur AFinaliseur);
  template <class C>
  static void AjouterClasse() {
    AjouterClasse(&C::Finaliser);
  }
  template <class C>
  static void EnleverClasse() {
    EnleverClasse(&C::Finaliser);
  }
  static bool EstEnregistree(TFinaliseur AFinaliseur);

  // Finalises the registered classes and frees the list. Runs by itself at
  // program exit; the shell may run it earlier.
  static void FinaliserClasses();
};

}  // namespace core
