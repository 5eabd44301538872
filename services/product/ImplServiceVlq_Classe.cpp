#include "services/product/ImplServiceVlq_Classe.h"

#include "business/people/VlqClasse.h"
#include "business/people/VlqMatiere.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/Type_InternetPublic.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "platform/Collation.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ListesOrientationsClasse.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeClasse;
using shared::Cascade;
using shared::CascadeParArticle;
using shared::kSupprimer;
using shared::kSupprimerTableau;

TCrochetsClasse& CrochetsClasse() {
  static platform::EtatProcessus<TCrochetsClasse> c("services.product.CrochetsClasse");
  return *c;
}

namespace {

constexpr auto kHistoriqueDeClasse = as::TypeGenreClasseHistorique::CH_Classe;
constexpr auto kHistoriqueDeClasseHistorique = as::TypeGenreClasseHistorique::CH_ClasseHistorique;

mc::TypeGenreClasseHistorique GenreContrat(as::TypeGenreClasseHistorique AGenre) {
  return shared::Enumere<mc::TypeGenreClasseHistorique>(AGenre);
}

// A follow-up hook, its failures let go.
template <class F, class... A>
void Suivre(const F& ACrochet, A&&... AArguments) {
  if (!ACrochet) return;
  try {
    ACrochet(std::forward<A>(AArguments)...);
  } catch (const std::exception&) {
  }
}

// The grading period whose council date has that rank under the class's
// grading kind: trimesters 3, 1, 2 for ranks 1 to 3, semesters 4 and 5 for
// ranks 2 and 3, the year for rank 1; 0 for any other pair.
Cardinal PeriodeNotationStdDeRangConseil(model::params::TypeGenreNotation AGenre, Cardinal ARang) {
  using G = model::params::TypeGenreNotation;
  switch (AGenre) {
    case G::Trimestrielle: return ARang == 1 ? 3 : ARang == 2 ? 1 : ARang == 3 ? 2 : 0;
    case G::Semestrielle: return ARang == 2 ? 4 : ARang == 3 ? 5 : 0;
    case G::Annuelle: return ARang == 1 ? 6 : 0;
    default: return 0;
  }
}

// The students whose membership of the class meets [ADebut, AFin].
core::TCardinalDynArray ElevesDeClasseEntreDates(model::queries::TBaseXiVlq& b, Cardinal AClasse, core::TDateTime ADebut,
                                                 core::TDateTime AFin) {
  core::TCardinalDynArray r;
  auto& t = *b.XiRelationClasseEleve();
  for (const Cardinal n : t.NumerosArticlesDeClasseNumero(AClasse)) {
    const as::TypeRelationClasseEleve& m = *t.Lire(n);
    if (m.DateDebut <= AFin && m.DateFin >= ADebut && std::find(r.begin(), r.end(), m.NumeroEleve) == r.end())
      r.push_back(m.NumeroEleve);
  }
  return r;
}

// After a level change: the annual appraisals at the old level of the
// students in the class over the school year move to the new one, each
// through the service, each call's failure let go (a student holding one
// at the new level already keeps both). Nothing when either level is 0.
void ActualiserNiveauAppreciationsAnnuellesDeClasse(model::queries::TBaseXiVlq& ABase,
                                                    const objectdb::TListeProxiesServicesInvocables& AListe,
                                                    Cardinal AClasse, Cardinal AAncien, Cardinal ANouveau) {
  if (AAncien == 0 || ANouveau == 0) return;
  const auto* annee = ABase.ParametresAnnee();
  const core::TDateTime debut = annee ? annee->PremiereDate() : 0, fin = annee ? annee->DerniereDate() : 0;
  const core::TCardinalDynArray eleves = ElevesDeClasseEntreDates(ABase, AClasse, debut, fin);
  auto& appreciations = *ABase.XiAppreciationAnnuelle();
  TRef<mc::IServiceAppreciationAnnuelle> service;
  for (const Cardinal e : eleves)
    for (const Cardinal n : appreciations.NumerosArticlesDEleveNumero(e)) {
      as::TypeAppreciationAnnuelle a = appreciations.Get(n);
      if (a.NumeroNiveau != AAncien) continue;
      a.NumeroNiveau = ANouveau;
      try {
        if (!service) service = mc::Acceder<mc::IServiceAppreciationAnnuelle>(AListe);
        core::IgnorerResultat(service->Modifier(n, shared::ContratDe<mc::TypeAppreciationAnnuelle>(a)),
                              u"each appraisal's outcome is let go");
      } catch (const std::exception&) {
      }
    }
}

}  // namespace

