#include "services/product/ImplServiceVlq_Service.h"

#include <set>

#include "business/assessment/ParametresServiceParDefaut.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeGenreService;
using as::TypeService;
using shared::Cascade;
using shared::CascadeParArticle;
using shared::kSupprimer;
using shared::kSupprimerTableau;

TCrochetsService& CrochetsService() {
  static platform::EtatProcessus<TCrochetsService> c("services.product.CrochetsService");
  return *c;
}

namespace {

// The rows a lookup hook finds; none while it is empty.
core::TCardinalDynArray Rechercher(
    const std::function<core::TCardinalDynArray(TServiceService&, Cardinal)>& ARecherche, TServiceService& AService,
    Cardinal ANumero) {
  return ARecherche ? ARecherche(AService, ANumero) : core::TCardinalDynArray{};
}

// The children of the row (by its Ident) of that genre, never the row itself.
core::TCardinalDynArray FilsDeGenre(as::TXiService& ATable, const TypeService& ALigne, TypeGenreService AGenre) {
  TypeService cle;
  cle.IdentServicePere = ALigne.Ident;
  cle.GenreService = AGenre;
  core::TCardinalDynArray r;
  for (const Cardinal n : ATable.IndexParServicePereEtGenreService()->TrouverNumeros(cle, 2))
    if (ATable.Lire(n)->Ident != ALigne.Ident) r.push_back(n);
  return r;
}

}  // namespace

as::TXiService& TServiceService::Table() const { return *BaseVlq(FBaseXiVlq).XiService(); }

template <class F>
TServiceService::TResultat TServiceService::Setter(Cardinal ANumeroService, F&& AChanger) {
  shared::ModifierArticle(Table(), ANumeroService, std::forward<F>(AChanger));
  return {};
}

template <class F>
TServiceService::TResultat TServiceService::Tableau(const TNumeros& ANumeros, TOption AOption, F&& AUnitaire) {
  return shared::ModifierTableau(Table(), ANumeros, AOption, std::forward<F>(AUnitaire));
}

// --- creations

TServiceService::TResultat TServiceService::Creer(const TContrat& AService, const TNumeros& ATabNoCoEnseignant,
                                                  Cardinal& ANumeroCree) {
  TypeService s = LigneDe<TypeService>(AService);
  s.Ident = 0;
  ANumeroCree = Table().CreerCS(s);
  if (const auto& traiter = CrochetsService().TraiterServiceApresCreation) traiter(*this, ANumeroCree, ATabNoCoEnseignant);
  const TypeService cree = Table().Get(ANumeroCree);
  if (cree.GetEstService() && cree.NumeroClasse != 0 && Table().EstUnServiceLVE(ANumeroCree))
    CreerValidationsPilierLVEDuService(BaseVlq(FBaseXiVlq), *FListeProxies, ANumeroCree);
  return {};
}

Cardinal TServiceService::CreerCopieSousMatiere(const TypeService& APere, Cardinal ASousMatiere) {
  TypeService copie = APere;
  copie.GenreService = TypeGenreService::GS_SousMatiere;
  copie.IdentServicePere = APere.Ident;
  copie.NumeroMatiere = ASousMatiere;
  copie.EstEnCoEnseignement = false;
  Cardinal n = 0;
  core::LeverSiErreur(Creer(shared::ContratDe<mc::TypeService>(copie), {}, n));
  return n;
}

Cardinal TServiceService::SousServicePour(const TypeService& APere, Cardinal ASousMatiere, Cardinal AProfesseur,
                                          Cardinal ACoefficient) {
  Cardinal trouve = 0;
  Table().TrouverNumeroSousService(0, ASousMatiere, APere.NumeroClasse, APere.NumeroGroupe, APere.NumeroProfesseur,
                                   trouve);
  // A co-taught service has one sub-subject service per teacher: the given
  // teacher's own is the one wanted.
  if (trouve != 0 && APere.EstEnCoEnseignement && AProfesseur != 0 &&
      !Table().EstUnServiceDuProfesseurNumero(trouve, AProfesseur))
    Table().TrouverNumeroSousService(0, ASousMatiere, APere.NumeroClasse, APere.NumeroGroupe, AProfesseur, trouve);
  if (trouve != 0) return trouve;
  TypeService pere = APere;
  if (AProfesseur != 0) pere.NumeroProfesseur = AProfesseur;
  const Cardinal cree = CreerCopieSousMatiere(pere, ASousMatiere);
  auto& b = BaseVlq(FBaseXiVlq);
  TNumeros ouvertes;
  {
    TBaseCouranteDuService courante(FBaseXiVlq);
    for (const Cardinal r : b.XiRelationPeriodeNotationService()->NumerosArticlesDeServiceNumero(cree))
      if (!business::assessment::NotationClotureePourLaPeriodeEtLeService(
              b.XiRelationPeriodeNotationService()->Get(r).NumeroPeriodeNotation, cree))
        ouvertes.push_back(r);
  }
  CascadeParArticle<mc::IServiceRelationPeriodeNotationService>(
      *FListeProxies, ouvertes,
      [&](auto& s, Cardinal r) { core::LeverSiErreur(s.ModifierCoefficientService(r, ACoefficient)); });
  return cree;
}

