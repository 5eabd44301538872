#include "services/product/ServicePeriodeNotation.h"

#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

namespace mc = model::contracts;
using model::assessment::TypePeriodeNotation;
using model::params::TypeGenreNotation;
using objectdb::TypeOptionOperationTableau;

namespace {

template <class E, class C>
E Enumere(C AValeur) {
  return static_cast<E>(static_cast<uint8_t>(AValeur));
}

using shared::Cascade;
using shared::CascadeParArticle;

// The marking kind that decides a service's periods: its group's, else its class's.
TypeGenreNotation GenreNotationDuService(model::queries::TBaseXiVlq& ABase,
                                         const model::assessment::TypeService& AService) {
  if (AService.NumeroGroupe) return ABase.XiGroupe()->Get(AService.NumeroGroupe).GenreNotation;
  if (AService.NumeroClasse) return ABase.XiClasse()->GetGenreNotation(AService.NumeroClasse);
  return TypeGenreNotation::Aucun;
}

// The services that may sit under AService: those of its group, else of its class.
core::TCardinalDynArray ServicesDuMemeEnsemble(model::assessment::TXiService& ATable,
                                               const model::assessment::TypeService& AService) {
  if (AService.NumeroGroupe) return ATable.NumerosArticlesDeGroupeNumero(AService.NumeroGroupe);
  if (AService.NumeroClasse) return ATable.NumerosArticlesDeClasseNumero(AService.NumeroClasse);
  return {};
}

bool PeriodeDeLaNotation(TypeGenreNotation APeriode, TypeGenreNotation ANotation) {
  if (ANotation == TypeGenreNotation::Multiple) return APeriode != TypeGenreNotation::Aucun;
  return APeriode == ANotation;
}

}  // namespace

