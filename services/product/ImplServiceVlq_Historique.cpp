#include "services/product/ImplServiceVlq_Historique.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeHistorique;

namespace {

template <class E, class C>
E Enumere(C AValeur) {
  return static_cast<E>(static_cast<uint8_t>(AValeur));
}

// The rows of ATable that no row of any table names, in table order.
core::TCardinalDynArray NonReferences(objectdb::TXiClientServeur_& ATable) {
  core::TCardinalDynArray r;
  for (const Cardinal n : ATable.NumerosArticles())
    if (ATable.NombreReferencantsPourArticle(n) == 0) r.push_back(n);
  return r;
}

// Each row through the service, each call's failure let go; the service is
// fetched at the first row.
template <class F>
void ChaqueLigneSansErreur(const objectdb::TListeProxiesServicesInvocables& AListe,
                           const core::TCardinalDynArray& ALignes, F&& AAppel) {
  TRef<mc::IServiceHistorique> service;
  for (const Cardinal n : ALignes) try {
      if (!service) service = mc::Acceder<mc::IServiceHistorique>(AListe);
      core::IgnorerResultat(AAppel(*service, n), u"each row's outcome is let go");
    } catch (const std::exception&) {
    }
}

constexpr auto kPurge = [](auto& s, const core::TCardinalDynArray& t) {
  core::IgnorerResultat(s.SupprimerTableau(t, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur),
                        u"a best-effort purge: a row it cannot delete stays for the next one");
};

}  // namespace

TRef<core::IResultat> TServiceHistorique::CreerSurModele(const mc::TypeHistorique& AHistorique,
                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeHistorique>(AHistorique));
  return {};
}