as::TXiClasse& TServiceClasse::Table() const { return *BaseVlq(FBaseXiVlq).XiClasse(); }

template <class F>
TRef<core::IResultat> TServiceClasse::Setter(Cardinal ANumeroClasse, F&& AChanger) {
  shared::ModifierArticleModifiable(Table(), ANumeroClasse, std::forward<F>(AChanger));
  return {};
}

void TServiceClasse::TenterDeRestaurerClasse(Cardinal AClasse, const String& ANom) {
  auto& b = BaseVlq(FBaseXiVlq);
  const Cardinal ancienne = b.XiClasseHistorique()->TrouverNumeroDeNom(ANom, true);
  if (ancienne == 0) return;
  CascadeParArticle<mc::IServiceHistorique>(
      *FListeProxies, b.XiHistorique()->NumerosArticlesDeClasseNumeroEtGenre(ancienne, kHistoriqueDeClasseHistorique),
      [&](auto& s, Cardinal h) { core::LeverSiErreur(s.ModifierNumeroClasse(h, GenreContrat(kHistoriqueDeClasse), AClasse)); });
  core::LeverSiErreur(mc::Acceder<mc::IServiceClasseHistorique>(*FListeProxies)->Supprimer(ancienne));
}

void TServiceClasse::CreerRelationsClassePilierParDefaut(Cardinal AClasse, Cardinal ANiveau) {
  auto& b = BaseVlq(FBaseXiVlq);
  auto* classes = b.XiRelationClassePilierDeCompetence();
  if (!classes || !b.RequetesCompetence()) return;
  CascadeParArticle<mc::IServiceRelationClassePilierDeCompetence>(
      *FListeProxies, b.RequetesCompetence()->NumerosRelationsPalierPilierParDefautDeNiveau(ANiveau),
      [&](auto& s, Cardinal p) {
        model::shared::TypeRelationPalierPilierDeCompetence paire;
        if (!b.XiRelationPalierPilierDeCompetence()->TryGet(p, paire)) return;
        if (classes->NumeroArticleDeClassePilierDeCompetenceEtPalier(AClasse, paire.NumeroPilierDeCompetence,
                                                                     paire.NumeroPalier) != 0)
          return;
        Cardinal cree = 0;
        core::LeverSiErreur(s.Creer(AClasse, paire.NumeroPilierDeCompetence, paire.NumeroPalier, cree));
      });
}

