#include "business/people/VlqPunition.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_Dossier.h"
#include "business/people/ServiceVlq_ProgrammationPunition.h"
#include "business/people/ServiceVlq_Punition.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqNaturePunition.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqProgrammationPunition.h"
#include "core/ChainesRessources.h"
#include "core/Chaines.h"
#include "core/Traduction.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "objectdb/ChargementBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::queries::TypeModeNomEtPrenom;
using model::schoollife::TXiPunition;

const core::TRessourceChaine RS_Le =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61651, u"VlqPunition_RS_Le", u"Le"});

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TXiPunition* Table(const char* AOperation) { return B(AOperation).XiPunition(); }

const TypePunition* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiPunition* t = Table(AOperation);
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

Cardinal PlacesParJour(const TBaseXiVlq& ABase) {
  return ABase.ParametresGrille() ? ABase.ParametresGrille()->PlacesParJour() : 0;
}

Cardinal EleveCourant(const TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

String Decimal(int AValeur) {
  const std::string s = std::to_string(AValeur);
  return String(s.begin(), s.end());
}

String DeuxChiffres(int AValeur) { return (AValeur < 10 ? u"0" : u"") + Decimal(AValeur); }

// The student's punishments by request date, read in place for
// AVisiter(number, row); no cursor moves. Stops on the first true.
template <class F>
bool VisiterPunitionsDEleve(const TXiPunition* ATable, Cardinal ANumeroEleve, F&& AVisiter) {
  if (!ATable) return false;
  TypePunition cle;
  cle.NumeroEleve = ANumeroEleve;
  TypePunition ligne;
  return ParcourirAvecCurseur(ATable->IndexParEleveEtDateDemande(), cle, 1, ligne,
                              [&](Cardinal n) { return AVisiter(n, ligne); });
}

TCardinalDynArray ListeFiltree(const char* AOperation, Cardinal ANumeroEleve,
                               const std::function<bool(const TypePunition&)>& AGarder) {
  TCardinalDynArray r;
  VisiterPunitionsDEleve(Table(AOperation), ANumeroEleve, [&](Cardinal n, const TypePunition& p) {
    if (AGarder(p)) r.push_back(n);
    return false;
  });
  return r;
}

bool DeGenre(const TBaseXiVlq& ABase, const TypePunition& APunition, TypeGenrePunition AGenre) {
  const auto* natures = ABase.XiNaturePunition();
  return natures && natures->GenrePunition(APunition.NumeroNaturePunition) == AGenre;
}

// The current student's punishments of the built-in course-exclusion kind,
// by request date, the table positioned on each kept by AGarder.
bool ParcourirExclusionsCoursEleveCourant(const char* AOperation, const TRappelParcours& ARappel,
                                          const std::function<bool(const TypePunition&)>& AGarder) {
  TBaseXiVlq& b = B(AOperation);
  TXiPunition* t = b.XiPunition();
  const Cardinal nature = NumeroNatureExclusionCours();
  if (!t || nature == 0) return false;
  TypePunition cle;
  cle.NumeroEleve = EleveCourant(b);
  cle.NumeroNaturePunition = nature;
  return ParcourirParCle(t, t->IndexParEleveNaturePunitionEtDateDemande(), cle, 2, [&] {
    return AGarder(t->ArticleCourant) && ARappel();
  });
}

template <class F>
String ParNumero(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  const TypePunition* p = Lire(AOperation, ANumero);
  return p ? ATexte(*p) : String();
}

String LibelleLettreType(const TBaseXiVlq& ABase, Cardinal ANumero) {
  const auto* t = ABase.XiLettreType();
  const auto* l = t && ANumero ? t->Lire(ANumero) : nullptr;
  return l ? l->Libelle : String();
}

String LibelleSMSType(const TBaseXiVlq& ABase, Cardinal ANumero) {
  const auto* t = ABase.XiSMSType();
  const auto* s = t && ANumero ? t->Lire(ANumero) : nullptr;
  return s ? s->Libelle : String();
}

// Every row number of a table in creation order, into a sorted array.
template <class T>
void AjouterTous(const objectdb::TXiClientServeur<T>* ATable, core::TypeTableauIndices& ATableau) {
  if (!ATable) return;
  ParcourirIndexAvecCurseur(*ATable, ATable->IndexCreation(), [&](Cardinal n, const T&) {
    core::AjouterIndiceTableau(ATableau, n);
    return false;
  });
}

template <class T>
void AjouterTous(const objectdb::TXiClientServeur<T>* ATable, core::TTableauIndices& ATableau) {
  if (!ATable) return;
  ParcourirIndexAvecCurseur(*ATable, ATable->IndexCreation(), [&](Cardinal n, const T&) {
    ATableau.AjouterUnIndice(n);
    return false;
  });
}

void LibererJeu(TJeuCouleursPunitions& AJeu) {
  core::LibererTableauIndices(AJeu.Natures);
  core::LibererTableauIndices(AJeu.ObjetsDossier);
  core::LibererTableauIndices(AJeu.Classes);
  AJeu = TJeuCouleursPunitions{};
}

TJeuCouleursPunitions& JeuDeRang(int ARang) {
  static TJeuCouleursPunitions jeux[2];
  // A reset of the process context empties both, as the tests expect.
  static const platform::EnregistrementEtat enregistrement("business.people.JeuxCouleursPunitions", [] {
    LibererJeu(jeux[0]);
    LibererJeu(jeux[1]);
  });
  if (ARang < 0 || ARang > 1) throw std::out_of_range("TContexteJeuxCouleursPunitions.Jeu : rang " + std::to_string(ARang));
  return jeux[ARang];
}

void InitialiserJeu(TBaseXiVlq& ABase, TJeuCouleursPunitions& AJeu, core::Byte ADrapeau) {
  LibererJeu(AJeu);
  const auto* annee = ABase.ParametresAnnee();
  const auto* grille = ABase.ParametresGrille();
  if (annee && grille) {
    const TDateTime premiere = annee->DateDebutPremiereSemaine();
    const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
    TDateTime debut = premiere;
    if (aujourdhui >= premiere && aujourdhui <= annee->DerniereDate())
      debut = premiere + 7 * std::floor((aujourdhui - premiere) / 7);
    const Cardinal jours = grille->JoursParSemaine();
    const TDateTime fin = grille->DatePlusXJoursOuvres(debut, jours > 0 ? jours - 1 : 0);
    AJeu.DateDebut = AJeu.DateDebutSelection = debut;
    AJeu.DateFin = AJeu.DateFinSelection = fin;
  }
  AJeu.Drapeau = ADrapeau;
  AJeu.Option = false;
  AjouterTous(ABase.XiNaturePunition(), AJeu.Natures);
  core::AjouterIndiceTableau(AJeu.ObjetsDossier, 0);
  if (const auto* objets = ABase.XiObjetDossier())
    ParcourirIndexAvecCurseur(*objets, objets->IndexCreation(), [&](Cardinal n, const model::shared::TypeObjetDossier& o) {
      if (o.GenreCategorieDossier == model::shared::TypeGenreCategorieDossier::CD_Comportement)
        core::AjouterIndiceTableau(AJeu.ObjetsDossier, n);
      return false;
    });
  AjouterTous(ABase.XiClasse(), AJeu.Classes);
  for (const char16_t* cle : {u"aucun", u"professeur", u"personnel"})
    AJeu.Demandeurs[cle] = std::make_unique<core::TTableauIndices>();
  if (business::assessment::IlYAUnProfesseurCourant()) {
    AJeu.Demandeurs[u"professeur"]->AjouterUnIndice(business::assessment::GetNumeroProfesseurCourant());
  } else {
    AJeu.Demandeurs[u"aucun"]->AjouterUnIndice(0);
    AjouterTous(ABase.XiProfesseur(), *AJeu.Demandeurs[u"professeur"]);
    AjouterTous(ABase.XiPersonnel(), *AJeu.Demandeurs[u"personnel"]);
  }
}

}  // namespace

