#pragma once
// The loaded bases, by rank (0 is the base the server publishes; other
// ranks hold bases opened beside it, such as simulations and old teacher
// files). Each rank holds a pair: the in-memory base (TBaseXi) and its
// persisted side (TNetBase), made together by a base factory and freed
// together.
//
// TCustomInstanciateurBase is the base of the factories: a product's
// factory makes the pair of a rank; the base class publishes the base of
// rank 0 when it is registered or loaded from the server's stream (at most
// one base is published at a time), and unpublishes it when it is removed or
// closed.
//
// Ownership: the list owns the pairs and holds a counted reference on the
// factory of each rank. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetBase.h"

namespace app {

using TNetBaseDetenue = std::unique_ptr<objectdb::TNetBase, core::TLibereur>;

class TCustomInstanciateurBase : public core::TObjetInterfacable {
 public:
  // Detached: held by counted references.
  TCustomInstanciateurBase() : core::TObjetInterfacable(true) {}

  // Makes the pair of a rank; both must be set.
  virtual void InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                              TNetBaseDetenue& ANetBase) = 0;
  virtual void ApresInstanciation(objectdb::TNetBase&) {}
  // The pair joined the list: the base of rank 0 is published.
  virtual void SurAjoutBase(objectdb::TNetBase& ANetBase);
  // The pair is about to leave the list: unpublished when it was published.
  virtual void SurSuppressionBase(objectdb::TNetBase& ANetBase);
  // The product's formatter classes; none here.
  virtual core::TRef<objectdb::IListeNetFormatterClass> GetListeNetFormatterClass() { return {}; }

  // The base's own hooks.
  virtual void SurOuvertureBase(objectdb::TNetBase&) {}
  virtual void SurChargementDepuisStream(objectdb::TNetBase& ANetBase);
  virtual void SurFermetureBase(objectdb::TNetBase& ANetBase);

  // The published base; raises "Aucune base n'est publiée" when none is.
  static objectdb::TNetBase& NetBasePubliee();
  static objectdb::TNetBase* NetBasePublieeOuNil();

 private:
  // Raises "Impossible de publier deux bases" when another is published.
  static void Publier(objectdb::TNetBase& ANetBase);
  static void Depublier(objectdb::TNetBase& ANetBase);
};

enum class TypeEvenementListeBases { ELB_AjoutCreation, ELB_Suppression };

class TListeNetBases {
 public:
  using TAuditeur = std::function<void(TypeEvenementListeBases, core::Integer ARang)>;

  TListeNetBases() = default;
  ~TListeNetBases();
  TListeNetBases(const TListeNetBases&) = delete;
  TListeNetBases& operator=(const TListeNetBases&) = delete;

  // The base of a rank. An empty rank with a factory: the list grows to the
  // rank, the factory makes the pair, the two are linked and ELB_AjoutCreation
  // is announced. Nil for an empty rank without a factory, or a negative one.
  objectdb::TNetBase* GetNetBase(core::Integer ANumero, TCustomInstanciateurBase* AInstanciateur = nullptr);
  objectdb::TBaseXi* GetBaseXi(core::Integer ANumero) const;
  // The first empty rank (the list's length when none is empty).
  core::Integer RangLibre() const;
  // Frees the pair of a rank (the persisted side first) and empties it.
  void FreeNetBase(core::Integer ANumero);
  // A pair is there.
  bool NetBaseAssignee(core::Integer ANumero) const;
  // A pair is there and its base is loaded.
  bool NetBaseChargee(core::Integer ANumero) const;
  // The base's file name without its folder; empty when there is none.
  core::String NomFichierNetBase(core::Integer ANumero) const;
  // The folder of the base's file; false when there is none.
  bool RepertoireNetBase(core::Integer ANumero, core::String& ARepertoire) const;
  core::Integer Nombre() const { return static_cast<core::Integer>(FRangs.size()); }
  void Vider();
  // Emptied and without listeners: the process context's reset.
  void Reinitialiser();

  core::Integer RangCourant = 0;
  void AjouterAuditeur(TAuditeur AAuditeur) { FAuditeurs.push_back(std::move(AAuditeur)); }

 private:
  struct TPaire {
    std::unique_ptr<objectdb::TBaseXi> BaseXi;
    TNetBaseDetenue NetBase;
    core::TRef<TCustomInstanciateurBase> Instanciateur;
  };
  const TPaire* Paire(core::Integer ANumero) const;
  void Annoncer(TypeEvenementListeBases AEvenement, core::Integer ARang);
  std::vector<TPaire> FRangs;
  std::vector<TAuditeur> FAuditeurs;
};

// The process-wide list (TSingletonListeNetBases), and the operations on it.
TListeNetBases& GetListeNetBases();
objectdb::TNetBase* GetNetBase(core::Integer ANumero, TCustomInstanciateurBase* AInstanciateur = nullptr);
core::Integer RangLibre();
void FreeNetBase(core::Integer ANumero);
bool NetBaseChargee(core::Integer ANumero);
core::String NomFichierNetBase(core::Integer ANumero);

}  // namespace app