TRef<core::IResultat> TServiceClasse::CreerSurModele(const mc::TypeClasse& AClasse, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    TypeClasse c = LigneDe<TypeClasse>(AClasse);
    const String nom = String(c.Nom);
    const Cardinal ancienne = b.XiClasseHistorique()->TrouverNumeroDeNom(nom, true);
    const String libelle = business::people::LibelleNiveauDeCode(
        platform::EnMajuscules(business::people::TClasse::GetPremierCaractereDuNom(c)));
    c.NumeroNiveau = b.XiNiveau()->GetNumeroNiveauDeLibelle(libelle.substr(0, 10));
    if (c.NumeroNiveau == 0 && !nom.empty())
      core::LeverSiErreur(mc::Acceder<mc::IServiceNiveau>(*FListeProxies)->Creer(libelle, c.NumeroNiveau));
    if (c.DatePublierBrevet == 0) c.DatePublierBrevet = Table().DateDebutDernierePeriodeNotation(c);
    ANumeroCree = Table().CreerCS(c);
    if (ancienne != 0) {
      CascadeParArticle<mc::IServiceHistorique>(
          *FListeProxies,
          b.XiHistorique()->NumerosArticlesDeClasseNumeroEtGenre(ancienne, kHistoriqueDeClasseHistorique),
          [&](auto& s, Cardinal h) { core::LeverSiErreur(s.ModifierNumeroClasse(h, GenreContrat(kHistoriqueDeClasse), ANumeroCree)); });
      core::LeverSiErreur(mc::Acceder<mc::IServiceClasseHistorique>(*FListeProxies)->Supprimer(ancienne));
    }
    // The empty class the load itself adds gets no period links: the
    // period-class rows are read after the classes.
    core::TCardinalDynArray periodes;
    if (!BaseEnChargement()) {
      periodes.push_back(0);
      for (const Cardinal p : b.XiPeriodeNotation()->NumerosArticles()) periodes.push_back(p);
    }
    CascadeParArticle<mc::IServiceRelationPeriodeNotationClasse>(*FListeProxies, periodes, [&](auto& s, Cardinal p) {
      Cardinal cree = 0;
      core::LeverSiErreur(s.Creer(p, ANumeroCree, cree));
    });
    // The level's default pillars, those the class has not got yet; the
    // load's own empty class gets none, as it gets no period link.
    if (!BaseEnChargement() && ANumeroCree != 0) CreerRelationsClassePilierParDefaut(ANumeroCree, c.NumeroNiveau);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::Creer(const String& ANom, Cardinal& ANumeroCree) {
  TypeClasse c;
  Table().InitialiserArticle(c);
  c.Nom = ANom;
  return CreerSurModele(shared::ContratDe<mc::TypeClasse>(c), ANumeroCree);
}

TRef<core::IResultat> TServiceClasse::Modifier(Cardinal ANumeroClasse, const mc::TypeClasse& AClasse,
                                               bool ATenterDeRestaurer) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumeroClasse);
    const TypeClasse& c = LigneDe<TypeClasse>(AClasse);
    if (ATenterDeRestaurer) TenterDeRestaurerClasse(ANumeroClasse, String(c.Nom));
    shared::ModifierEnregistrement(Table(), ANumeroClasse, c);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierNom(Cardinal ANumeroClasse, const String& ANom) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumeroClasse);
    TypeClasse c = Table().Get(ANumeroClasse);
    c.Nom = ANom;
    TenterDeRestaurerClasse(ANumeroClasse, ANom);
    Table().ModifierCS(ANumeroClasse, c);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierNiveau(Cardinal ANumeroClasse, Cardinal ANumeroNiveau) {
  shared::EnTransaction(*this, [&] {
    BaseVlq(FBaseXiVlq).XiNiveau()->VerifierReference(ANumeroNiveau, true);
    TypeClasse c = Table().Get(ANumeroClasse);
    if (c.NumeroNiveau == ANumeroNiveau) return;
    const Cardinal ancien = c.NumeroNiveau;
    c.NumeroNiveau = ANumeroNiveau;
    Table().ModifierCS(ANumeroClasse, c);
    if (Table().EstDeNiveauTroisieme(ANumeroClasse))
      core::LeverSiErreur(ModifierDatePublierBrevet(ANumeroClasse, Table().DateDebutDernierePeriodeNotation(c)));
    const TCrochetsClasse& k = CrochetsClasse();
    Suivre(k.ActualiserRelationsNiveauMetaMatiereDeClasse, *this, ANumeroClasse, ancien, ANumeroNiveau);
    ChangerNiveauHistoriquesDeClasse(BaseVlq(FBaseXiVlq), *FListeProxies, ANumeroClasse, ANumeroNiveau);
    ActualiserNiveauAppreciationsAnnuellesDeClasse(BaseVlq(FBaseXiVlq), *FListeProxies, ANumeroClasse, ancien,
                                                   ANumeroNiveau);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierNiveauTableau(const TNumeros& ATableauClasses, Cardinal ANumeroNiveau,
                                                            TDateTime ADateDebut, TDateTime ADateFin,
                                                            TOption AOption) {
  auto& b = BaseVlq(FBaseXiVlq);
  return shared::ModifierTableau(Table(), ATableauClasses, AOption, [&](Cardinal classe) {
    return shared::EnTransaction(*this, [&] {
      for (const Cardinal e : ElevesDeClasseEntreDates(b, classe, ADateDebut, ADateFin))
        CascadeParArticle<mc::IServiceOrientationEleve>(
            *FListeProxies, b.XiOrientationEleve()->NumerosArticlesDEleveNumero(e), kSupprimer);
      return ModifierNiveau(classe, ANumeroNiveau);
    });
  });
}

TRef<core::IResultat> TServiceClasse::ModifierProfPrincipal(Cardinal ANumeroClasse, Cardinal AProf) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.NumeroProfPrincipal = AProf; });
}

