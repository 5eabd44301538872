#include "services/product/ServiceMaquetteReleve.h"

#include <type_traits>

#include "core/Listes.h"
#include "model/assessment/TableVlq_Classe.h"

namespace services::product {

namespace {

using M = model::assessment::TypeMaquetteReleve;
using model::assessment::TXiMaquetteReleve;

// A setter that only needs the row to exist: the standard template takes it.
template <class V, class A>
[[nodiscard]] TRef<core::IResultat> Poser(TXiMaquetteReleve& ATable, Cardinal ANumero, V M::*AChamp, const A& AValeur) {
  ATable.VerifierReference(ANumero, false);
  shared::ModifierArticle(ATable, ANumero, [&](M& m) { m.*AChamp = AValeur; });
  return {};
}

// The same refused on the standard template.
template <class V, class A>
[[nodiscard]] TRef<core::IResultat> PoserModifiable(TXiMaquetteReleve& ATable, Cardinal ANumero, V M::*AChamp, const A& AValeur) {
  shared::ModifierArticleModifiable(ATable, ANumero, [&](M& m) { m.*AChamp = AValeur; });
  return {};
}

// The contracts carry enumerations as bare ordinals: a peer's value past
// the last one is refused rather than stored or used as an index.
template <class E, E Dernier, class C>
E ValeurDe(C AValeur) {
  const auto v = static_cast<std::underlying_type_t<C>>(AValeur);
  if (v > static_cast<std::underlying_type_t<E>>(Dernier)) throw core::ERangeError();
  return static_cast<E>(v);
}

using model::assessment::TypeAffichageDestinataire;
using model::assessment::TypeBlocsPiedDeReleve;

TypeBlocsPiedDeReleve BlocDe(model::contracts::TypeBlocsPiedDeReleve ABloc) {
  return ValeurDe<TypeBlocsPiedDeReleve, TypeBlocsPiedDeReleve::BPR_Appreciation>(ABloc);
}

}  // namespace

TRef<core::IResultat> TServiceMaquetteReleve::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(), [&](M& m) { m.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierLibelle(Cardinal ANumero, const String& ALibelle) {
  return PoserModifiable(Table(), ANumero, &M::Libelle, ALibelle);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierTitreReleve(Cardinal ANumero, const String& ATitreReleve) {
  return Poser(Table(), ANumero, &M::TitreReleve, ATitreReleve);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierNomEntete(Cardinal ANumero, const String& ANomEntete) {
  return Poser(Table(), ANumero, &M::NomEntete, ANomEntete);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierTexteMention(Cardinal ANumero, const String& ATexteMention) {
  return Poser(Table(), ANumero, &M::TexteMention, ATexteMention);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierNomSignataire(Cardinal ANumero, const String& ANomSignataire) {
  return Poser(Table(), ANumero, &M::NomSignataire, ANomSignataire);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherDestinataire(
    Cardinal ANumero, model::contracts::TypeAffichageDestinataire AAfficherDestinataire) {
  const auto affichage =
      ValeurDe<TypeAffichageDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse>(AAfficherDestinataire);
  Table().VerifierReference(ANumero, false);
  shared::ModifierArticle(Table(), ANumero, [&](M& m) {
    m.AfficherDestinataire = affichage;
    if (affichage == TypeAffichageDestinataire::AD_AfficherAdresse) return;
    m.DestinataireFormatEnveloppe = false;
    if (affichage == TypeAffichageDestinataire::AD_NePasAfficher) m.DestinataireNomPlusPrenom = false;
  });
  return {};
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherClassement(Cardinal ANumero, bool AValeur) {
  return PoserModifiable(Table(), ANumero, &M::AfficherClassement, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAvecCadreEsthetiqueReleve(
    Cardinal ANumero, model::contracts::TypeBlocsPiedDeReleve ABloc, bool AAvecCadre) {
  const TypeBlocsPiedDeReleve bloc = BlocDe(ABloc);
  Table().VerifierReference(ANumero, false);
  shared::ModifierArticle(Table(), ANumero, [&](M& m) { m.EsthetiqueReleve[bloc].AvecCadre = AAvecCadre; });
  return {};
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierCouleurFondEsthetiqueReleve(
    Cardinal ANumero, model::contracts::TypeBlocsPiedDeReleve ABloc, core::Integer ACouleur) {
  const TypeBlocsPiedDeReleve bloc = BlocDe(ABloc);
  Table().VerifierReference(ANumero, false);
  shared::ModifierArticle(Table(), ANumero, [&](M& m) { m.EsthetiqueReleve[bloc].CouleurFond = ACouleur; });
  return {};
}

TRef<core::IResultat> TServiceMaquetteReleve::Supprimer(Cardinal ANumero) {
  shared::SupprimerArticle(*this, Table(), ANumero, [&] {
    const core::TCardinalDynArray classes = BaseVlq(FBaseXiVlq).XiClasse()->NumerosArticlesDeMaquetteReleveNumero(ANumero);
    if (classes.empty()) return;
    auto service = model::contracts::Acceder<model::contracts::IServiceClasse>(*FListeProxies);
    const Cardinal standard = Table().NumeroStandard();
    for (const Cardinal classe : classes) core::LeverSiErreur(service->ModifierMaquetteReleve(classe, standard));
  });
  return {};
}

TRef<core::IResultat> TServiceMaquetteReleve::SupprimerTableauDes(const core::TCardinalDynArray& ANumeros,
                                                                  objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ANumeros, AOption, [&](Cardinal n) { return Supprimer(n); });
}

// The display flags, each on its own field.
TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherEnteteEtablissement(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherEnteteEtablissement, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierDestinataireNomPlusPrenom(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::DestinataireNomPlusPrenom, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierDestinataireFormatEnveloppe(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::DestinataireFormatEnveloppe, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherCadreAdresse(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherCadreAdresse, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherConseilDeClasse(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherConseilDeClasse, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherMEF(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherMEF, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficher2ndPrenom(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::Afficher2ndPrenom, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherEffectif(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherEffectif, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherSanction(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherSanction, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherPunition(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherPunition, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherRetard(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherRetard, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherAbsenceInjustifiees(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherAbsenceInjustifiees, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherHCoursManquees(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherHCoursManquees, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherAbsence(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherAbsence, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherNaissance(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherNaissance, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherPhotoEleve(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherPhotoEleve, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherNoNational(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherNoNational, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherRegime(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherRegime, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherRedoublant(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherRedoublant, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherEtabPrecedent(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherEtabPrecedent, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherProfPrincipal(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherProfPrincipal, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherCommentaire(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherCommentaire, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherCoefficients(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherCoefficients, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherMoyenneDevoirs(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherMoyenneDevoirs, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficheMoyennesAnneeEtPeriode(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficheMoyennesAnneeEtPeriode, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficheMoyennesInfEtSup(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficheMoyennesInfEtSup, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherAppreciations(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherAppreciations, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherAppreciationParSousService(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherAppreciationParSousService, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherAppreciationPiedDeReleve(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherAppreciationPiedDeReleve, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAppliquerOrdreMatiereBulletin(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AppliquerOrdreMatiereBulletin, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierOrientationPortrait(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::OrientationPortrait, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherSignature(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherSignature, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherNomSignataire(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherNomSignataire, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherDate(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherDate, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherDateDevoir(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherDateDevoir, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherMoyenneGenerale(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherMoyenneGenerale, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherMoyenneClasse(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherMoyenneClasse, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAfficherMention(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AfficherMention, AValeur);
}

TRef<core::IResultat> TServiceMaquetteReleve::ModifierAjoutMentionNoDePage(Cardinal ANumero, bool AValeur) {
  return Poser(Table(), ANumero, &M::AjoutMentionNoDePage, AValeur);
}

}  // namespace services::product
