#pragma once
// How parts of the program find each other by GUID:
// - the extension registry, a process-wide dictionary from a GUID to an
//   interface (the program's service locator); it holds one reference on each
//   registered interface;
// - the GUID factory;
// - mutual interface links: objects reach each other's interfaces through
//   links whose pointer to the source is not counted, so no reference cycle
//   keeps them alive.
// Main thread only; nothing is locked.
#include <initializer_list>
#include <map>

#include "core/ObjetInterfacable.h"

namespace core {

class TDictionnaireExtensions : public TObject {
 public:
  ~TDictionnaireExtensions() override;
  // A GUID already registered raises EDoublonsNonAutorises; the first stays.
  void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  // The same interface under each GUID, in order; stops at the first duplicate.
  void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface);
  // The registered interface, or nil.
  TRef<IInterface> GetExtension(const TGUID& AGuid) const;
  template <class I>
  TRef<I> GetExtension(const TGUID& AGuid) const {
    return Interroger<I>(GetExtension(AGuid));
  }
  // Removes the GUID and every other GUID under which the same interface
  // stands; nothing when it is not registered.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();
  Integer NombreExtensions() const { return static_cast<Integer>(FExtensions.size()); }

 private:
  std::map<TGUID, TRef<IInterface>> FExtensions;
};

// The process-wide registry, created on first use and freed at program end.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
 public:
  static void AjouterExtension(const TGUID& AGuid, IInterface* AInterface);
  static void AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface);
  static TRef<IInterface> GetExtension(const TGUID& AGuid);
  template <class I>
  static TRef<I> GetExtension(const TGUID& AGuid) {
    return Interroger<I>(GetExtension(AGuid));
  }
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();
  static void Finaliser();

 private:
  static TDictionnaireExtensions& Dictionnaire();
};

class TKxFactoryGUID : public TClasseNonInstanciable {
 public:
  static TGUID CreateTGUID();
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": 38 characters, upper case.
  static String CreateGUID();
};

struct ILienInterfaces : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  // The source, with a reference added; nil when never set.
  virtual TRef<IInterface> GetSource() = 0;
  // Stored without a reference.
  virtual void SetSource(IInterface* ASource) = 0;
  virtual TRef<IInterface> GetSourceLien(const TGUID& AGuid) = 0;
  virtual void SetSourceLien(const TGUID& AGuid, IInterface* ASource) = 0;
};

// The registry of the links of one group of objects. Made with Creer and
// released by nobody: it frees itself when its last link
// goes.
class TReferencementMutuelDInterfaces : public TObject {
 public:
  // The link of AGuid, made (and registered) when there is none.
  TRef<ILienInterfaces> GetLien(const TGUID& AGuid);
  // With a link, adds it (a GUID already present raises
  // EDoublonsNonAutorises); with nil, removes the GUID.
  void SetLien(const TGUID& AGuid, ILienInterfaces* ALien);
  Integer GetNombreLiens() const { return static_cast<Integer>(FAssociations.size()); }

 private:
  std::map<TGUID, ILienInterfaces*> FAssociations;  // not counted
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
 public:
  // Detached; registers itself in its registry.
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid);
  ~TLienInterfaces() override;

  TRef<IInterface> GetSource() override { return TRef<IInterface>(FSource); }
  void SetSource(IInterface* ASource) override { FSource = ASource; }
  TRef<IInterface> GetSourceLien(const TGUID& AGuid) override;
  void SetSourceLien(const TGUID& AGuid, IInterface* ASource) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TReferencementMutuelDInterfaces* FReferencementMutuel;
  TGUID FGuid;
  IInterface* FSource = nullptr;  // not counted
};

}  // namespace core