TRef<core::IResultat> TServiceClasse::ModifierProfPrincipal2(Cardinal ANumeroClasse, Cardinal AProf) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.NumeroProfPrincipal2 = AProf; });
}

TRef<core::IResultat> TServiceClasse::ModifierGenreNotation(Cardinal ANumeroClasse, TGenre AGenreNotation) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumeroClasse);
    TypeClasse c = Table().Get(ANumeroClasse);
    const auto ancien = c.GenreNotation;
    c.GenreNotation = shared::Enumere<model::params::TypeGenreNotation>(AGenreNotation);
    if (Table().EstDeNiveauTroisieme(ANumeroClasse)) c.DatePublierBrevet = Table().DateDebutDernierePeriodeNotation(c);
    Table().ModifierCS(ANumeroClasse, c);
    Suivre(CrochetsClasse().ActualiserGenreNotationDeClasse, *this, ANumeroClasse, ancien, c.GenreNotation);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierGenreNotationTableau(const TNumeros& ATableau, TGenre AGenre,
                                                                   TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierGenreNotation(n, AGenre); });
}

TRef<core::IResultat> TServiceClasse::ModifierDateConseil(Cardinal ANumeroClasse, TDateTime ADateConseil,
                                                          Cardinal ARangDate, bool ADateClotureVS) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumeroClasse);
    if (ARangDate < 1 || ARangDate > 3) shared::LeverResultat<objectdb::TResultatBaseModificationImpossible>();
    TypeClasse c = Table().Get(ANumeroClasse);
    if (ADateClotureVS) {
      const Cardinal periode = PeriodeNotationStdDeRangConseil(c.GenreNotation, ARangDate);
      auto& relations = *BaseVlq(FBaseXiVlq).XiRelationPeriodeNotationClasse();
      const Cardinal relation = periode ? relations.NumeroArticleDeClasseEtPeriodeNotation(ANumeroClasse, periode) : 0;
      if (relation != 0 && static_cast<core::Int64>(relations.Get(relation).DateClotureVS) ==
                               static_cast<core::Int64>(c.DatesConseil[ARangDate]))
        core::LeverSiErreur(mc::Acceder<mc::IServiceRelationPeriodeNotationClasse>(*FListeProxies)
                                ->ModifierDateClotureVS(relation, ADateConseil));
    }
    c.DatesConseil[ARangDate] = ADateConseil;
    Table().ModifierCS(ANumeroClasse, c);
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierAttributBulletinPersonnalise(Cardinal ANumeroClasse, bool AValeur) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.BulletinPersonnalise = AValeur; });
}

TRef<core::IResultat> TServiceClasse::ModifierExamenScolaire(Cardinal ANumeroClasse, Cardinal AExamen) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiExamenScolaire()->VerifierReference(AExamen, true);
    core::LeverSiErreur(Setter(ANumeroClasse, [&](TypeClasse& c) { c.NumeroExamenScolaire = AExamen; }));
    CascadeParArticle<mc::IServiceEleve>(*FListeProxies, b.RequetesEleve()->ListeDesElevesDeLaClasseNumero(ANumeroClasse),
                                         [&](auto& s, Cardinal e) { core::LeverSiErreur(s.ModifierExamenScolaire(e, AExamen)); });
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierExamenScolaireTableau(const TNumeros& ATableau, Cardinal AExamen,
                                                                    TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierExamenScolaire(n, AExamen); });
}