// --- Shared texts.

String DateCourteAnneeSurDeuxChiffres(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  return DeuxChiffres(j) + u"/" + DeuxChiffres(m) + u"/" + DeuxChiffres(a % 100);
}

// --- TPunition.

Cardinal TPunition::GetArticleNumero(const TypePunition& APunition) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), APunition);
}

Cardinal TPunition::GetArticleNumero(Cardinal A_IBase, const TypePunition& APunition) {
  const TXiPunition* t = BaseXiVlqDeRang(A_IBase, "TPunition.GetArticleNumero").XiPunition();
  if (!t) return 0;
  TypePunition ligne;
  Cardinal r = 0;
  ParcourirAvecCurseur(t->IndexParEleveEtDateDemande(), APunition, 2, ligne, [&](Cardinal n) {
    // The index compares dates as stored: equal keys are the same instant.
    if (ligne.DateDemande != APunition.DateDemande) return false;
    r = n;
    return true;
  });
  return r;
}

TCardinalDynArray TPunition::ListePunitionsDEleve(Cardinal ANumeroEleve) {
  return ListeFiltree("TPunition.ListePunitionsDEleve", ANumeroEleve, [](const TypePunition&) { return true; });
}

Cardinal TPunition::NombrePunitionsDEleve(Cardinal ANumeroEleve) {
  Cardinal r = 0;
  VisiterPunitionsDEleve(Table("TPunition.NombrePunitionsDEleve"), ANumeroEleve, [&](Cardinal, const TypePunition&) {
    ++r;
    return false;
  });
  return r;
}