Cardinal TServiceService::SousMatiereHomonyme(Cardinal AMatiere, bool ARepliSurExistante) {
  auto& b = BaseVlq(FBaseXiVlq);
  const core::String libelle = b.XiMatiere()->Get(AMatiere).Libelle;
  const auto existante = [&] { return b.XiSousMatiere()->TrouverNumeroDeMatiereMereEtLibelle(AMatiere, libelle, false); };
  if (!ARepliSurExistante)
    if (const Cardinal n = existante()) return n;
  Cardinal cree = 0;
  try {
    core::LeverSiErreur(mc::Acceder<mc::IServiceSousMatiere>(*FListeProxies)->Creer(AMatiere, libelle, cree));
  } catch (const std::exception&) {
    if (!ARepliSurExistante) throw;
    return existante();
  }
  return cree;
}

TServiceService::TResultat TServiceService::CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere,
                                                             Cardinal ACoefficient, bool ADeplacerDevoirs,
                                                             bool ASurNouveauSousService, Cardinal ANumeroProfesseur,
                                                             Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  ANumeroCree = 0;
  Table().VerifierReference(ANumeroService, false);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
  b.XiSousMatiere()->VerifierReference(ANumeroSousMatiere, false);
  shared::EnTransaction(*this, [&] {
    const Cardinal p = Table().EstServicePartie(ANumeroService) ? Table().GetNumeroPere(ANumeroService) : ANumeroService;
    const TypeService pere = Table().Get(p);
    const bool avecDevoirs = !b.XiDevoir()->NumerosArticlesDeServiceNumero(p).empty();
    if (avecDevoirs && !ADeplacerDevoirs) return;
    ANumeroCree = SousServicePour(pere, ANumeroSousMatiere, ANumeroProfesseur, ACoefficient);
    if (!avecDevoirs) return;
    const Cardinal cible =
        ASurNouveauSousService
            ? SousServicePour(pere, SousMatiereHomonyme(pere.NumeroMatiere, false), ANumeroProfesseur, ACoefficient)
            : ANumeroCree;
    if (const auto& deplacer = CrochetsService().DeplacerDevoirsDuService) deplacer(*this, p, cible, true, true);
  });
  return {};
}

// --- whole-record change and attachment

TServiceService::TResultat TServiceService::Modifier(Cardinal ANumeroService, const TContrat& AService) {
  shared::ModifierEnregistrement(Table(), ANumeroService, LigneDe<TypeService>(AService));
  return {};
}

TServiceService::TResultat TServiceService::AffecterRattachement(Cardinal ANumeroService,
                                                                 Cardinal ANumeroServiceRattachement) {
  Table().VerifierReference(ANumeroService, false);
  Table().VerifierReference(ANumeroServiceRattachement, true);
  TypeService s = Table().Get(ANumeroService);
  if (!s.GetEstService() || !s.EstPartie()) return {};
  shared::EnTransaction(*this, [&] {
    Cardinal ident = 0;
    if (ANumeroServiceRattachement != 0) {
      const TypeService cible = Table().Get(ANumeroServiceRattachement);
      ident = cible.Ident;
      Cardinal sousServices = 0;
      {
        TBaseCouranteDuService courante(FBaseXiVlq);
        sousServices = business::assessment::NombreSousServicesDuServiceNumero(ANumeroServiceRattachement, false, {});
      }
      if (sousServices == 0) {
        const Cardinal sousService = CreerCopieSousMatiere(cible, SousMatiereHomonyme(cible.NumeroMatiere, true));
        if (const auto& deplacer = CrochetsService().DeplacerDevoirsDuService)
          deplacer(*this, ANumeroServiceRattachement, sousService, false, false);
      }
      s = Table().Get(ANumeroService);
    }
    s.IdentServiceRattachement = ident;
    Table().ModifierCS(ANumeroService, s);
  });
  return {};
}

