#include "basefiles/NettoyageBase.h"

#include <array>
#include <vector>

#include "app/OptionsNettoyage.h"
#include "basefiles/HistoriqueAnnuel.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/ChainesRessources.h"
#include "core/Progression.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "objectdb/NetBase.h"
#include "platform/Aleatoire.h"

namespace basefiles {

namespace {

namespace as = model::assessment;
namespace ba = business::assessment;
namespace bp = business::people;
namespace mc = model::contracts;
using core::String;
using core::TCardinalDynArray;
using Opt = objectdb::TypeOptionOperationTableau;
using PO = model::params::TypePeriodeNotationOfficielle;

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqConstTraitementEnCours", u"Traitement en cours");
  core::DeclarerTexteParDefaut(u"VlqNettoyageArchivageDesMoyennes", u"Archivage des moyennes");
  core::DeclarerTexteParDefaut(u"VlqNettoyageDeverrouiller", u"D\u00E9verrouillage des p\u00E9riodes");
  core::DeclarerTexteParDefaut(u"VlqNettoyageDevoirs", u"Suppression des devoirs");
  core::DeclarerTexteParDefaut(u"VlqNettoyageAbsences", u"Suppression des absences");
  core::DeclarerTexteParDefaut(u"VlqNettoyageRetards", u"Suppression des retards");
  core::DeclarerTexteParDefaut(u"VlqNettoyageDispense", u"Suppression des dispenses");
  core::DeclarerTexteParDefaut(u"VlqNettoyagePassagesInfirmeries", u"Suppression des passages \u00E0 l'infirmerie");
  core::DeclarerTexteParDefaut(u"VlqNettoyagePunitions", u"Suppression des punitions");
  core::DeclarerTexteParDefaut(u"VlqNettoyageSanctions", u"Suppression des sanctions");
  core::DeclarerTexteParDefaut(u"VlqNettoyageDossiers", u"Suppression des dossiers");
  core::DeclarerTexteParDefaut(u"VlqNettoyageClasse", u"R\u00E9initialisation des classes");
  core::DeclarerTexteParDefaut(u"VlqNettoyageCommunications", u"Suppression des communications");
  core::DeclarerTexteParDefaut(u"VlqNettoyageCourrierEnvoyes", u"Suppression des courriers envoy\u00E9s");
  core::DeclarerTexteParDefaut(u"VlqNettoyageSMS", u"Suppression des SMS envoy\u00E9s");
  core::DeclarerTexteParDefaut(u"VlqNettoyageCahierDeTexte", u"Suppression du cahier de textes");
  core::DeclarerTexteParDefaut(u"VlqNettoyageAbsenceProfesseur", u"Suppression des absences des professeurs");
  core::DeclarerTexteParDefaut(u"VlqNettoyageDonneesStages", u"Suppression des stages");
  core::DeclarerTexteParDefaut(u"VlqNettoyageSuiviAdminstratif", u"Suppression des suivis administratifs");
  core::DeclarerTexteParDefaut(u"VlqNettoyageOrientationsEleve", u"Suppression des orientations des \u00E9l\u00E8ves");
  core::DeclarerTexteParDefaut(u"VlqNettoyageEleve", u"Suppression des \u00E9l\u00E8ves");
  core::DeclarerTexteParDefaut(u"VlqNettoyageRelationsEleve",
                               u"Passage des \u00E9l\u00E8ves \u00E0 l'ann\u00E9e suivante");
  core::DeclarerTexteParDefaut(u"VlqNettoyageAppreciations", u"Suppression des appr\u00E9ciations");
  core::DeclarerTexteParDefaut(u"VlqNettoyageAppreciationsAnnuelles", u"Suppression des appr\u00E9ciations annuelles");
  core::DeclarerTexteParDefaut(u"VlqNettoyageBasesProfesseurs", u"Suppression des bases des professeurs");
  core::DeclarerTexteParDefaut(u"VlqNettoyageCours", u"Suppression des cours");
  core::DeclarerTexteParDefaut(u"VlqNettoyageJoursFeries", u"Suppression des jours f\u00E9ri\u00E9s");
  core::DeclarerTexteParDefaut(u"VlqNettoyageBonus", u"Suppression des bonus");
  core::DeclarerTexteParDefaut(u"VlqNettoyageServices", u"Suppression des services");
  core::DeclarerTexteParDefaut(u"VlqNettoyageSousServices", u"Suppression des sous-services");
  core::DeclarerTexteParDefaut(u"VlqNettoyageInternetCategorie", u"Suppression des donn\u00E9es publi\u00E9es");
  return true;
}();

// What every step reads: the base, its proxies, the options and the year.
struct TNettoyage {
  bp::TBaseXiVlq& B;
  const objectdb::TListeProxiesServicesInvocables* Proxies;
  const app::TypeOptionsNettoyage& Options;
  core::TDateTime Premiere, Derniere;
};

TNettoyage Contexte(bp::TBaseXiVlq& ABase) {
  return {ABase, ABase.ListeProxies(), app::TOptionsNettoyage::Courantes(), bp::PremiereDateAnnee(ABase),
          bp::DerniereDateAnnee(ABase)};
}

// The article numbers of the rows, in table order, that pass AGarder.
template <class T, class F>
TCardinalDynArray Lignes(T* ATable, F&& AGarder) {
  TCardinalDynArray r;
  if (!ATable) return r;
  for (const core::Cardinal n : *ATable)
    if (const auto* l = ATable->Lire(n); l && AGarder(*l)) r.push_back(n);
  return r;
}
template <class T>
TCardinalDynArray Toutes(T* ATable) {
  return Lignes(ATable, [](const auto&) { return true; });
}

// One call of I; its answer is dropped (a failure never stops the cleaning).
template <class I, class F>
void Appeler(const TNettoyage& C, F&& AAppel) {
  (void)mc::EnveloppeBooleenne<I>(C.Proxies, std::forward<F>(AAppel));
}
// Every row of the table in one array deletion, going on past errors.
template <class I, class T, class F>
void SupprimerTout(const TNettoyage& C, T* ATable, F&& AAppel) {
  (void)mc::EnveloppeTableau<I>(C.Proxies, Toutes(ATable), std::forward<F>(AAppel));
}
// The operation on each of the numbers, one call each.
template <class I, class F>
void ChacunDe(const TNettoyage& C, const TCardinalDynArray& ANumeros, F&& AAppel) {
  for (const core::Cardinal n : ANumeros) Appeler<I>(C, [&](I& s) { return AAppel(s, n); });
}
template <class I, class T>
void SupprimerUnParUn(const TNettoyage& C, T* ATable) {
  ChacunDe<I>(C, Toutes(ATable), [](I& s, core::Cardinal n) { return s.Supprimer(n); });
}

constexpr auto kTableau = [](auto& s, const TCardinalDynArray& t, Opt o) { return s.SupprimerTableau(t, o); };

// The school-life closing date of a period, from its name.
core::TDateTime DateClotureVS(const TNettoyage& C, const String& ANom) {
  static constexpr std::pair<const char16_t*, PO> kPeriodes[] = {
      {u"VlqConstTrimestre1", PO::PremierTrimestre},   {u"VlqConstTrimestre2", PO::SecondTrimestre},
      {u"VlqConstTrimestre3", PO::TroisiemeTrimestre}, {u"VlqConstSemestre1", PO::PremierSemestre},
      {u"VlqConstSemestre2", PO::SecondSemestre},      {u"VlqPeriodeAnnuelle", PO::PeriodeContinue}};
  const auto* annee = C.B.ParametresAnnee();
  for (const auto& [cle, periode] : kPeriodes)
    if (ANom == core::Traduire(cle)) return annee ? annee->GetDateFinPeriodeNotationOfficielle(periode) : 0;
  return 0;
}

const as::TypePeriodeNotation* PeriodeDeRelation(const TNettoyage& C, core::Cardinal ARelation) {
  const auto* r = C.B.XiRelationPeriodeNotationClasse()->Lire(ARelation);
  return r && C.B.XiPeriodeNotation() ? C.B.XiPeriodeNotation()->Lire(r->NumeroPeriodeNotation) : nullptr;
}

void NettoyerEleve(const TNettoyage& C, core::Cardinal ANumeroEleve) {
  bp::TBaseXiVlq& b = C.B;
  const as::TypeEleve* lu = b.XiEleve() ? b.XiEleve()->Lire(ANumeroEleve) : nullptr;
  if (!lu) return;
  as::TypeEleve e = *lu;
  const core::Cardinal classe = bp::ClasseDeLEleveEntreLesDates(ANumeroEleve, C.Premiere, C.Derniere);
  const as::TypeClasse* c = classe && b.XiClasse() ? b.XiClasse()->Lire(classe) : nullptr;
  e.ClasseAnneePrecedente = c ? String(c->Nom) : String();
  auto& courante = e.InfoAnnees[as::TypeGenreAnnee::IA_Encours];
  e.InfoAnnees[as::TypeGenreAnnee::IA_Precedente] = courante;
  courante.NumeroMEF = 0;
  courante.Redoublant = false;
  courante.DateDebutScolarite = 0;
  courante.DateFinScolarite = 0;
  Appeler<mc::IServiceEleve>(C, [&](mc::IServiceEleve& s) {
    return s.Modifier(ANumeroEleve, reinterpret_cast<const mc::TypeEleve&>(e), false);
  });

  auto* matieres = b.XiRelationMatiereEleve();
  const auto deLAnnee = [&](as::TypeGenreAnnee AGenre) {
    return Lignes(matieres, [&](const as::TypeRelationMatiereEleve& r) {
      return r.NumeroEleve == ANumeroEleve && r.GenreAnnee == AGenre;
    });
  };
  const TCardinalDynArray precedentes = deLAnnee(as::TypeGenreAnnee::IA_Precedente);
  const TCardinalDynArray courantes = deLAnnee(as::TypeGenreAnnee::IA_Encours);
  using IM = mc::IServiceRelationMatiereEleve;
  ChacunDe<IM>(C, precedentes, [](IM& s, core::Cardinal n) { return s.Supprimer(n); });
  for (const core::Cardinal n : courantes) {
    const as::TypeRelationMatiereEleve* l = matieres->Lire(n);
    if (!l) continue;
    as::TypeRelationMatiereEleve r = *l;
    if (C.Options.SuppressionOptionEleve) {
      r.GenreAnnee = as::TypeGenreAnnee::IA_Precedente;
      Appeler<IM>(C, [&](IM& s) { return s.Modifier(n, reinterpret_cast<const mc::TypeRelationMatiereEleve&>(r)); });
    } else {
      core::Cardinal cree = 0;
      Appeler<IM>(C, [&](IM& s) {
        return s.AjouterMatiereALEleve(r.NumeroMatiere, ANumeroEleve, r.Ordre,
                                       static_cast<mc::TypeGenreAnnee>(as::TypeGenreAnnee::IA_Precedente), false, cree);
      });
    }
  }

  using IG = mc::IServiceRelationGroupeEleve;
  ChacunDe<IG>(C, Lignes(b.XiRelationGroupeEleve(), [&](const auto& r) { return r.NumeroEleve == ANumeroEleve; }),
               [&](IG& s, core::Cardinal n) { return s.SupprimerRelationGroupeEleve(n, C.Premiere, C.Derniere); });
  using IC = mc::IServiceRelationClasseEleve;
  ChacunDe<IC>(C, Lignes(b.XiRelationClasseEleve(), [&](const auto& r) { return r.NumeroEleve == ANumeroEleve; }),
               [](IC& s, core::Cardinal n) { return s.Supprimer(n); });
  (void)mc::EnveloppeTableau<mc::IServiceRelationEleveJeuCoefficient>(
      C.Proxies,
      Lignes(b.XiRelationEleveJeuCoefficient(), [&](const auto& r) { return r.NumeroEleve == ANumeroEleve; }),
      kTableau);
}

// --- the steps

using TTexte = String (*)(const app::TypeOptionsNettoyage&);
using TAction = void (*)(const TNettoyage&);
struct TEtape {
  TTexte Texte;  // null: no text
  TAction Action;
};

#define QV_CLE(K) [](const app::TypeOptionsNettoyage&) { return core::Traduire(K); }
#define QV_TEXTE(T) [](const app::TypeOptionsNettoyage&) { return String(T); }

using RPC = mc::IServiceRelationPeriodeNotationClasse;

const std::array<TEtape, 36> kEtapes{{
    // 1
    {nullptr,
     [](const TNettoyage& C) {
       if (auto* p = C.B.ParametresPropriete())
         p->SetIdentificateurBase(platform::SourceAleatoireCourante().Suivant(65535));
     }},
    // 2
    {nullptr,
     [](const TNettoyage& C) {
       auto* f = C.B.XiFichierExterne();
       if (!f) return;
       const objectdb::TNetBase* net = ba::BaseVlq().NetBase;
       f->ResetConfiguration(net ? net->NomBase() : f->NomBaseConfiguration());
     }},
    // 3
    {QV_CLE(u"VlqNettoyageArchivageDesMoyennes"),
     [](const TNettoyage& C) {
       if (C.Options.CompleterHistorique) ConstruireHistorique();
     }},
    // 4
    {QV_CLE(u"VlqNettoyageDeverrouiller"),
     [](const TNettoyage& C) {
       for (const core::Cardinal n : Toutes(C.B.XiRelationPeriodeNotationClasse())) {
         Appeler<RPC>(C, [&](RPC& s) { return s.ModifierNoteCloture(n, false); });
         Appeler<RPC>(C, [&](RPC& s) { return s.ModifierApprCloture(n, false); });
       }
     }},
    // 5
    {QV_CLE(u"VlqNettoyageDevoirs"),
     [](const TNettoyage& C) { SupprimerTout<mc::IServiceDevoir>(C, C.B.XiDevoir(), kTableau); }},
    // 6
    {QV_CLE(u"VlqNettoyageAbsences"),
     [](const TNettoyage& C) { SupprimerTout<mc::IServiceAbsenceEleve>(C, C.B.XiAbsenceEleve(), kTableau); }},
    // 7
    {QV_CLE(u"VlqNettoyageRetards"),
     [](const TNettoyage& C) { SupprimerTout<mc::IServiceRetard>(C, C.B.XiRetard(), kTableau); }},
    // 8
    {QV_CLE(u"VlqNettoyageDispense"),
     [](const TNettoyage& C) { SupprimerTout<mc::IServiceDispense>(C, C.B.XiDispense(), kTableau); }},
    // 9
    {QV_CLE(u"VlqNettoyagePassagesInfirmeries"),
     [](const TNettoyage& C) { SupprimerUnParUn<mc::IServicePassageInfirmerie>(C, C.B.XiPassageInfirmerie()); }},
    // 10
    {QV_CLE(u"VlqNettoyagePunitions"),
     [](const TNettoyage& C) {
       Appeler<mc::IServicePunition>(
           C, [](mc::IServicePunition& s) { return s.SupprimerToutes(Opt::OOT_ContinuerSiErreur); });
     }},
    // 11
    {QV_CLE(u"VlqNettoyageSanctions"),
     [](const TNettoyage& C) {
       Appeler<mc::IServiceSanction>(
           C, [](mc::IServiceSanction& s) { return s.SupprimerToutes(Opt::OOT_ContinuerSiErreur); });
     }},
    // 12
    {QV_CLE(u"VlqNettoyageDossiers"),
     [](const TNettoyage& C) { SupprimerTout<mc::IServiceDossier>(C, C.B.XiDossier(), kTableau); }},
    // 13
    {QV_CLE(u"VlqNettoyageClasse"),
     [](const TNettoyage& C) {
       auto* classes = C.B.XiClasse();
       for (const core::Cardinal n : Toutes(classes)) {
         if (classes->EstLArticleVide(n)) continue;
         as::TypeClasse c = *classes->Lire(n);
         c.NumeroProfPrincipal = 0;
         c.NumeroProfPrincipal2 = 0;
         c.DatesConseil = {};
         Appeler<mc::IServiceClasse>(C, [&](mc::IServiceClasse& s) {
           return s.Modifier(n, reinterpret_cast<const mc::TypeClasse&>(c), false);
         });
       }
     }},
    // 14
    {QV_CLE(u"VlqNettoyageCommunications"),
     [](const TNettoyage& C) {
       Appeler<mc::IServiceCommunication>(
           C, [](mc::IServiceCommunication& s) { return s.SupprimerToutes(Opt::OOT_ContinuerSiErreur); });
     }},
    // 15
    {QV_CLE(u"VlqNettoyageCourrierEnvoyes"),
     [](const TNettoyage& C) {
       Appeler<mc::IServiceLettreEnvoyee>(
           C, [](mc::IServiceLettreEnvoyee& s) { return s.SupprimerToutes(Opt::OOT_ContinuerSiErreur); });
     }},
    // 16
    {QV_CLE(u"VlqNettoyageSMS"),
     [](const TNettoyage& C) {
       Appeler<mc::IServiceSMSEnvoye>(
           C, [](mc::IServiceSMSEnvoye& s) { return s.SupprimerTous(Opt::OOT_ContinuerSiErreur); });
     }},
    // 17: the entries' external files stay.
    {QV_CLE(u"VlqNettoyageCahierDeTexte"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceCahierDeTexte>(C, C.B.XiCahierDeTexte(),
                                                [](mc::IServiceCahierDeTexte& s, const TCardinalDynArray& t, Opt o) {
                                                  return s.SupprimerTableau(t, false, o);
                                                });
     }},
    // 18
    {QV_CLE(u"VlqNettoyageAbsenceProfesseur"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceAbsenceRessource>(C, C.B.XiAbsenceRessource(), kTableau);
       SupprimerTout<mc::IServiceMotifAbsenceRessource>(C, C.B.XiMotifAbsenceRessource(), kTableau);
     }},
    // 19
    {QV_CLE(u"VlqNettoyageDonneesStages"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceStage>(C, C.B.XiStage(), kTableau);
       SupprimerTout<mc::IServiceOffreDeStage>(C, C.B.XiOffreDeStage(), kTableau);
       SupprimerTout<mc::IServiceSessionDeStage>(C, C.B.XiSessionDeStage(), kTableau);
     }},
    // 20
    {QV_TEXTE(u"Suppression des comp\u00E9tences"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceRelationElevePilierDeCompetence>(C, C.B.XiRelationElevePilierDeCompetence(), kTableau);
       SupprimerTout<mc::IServiceEvaluation>(C, C.B.XiEvaluation(), kTableau);
     }},
    // 21
    {QV_CLE(u"VlqNettoyageSuiviAdminstratif"),
     [](const TNettoyage& C) {
       (void)mc::EnveloppeTableau<mc::IServiceSuiviAbsenceRetard>(
           C.Proxies,
           Lignes(C.B.XiSuiviAbsenceRetard(),
                  [](const auto& r) { return r.GenreSuivi == model::schoollife::TypeGenreSuivi::SuiviAdministratif; }),
           kTableau);
     }},
    // 22
    {QV_CLE(u"VlqNettoyageOrientationsEleve"),
     [](const TNettoyage& C) { SupprimerUnParUn<mc::IServiceOrientationEleve>(C, C.B.XiOrientationEleve()); }},
    // 23
    {[](const app::TypeOptionsNettoyage& O) {
       return core::Traduire(O.SuppressionEleve ? u"VlqNettoyageEleve" : u"VlqNettoyageRelationsEleve");
     },
     [](const TNettoyage& C) {
       if (C.Options.SuppressionEleve) {
         SupprimerTout<mc::IServiceEleve>(C, C.B.XiEleve(), kTableau);
         return;
       }
       for (const core::Cardinal n : Toutes(C.B.XiEleve())) {
         try {
           NettoyerEleve(C, n);
         } catch (...) {
         }
       }
     }},
    // 24
    {QV_CLE(u"VlqNettoyageAppreciations"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceAppreciation>(C, C.B.XiAppreciation(), kTableau);
       SupprimerUnParUn<mc::IServiceRelationPeriodeNotationEleve>(C, C.B.XiRelationPeriodeNotationEleve());
     }},
    // 25
    {QV_CLE(u"VlqNettoyageAppreciationsAnnuelles"),
     [](const TNettoyage& C) { SupprimerUnParUn<mc::IServiceAppreciationAnnuelle>(C, C.B.XiAppreciationAnnuelle()); }},
    // 26
    {QV_CLE(u"VlqNettoyageBasesProfesseurs"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceBasesProfesseurs>(
           C, C.B.XiBasesProfesseurs(), [](mc::IServiceBasesProfesseurs& s, const TCardinalDynArray& t, Opt o) {
             return s.SupprimerTableauInfosBaseProf(t, o);
           });
     }},
    // 27
    {QV_CLE(u"VlqNettoyageCours"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceCours>(C, C.B.XiCours(), kTableau);
       ChacunDe<mc::IServiceService>(C, Toutes(C.B.XiService()), [](mc::IServiceService& s, core::Cardinal n) {
         return s.ModifierVolumeHoraire(n, 0);
       });
     }},
    // 28
    {QV_CLE(u"VlqNettoyageJoursFeries"),
     [](const TNettoyage& C) { SupprimerUnParUn<mc::IServiceJourFerie>(C, C.B.XiJourFerie()); }},
    // 29
    {QV_CLE(u"VlqNettoyageBonus"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceRelationEleveService>(C, C.B.XiRelationEleveService(), kTableau);
     }},
    // 30
    {QV_TEXTE(u"Suppression des correspondances"),
     [](const TNettoyage& C) {
       SupprimerTout<mc::IServiceCorrespondance>(C, C.B.XiCorrespondance(), kTableau);
       SupprimerUnParUn<mc::IServiceInformationBase>(C, C.B.XiInformationBase());
       SupprimerTout<mc::IServiceAbsenceInternat>(C, C.B.XiAbsenceInternat(), kTableau);
       SupprimerUnParUn<mc::IServiceAbsenceRepas>(C, C.B.XiAbsenceRepas());
     }},
    // 31: without either option nothing is deleted.
    {[](const app::TypeOptionsNettoyage& O) {
       return O.SuppressionService       ? core::Traduire(u"VlqNettoyageServices")
              : O.SuppressionSousService ? core::Traduire(u"VlqNettoyageSousServices")
                                         : String();
     },
     [](const TNettoyage& C) {
       auto* services = C.B.XiService();
       TCardinalDynArray cibles;
       if (C.Options.SuppressionService) {
         for (const core::Cardinal n : Toutes(services))
           if (!services->EstUnServiceFils(n)) cibles.push_back(n);
       } else if (C.Options.SuppressionSousService) {
         cibles = Lignes(
             services, [](const as::TypeService& s) { return s.GenreService == as::TypeGenreService::GS_SousMatiere; });
       }
       ChacunDe<mc::IServiceService>(C, cibles,
                                     [](mc::IServiceService& s, core::Cardinal n) { return s.Supprimer(n); });
     }},
    // 32
    {QV_CLE(u"VlqNettoyageInternetCategorie"),
     [](const TNettoyage& C) {
       const auto relations = [](auto& s, const TCardinalDynArray& t, Opt o) {
         return s.SupprimerTableauRelations(t, o);
       };
       SupprimerUnParUn<mc::IServiceInternetInfosDiverses>(C, C.B.XiInternetInfosDiverses());
       SupprimerTout<mc::IServiceInternetReponseQuest>(C, C.B.XiInternetReponseQuest(), kTableau);
       SupprimerTout<mc::IServiceInternetRelationActualitePublic>(C, C.B.XiInternetRelationActualitePublic(),
                                                                  relations);
       SupprimerUnParUn<mc::IServiceStatsUtilisateurInternet>(C, C.B.XiStatsUtilisateurInternet());
       SupprimerUnParUn<mc::IServiceStatsPageInternet>(C, C.B.XiStatsPageInternet());
       SupprimerUnParUn<mc::IServiceInternetRepas>(C, C.B.XiInternetRepas());
       SupprimerUnParUn<mc::IServiceInternetRelationRepasAliment>(C, C.B.XiInternetRelationRepasAliment());
       SupprimerTout<mc::IServiceInternetEvenement>(C, C.B.XiInternetEvenement(), kTableau);
       SupprimerTout<mc::IServiceInternetRelationEvenementPublic>(C, C.B.XiInternetRelationEvenementPublic(),
                                                                  relations);
     }},
    // 33: a first day never chosen (the dialog not shown) is the one the
    // dialog proposes, never day 0.
    {nullptr,
     [](const TNettoyage& C) {
       const core::TDateTime premier =
           C.Options.PremierJourNouvelleAnnee != 0 ? C.Options.PremierJourNouvelleAnnee : C.Premiere + 365;
       mc::AvecAttente([&] {
         Appeler<mc::IServiceParametresAnnee>(C, [&](mc::IServiceParametresAnnee& s) {
           return s.AffecterPremiereDate(premier, true, false, false, false);
         });
       });
     }},
    // 34
    {nullptr,
     [](const TNettoyage& C) {
       const core::TDateTime premiere = bp::PremiereDateAnnee(C.B), derniere = bp::DerniereDateAnnee(C.B);
       auto& vue = ba::ModifierBaseVlq();
       vue.DateDebutPeriodeCalcul = premiere;
       vue.DateFinPeriodeCalcul = derniere;
       auto& calcul = ba::TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
       calcul.DateDebutNotation = premiere;
       calcul.DateFinNotation = derniere;
     }},
    // 35
    {nullptr,
     [](const TNettoyage& C) {
       for (const core::Cardinal n : Toutes(C.B.XiRelationPeriodeNotationClasse())) {
         const as::TypePeriodeNotation* p = PeriodeDeRelation(C, n);
         const core::TDateTime date = p ? DateClotureVS(C, String(p->Libelle)) : 0;
         Appeler<RPC>(C, [&](RPC& s) { return s.ModifierDateClotureVS(n, date); });
       }
     }},
    // 36
    {nullptr,
     [](const TNettoyage& C) {
       for (const core::Cardinal n : Toutes(C.B.XiRelationPeriodeNotationClasse())) {
         const as::TypePeriodeNotation* p = PeriodeDeRelation(C, n);
         const core::TDateTime debut = p ? p->DateDebut : 0, fin = p ? p->DateFin : 0;
         Appeler<RPC>(C, [&](RPC& s) { return s.ModifierDateReleve(n, debut); });
         Appeler<RPC>(C, [&](RPC& s) { return s.ModifierDateBulletin(n, fin); });
       }
     }},
}};

#undef QV_CLE
#undef QV_TEXTE

}  // namespace