TCardinalDynArray TPunition::ListePunitionsDEleveDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                           Cardinal ANumeroProfesseur,
                                                                           TDateTime ADate) {
  return ListeFiltree("TPunition.ListePunitionsDEleveDonneeParProfesseurALaDate", ANumeroEleve,
                      [&](const TypePunition& p) {
                        return p.NumeroProfesseurDemandeur == ANumeroProfesseur && p.DateDemande == ADate;
                      });
}

TCardinalDynArray TPunition::ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroProfesseur,
                                                                                        TDateTime ADate) {
  const Cardinal exclusion = NumeroPremiereNaturePunitionDeGenre(TypeGenrePunition::GP_ExclusionCours);
  return ListeFiltree("TPunition.ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate", ANumeroEleve,
                      [&](const TypePunition& p) {
                        return p.NumeroProfesseurDemandeur == ANumeroProfesseur && p.DateDemande == ADate &&
                               (exclusion == 0 || p.NumeroNaturePunition != exclusion);
                      });
}

TCardinalDynArray TPunition::ListePunitionsDEleveDeGenreDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                                  TypeGenrePunition AGenrePunition,
                                                                                  Cardinal ANumeroProfesseur,
                                                                                  TDateTime ADate) {
  const char* op = "TPunition.ListePunitionsDEleveDeGenreDonneeParProfesseurALaDate";
  const TBaseXiVlq& b = B(op);
  return ListeFiltree(op, ANumeroEleve, [&](const TypePunition& p) {
    return p.NumeroProfesseurDemandeur == ANumeroProfesseur && p.DateDemande == ADate &&
           DeGenre(b, p, AGenrePunition);
  });
}

bool TPunition::EstUneExclusion(const TypePunition& APunition) {
  return DeGenre(B("TPunition.EstUneExclusion"), APunition, TypeGenrePunition::GP_ExclusionCours);
}

bool TPunition::EstUneExclusion(Cardinal ANumero) {
  const TypePunition* p = Lire("TPunition.EstUneExclusion", ANumero);
  return p && EstUneExclusion(*p);
}

bool TPunition::AUneLettreEnvoyee(Cardinal ANumero) {
  const TypePunition* p = Lire("TPunition.AUneLettreEnvoyee", ANumero);
  return p && p->LettreEnvoyee;
}

bool TPunition::AUnSMSEnvoye(Cardinal ANumero) {
  const TypePunition* p = Lire("TPunition.AUnSMSEnvoye", ANumero);
  return p && p->SMSEnvoye;
}

TCardinalDynArray TPunition::ListeExclusionCoursDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                      Cardinal APlaceFin) {
  const char* op = "TPunition.ListeExclusionCoursDEleve";
  const TBaseXiVlq& b = B(op);
  return ListeFiltree(op, ANumeroEleve, [&](const TypePunition& p) {
    return p.PlaceExclusion >= APlaceDebut && p.PlaceExclusion <= APlaceFin &&
           DeGenre(b, p, TypeGenrePunition::GP_ExclusionCours);
  });
}