TRef<core::IResultat> TServicePeriodeNotation::CreerSurModele(const mc::TypePeriodeNotation& APeriodeNotation,
                                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypePeriodeNotation>(APeriodeNotation));
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::Creer(const String& ALibelle, mc::TypeGenreNotation AGenreNotation,
                                                     mc::TypeNotationTrimestrielle ANotationTrimestrielle,
                                                     mc::TypeNotationSemestrielle ANotationSemestrielle,
                                                     bool AModifiable, Cardinal& ANumeroCree) {
  const auto genre = Enumere<TypeGenreNotation>(AGenreNotation);
  ANumeroCree = shared::CreerArticle(Table(), [&](TypePeriodeNotation& p) {
    p.Libelle = ALibelle;
    p.InfosPeriodeNotation.GenreNotation = genre;
    if (genre == TypeGenreNotation::Trimestrielle)
      p.InfosPeriodeNotation.NotationTrimestrielle =
          Enumere<model::shared::TypeNotationTrimestrielle>(ANotationTrimestrielle);
    if (genre == TypeGenreNotation::Semestrielle)
      p.InfosPeriodeNotation.NotationSemestrielle =
          Enumere<model::shared::TypeNotationSemestrielle>(ANotationSemestrielle);
    p.Modifiable = AModifiable;
  });
  AttacherPeriodeNotationAuxServices(BaseVlq(FBaseXiVlq), *FListeProxies, ANumeroCree);
  // A built-in period the load itself adds (the file lacks it) gets no class
  // links: the period-class rows are read after the periods.
  if (!BaseEnChargement())
    AttacherPeriodeNotationAuxClasses(BaseVlq(FBaseXiVlq), *FListeProxies, ANumeroCree);
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::Modifier(Cardinal ANumeroPeriodeNotation,
                                                        const mc::TypePeriodeNotation& APeriodeNotation) {
  shared::ModifierEnregistrement(Table(), ANumeroPeriodeNotation, LigneDe<TypePeriodeNotation>(APeriodeNotation));
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::ModifierLibelle(Cardinal ANumeroPeriodeNotation,
                                                               const String& ALibelle) {
  shared::ModifierArticleModifiable(Table(), ANumeroPeriodeNotation,
                                    [&](TypePeriodeNotation& p) { p.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::ModifierDateDebut(Cardinal ANumeroPeriodeNotation,
                                                                 core::TDateTime ADate) {
  shared::ModifierArticle(Table(), ANumeroPeriodeNotation, [&](TypePeriodeNotation& p) { p.DateDebut = ADate; });
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::ModifierDateFin(Cardinal ANumeroPeriodeNotation, core::TDateTime ADate) {
  shared::ModifierArticle(Table(), ANumeroPeriodeNotation, [&](TypePeriodeNotation& p) { p.DateFin = ADate; });
  return {};
}

TRef<core::IResultat> TServicePeriodeNotation::Supprimer(Cardinal ANumeroPeriodeNotation) {
  const Cardinal p = ANumeroPeriodeNotation;
  const auto& l = *FListeProxies;
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& tableau = shared::kSupprimerTableau;
  const auto& un = shared::kSupprimer;
  shared::SupprimerArticle(*this, Table(), p, [&] {
    Cascade<mc::IServiceAppreciation>(l, b.XiAppreciation()->NumerosArticlesDePeriodeNotationNumero(p), tableau);
    Cascade<mc::IServiceRelationDevoirService>(
        l, b.XiRelationDevoirService()->NumerosArticlesDePeriodeNotationPrincipaleNumero(p), tableau);
    // An assignment whose second period goes stays with its main one.
    CascadeParArticle<mc::IServiceRelationDevoirService>(
        l, b.XiRelationDevoirService()->NumerosArticlesDePeriodeNotationSecondaireNumero(p),
        [](auto& s, Cardinal n) { core::LeverSiErreur(s.ModifierPeriodeSecondaire(n, 0)); });
    Cascade<mc::IServiceRelationPeriodeNotationService>(
        l, b.XiRelationPeriodeNotationService()->NumerosArticlesDePeriodeNotationNumero(p), tableau);
    CascadeParArticle<mc::IServiceRelationPeriodeNotationClasse>(
        l, b.XiRelationPeriodeNotationClasse()->NumerosArticlesDePeriodeNotationNumero(p), un);
    CascadeParArticle<mc::IServiceJeuCoefficient>(l, b.XiJeuCoefficient()->NumerosArticlesDePeriodeNotationNumero(p),
                                                  un);
    CascadeParArticle<mc::IServiceRelationNiveauPeriodeNotation>(
        l, b.XiRelationNiveauPeriodeNotation()->NumerosArticlesDePeriodeNotationNumero(p), un);
    CascadeParArticle<mc::IServiceCoefficientGeneral>(
        l, b.XiCoefficientGeneral()->NumerosArticlesDePeriodeNotationNumero(p), un);
    Cascade<mc::IServiceRelationEleveJeuCoefficient>(
        l, b.XiRelationEleveJeuCoefficient()->NumerosArticlesDePeriodeNotationNumero(p), tableau);
    Cascade<mc::IServiceRelationPeriodeNotationEleve>(
        l, b.XiRelationPeriodeNotationEleve()->NumerosArticlesDePeriodeNotationNumero(p), tableau);
  });
  return {};
}

bool AttacherPeriodeNotationAuxServices(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe,
                                        Cardinal ANumeroPeriodeNotation) {
  using I = mc::IServiceRelationPeriodeNotationService;
  if (!ABase.XiPeriodeNotation()->Existe(ANumeroPeriodeNotation)) return false;
  auto& services = *ABase.XiService();
  auto& relations = *ABase.XiRelationPeriodeNotationService();
  const TypeGenreNotation genre =
      ABase.XiPeriodeNotation()->Get(ANumeroPeriodeNotation).InfosPeriodeNotation.GenreNotation;
  bool reussi = true;
  for (const Cardinal numero : services.NumerosArticles()) {
    const model::assessment::TypeService service = services.Get(numero);
    if (service.EstPartie() || relations.NumeroArticleDePeriodeNotationEtService(ANumeroPeriodeNotation, numero))
      continue;
    Cardinal cree = 0;
    const bool active = PeriodeDeLaNotation(genre, GenreNotationDuService(ABase, service));
    reussi = mc::EnveloppeBooleenne<I>(&AListe, [&](I& s) { return s.Creer(ANumeroPeriodeNotation, numero, cree); }) &&
             mc::EnveloppeBooleenne<I>(&AListe, [&](I& s) { return s.ModifierPeriodeActive(cree, active); }) && reussi;
  }
  return reussi;
}

bool AttacherPeriodeNotationAuxClasses(model::queries::TBaseXiVlq& ABase,
                                       const objectdb::TListeProxiesServicesInvocables& AListe,
                                       Cardinal ANumeroPeriodeNotation) {
  using I = mc::IServiceRelationPeriodeNotationClasse;
  if (!ABase.XiPeriodeNotation()->Existe(ANumeroPeriodeNotation)) return false;
  auto& relations = *ABase.XiRelationPeriodeNotationClasse();
  bool reussi = true;
  for (const Cardinal classe : ABase.XiClasse()->NumerosArticles()) {
    if (relations.NumeroArticleDeClasseEtPeriodeNotation(classe, ANumeroPeriodeNotation)) continue;
    Cardinal cree = 0;
    reussi = mc::EnveloppeBooleenne<I>(&AListe, [&](I& s) { return s.Creer(ANumeroPeriodeNotation, classe, cree); }) &&
             reussi;
  }
  return reussi;
}

bool ActualiserActivitePeriodeDuService(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe,
                                        Cardinal ANumeroRelationPeriodeNotationService) {
  using I = mc::IServiceRelationPeriodeNotationService;
  auto& relations = *ABase.XiRelationPeriodeNotationService();
  if (!relations.Existe(ANumeroRelationPeriodeNotationService)) return true;
  const model::assessment::TypeRelationPeriodeNotationService relation =
      relations.Get(ANumeroRelationPeriodeNotationService);
  auto& services = *ABase.XiService();
  const model::assessment::TypeService pere = services.Get(relation.NumeroService);
  bool reussi = true;
  for (const Cardinal numero : ServicesDuMemeEnsemble(services, pere)) {
    if (numero == relation.NumeroService || services.Get(numero).IdentServicePere != pere.Ident) continue;
    const Cardinal ligne = relations.NumeroArticleDePeriodeNotationEtService(relation.NumeroPeriodeNotation, numero);
    if (!ligne || relations.Get(ligne).PeriodeActive == relation.PeriodeActive) continue;
    reussi = mc::EnveloppeBooleenne<I>(&AListe,
                                       [&](I& s) { return s.ModifierPeriodeActive(ligne, relation.PeriodeActive); }) &&
             reussi;
  }
  return reussi;
}

}  // namespace services::product
