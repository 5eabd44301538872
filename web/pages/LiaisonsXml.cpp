#include "web/pages/LiaisonsXml.h"

#include <stdexcept>

#include "business/assessment/VlqService.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqProfesseur.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/queries/BaseXiVlq.h"
#include "web/pages/ContexteAppel.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_SousItem.h"

namespace web::pages {

using model::queries::TypeModeNomEtPrenom;
using objectdb::TIndexXi;
using objectdb::TXiClientServeur_;

namespace {

// The pieces of a descriptor: the table, a label read from one field of the
// row ("" when no row), the same raising the table's missing-row error, and
// an ordering of the table.
#define TABLE(A) [](TBaseXiVlq& b) -> TXiClientServeur_* { return b.A(); }
#define CHAMP(A, F)                                  \
  [](TBaseXiVlq& b, Cardinal n) -> String {          \
    const auto* r = b.A()->Lire(n);                  \
    return r ? String(r->F) : String();              \
  }
#define PAR(A, I) [](TBaseXiVlq& b) -> TIndexXi* { return b.A()->I(); }
// The row must exist; its label field is not declared yet, so its text is empty.
#define EXIGE(A)                                     \
  [](TBaseXiVlq& b, Cardinal n) -> String {          \
    (void)b.A()->Get(n);                             \
    return String();                                 \
  }
// The row must exist and gives its label.
#define EXIGE_CHAMP(A, F) \
  [](TBaseXiVlq& b, Cardinal n) -> String { return String(b.A()->Get(n).F); }
#define SANS nullptr

String LibelleMetaMatiere(TBaseXiVlq& b, Cardinal n) {
  const auto* r = b.XiMetaMatiere()->Lire(n);
  return r ? String(r->Libelle) + u"-" + String(r->LibelleLong) : String();
}

// Option1, then " - " and each next option while they are not empty.
String LibelleOption(TBaseXiVlq& b, Cardinal n) {
  const auto* r = b.XiOption()->Lire(n);
  if (!r) return String();
  String l = r->Option1;
  for (const String& o : {String(r->Option2), String(r->Option3)}) {
    if (o.empty()) break;
    l += u" - " + o;
  }
  return l;
}

String LibelleDiscipline(TBaseXiVlq& b, Cardinal n) {
  const auto* r = b.XiDiscipline()->Lire(n);
  if (!r) return String();
  const String l = r->Libelle;
  return l.empty() ? String(r->Nom) : l;
}

String LibelleEleve(TBaseXiVlq& b, Cardinal n) {
  const auto* r = b.XiEleve()->Lire(n);
  return r ? model::queries::TRequetesVisuEleve::StrNomEtPrenomSelonMode(*r, TypeModeNomEtPrenom::MNP_Nom_Prenom)
           : String();
}

String LibelleClasse(TBaseXiVlq&, Cardinal n) { return business::people::TClasse::StrNom(n); }
String LibelleGroupe(TBaseXiVlq&, Cardinal n) { return business::people::TGroupe::StrNom(n); }
String LibelleProfesseur(TBaseXiVlq&, Cardinal n) { return business::people::TProfesseur::StrProfesseur(n, false, true); }
String LibelleService(TBaseXiVlq&, Cardinal n) { return business::assessment::TService::StrLibelleMatiere(n); }
String LibelleResponsable(TBaseXiVlq& b, Cardinal n) {
  return b.RequetesVisuResponsable()->StrNomEtPrenom(n, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom);
}
String LibelleInspecteur(TBaseXiVlq& b, Cardinal n) {
  return b.RequetesVisuInspecteurPedagogique()->StrNomEtPrenom(n, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom);
}
String LibellePersonnel(TBaseXiVlq& b, Cardinal n) {
  return b.RequetesVisuPersonnel()->StrNomEtPrenomPersonnelNumero(n, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom, false);
}

using G = TypeLiaisonXml;

// Bindings whose table is still provisional have SANS where their label
// or ordering needs fields the table does not declare yet.
const std::array<TDescripteurLiaisonXml, kNombreLiaisonsXml> kDescripteurs = {{
    {G::AbsenceEleve, u"TXmlDonneesAbsenceEleve", TABLE(XiAbsenceEleve), SANS, SANS},
    {G::AbsenceRepas, u"TXmlDonneesAbsenceRepas", TABLE(XiAbsenceRepas), SANS, SANS},
    {G::AppreciationGenerique, u"TXmlDonneesAppreciationGenerique", TABLE(XiAppreciationGenerique),
     CHAMP(XiAppreciationGenerique, Libelle), SANS},
    {G::Classe, u"TXmlDonneesClasse", TABLE(XiClasse), LibelleClasse, PAR(XiClasse, IndexParVisibleEstExtraitEtNom)},
    {G::ClasseHistorique, u"TXmlDonneesClasseHistorique", TABLE(XiClasseHistorique), SANS, SANS},
    {G::CommentaireOrientation, u"TXmlDonneesCommentaireOrientation", TABLE(XiCommentaireOrientation),
     CHAMP(XiCommentaireOrientation, Libelle), SANS},
    {G::Competence, u"TXmlDonneesCompetence", TABLE(XiCompetence), SANS, SANS},
    {G::Discipline, u"TXmlDonneesDiscipline", TABLE(XiDiscipline), LibelleDiscipline,
     PAR(XiDiscipline, IndexParLibelleEtNom)},
    {G::DocumentJoint, u"TXmlDonneesDocumentJoint", TABLE(XiDocumentJoint), SANS, SANS},
    {G::Dossier, u"TXmlDonneesDossier", TABLE(XiDossier), SANS, SANS},
    {G::Entreprise, u"TXmlDonneesEntreprise", TABLE(XiEntreprise), SANS, SANS},
    {G::ElementPilierDeCompetence, u"TXmlDonneesElementPilierDeCompetence", TABLE(XiElementPilierDeCompetence), SANS,
     SANS},
    {G::Eleve, u"TXmlDonneesEleve", TABLE(XiEleve), LibelleEleve, PAR(XiEleve, IndexParNomPrenomEtInfoNaissance)},
    {G::EtablissementAccueil, u"TXmlDonneesEtablissementAccueil", TABLE(XiEtablissement), CHAMP(XiEtablissement, Nom),
     SANS},
    {G::Evaluation, u"TXmlDonneesEvaluation", TABLE(XiEvaluation), SANS, SANS},
    {G::FamilleGenerique, u"TXmlDonneesFamilleGenerique", TABLE(XiFamilleGenerique), CHAMP(XiFamilleGenerique, Libelle),
     SANS},
    {G::Groupe, u"TXmlDonneesGroupe", TABLE(XiGroupe), LibelleGroupe, PAR(XiGroupe, IndexParVisibleEstExtraitEtNom)},
    {G::InfoMedicale, u"TXmlDonneesInfoMedicale", TABLE(XiInfoMedicale), CHAMP(XiInfoMedicale, Libelle),
     PAR(XiInfoMedicale, IndexParTypeEtLibelle)},
    {G::InspecteurPedagogique, u"TXmlDonneesInspecteurPedagogique", TABLE(XiInspecteurPedagogique), LibelleInspecteur,
     PAR(XiInspecteurPedagogique, IndexParNomEtPrenom)},
    {G::InternetActualite, u"TXmlDonneesInternetActualite", TABLE(XiInternetInfosDiverses), SANS, SANS},
    {G::InternetAliment, u"TXmlDonneesInternetAliment", TABLE(XiInternetAliment), SANS, SANS},
    {G::InternetCategorie, u"TXmlDonneesInternetCategorie", TABLE(XiInternetCategorie), CHAMP(XiInternetCategorie, Nom),
     PAR(XiInternetCategorie, IndexParNom)},
    {G::InternetEvenement, u"TXmlDonneesInternetEvenement", TABLE(XiInternetEvenement), SANS, SANS},
    {G::InternetRepas, u"TXmlDonneesInternetRepas", TABLE(XiInternetRepas), SANS, SANS},
    {G::LieuDossier, u"TXmlDonneesLieuDossier", TABLE(XiLieuDossier), SANS, SANS},
    {G::MaitreDeStage, u"TXmlDonneesMaitreDeStage", TABLE(XiMaitreDeStage), SANS, SANS},
    {G::Matiere, u"TXmlDonneesMatiere", TABLE(XiMatiere), CHAMP(XiMatiere, Libelle),
     PAR(XiMatiere, IndexParLibelleEtCode)},
    {G::Mention, u"TXmlDonneesMention", TABLE(XiMention), CHAMP(XiMention, Libelle), PAR(XiMention, IndexParLibelle)},
    {G::MetaMatiere, u"TXmlDonneesMetaMatiere", TABLE(XiMetaMatiere), LibelleMetaMatiere,
     PAR(XiMetaMatiere, IndexParLibelle)},
    {G::MotifAbsenceEleve, u"TXmlDonneesMotifAbsenceEleve", TABLE(XiMotifAbsenceEleve),
     CHAMP(XiMotifAbsenceEleve, Libelle), SANS},
    {G::MotifRetard, u"TXmlDonneesMotifRetard", TABLE(XiMotifRetard), CHAMP(XiMotifRetard, Libelle), SANS},
    {G::Niveau, u"TXmlDonneesNiveau", TABLE(XiNiveau), CHAMP(XiNiveau, Libelle), SANS},
    {G::ObjetDossier, u"TXmlDonneesObjetDossier", TABLE(XiObjetDossier), CHAMP(XiObjetDossier, Libelle), SANS},
    {G::Option, u"TXmlDonneesOption", TABLE(XiOption), LibelleOption, SANS},
    {G::Orientation, u"TXmlDonneesOrientation", TABLE(XiOrientation), CHAMP(XiOrientation, Libelle), SANS},
    {G::OrientationEleve, u"TXmlDonneesOrientationEleve", TABLE(XiOrientationEleve), SANS, SANS},
    {G::Palier, u"TXmlDonneesPalier", TABLE(XiPalier), CHAMP(XiPalier, Libelle), PAR(XiPalier, IndexParOrdre)},
    {G::PassageInfirmerie, u"TXmlDonneesPassageInfirmerie", TABLE(XiPassageInfirmerie), SANS, SANS},
    {G::PeriodeNotation, u"TXmlDonneesPeriodeNotation", TABLE(XiPeriodeNotation), CHAMP(XiPeriodeNotation, Libelle),
     SANS},
    {G::Personnel, u"TXmlDonneesPersonnel", TABLE(XiPersonnel), LibellePersonnel,
     PAR(XiPersonnel, IndexParFonctionNomEtPrenom)},
    {G::PilierDeCompetence, u"TXmlDonneesPilierDeCompetence", TABLE(XiPilierDeCompetence),
     CHAMP(XiPilierDeCompetence, Libelle), PAR(XiPilierDeCompetence, IndexParOrdre)},
    {G::Professeur, u"TXmlDonneesProfesseur", TABLE(XiProfesseur), LibelleProfesseur,
     PAR(XiProfesseur, IndexParNomEtPrenom)},
    {G::RelationSpecialiteOption, u"TXmlDonneesRelationSpecialiteOption", TABLE(XiRelationSpecialiteOption), SANS,
     SANS},
    {G::Responsable, u"TXmlDonneesResponsable", TABLE(XiResponsable), LibelleResponsable,
     PAR(XiResponsable, IndexParNomPrenomCiviliteEtCoordonnees)},
    {G::Retard, u"TXmlDonneesRetard", TABLE(XiRetard), SANS, SANS},
    {G::Service, u"TXmlDonneesService", TABLE(XiService), LibelleService, SANS},
    {G::SousItem, u"TXmlDonneesSousItem", TABLE(XiSousItem), SANS, SANS},
    {G::SousMatiere, u"TXmlDonneesSousMatiere", TABLE(XiSousMatiere), CHAMP(XiSousMatiere, Libelle),
     PAR(XiSousMatiere, IndexParLibelle)},
    {G::Specialite, u"TXmlDonneesSpecialite", TABLE(XiSpecialite), CHAMP(XiSpecialite, Libelle), SANS},
    {G::Stage, u"TXmlDonneesStage", TABLE(XiStage), SANS, SANS},
    {G::Suivis, u"TXmlDonneesSuivis", TABLE(XiSuiviAbsenceRetard), SANS, SANS},
    {G::SuiviStage, u"TXmlDonneesSuiviStage", TABLE(XiSuiviStage), SANS, SANS},
    {G::TypeDeStage, u"TXmlDonneesTypeDeStage", TABLE(XiTypeDeStage), SANS, SANS},
    {G::Punition, u"TXmlDonneesPunition", TABLE(XiPunition), SANS, SANS},
    {G::NaturePunition, u"TXmlDonneesNaturePunition", TABLE(XiNaturePunition), EXIGE_CHAMP(XiNaturePunition, Libelle),
     PAR(XiNaturePunition, IndexParLibelle)},
    {G::AppreciationAnnuelle, u"TXmlDonneesAppreciationAnnuelle", TABLE(XiAppreciationAnnuelle),
     EXIGE(XiAppreciationAnnuelle), SANS},
    {G::Appreciation, u"TXmlDonneesAppreciation", TABLE(XiAppreciation), EXIGE_CHAMP(XiAppreciation, Intitule), SANS},
    {G::DocJointEtablissement, u"TXmlDonneesDocJointEtablissement", TABLE(XiDocJointEtablissement),
     EXIGE(XiDocJointEtablissement), SANS},
}};

#undef TABLE
#undef CHAMP
#undef PAR
#undef EXIGE
#undef SANS

bool TableDansLOrdre() {
  for (size_t i = 0; i < kDescripteurs.size(); ++i)
    if (static_cast<size_t>(kDescripteurs[i].Genre) != i) return false;
  return true;
}

}  // namespace

const std::array<TDescripteurLiaisonXml, kNombreLiaisonsXml>& DescripteursLiaisonsXml() { return kDescripteurs; }

const TDescripteurLiaisonXml& DescripteurLiaisonXml(TypeLiaisonXml AGenre) {
  static const bool ordonnee = TableDansLOrdre();
  if (!ordonnee) throw std::logic_error("DescripteurLiaisonXml : table des liaisons hors d'ordre");
  return kDescripteurs.at(static_cast<size_t>(AGenre));
}

const TLiaisonXmlTable& LiaisonXml(TypeLiaisonXml AGenre) {
  static const std::array<TLiaisonXmlTable, kNombreLiaisonsXml> liaisons = [] {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return std::array<TLiaisonXmlTable, kNombreLiaisonsXml>{TLiaisonXmlTable(kDescripteurs[I])...};
    }(std::make_index_sequence<kNombreLiaisonsXml>());
  }();
  DescripteurLiaisonXml(AGenre);  // checks the table's order
  return liaisons.at(static_cast<size_t>(AGenre));
}

