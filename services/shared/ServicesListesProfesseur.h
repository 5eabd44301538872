#pragma once
// The teachers' small lists (assignment modes, service modes, natures of
// post) share one service shape: rows by label, cut to 25 characters; the
// built-in rows may not be deleted, and deleting a row first takes it off
// the teachers that point to it, through the teacher service, in the same
// transaction.
#include <functional>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using objectdb::TypeOptionOperationTableau;

// The shared base a service of this layer writes.
inline model::queries::TBaseXiQdr& BaseQdrDe(objectdb::TBaseXi* ABase) {
  return static_cast<model::queries::TBaseXiQdr&>(*ABase);
}
// The contract's row read as the table's own record (the same object).
template <class M, class C>
const M& ArticleDe(const C& AContrat) {
  return reinterpret_cast<const M&>(AContrat);
}

// Hands AProfesseurs to the teacher service when there are some (a missing
// service then raises); an error result it gives is raised, so that the
// deletion calling it is rolled back.
void CascadeProfesseurs(const objectdb::TListeProxiesServicesInvocables& AListe, const core::TCardinalDynArray& AProfesseurs,
                        const std::function<TRef<core::IResultat>(mc::IServiceProfesseur&)>& AAppel);

// C the contract, X the table.
template <class C, class X>
class TServiceListeProfesseur : public TServiceMarvixDe<C> {
 public:
  using TRow = typename X::TypeArticle;
  using TBase = TServiceMarvixDe<C>;
  using TBase::TBase;

 protected:
  virtual X& Table() const = 0;
  // The teacher service's array setter of the field, to 0 for AProfesseurs.
  [[nodiscard]] virtual TRef<core::IResultat> OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                                 const core::TCardinalDynArray& AProfesseurs) const = 0;
  // The teachers whose field holds ANumero, in article-number order.
  virtual core::TCardinalDynArray ProfesseursDe(Cardinal ANumero) const = 0;

  Cardinal CreerSurModeleListe(const TRow& AArticle) { return shared::CreerSurModele(Table(), AArticle); }
  Cardinal CreerListe(const String& ALibelle) {
    return CreerArticle(Table(), [&](TRow& r) { r.Libelle = ALibelle; });
  }
  void ModifierLibelleListe(Cardinal ANumero, const String& ALibelle) {
    ModifierArticleModifiable(Table(), ANumero, [&](TRow& r) { r.Libelle = ALibelle; });
  }
  void SupprimerListe(Cardinal ANumero) {
    SupprimerArticle(*this, Table(), ANumero, [&] {
      const auto professeurs = ProfesseursDe(ANumero);
      CascadeProfesseurs(*this->FListeProxies, professeurs,
                         [&](mc::IServiceProfesseur& p) { return OterDesProfesseurs(p, professeurs); });
    });
  }
  template <class F>
  core::TCardinalDynArray ProfesseursOu(F ms::TypeProfesseur::*AChamp, Cardinal ANumero) const {
    core::TCardinalDynArray r;
    auto& professeurs = *BaseQdrDe(this->FBaseXiQDR).XiProfesseur();
    for (Cardinal n : professeurs)
      if (professeurs.Lire(n)->*AChamp == ANumero) r.push_back(n);
    return r;
  }
};

}  // namespace services::shared