TRef<core::IResultat> TServiceClasse::ModifierFiliere(Cardinal ANumeroClasse, Cardinal AFiliere) {
  BaseVlq(FBaseXiVlq).XiFiliere()->VerifierReference(AFiliere, true);
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.NumeroFiliere = AFiliere; });
}

TRef<core::IResultat> TServiceClasse::ModifierFiliereTableau(const TNumeros& ATableau, Cardinal AFiliere,
                                                             TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierFiliere(n, AFiliere); });
}

TRef<core::IResultat> TServiceClasse::ModifierDatesSaisieOrientations(Cardinal ANumeroClasse,
                                                                      mc::TypeListeDates* AListeDates,
                                                                      TDateTime ADate) {
  VerifierModifiable(Table(), ANumeroClasse);
  TypeClasse c = Table().Get(ANumeroClasse);
  TBaseCouranteDuService courante(FBaseXiVlq);
  for (Cardinal i = 1; i <= 6; ++i) {
    if (!AListeDates || !AListeDates->Contient(i)) continue;
    TDateTime& date = c.DatesSaisieOrientations[i];
    if (ADate == 1.0 || (ADate == 2.0 && date == 0))
      date = business::people::DateSaisieOrientationParDefaut(ANumeroClasse, i);
    else if (ADate != 2.0)
      date = ADate;
  }
  Table().ModifierCS(ANumeroClasse, c);
  return {};
}

TRef<core::IResultat> TServiceClasse::ModifierDatesSaisieOrientationsTableau(const TNumeros& ATableau, TDateTime ADate,
                                                                             mc::TypeListeDates* AListeDates,
                                                                             TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDatesSaisieOrientations(n, AListeDates, ADate); });
}

TRef<core::IResultat> TServiceClasse::ModifierPublierSaisieOrientations(Cardinal ANumeroClasse,
                                                                        const mc::TypeListePublier& AListePublier,
                                                                        bool APublier) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) {
    for (Cardinal i = 1; i <= 3; ++i)
      if (AListePublier.Contient(i)) c.PublierSaisieOrientations[i] = APublier;
  });
}

TRef<core::IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(const TNumeros& ATableau,
                                                                               const mc::TypeListePublier& AListe,
                                                                               bool APublier, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierPublierSaisieOrientations(n, AListe, APublier); });
}

TRef<core::IResultat> TServiceClasse::ModifierAttributRelevePersonnalise(Cardinal ANumeroClasse, bool AValeur) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.RelevePersonnalise = AValeur; });
}

TRef<core::IResultat> TServiceClasse::ModifierAttributRelevePersonnaliseTableau(const TNumeros& ATableau, bool AValeur,
                                                                                TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierAttributRelevePersonnalise(n, AValeur); });
}

TRef<core::IResultat> TServiceClasse::ModifierPublierBrevet(Cardinal ANumeroClasse, bool AValeur) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.PublierBrevet = AValeur; });
}

TRef<core::IResultat> TServiceClasse::ModifierPublierBrevetTableau(const TNumeros& ATableau, bool AValeur,
                                                                   TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierPublierBrevet(n, AValeur); });
}

TRef<core::IResultat> TServiceClasse::ModifierDatePublierBrevet(Cardinal ANumeroClasse, TDateTime ADate) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.DatePublierBrevet = ADate; });
}

TRef<core::IResultat> TServiceClasse::ModifierDatePublierBrevetTableau(const TNumeros& ATableau, TDateTime ADate,
                                                                       TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDatePublierBrevet(n, ADate); });
}

TRef<core::IResultat> TServiceClasse::ModifierPublierCompetence(Cardinal ANumeroClasse, bool AValeur) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.PublierCompetence = AValeur; });
}

