#pragma once
// The meta-information registry: one process-wide descriptor (IMetaInfo) per
// type that is written or read by name, with a GUID and run-time extensions
// (instanciators, element descriptors, alias links). Class descriptors are
// made on demand from the class description and chain to their parent's.
//
// The registry lists lock nothing; callers that may run on several threads
// hold the global section (TSingletonMetaInfo::EntrerSectionCritique) around
// their use, as the formatters do around class names and instantiation.
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/ObjetInterfacable.h"
#include "core/SectionCritiqueGlobale.h"

namespace core {

struct IMetaInfoClasse;

struct IMetaInfo : virtual IInterfaceExtensible {
  static constexpr TGUID IID = GuidDe("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual String GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  static constexpr TGUID IID = GuidDe("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual TClasse GetClasse() = 0;
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseMere() = 0;
};

struct IMetaInfoGuid : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidAffecte() = 0;
  virtual void SetGuidAffecte(bool AValeur) = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct IInstanciateur : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new object, nil when the class cannot be made. The caller holds it; one
  // whose class makes it detached comes uncounted, so that the holder either
  // frees it or adopts it in a reference.
  virtual TPossede<TObject> Instancier() = 0;
  // The new object's IInterface, counted: an owned object is detached so that
  // its last reference frees it. Nil (and the object freed) when Instancier
  // gave nil or the object has no interface that could free it.
  virtual TRef<IInterface> InstancierInterface() = 0;
};

// The dictionary's duplicate-key error ("Doublons non autorisés").
class EDoublonsNonAutorises : public std::runtime_error {
 public:
  EDoublonsNonAutorises();
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public virtual IMetaInfoGuid,
                  public virtual IAvecMetaInfoClasse {
  QUORVEL_CLASSE(TMetaInfo, void)

 public:
  // Always detached: the registry and the users hold it by reference.
  TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, String ANom);

  String GetNom() override { return FNom; }
  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidAffecte() override { return FGuidAffecte; }
  void SetGuidAffecte(bool AValeur) override { FGuidAffecte = AValeur; }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TGUID FGuid;
  bool FGuidAffecte;
  String FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  QUORVEL_CLASSE(TMetaInfoClasse, TMetaInfo)

 public:
  TMetaInfoClasse(String ANom, TClasse AClasse, TRef<IMetaInfoClasse> AMere);

  TClasse GetClasse() override { return FClasse; }
  TRef<IMetaInfoClasse> GetMetaInfoClasseMere() override { return FMetaInfoClasseMere; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TClasse FClasse;
  TRef<IMetaInfoClasse> FMetaInfoClasseMere;
};

class TListeMetaInfo {
 public:
  TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const std::vector<String>& AAlias = {});
  TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse);
  // The only descriptor of that name (upper-cased), nil when none or several.
  TRef<IMetaInfo> GetMetaInfoParNom(const String& ANom) const;
  TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

 private:
  void AjouterGuid(const TGUID& AGuid, const TRef<IMetaInfo>& AMetaInfo);

  // Names compared as the bytes of their code units: the standard equality
  // of char16_t strings goes unit by unit, and class names, long and alike,
  // are looked up for every object read.
  struct TEgalNom {
    bool operator()(const String& a, const String& b) const noexcept {
      return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
    }
  };
  std::map<String, std::vector<TRef<IMetaInfo>>> FAssocStringInterface;
  std::map<TGUID, TRef<IMetaInfo>> FAssocGuidInterface;
  // Lookups repeated for every object read or made: class descriptors by
  // class (never replaced once made), and name lookups as asked (emptied
  // whenever a name is added, since that may make a name ambiguous).
  std::unordered_map<TClasse, TRef<IMetaInfoClasse>> FParClasse;
  mutable std::unordered_map<String, TRef<IMetaInfo>, std::hash<String>, TEgalNom> FParNomDemande;
};

// Process-wide access to one list, made on first use, and to the global
// section.
class TSingletonMetaInfo : public TClasseFinalisable {
 public:
  static TRef<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const String& ANom, const std::vector<String>& AAlias = {});
  static TRef<IMetaInfoClasse> GetMetaInfoClasse(TClasse AClasse);
  static TRef<IMetaInfo> GetMetaInfoParNom(const String& ANom);
  static TGUID GetGuidMetaInfo(IMetaInfo* AMetaInfo);

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static TSectionCritiqueGlobale& SectionCritique();

  static void Finaliser();

 private:
  static TListeMetaInfo& Liste();
};

// Scoped hold of the registry's section.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

// The extension that creates objects of one class.
class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  QUORVEL_CLASSE(TCustomInstanciateur, void)

 public:
  // Detached: it lives as long as the descriptor it extends.
  explicit TCustomInstanciateur(TClasse AClasse);
  TRef<IInterface> InstancierInterface() override;
  TClasse Classe() const { return FClasse; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TClasse FClasse;
};

// An instanciator over a factory function (for plain classes).
class TInstanciateurFonction : public TCustomInstanciateur {
 public:
  using TFabrique = TPossede<TObject> (*)();
  TInstanciateurFonction(TClasse AClasse, TFabrique AFabrique) : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  TPossede<TObject> Instancier() override { return FFabrique ? FFabrique() : nullptr; }

 private:
  TFabrique FFabrique;
};

// The IInterface of an object, nil when it has none.
IInterface* InterfaceDe(TObject* AObjet);

}  // namespace core