Cardinal TPunition::NombreExclusionCoursDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                          TDateTime ADateFin) {
  B("TPunition.NombreExclusionCoursDEleveSurLaPeriode");
  const core::Integer debut = business::assessment::PlaceAnnuelleDeDateHeure(ADateDebut);
  const core::Integer fin = business::assessment::PlaceAnnuelleDeDateHeure(ADateFin);
  if (fin < 0 || fin < debut) return 0;
  return static_cast<Cardinal>(
      ListeExclusionCoursDEleve(ANumeroEleve, static_cast<Cardinal>(std::max<core::Integer>(debut, 0)),
                                static_cast<Cardinal>(fin))
          .size());
}

Cardinal TPunition::ExclusionsNonMatiereDEleveNumeroEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                 TDateTime ADateFin) {
  const char* op = "TPunition.ExclusionsNonMatiereDEleveNumeroEntreLesDates";
  const TBaseXiVlq& b = B(op);
  const auto* places = b.RequetesPlaces();
  if (!places) return 0;
  // The open half-day test, kept while date and half-day repeat.
  TDateTime dateVue = -1;
  model::params::TypeDemiJournee demiVue{};
  bool ouverte = false;
  Cardinal r = 0;
  VisiterPunitionsDEleve(b.XiPunition(), ANumeroEleve, [&](Cardinal, const TypePunition& p) {
    if (!DeGenre(b, p, TypeGenrePunition::GP_ExclusionCours)) return false;
    const TDateTime date = places->PlaceAnnuelleEnDate(p.PlaceExclusion);
    if (date < ADateDebut || date > ADateFin) return false;
    const model::params::TypeDemiJournee demi = places->PlaceAnnuelleEnDemiJournee(p.PlaceExclusion);
    if (date != dateVue || demi != demiVue) {
      dateVue = date;
      demiVue = demi;
      ouverte = business::assessment::EstDemiJourneeOuvree(demi, true, date);
    }
    if (ouverte && CoursDeLEleveALaPlaceAnnuelle(ANumeroEleve, p.PlaceExclusion).NumeroCours == 0) ++r;
    return false;
  });
  return r;
}

// --- TChainePunition.

String TChainePunition::StrEleve(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return ParNumero("TChainePunition.StrEleve", ANumero,
                   [&](const TypePunition& p) { return StrEleve(p, AModeNomEtPrenom); });
}

String TChainePunition::StrEleve(const TypePunition& APunition, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return StrNomEtPrenomEleveSelonMode(APunition.NumeroEleve, AModeNomEtPrenom);
}

String TChainePunition::StrClasse(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrClasse", ANumero, [](const TypePunition& p) { return StrClasse(p); });
}

String TChainePunition::StrClasse(const TypePunition& APunition) {
  auto* requetes = B("TChainePunition.StrClasse").RequetesEleve();
  if (!requetes) return {};
  return TClasse::StrNom(
      requetes->NumeroDerniereClasseDeLEleveNumero(APunition.NumeroEleve, APunition.DateDemande, APunition.DateDemande));
}

String TChainePunition::StrDate(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrDate", ANumero, [](const TypePunition& p) { return StrDate(p); });
}

String TChainePunition::StrDate(const TypePunition& APunition) {
  return core::LoadResStringModifiee(RS_Le) + u" " + DateCourteAnneeSurDeuxChiffres(APunition.DateDemande);
}

String TChainePunition::StrMotif(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrMotif", ANumero, [](const TypePunition& p) { return StrMotif(p); });
}

String TChainePunition::StrMotif(const TypePunition& APunition) {
  return APunition.NumeroObjetDossier == 0 ? String() : TObjetDossier::StrLibelle(APunition.NumeroObjetDossier);
}

String TChainePunition::StrMatiere(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrMatiere", ANumero, [](const TypePunition& p) { return StrMatiere(p); });
}

String TChainePunition::StrMatiere(const TypePunition& APunition) {
  B("TChainePunition.StrMatiere");
  return business::assessment::StrMatiereNumero(APunition.NumeroMatiere, false);
}

