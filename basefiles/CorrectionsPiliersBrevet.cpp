#include "basefiles/CorrectionsPiliersBrevet.h"

#include <algorithm>
#include <cmath>

#include "app/OptionsApplication.h"
#include "basefiles/VerificateursPublicsInternet.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ParcoursVlq.h"
#include "core/BoiteMessage.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace basefiles {

namespace {

namespace mc = model::contracts;

template <class I, class F>
bool Appeler(TBaseXiVlq& ABase, F&& AAppel) {
  return mc::EnveloppeBooleenne<I>(ABase.ListeProxies(), std::forward<F>(AAppel));
}

// The rows of ATable ending after the year's last day get that day.
template <class I, class Table>
void BornerDatesFin(TBaseXiVlq& ABase, Table* ATable) {
  const auto* annee = ABase.ParametresAnnee();
  if (!ATable || !annee) return;
  const TDateTime derniere = annee->DerniereDate();
  for (const Cardinal n : ATable->NumerosArticles()) {
    const auto* r = ATable->Lire(n);
    if (!r || r->DateFin <= derniere) continue;
    Appeler<I>(ABase, [&](I& s) { return s.ModifierDateFin(n, derniere); });
  }
}

TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

class TValeursAncienBrevetNulles : public IValeursAncienBrevet {
 public:
  Cardinal GetEleveEvaluationB2I(Cardinal) override { return 0; }
  Cardinal GetEleveEvaluationA2(Cardinal) override { return 0; }
  Cardinal GetEleveMatiereA2(Cardinal) override { return 0; }
};

std::unique_ptr<IValeursAncienBrevet>& Valeurs() {
  static std::unique_ptr<IValeursAncienBrevet> valeurs = std::make_unique<TValeursAncienBrevetNulles>();
  return valeurs;
}

// The business objects' view of this base while a walk of theirs runs;
// the previous view comes back after.
class TVueBaseVlq {
 public:
  explicit TVueBaseVlq(TBaseXiVlq& ABase) : FPrecedente(business::assessment::BaseVlq()) {
    business::assessment::TBaseVlq vue = FPrecedente;
    vue.Eleves = ABase.XiEleve();
    vue.Classes = ABase.XiClasse();
    vue.Groupes = ABase.XiGroupe();
    vue.RelationsClasseEleve = ABase.XiRelationClasseEleve();
    vue.RelationsGroupeEleve = ABase.XiRelationGroupeEleve();
    vue.Services = ABase.XiService();
    vue.Matieres = ABase.XiMatiere();
    vue.Proxies = ABase.ListeProxies();
    business::assessment::InstallerBaseVlq(vue);
  }
  ~TVueBaseVlq() { business::assessment::InstallerBaseVlq(FPrecedente); }
  TVueBaseVlq(const TVueBaseVlq&) = delete;
  TVueBaseVlq& operator=(const TVueBaseVlq&) = delete;

 private:
  business::assessment::TBaseVlq FPrecedente;
};

bool ModifierEvaluation(TBaseXiVlq& ABase, Cardinal ARelation, Cardinal AEvaluation) {
  return Appeler<mc::IServiceRelationElevePilierDeCompetence>(
      ABase, [&](mc::IServiceRelationElevePilierDeCompetence& s) {
        return s.ModifierEvaluation(ARelation, static_cast<mc::TypeEvaluationCompetence>(AEvaluation));
      });
}

bool ModifierRelationElevePilier(TBaseXiVlq& ABase, Cardinal AInfos, Cardinal ARelation) {
  return Appeler<mc::IServiceInfosBrevetEleve>(
      ABase, [&](mc::IServiceInfosBrevetEleve& s) { return s.ModifierRelationElevePilier(AInfos, ARelation); });
}

}  // namespace

IValeursAncienBrevet& ValeursAncienBrevet() { return *Valeurs(); }

