// The descriptions of the comparers of school life (absences, lateness,
// punishments and sanctions, disciplinary files, infirmary, exemptions,
// contacts, letters and SMS, guidance, internships), of the homework diary
// and of the publication tables (readers of news and events,
// correspondences).
#include <typeinfo>
#include <vector>

#include "business/people/VlqCategorieCahierDeTexte.h"
#include "business/people/VlqDocumentJoint.h"
#include "business/people/VlqMedia.h"
#include "business/people/VlqNatureSanction.h"
#include "compare/comparers/DescriptionsVlq.h"
#include "compare/comparers/TextesComparaison.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/Type_EtatAbsenceRepas.h"

namespace compare {

namespace {

using namespace descriptions;
namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
namespace bp = business::people;

// Both absences' titles: the source Ident, then the destination's.
constexpr char16_t kTitreEntreArticles[] =
    u"Différence repérée entre l'article d'Ident = %d est l'article d'Ident = %d";

// --- what the lists cannot say

// Each meal's set of states, lunch then dinner: "Article1.GenreAbsenceRepas [RepasMidi] = [] et ...".
void EnsemblesRepas(const void* A1, const void* A2, std::vector<String>& AMessages) {
  using model::params::TypeGenreRepasEleve;
  const auto& g1 = Ligne<sl::TypeAbsenceRepas>(A1).GenreAbsenceRepas;
  const auto& g2 = Ligne<sl::TypeAbsenceRepas>(A2).GenreAbsenceRepas;
  static constexpr std::pair<TypeGenreRepasEleve, const char16_t*> kRepas[] = {
      {TypeGenreRepasEleve::RepasMidi, u"GenreAbsenceRepas [RepasMidi] = "},
      {TypeGenreRepasEleve::RepasSoir, u"GenreAbsenceRepas [RepasSoir] = "}};
  for (const auto& [repas, libelle] : kRepas) {
    if (g1[repas] == g2[repas]) continue;
    AMessages.push_back(String(u"Article1.") + libelle + sh::EnsembleEtatAbsenceRepasEnTexte(g1[repas]) +
                        u" et Article2." + libelle + sh::EnsembleEtatAbsenceRepasEnTexte(g2[repas]));
  }
}

// The source side's label has two blanks before its equals sign.
void ContenuCahierDeTexte(const void* A1, const void* A2, std::vector<String>& AMessages) {
  const String& x = Ligne<sl::TypeCahierDeTexte>(A1).Contenu;
  const String& y = Ligne<sl::TypeCahierDeTexte>(A2).Contenu;
  if (x != y) AMessages.push_back(u"Article1.Contenu  = " + x + u" et Article2.Contenu = " + y);
}

// The table of a letter's recipient by its kind; none for a council
// president or a company head.
const std::type_info* DestinataireDuGenre(const void* A) {
  using G = sh::TypeGenreIndividuMessage;
  switch (sh::TXiLettreEnvoyeeQDR::GenreDestinataire(Ligne<sh::TypeLettreEnvoyee>(A))) {
    case G::GIM_Professeur:
      return &typeid(sh::TXiProfesseur);
    case G::GIM_Responsable:
      return &typeid(sh::TXiResponsable);
    case G::GIM_Eleve:
      return &typeid(as::TXiEleve);
    case G::GIM_Personnel:
      return &typeid(sh::TXiPersonnel);
    case G::GIM_MaitreDeStage:
      return &typeid(sl::TXiMaitreDeStage);
    case G::GIM_IPR:
      return &typeid(sh::TXiInspecteurPedagogique);
    default:
      return nullptr;
  }
}

// The table of a file element by its genre.
const std::type_info* ElementDuGenre(const void* A) {
  using G = sl::TypeGenreElementDossier;
  switch (Ligne<sl::TypeElementDossier>(A).GenreElement) {
    case G::GE_Absence:
      return &typeid(sl::TXiAbsenceEleve);
    case G::GE_Retard:
      return &typeid(sl::TXiRetard);
    case G::GE_Dispense:
      return &typeid(sl::TXiDispense);
    case G::GE_Punition:
      return &typeid(sl::TXiPunition);
    case G::GE_Sanction:
      return &typeid(sl::TXiSanction);
    case G::GE_Communication:
      return &typeid(sl::TXiCommunication);
  }
  return nullptr;
}

// The table of a reader by the kind of public; none for a value outside the kinds.
template <class T>
const std::type_info* PublicDuGenre(const void* A) {
  using G = sh::TypeGenreInternetPublic;
  switch (Ligne<T>(A).GenrePublic) {
    case G::InternetPublic_Classe:
      return &typeid(as::TXiClasse);
    case G::InternetPublic_Groupe:
      return &typeid(as::TXiGroupe);
    case G::InternetPublic_Professeur:
      return &typeid(sh::TXiProfesseur);
    case G::InternetPublic_Parent:
      return &typeid(sh::TXiResponsable);
    case G::InternetPublic_Eleve:
      return &typeid(as::TXiEleve);
    case G::InternetPublic_MaitreDeStage:
      return &typeid(sl::TXiMaitreDeStage);
    case G::InternetPublic_Inspecteur:
      return &typeid(sh::TXiInspecteurPedagogique);
    case G::InternetPublic_Personnel:
      return &typeid(sh::TXiPersonnel);
  }
  return nullptr;
}

// An element ties one file to one row: among the destination's elements of
// the translated row, the one of the translated file.
Cardinal ElementDuDossier(TBaseXiVlq& ADest, const void* AMasque) {
  const auto& masque = Ligne<sl::TypeElementDossier>(AMasque);
  sl::TXiElementDossier& dest = *ADest.GetTable<sl::TXiElementDossier>();
  for (const Cardinal n : dest.IndexParGenreEtElementDossier()->TrouverNumeros(masque, 2))
    if (dest.Lire(n)->NumeroDossier == masque.NumeroDossier) return n;
  return 0;
}

// --- lookups of the destination base, with the source row's labels.

Cardinal NatureSanctionDeLibelle(TBaseXiVlq& ADest, const void* A) {
  return bp::TNatureSanction::GetArticleNumero(ADest.RangBase(), String(Ligne<sl::TypeNatureSanction>(A).Libelle));
}
Cardinal LettreTypeDeLibelle(TBaseXiVlq& ADest, const void* A) {
  return ADest.GetTable<sh::TXiLettreTypeQDR>()->NumeroDeArticle(Ligne<sh::TypeLettreType>(A));
}
Cardinal SMSTypeDeGenreEtLibelle(TBaseXiVlq& ADest, const void* A) {
  return ADest.GetTable<sh::TXiSMSTypeQDR>()->NumeroDeArticle(Ligne<sh::TypeSMSType>(A));
}
Cardinal MediaDeLibelleEtEnvoi(TBaseXiVlq& ADest, const void* A) {
  return bp::TMedia::GetArticleNumero(ADest.RangBase(), Ligne<sl::TypeMedia>(A));
}
Cardinal CategorieDeLibelle(TBaseXiVlq& ADest, const void* A) {
  return bp::TCategorieCahierDeTexte::GetArticleNumero(ADest.RangBase(),
                                                       Ligne<sl::TypeCategorieCahierDeTexte>(A).Libelle);
}
// The teacher already translated in the mask.
Cardinal DocumentDuProfesseurEtLibelle(TBaseXiVlq& ADest, const void* AMasque) {
  const auto& d = Ligne<sl::TypeDocumentJoint>(AMasque);
  return bp::TDocumentJoint::GetArticleNumero(ADest.RangBase(), d.NumeroProfesseur, d.LienExterne.LibellePublie);
}

// The readers of news and of events: the item through its table's comparer
// (the news table has none), then the public through the table its kind
// designates; compared by formatted messages.
template <class X, class T, auto AIndex, class XCible>
TDescriptionComparateurVlq Lecteurs(const char16_t* ANom, const char16_t* ACible, const char16_t* ATitre,
                                    const char16_t* AFormatCible) {
  auto c = Membre(ANom, typeid(X));
  c.FTraductions = {Par<XCible>(ACible), ParGenre(u"NumeroPublic", &PublicDuGenre<T>, false)};
  c.FIndex = &Index<X, AIndex>;
  c.FTitre = TGenreTitre::Format;
  c.FFormatTitre = ATitre;
  c.FChamps = {Formate(AFormatCible, ReferenceA<XCible>(ACible)),
               Formate(u"IdentPublic : %d <> %d",
                       TableParLigne(ReferenceDuGenre(u"NumeroPublic", &PublicDuGenre<T>, false))),
               Formate(u"GenrePublic : %d <> %d", Ordinal(u"GenrePublic"))};
  return c;
}

// The settlement and mailing fields that both boarding and meal absences end with.
const std::vector<TChampCompare>& Relance() {
  static const std::vector<TChampCompare> r = {Booleen(u"Reglee"),          Reference(u"NumeroLettreType"),
                                               Date(u"DateEcheance"),       Booleen(u"Selectionnee"),
                                               Reference(u"NumeroSMSType"), Booleen(u"SMSSelectionne")};
  return r;
}

// A member searched by its student and an index of the destination.
template <class X, auto AIndex>
TDescriptionComparateurVlq DeLEleve(const char16_t* ANom, int ANiveau = 0) {
  auto c = Membre(ANom, typeid(X));
  c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve")};
  c.FIndex = &Index<X, AIndex>;
  c.FNiveau = ANiveau;
  return c;
}

std::vector<TDescriptionComparateurVlq> Creer() {
  std::vector<TDescriptionComparateurVlq> d;
  d.push_back(DeLEleve<sl::TXiAbsenceFormatGEP, &sl::TXiAbsenceFormatGEP::IndexParGenreEleveEtDateHeureDebut>(
      u"TComparateurAbsenceFormatGEP", 3));
  {
    auto c = DeLEleve<sl::TXiAbsenceInternat, &sl::TXiAbsenceInternat::IndexParEleveEtDateDebut>(
        u"TComparateurAbsenceInternat");
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = kTitreEntreArticles;
    c.FChamps = {Date(u"DateDebut"), Date(u"DateFin"), Reference(u"NumeroEleve"), Reference(u"NumeroMotif")};
    c.FChamps.insert(c.FChamps.end(), Relance().begin(), Relance().end());
    d.push_back(std::move(c));
  }
  {
    auto c =
        DeLEleve<sl::TXiAbsenceRepas, &sl::TXiAbsenceRepas::IndexParEleveEtDateRepas>(u"TComparateurAbsenceRepas");
    c.FTitre = TGenreTitre::Format;
    c.FFormatTitre = kTitreEntreArticles;
    c.FChamps = {Date(u"DateRepas"), Propre(u"GenreAbsenceRepas", &EnsemblesRepas), Reference(u"NumeroEleve")};
    c.FChamps.insert(c.FChamps.end(), Relance().begin(), Relance().end());
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurAbsenceRessource", typeid(sl::TXiAbsenceRessource));
    c.FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur"),
                      Par<sl::TXiMotifAbsenceRessource>(u"NumeroMotif")};
    c.FIndex = &Index<sl::TXiAbsenceRessource, &sl::TXiAbsenceRessource::IndexParRessourceMotifEtDebut>;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurMotifAbsenceEleve", typeid(sl::TXiMotifAbsenceEleve));
    c.FIndex = &Index<sl::TXiMotifAbsenceEleve, &sl::TXiMotifAbsenceEleve::IndexParLibelle>;
    c.FInfos = {Texte(u"Libelle : ", u"Libelle"), Texte(u", Code : ", u"Code")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurMotifAbsenceRessource", typeid(sl::TXiMotifAbsenceRessource));
    c.FIndex = &Index<sl::TXiMotifAbsenceRessource, &sl::TXiMotifAbsenceRessource::IndexParLibelle>;
    c.FInfos = {Texte(u"Libelle : ", u"Libelle")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = DeLEleve<sl::TXiRetard, &sl::TXiRetard::IndexParEleveEtPlace>(u"TComparateurRetard");
    c.FChamps = {Entier(u"Place"),
                 Reference(u"NumeroEleve"),
                 Reference(u"NumeroMotif"),
                 Booleen(u"Regle"),
                 Reference(u"NumeroLettreType"),
                 Reference(u"NumeroLettreTypeEntreprise"),
                 Date(u"DateEcheance"),
                 Booleen(u"Selectionne"),
                 Reference(u"NumeroSMSType"),
                 ChaineFixe(u"NumeroRNE"),
                 Entier(u"Duree"),
                 Reference(u"NumeroProfesseur"),
                 Booleen(u"SelectionneEntreprise")};
    d.push_back(std::move(c));
  }
  {
    auto c = DeLEleve<sl::TXiSanction, &sl::TXiSanction::IndexParEleveEtDateDemande>(u"TComparateurSanction", 2);
    c.FChamps = {Date(u"DateDemande"),
                 Reference(u"NumeroEleve"),
                 Reference(u"NumeroObjetDossier"),
                 Reference(u"NumeroNatureSanction"),
                 Reference(u"NumeroPersonnel"),
                 Date(u"DateDebut"),
                 Date(u"DateFin"),
                 ChaineFixe(u"Commentaire"),
                 Champ(TGenreChamp::Reel, u"Duree"),
                 Enumeration(u"GenreDuree", u"Article1.GenreDuree <> Article2.GenreDuree"),
                 Enumeration(u"DemiJourneeDebut", u"Article1.DemiJourneeDebut <> Article2.DemiJourneeDebut"),
                 Reference(u"NumeroLettreType"),
                 Reference(u"NumeroSMSType"),
                 Booleen(u"LettreEnvoyee"),
                 Booleen(u"SMSEnvoye")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurNatureSanction", typeid(sl::TXiNatureSanction));
    c.FRecherche = &NatureSanctionDeLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = DeLEleve<sl::TXiDossier, &sl::TXiDossier::IndexParEleveEtDateDossier>(u"TComparateurDossier", 2);
    c.FChamps = {Reference(u"NumeroEleve"),       Reference(u"NumeroObjetDossier"), Reference(u"NumeroPersonnel"),
                 Reference(u"NumeroLieuDossier"), Reference(u"NumeroVictime"),      Reference(u"NumeroTemoin"),
                 Date(u"DateDossier"),            ChaineFixe(u"Commentaire"),       Booleen(u"Deploye"),
                 Booleen(u"PublicationWeb")};
    d.push_back(std::move(c));
  }
  {
    // The element is a row of the table its genre names: translated and
    // identified there; the element of the translated file.
    auto c = Membre(u"TComparateurElementDossier", typeid(sl::TXiElementDossier));
    c.FTraductions = {Par<sl::TXiDossier>(u"NumeroDossier"), ParGenre(u"NumeroElement", &ElementDuGenre, false)};
    c.FRecherche = &ElementDuDossier;
    c.FChamps = {Reference(u"NumeroDossier"),
                 Enumeration(u"GenreElement", u"Article1.GenreElement <> Article2.GenreElement"),
                 ReferenceDuGenre(u"NumeroElement", &ElementDuGenre, false), Booleen(u"PublicationWeb")};
    d.push_back(std::move(c));
  }
  {
    auto c = DeLEleve<sl::TXiPassageInfirmerie, &sl::TXiPassageInfirmerie::IndexParEleveEtHeureDepart>(
        u"TComparateurPassageInfirmerie");
    c.FChamps = {Reference(u"NumeroEleve"),
                 Date(u"HeureDepart"),
                 Date(u"HeureRetour"),
                 Reference(u"NumeroAccompagnateur"),
                 Chaine(u"Commentaire"),
                 Booleen(u"HorsCours"),
                 Reference(u"NumeroSymptomeMedical"),
                 Reference(u"NumeroActeMedical"),
                 Enumeration(u"TypeIntervention", u"Article1.TypeIntervention <> Article2.TypeIntervention"),
                 Enumeration(u"IssueIntervention", u"Article1.IssueIntervention <> Article2.IssueIntervention")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurDispense", typeid(sl::TXiDispense));
    c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<sh::TXiMatiere>(u"NumeroMatiere")};
    c.FIndex = &Index<sl::TXiDispense, &sl::TXiDispense::IndexParEleveMatiereDateDebutEtDateFin>;
    d.push_back(std::move(c));
  }
  {
    // A contact without a letter has no partner: the letter 0 is refused.
    auto c = Membre(u"TComparateurCommunication", typeid(sl::TXiCommunication));
    c.FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<sh::TXiLettreEnvoyeeQDR>(u"NumeroLettreEnvoyee")};
    c.FIndex = &Index<sl::TXiCommunication, &sl::TXiCommunication::IndexParEleveLettreEnvoyeeEtDate>;
    c.FNiveau = 3;
    c.FInfos = {DateCourte(u"Date : ", u"Date"), InfosDe(u", Eleve : ", u"NumeroEleve"),
                Texte(u", Commentaire : ", u"Commentaire")};
    c.FNonTrouve = TGenreNonTrouve::Commun;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurLettreEnvoyee", typeid(sh::TXiLettreEnvoyeeQDR));
    c.FTraductions = {ParGenre(u"NumeroDestinataire", &DestinataireDuGenre, false)};
    c.FIndex = &Index<sh::TXiLettreEnvoyeeQDR, &sh::TXiLettreEnvoyeeQDR::IndexParGenreDestinataireEtDestinataire>;
    c.FNiveau = 2;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurLettreType", typeid(sh::TXiLettreTypeQDR));
    c.FRecherche = &LettreTypeDeLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurSMSType", typeid(sh::TXiSMSTypeQDR));
    c.FRecherche = &SMSTypeDeGenreEtLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurMedia", typeid(sl::TXiMedia));
    c.FRecherche = &MediaDeLibelleEtEnvoi;
    d.push_back(std::move(c));
  }
  {
    auto c = DeLEleve<sl::TXiOrientationEleve, &sl::TXiOrientationEleve::IndexParEleveGenreOrientationEtOrdre>(
        u"TComparateurOrientationEleve");
    c.FChamps = {Reference(u"NumeroEleve"),
                 Enumeration(u"GenreOrientation", u"Article1.GenreOrientation <> Article2.GenreOrientation"),
                 Entier(u"Ordre"),
                 Reference(u"NumeroOrientation"),
                 Reference(u"NumeroSpecialite"),
                 Reference(u"NumeroEtablissement"),
                 Reference(u"NumeroOption"),
                 Reference(u"NumeroCommentaireOrientation"),
                 Reference(u"NumeroZone"),
                 Enumeration(u"AvisConseil", u"Article1.AvisConseil <> Article2.AvisConseil"),
                 Enumeration(u"OrigineSaisie", u"Article1.OrigineSaisie <> Article2.OrigineSaisie")};
    d.push_back(std::move(c));
  }
  d.push_back(DeLEleve<sl::TXiStage, &sl::TXiStage::IndexParEleveEtDateDebut>(u"TComparateurStage"));
  {
    auto c = Membre(u"TComparateurCahierDeTexte", typeid(sl::TXiCahierDeTexte));
    c.FTraductions = {Par<as::TXiCours>(u"NumeroCours")};
    c.FIndex = &Index<sl::TXiCahierDeTexte, &sl::TXiCahierDeTexte::IndexParCoursEtDomaine>;
    c.FNiveau = 2;
    c.FChamps = {Chaine(u"Titre"),
                 Reference(u"NumeroCategorie"),
                 Propre(u"Contenu", &ContenuCahierDeTexte),
                 Reference(u"NumeroCours"),
                 AvecMessage(u"Article1.Domaine <> Article2.Domaine", Semaines(u"Domaine")),
                 Booleen(u"Publie")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurCategorieCahierDeTexte", typeid(sl::TXiCategorieCahierDeTexte));
    c.FRecherche = &CategorieDeLibelle;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurTravailAFaire", typeid(sl::TXiTravailAFaire));
    c.FTraductions = {Par<sl::TXiCahierDeTexte>(u"NumeroCahierDeTexte")};
    c.FIndex = &Index<sl::TXiTravailAFaire, &sl::TXiTravailAFaire::IndexParCahierDeTexteDateEtLibelle>;
    c.FChamps = {Date(u"Date"), Chaine(u"Libelle"), Enumeration(u"GenreTAF", u"Article1.GenreTAF <> Article2.GenreTAF"),
                 Reference(u"NumeroCahierDeTexte")};
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurDocumentJoint", typeid(sl::TXiDocumentJoint));
    c.FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur")};
    c.FRecherche = &DocumentDuProfesseurEtLibelle;
    c.FChamps = {Enumeration(u"LienExterne.NatureDocument",
                             u"Article1.LienExterne.NatureDocument <> Article2.LienExterne.NatureDocument"),
                 Chaine(u"LienExterne.LibellePublie"), Chaine(u"LienExterne.AdressePhysique"),
                 Reference(u"NumeroProfesseur"), Reference(u"LienExterne.NumeroFichierExterne")};
    d.push_back(std::move(c));
  }
  d.push_back(Lecteurs<sl::TXiInternetRelationActualitePublic, sl::TypeInternetRelationActualitePublic,
                       &sl::TXiInternetRelationActualitePublic::IndexParInternetActualiteEtPublic,
                       sl::TXiInternetInfosDiverses>(
      u"TComparateurInternetRelationActualitePublic", u"NumeroInternetActualite",
      u"InternetRelationsActualitePublic différentes d'ident %d :", u"IdentInternetActualite : %d <> %d"));
  d.push_back(Lecteurs<sl::TXiInternetRelationEvenementPublic, sl::TypeInternetRelationEvenementPublic,
                       &sl::TXiInternetRelationEvenementPublic::IndexParInternetEvenementEtPublic,
                       sh::TXiInternetEvenement>(
      u"TComparateurInternetRelationEvenementPublic", u"NumeroInternetEvenement",
      u"InternetRelationsEvenementPublic différentes d'ident %d :", u"IdentInternetEvenement : %d <> %d"));
  {
    auto c = Membre(u"TComparateurCorrespondance", typeid(as::TXiCorrespondance));
    c.FIndex = &Index<as::TXiCorrespondance, &as::TXiCorrespondance::IndexParLibelle1Libelle2EtGenre>;
    d.push_back(std::move(c));
  }
  {
    auto c = Membre(u"TComparateurCorrespondanceENT", typeid(as::TXiCorrespondanceENT));
    c.FIndex = &Index<as::TXiCorrespondanceENT, &as::TXiCorrespondanceENT::IndexParGenreEtIdentVelmareEtENT>;
    d.push_back(std::move(c));
  }
  return d;
}

}  // namespace

const std::vector<TDescriptionComparateurVlq>& DescriptionsVlqVieScolaire() {
  static const std::vector<TDescriptionComparateurVlq> d = Creer();
  return d;
}

}  // namespace compare