String TChainePunition::StrDemandeur(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrDemandeur", ANumero, [](const TypePunition& p) { return StrDemandeur(p); });
}

String TChainePunition::StrDemandeur(const TypePunition& APunition) {
  TBaseXiVlq& b = B("TChainePunition.StrDemandeur");
  if (APunition.NumeroProfesseurDemandeur != 0) {
    auto* visu = b.RequetesVisuProfesseur();
    auto* fonctions = b.XiFonctionPersonnel();
    const String nom =
        visu ? visu->StrNomEtPrenom(APunition.NumeroProfesseurDemandeur, TypeModeNomEtPrenom::MNP_Prenom_Nom) : String();
    const String fonction = fonctions ? fonctions->StrNom(fonctions->NumeroFonctionProfesseur()) : String();
    return nom + u" (" + fonction + u")";
  }
  if (APunition.NumeroPersonnelDemandeur != 0) {
    auto* visu = b.RequetesVisuPersonnel();
    return visu ? visu->StrNomEtPrenomPersonnelNumero(APunition.NumeroPersonnelDemandeur,
                                                      TypeModeNomEtPrenom::MNP_Prenom_Nom, true)
                : String();
  }
  return {};
}

String TChainePunition::StrHeureDureeExclusion(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrHeureDureeExclusion", ANumero,
                   [](const TypePunition& p) { return StrHeureDureeExclusion(p); });
}

String TChainePunition::StrHeureDureeExclusion(const TypePunition& APunition) {
  const TBaseXiVlq& b = B("TChainePunition.StrHeureDureeExclusion");
  const Cardinal ppj = PlacesParJour(b);
  String r = business::assessment::StrLibelleHeureDebutPlace(ppj ? APunition.PlaceExclusion % ppj : 0);
  if (APunition.DureePunition != 0 && b.ParametresGrille())
    r += u"/" + business::assessment::StrDureeEnMinutes(static_cast<core::Integer>(APunition.DureePunition) *
                                                         b.ParametresGrille()->DureePlaceEnMinutes());
  return r;
}

String TChainePunition::StrTravailAFaire(Cardinal ANumero, bool AAvecRetourChariot) {
  return ParNumero("TChainePunition.StrTravailAFaire", ANumero,
                   [&](const TypePunition& p) { return StrTravailAFaire(p, AAvecRetourChariot); });
}

String TChainePunition::StrTravailAFaire(const TypePunition& APunition, bool AAvecRetourChariot) {
  String r = APunition.CommentaireDemande;
  if (!AAvecRetourChariot) core::TMethodesChaine::RemplacerRetoursChariot(r, u"");
  return r;
}

String TChainePunition::StrLettreType(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrLettreType", ANumero, [](const TypePunition& p) { return StrLettreType(p); });
}

String TChainePunition::StrLettreType(const TypePunition& APunition) {
  return LibelleLettreType(B("TChainePunition.StrLettreType"), APunition.NumeroLettreType);
}

String TChainePunition::StrSMSType(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrSMSType", ANumero, [](const TypePunition& p) { return StrSMSType(p); });
}

String TChainePunition::StrSMSType(const TypePunition& APunition) {
  return LibelleSMSType(B("TChainePunition.StrSMSType"), APunition.NumeroSMSType);
}

String TChainePunition::StrCirconstance(Cardinal ANumero) {
  return ParNumero("TChainePunition.StrCirconstance", ANumero,
                   [](const TypePunition& p) { return StrCirconstance(p); });
}

String TChainePunition::StrCirconstance(const TypePunition& APunition) { return APunition.Circonstance; }

// --- Walks and counts.

bool ParcourirPunitions(const TRappelParcours& ARappel) {
  return ParcourirTable(Table("ParcourirPunitions"), ARappel);
}

bool ParcourirPunitionsDeLEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel) {
  TXiPunition* t = Table("ParcourirPunitionsDeLEleve");
  if (!t) return false;
  TypePunition cle;
  cle.NumeroEleve = ANumeroEleve;
  return ParcourirParCle(t, t->IndexParEleveEtDateDemande(), cle, 1, ARappel);
}