int NombreEtapesNettoyage() { return static_cast<int>(kEtapes.size()); }

String TexteEtapeNettoyage(int AEtape) {
  if (AEtape < 1 || AEtape > NombreEtapesNettoyage()) return {};
  const TEtape& e = kEtapes[static_cast<size_t>(AEtape - 1)];
  return e.Texte ? e.Texte(app::TOptionsNettoyage::Courantes()) : String();
}

void NettoyerRelationsEleve(core::Cardinal ANumeroEleve) {
  NettoyerEleve(Contexte(bp::BaseXiVlqCourante("NettoyerRelationsEleve")), ANumeroEleve);
}

bool NettoyerBase() {
  bp::TBaseXiVlq* b = bp::BaseXiVlqCouranteOuNul();
  if (!b) return false;
  const TNettoyage contexte = Contexte(*b);
  struct TMasquer {
    core::TRef<core::IProgression> P;
    ~TMasquer() {
      if (P) P->Masquer();
    }
  } attente{core::CreerProgression(
      core::Traduire(u"VlqConstTraitementEnCours"),
      core::TKxPatienceOptions{core::TKxPatienceOption::KxPOInfinie, core::TKxPatienceOption::KxPOInfoSecondaire})};
  if (attente.P) attente.P->Afficher();
  for (const TEtape& etape : kEtapes) {
    try {
      if (etape.Texte)
        if (const String texte = etape.Texte(contexte.Options); !texte.empty() && attente.P)
          attente.P->SetTexteInfo(texte);
      etape.Action(contexte);
    } catch (...) {
      // A failing step never stops the cleaning.
    }
  }
  return true;
}

}  // namespace basefiles