// --- settings

TServiceService::TResultat TServiceService::Parametrer(
    Cardinal ANumeroService, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement, Cardinal ANumeroSurMatiere,
    bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
    bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable,
    bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise) {
  BaseVlq(FBaseXiVlq).XiSurMatiere()->VerifierReference(ANumeroSurMatiere, true);
  return Setter(ANumeroService, [&](TypeService& s) {
    s.OrdreRegroupement = AOrdreRegroupement;
    s.OrdreDansRegroupement = AOrdreDansRegroupement;
    s.NumeroSurMatiere = ANumeroSurMatiere;
    s.AfficherSurMatiere = AAfficherSurMatiere;
    s.AfficherSousMatiere = AAfficherSousMatiere;
    s.AfficherMoyenneSousMatiere = AAfficherMoyenneSousMatiere;
    s.AvecMoyenneMatiere = AServiceAvecMoyenneMatiere;
    s.AfficherMoyenneRegroupement = AAfficherMoyenneRegroupement;
    s.AppreciationParSousService = AAppreciationParSousService;
    s.AfficherProfResponsable = AAfficherProfResponsable;
    s.AfficherProfSousMatiere = AAfficherProfSousMatiere;
    s.AfficherToutProfSurLigneResponsable = AAfficherToutProfSurLigneResponsable;
    s.AfficherMatiereProfSurMemeLigne = AAfficherMatiereProfSurMemeLigne;
    s.AfficherMatiereSousService = AAfficherMatiereSousService;
    s.EstPersonnalise = AEstPersonnalise;
  });
}

TServiceService::TResultat TServiceService::ParametrerTableau(
    const TNumeros& ATableauServices, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement,
    Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
    bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable,
    bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise, TOption AOption) {
  return Tableau(ATableauServices, AOption, [&](Cardinal n) {
    return Parametrer(n, AOrdreRegroupement, AOrdreDansRegroupement, ANumeroSurMatiere, AAfficherSurMatiere,
                      AAfficherSousMatiere, AAfficherMoyenneSousMatiere, AServiceAvecMoyenneMatiere,
                      AAfficherMoyenneRegroupement, AAppreciationParSousService, AAfficherProfResponsable,
                      AAfficherProfSousMatiere, AAfficherToutProfSurLigneResponsable, AAfficherMatiereProfSurMemeLigne,
                      AAfficherMatiereSousService, AEstPersonnalise);
  });
}

TServiceService::TResultat TServiceService::ModifierSurMatiere(Cardinal ANumeroService, Cardinal ANumeroSurMatiere) {
  BaseVlq(FBaseXiVlq).XiSurMatiere()->VerifierReference(ANumeroSurMatiere, true);
  return Setter(ANumeroService, [&](TypeService& s) { s.NumeroSurMatiere = ANumeroSurMatiere; });
}
TServiceService::TResultat TServiceService::ModifierSurMatiereTableau(const TNumeros& ATableau, Cardinal ANumero,
                                                                      TOption AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal n) { return ModifierSurMatiere(n, ANumero); });
}

// The single setters of one field and their array operations.
#define QUORVEL_SETTER_SERVICE(Operation, OperationTableau, Type, Champ)                                            \
  TServiceService::TResultat TServiceService::Operation(Cardinal ANumeroService, Type AValeur) {                   \
    return Setter(ANumeroService, [&](TypeService& s) { s.Champ = AValeur; });                                     \
  }                                                                                                                \
  TServiceService::TResultat TServiceService::OperationTableau(const TNumeros& ATableau, Type AValeur,             \
                                                               TOption AOption) {                                  \
    return Tableau(ATableau, AOption, [&](Cardinal n) { return Operation(n, AValeur); });                          \
  }

QUORVEL_SETTER_SERVICE(ModifierStatutCoEnseignement, ModifierStatutCoEnseignementTableau, bool, EstEnCoEnseignement)
QUORVEL_SETTER_SERVICE(ModifierOrdreDansReleve, ModifierOrdreDansReleveTableau, Cardinal, OrdreDansReleve)
QUORVEL_SETTER_SERVICE(ModifierOrdreRegroupement, ModifierOrdreRegroupementTableau, Cardinal, OrdreRegroupement)
QUORVEL_SETTER_SERVICE(ModifierOrdreDansRegroupement, ModifierOrdreDansRegroupementTableau, Cardinal,
                       OrdreDansRegroupement)