TRef<core::IResultat> TServiceHistorique::Modifier(Cardinal ANumeroHistorique, const mc::TypeHistorique& AHistorique) {
  shared::ModifierEnregistrement(Table(), ANumeroHistorique, LigneDe<TypeHistorique>(AHistorique));
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierIdentPere(Cardinal ANumeroHistorique, Cardinal AIdentPere) {
  auto& t = Table();
  t.VerifierReference(t.IdentEnNumero(AIdentPere), false);
  shared::ModifierArticle(t, ANumeroHistorique, [&](TypeHistorique& h) { h.IdentHistoriquePere = AIdentPere; });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierNumeroClasse(Cardinal ANumeroHistorique,
                                                               mc::TypeGenreClasseHistorique AGenreClasseHistorique,
                                                               Cardinal ANumeroClasse) {
  const auto genre = Enumere<as::TypeGenreClasseHistorique>(AGenreClasseHistorique);
  auto& b = BaseVlq(FBaseXiVlq);
  if (genre == as::TypeGenreClasseHistorique::CH_Classe) b.XiClasse()->VerifierReference(ANumeroClasse, true);
  else b.XiClasseHistorique()->VerifierReference(ANumeroClasse, true);
  shared::ModifierArticle(Table(), ANumeroHistorique, [&](TypeHistorique& h) {
    h.GenreClasseHistorique = genre;
    h.NumeroClasse = ANumeroClasse;
  });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierNumeroMetaMatiere(Cardinal ANumeroHistorique,
                                                                    Cardinal ANumeroMetaMatiere) {
  BaseVlq(FBaseXiVlq).XiMetaMatiere()->VerifierReference(ANumeroMetaMatiere, true);
  shared::ModifierArticle(Table(), ANumeroHistorique, [&](TypeHistorique& h) { h.NumeroMetaMatiere = ANumeroMetaMatiere; });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierNumeroNiveau(Cardinal ANumeroHistorique, Cardinal ANumeroNiveau) {
  BaseVlq(FBaseXiVlq).XiNiveau()->VerifierReference(ANumeroNiveau, true);
  shared::ModifierArticle(Table(), ANumeroHistorique, [&](TypeHistorique& h) { h.NumeroNiveau = ANumeroNiveau; });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierNumeroEleve(Cardinal ANumeroHistorique,
                                                              mc::TypeGenreEleveHistorique AGenreEleveHistorique,
                                                              Cardinal ANumeroEleve) {
  const auto genre = Enumere<as::TypeGenreEleveHistorique>(AGenreEleveHistorique);
  auto& b = BaseVlq(FBaseXiVlq);
  if (genre == as::TypeGenreEleveHistorique::EH_Eleve) b.XiEleve()->VerifierReference(ANumeroEleve, false);
  else b.XiEleveHistorique()->VerifierReference(ANumeroEleve, false);
  shared::ModifierArticle(Table(), ANumeroHistorique, [&](TypeHistorique& h) {
    h.GenreEleveHistorique = genre;
    h.NumeroEleve = ANumeroEleve;
  });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierNumeroProfesseur(
    Cardinal ANumeroHistorique, mc::TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
    Cardinal ANumeroProfesseur) {
  const auto genre = Enumere<as::TypeGenreProfesseurHistorique>(AGenreProfesseurHistorique);
  auto& b = BaseVlq(FBaseXiVlq);
  if (genre == as::TypeGenreProfesseurHistorique::PH_Professeur)
    b.XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  else
    b.XiProfesseurHistorique()->VerifierReference(ANumeroProfesseur, true);
  shared::ModifierArticle(Table(), ANumeroHistorique, [&](TypeHistorique& h) {
    h.GenreProfesseurHistorique = genre;
    h.NumeroProfesseur = ANumeroProfesseur;
  });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierMoyenneEleve(Cardinal ANumeroHistorique, Cardinal AMoyenneEleve) {
  shared::ModifierArticle(Table(), ANumeroHistorique,
                          [&](TypeHistorique& h) { h.MoyenneEleve = static_cast<core::Word>(AMoyenneEleve & 0xFFFF); });
  return {};
}

TRef<core::IResultat> TServiceHistorique::ModifierMoyenneClasse(Cardinal ANumeroHistorique, Cardinal AMoyenneClasse) {
  shared::ModifierArticle(Table(), ANumeroHistorique,
                          [&](TypeHistorique& h) { h.MoyenneClasse = static_cast<core::Word>(AMoyenneClasse & 0xFFFF); });
  return {};
}

TRef<core::IResultat> TServiceHistorique::Supprimer(Cardinal ANumeroHistorique) {
  auto& t = Table();
  t.VerifierReference(ANumeroHistorique, false);
  shared::EnTransaction(*this, [&] { Detruire(ANumeroHistorique); });
  return {};
}

// A nested transaction per child would change nothing a caller sees: any
// failure rolls the father's back whole.
void TServiceHistorique::Detruire(Cardinal ANumeroHistorique) {
  auto& t = Table();
  if (t.Get(ANumeroHistorique).EstPere)
    for (const Cardinal fils : t.NumerosHistoriquesFilsDHistoriqueNumero(ANumeroHistorique)) Detruire(fils);
  t.DetruireCS(ANumeroHistorique);
}

TRef<core::IResultat> TServiceHistorique::SupprimerTableau(const core::TCardinalDynArray& ATableauHistoriques,
                                                           TOption AOption) {
  TRef<core::IResultat> r = shared::SupprimerTableau(Table(), ATableauHistoriques, AOption,
                                                     [&](Cardinal n) { return Supprimer(n); });
  Purger();
  return r;
}

void TServiceHistorique::Purger() {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& l = *FListeProxies;
  shared::Cascade<mc::IServiceProfesseurHistorique>(l, NonReferences(*b.XiProfesseurHistorique()), kPurge);
  core::TCardinalDynArray eleves;
  {
    as::TypeEleve cle{};
    cle.Historique = true;
    auto& t = Table();
    for (const Cardinal e : b.XiEleve()->IndexParHistorique()->TrouverNumeros(cle, 1))
      if (t.NumerosArticlesDEleveNumeroEtGenre(e, as::TypeGenreEleveHistorique::EH_Eleve).empty()) eleves.push_back(e);
  }
  shared::Cascade<mc::IServiceEleve>(l, eleves, kPurge);
  shared::Cascade<mc::IServiceEleveHistorique>(l, NonReferences(*b.XiEleveHistorique()), kPurge);
  shared::Cascade<mc::IServiceClasseHistorique>(l, NonReferences(*b.XiClasseHistorique()), kPurge);
}

void ChangerNiveauHistoriquesDeClasse(model::queries::TBaseXiVlq& ABase,
                                      const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AClasse,
                                      Cardinal ANiveau) {
  ChaqueLigneSansErreur(AListe,
                        ABase.XiHistorique()->NumerosHistoriqueDeClasseNumero(
                            as::TypeGenreClasseHistorique::CH_Classe, AClasse, as::TXiHistorique::kToutesLesAnnees, true),
                        [&](mc::IServiceHistorique& s, Cardinal n) { return s.ModifierNumeroNiveau(n, ANiveau); });
}

void TransfererHistoriqueEleve(model::queries::TBaseXiVlq& ABase,
                               const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AHistorique,
                               Cardinal AEleve) {
  const auto eleve = Enumere<mc::TypeGenreEleveHistorique>(as::TypeGenreEleveHistorique::EH_Eleve);
  ChaqueLigneSansErreur(AListe,
                        ABase.XiHistorique()->NumerosHistoriqueDeEleveNumero(
                            as::TypeGenreEleveHistorique::EH_Eleve, AHistorique, as::TXiHistorique::kToutesLesAnnees,
                            true),
                        [&](mc::IServiceHistorique& s, Cardinal n) { return s.ModifierNumeroEleve(n, eleve, AEleve); });
}

}  // namespace services::product