void InstallerValeursAncienBrevet(std::unique_ptr<IValeursAncienBrevet> AValeurs) {
  Valeurs() = AValeurs ? std::move(AValeurs) : std::make_unique<TValeursAncienBrevetNulles>();
}

Cardinal ServiceDeLElevePourMatiere(TBaseXiVlq& ABase, Cardinal ANumeroEleve, Cardinal ANumeroMatiere) {
  auto* services = ABase.XiService();
  const auto* annee = ABase.ParametresAnnee();
  if (!services || !annee) return 0;
  const TVueBaseVlq vue(ABase);
  Cardinal retenu = 0;
  business::assessment::ParcourirServicesDeLEleveNumero(
      [&] {
        const auto& s = services->ArticleCourant;
        if (s.GenreService == model::assessment::TypeGenreService::GS_Matiere && s.NumeroMatiere == ANumeroMatiere) {
          const Cardinal rattachement = services->GetNumeroServiceRattachement(s);
          retenu = rattachement != 0 ? rattachement : services->NumArticleCourant;
        }
        return false;
      },
      ANumeroEleve, annee->PremiereDate(), annee->DerniereDate());
  return retenu;
}

void CorrigerRelationsPiliersBrevet(TBaseXiVlq& ABase) {
  auto* palierPilier = ABase.XiRelationPalierPilierDeCompetence();
  auto* relations = ABase.XiRelationElevePilierDeCompetence();
  if (!palierPilier || !relations) return;
  IValeursAncienBrevet& valeurs = ValeursAncienBrevet();
  if (const auto* b2i = palierPilier->Lire(palierPilier->NumeroArticleDePilierB2INiveauCollege())) {
    for (const Cardinal n : relations->NumerosArticlesDePilierDeCompetenceNumero(b2i->NumeroPilierDeCompetence)) {
      const auto* r = relations->Lire(n);
      if (r->NumeroPalier != b2i->NumeroPalier) continue;
      if (const Cardinal evaluation = valeurs.GetEleveEvaluationB2I(r->NumeroEleve))
        ModifierEvaluation(ABase, n, evaluation);
    }
  }
  const auto* lve = palierPilier->Lire(palierPilier->NumeroArticleDePilierLVENiveauA2());
  auto* infos = ABase.XiInfosBrevetEleve();
  if (!lve || !infos) return;
  const Cardinal pilier = lve->NumeroPilierDeCompetence, palier = lve->NumeroPalier;
  for (const Cardinal i : infos->NumerosArticles()) {
    const Cardinal eleve = infos->Lire(i)->NumeroEleve;
    const Cardinal service = ServiceDeLElevePourMatiere(ABase, eleve, valeurs.GetEleveMatiereA2(eleve));
    if (service == 0) {
      auto* requetes = ABase.RequetesCompetenceEleve();
      ModifierRelationElevePilier(
          ABase, i, requetes ? requetes->NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(eleve) : 0);
      continue;
    }
    Cardinal relation = relations->NumeroArticleDElevePilierPalierEtService(eleve, pilier, palier, service);
    if (relation == 0) {
      Appeler<mc::IServiceRelationElevePilierDeCompetence>(ABase, [&](mc::IServiceRelationElevePilierDeCompetence& s) {
        Cardinal cree = 0;
        return s.Creer(eleve, pilier, palier, service, cree);
      });
      relation = relations->NumeroArticleDElevePilierPalierEtService(eleve, pilier, palier, service);
    }
    if (relation == 0) continue;
    ModifierRelationElevePilier(ABase, i, relation);
    if (const Cardinal evaluation = valeurs.GetEleveEvaluationA2(eleve))
      ModifierEvaluation(ABase, relation, evaluation);
  }
}

bool SupprimerCivilite(TBaseXiVlq& ABase, Cardinal ANumeroCivilite) {
  return Appeler<mc::IServiceCivilite>(ABase, [&](mc::IServiceCivilite& s) { return s.Supprimer(ANumeroCivilite); });
}