QUORVEL_SETTER_SERVICE(ModifierVisibiliteDansReleve, ModifierVisibiliteDansReleveTableau, bool, VisibleDansReleve)
QUORVEL_SETTER_SERVICE(ModifierAfficherMoyenneRegroupement, ModifierAfficherMoyenneRegroupementTableau, bool,
                       AfficherMoyenneRegroupement)
QUORVEL_SETTER_SERVICE(ModifierAppreciationParSousService, ModifierAppreciationParSousServiceTableau, bool,
                       AppreciationParSousService)
QUORVEL_SETTER_SERVICE(ModifierAttributFacultatif, ModifierFacultatifTableau, bool, Facultatif)
QUORVEL_SETTER_SERVICE(ModifierAfficherSurMatiere, ModifierAfficherSurMatiereTableau, bool, AfficherSurMatiere)
QUORVEL_SETTER_SERVICE(ModifierAfficherSousMatiere, ModifierAfficherSousMatiereTableau, bool, AfficherSousMatiere)
QUORVEL_SETTER_SERVICE(ModifierAfficherMoyenneSousMatiere, ModifierAfficherMoyenneSousMatiereTableau, bool,
                       AfficherMoyenneSousMatiere)
QUORVEL_SETTER_SERVICE(ModifierAvecMoyenneMatiere, ModifierAvecMoyenneMatiereTableau, bool, AvecMoyenneMatiere)
QUORVEL_SETTER_SERVICE(ModifierAfficherProfResponsable, ModifierAfficherProfResponsableTableau, bool,
                       AfficherProfResponsable)
QUORVEL_SETTER_SERVICE(ModifierAfficherProfSousMatiere, ModifierAfficherProfSousMatiereTableau, bool,
                       AfficherProfSousMatiere)
QUORVEL_SETTER_SERVICE(ModifierAfficherToutProfSurLigneResponsable, ModifierAfficherToutProfSurLigneResponsableTableau,
                       bool, AfficherToutProfSurLigneResponsable)
QUORVEL_SETTER_SERVICE(ModifierAfficherMatiereProfSurMemeLigne, ModifierAfficherMatiereProfSurMemeLigneTableau, bool,
                       AfficherMatiereProfSurMemeLigne)
QUORVEL_SETTER_SERVICE(ModifierAfficherMatiereSousService, ModifierAfficherMatiereSousTableau, bool,
                       AfficherMatiereSousService)
QUORVEL_SETTER_SERVICE(ModifierEstPersonnalise, ModifierEstPersonnaliseTableau, bool, EstPersonnalise)

#undef QUORVEL_SETTER_SERVICE

TServiceService::TResultat TServiceService::ModifierVolumeHoraire(Cardinal ANumeroService, Cardinal AValeur) {
  return Setter(ANumeroService, [&](TypeService& s) { s.VolumeHoraire = AValeur; });
}

// --- hand-overs to the business object

TServiceService::TResultat TServiceService::ModifierCoefficientGeneral(Cardinal ANumeroService,
                                                                       core::Word ACoefficient,
                                                                       Cardinal ANumeroPeriodeNotation,
                                                                       TChoix AChoixNotation) {
  const TypeService s = Table().Get(ANumeroService);
  Cardinal periode = ANumeroPeriodeNotation;
  {
    TBaseCouranteDuService courante(FBaseXiVlq);
    business::people::CorrigerPeriodeNotationStandard(periode);
  }
  BaseVlq(FBaseXiVlq).XiPeriodeNotation()->VerifierReference(periode, false);
  const auto& c = CrochetsService();
  if (s.GetEstService()) {
    if (c.AffecterCoefficientGeneralAuServiceNumero)
      c.AffecterCoefficientGeneralAuServiceNumero(*this, ANumeroService, ACoefficient, periode);
  } else if (c.AffecterCoefficientGeneralSelonChoixNotation) {
    c.AffecterCoefficientGeneralSelonChoixNotation(*this, ANumeroService, ACoefficient, periode, AChoixNotation);
  }
  return {};
}

