// The descriptions of the comparers of the class structure, subjects,
// teachers and assessment tables.
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqBulletin.h"
#include "business/assessment/VlqCorrespondanceMetaMatiere.h"
#include "business/assessment/VlqCours.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqProfesseur.h"
#include "compare/comparers/DescriptionsVlq.h"
#include "compare/comparers/TextesComparaison.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Collation.h"

namespace compare {

namespace {

using namespace descriptions;
namespace as = model::assessment;
namespace sh = model::shared;
namespace bp = business::people;
namespace ba = business::assessment;

String Debut(const String& ATexte, size_t ALongueur) { return ATexte.substr(0, ALongueur); }

// --- lookups of the destination base (by its rank), with the source row's labels.

Cardinal GroupeDeNom(TBaseXiVlq& ADest, const void* A) {
  return bp::TGroupe::GetArticleNumero(ADest.RangBase(), String(Ligne<as::TypeGroupe>(A).Nom));
}
Cardinal MatiereDeLibelleEtCode(TBaseXiVlq& ADest, const void* A) {
  const auto& m = Ligne<sh::TypeMatiere>(A);
  return bp::TMatiere::GetArticleNumero(ADest.RangBase(), Debut(m.Libelle, 30), Debut(m.Code, 16));
}
Cardinal SousMatiereDeMereEtLibelle(TBaseXiVlq& ADest, const void* A) {
  const auto& s = Ligne<as::TypeSousMatiere>(A);
  return ADest.GetTable<as::TXiSousMatiere>()->TrouverNumeroDeMatiereMereEtLibelle(s.NumeroMatiereMere,
                                                                                   String(s.Libelle), true);
}
Cardinal MEFDeCodes(TBaseXiVlq& ADest, const void* A) {
  const auto& m = Ligne<sh::TypeMEF>(A);
  return bp::TMEF::GetArticleNumero(ADest.RangBase(), m.Code, m.Libelle, m.Code2);
}
Cardinal CorrespondanceDeLibelle(TBaseXiVlq& ADest, const void* A) {
  return ba::TCorrespondanceMetaMatiere::GetArticleNumero(
      ADest.RangBase(), String(Ligne<as::TypeCorrespondanceMetaMatiere>(A).LibelleMatiere));
}
Cardinal PeriodeDeLibelle(TBaseXiVlq& ADest, const void* A) {
  return bp::TPeriodeNotation::GetArticleNumero(ADest.RangBase(), String(Ligne<as::TypePeriodeNotation>(A).Libelle));
}
Cardinal ProfesseurDeNomEtPrenom(TBaseXiVlq& ADest, const void* A) {
  const auto& p = Ligne<sh::TypeProfesseur>(A);
  return bp::TProfesseur::GetNumero(ADest.RangBase(), String(p.Nom), String(p.Prenom));
}
Cardinal BulletinDeNom(TBaseXiVlq& ADest, const void* A) {
  return ba::TBulletin::GetArticleNumero(ADest.RangBase(), String(Ligne<as::TypeBulletin>(A).Nom));
}
Cardinal CoursDeLaPlace(TBaseXiVlq& ADest, const void* A) {
  ba::TBaseVlq vue;
  vue.Cours = ADest.GetTable<as::TXiCours>();
  return ba::TCours::GetArticleNumero(vue, Ligne<as::TypeCours>(A));
}
// A built-in profile by its origin; when the destination has none, or for a user's profile, by its label.
Cardinal AutorisationDOrigineSinonLibelle(TBaseXiVlq& ADest, const void* A) {
  using O = sh::TypeOrigineCreationAutorisationProfesseur;
  const auto& a = Ligne<sh::TypeAutorisationProfesseur>(A);
  auto& dest = *ADest.GetTable<sh::TXiAutorisationProfesseur>();
  Cardinal n = 0;
  if (a.OrigineCreation == O::OCAPr_Pre_Profil1 || a.OrigineCreation == O::OCAPr_Pre_Profil2)
    n = dest.NumeroArticleDOrigineCreationSaufUtilisateur(a.OrigineCreation);
  return n != 0 ? n : dest.IndexParLibelle()->TrouverNumero(a, 0);
}

// --- what the lists cannot say

// The class; when it does not translate (a group's course has class 0), the
// group instead. A class's course keeps a group of its own translated too:
// the lookup compares both fields in the destination's numbers.
bool TraduireClasseSinonGroupe(TComparateurVlq& AComparateur, const void* ASrc, void* AMasque) {
  const auto& src = Ligne<as::TypeCours>(ASrc);
  auto& masque = *static_cast<as::TypeCours*>(AMasque);
  Cardinal n = 0;
  if (AComparateur.Traduire(std::type_index(typeid(as::TXiClasse)), src.NumeroClasse, false, n)) {
    masque.NumeroClasse = n;
    if (src.NumeroGroupe == 0) return true;
    if (!AComparateur.Traduire(std::type_index(typeid(as::TXiGroupe)), src.NumeroGroupe, false, n)) return false;
    masque.NumeroGroupe = n;
    return true;
  }
  if (!AComparateur.Traduire(std::type_index(typeid(as::TXiGroupe)), src.NumeroGroupe, false, n)) return false;
  masque.NumeroGroupe = n;
  return true;
}

bool Rang8(const void* A) { return Ligne<as::TypeAppreciation>(A).Rang == 8; }
bool PasRang8(const void* A) { return !Rang8(A); }

// Names and first names equal by the locale's comparison, case significant.
bool ProfesseursMemeCle(TComparateurVlq& AComparateur, Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  const sh::TypeProfesseur p1 = AComparateur.BaseSrc().GetTable<sh::TXiProfesseur>()->Get(ANumero1);
  const sh::TypeProfesseur p2 = AComparateur.BaseDest().GetTable<sh::TXiProfesseur>()->Get(ANumero2);
  if (platform::ComparerAvecCasse(String(p1.Nom), String(p2.Nom)) == 0 &&
      platform::ComparerAvecCasse(String(p1.Prenom), String(p2.Prenom)) == 0)
    return true;
  AErreur = core::NouvelleErreur(u"Les Professeurs sont différents");
  return false;
}

// The teacher (an empty line for a simulation of no teacher), then the label.
String LignesNonTrouveSimulation(TComparateurVlq& AComparateur, const void* A) {
  const auto& s = Ligne<as::TypeSimulation>(A);
  String professeur;
  if (s.NumeroProfesseur != 0) {
    const sh::TypeProfesseur p = AComparateur.BaseSrc().GetTable<sh::TXiProfesseur>()->Get(s.NumeroProfesseur);
    professeur = String(p.Nom) + u" " + String(p.Prenom);
  }
  return u"   Article.Professeur = " + professeur + u"\r\n" + u"   Article.Libelle = " + String(s.Libelle) + u"\r\n";
}

std::vector<TDescriptionComparateurVlq> Creer() {
  std::vector<TDescriptionComparateurVlq> d;
  {
    auto c = Membre(u"TComparateurClasse", typeid(as::TXiClasse));
    c.FIndex = &Index<as::TXiClasse, &as::TXiClasse::IndexParNom>;
    c.FChamps = {Booleen(u"Visible"),
                 ChaineFixe(u"Nom"),
                 Enumeration(u"GenreNotation", u"Article1.GenreNotation <> Article2.GenreNotation = "),
                 Reference(u"NumeroNiveau"),
                 Reference(u"NumeroProfPrincipal"),
                 Reference(u"NumeroProfPrincipal2"),
                 Booleen(u"BulletinPersonnalise"),
                 Booleen(u"RelevePersonnalise"),
                 Tableau(Date(u"DatesConseil")),
                 Reference(u"NumeroExamenScolaire"),
                 Reference(u"NumeroFiliere"),
                 Tableau(Date(u"DatesSaisieOrientations")),
                 Tableau(Booleen(u"PublierSaisieOrientations")),
                 Reference(u"NumeroMaquetteReleve")};
    c.FInfos = {Texte(u"", u"Nom")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurGroupe", typeid(as::TXiGroupe));
    c.FRecherche = &GroupeDeNom;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurCours", typeid(as::TXiCours));
    c.FTraductionsPropres = &TraduireClasseSinonGroupe;
    c.FRecherche = &CoursDeLaPlace;
    c.FChamps = {Entier(u"IdentZKT"),
                 Reference(u"NumeroMatiere"),
                 Reference(u"NumeroClasse"),
                 Reference(u"NumeroGroupe"),
                 Entier(u"Place"),
                 Entier(u"Duree"),
                 NomEnumeration(u"Periode", u"PeriodeNotation"),
                 Semaines(u"DomaineCours"),
                 ChaineFixe(u"LibelleSalle"),
                 Semaines(u"DomaineAppel"),
                 NomEnumeration(u"StatutCours"),
                 Semaines(u"DomaineAppelSaisieProf")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurAnnulationCours", typeid(as::TXiAnnulationCours));
    c.FTraductions = {Par<as::TXiCours>(u"NumeroCours")};
    c.FIndex = &Index<as::TXiAnnulationCours, &as::TXiAnnulationCours::IndexParCoursEtCauseAnnulation>;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurMatiere", typeid(sh::TXiMatiere));
    c.FRecherche = &MatiereDeLibelleEtCode;
    c.FChamps = {Chaine(u"Code"), Chaine(u"Libelle"), Chaine(u"LibelleLong"), Entier(u"ValeurTriMatiere"),
                 Reference(u"NumeroMetaMatiere")};
    c.FInfos = {Texte(u"", u"Libelle")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurSousMatiere", typeid(as::TXiSousMatiere));
    c.FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiereMere")};
    c.FRecherche = &SousMatiereDeMereEtLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurMEF", typeid(sh::TXiMEF));
    c.FRecherche = &MEFDeCodes;
    c.FTitre = TGenreTitre::AvecDestEtChamp;
    c.FCheminTitre = u"Code";
    c.FChamps = {Chaine(u"Ident1"), Chaine(u"Ident2"), Chaine(u"Libelle"), Chaine(u"Matricule")};
    c.FChamps[0].FChemin = u"Code";
    c.FChamps[1].FChemin = u"Code2";
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurCorrespondanceMetaMatiere", typeid(as::TXiCorrespondanceMetaMatiere));
    c.FRecherche = &CorrespondanceDeLibelle;
    c.FInfos = {Texte(u"LibelleMatiere : ", u"LibelleMatiere"), Texte(u", LibelleCourtMeta : ", u"LibelleCourtMeta"),
                Texte(u"LibelleLongMeta : ", u"LibelleLongMeta")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurDiscipline", typeid(sh::TXiDiscipline));
    c.FIndex = &Index<sh::TXiDiscipline, &sh::TXiDiscipline::IndexParLibelleEtNom>;
    c.FNiveau = 2;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurPeriodeNotation", typeid(as::TXiPeriodeNotation));
    c.FRecherche = &PeriodeDeLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurProfesseur", typeid(sh::TXiProfesseur));
    c.FRecherche = &ProfesseurDeNomEtPrenom;
    c.FComparerCleUnique = &ProfesseursMemeCle;
    c.FInfos = {Texte(u"", u"Prenom"), Texte(u" ", u"Nom")};
    c.FInfosRognees = true;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurAutorisationProfesseur", typeid(sh::TXiAutorisationProfesseur));
    c.FRecherche = &AutorisationDOrigineSinonLibelle;
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = u"AutorisationsPersonnel différentes d'ident %d :";
    c.FChamps = {Chaine(u"Libelle")};
    c.FChamps[0].FFormat = u"Libelle : %s <> %s";
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurBasesProfesseurs", typeid(as::TXiBasesProfesseurs));
    c.FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FIndex =
        &Index<as::TXiBasesProfesseurs, &as::TXiBasesProfesseurs::IndexParProfesseurNoGenerationEtInfosRecuperees>;
    d.push_back(std::move(c));
  }
  {
    // By its creation date-time alone, whatever its service.
    auto c = Membre(u"TComparateurDevoir", typeid(as::TXiDevoir));
    c.FIndex = &Index<as::TXiDevoir, &as::TXiDevoir::IndexParDateCreationEtService>;
    c.FNiveau = 1;
    c.FChamps = {Reference(u"NumeroService"), Date(u"DateDevoir"),
                 Brut16(u"Coefficient"),      ChaineFixe(u"NatureDevoir"),
                 Brut16(u"Moyenne"),          Brut16(u"EcartSup"),
                 Brut16(u"EcartInf"),         Booleen(u"Verrouille"),
                 Booleen(u"Facultatif"),      Booleen(u"Bonus"),
                 ChaineFixe(u"Commentaire"),  Brut16(u"Bareme"),
                 Booleen(u"RamenerSur20"),    Booleen(u"ModificationClient"),
                 Date(u"DateCreation"),       Date(u"DatePublication")};
    c.FInfos = {DateCourte(u"DateDevoir : ", u"DateDevoir"), Nombre(u", EcartSup : ", u"EcartSup"),
                Nombre(u", EcartInf : ", u"EcartInf"),       Nombre(u", Moyenne : ", u"Moyenne"),
                Nombre(u", Coefficient : ", u"Coefficient"), Texte(u", Commentaire : ", u"Commentaire")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurNoteDEleve", typeid(as::TXiNoteDEleve));
    c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<as::TXiDevoir>(u"NumeroDevoir")};
    c.FIndex = &Index<as::TXiNoteDEleve, &as::TXiNoteDEleve::IndexParDevoirEtEleve>;
    c.FChamps = {Brut16(u"Note"), Reference(u"NumeroEleve"), Reference(u"NumeroDevoir")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurAppreciation", typeid(as::TXiAppreciation));
    c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<as::TXiClasse>(u"NumeroClasse"),
                      Par<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation"), Par<as::TXiService>(u"NumeroService")};
    c.FIndex = &Index<as::TXiAppreciation, &as::TXiAppreciation::IndexParEleveClasseServicePeriodeNotationEtRang>;
    c.FChamps = {Reference(u"NumeroEleve"),
                 Reference(u"NumeroClasse"),
                 Reference(u"NumeroService"),
                 Reference(u"NumeroPeriode", u"NumeroPeriodeNotation"),
                 Entier(u"Rang"),
                 Si(&Rang8, Enumeration(u"Evolution", u"Article1.Evolution <> Article2.Evolution")),
                 Si(&PasRang8, Chaine(u"Intitule"))};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurAppreciationAnnuelle", typeid(as::TXiAppreciationAnnuelle));
    c.FTraductions = {ParSaufZero<as::TXiService>(u"NumeroService"), Par<as::TXiEleve>(u"NumeroEleve"),
                      Par<sh::TXiNiveau>(u"NumeroNiveau"), Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere")};
    c.FIndex =
        &Index<as::TXiAppreciationAnnuelle, &as::TXiAppreciationAnnuelle::IndexParEleveNiveauMetaMatiereEtService>;
    d.push_back(std::move(c));
  }
  {
    // A teacher who does not translate leaves a teacher 0 in the key.
    auto c = Membre(u"TComparateurAppreciationGenerique", typeid(as::TXiAppreciationGenerique));
    c.FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur"),
                      Par<as::TXiFamilleGenerique>(u"NumeroFamilleGenerique")};
    c.FTraductions[0].FEchecDonneZero = true;
    c.FIndex = &Index<as::TXiAppreciationGenerique, &as::TXiAppreciationGenerique::IndexParFamilleProfesseurEtLibelle>;
    c.FInfos = {Texte(u"Libelle : ", u"Libelle"),
                InfosDeTable<sh::TXiProfesseur>(u", Professeur : ", u"NumeroProfesseur"),
                InfosDeTable<as::TXiFamilleGenerique>(u", FamilleGenerique : ", u"NumeroFamilleGenerique")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurFamilleGenerique", typeid(as::TXiFamilleGenerique));
    c.FTraductions = {ParSaufZero<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FIndex = &Index<as::TXiFamilleGenerique, &as::TXiFamilleGenerique::IndexParGenreLibelleEtProfesseur>;
    c.FInfos = {Texte(u"Libelle : ", u"Libelle"),
                InfosDeTable<sh::TXiProfesseur>(u", Professeur : ", u"NumeroProfesseur")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurBulletin", typeid(as::TXiBulletin));
    c.FRecherche = &BulletinDeNom;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurCoefficientGeneral", typeid(as::TXiCoefficientGeneral));
    c.FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiSimulation>(u"NumeroSimulation"),
                      Par<sh::TXiMatiere>(u"NumeroMatiere"), Par<as::TXiJeuCoefficient>(u"NumeroJeuCoefficient"),
                      Par<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation")};
    c.FIndex = &Index<as::TXiCoefficientGeneral,
                      &as::TXiCoefficientGeneral::IndexParMatiereSimulationJeuCoefficientClasseEtPeriodeNotation>;
    c.FChamps = {Reference(u"NumeroMatiere"),
                 Reference(u"NumeroSimulation"),
                 Reference(u"NumeroJeuCoefficient"),
                 Reference(u"NumeroClasse"),
                 Reference(u"NumeroPeriode", u"NumeroPeriodeNotation"),
                 Brut16(u"Coefficient")};
    d.push_back(std::move(c));
  }
  {
    // The class and the period are the destination's numbers in the key: translated, 0 kept.
    auto c = Membre(u"TComparateurJeuCoefficient", typeid(as::TXiJeuCoefficient));
    c.FTraductions = {ParSaufZero<as::TXiClasse>(u"NumeroClasse"),
                      ParSaufZero<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation")};
    c.FIndex = &Index<as::TXiJeuCoefficient, &as::TXiJeuCoefficient::IndexParClassePeriodeNotationEtLibelle>;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurSimulation", typeid(as::TXiSimulation));
    c.FTraductions = {ParSaufZero<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FIndex = &Index<as::TXiSimulation, &as::TXiSimulation::IndexParProfesseurEtLibelle>;
    c.FNonTrouve = TGenreNonTrouve::Multiligne;
    c.FLignesNonTrouve = &LignesNonTrouveSimulation;
    d.push_back(std::move(c));
  }
  return d;
}

}  // namespace

const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqClasses() {
  static const std::vector<TDescriptionComparateurVlq> d = Creer();
  return d;
}

}  // namespace compare