bool CreerCompetence(TBaseXiVlq& ABase, Cardinal ANumeroElementPilier, Integer AOrdre, const String& ALibelle,
                     const String& AIdentifiant, bool ADepuisXML) {
  return Appeler<mc::IServiceCompetence>(ABase, [&](mc::IServiceCompetence& s) {
    Cardinal cree = 0;
    return s.Creer(ANumeroElementPilier, AOrdre, ALibelle, AIdentifiant, ADepuisXML, cree);
  });
}

bool SupprimerEtablissement(TBaseXiVlq& ABase, Cardinal ANumeroEtablissement) {
  return Appeler<mc::IServiceEtablissement>(
      ABase, [&](mc::IServiceEtablissement& s) { return s.Supprimer(ANumeroEtablissement); });
}

bool ModifierSousItem(TBaseXiVlq& ABase, Cardinal ANumeroSousItem, const mc::TypeSousItem& ASousItem) {
  return Appeler<mc::IServiceSousItem>(ABase,
                                       [&](mc::IServiceSousItem& s) { return s.Modifier(ANumeroSousItem, ASousItem); });
}

void BornerDatesFinRelationsGroupeEleve(TBaseXiVlq& ABase) {
  BornerDatesFin<mc::IServiceRelationGroupeEleve>(ABase, ABase.XiRelationGroupeEleve());
}

void BornerDatesFinRelationsClasseEleve(TBaseXiVlq& ABase) {
  BornerDatesFin<mc::IServiceRelationClasseEleve>(ABase, ABase.XiRelationClasseEleve());
}

void CalculerPeriodeConsultation(TBaseXiVlq& ABase, const TypeDroitsConsultation& ADroits,
                                 TypePeriodeConsultation& APeriode) {
  if (!ADroits.DroitLimiterPeriodeConsultation) return;
  const auto* annee = ABase.ParametresAnnee();
  if (!annee) return;
  const TDateTime aujourdhui = Jour(platform::HorlogeCourante().Maintenant());
  const TDateTime premier = annee->PremiereDate(), dernier = annee->DerniereDate();
  const double avant = 7.0 * ADroits.DroitNombreSemainesAvant, apres = 7.0 * ADroits.DroitNombreSemainesApres;
  if (aujourdhui > dernier) {
    APeriode.Fin = dernier;
    APeriode.Debut = ADroits.DroitToutLAnneeApresFin ? premier : dernier - (avant + 7) + 1;
    return;
  }
  if (aujourdhui < premier) {
    APeriode.Debut = premier;
    APeriode.Fin = premier + apres + 7 - 1;
    return;
  }
  const auto* grille = ABase.ParametresGrille();
  const TDateTime lundi = grille ? grille->DateDebutSemaineDeLaDate(aujourdhui) : aujourdhui;
  const auto* monoposte = ABase.ParametresMonoposte();
  const model::params::TypeFonctionnalitesConsult reglages =
      monoposte ? monoposte->FonctionnalitesConsult() : model::params::TypeFonctionnalitesConsult{};
  APeriode.Debut = std::max(premier, reglages.NbSemainesAvant != 0 ? lundi - avant : lundi);
  APeriode.Fin = std::min(dernier, reglages.NbSemainesApres != 0 ? lundi + apres + 6 : lundi + 6);
}

void TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(const core::TypeVersion& AVersionLue,
                                                                               objectdb::TNetBase& ABase) {
  auto* xi = dynamic_cast<TBaseXiVlq*>(ABase.GetBaseXi());
  if (!xi) return;
  const bool conversion = ABase.EnConversion();
  if (conversion || AVersionLue.InferieurA(core::TypeVersion(11, 0, 0, 6)))
    VerifierExistenceDesRelationsDesElevesDesClasses(*xi);
  if (conversion || AVersionLue.InferieurA(core::TypeVersion(12, 0, 0, 0)))
    VerifierExistenceDuServicePourLePilierLVE(*xi);
}