TServiceService::TResultat TServiceService::ModifierCoefficientGeneralTableau(const TNumeros& ATableau,
                                                                              core::Word ACoefficient,
                                                                              Cardinal ANumeroPeriodeNotation,
                                                                              TChoix AChoixNotation, TOption AOption) {
  return Tableau(ATableau, AOption, [&](Cardinal n) {
    return ModifierCoefficientGeneral(n, ACoefficient, ANumeroPeriodeNotation, AChoixNotation);
  });
}

TServiceService::TResultat TServiceService::ModifierParametrageParDefautDesNonPersonnalises() {
  auto& b = BaseVlq(FBaseXiVlq);
  business::assessment::AppliquerParametresServiceParDefaut(
      Table(), b.ParametresConfiguration()->ParametresServiceParDefaut(), *FListeProxies);
  return {};
}

TServiceService::TResultat TServiceService::AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(
    Cardinal ANumeroClasse, const TNumeros& ATableauClasses) {
  BaseVlq(FBaseXiVlq).XiClasse()->VerifierReference(ANumeroClasse, true);
  if (const auto& appliquer = CrochetsService().AppliquerOrdreReleveDeLaClasse)
    appliquer(*this, ANumeroClasse, ATableauClasses);
  return {};
}

// --- deletion

TServiceService::TResultat TServiceService::Supprimer(Cardinal ANumeroService) {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& L = *FListeProxies;
  const auto& c = CrochetsService();
  shared::EnTransaction(*this, [&] {
    const TypeService s = Table().Get(ANumeroService);
    Cascade<mc::IServiceService>(L, FilsDeGenre(Table(), s, TypeGenreService::GS_SousMatiere), kSupprimerTableau);
    if (s.NumeroClasse == 0)
      Cascade<mc::IServiceService>(L, Table().NumerosServicesPartiesDuServiceNumero(ANumeroService), kSupprimerTableau);
    if (s.GetEstService() && s.NumeroGroupe == 0)
      CascadeParArticle<mc::IServiceService>(L, Table().NumerosServicesRattachesAuServiceNumero(ANumeroService),
                                             [](auto& x, Cardinal n) {
                                               core::LeverSiErreur(x.AffecterRattachement(n, 0));
                                             });
    CascadeParArticle<mc::IServiceRelationDevoirService>(
        L, b.XiRelationDevoirService()->NumerosArticlesDeServiceNumero(ANumeroService), kSupprimer);
    Cascade<mc::IServiceAppreciation>(L, b.XiAppreciation()->NumerosArticlesDeServiceNumero(ANumeroService),
                                      kSupprimerTableau);
    CascadeParArticle<mc::IServiceAppreciationAnnuelle>(
        L, b.XiAppreciationAnnuelle()->NumerosArticlesDeServiceNumero(ANumeroService), kSupprimer);
    if (!s.EstPartie())
      Cascade<mc::IServiceDevoir>(L, b.XiDevoir()->NumerosArticlesDeServiceNumero(ANumeroService), kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationPeriodeNotationService>(
        L, b.XiRelationPeriodeNotationService()->NumerosArticlesDeServiceNumero(ANumeroService), kSupprimer);
    if (c.NettoyerRelationProfMetaMatiere) c.NettoyerRelationProfMetaMatiere(*this, s);
    if (c.NettoyerRelationNiveauMetaMatiere) c.NettoyerRelationNiveauMetaMatiere(*this, s);
    Cascade<mc::IServiceEvaluation>(L, b.XiEvaluation()->NumerosArticlesDeServiceNumero(ANumeroService),
                                    kSupprimerTableau);
    Cascade<mc::IServiceRelationElevePilierDeCompetence>(
        L, b.XiRelationElevePilierDeCompetence()->NumerosArticlesDeServiceNumero(ANumeroService), kSupprimerTableau);
    Table().DetruireCS(ANumeroService);
    if (s.GetEstService() || s.EstPartie()) return;
    const Cardinal pere = Table().GetNumeroPere(s);
    if (pere != 0 && Table().Existe(pere) && c.ReexaminerServicePere) c.ReexaminerServicePere(*this, pere);
  });
  return {};
}

// A row that an earlier element's cascade took (a sub-subject service or a
// part named after its parent, as a class's or a group's list does) counts
// as deleted; a number that named no row at the start still fails.
TServiceService::TResultat TServiceService::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  std::set<Cardinal> presents;
  for (const Cardinal n : ATableau)
    if (Table().Existe(n)) presents.insert(n);
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) {
    return presents.count(n) != 0 && !Table().Existe(n) ? TResultat{} : Supprimer(n);
  });
}

}  // namespace services::product