TXiClientServeur_* TLiaisonXmlTable::GetXiCS() const { return FDescripteur.Table(BaseServie()); }

Cardinal TLiaisonXmlTable::NumeroEnIdent(Cardinal ANumero) const {
  TXiClientServeur_* t = GetXiCS();
  return ANumero != 0 && t->Existe(ANumero) ? t->NumeroEnIdent(ANumero) : 0;
}

Cardinal TLiaisonXmlTable::IdentEnNumero(Cardinal AIdent) const {
  return AIdent == 0 ? 0 : GetXiCS()->IdentEnNumero(AIdent);
}

String TLiaisonXmlTable::GetLibelleTable(Cardinal ANumero) const {
  return FDescripteur.Libelle ? FDescripteur.Libelle(BaseServie(), ANumero) : String();
}

core::Integer TLiaisonXmlTable::GetPositionTable(Cardinal ANumero) const {
  if (!FDescripteur.Ordre) return 0;
  TBaseXiVlq& base = BaseServie();
  if (ANumero == 0 || !FDescripteur.Table(base)->Existe(ANumero)) return 0;
  return static_cast<core::Integer>(FDescripteur.Ordre(base)->RangDuNumero(ANumero));
}

TNoeudXml TXmlDonneesService::CreerNoeudMatiere(TNoeudXml APere, core::StringView ANom, Cardinal ANumero,
                                                bool /*AAvecDoublon*/) {
  const auto* service = BaseServie().XiService()->Lire(ANumero);
  if (!service) return {};
  if (service->GenreService == model::assessment::TypeGenreService::GS_Matiere)
    return TXmlDonneesMatiere::CreerNoeud(APere, ANom, service->NumeroMatiere, 16, web::protocol::kLibelleCourant, -1,
                                          true, false);
  return TXmlDonneesSousMatiere::CreerNoeud(APere, ANom, service->NumeroMatiere, 31, web::protocol::kLibelleCourant, -1,
                                            true, false);
}

}  // namespace web::pages
