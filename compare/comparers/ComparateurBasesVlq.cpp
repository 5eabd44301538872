#include "compare/comparers/ComparateurBasesVlq.h"

#include <stdexcept>
#include <utility>

#include "compare/comparers/ComparateursVlq.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "platform/Texte.h"

namespace compare {

namespace as = model::assessment;

const std::vector<const char16_t*>& NomsComparateursEnregistres() {
  static const std::vector<const char16_t*> n = {
      // The shared tables.
      u"TComparateurActeurDossier", u"TComparateurAutorisationPersonnel", u"TComparateurCivilite",
      u"TComparateurClasseHistorique", u"TComparateurCompetence", u"TComparateurControleDemiPension",
      u"TComparateurDepartement", u"TComparateurDomaineProfessionnel", u"TComparateurElementPilierDeCompetence",
      u"TComparateurEleveHistorique", u"TComparateurFonctionPersonnel", u"TComparateurInternetEvenement",
      u"TComparateurInspecteurPedagogique", u"TComparateurLieuDossier", u"TComparateurMetaMatiere",
      u"TComparateurNiveau", u"TComparateurObjetDossier", u"TComparateurPersonnel",
      u"TComparateurPilierDeCompetence", u"TComparateurProfesseurHistorique", u"TComparateurResponsable",
      // The product tables.
      u"TComparateurAbsenceEleve", u"TComparateurAbsenceFormatGEP", u"TComparateurAbsenceInternat",
      u"TComparateurAbsenceRessource", u"TComparateurAbsenceRepas", u"TComparateurMedia",
      u"TComparateurAnnulationCours", u"TComparateurAppreciation", u"TComparateurAppreciationAnnuelle",
      u"TComparateurAppreciationGenerique", u"TComparateurAutorisationProfesseur", u"TComparateurBasesProfesseurs",
      u"TComparateurBulletin", u"TComparateurCahierDeTexte", u"TComparateurCategorieCahierDeTexte",
      u"TComparateurClasse", u"TComparateurCoefficientGeneral", u"TComparateurCommunication",
      u"TComparateurCorrespondance", u"TComparateurCorrespondanceENT", u"TComparateurCorrespondanceMetaMatiere",
      u"TComparateurLettreEnvoyee", u"TComparateurCours", u"TComparateurDevoir", u"TComparateurDiscipline",
      u"TComparateurDispense", u"TComparateurDocumentJoint", u"TComparateurDossier", u"TComparateurElementDossier",
      u"TComparateurEleve", u"TComparateurFamilleGenerique", u"TComparateurGroupe", u"TComparateurHistorique",
      u"TComparateurInternetRelationActualitePublic", u"TComparateurInternetRelationEvenementPublic",
      u"TComparateurJeuCoefficient", u"TComparateurLettreType", u"TComparateurMatiere", u"TComparateurSousMatiere",
      u"TComparateurMEF", u"TComparateurMotifAbsenceEleve", u"TComparateurMotifAbsenceRessource",
      u"TComparateurNatureSanction", u"TComparateurNoteDEleve", u"TComparateurOrientationEleve",
      u"TComparateurPassageInfirmerie", u"TComparateurPeriodeNotation", u"TComparateurProfesseur",
      u"TComparateurPunition", u"TComparateurRelationClasseEleve", u"TComparateurRelationCoursRessource",
      u"TComparateurRelationDevoirService", u"TComparateurRelationDocumentJointTAF",
      u"TComparateurRelationEleveResponsable", u"TComparateurRelationGroupeEleve",
      u"TComparateurRelationMatiereEleve", u"TComparateurRelationMetaMatiereEleve",
      u"TComparateurRelationPeriodeNotationService", u"TComparateurRelationProfMetaMatiere",
      u"TComparateurRelationStageProfesseur", u"TComparateurRetard", u"TComparateurSanction",
      u"TComparateurService", u"TComparateurSimulation", u"TComparateurSMSType", u"TComparateurStage",
      u"TComparateurTravailAFaire"};
  return n;
}

std::unique_ptr<TComparateurBasesVLQ> TComparateurBasesVLQ::CreateAvecAnciensComparateurs(TBaseXiVlq& ABaseXiSrc,
                                                                                          TBaseXiVlq& ABaseXiDest) {
  return core::Creer<TComparateurBasesVLQ>(ABaseXiSrc, ABaseXiDest, TMode::AvecAnciensComparateurs);
}

std::unique_ptr<TComparateurBasesVLQ> TComparateurBasesVLQ::Create(TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest) {
  return core::Creer<TComparateurBasesVLQ>(ABaseXiSrc, ABaseXiDest, TMode::Racine);
}

TComparateurBasesVLQ::TComparateurBasesVLQ(TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest, TMode AMode)
    : TComparateurBasesQdr(ABaseXiSrc, ABaseXiDest), FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest), FMode(AMode) {}

