// The descriptions of the comparers of students, history rows, teaching
// services, student absences and punishments.
#include "compare/comparers/DescriptionsVlq.h"
#include "compare/comparers/TextesComparaison.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"

namespace compare {

namespace {

using namespace descriptions;
namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;

// --- students

// Each day's lunch then dinner flag: "Article1.RegimeHebdomadaire[3](RepasSoir) = 0 et ...".
void RegimeHebdomadaire(const void* A1, const void* A2, std::vector<String>& AMessages) {
  const auto& r1 = Ligne<as::TypeEleve>(A1).RegimeHebdomadaire;
  const auto& r2 = Ligne<as::TypeEleve>(A2).RegimeHebdomadaire;
  static constexpr const char16_t* kRepas[] = {u"](RepasMidi) = ", u"](RepasSoir) = "};
  for (size_t jour = 0; jour < r1.size(); ++jour)
    for (int repas = 0; repas < 2; ++repas) {
      const auto g = static_cast<model::params::TypeGenreRepasEleve>(repas);
      const bool x = r1[jour].Contient(g), y = r2[jour].Contient(g);
      if (x == y) continue;
      const String j = Decimal(static_cast<core::Int64>(jour));
      AMessages.push_back(u"Article1.RegimeHebdomadaire[" + j + kRepas[repas] + Booleen(x) +
                          u" et Article2.RegimeHebdomadaire[" + j + kRepas[repas] + Booleen(y));
    }
}

std::vector<TChampCompare> ChampsEleve() {
  std::vector<TChampCompare> c = {Chaine(u"Nom"),
                                  Chaine(u"Prenom"),
                                  Chaine(u"Prenom2"),
                                  Chaine(u"Prenom3"),
                                  Chaine(u"NumeroNational"),
                                  Date(u"InfoNaissance.Date"),
                                  Reference(u"InfoNaissance.NumeroLieu"),
                                  Reference(u"InfoNaissance.NumeroPaysNat"),
                                  Booleen(u"InfoNaissance.Sexe"),
                                  Chaine(u"Adresse1"),
                                  Chaine(u"Adresse2"),
                                  Chaine(u"Adresse3"),
                                  Chaine(u"Adresse4"),
                                  Chaine(u"CodePostal"),
                                  Chaine(u"Ville"),
                                  Reference(u"NumeroPays"),
                                  Chaine(u"Email"),
                                  Chaine(u"TelephonePortable.Indicatif"),
                                  Chaine(u"TelephonePortable.Numero"),
                                  Booleen(u"SMSAutorise"),
                                  Booleen(u"EmailAutorise")};
  // The previous year, then the current one.
#define QUORVEL_ANNEE_ELEVE(A)                                                                            \
  Reference(u"InfoAnnees[" A u"].NumeroMEF"), Reference(u"InfoAnnees[" A u"].NumeroEtablissement"),       \
      Reference(u"InfoAnnees[" A u"].NumeroRegime"), Booleen(u"InfoAnnees[" A u"].Redoublant"),           \
      Reference(u"InfoAnnees[" A u"].NumeroStatutEleve"), Date(u"InfoAnnees[" A u"].DateDebutScolarite"), \
      Date(u"InfoAnnees[" A u"].DateFinScolarite")
  c.insert(c.end(), {QUORVEL_ANNEE_ELEVE(u"IA_Precedente"), QUORVEL_ANNEE_ELEVE(u"IA_Encours")});
#undef QUORVEL_ANNEE_ELEVE
  c.insert(c.end(), {Date(u"DateEntreeEtablissement"),
                     Date(u"DateSortieEtablissement"),
                     Chaine(u"ClasseAnneePrecedente"),
                     Reference(u"DernierEtablissement"),
                     Booleen(u"InfoParents.Orphelin"),
                     Booleen(u"InfoParents.Pupille"),
                     Entier(u"NumEleveGEP"),
                     Booleen(u"Historique"),
                     Reference(u"NumeroExamenScolaire"),
                     Chaine(u"NumeroRNE"),
                     Login(u"Login"),
                     MotDePasse(u"MotDePasse"),
                     Booleen(u"MasquerMDP"),
                     Login(u"LoginENT"),
                     Propre(u"RegimeHebdomadaire", &RegimeHebdomadaire),
                     Enumeration(u"PSC1", u"Article1.PSC1 <> LArticle2.PSC1"),
                     Reference(u"NumeroDossierMedical"),
                     Reference(u"NumeroProvenance"),
                     Reference(u"NumeroMotifDeSortie"),
                     Booleen(u"AdhesionTransport"),
                     Entier(u"IdentSconet")});
  return c;
}

// --- history rows: the genre fields pick the student's, teacher's and class's tables.

const std::type_info* ClasseHistorique(const void* A) {
  switch (Ligne<as::TypeHistorique>(A).GenreClasseHistorique) {
    case as::TypeGenreClasseHistorique::CH_Classe:
      return &typeid(as::TXiClasse);
    case as::TypeGenreClasseHistorique::CH_ClasseHistorique:
      return &typeid(sh::TXiClasseHistorique);
  }
  return nullptr;
}
const std::type_info* EleveHistorique(const void* A) {
  switch (Ligne<as::TypeHistorique>(A).GenreEleveHistorique) {
    case as::TypeGenreEleveHistorique::EH_Eleve:
      return &typeid(as::TXiEleve);
    case as::TypeGenreEleveHistorique::EH_EleveHistorique:
      return &typeid(sh::TXiEleveHistorique);
  }
  return nullptr;
}
const std::type_info* ProfesseurHistorique(const void* A) {
  switch (Ligne<as::TypeHistorique>(A).GenreProfesseurHistorique) {
    case as::TypeGenreProfesseurHistorique::PH_Professeur:
      return &typeid(sh::TXiProfesseur);
    case as::TypeGenreProfesseurHistorique::PH_ProfesseurHistorique:
      return &typeid(sh::TXiProfesseurHistorique);
  }
  return nullptr;
}
template <class X>
const std::type_info* Toujours(const void*) {
  return &typeid(X);
}

// --- teaching services: a subject's service or a sub-subject's.

const std::type_info* MatiereDuService(const void* A) {
  return Ligne<as::TypeService>(A).GetEstService() ? &typeid(sh::TXiMatiere) : &typeid(as::TXiSousMatiere);
}

void EstService(const void* A1, const void* A2, std::vector<String>& AMessages) {
  const bool x = Ligne<as::TypeService>(A1).GetEstService(), y = Ligne<as::TypeService>(A2).GetEstService();
  if (x != y) AMessages.push_back(u"Article1.EstService = " + Booleen(x) + u" et Article2.EstService = " + Booleen(y));
}

// The teacher, the subject or sub-subject, then the class or the group, read in the source base.
String LignesNonTrouveService(TComparateurVlq& AComparateur, const void* A) {
  const auto& s = Ligne<as::TypeService>(A);
  TBaseXiVlq& base = AComparateur.BaseSrc();
  const sh::TypeProfesseur p = base.GetTable<sh::TXiProfesseur>()->Get(s.NumeroProfesseur);
  String r = u"   Article.Professeur = " + String(p.Nom) + u" " + String(p.Prenom) + u"\r\n";
  if (s.GetEstService()) {
    const sh::TypeMatiere m = base.GetTable<sh::TXiMatiere>()->Get(s.NumeroMatiere);
    r += u"   Article.Matiere = " + (m.LibelleLong.empty() ? m.Libelle : m.LibelleLong) + u"\r\n";
  } else {
    r += u"   Article.SousMatiere = " + String(base.GetTable<as::TXiSousMatiere>()->Get(s.NumeroMatiere).Libelle) +
         u"\r\n";
  }
  if (s.NumeroClasse != 0)
    r += u"    Article.Classe = " + String(base.GetTable<as::TXiClasse>()->Get(s.NumeroClasse).Nom) + u"\r\n";
  else
    r += u"    Article.Groupe = " + String(base.GetTable<as::TXiGroupe>()->Get(s.NumeroGroupe).Nom) + u"\r\n";
  return r;
}

std::vector<TDescriptionComparateurVlq> Creer() {
  std::vector<TDescriptionComparateurVlq> d;

  auto eleve = Membre(u"TComparateurEleve", typeid(as::TXiEleve));
  eleve.FIndex = &Index<as::TXiEleve, &as::TXiEleve::IndexParNomPrenomEtInfoNaissance>;
  eleve.FTitre = TGenreTitre::AvecDestEtInfos;
  eleve.FChamps = ChampsEleve();
  eleve.FInfos = {Texte(u"", u"Prenom"), Texte(u" ", u"Nom")};
  eleve.FNonTrouve = TGenreNonTrouve::Commun;
  d.push_back(std::move(eleve));

  auto histo = Membre(u"TComparateurHistorique", typeid(as::TXiHistorique));
  histo.FTraductions = {
      ParGenre(u"NumeroClasse", &ClasseHistorique, true), Par<sh::TXiNiveau>(u"NumeroNiveau"),
      Par<sh::TXiMatiere>(u"NumeroMatiere", true),        ParGenre(u"NumeroEleve", &EleveHistorique, false),
      Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere"),      ParGenre(u"NumeroProfesseur", &ProfesseurHistorique, true)};
  histo.FIndex = &Index<as::TXiHistorique,
                        &as::TXiHistorique::IndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse>;
  histo.FTitre = TGenreTitre::AvecInfos;
  histo.FChamps = {Entier(u"IdentHistoriquePere"),
                   Booleen(u"EstPere"),
                   Entier(u"Annee"),
                   ReferenceDuGenre(u"NumeroEleve", &EleveHistorique, true),
                   ReferenceDuGenre(u"NumeroMatiere", &Toujours<sh::TXiMatiere>, true),
                   ReferenceDuGenre(u"NumeroMetaMatiere", &Toujours<sh::TXiMetaMatiere>, true),
                   ReferenceDuGenre(u"NumeroProfesseur", &ProfesseurHistorique, true),
                   Reference(u"NumeroEtablissement"),
                   ReferenceDuGenre(u"NumeroClasse", &ClasseHistorique, true),
                   Reference(u"NumeroNiveau"),
                   Entier(u"Occurrence"),
                   Brut16(u"MoyenneEleve"),
                   Brut16(u"MoyenneClasse")};
  histo.FInfos = {Nombre(u"Annee : ", u"Annee"),
                  InfosDe(u", Eleve : ", u"NumeroEleve"),
                  InfosDe(u", Professeur : ", u"NumeroProfesseur"),
                  InfosDe(u", Classe : ", u"NumeroClasse"),
                  InfosDe(u", Matiere : ", u"NumeroMatiere"),
                  InfosDe(u", MetaMatiere : ", u"NumeroMetaMatiere")};
  histo.FInfos[1].FTable.FChoix = &EleveHistorique;
  histo.FInfos[2].FTable.FChoix = &ProfesseurHistorique;
  histo.FInfos[3].FTable.FChoix = &ClasseHistorique;
  histo.FInfosRognees = true;
  histo.FNonTrouve = TGenreNonTrouve::Commun;
  d.push_back(std::move(histo));

  auto service = Membre(u"TComparateurService", typeid(as::TXiService));
  service.FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur"),
                          ParGenre(u"NumeroMatiere", &MatiereDuService, false),
                          ParSaufZero<as::TXiClasse>(u"NumeroClasse"), ParSaufZero<as::TXiGroupe>(u"NumeroGroupe")};
  service.FIndex = &Index<as::TXiService, &as::TXiService::IndexParGenreServiceMatiereClasseGroupeEtProfesseur>;
  service.FRechercheDepuisArticle = true;
  service.FChamps = {Propre(u"GenreService", &EstService)};
  for (const char16_t* b :
       {u"AfficherSurMatiere", u"AfficherSousMatiere", u"AfficherMoyenneSousMatiere", u"AfficherProfResponsable",
        u"AfficherProfSousMatiere", u"AfficherToutProfSurLigneResponsable", u"AfficherMatiereProfSurMemeLigne",
        u"AfficherMatiereSousService", u"AvecMoyenneMatiere", u"AfficherMoyenneRegroupement",
        u"AppreciationParSousService", u"Facultatif", u"Visible", u"EstPersonnalise"})
    service.FChamps.push_back(Booleen(b));
  service.FChamps.insert(
      service.FChamps.end(),
      {Entier(u"IdentServicePere"), Entier(u"IdentServiceRattachement"), Reference(u"NumeroSurMatiere"),
       ReferenceDuGenre(u"NumeroMatiere", &MatiereDuService, false), Reference(u"NumeroProfesseur"),
       Reference(u"NumeroClasse"), Reference(u"NumeroGroupe"), Reference(u"NumeroRelationMatiereMEF"),
       Entier(u"OrdreRegroupement"), Entier(u"OrdreDansRegroupement"), Entier(u"OrdreDansReleve"),
       Entier(u"VolumeHoraire"), Booleen(u"EstEnCoEnseignement"), Booleen(u"VisibleDansReleve")});
  service.FNonTrouve = TGenreNonTrouve::Multiligne;
  service.FLignesNonTrouve = &LignesNonTrouveService;
  d.push_back(std::move(service));

  auto absence = Membre(u"TComparateurAbsenceEleve", typeid(sl::TXiAbsenceEleve));
  absence.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve")};
  absence.FIndex = &Index<sl::TXiAbsenceEleve, &sl::TXiAbsenceEleve::IndexParEleveEtPlaceDebut>;
  absence.FChamps = {Entier(u"PlaceDebut"),
                     Entier(u"PlaceFin"),
                     Reference(u"NumeroEleve"),
                     Reference(u"NumeroMotif"),
                     Entier(u"DemiJourneesBulletin"),
                     Booleen(u"CauseSante"),
                     Booleen(u"MotifRecevable"),
                     Booleen(u"HorsEtablissement"),
                     Booleen(u"Reglee"),
                     Reference(u"NumeroLettreType"),
                     Reference(u"NumeroLettreTypeEntreprise"),
                     Date(u"DateEcheance"),
                     Booleen(u"Selectionnee"),
                     Booleen(u"SelectionneeEntreprise"),
                     Reference(u"NumeroSMSType"),
                     Booleen(u"SMSSelectionne"),
                     ChaineFixe(u"NumeroRNE"),
                     Reference(u"NumeroProfesseur")};
  d.push_back(std::move(absence));

  auto punition = Membre(u"TComparateurPunition", typeid(sl::TXiPunition));
  punition.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve")};
  punition.FIndex = &Index<sl::TXiPunition, &sl::TXiPunition::IndexParEleveEtDateDemande>;
  punition.FNiveau = 2;
  punition.FChamps = {Reference(u"NumeroEleve"),
                      Reference(u"NumeroNaturePunition"),
                      Date(u"DateDemande"),
                      Reference(u"NumeroPersonnelDemandeur"),
                      Reference(u"NumeroProfesseurDemandeur"),
                      Reference(u"NumeroObjetDossier"),
                      Chaine(u"Circonstance"),
                      Chaine(u"CommentaireDemande"),
                      Reference(u"NumeroLettreType"),
                      Reference(u"NumeroSMSType"),
                      Booleen(u"LettreEnvoyee"),
                      Booleen(u"SMSEnvoye"),
                      Entier(u"PlaceExclusion"),
                      Reference(u"NumeroMatiere"),
                      Entier(u"DureePunition"),
                      Booleen(u"RetenueMultiple")};
  d.push_back(std::move(punition));
  return d;
}

}  // namespace

const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqEleves() {
  static const std::vector<TDescriptionComparateurVlq> d = Creer();
  return d;
}

}  // namespace compare