bool ParcourirPunitionsDeLEleveCourant(const TRappelParcours& ARappel) {
  return ParcourirPunitionsDeLEleve(EleveCourant(B("ParcourirPunitionsDeLEleveCourant")), ARappel);
}

bool ParcourirPunitionsDeLaNature(Cardinal ANumeroNature, const TRappelParcours& ARappel) {
  TXiPunition* t = Table("ParcourirPunitionsDeLaNature");
  return ParcourirTable(t, [&] { return t->ArticleCourant.NumeroNaturePunition == ANumeroNature && ARappel(); });
}

bool ParcourirPunitionsDeLaNatureCourante(const TRappelParcours& ARappel) {
  const auto* natures = B("ParcourirPunitionsDeLaNatureCourante").XiNaturePunition();
  return ParcourirPunitionsDeLaNature(natures ? natures->NumArticleCourant : 0, ARappel);
}

bool ParcourirExclusionsCoursDeLEleveCourant(const TRappelParcours& ARappel) {
  return ParcourirExclusionsCoursEleveCourant("ParcourirExclusionsCoursDeLEleveCourant", ARappel,
                                              [](const TypePunition&) { return true; });
}

bool ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces(const TRappelParcours& ARappel, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin) {
  return ParcourirExclusionsCoursEleveCourant(
      "ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces", ARappel,
      [&](const TypePunition& p) { return p.PlaceExclusion >= APlaceDebut && p.PlaceExclusion <= APlaceFin; });
}

bool ParcourirExclusionsCoursDeLEleveCourantALaDate(const TRappelParcours& ARappel, TDateTime ADate) {
  return ParcourirExclusionsCoursEleveCourant("ParcourirExclusionsCoursDeLEleveCourantALaDate", ARappel,
                                              [&](const TypePunition& p) { return p.DateDemande == ADate; });
}

Cardinal NombreExclusionsCoursDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  const char* op = "NombreExclusionsCoursDeLEleveCourantEntreLesDates";
  const auto* places = B(op).RequetesPlaces();
  if (!places) return 0;
  Cardinal r = 0;
  ParcourirExclusionsCoursEleveCourant(
      op, [&] { return ++r, false; },
      [&](const TypePunition& p) {
        const TDateTime date = places->PlaceAnnuelleEnDate(p.PlaceExclusion);
        return date >= ADateDebut && date <= ADateFin;
      });
  return r;
}

Cardinal NombrePunitionsDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVlq& b = B("NombrePunitionsDeLEleveCourantEntreLesDates");
  Cardinal r = 0;
  VisiterPunitionsDEleve(b.XiPunition(), EleveCourant(b), [&](Cardinal, const TypePunition& p) {
    if (p.DateDemande > ADateFin) return true;
    if (p.DateDemande >= ADateDebut) ++r;
    return false;
  });
  return r;
}

// --- The lesson of a course exclusion.

TCoursDEleve CoursDeLEleveALaPlaceAnnuelle(Cardinal ANumeroEleve, Cardinal APlaceAnnuelle) {
  TCoursDEleve r;
  const auto* cours = B("CoursDeLEleveALaPlaceAnnuelle").XiCours();
  if (!cours) return r;
  core::Integer decalage = 0;
  r.NumeroCours = business::assessment::CoursDeLEleveALaPlaceAnnuelle(ANumeroEleve, APlaceAnnuelle, decalage);
  const auto* c = r.NumeroCours ? cours->Lire(r.NumeroCours) : nullptr;
  if (!c) return TCoursDEleve{};
  r.NumeroMatiere = c->NumeroMatiere;
  const auto professeurs = business::assessment::ProfesseursDuCoursNumero(r.NumeroCours);
  if (professeurs && professeurs->NombreElements() > 0) r.NumeroProfesseur = professeurs->GetIndice(1);
  return r;
}

Cardinal DureeExclusionSelonCours(Cardinal APlaceCours, Cardinal ADureeCours, Cardinal APlaceExclusion,
                                  Cardinal ADureeStockee) {
  const core::Int64 fin = static_cast<core::Int64>(APlaceCours) + ADureeCours;
  const Cardinal duree = fin >= APlaceExclusion ? static_cast<Cardinal>(fin - APlaceExclusion) : ADureeStockee;
  return duree == 0 ? 1 : duree;
}