TRef<core::IResultat> TServiceClasse::ModifierMaquetteReleve(Cardinal ANumeroClasse, Cardinal AMaquette) {
  return Setter(ANumeroClasse, [&](TypeClasse& c) { c.NumeroMaquetteReleve = AMaquette; });
}

TRef<core::IResultat> TServiceClasse::Supprimer(Cardinal ANumeroClasse) {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& L = *FListeProxies;
  shared::SupprimerArticle(*this, Table(), ANumeroClasse, [&] {
    const auto publics = [&](auto& ATable) {
      return ATable.NumerosArticlesDePublicNumeroEtGenre(ANumeroClasse,
                                                         model::shared::TypeGenreInternetPublic::InternetPublic_Classe);
    };
    const auto supprimerRelations = [](auto& s, const TNumeros& t) { core::LeverSiErreur(s.SupprimerTableauRelations(t, shared::kAnnulerSiErreur)); };
    Cascade<mc::IServiceInternetRelationActualitePublic>(L, publics(*b.XiInternetRelationActualitePublic()),
                                                         supprimerRelations);
    Cascade<mc::IServiceInternetRelationEvenementPublic>(L, publics(*b.XiInternetRelationEvenementPublic()),
                                                         supprimerRelations);
    CascadeParArticle<mc::IServiceJeuCoefficient>(L, b.XiJeuCoefficient()->NumerosArticlesDeClasseNumero(ANumeroClasse),
                                                  kSupprimer);
    CascadeParArticle<mc::IServiceCoefficientGeneral>(
        L, b.XiCoefficientGeneral()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimer);
    CascadeParArticle<mc::IServiceRelationClasseSimulation>(
        L, b.XiRelationClasseSimulation()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimer);
    Cascade<mc::IServiceService>(L, b.XiService()->NumerosArticlesDeClasseNumero(ANumeroClasse, true),
                                 kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationGroupeClasse>(
        L, b.XiRelationGroupeClasse()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimer);
    CascadeParArticle<mc::IServiceRelationClasseEleve>(
        L, b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimer);
    Cascade<mc::IServiceRelationClasseMEF>(L, b.XiRelationClasseMEF()->NumerosArticlesDeClasseNumero(ANumeroClasse),
                                           kSupprimerTableau);
    Cascade<mc::IServiceCours>(L, b.XiCours()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationPeriodeNotationClasse>(
        L, b.XiRelationPeriodeNotationClasse()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimer);
    Cascade<mc::IServiceRelationSessionDeStageClasse>(
        L, b.XiRelationSessionDeStageClasse()->NumerosArticlesDeClasseNumero(ANumeroClasse), kSupprimerTableau);
    // The class-pillar table is declared ahead of its work and holds no
    // class yet: no row of its names the class.
    Cascade<mc::IServiceRelationFamille>(
        L, b.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ANumeroClasse, as::TypeGenreFamille::FAM_Classe),
        kSupprimerTableau);
    Cascade<mc::IServiceCorrespondance>(
        L,
        b.XiCorrespondance()->NumerosArticlesDuGenreEtDIdentVLQ(as::TypeCorrespondanceRessourceZkT::ClasseZkT,
                                                                Table().NumeroEnIdent(ANumeroClasse)),
        kSupprimerTableau);
    if (Table().ArticleEstReferencePar(ANumeroClasse, b.XiHistorique())) {
      const TypeClasse c = Table().Get(ANumeroClasse);
      Cardinal ancienne = 0;
      core::LeverSiErreur(mc::Acceder<mc::IServiceClasseHistorique>(L)->Creer(String(c.Nom), c.NumeroNiveau, ancienne));
      CascadeParArticle<mc::IServiceHistorique>(
          L, b.XiHistorique()->NumerosArticlesDeClasseNumeroEtGenre(ANumeroClasse, kHistoriqueDeClasse),
          [&](auto& s, Cardinal h) { core::LeverSiErreur(s.ModifierNumeroClasse(h, GenreContrat(kHistoriqueDeClasseHistorique), ancienne)); });
    }
  });
  return {};
}

TRef<core::IResultat> TServiceClasse::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