TComparateurBasesVLQ::~TComparateurBasesVLQ() {
  // The field is cleared before the comparers go, so that none is reached through it while they are freed.
  std::optional<TComparateursTables> comparateurs = std::move(FAssociationClasseAncienComparateur);
  FAssociationClasseAncienComparateur.reset();
}

void TComparateurBasesVLQ::AfterConstruction() {
  if (FMode == TMode::Racine) return TComparateurBasesQdr::AfterConstruction();
  // Every comparer made, then registered in the fixed order; one made and
  // not listed, or listed and not made, is a fault of this program.
  TComparateursTables faits;
  CreerComparateursQdr(*this, faits);
  CreerComparateursVlq(*this, FBaseXiSrc, FBaseXiDest, faits);
  FAssociationClasseAncienComparateur.emplace();
  for (const char16_t* nom : NomsComparateursEnregistres()) {
    auto it = faits.begin();
    while (it != faits.end() && it->second->NomComparateur() != nom) ++it;
    if (it == faits.end())
      throw std::logic_error("TComparateurBasesVLQ : aucun comparateur " + platform::U8(String(nom)));
    AjouterAncienComparateur(it->first, std::move(it->second));
    faits.erase(it);
  }
  if (!faits.empty())
    throw std::logic_error("TComparateurBasesVLQ : comparateur hors de la liste " +
                           platform::U8(faits.begin()->second->NomComparateur()));
}

void TComparateurBasesVLQ::AjouterAncienComparateur(TClasseTable AClasse,
                                                    TComparateursTables::mapped_type AComparateur) {
  (*FAssociationClasseAncienComparateur)[AClasse] = std::move(AComparateur);
}

bool TComparateurBasesVLQ::GetComparateurTable(TClasseTable AClasse, TRef<IComparateurTable>& AComparateur) {
  AComparateur.Reset();
  if (!FAssociationClasseAncienComparateur) return false;
  const auto it = FAssociationClasseAncienComparateur->find(AClasse);
  if (it == FAssociationClasseAncienComparateur->end()) return false;
  AComparateur = InterfaceComparateur(*it->second);
  return true;
}

void TComparateurBasesVLQ::InitialiserChampsAAfficher() {
  TComparateurBasesQdr::InitialiserChampsAAfficher();
  FDictionnaireChampsAAfficher.SetListeChamps(typeid(as::TXiClasse), {u"Nom"});
  FDictionnaireChampsAAfficher.SetListeChamps(
      typeid(as::TXiDevoir),
      {u"NumeroService", u"DateDevoir", u"Coefficient", u"Moyenne", u"EcartSup", u"EcartInf", u"DateCreation"});
  FDictionnaireChampsAAfficher.SetListeChamps(typeid(as::TXiEleve), {u"Nom", u"Prenom"});
  FDictionnaireChampsAAfficher.SetListeChamps(
      typeid(as::TXiService),
      {u"NumeroMatiere", u"NumeroProfesseur", u"NumeroClasse", u"NumeroGroupe", u"GenreService"});
}

void TComparateurBasesVLQ::InitialiserChampsNonCompares() {
  TComparateurBasesQdr::InitialiserChampsNonCompares();
  FDictionnaireChampsNonCompares.SetListeChamps(typeid(as::TXiDevoir), {u"EstExtraitListe", u"EstExtraitPeriode"});
}

}  // namespace compare