void AffecterMatiereEtDureeSelonCours(TypePunition& APunition) {
  TBaseXiVlq& b = B("AffecterMatiereEtDureeSelonCours");
  const Cardinal nature = NumeroNatureExclusionCours();
  if (nature == 0 || APunition.NumeroNaturePunition != nature) return;
  const auto* cours = b.XiCours();
  if (!cours || cours->NombreArticles() == 0) {
    APunition.DureePunition = 1;
    return;
  }
  const TCoursDEleve trouve = CoursDeLEleveALaPlaceAnnuelle(APunition.NumeroEleve, APunition.PlaceExclusion);
  APunition.NumeroMatiere = trouve.NumeroMatiere;
  APunition.NumeroProfesseurDemandeur = trouve.NumeroProfesseur;
  APunition.NumeroPersonnelDemandeur = 0;
  const auto* c = trouve.NumeroCours ? cours->Lire(trouve.NumeroCours) : nullptr;
  const auto* places = b.RequetesPlaces();
  if (!c || !places) {
    APunition.DureePunition = 1;
    return;
  }
  Cardinal semaine = 0;
  bool trouvee = false;
  const Cardinal place = places->PlaceAnnuelleEnPlaceZkT(APunition.PlaceExclusion, semaine, trouvee);
  APunition.DureePunition = DureeExclusionSelonCours(c->Place, c->Duree, place, APunition.DureePunition);
}

void DeplacerExclusionALaDate(TypePunition& APunition, TDateTime ADate) {
  TBaseXiVlq& b = B("DeplacerExclusionALaDate");
  const auto* places = b.RequetesPlaces();
  const Cardinal ppj = PlacesParJour(b);
  if (!places || ppj == 0) return;
  const core::Integer jour = places->DateEnPlaceAnnuelle(ADate);
  // A date before the year's first week has no place: the record stays.
  if (jour < 0) return;
  APunition.PlaceExclusion = APunition.PlaceExclusion % ppj + static_cast<Cardinal>(jour);
  AffecterMatiereEtDureeSelonCours(APunition);
}

Cardinal MatiereDeLaPunitionCourante() {
  const TXiPunition* t = Table("MatiereDeLaPunitionCourante");
  return t ? MatiereDePunition(t->ArticleCourant) : 0;
}

Cardinal MatiereDePunition(const TypePunition& APunition) {
  const Cardinal professeur = APunition.NumeroProfesseurDemandeur;
  if (!TPunition::EstUneExclusion(APunition) || professeur == 0) return APunition.NumeroMatiere;
  const TCoursDEleve cours = CoursDeLEleveALaPlaceAnnuelle(APunition.NumeroEleve, APunition.PlaceExclusion);
  return cours.NumeroCours != 0 && business::assessment::LeProfesseurEstDansLeCoursNumero(professeur, cours.NumeroCours)
             ? cours.NumeroMatiere
             : 0;
}

Cardinal MatiereDePunitionNumero(Cardinal ANumero) {
  TXiPunition* t = Table("MatiereDePunitionNumero");
  if (!t || ANumero == 0 || !t->Lire(ANumero)) return 0;
  TSauvegardeCurseur garde(t);
  t->AccederParNumero(ANumero);
  return MatiereDeLaPunitionCourante();
}

bool ObjetDePunitionExigeUnDossier(Cardinal ANumero) {
  const TypePunition* p = Lire("ObjetDePunitionExigeUnDossier", ANumero);
  return p && ObjetDossierExigeUnDossier(p->NumeroObjetDossier);
}

bool ObjetDeLaPunitionCouranteExigeUnDossier() {
  const TXiPunition* t = Table("ObjetDeLaPunitionCouranteExigeUnDossier");
  return t && ObjetDossierExigeUnDossier(t->ArticleCourant.NumeroObjetDossier);
}

Cardinal NumeroObjetDossierDePunitionNumero(Cardinal ANumero) {
  const TypePunition* p = Lire("NumeroObjetDossierDePunitionNumero", ANumero);
  return p ? p->NumeroObjetDossier : 0;
}

