#pragma once
// What the shared-layer services of the reference tables share: the bases
// they write, the calls they hand on to the services of the tables that
// refer to a row, and the steps whose tables are still declared ahead of
// their work.
//
// A service of this layer writes the shared tables of its base; the rows
// that refer to them sit in the product tables of the same base, which the
// cascades look up when the base is a product base (another base has none).
#include <utility>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetBase.h"

namespace services::shared {

using core::Cardinal;
using core::TCardinalDynArray;

inline constexpr auto kAnnulerSiErreur = objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur;
inline constexpr auto kContinuerSiErreur = objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// The contracts name the rows without their layout; a service reads the row
// it was given as its table's own record, which is the same object, and
// hands its own records on the same way.
template <class M, class C>
const M& LigneDe(const C& AContrat) {
  return reinterpret_cast<const M&>(AContrat);
}
template <class C, class M>
const C& ContratDe(const M& ALigne) {
  return reinterpret_cast<const C&>(ALigne);
}

inline model::queries::TBaseXiQdr& BaseQdr(objectdb::TBaseXi* ABase) {
  return static_cast<model::queries::TBaseXiQdr&>(*ABase);
}
// Null when the base is no product base.
inline model::queries::TBaseXiVlq* BaseVlqDe(objectdb::TBaseXi* ABase) {
  return dynamic_cast<model::queries::TBaseXiVlq*>(ABase);
}

// Calls the service I with ANumeros only when there are some: an empty
// cascade needs no service. A service missing from the list raises.
template <class I, class F>
void Cascade(const objectdb::TListeProxiesServicesInvocables& AListe, const TCardinalDynArray& ANumeros, F&& AAppel) {
  if (ANumeros.empty()) return;
  auto service = model::contracts::Acceder<I>(AListe);
  std::forward<F>(AAppel)(*service, ANumeros);
}
// The same, one call per row.
template <class I, class F>
void CascadeParArticle(const objectdb::TListeProxiesServicesInvocables& AListe, const TCardinalDynArray& ANumeros,
                       F&& AAppel) {
  Cascade<I>(AListe, ANumeros, [&](I& s, const TCardinalDynArray& t) {
    for (const Cardinal n : t) AAppel(s, n);
  });
}
// The cascaded deletions, by array (OOT_AnnulerSiErreur) and one by one; a
// failed one raises, so that the deletion it serves does not happen.
inline constexpr auto kSupprimerTableau = [](auto& s, const TCardinalDynArray& t) {
  core::LeverSiErreur(s.SupprimerTableau(t, kAnnulerSiErreur));
};
inline constexpr auto kSupprimer = [](auto& s, Cardinal n) { core::LeverSiErreur(s.Supprimer(n)); };

// The steps over tables still declared ahead of their work (no field to
// look their rows up by, or no table yet): each does nothing until the
// work on its table installs it. A step gets the product base, the list
// its calls go through, and the row the operation is about (for the "suivre"
// step, the subject; the old and the new meta-subject follow).
enum class TypeEtapeEnAttente : uint8_t {
  SupprimerDispensesDeMatiere,               // exemptions, SupprimerTableau
  DetacherPunitionsDeMatiere,                // punishments rewritten with subject 0
  SupprimerRelationsMatiereGEPDeMatiere,     // subject-GEP subject links
  SupprimerRelationsProfesseurDeMetaMatiere,  // teacher-meta-subject links
  SupprimerRelationsProfesseurDeNiveau,
  SupprimerRelationsOrientationDeNiveau,     // orientation-level links
  SupprimerRelationsSpecialiteDOption,       // specialty-option links
  SuivreRelationsProfesseurMetaMatiere,      // a subject's services' teacher links follow its meta-subject
  DetacherLieuxDeDepartement,                // places of the department, IServiceLieu.ModifierNumeroDepartement (0)
  DetacherLieuxDePays,                       // places of the country, IServiceLieu.ModifierNumeroPays (0)
  DetacherEntreprisesDePays,                 // companies of the country, IServiceEntreprise.ModifierPays (0)
  DetacherCiviliteMaitresDeStage,            // internship masters of the civility
  DetacherCiviliteResponsablesEntreprises,   // companies' responsible persons of the civility
  Nombre
};
using TEtapeEnAttente = void (*)(model::queries::TBaseXiVlq& ABase,
                                 const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumero,
                                 Cardinal AAncien, Cardinal ANouveau);
// Installed at start-up, before any service runs; nullptr uninstalls.
void InstallerEtapeEnAttente(TypeEtapeEnAttente AEtape, TEtapeEnAttente AFonction);
// Whether AEtape has a function (the registry's report names those without).
bool EtapeEnAttenteInstallee(TypeEtapeEnAttente AEtape);
void ExecuterEtapeEnAttente(TypeEtapeEnAttente AEtape, model::queries::TBaseXiVlq& ABase,
                            const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumero,
                            Cardinal AAncien = 0, Cardinal ANouveau = 0);

}  // namespace services::shared
