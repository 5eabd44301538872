#include "business/people/CadreObjetsVlq.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Chaines.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/shared/RechercheNoms.h"
#include "platform/ContexteProcessus.h"

namespace business::people {

namespace {

using model::queries::TContexteBaseCourante;

std::vector<Cardinal>& PileRangs() {
  static platform::EtatProcessus<std::vector<Cardinal>> p("business.people.PileRangsBase");
  return *p;
}

[[noreturn]] void AucuneBase(const char* AOperation, Cardinal ARang) {
  throw std::logic_error(std::string(AOperation) + " : aucune base charg\u00E9e au rang " + std::to_string(ARang));
}

}  // namespace

TBaseXiVlq& BaseXiVlqDeRang(Cardinal ARang, const char* AOperation) {
  TBaseXiVlq* b = TContexteBaseCourante::BaseDeRang(ARang);
  if (!b) AucuneBase(AOperation, ARang);
  return *b;
}

TBaseXiVlq& BaseXiVlqCourante(const char* AOperation) {
  return BaseXiVlqDeRang(TContexteBaseCourante::RangBaseCourante(), AOperation);
}

TBaseXiVlq* BaseXiVlqCouranteOuNul() {
  return TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
}

const objectdb::TListeProxiesServicesInvocables* ProxiesBaseCourante() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b ? b->ListeProxies() : nullptr;
}

TBaseXiQdr* BaseXiQdrDeNumero(Cardinal ARang) { return TContexteBaseCourante::BaseDeRang(ARang); }

business::assessment::TBaseVlq VueBaseVlq(const TBaseXiVlq& B) {
  business::assessment::TBaseVlq v;
  v.Eleves = B.XiEleve();
  v.Classes = B.XiClasse();
  v.Groupes = B.XiGroupe();
  v.RelationsClasseEleve = B.XiRelationClasseEleve();
  v.RelationsGroupeEleve = B.XiRelationGroupeEleve();
  v.Services = B.XiService();
  v.Cours = B.XiCours();
  v.RelationsCoursProfesseur = B.XiRelationCoursRessource();
  v.Devoirs = B.XiDevoir();
  v.RelationsDevoirService = B.XiRelationDevoirService();
  v.PeriodesNotation = B.XiPeriodeNotation();
  v.RelationsPeriodeNotationClasse = B.XiRelationPeriodeNotationClasse();
  v.RelationsPeriodeNotationService = B.XiRelationPeriodeNotationService();
  v.RelationsNiveauPeriodeNotation = B.XiRelationNiveauPeriodeNotation();
  v.Bulletins = B.XiBulletin();
  v.Matieres = B.XiMatiere();
  v.MetaMatieres = B.XiMetaMatiere();
  v.Niveaux = B.XiNiveau();
  v.Professeurs = B.XiProfesseur();
  v.Annee = B.ParametresAnnee();
  v.Brevet = B.ParametresBrevet();
  v.Proxies = B.ListeProxies();
  v.Grille = B.ParametresGrille();
  v.LibellesHeure = B.ParametresLibelleHeure();
  v.Places = B.RequetesPlaces();
  v.JoursFeries = B.XiJourFerie();
  v.AnnulationsCours = B.XiAnnulationCours();
  v.SousMatieres = B.XiSousMatiere();
  v.RelationsMetaMatiereEleve = B.XiRelationMetaMatiereEleve();
  v.RelationsCoursSubstitut = B.XiRelationCoursSubstitut();
  v.Personnels = B.XiPersonnel();
  v.VisuProfesseurs = B.RequetesVisuProfesseur();
  v.ExamensScolaires = B.XiExamenScolaire();
  v.RelationsExamenScolaireMetaMatiere = B.XiRelationExamenScolaireMetaMatiere();
  v.CorrespondancesMetaMatiere = B.XiCorrespondanceMetaMatiere();
  v.RelationsMatiereEleve = B.XiRelationMatiereEleve();
  v.Historiques = B.XiHistorique();
  v.AppreciationsAnnuelles = B.XiAppreciationAnnuelle();
  v.RelationsProfMetaMatiere = B.XiRelationProfMetaMatiere();
  v.RelationsNiveauMetaMatiere = B.XiRelationNiveauMetaMatiere();
  v.RelationsCoursEtiquette = B.XiRelationCoursEtiquette();
  v.EtiquettesCours = B.XiEtiquetteCours();
  v.AbsencesRessource = B.XiAbsenceRessource();
  v.MotifsAbsenceRessource = B.XiMotifAbsenceRessource();
  v.AbsencesFormatGEP = B.XiAbsenceFormatGEP();
  v.AbsencesEleve = B.XiAbsenceEleve();
  return v;
}

void AffecterRangBaseCourante(Cardinal ARang) {
  TContexteBaseCourante::RangBaseCourante() = ARang;
  const TBaseXiVlq* b = TContexteBaseCourante::BaseDeRang(ARang);
  business::assessment::InstallerBaseVlq(b ? VueBaseVlq(*b) : business::assessment::TBaseVlq{});
}

void EmpilerRangBaseCourante() { PileRangs().push_back(TContexteBaseCourante::RangBaseCourante()); }

void DepilerRangBaseCourante() {
  auto& pile = PileRangs();
  if (pile.empty()) return;
  const Cardinal rang = pile.back();
  pile.pop_back();
  AffecterRangBaseCourante(rang);
}

void ReinitialiserPileRangsBase() { PileRangs().clear(); }

TDateTime PremiereDateAnnee(const TBaseXiVlq& ABase) {
  const auto* a = ABase.ParametresAnnee();
  return a ? a->PremiereDate() : 0;
}

TDateTime DerniereDateAnnee(const TBaseXiVlq& ABase) {
  const auto* a = ABase.ParametresAnnee();
  return a ? a->DerniereDate() : 0;
}

bool LibellesEgaux(core::StringView A, core::StringView B) { return model::shared::NomsEgauxSansAccents(A, B); }

TCardinalDynArray VersTableau(const TypeTableauIndices& ATableau) { return core::TableauIndicesVersTableau(ATableau); }

TCardinalDynArray ValeursTableau(const TypeTableauIndices& ATableau) {
  const auto n = std::min<size_t>(ATableau.NombreElements, ATableau.Table.size());
  return TCardinalDynArray(ATableau.Table.begin(), ATableau.Table.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace business::people