TypeGenrePunition GenrePunitionDeLaPunitionCourante() {
  const TXiPunition* t = Table("GenrePunitionDeLaPunitionCourante");
  return TNaturePunition::EstDeGenre(t ? t->ArticleCourant.NumeroNaturePunition : 0);
}

String StrNaturePunitionDePunitionNumero(Cardinal ANumero) {
  const char* op = "StrNaturePunitionDePunitionNumero";
  const TypePunition* p = Lire(op, ANumero);
  const auto* natures = B(op).XiNaturePunition();
  const auto* n = p && natures ? natures->Lire(p->NumeroNaturePunition) : nullptr;
  return n ? String(n->Libelle) : String();
}

String StrGenrePunition(TypeGenrePunition AGenre, bool ASingulier) {
  struct TCles {
    const char16_t* Singulier;
    const char16_t* Pluriel;
  };
  static constexpr TCles kCles[] = {{u"VlqPunitionExclusionCours", u"VlqPunitionExclusion"},
                                    {u"VlqPunitionRetenue", u"VlqPunitionRetenue"},
                                    {u"VlqPunitionTIG", u"VlqPunitionTIG"},
                                    {u"VlqPunitionDevoir", u"VlqPunitionDevoirs"},
                                    {u"VlqPunitionAutre", u"VlqPunitionDivers"}};
  const size_t genre = static_cast<core::Byte>(AGenre) & 0x7F;
  if (genre >= std::size(kCles)) return {};
  return core::Traduire(ASingulier ? kCles[genre].Singulier : kCles[genre].Pluriel);
}

// --- Corrections after loading.

void CorrigerPunitionsApresChargement(const core::TypeVersion& AVersionBase,
                                      const objectdb::TChargementBase& AChargement) {
  TBaseXiVlq& b = B("CorrigerPunitionsApresChargement");
  TXiPunition* t = b.XiPunition();
  if (!t) return;
  if (AVersionBase.InferieurA(core::TypeVersion(9, 0, 0, 8), 4))
    ParcourirPunitions([&] {
      const TypePunition& p = t->ArticleCourant;
      if (ObjetDossierExigeUnDossier(p.NumeroObjetDossier))
        CreerDossierPourElementDeGenre(model::schoollife::TypeGenreElementDossier::GE_Punition, t->NumArticleCourant,
                                       p.NumeroObjetDossier);
      return false;
    });
  if (!AChargement.EnConversion()) return;
  const auto* natures = b.XiNaturePunition();
  const Cardinal integree = NumeroNatureExclusionCours();
  // Without the built-in kind there is nothing to bring the renamed ones back to.
  if (natures && integree != 0) {
    const String libelle = String(natures->Get(integree).Libelle);
    ParcourirPunitions([&] {
      const TypePunition& p = t->ArticleCourant;
      const auto* n = natures->Lire(p.NumeroNaturePunition);
      if (n && n->GenrePunition == TypeGenrePunition::GP_ExclusionCours && String(n->Libelle) != libelle &&
          (p.PlaceExclusion != 0 || p.NumeroMatiere != 0))
        ModifierNatureDeLaPunitionCourante(integree);
      return false;
    });
  }
  auto* seances = b.XiProgrammationPunition();
  if (!seances) return;
  ParcourirPunitions([&] {
    const Cardinal n = t->NumArticleCourant;
    if (!seances->NumerosArticlesDePunitionNumero(n).empty()) return false;
    TypeProgrammationPunition seance;
    seances->InitialiserArticle(seance);
    seance.NumeroPunition = n;
    CreerProgrammationPunitionSurModele(seance);
    return false;
  });
}

// --- Option records of the lists.

TJeuCouleursPunitions& TContexteJeuxCouleursPunitions::Jeu(int ARang) { return JeuDeRang(ARang); }

void TContexteJeuxCouleursPunitions::Liberer() {
  LibererJeu(JeuDeRang(0));
  LibererJeu(JeuDeRang(1));
}

void InitialiserJeuxCouleursPunitions() {
  TBaseXiVlq& b = B("InitialiserJeuxCouleursPunitions");
  InitialiserJeu(b, JeuDeRang(0), 1);
  InitialiserJeu(b, JeuDeRang(1), 0);
}

}  // namespace business::people