void TTraitementRelationElevePilierDeCompetence::VerifierExistenceDesRelationsDesElevesDesClasses(TBaseXiVlq& ABase) {
  auto* classes = ABase.XiClasse();
  auto* relationsClasse = ABase.XiRelationClassePilierDeCompetence();
  auto* relationsEleve = ABase.XiRelationElevePilierDeCompetence();
  auto* palierPilier = ABase.XiRelationPalierPilierDeCompetence();
  auto* requetesEleve = ABase.RequetesEleve();
  auto* requetesCompetence = ABase.RequetesCompetence();
  auto* requetesCompetenceEleve = ABase.RequetesCompetenceEleve();
  if (!classes || !relationsClasse || !relationsEleve || !palierPilier || !requetesEleve || !requetesCompetence ||
      !requetesCompetenceEleve)
    return;
  for (const Cardinal classe : classes->NumerosArticles()) {
    const core::TCardinalDynArray eleves = requetesEleve->ListeDesElevesDontLaDerniereClasseEst(classe);
    if (eleves.empty()) continue;
    for (const Cardinal pp : requetesCompetence->NumerosRelationsPalierPilierDeClasse(classe)) {
      const auto* relation = palierPilier->Lire(pp);
      if (!relation) continue;
      const Cardinal pilier = relation->NumeroPilierDeCompetence, palier = relation->NumeroPalier;
      if (relationsClasse->NumeroArticleDeClassePilierDeCompetenceEtPalier(classe, pilier, palier) == 0) continue;
      for (const Cardinal eleve : eleves)
        for (const Cardinal service : requetesCompetenceEleve->NumerosServicesDeLangueParDefautDEleve(pilier, eleve)) {
          if (relationsEleve->NumeroArticleDElevePilierPalierEtService(eleve, pilier, palier, service) != 0) continue;
          Appeler<mc::IServiceRelationElevePilierDeCompetence>(ABase,
                                                               [&](mc::IServiceRelationElevePilierDeCompetence& s) {
                                                                 Cardinal cree = 0;
                                                                 return s.Creer(eleve, pilier, palier, service, cree);
                                                               });
        }
    }
  }
}

Cardinal TTraitementRelationElevePilierDeCompetence::VerifierExistenceDuServicePourLePilierLVE(TBaseXiVlq& ABase) {
  auto* relations = ABase.XiRelationElevePilierDeCompetence();
  auto* piliers = ABase.XiPilierDeCompetence();
  if (!relations || !piliers) return 0;
  const Cardinal lve = piliers->GetNumeroLVEA2();
  core::TCardinalDynArray sansService;
  if (lve != 0)
    for (const Cardinal n : relations->NumerosArticlesDePilierDeCompetenceNumero(lve))
      if (relations->Lire(n)->NumeroService == 0) sansService.push_back(n);
  mc::EnveloppeTableau<mc::IServiceRelationElevePilierDeCompetence>(
      ABase.ListeProxies(), sansService,
      [](mc::IServiceRelationElevePilierDeCompetence& s, const core::TCardinalDynArray& t,
         objectdb::TypeOptionOperationTableau o) { return s.SupprimerTableau(t, o); });
  const auto nombre = static_cast<Cardinal>(sansService.size());
  if (app::OptionsApplication().debug)
    core::AfficherBoiteMessage(
        true,
        core::FormaterMessage(u"%d RelationsElevePilierDeCompetence ont été supprimées (Pilier LVE "
                              u"avec NoService = 0)",
                              {core::Int64(nombre)}),
        u"", core::TZkTMsgDlgType::MDTInformation, 8);
  return nombre;
}

void TraiterApresChargementFichiers(objectdb::TNetBase& ABase) {
  const core::TypeVersion version = ABase.GetVersionLue();
  TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(version, ABase);
  // Their answers are not the load's: a deleted relation was reported to no one before either.
  TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(version, ABase);
  TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(version, ABase);
}

}  // namespace basefiles
